#!/bin/sh
# Records a drive, replays it headless, then replays it with one input changed at frame 200
# (full brake while the bus accelerates). $1 antarkota, $2 script, $3 scratch folder, $4 the
# front end of the recorded run (--headless or --desktop), then options for the recorded run.
game=$1 script=$2 dir=$3 front=$4
shift 4
mkdir -p "$dir"
# The step a recording notes when the command line names none.
"$game" "$front" --scene TestTown --frames 2 --record "$dir/default.rec" > /dev/null 2>&1
grep "^step " "$dir/default.rec"
"$game" "$front" --scene TestTown --script "$script" --record "$dir/drive.rec" "$@" > "$dir/recorded.txt" 2>/dev/null
echo "recorded exit=$?"
"$game" --headless --replay "$dir/drive.rec" > "$dir/replayed.txt" 2> "$dir/replayed.err"
echo "replayed exit=$?"
grep "replay:" "$dir/replayed.err"
cmp -s "$dir/recorded.txt" "$dir/replayed.txt" && echo "same transcript"
grep -q "door open at Halte-01" "$dir/replayed.txt" && echo "the drive reached Halte-01"
awk '/^frame 200 /{print; print "  axis Vertical -1"; next} {print}' "$dir/drive.rec" > "$dir/tampered.rec"
"$game" --headless --replay "$dir/tampered.rec" > /dev/null 2> "$dir/tampered.err"
echo "tampered exit=$?"
grep "replay:" "$dir/tampered.err"
