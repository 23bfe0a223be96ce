#!/usr/bin/env bash
# check_bundle.sh <cpack> <CPackConfig.cmake> <version> <cache folder>: the offline bundle, for real.
# Builds the Debian package, makes the bundle with make-bundle, and installs it without network
# (a network namespace of its own, with no interface but loopback) into two fresh copies of the root
# of a fresh Debian 12 desktop (root.bash): into one as on a single PC, `apt install ./*.deb` in the
# folder; into the other as in a class, from the folder as a local apt source. Then it starts the
# launcher and the six programs installed in the first root, still without network, on a virtual
# display, each until its window shows under its own window class, and starts a program from the
# launcher. The root and what make-bundle fetched are kept in the cache folder: a second run is quick.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../tests/e2e/lib.bash"
source "$here/root.bash"
cpack=$1 config=$2 version=$3 cache=$4

if [ "$(id -u)" != 0 ]; then
  # debootstrap, mount and chroot need root
  exec sudo -n -E bash "$0" "$@" || fail "the offline bundle test needs root (or sudo without a password)"
fi
trap '_cleanup; unmount_fresh_roots' EXIT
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

offline() { unshare -n chroot "$@"; } # a root, with no network

# One PC: the folder copied to the computer, and `apt install ./*.deb` in it.
pc=$cache/fresh-pc
mount_fresh_root "$root" "$pc"
mkdir -p "$pc/home/teacher/informatika"
cp "$bundle"/*.deb "$pc/home/teacher/informatika/"
offline "$pc" sh -c 'cd /home/teacher/informatika && DEBIAN_FRONTEND=noninteractive apt-get install -y -q ./*.deb' \
  >"$E2E_TMP/pc.log" 2>&1 || { tail -n 30 "$E2E_TMP/pc.log" >&2; fail "apt install ./*.deb failed without network"; }
note "one PC: apt install ./*.deb installed $(grep -c '^Setting up ' "$E2E_TMP/pc.log") packages without network"
for f in "$bundle"/*.deb; do
  p=$(dpkg-deb -f "$f" Package)
  # shellcheck disable=SC2016 # dpkg-query's own field, not the shell's
  chroot "$pc" dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' ||
    fail "one PC: $p of the bundle is not installed"
done

# A class: the folder as a local apt source (a shared folder mounted at /mnt/informatika).
class=$cache/fresh-class
mount_fresh_root "$root" "$class"
bind_into_root "$class" "$bundle"
mkdir -p "$class/mnt"
ln -s "$bundle" "$class/mnt/informatika"
echo "deb [trusted=yes] file:/mnt/informatika ./" >"$class/etc/apt/sources.list.d/informatika.list"
offline "$class" sh -c 'export DEBIAN_FRONTEND=noninteractive && apt-get update -q && apt-get install -y -q informatika' \
  >"$E2E_TMP/class.log" 2>&1 || { tail -n 30 "$E2E_TMP/class.log" >&2; fail "apt install informatika from the local source failed without network"; }
note "a class: apt install informatika from the folder as a local source installed $(grep -c '^Setting up ' "$E2E_TMP/class.log") packages without network"
# shellcheck disable=SC2016 # dpkg-query's own field, not the shell's
chroot "$class" dpkg-query -W -f='${Status}' informatika | grep -q 'install ok installed' || fail "a class: informatika is not installed"
# and it goes again with what came with it
offline "$class" sh -c 'export DEBIAN_FRONTEND=noninteractive && apt-get purge -y -q informatika && apt-get autoremove -y -q --purge' \
  >"$E2E_TMP/remove.log" 2>&1 || { tail -n 30 "$E2E_TMP/remove.log" >&2; fail "purge and autoremove failed"; }
left=$(comm -13 <(installed_packages "$root" | sort) <(installed_packages "$class" | sort) | awk '{print $1}')
grep -q '^libqt6\|^informatika$' <<<"$left" && fail "a class: after purge and autoremove still installed: $left"
more=$(chroot "$class" apt-get -s autoremove | grep -c '^Remv ' || true)
[ "$more" = 0 ] || fail "a class: autoremove would remove $more more packages"
note "a class: apt purge informatika and apt autoremove take away Qt and the program; kept because the desktop's packages recommend them: ${left//$'\n'/ }"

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
note "the offline bundle test took $((($(now_ms) - began) / 1000)) s"
echo "offline bundle: passed"
