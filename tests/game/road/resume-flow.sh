#!/bin/sh
# The flow from the agreement to a drive resumed at the last checkpoint, by route script, twice:
# the same transcript both times; then its scene lines, the bus's, whether the lobby holds as
# many objects on its second visit as on its first and whether the drive resumed with the
# counters it was left with; the exit code. $1 antarkota, then the seed and step options.
game=$1
shift
run() { "$game" --headless --script content/scripts/resume-flow.json "$@" 2>/dev/null; }
a=$(run "$@"); code=$?; b=$(run "$@")
[ "$a" = "$b" ] && echo 'same transcript twice'
echo "$a" | grep -E '] (scene |bus |trip end|end of the run)'
lobby=$(echo "$a" | sed -n 's/.*] scene Home loaded; \([0-9]*\) objects.*/\1/p' | sort -u | wc -l)
[ "$lobby" = 1 ] && echo 'the lobby holds as many objects each time'
gone=$(echo "$a" | sed -n 's/.*] bus gone: //p')
placed=$(echo "$a" | sed -n 's/.*] bus placed at [^:]*: //p')
[ -n "$gone" ] && [ "$gone" = "$placed" ] && echo "resumed as left: $placed"
echo "exit=$code"
