#!/usr/bin/env bash
# check_package.sh <cpack> <CPackConfig.cmake> <package> <version> <program>:<desktop id>...
# Builds the Debian package, unpacks it into a temporary root and checks what a desktop finds there:
# each program in usr/bin, its desktop entry, its icons and its metainfo, all valid and all naming
# one another correctly; and the package's dependencies (Qt from shlibdeps, the substitute fonts).
set -uo pipefail
cpack=$1 config=$2 package=$3 version=$4
shift 4

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if ! "$cpack" -G DEB --config "$config" -B "$work/out" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log" >&2
    echo "FAIL: cpack could not build the package" >&2
    exit 1
fi
debs=("$work"/out/*.deb)
arch=$(dpkg --print-architecture)
deb="$work/out/${package}_${version}_${arch}.deb"
if [ ${#debs[@]} -ne 1 ] || [ "${debs[0]}" != "$deb" ]; then
    echo "FAIL: expected exactly $(basename "$deb"), got: ${debs[*]##*/}" >&2
    exit 1
fi

root="$work/root"
dpkg-deb -x "$deb" "$root" || { echo "FAIL: dpkg-deb -x" >&2; exit 1; }
usr="$root/usr"

# The dependencies: every group must be satisfiable on this machine (it builds and runs the programs,
# so it has the Qt libraries and the fonts), and shlibdeps must have found Qt.
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
IFS=',' read -r -a groups <<<"$depends"
names=" $(tr ',|' '  ' <<<"$depends" | sed 's/([^)]*)//g' | tr -s ' ') "
for lib in libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 libstdc++6; do
    [[ $names == *" $lib "* ]] || fail "Depends lacks $lib (shlibdeps)"
done
[[ $names == *" fonts-"* ]] || fail "Depends lacks the substitute fonts"
for group in "${groups[@]}"; do
    ok=0
    IFS='|' read -r -a alternatives <<<"$group"
    for alternative in "${alternatives[@]}"; do
        name=$(awk '{print $1}' <<<"$alternative")
        status=$(dpkg-query -W -f='${Status}' "$name" 2>/dev/null || true)
        [ "$status" = "install ok installed" ] && ok=1
    done
    [ $ok -eq 1 ] || fail "no package of the dependency '$group' is installed here"
done

[ -f "$usr/share/doc/$package/copyright" ] || fail "no usr/share/doc/$package/copyright"

# PNG width and height, from the IHDR chunk.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{printf "%dx%d", $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}'; }
is_png() { [ "$(od -An -tx1 -N8 "$1" | tr -d ' \n')" = "89504e470d0a1a0a" ]; }

for entry in "$@"; do
    program=${entry%%:*} id=${entry#*:}
    echo "== $program ($id)"
    [ -x "$usr/bin/$program" ] || fail "$program: no executable usr/bin/$program"

    desktop="$usr/share/applications/$id.desktop"
    if [ -f "$desktop" ]; then
        # Hints pass (the three categories hold two main ones, so menus may list a program twice).
        if ! out=$(desktop-file-validate "$desktop" 2>&1) || grep -Eq '(error|warning):' <<<"$out"; then
            fail "$program: desktop-file-validate: $out"
        fi
        # A key of the entry's own group, or of the group given.
        key() { sed -n "/^\[${2:-Desktop Entry}\]/,/^\[/ s/^$1=//p" "$desktop"; }
        [ "$(key Exec)" = "$program" ] || fail "$program: Exec is '$(key Exec)'"
        [ "$(key Icon)" = "$id" ] || fail "$program: Icon is '$(key Icon)'"
        [ "$(key Terminal)" = "false" ] || fail "$program: Terminal is not false"
        [ "$(key Categories)" = "Education;Game;KidsGame;" ] || fail "$program: Categories '$(key Categories)'"
        # the second way to start it: large, on a whiteboard
        [ "$(key Actions)" = "large;" ] || fail "$program: Actions '$(key Actions)'"
        [ "$(key Exec 'Desktop Action large')" = "$program --large" ] ||
            fail "$program: the large action runs '$(key Exec 'Desktop Action large')'"
        [ "$(key 'Name\[ru\]' 'Desktop Action large')" = "Крупно — для интерактивной доски" ] ||
            fail "$program: the large action is named '$(key 'Name\[ru\]' 'Desktop Action large')'"
        for k in Name 'Name\[ru\]' 'Comment\[ru\]'; do
            LC_ALL=C grep -Eq "^$k=.*"$'[\xd0\xd1][\x80-\xbf]' "$desktop" || fail "$program: $k is missing or not Russian"
        done
    else
        fail "$program: no $desktop"
    fi

    svg="$usr/share/icons/hicolor/scalable/apps/$id.svg"
    grep -q '<svg' "$svg" 2>/dev/null || fail "$program: no scalable icon $svg"
    for size in 48 128; do
        png="$usr/share/icons/hicolor/${size}x${size}/apps/$id.png"
        if [ -f "$png" ] && is_png "$png"; then
            [ "$(png_size "$png")" = "${size}x${size}" ] || fail "$program: $png is $(png_size "$png")"
            # An icon drawn into the PNG leaves it far larger than a blank one of that size.
            [ "$(stat -c %s "$png")" -gt $((size * 8)) ] || fail "$program: $png looks empty"
        else
            fail "$program: no PNG icon $png"
        fi
    done

    metainfo="$usr/share/metainfo/$id.metainfo.xml"
    if [ -f "$metainfo" ]; then
        out=$(appstreamcli validate --no-net "$metainfo" 2>&1) || fail "$program: appstreamcli validate: $out"
        grep -q "<id>$id</id>" "$metainfo" || fail "$program: metainfo id is not $id"
        grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
            fail "$program: metainfo does not launch $id.desktop"
        grep -q "<binary>$program</binary>" "$metainfo" || fail "$program: metainfo does not provide $program"
        grep -q "<release version=\"$version\"" "$metainfo" || fail "$program: metainfo has no release $version"
        # appstreamcli leaves the rating's values alone: every attribute given must be "none".
        grep -q '<content_rating type="oars-1.1"' "$metainfo" || fail "$program: no OARS 1.1 content rating"
        grep -o '<content_attribute[^>]*>[^<]*<' "$metainfo" | grep -v '>none<' &&
            fail "$program: a content rating other than none"
    else
        fail "$program: no $metainfo"
    fi
done

# Nothing installed that no program owns: every entry, icon and metainfo belongs to a packaged program.
for file in "$usr"/share/applications/* "$usr"/share/metainfo/* "$usr"/share/icons/hicolor/*/apps/*; do
    [ -e "$file" ] || continue
    base=$(basename "$file")
    base=${base%.desktop} base=${base%.metainfo.xml} base=${base%.svg} base=${base%.png}
    found=0
    for entry in "$@"; do [ "${entry#*:}" = "$base" ] && found=1; done
    [ $found -eq 1 ] || fail "installed but not checked: ${file#"$root"}"
done
for file in "$usr"/bin/*; do
    found=0
    for entry in "$@"; do [ "${entry%%:*}" = "$(basename "$file")" ] && found=1; done
    [ $found -eq 1 ] || fail "a program that is not one of ours: ${file#"$root"}"
done

if [ $failures -gt 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "package $(basename "$deb"): $# programs checked"
