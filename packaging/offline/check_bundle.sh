#!/usr/bin/env bash
# check_bundle.sh <cpack> <CPackConfig.cmake> <version> <cache folder>: the offline folder, for real.
# Builds the Debian package, makes the folder with make-bundle, and uses it without network (a
# network namespace of its own, with no interface but loopback) in fresh copies of the root of a
# fresh Debian 12 desktop (root.bash): on one PC, `установить` and later `удалить`, which must leave
# dpkg's list of packages as it was; on a PC never updated since 12.0 (dpkg's status rolled back to
# the versions of 12.0's release, rollback.py), the same; and in a class, the folder signed with a
# school's key by `опубликовать` and installed by `подключить`, apt checking the signature. Between
# install and removal on the first PC it starts the launcher and the six programs, still without
# network, on a virtual display, each until its window shows under its own window class, and starts
# a program from the launcher. The root and what make-bundle fetched are kept in the cache folder: a
# second run is quick.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../tests/e2e/lib.bash"
source "$here/root.bash"
cpack=$1 config=$2 version=$3 cache=$4

if [ "$(id -u)" != 0 ]; then
  # debootstrap, mount and chroot need root
  exec sudo -n -E bash "$0" "$@" || fail "the offline bundle test needs root (or sudo without a password)"
fi
trap '[ -z "${GNUPGHOME:-}" ] || gpgconf --kill all; _cleanup; unmount_fresh_roots' EXIT
mkdir -p "$cache"
cache=$(readlink -f "$cache")
began=$(now_ms)

"$cpack" -G DEB --config "$config" -B "$E2E_TMP/out" >"$E2E_TMP/cpack.log" 2>&1 ||
  { cat "$E2E_TMP/cpack.log" >&2; fail "cpack could not build the package"; }
deb="$E2E_TMP/out/informatika_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || fail "cpack made no $deb"

root=$(ensure_desktop_root "$cache") || fail "no root of a fresh Debian 12 desktop"
note "the root of a fresh Debian 12 desktop: $(installed_packages "$root" | wc -l) packages ($root)"
bundle=$cache/bundle
"$here/make-bundle" "$deb" "$bundle" "$cache" || fail "make-bundle"
note "bundle: $(find "$bundle" -name '*.deb' | wc -l) packages, $(du -sb "$bundle" | cut -f1) bytes; the package $(stat -c %s "$deb") bytes"
others=()
for f in "$bundle"/*.deb; do
  f=${f##*/}
  [ "${f#informatika_}" = "$f" ] && others+=("${f%%_*}")
done
note "bundle, besides the package: ${others[*]}"
# The guide in the folder, where УСТАНОВКА.txt sends the teacher, and the scripts.
cmp -s "$bundle/README.ru.md" "$here/../../README.ru.md" || fail "the folder holds no README.ru.md, the teachers' guide"
grep -q 'README.ru.md в этой папке' "$bundle/УСТАНОВКА.txt" || fail "УСТАНОВКА.txt does not point to the guide in the folder"
for f in установить удалить опубликовать подключить; do [ -f "$bundle/$f" ] || fail "the folder holds no $f"; done

offline() { unshare -n chroot "$@"; } # a root, with no network
# What the scripts print that would alarm a teacher: apt's errors and warnings, a failed fetch.
alarming() { grep -E '^(E|W|Err|Ign):|Temporary failure|Failed to fetch|Не получилось' "$1"; }
# The state of apt that the scripts must leave alone: its sources, lists and downloaded packages (the
# package caches, *.bin, are dpkg's list of what is installed as apt keeps it, made anew with it).
apt_state() { (cd "$1" && find etc/apt var/lib/apt/lists var/cache/apt -type f ! -name '*.bin' -exec sha256sum {} + | sort -k2); }
marked_by_hand() { chroot "$1" apt-mark showmanual | sort; }

# Installs the folder with установить in <root>, offline, as a teacher does: <folder> copied to
# /home/teacher/informatika. Checks that only informatika is marked as installed by hand among what
# came, that apt's own state is untouched and that nothing alarming is printed.
install_on_pc() { # root label folder
  local root=$1 label=$2 log=$E2E_TMP/$2-install.log
  mkdir -p "$root/home/teacher/informatika"
  cp -r "$3"/. "$root/home/teacher/informatika/"
  installed_packages "$root" | sort >"$E2E_TMP/$label-before"
  marked_by_hand "$root" >"$E2E_TMP/$label-manual-before"
  apt_state "$root" >"$E2E_TMP/$label-apt-before"
  offline "$root" sh -c 'cd /home/teacher/informatika && sh ./установить' >"$log" 2>&1 ||
    { tail -n 30 "$log" >&2; fail "$label: установить failed without network"; }
  ! alarming "$log" || fail "$label: установить printed the above"
  # shellcheck disable=SC2016 # dpkg-query's own field, not the shell's
  chroot "$root" dpkg-query -W -f='${Status}' informatika | grep -q 'install ok installed' || fail "$label: informatika is not installed"
  local by_hand
  by_hand=$(comm -13 "$E2E_TMP/$label-manual-before" <(marked_by_hand "$root") | xargs)
  [ "$by_hand" = informatika ] || fail "$label: marked as installed by hand: '$by_hand' (only informatika should be)"
  apt_state "$root" | diff "$E2E_TMP/$label-apt-before" - >&2 || fail "$label: установить changed apt's sources, lists or downloaded packages"
  comm -13 <(sort "$E2E_TMP/$label-before") <(installed_packages "$root" | sort) >"$E2E_TMP/$label-new"
  note "$label: установить installed or updated $(wc -l <"$E2E_TMP/$label-new") packages without network, only informatika by hand; its output:"
  sed 's/^/    | /' "$log" | grep -v '^    | \(Selecting\|Preparing\|Unpacking\|Setting up\|Processing\|(Reading\)' >&2
}
# Removes it again with удалить, offline; the packages left that were not there before are printed.
remove_from_pc() { # root label
  local root=$1 label=$2 log=$E2E_TMP/$2-remove.log
  offline "$root" sh /home/teacher/informatika/удалить >"$log" 2>&1 ||
    { tail -n 30 "$log" >&2; fail "$label: удалить failed without network"; }
  ! alarming "$log" || fail "$label: удалить printed the above"
  installed_packages "$root" | sort >"$E2E_TMP/$label-after"
}

# One PC, up to date: установить, the programs (below), удалить.
pc=$cache/fresh-pc
mount_fresh_root "$root" "$pc"
install_on_pc "$pc" "one PC" "$bundle"

# The folder signed with a school's key, a key made here: for a class (below), and installed by
# установить on the PC of 12.0 (checked against that key).
published=$cache/published
rm -rf "$published"
cp -r "$bundle" "$published"
export GNUPGHOME=$E2E_TMP/gnupg
mkdir -m 700 "$GNUPGHOME"
for who in school other; do
  gpg --batch --passphrase '' --quick-gen-key "$who <$who@example.invalid>" default default never >"$E2E_TMP/gpg.log" 2>&1 ||
    { cat "$E2E_TMP/gpg.log" >&2; fail "gpg could not make a key"; }
done
sh "$published/опубликовать" school@example.invalid >"$E2E_TMP/publish.log" 2>&1 ||
  { cat "$E2E_TMP/publish.log" >&2; fail "опубликовать failed"; }
for f in Release InRelease Release.gpg ключ-школы.gpg; do [ -s "$published/$f" ] || fail "опубликовать made no $f"; done

# A PC never updated since Debian 12.0 (released on 10 June 2023), the folder signed.
old=$cache/fresh-old
mount_fresh_root "$root" "$old"
/usr/bin/python3 "$here/rollback.py" "$old" 2023-06-10 >"$E2E_TMP/rollback.log" || fail "rollback.py"
chroot "$old" apt-get check >"$E2E_TMP/check.log" 2>&1 || { cat "$E2E_TMP/check.log" >&2; fail "the rolled-back root is not consistent"; }
note "a PC of Debian 12.0: $(wc -l <"$E2E_TMP/rollback.log") packages rolled back in dpkg's status, among them $(grep -E '^(libc6|libstdc\+\+6|gcc-12-base|libgcc-s1) ' "$E2E_TMP/rollback.log" | xargs)"
install_on_pc "$old" "12.0 PC" "$published"
updated=$(join <(sort "$E2E_TMP/12.0 PC-before") <(installed_packages "$old" | sort) | awk '$2 != $3 {print $1 " " $2 " -> " $3}')
note "12.0 PC: updated from the folder: ${updated//$'\n'/, }"
remove_from_pc "$old" "12.0 PC"
left=$(comm -13 <(awk '{print $1}' "$E2E_TMP/12.0 PC-before" | sort) <(awk '{print $1}' "$E2E_TMP/12.0 PC-after"))
gone=$(comm -23 <(awk '{print $1}' "$E2E_TMP/12.0 PC-before" | sort) <(awk '{print $1}' "$E2E_TMP/12.0 PC-after"))
[ -z "$left$gone" ] || fail "12.0 PC: after удалить, left: '${left//$'\n'/ }', removed: '${gone//$'\n'/ }'"
note "12.0 PC: after удалить the same packages as before (none left); updated ones stay updated"

# A class: the signed folder on a share, /mnt/informatika.
class=$cache/fresh-class
mount_fresh_root "$root" "$class"
bind_into_root "$class" "$published"
mkdir -p "$class/mnt"
ln -s "$published" "$class/mnt/informatika"
offline "$class" sh /mnt/informatika/подключить >"$E2E_TMP/class.log" 2>&1 ||
  { tail -n 30 "$E2E_TMP/class.log" >&2; fail "подключить failed without network"; }
! alarming "$E2E_TMP/class.log" || fail "a class: подключить printed the above"
! grep -rq 'trusted=yes' "$class/etc/apt" || fail "a class: a source marked trusted=yes"
# shellcheck disable=SC2016 # dpkg-query's own field, not the shell's
chroot "$class" dpkg-query -W -f='${Status}' informatika | grep -q 'install ok installed' || fail "a class: informatika is not installed"
note "a class: опубликовать signed the folder, подключить installed $(grep -c '^Setting up ' "$E2E_TMP/class.log") packages without network, apt checking the school's key"
# and apt does check it: with another key in the school's place it refuses the folder
gpg --batch --export other@example.invalid >"$class/etc/apt/keyrings/informatika.gpg"
mkdir -p "$class/tmp/no-sources"
offline "$class" apt-get -o Dir::Etc::SourceParts=/tmp/no-sources -o Dir::Etc::SourceList=/etc/apt/sources.list.d/informatika.list \
  -o APT::Get::List-Cleanup=0 update >"$E2E_TMP/forged.log" 2>&1
grep -q 'NO_PUBKEY\|not signed' "$E2E_TMP/forged.log" || { cat "$E2E_TMP/forged.log" >&2; fail "a class: apt took the folder signed by a key it does not trust"; }
note "a class: with another key in the school's key's place, apt refuses the folder: $(grep -o 'NO_PUBKEY [0-9A-F]*\|is not signed' "$E2E_TMP/forged.log" | head -n 1)"

# The programs, started in the first root without network, on a display of this machine.
start_desktop
bind_into_root "$pc" /tmp/.X11-unix
# The display's cookie, where the programs in the root find it.
cp "$XAUTHORITY" "$pc/root/.Xauthority"
run_in_pc() { # command [arguments]
  start_app unshare -n chroot "$pc" /usr/bin/env -i DISPLAY="$DISPLAY" HOME=/root LANG=C.UTF-8 \
    XAUTHORITY=/root/.Xauthority XDG_RUNTIME_DIR=/tmp/runtime-root "$@"
}
mkdir -p "$pc/tmp/runtime-root"
chmod 700 "$pc/tmp/runtime-root"
_workbook_up() { [ -n "$(xdotool search --onlyvisible --classname '^informatika-workbook$' 2>/dev/null || true)" ]; }
class_of() { xprop -id "$1" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "\([^"]*\)".*/\1/p'; }
for command in informatika informatika-workbook informatika-crossword informatika-wordmaker \
  informatika-shipyard informatika-devices informatika-journey; do
  run_in_pc "/usr/bin/$command"
  wait_window
  [ "$(class_of "$WIN")" = "$command" ] || fail "$command: its window's class is '$(class_of "$WIN")'"
  if [ "$command" = informatika ]; then
    # a tile of the launcher starts its program from the launcher's own folder
    click_at $((16 + 108)) $((72 + 92))
    await "$E2E_WAIT" _workbook_up || fail "the launcher's first tile started no informatika-workbook"
    note "the launcher started $(readlink "/proc/$(pgrep -f -n '^/usr/bin/informatika-workbook')/exe")"
    kill "$(pgrep -f -n '^/usr/bin/informatika-workbook')"
  fi
  wmctrl -i -c "$WIN" # as a taskbar closes it
  wait_exit
  [ "$APP_STATUS" = 0 ] || fail "$command ended with status $APP_STATUS"
  note "$command: started without network in the fresh desktop, its window shown (class $command), closed"
done
remove_from_pc "$pc" "one PC"
diff "$E2E_TMP/one PC-before" "$E2E_TMP/one PC-after" >"$E2E_TMP/left.diff" ||
  fail "one PC: after удалить dpkg's list differs from before (< before, > after): $(cat "$E2E_TMP/left.diff")"
note "one PC: after удалить dpkg's list is as before установить: no package left"
note "the offline bundle test took $((($(now_ms) - began) / 1000)) s"
echo "offline bundle: passed"
