#!/bin/sh
# Route targets the driver cannot reach, each ending the run with its reason and exit 3.
# $1 antarkota, $2 the scene file, $3 scratch folder.
game=$1 scene=$2 dir=$3
mkdir -p "$dir"
for place in Nowhere Island Behind Depot; do
  printf 'start the engine\ndrive to %s\nquit\n' "$place" > "$dir/$place.txt"
  out=$("$game" --headless --scene-file "$scene" --script "$dir/$place.txt" 2>&1)
  code=$?
  echo "$out" | grep "^\[error\] route:"
  echo "exit=$code"
done
