#!/bin/sh
# The room server, and beside it the operator that opens the free-roam room and runs its air drops. Both keep their
# files (the operator key among them) in one folder. Ctrl-C stops both.
set -eu
folder="${CARBOX_SERVE_DIR:-${XDG_DATA_HOME:-$HOME/.local/share}/carbox-server}"
listen="${CARBOX_LISTEN:-127.0.0.1}"
mkdir -p "$folder"

build/carbox-server --listen "$listen" --data-dir "$folder" &
server=$!
trap 'kill $server $operator 2>/dev/null; wait 2>/dev/null' INT TERM EXIT
sleep 1
kill -0 $server  # it could not listen
build/carbox --operator --data-dir "$folder" &
operator=$!
echo "The server listens on $listen; the operator keeps the free-roam room \"ServerRm\" open. Ctrl-C stops them."
wait $server
