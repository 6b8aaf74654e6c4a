#!/bin/sh
# A drive past the test town's north-west corner by route script, twice: the same transcript
# both times, then its scene lines, the route's and the exit code. $1 antarkota.
game=$1
shift
run() { "$game" --headless --scene TestTown --script content/scripts/town-edge.json "$@" 2>/dev/null; }
a=$(run "$@"); code=$?; b=$(run "$@")
[ "$a" = "$b" ] && echo 'same transcript twice'
echo "$a" | grep -E '] (scene |route: drive|route: in|trip start at TerminalA|trip end|end of the run)'
echo "exit=$code"
