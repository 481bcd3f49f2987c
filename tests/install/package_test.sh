#!/usr/bin/env bash
# The Debian package as a player meets it: built from a copy of the tree by scripts/package,
# installed with apt-get, the installed game started from an empty folder to its first frame,
# and purged again, after which nothing that it installed may be left.
#
#   package_test.sh SOURCE
#
# Skipped without dpkg-buildpackage, without root (or sudo without a password), and where the
# game is installed already: a player's own copy is left alone.
set -euo pipefail
root="$(cd "$1" && pwd)"
say() { echo "debian_package: $*"; }

if ! command -v dpkg-buildpackage >/dev/null; then
  say "skipped: dpkg-buildpackage is not installed (scripts/setup installs it)"
  exit 77
fi
if [ "$(id -u)" -eq 0 ]; then
  sudo=()
elif sudo -n true 2>/dev/null; then
  sudo=(sudo -n)
else
  say "skipped: installing the package needs root or sudo without a password"
  exit 77
fi
work="$(mktemp -d)"
chmod 755 "$work"  # apt reads the package as its own unprivileged user
installed=0
purge() {
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get purge -y -qq -o DPkg::Lock::Timeout=300 tylvaren >"$work/purge.log" 2>&1
}
cleanup() {
  if [ "$installed" -eq 1 ]; then purge || cat "$work/purge.log"; fi
  rm -rf "$work"
}
trap cleanup EXIT
status=0

# The rest of the suite runs meanwhile, some of it timing windows: the build takes half the
# cores at the lowest priority. Lintian (ten seconds) fails it on any error or warning.
start=$SECONDS
DEB_BUILD_OPTIONS="parallel=$(( ($(nproc) + 1) / 2 ))" nice -n 19 "$root/scripts/package" \
  "$work/out" >"$work/package.log" 2>&1 || {
  cat "$work/package.log"
  say "scripts/package failed"
  exit 1
}
built=$((SECONDS - start))

version="$(sed -n 's/^project(tylvaren VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")"
arch="$(dpkg --print-architecture)"
deb="$work/out/tylvaren_${version}_${arch}.deb"
for f in "$deb" "$work/out/tylvaren-dbgsym_${version}_${arch}.deb"; do
  if [ ! -f "$f" ]; then
    say "not built: $(basename "$f") (debian/changelog and CMakeLists.txt name one version?)"
    ls "$work/out"
    exit 1
  fi
done

# One install at a time on this system, also from other checkouts' test runs.
exec 9>/run/lock/tylvaren-package-test.lock
flock 9
if dpkg-query -W -f='${Status}' tylvaren 2>/dev/null | grep -q "ok installed"; then
  say "skipped: tylvaren is installed on this system already, and is left as it is"
  exit 77
fi

# What of the package's paths the system has before: shared folders such as /usr/share/icons.
dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|; s|/$||' | grep -v '^$' >"$work/contents"
while read -r p; do
  if [ -e "$p" ] || [ -L "$p" ]; then echo "$p"; fi
done <"$work/contents" >"$work/before"

start=$SECONDS
installed=1
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
  apt-get install -y -qq -o DPkg::Lock::Timeout=300 "$deb" >"$work/install.log" 2>&1 || {
  cat "$work/install.log"
  say "apt-get install failed"
  exit 1
}
dpkg -L tylvaren | grep -v '^/\.$' | sort >"$work/listed"

# The installed game from an empty folder, as a player starts it from the menu; the files it
# opens show where it looks.
program="$(grep -E '^/usr/(games|bin)/tylvaren$' "$work/listed" || true)"
if [ -z "$program" ]; then
  say "the package installs no /usr/games/tylvaren"
  status=1
else
  mkdir "$work/empty"
  (cd "$work/empty" && QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy \
    TYLVAREN_QUIT_AFTER_FIRST_FRAME=1 strace -f -qq -e trace=openat -o "$work/opened.txt" \
    "$program" 2>"$work/stderr.txt") || {
    say "the installed game failed:"; cat "$work/stderr.txt"
    status=1
  }
  if ! grep -q first-frame-ms "$work/stderr.txt"; then
    say "the installed game painted no first frame:"; cat "$work/stderr.txt"
    status=1
  fi
  if grep -E "missing|no sound" "$work/stderr.txt"; then
    say "the installed game did not find its files"
    status=1
  fi
  # Its sound module, its background picture and its music, from where the package put them.
  for name in libtylvaren_sound.so pictures/PIC_Fon.svg Music.mid; do
    file="$(grep -F "/$name" "$work/listed" || true)"
    # Not grep -q: its early exit would end the first grep by SIGPIPE, which pipefail reports.
    if [ -z "$file" ] || ! grep -v ENOENT "$work/opened.txt" | grep -F "\"$file\"" >/dev/null; then
      say "the installed game did not open ${file:-$name (not in the package)}; it opened:"
      grep -E "pictures|\.mid|\.so\"" "$work/opened.txt" | sed 's/^/    /' | head -n 40 || true
      status=1
    fi
  done
  if [ -n "$(ls -A "$work/empty")" ]; then
    say "the installed game wrote into its working directory:"; ls -A "$work/empty"
    status=1
  fi
fi
if [ "$(man -w 6 tylvaren 2>/dev/null)" != "/usr/share/man/man6/tylvaren.6.gz" ]; then
  say "man 6 tylvaren finds no manual page"
  status=1
fi

purge || {
  cat "$work/purge.log"
  say "apt-get purge failed"
  exit 1
}
installed=0
if dpkg-query -W -f='${Status}' tylvaren 2>/dev/null | grep -q "installed"; then
  say "dpkg still knows tylvaren after the purge: $(dpkg-query -W -f='${Status}' tylvaren)"
  status=1
fi
# Everything the package listed is gone, but for what was there before it came.
left="$(while read -r p; do
          if { [ -e "$p" ] || [ -L "$p" ]; } && ! grep -qxF "$p" "$work/before"; then echo "$p"; fi
        done <"$work/listed")"
if [ -n "$left" ]; then
  say "left behind by the purge:"; echo "$left"
  status=1
fi
say "built in ${built}s; installed, started and purged in $((SECONDS - start))s"
exit $status
