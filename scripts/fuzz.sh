#!/usr/bin/env bash
# Builds the fuzzers with clang and runs each for a while, a few at a time.
#   scripts/fuzz.sh [MINUTES] [TARGET...]     default: 10 minutes of every target
# Each target starts from its committed seeds in tests/fuzz/corpus/TARGET and grows a working corpus in
# build-fuzz/corpus/TARGET. A crash, leak, timeout or sanitizer report leaves its input in build-fuzz/findings/TARGET/
# and makes the script fail; once mended, copy that input into the committed corpus as a regression case.
# FUZZ_PARALLEL (default 2) targets run at once, each in one process.
set -euo pipefail
cd "$(dirname "$0")/.."

minutes=${1:-10}
shift || true
parallel=${FUZZ_PARALLEL:-2}

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "${FUZZ_JOBS:-3}"

targets=("$@")
if ((${#targets[@]} == 0)); then
  for source in tests/fuzz/corpus/*/; do targets+=("$(basename "$source")"); done
fi

run_one() {
  local target=$1 seconds=$2
  mkdir -p "build-fuzz/corpus/$target" "build-fuzz/findings/$target"
  # A timeout of 10 s and 2 GB mark a hang or a runaway allocation as a finding.
  if "build-fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="build-fuzz/findings/$target/" "build-fuzz/corpus/$target" "tests/fuzz/corpus/$target" \
      >"build-fuzz/findings/$target.log" 2>&1; then
    echo "$target: $(grep -E '^stat::number_of_executed_units' "build-fuzz/findings/$target.log" | awk '{print $2}') runs, no finding"
  else
    echo "$target: FINDING, see build-fuzz/findings/$target.log and build-fuzz/findings/$target/"
    return 1
  fi
}
export -f run_one

printf '%s\n' "${targets[@]}" | xargs -P "$parallel" -I{} bash -c "run_one {} $((minutes * 60))"
