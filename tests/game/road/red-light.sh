#!/bin/sh
# The red-light drive twice: the same transcript both times, then the transcript and the exit
# code. $1 antarkota.
game=$1
run() { "$game" --headless --scene TestTown --script content/scripts/red-light.json 2>/dev/null; }
a=$(run); code=$?; b=$(run)
[ "$a" = "$b" ] && echo 'same transcript twice'
echo "$a"
echo "exit=$code"
