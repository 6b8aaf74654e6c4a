#!/bin/sh
# Kills a scripted drive once its scratch data folder exists, then runs another drive and
# counts the folders of the killed one that are left. Arguments: the game binary, this folder.
game=$1
here=$2
TMPDIR=$(mktemp -d)
export TMPDIR
unset ANTARKOTA_DATA_DIR
printf '0 key down W\n' > "$TMPDIR/hold.txt"
"$game" --headless --scene-file "$here/EmptyScene.json" --script "$TMPDIR/hold.txt" >/dev/null 2>&1 &
pid=$!
tries=0
while ! ls -d "$TMPDIR"/antarkota-drive-"$pid"-* >/dev/null 2>&1 && [ "$tries" -lt 300 ]; do
  sleep 0.1
  tries=$((tries + 1))
done
kill -9 "$pid"
wait "$pid" 2>/dev/null
echo "left behind: $(ls -d "$TMPDIR"/antarkota-drive-"$pid"-* 2>/dev/null | wc -l)"
printf '0 quit\n' > "$TMPDIR/quit.txt"
"$game" --headless --scene-file "$here/EmptyScene.json" --script "$TMPDIR/quit.txt" >/dev/null 2>&1
echo "after the next drive: $(ls -d "$TMPDIR"/antarkota-drive-* 2>/dev/null | wc -l)"
rm -rf "$TMPDIR"
