#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Zenvara developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from a built tree, unpacks it into a scratch root
# and checks it as a user's machine would see it: the files and their places,
# the dependencies, lintian, the desktop entry and the metainfo through their
# validators, and the unpacked program keeping its state in the user's data
# folder, never beside itself.
#   check_package.sh BUILD_DIR APP_ID VERSION "ICON_SIZES" SOURCE_DIR
set -euo pipefail
build=$1 id=$2 version=$3 sizes=$4 source=$5

scratch=$(mktemp -d)
program=
cleanup() {
    [ -n "$program" ] && kill "$program" 2>/dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$scratch/out" >"$scratch/cpack.log" 2>&1 ||
    { cat "$scratch/cpack.log"; echo "FAIL: cpack"; exit 1; }
deb="$scratch/out/zenvara_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || { ls "$scratch/out"; echo "FAIL: no $deb"; exit 1; }

# Dependencies: Debian package names, found from the libraries the program
# links (the Qt platform plugins ship in these packages), the sound server's
# client library it loads while it runs, and the Arabic-capable font for the
# window titles and the standard message boxes.
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
names=$(sed 's/ *([^)]*)//g; s/, */\n/g' <<<"$depends")
for package in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libpulse0 \
    fonts-dejavu-core; do
    grep -Fxq "$package" <<<"$names" || fail "Depends lacks $package"
done

root="$scratch/root"
dpkg -x "$deb" "$root"
expected=(
    usr/bin/zenvara
    "usr/share/applications/$id.desktop"
    "usr/share/metainfo/$id.metainfo.xml"
    "usr/share/icons/hicolor/scalable/apps/$id.svg"
    usr/share/doc/zenvara/copyright
    usr/share/doc/zenvara/changelog.gz
    usr/share/man/man1/zenvara.1.gz
)
# Every file of the source's examples/ folder, as it is there.
while IFS= read -r example; do
    expected+=("usr/share/zenvara/examples/$example")
done < <(cd "$source/examples" && find . -type f | sed 's|^\./||')
for size in $sizes; do
    expected+=("usr/share/icons/hicolor/${size}x$size/apps/$id.png")
done
diff <(printf '%s\n' "${expected[@]}" | sort) <(cd "$root" && find . ! -type d | sed 's|^\./||' | sort) ||
    fail "the package's files differ from the list above (< expected, > found)"
[ -x "$root/usr/bin/zenvara" ] || fail "the program is not executable"
while IFS= read -r example; do
    cmp -s "$source/examples/$example" "$root/usr/share/zenvara/examples/$example" ||
        fail "usr/share/zenvara/examples/$example differs from examples/$example"
done < <(cd "$source/examples" && find . -type f | sed 's|^\./||')
zcat "$root/usr/share/doc/zenvara/changelog.gz" >"$scratch/changelog"
changelog_version=$(dpkg-parsechangelog -l "$scratch/changelog" -S Version)
[ "$changelog_version" = "$version" ] || fail "the changelog's latest version is $changelog_version, not $version"
# A library search path in the program (even an empty entry, which means the
# working folder) would let a library planted there be loaded.
readelf -d "$root/usr/bin/zenvara" | grep -Eq '\((RPATH|RUNPATH)\)' && fail "the program carries a library search path"
for size in $sizes; do
    png="$root/usr/share/icons/hicolor/${size}x$size/apps/$id.png"
    [ "$(identify -format '%m %wx%h' "$png" 2>&1)" = "PNG ${size}x$size" ] || fail "$png is not a ${size}x$size PNG"
done

# lintian, as a Debian archive would run it: no error, no warning, and none
# of its notes on missing hardening (fortified calls, immediate binding).
if lintian_output=$(lintian --display-info --fail-on error,warning "$deb" 2>&1); then
    echo "lintian: no error, no warning"
else
    fail "lintian reports an error or a warning"
fi
[ -n "$lintian_output" ] && echo "$lintian_output"
grep -q 'hardening-' <<<"$lintian_output" && fail "lintian finds the program not hardened"

# The metainfo's home page is the package's, and each screenshot it names is
# a file of this source tree at the address the repository serves it from.
metainfo="$root/usr/share/metainfo/$id.metainfo.xml"
homepage=$(dpkg-deb -f "$deb" Homepage)
grep -Fq "<url type=\"homepage\">$homepage</url>" "$metainfo" || fail "the metainfo's home page is not $homepage"
raw="https://raw.githubusercontent.com/${homepage#https://github.com/}/main/"
screenshots=$(grep -o '<image[^>]*>[^<]*</image>' "$metainfo" || true)
[ -n "$screenshots" ] || fail "the metainfo shows no screenshot"
while IFS= read -r image; do
    [ -n "$image" ] || continue
    address=$(sed 's|<[^>]*>||g' <<<"$image")
    file=$source/${address#"$raw"}
    [[ $address == "$raw"* && -f $file ]] || { fail "screenshot $address is not a file of the source tree"; continue; }
    size=$(sed -n 's|.*width="\([0-9]*\)" height="\([0-9]*\)".*|\1x\2|p' <<<"$image")
    [ "$(identify -format '%m %wx%h' "$file")" = "PNG $size" ] || fail "$file is not a PNG of $size"
done <<<"$screenshots"

# The validators must report no error and no warning (hints are allowed:
# the entry is listed under Education and under Game on purpose).
desktop=$(desktop-file-validate "$root/usr/share/applications/$id.desktop" 2>&1) || fail "desktop-file-validate failed"
[ -n "$desktop" ] && echo "$desktop"
grep -Eq ': (error|warning):' <<<"$desktop" && fail "desktop-file-validate reports an error or a warning"
appstream=$(appstreamcli validate-tree --no-net "$root/usr" 2>&1) || fail "appstreamcli validate-tree failed"
echo "$appstream"
grep -Eq '^[EW]:' <<<"$appstream" && fail "appstreamcli reports an error or a warning"

# The unpacked program, started by the superuser, who may write beside it:
# its state file still goes to the user's data folder.
home="$scratch/home"
mkdir -p "$home"
HOME=$home XDG_DATA_HOME=$home/data QT_QPA_PLATFORM=offscreen "$root/usr/bin/zenvara" >"$scratch/run.log" 2>&1 &
program=$!
state="$home/data/Zenvara"
for _ in $(seq 300); do
    compgen -G "$state/*&Mr_Dorvik.txt" >/dev/null && break
    kill -0 "$program" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$program" 2>/dev/null || { cat "$scratch/run.log"; fail "the unpacked program ended at start-up"; }
compgen -G "$state/*&Mr_Dorvik.txt" >/dev/null || fail "no state file in $state"
ls "$root/usr/bin" | grep -q 'Mr_Dorvik' && fail "a state file beside the installed program"

[ "$failures" -eq 0 ] || { echo "$failures check(s) failed"; exit 1; }
echo "package $(basename "$deb") checked"
