# The Debian 12 root that stands for a fresh Debian 12 desktop, shared by make-bundle and
# check_bundle.sh (sourced; needs root: debootstrap, mount, chroot).
#
# What a fresh Debian 12 desktop has, and so what the bundle may leave out: Debian 12's base system
# (debootstrap's packages of priority required and important) and the desktop that Debian's installer
# puts under every one of its desktops (GNOME, KDE Plasma, Xfce, MATE, Cinnamon, LXDE, LXQt):
# task-desktop with its dependencies and none of its recommendations, that is the X Window System
# (xorg: the X server, Mesa's OpenGL, xterm, fontconfig with fonts-dejavu-core) and desktop-base.
# Each desktop brings more (GTK or Qt 5, its own fonts); the bundle counts on none of that.
#
# The root is made once, from Debian's servers, and kept in the cache folder; a fresh copy of it for
# each use is an overlay on it, so that the kept root is never changed.

DESKTOP_MIRROR=${DESKTOP_MIRROR:-http://deb.debian.org/debian}
DESKTOP_SECURITY=${DESKTOP_SECURITY:-http://deb.debian.org/debian-security}
_fresh_mounts=()

# Makes the desktop root in <cache>/desktop-bookworm where it is not there yet; prints its path.
ensure_desktop_root() { # cache
  local root=$1/desktop-bookworm
  if [ ! -f "$root/.complete" ]; then
    echo "Making the root of a fresh Debian 12 desktop in $root (once; a few minutes) ..." >&2
    rm -rf "$root"
    mkdir -p "$1"
    debootstrap --components=main bookworm "$root" "$DESKTOP_MIRROR" >"$1/debootstrap.log" 2>&1 ||
      { tail -n 20 "$1/debootstrap.log" >&2; echo "debootstrap failed" >&2; return 1; }
    cat >"$root/etc/apt/sources.list" <<LIST
deb $DESKTOP_MIRROR bookworm main
deb $DESKTOP_MIRROR bookworm-updates main
deb $DESKTOP_SECURITY bookworm-security main
LIST
    _in_root "$root" sh -c 'export DEBIAN_FRONTEND=noninteractive &&
      apt-get update -q && apt-get upgrade -y -q &&
      apt-get install -y -q --no-install-recommends task-desktop &&
      apt-get clean && rm -rf /var/lib/apt/lists/*' >"$1/desktop.log" 2>&1 ||
      { tail -n 20 "$1/desktop.log" >&2; echo "installing the desktop in the root failed" >&2; return 1; }
    touch "$root/.complete"
  fi
  echo "$root"
}

# Runs a command in the root, with /proc and /dev, and unmounts them after.
_in_root() { # root command...
  local root=$1 status=0
  shift
  mount -t proc proc "$root/proc"
  mount --rbind /dev "$root/dev" && mount --make-rslave "$root/dev"
  chroot "$root" "$@" || status=$?
  umount -R "$root/dev" "$root/proc"
  return $status
}

# Mounts a fresh copy of the root (an overlay whose changes go to a folder of its own) at <dir>,
# with /proc and /dev; unmount_fresh_roots takes every one away again.
mount_fresh_root() { # root dir
  local work=$2.overlay
  mkdir -p "$2" "$work/upper" "$work/work"
  mount -t overlay overlay -o "lowerdir=$1,upperdir=$work/upper,workdir=$work/work" "$2"
  _fresh_mounts+=("$2")
  mount -t proc proc "$2/proc"
  mount --rbind /dev "$2/dev" && mount --make-rslave "$2/dev"
}

# Bind-mounts a folder of this machine into a fresh root, at the same path.
bind_into_root() { # dir folder
  mkdir -p "$1$2"
  mount --bind "$2" "$1$2"
}

# Unmounts every fresh root, and removes its folders only where nothing is mounted in them any more
# (its /dev is this machine's own).
unmount_fresh_roots() {
  local m
  for m in "${_fresh_mounts[@]}"; do
    umount -R "$m" 2>/dev/null || umount -R -l "$m" 2>/dev/null || true
    if grep -q " ${m}[ /]" /proc/mounts; then
      echo "$m is still mounted; left in place" >&2
    else
      rm -rf --one-file-system "$m" "$m.overlay"
    fi
  done
  _fresh_mounts=()
}

# What is installed in a root: one "package version" a line.
installed_packages() { # root
  # shellcheck disable=SC2016 # dpkg-query's own fields, not the shell's
  chroot "$1" dpkg-query -W -f='${db:Status-Abbrev} ${Package} ${Version}\n' | awk '$1 == "ii" {print $2, $3}'
}
