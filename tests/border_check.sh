#!/usr/bin/env bash
# The game's rules and windows stay free of the platform: no Qt, no C clock or C random
# numbers outside the hosts and the one generator.
set -u
root="$1"
dirs=(src/core src/main src/game src/ui/model src/ui/virtual src/audio/common src/computer src/leisure
      src/work src/hacking src/events src/save)
status=0
for d in "${dirs[@]}"; do
  [ -d "$root/$d" ] || continue
  hits=$(grep -rnE '#include *<Q|QTimer|\bstd::rand\b|\bsrand\(|[^a-zA-Z_:.]time\(|<ctime>' \
    "$root/$d" --include='*.h' --include='*.cpp' | grep -v 'src/core/random.cpp' || true)
  if [ -n "$hits" ]; then
    echo "platform code where the game's own code belongs:"
    echo "$hits"
    status=1
  fi
done
exit $status
