#!/usr/bin/env bash
# The borders of the code, checked on every test run:
# - the game's rules and windows stay free of the platform: no Qt, no C clock or C random
#   numbers outside the hosts and the one generator;
# - only the main window touches its controls; other code calls its named operations through
#   the main screen's interface;
# - windows reach other subsystems' windows only through the wiring in src/game (every window
#   may speak to the main window, through those operations);
# - files are read and written only by the save code;
# - no two folders include each other;
# - no code outside the toolkit decides by a control's caption or text.
set -u
root="$1"
dirs=(src/core src/main src/game src/ui/model src/ui/virtual src/audio/common src/computer src/leisure
      src/work src/hacking src/events src/help src/save)
status=0

report() {  # report TITLE HITS
  if [ -n "$2" ]; then
    echo "$1:"
    echo "$2"
    status=1
  fi
}

sources() {  # sources DIR...: the C++ files under the existing ones
  local d existing=()
  for d in "$@"; do [ -d "$root/$d" ] && existing+=("$root/$d"); done
  [ ${#existing[@]} -gt 0 ] && find "${existing[@]}" -name '*.h' -o -name '*.cpp' | sort
}

for d in "${dirs[@]}"; do
  [ -d "$root/$d" ] || continue
  hits=$(grep -rnE '#include *<Q|QTimer|\bstd::rand\b|\bsrand\(|[^a-zA-Z_:.]time\(|<ctime>' \
    "$root/$d" --include='*.h' --include='*.cpp' | grep -v 'src/core/random.cpp' || true)
  report "platform code where the game's own code belongs" "$hits"
done

# The main window's controls and timers, by the names its header declares them with.
controls=$( (grep -oE '^\s*ui::[A-Za-z]+ [A-Za-z_][A-Za-z_0-9]*\{' "$root/src/main/main_window.h" |
    awk '{print $2}' | tr -d '{'
  grep -oE '^\s*UI_CONTROL\([A-Za-z]+, [A-Za-z_][A-Za-z_0-9]*,' "$root/src/main/main_window.h" |
    awk '{print $2}' | tr -d ',') | paste -sd '|')
if [ -n "$controls" ]; then
  hits=$(sources src | grep -v "^$root/src/main/" | xargs -r grep -nHE \
    "\b(main_?|mainWindow\(\))(\.|->)($controls)\b" || true)
  report "the main window's controls touched outside src/main (use its named operations)" "$hits"
fi

# The main window's header, with every control, is for src/main and the wiring in src/game;
# the others see the main screen's operations (main/main_screen.h).
hits=$(sources src | grep -vE "^$root/src/(main|game)/" | xargs -r grep -nHE \
  '#include "main/main_window\.h"' || true)
report "main/main_window.h included outside src/main and src/game (include main/main_screen.h)" "$hits"

# A control shows the game; it does not hold it. Outside the toolkit no code decides by what a
# control reads: a typed value says it, and the control follows.
hits=$(sources src | grep -v "^$root/src/ui/" | xargs -r grep -nHE \
  '\b(caption|text)\(\)\s*(==|!=)|(==|!=)\s*[A-Za-z_][A-Za-z_0-9]*(\.|->)(caption|text)\(\)' || true)
report "a control's caption or text compared outside src/ui (keep a typed value)" "$hits"

# A subsystem's windows include no other subsystem's window but the main one.
hits=$(sources "${dirs[@]}" | while IFS= read -r file; do
  rel=${file#"$root/"}
  folder=$(dirname "${rel#src/}")
  [ "$folder" = game ] && continue
  grep -oE '#include "[^"]+_window\.h"' "$file" | sed -E 's/#include "(.*)"/\1/' |
    while IFS= read -r inc; do
      [ "$inc" = main/main_window.h ] || [ "$(dirname "$inc")" = "$folder" ] ||
        echo "$rel: includes $inc"
    done
done)
report "a window of another subsystem included outside src/game (wire it there)" "$hits"

# Files belong to the save code.
hits=$(sources "${dirs[@]}" | grep -v "^$root/src/save/" | xargs -r grep -nHE \
  '\bf(re)?open\s*\(|<fstream>|std::[io]?fstream|std::filesystem|<filesystem>|<fcntl\.h>|(^|[^[:alnum:]_])::open\s*\(|\bopen\s*\([^)]*O_(RDONLY|WRONLY|RDWR|CREAT)' || true)
report "file access outside src/save" "$hits"

# Include edges between folders; a pair that runs both ways is a knot.
edges=$(sources src | while IFS= read -r file; do
  from=$(dirname "${file#"$root/src/"}")
  grep -oE '#include "[a-z_]+(/[a-z_]+)*/[^"/]+"' "$file" | sed -E 's/#include "(.*)\/[^/]*"/\1/' |
    while IFS= read -r to; do [ "$to" != "$from" ] && echo "$from $to"; done
done | sort -u)
hits=$(echo "$edges" | awk 'NF == 2 { seen[$1 " " $2] = 1 }
  END { for (e in seen) { split(e, p, " "); if ((p[2] " " p[1]) in seen && p[1] < p[2])
        print p[1] " and " p[2] " include each other" } }')
report "folders that include each other" "$hits"

exit $status
