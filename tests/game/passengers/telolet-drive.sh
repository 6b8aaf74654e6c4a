#!/bin/sh
# The telolet trip by route script, twice: the same transcript both times, then the transcript
# (without the passenger counts) and the exit code. $1 antarkota, then the seed and step options.
game=$1
shift
run() { "$game" --headless --scene TestTown --script content/scripts/telolet-trip.json "$@" 2>/dev/null; }
a=$(run "$@"); code=$?; b=$(run "$@")
[ "$a" = "$b" ] && echo 'same transcript twice'
echo "$a" | grep -v '] passengers: '
echo "exit=$code"
