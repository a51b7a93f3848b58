#!/bin/sh
# The stress runs at full length: the random player under AddressSanitizer and UndefinedBehaviorSanitizer, then the
# kills, the storage trouble, the round trips and the attacks on the room server on the optimised build. Each prints what it did; the script fails when
# any found something. `make test` holds a short form of each.
set -u
jobs="${JOBS:-3}"
logs="${CARBOX_STRESS_LOGS:-build-sanitize/stress-logs}"

cmake --preset sanitize >/dev/null && cmake --build --preset sanitize -j "$jobs" --target carbox-stress || exit 1
cmake --build --preset release -j "$jobs" --target carbox-stress || exit 1

status=0
LSAN_OPTIONS="suppressions=$(pwd)/tests/support/leaks.supp" \
  build-sanitize/carbox-stress wander --seeds "${SEEDS:-20}" --minutes "${MINUTES:-10}" --jobs "$jobs" --logs "$logs" \
  || status=1
build/carbox-stress kills --count "${KILLS:-200}" || status=1
build/carbox-stress storage || status=1
build/carbox-stress round-trips --count "${TRIPS:-100}" || status=1
for attack in snapshot memory lobby streams; do build/carbox-stress abuse $attack || status=1; done
build/carbox-stress abuse places --idle-seconds 70 || status=1
exit $status
