#!/usr/bin/env bash
# Lists the include edges between the folders of src/ ("<count> from -> to"), so that an arrow
# pointing up the layers (see the README's folder table) is easy to spot. Usage: include-edges.sh [tree]
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"
find src -name '*.h' -o -name '*.cpp' | while read -r file; do
  from=$(dirname "${file#src/}")
  { grep -ho '#include "[^"]*"' "$file" || true; } | sed 's/#include "//;s/"//' | while read -r included; do
    [ -e "src/$included" ] || continue
    to=$(dirname "$included")
    if [ "$to" != "$from" ]; then echo "$from -> $to"; fi
  done
done | sort | uniq -c | sort -k2
