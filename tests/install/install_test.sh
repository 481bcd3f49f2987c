#!/usr/bin/env bash
# Installs the build into a fresh prefix, validates the desktop files there, and starts the
# installed program from an unrelated working directory: it must find its pictures, fonts,
# media and sound module in the prefix alone. A stand-in sound module planted beside the
# program and in the folder above it must not be loaded, there or in a build folder.
#
#   install_test.sh BUILD PLANTED_MODULE
set -euo pipefail
build="$(cd "$1" && pwd)"
planted="$2"
prefix="$(mktemp -d)"
scratch="$(mktemp -d)"
uninstalled="$(mktemp -d)"
trap 'rm -rf "$prefix" "$scratch" "$uninstalled"' EXIT
elsewhere="$scratch/empty"
mkdir "$elsewhere"

cmake --install "$build" --prefix "$prefix" >/dev/null

id=org.tylvaren.Tylvaren
status=0
for f in bin/tylvaren lib/tylvaren/libtylvaren_sound.so \
         share/tylvaren/Music.mid share/tylvaren/click.wav share/tylvaren/pictures/PIC_Fon.svg \
         share/tylvaren/fonts/LiberationSans-Regular.ttf \
         share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
         share/icons/hicolor/scalable/apps/$id.svg share/icons/hicolor/48x48/apps/$id.png \
         share/icons/hicolor/256x256/apps/$id.png share/man/man6/tylvaren.6; do
  if [ ! -f "$prefix/$f" ]; then
    echo "not installed: $f"
    status=1
  fi
done

desktop-file-validate "$prefix/share/applications/$id.desktop" || status=1
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >/dev/null || {
  appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml"
  status=1
}
if [ -n "$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$prefix/share/man/man6/tylvaren.6" 2>&1 >/dev/null)" ]; then
  echo "the manual page has mistakes:"
  LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$prefix/share/man/man6/tylvaren.6" >/dev/null
  status=1
fi

# Where a stale or hostile library would have been picked up: beside the program and above it.
cp "$planted" "$prefix/libtylvaren_sound.so"
cp "$planted" "$prefix/bin/libtylvaren_sound.so"

# Runs PROGRAM from the empty folder; its stderr lands in stderr.txt, the files it opened
# (successfully) in found.txt, both in the scratch folder. The files it opens show where it looks.
# (A sanitizer build checks its leaks elsewhere: the leak checker cannot run under strace.)
run() {
  local program="$1"
  (cd "$elsewhere" &&
   ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" QT_QPA_PLATFORM=offscreen \
   SDL_AUDIODRIVER=dummy TYLVAREN_QUIT_AFTER_FIRST_FRAME=1 \
   strace -f -qq -e trace=openat -o "$scratch/opened.txt" "$program" 2>"$scratch/stderr.txt") || {
    echo "$program failed:"; cat "$scratch/stderr.txt"
    status=1
  }
  grep -v ENOENT "$scratch/opened.txt" >"$scratch/found.txt" || true
  if ! grep -q first-frame-ms "$scratch/stderr.txt"; then
    echo "$program painted no first frame:"; cat "$scratch/stderr.txt"
    status=1
  fi
  if grep "planted sound module loaded" "$scratch/stderr.txt"; then
    echo "$program loaded a sound module from outside its own library folder:"
    grep -E 'libtylvaren_sound' "$scratch/opened.txt"
    status=1
  fi
  if [ -n "$(ls -A "$elsewhere")" ]; then
    echo "$program wrote into its working directory:"; ls -A "$elsewhere"
    status=1
  fi
}
run "$prefix/bin/tylvaren"
found="$scratch/found.txt"
for f in share/tylvaren/pictures/PIC_Fon.svg share/tylvaren/pictures/title.svg \
         lib/tylvaren/libtylvaren_sound.so share/tylvaren/Music.mid; do
  if ! grep -q "\"$prefix/\(bin/\.\./\)\?$f\"" "$found"; then
    echo "the installed program did not open $f from its prefix"
    status=1
  fi
done
if grep -F "$build" "$found"; then
  echo "the installed program opened files of the build tree"
  status=1
fi
if grep -E "missing|no sound" "$scratch/stderr.txt"; then
  echo "the installed program did not find its files"
  status=1
fi

# Uninstalled, the program takes the module built beside it, and not one from the folder above.
mkdir "$uninstalled/build"
cp "$build/tylvaren" "$build/CMakeCache.txt" "$uninstalled/build/"
for f in "$build"/libtylvaren_sound.so "$build"/pictures "$build"/fonts "$build"/*.mid \
         "$build"/*.wav; do
  ln -s "$f" "$uninstalled/build/"
done
cp "$planted" "$uninstalled/libtylvaren_sound.so"
run "$uninstalled/build/tylvaren"
if ! grep -q "\"$uninstalled/build/libtylvaren_sound.so\"" "$scratch/found.txt"; then
  echo "the uninstalled program did not load the sound module beside it:"
  cat "$scratch/stderr.txt"
  status=1
fi
exit $status
