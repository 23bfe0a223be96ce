#!/usr/bin/env bash
# check_package.sh <DEB|RPM> <cpack> <CPackConfig.cmake> <package> <version> <command>:<desktop id>...
# Builds the package of the kind given, unpacks (DEB) or installs (RPM) it into a temporary root and
# checks what a desktop finds there: each command in usr/bin, its desktop entry, its icons, its
# metainfo and its manual page, all valid and all naming one another correctly; the menu folder; the
# package's dependencies; and lintian or rpmlint. The RPM is built beside the Debian package and must
# hold exactly its files, byte for byte.
set -uo pipefail
kind=$1 cpack=$2 config=$3 package=$4 version=$5
shift 5

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# The fonts, as ui/look/faces.txt lists them ("face | family | package" a line): the one package required
# (the first last resort's) and every family and package beside it, which are only recommended.
faces_lines() { grep -v '^#' "$(dirname "$0")/../ui/look/faces.txt" | grep -v '^[[:space:]]*$'; }
field() { awk -F'|' -v n="$1" '{gsub(/^[ \t]+|[ \t]+$/, "", $n); print $n}'; }
font_required=$(faces_lines | grep '^\*' | head -1 | field 3)
recommended_packages=$(faces_lines | field 3 | grep -vx "$font_required" | sort -u)
recommended_families=$(faces_lines | awk -F'|' -v r="$font_required" '{p = $3; gsub(/[ \t]/, "", p); if (p != r) print $2}' |
    field 1 | tr '[:upper:]' '[:lower:]' | tr -d ' ' | sort -u)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

generators=DEB
[ "$kind" = RPM ] && generators="DEB;RPM"
if ! "$cpack" -G "$generators" --config "$config" -B "$work/out" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log" >&2
    echo "FAIL: cpack could not build the package" >&2
    exit 1
fi
# Exactly one package file of the kind, by its usual name.
only_package() {
    local found
    found=$(find "$work/out" -maxdepth 1 -name "*.${1##*.}" -printf '%f ')
    if [ "$found" != "$(basename "$1") " ]; then
        echo "FAIL: expected exactly $(basename "$1"), got: $found" >&2
        exit 1
    fi
}
deb="$work/out/${package}_${version}_$(dpkg --print-architecture).deb"
only_package "$deb"
root="$work/root"
usr="$root/usr"

if [ "$kind" = DEB ]; then
    package_file=$deb
    dpkg-deb -x "$deb" "$root" || { echo "FAIL: dpkg-deb -x" >&2; exit 1; }

    # The dependencies: required only what the programs cannot run without (Qt, which shlibdeps
    # finds, its SVG plugin and the fallback font DejaVu Sans), every group satisfiable on this
    # machine (it builds and runs the programs); the substitute fonts only recommended.
    depends=$(dpkg-deb -f "$deb" Depends)
    recommends=$(dpkg-deb -f "$deb" Recommends)
    echo "Depends: $depends"
    echo "Recommends: $recommends"
    names() { echo " $(tr ',|' '  ' <<<"$1" | sed 's/([^)]*)//g' | tr -s ' ') "; }
    required=$(names "$depends")
    for lib in libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 libstdc++6 fonts-dejavu-core; do
        [[ $required == *" $lib "* ]] || fail "Depends lacks $lib"
    done
    other_fonts=$(tr ' ' '\n' <<<"$required" | grep '^fonts-' | grep -vx fonts-dejavu-core || true)
    [ -z "$other_fonts" ] || fail "Depends requires fonts beyond DejaVu: $other_fonts"
    [[ $required == *" $font_required "* ]] || fail "Depends lacks the font of the last resort, $font_required"
    recommended=$(names "$recommends")
    for font in $recommended_packages; do
        [[ $recommended == *" $font "* ]] || fail "Recommends lacks $font (ui/look/faces.txt)"
    done
    IFS=',' read -r -a groups <<<"$depends"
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

    # The menu's merge file is a configuration file.
    dpkg-deb --ctrl-tarfile "$deb" | tar -xO ./conffiles 2>/dev/null | grep -qx /etc/xdg/menus/applications-merged/ru.informatika.menu ||
        fail "the menu's merge file is not among the conffiles"

    # lintian: no errors; the warnings and notes it gives are printed. A package built without a
    # maintainer's address (none configured: see INFORMATIKA_MAINTAINER) has a contact lintian calls
    # malformed, in the control file and the changelog: that one error is let pass, and said.
    maintainer=$(dpkg-deb -f "$deb" Maintainer)
    suppress=()
    if [[ $maintainer != *"<"*"@"*">"* ]]; then
        echo "NOTE: the package names no maintainer's address ('$maintainer'); lintian's malformed-contact is let pass"
        suppress=(--suppress-tags malformed-contact)
    fi
    lint=$(lintian --tag-display-limit 0 --display-info "${suppress[@]}" "$deb" 2>&1 | grep -v '^running with root privileges')
    [ -z "$lint" ] || while IFS= read -r line; do echo "lintian: $line"; done <<<"$lint"
    grep -q '^E: ' <<<"$lint" && fail "lintian reports errors"

    # The menu as each desktop's own menu library shows it, and GNOME Shell's grid and search. The
    # reader of LXQt's library, which has no binding to a scripting language, is built here.
    if flags=$(pkg-config --cflags --libs Qt5Xdg 2>&1) && read -r -a qtxdg <<<"$flags" &&
        g++ -std=c++17 -fPIC -o "$work/check_menu_lxqt" "$(dirname "$0")/check_menu_lxqt.cpp" "${qtxdg[@]}" >"$work/lxqt.log" 2>&1; then
        /usr/bin/python3 "$(dirname "$0")/check_menu.py" "$root" "$work/check_menu_lxqt" || fail "the menu folder"
    else
        fail "could not build the reader of LXQt's menu (tools/setup --tests installs libqtxdg): $flags $(cat "$work/lxqt.log")"
    fi
else
    rpm="$work/out/${package}-${version}-1.$(uname -m).rpm"
    package_file=$rpm
    only_package "$rpm"

    # The files of the Debian package, with their checksums, one "sum /path" a line.
    dpkg-deb -x "$deb" "$work/deb" || { echo "FAIL: dpkg-deb -x" >&2; exit 1; }
    sums() { (cd "$1" && find . ! -type d -exec sha256sum {} + | sed 's|  \./|  /|' | sort -k2); }
    sums "$work/deb" >"$work/deb.sums"
    awk '{print $2}' "$work/deb.sums" >"$work/deb.files"

    # rpm -qpl: exactly the Debian package's files. (Directories aside: the RPM owns only its own and
    # leaves those of the desktop, such as usr/share/applications, to the packages that make them.)
    rpm -qp --qf '[%{FILEMODES:perms} %{FILENAMES}\n]' "$rpm" | awk '$1 !~ /^d/ {print $2}' | sort -k1 >"$work/rpm.files"
    rpm -qpl "$rpm" | sort | comm -23 - <(rpm -qp --qf '[%{FILEMODES:perms} %{FILENAMES}\n]' "$rpm" |
        awk '$1 ~ /^d/ {print $2}' | sort) | diff - <(sort "$work/rpm.files") >/dev/null ||
        fail "rpm -qpl does not list what the file modes say"
    if ! diff "$work/deb.files" "$work/rpm.files" >"$work/files.diff"; then
        fail "the RPM's files are not the Debian package's (< only in the DEB, > only in the RPM): $(cat "$work/files.diff")"
    fi
    echo "rpm -qpl: $(grep -c . "$work/rpm.files") files, those of the Debian package"

    # rpmlint: no errors. An unsigned package is the one error let pass: a package is signed with the
    # key of the repository that hands it out, not where it is built. The warnings are printed.
    echo "Filters = ['no-signature']" >"$work/rpmlint.toml"
    lint=$(rpmlint -c "$work/rpmlint.toml" "$rpm" 2>&1)
    grep -E ': [EW]: ' <<<"$lint" | sed 's/^/rpmlint: /'
    [[ $(grep -E 'packages and [0-9]+ specfiles checked' <<<"$lint") == *" 0 errors"* ]] || fail "rpmlint: $lint"

    # The dependencies: only what rpm itself found (shared libraries by their sonames, rpm's own
    # features) and the Qt SVG library that the image plugin comes with; the fonts only as weak
    # dependencies, on the capabilities font(family), beside Qt's Russian texts and what reading
    # aloud speaks through (Qt's speech plugin, Speech Dispatcher, espeak-ng).
    requires=$(rpm -qpR "$rpm")
    echo "Requires: $(tr '\n' ' ' <<<"$requires")"
    for lib in libQt6Core.so.6 libQt6Gui.so.6 libQt6Widgets.so.6 libQt6Svg.so.6 libstdc++.so.6; do
        grep -q "^$lib()" <<<"$requires" || fail "Requires lacks $lib"
    done
    grep -qx 'font(dejavusans)' <<<"$requires" || fail "Requires lacks the fallback font, font(dejavusans)"
    other=$(grep -Ev '^(lib[^ ]*\.so\.[0-9]+(\([^ ]*\))*|rpmlib\(.*|rtld\(.*|font\(dejavusans\)|config\('"$package"'\) = .*)$' <<<"$requires")
    [ -z "$other" ] || fail "Requires names what only some systems know: $other"
    recommends=$(rpm -qp --recommends "$rpm")
    echo "Recommends: $(tr '\n' ' ' <<<"$recommends")"
    for family in $recommended_families; do
        grep -q "font($family)" <<<"$recommends" || fail "Recommends lacks font($family) (ui/look/faces.txt)"
    done
    grep -Ev '^\(font\([a-z]+\)( or font\([a-z]+\))*\)$' <<<"$recommends" |
        grep -Evx '\(qt6-qttranslations or qt6-translations\)|\(qt6-qtspeech-speechd or qt6-qtspeech\)|\(speech-dispatcher\)|\(espeak-ng\)' &&
        fail "a weak dependency other than a choice of fonts, Qt's texts or speech"

    # Installed as on a computer of its own (nothing it needs is in the new root, hence --nodeps): it
    # puts exactly its files in place, the Debian package's, byte for byte.
    if ! out=$(rpm -i --root "$root" --nodeps "$rpm" 2>&1); then
        echo "FAIL: rpm -i --root: $out" >&2
        exit 1
    fi
    echo "installed: $(rpm -q --root "$root" "$package")" || fail "rpm -q --root does not know $package"
    dbpath=$(rpm --eval %_dbpath) # rpm's own database, under the new root too
    sums "$root" | grep -v "  $dbpath/" >"$work/root.sums"
    diff "$work/deb.sums" "$work/root.sums" >"$work/root.diff" ||
        fail "what rpm -i installed is not what the Debian package holds: $(cat "$work/root.diff")"
fi

[ -f "$usr/share/doc/$package/copyright" ] || fail "no usr/share/doc/$package/copyright"
gzip -t "$usr/share/doc/$package/changelog.gz" 2>/dev/null || fail "no usr/share/doc/$package/changelog.gz"
cmp -s "$usr/share/doc/$package/README.ru.md" "$(dirname "$0")/../README.ru.md" ||
    fail "usr/share/doc/$package/README.ru.md is not the teachers' guide"
grep -q '<Directory>ru.informatika.directory</Directory>' "$root/etc/xdg/menus/applications-merged/ru.informatika.menu" 2>/dev/null ||
    fail "no menu folder in etc/xdg/menus/applications-merged/ru.informatika.menu"
directory="$usr/share/desktop-directories/ru.informatika.directory"
if [ -f "$directory" ]; then
    out=$(desktop-file-validate "$directory" 2>&1) && ! grep -Eq '(error|warning):' <<<"$out" || fail "$directory: $out"
    grep -qx 'Name\[ru\]=Информатика для малышей' "$directory" || fail "the menu folder is not named Информатика для малышей"
else
    fail "no $directory"
fi

# PNG width and height, from the IHDR chunk.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{printf "%dx%d", $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}'; }
is_png() { [ "$(od -An -tx1 -N8 "$1" | tr -d ' \n')" = "89504e470d0a1a0a" ]; }

for entry in "$@"; do
    program=${entry%%:*} id=${entry#*:} # the command and its desktop id
    echo "== $program ($id)"
    [ -x "$usr/bin/$program" ] || fail "$program: no executable usr/bin/$program"

    desktop="$usr/share/applications/$id.desktop"
    if [ -f "$desktop" ]; then
        # Hints pass (that the entry names no registered main category, on purpose).
        if ! out=$(desktop-file-validate "$desktop" 2>&1) || grep -Eq '(error|warning):' <<<"$out"; then
            fail "$program: desktop-file-validate: $out"
        fi
        # A key of the entry's own group, or of the group given.
        key() { sed -n "/^\[${2:-Desktop Entry}\]/,/^\[/ s/^$1=//p" "$desktop"; }
        [ "$(key Exec)" = "$program" ] || fail "$program: Exec is '$(key Exec)'"
        [ "$(key Icon)" = "$id" ] || fail "$program: Icon is '$(key Icon)'"
        [ "$(key Terminal)" = "false" ] || fail "$program: Terminal is not false"
        [ "$(key TryExec)" = "$program" ] || fail "$program: TryExec is '$(key TryExec)'"
        [ "$(key StartupWMClass)" = "$program" ] || fail "$program: StartupWMClass is '$(key StartupWMClass)'"
        # our own category only, which only the menu folder takes in (see the merge file)
        [ "$(key Categories)" = "X-Informatika;" ] || fail "$program: Categories '$(key Categories)'"
        if [ "$program" != informatika ]; then
            # the second way to start it: large, on a whiteboard
            [ "$(key Actions)" = "large;" ] || fail "$program: Actions '$(key Actions)'"
            [ "$(key Exec 'Desktop Action large')" = "$program --large" ] ||
                fail "$program: the large action runs '$(key Exec 'Desktop Action large')'"
            [ "$(key 'Name\[ru\]' 'Desktop Action large')" = "Крупно — для интерактивной доски" ] ||
                fail "$program: the large action is named '$(key 'Name\[ru\]' 'Desktop Action large')'"
        fi
        for k in Name 'Name\[ru\]' 'Comment\[ru\]'; do
            LC_ALL=C grep -Eq "^$k=.*"$'[\xd0\xd1][\x80-\xbf]' "$desktop" || fail "$program: $k is missing or not Russian"
        done
    else
        fail "$program: no $desktop"
    fi

    # The manual page, in English and in Russian: valid, named for the command, and the Russian one
    # the page that `man -L ru` finds, its name line in Russian.
    for manual in "$usr/share/man/man1/$program.1.gz" "$usr/share/man/ru/man1/$program.1.gz"; do
        if gzip -t "$manual" 2>/dev/null; then
            out=$(zcat "$manual" | LC_ALL=C.UTF-8 man --warnings -E UTF-8 -l - 2>&1 >/dev/null)
            [ -z "$out" ] || fail "$program: man warns: $out"
            zcat "$manual" | grep -q "^\.TH ${program^^} 1 " || fail "$program: $manual is not $program(1)"
        else
            fail "$program: no manual page $manual"
        fi
    done
    found=$(MANPATH="$usr/share/man" man -L ru -w "$program" 2>&1)
    [ "$found" = "$usr/share/man/ru/man1/$program.1.gz" ] || fail "$program: man -L ru finds '$found'"
    whatis=$(zcat "$usr/share/man/ru/man1/$program.1.gz" | lexgrog - 2>&1)
    LC_ALL=C grep -Eq " - .*"$'[\xd0\xd1][\x80-\xbf]' <<<"$whatis" || fail "$program: the Russian page's name line: $whatis"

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
for file in "$usr"/share/applications/* "$usr"/share/metainfo/* \
    "$usr"/share/icons/hicolor/*/apps/* \
    "$usr"/share/man/man1/* "$usr"/share/man/ru/man1/*; do
    [ -e "$file" ] || continue
    base=$(basename "$file")
    base=${base%.desktop} base=${base%.metainfo.xml} base=${base%.svg} base=${base%.png} base=${base%.1.gz}
    found=0
    for entry in "$@"; do [ "${entry#*:}" = "$base" ] || [ "${entry%%:*}" = "$base" ] && found=1; done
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
echo "package $(basename "$package_file"): $# commands checked, $(stat -c %s "$package_file") bytes"
