#!/usr/bin/env bash
# Installs the build into a fresh prefix, validates the desktop files there, and starts the
# installed program from an unrelated working directory: it must find its pictures, fonts,
# media and sound module in the prefix alone.
set -euo pipefail
build="$1"
prefix="$(mktemp -d)"
elsewhere="$(mktemp -d)"
trap 'rm -rf "$prefix" "$elsewhere"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null

id=org.tylvaren.Tylvaren
status=0
for f in bin/tylvaren lib/tylvaren/libtylvaren_sound.so \
         share/tylvaren/Music.mid share/tylvaren/click.wav share/tylvaren/pictures/PIC_Fon.svg \
         share/tylvaren/fonts/LiberationSans-Regular.ttf \
         share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
         share/icons/hicolor/scalable/apps/$id.svg share/icons/hicolor/48x48/apps/$id.png \
         share/icons/hicolor/256x256/apps/$id.png; do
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

cd "$elsewhere"
# The files the installed program opens show where it looks: in the prefix, never in the build.
# (A sanitizer build checks its leaks elsewhere: the leak checker cannot run under strace.)
if ! ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy TYLVAREN_QUIT_AFTER_FIRST_FRAME=1 \
     strace -f -qq -e trace=openat -o opened.txt "$prefix/bin/tylvaren" 2>stderr.txt; then
  echo "the installed program failed:"; cat stderr.txt
  status=1
fi
if ! grep -q first-frame-ms stderr.txt; then
  echo "the installed program painted no first frame:"; cat stderr.txt
  status=1
fi
found="$(grep -v ENOENT opened.txt || true)"
for f in share/tylvaren/pictures/PIC_Fon.svg share/tylvaren/pictures/title.svg \
         lib/tylvaren/libtylvaren_sound.so share/tylvaren/Music.mid; do
  if ! grep -q "$prefix/\(bin/\.\./\)\?$f" <<<"$found"; then
    echo "the installed program did not open $f from its prefix"
    status=1
  fi
done
if grep -F "$(cd "$build" && pwd)" <<<"$found"; then
  echo "the installed program opened files of the build tree"
  status=1
fi
if grep -E "missing|no sound" stderr.txt; then
  echo "the installed program did not find its files"
  status=1
fi
rm -f opened.txt stderr.txt
if [ -n "$(ls -A "$elsewhere")" ]; then
  echo "the installed program wrote into its working directory:"; ls -A "$elsewhere"
  status=1
fi
exit $status
