#!/usr/bin/env bash
# The manual page describes every environment variable that the program's code reads, or
# sets only where the environment has none, under a paragraph of its own.
#   manual_test.sh SOURCE
set -euo pipefail
root="$1"
page="$root/docs/tylvaren.6.in"
read_vars="$(grep -rhoE '(getenv|qEnvironmentVariable[A-Za-z]*|qgetenv)\("[A-Z0-9_]+"|setenv\("[A-Z0-9_]+", "[^"]*", 0\)' \
               "$root/src" | sed -E 's/^[^"]*"([A-Z0-9_]+)".*/\1/' | sort -u)"
if [ -z "$read_vars" ]; then
  echo "no environment variable found in the code: has the way it reads them changed?"
  exit 1
fi
# The tags of the page's paragraphs: the line after each .TP.
tags="$(awk 'tp { print; tp = 0 } /^\.TP/ { tp = 1 }' "$page")"
status=0
for v in $read_vars; do
  if ! grep -qw -- "$v" <<<"$tags"; then
    echo "the manual page does not describe $v, which the program reads"
    status=1
  fi
done
exit $status
