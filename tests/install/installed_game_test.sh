#!/bin/sh
# Installs the build into a scratch prefix and checks what a player's desktop
# and the game itself rely on there: the command on the PATH leads to the
# executable, the pack lies beside it (where the window looks when started
# from any other folder) and passes the check, bk.jpg is beside it, and the
# menu entry, its icons and the AppStream metainfo are in place.
set -eu
build="$1"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
prefix="$scratch/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
fail() { echo "installed game: $*" >&2; exit 1; }

[ -L "$prefix/bin/tesmar" ] || fail "bin/tesmar is not a link"
exe=$(readlink -f "$prefix/bin/tesmar")
[ -x "$exe" ] || fail "bin/tesmar does not lead to an executable ($exe)"
home=$(dirname "$exe")
[ -f "$home/resources/test.ini" ] || fail "no resources/test.ini beside $exe"
[ -f "$home/bk.jpg" ] || fail "no bk.jpg beside $exe"
cd "$scratch"
"$prefix/bin/tesmar" --version | grep -q '^tesmar ' || fail "the linked command does not run"
out=$("$prefix/bin/tesmar" --check --resources "$home/resources") || fail "the installed pack fails the check: $out"
[ "$out" = "no problems found" ] || fail "the installed pack has problems: $out"
# Without --resources, from a folder with no pack, the check finds the installed pack as the window does.
out=$("$prefix/bin/tesmar" --check) || fail "the plain check does not find the installed pack: $out"
[ "$out" = "no problems found" ] || fail "the plain check found problems: $out"
metainfo="$prefix/share/metainfo/io.github.tesmar.Tesmar.metainfo.xml"
[ -f "$metainfo" ] || fail "no AppStream metainfo"
appstreamcli validate --no-net "$metainfo" >/dev/null || fail "the AppStream metainfo does not validate: $(appstreamcli validate --no-net "$metainfo")"
grep -q '^Exec=tesmar$' "$prefix/share/applications/tesmar.desktop" || fail "no desktop entry"
grep -q '^Icon=tesmar$' "$prefix/share/applications/tesmar.desktop" || fail "the desktop entry names no icon"
for size in 16 32 48 64 128 256; do
    [ -s "$prefix/share/icons/hicolor/${size}x${size}/apps/tesmar.png" ] || fail "no ${size}px icon"
done
echo "installed game: ok"
