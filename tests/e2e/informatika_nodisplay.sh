#!/usr/bin/env bash
# Every program (the launcher and the six beside it) where there is no desktop to show a window on: no
# DISPLAY, a DISPLAY that no server answers, a Wayland desktop's variables with no compositor behind
# them. Each says in Russian and in English that it needs a graphical desktop, and ends with status 1,
# not by an abort.
source "$(dirname "$0")/core.bash"
source "$(dirname "$0")/launcher.bash"
folder=$(dirname "$(readlink -f "$1")")
mkdir -m 700 "$E2E_TMP/runtime"
programs=("$1")
for p in "${LAUNCHED[@]}"; do programs+=("$folder/informatika-$p"); done

# How: the desktop's variables, as env sets them.
cases=(
  "no display|"
  "a display no server answers|DISPLAY=:9999"
  "Wayland with no compositor|WAYLAND_DISPLAY=wayland-e2e-none XDG_SESSION_TYPE=wayland"
  "Wayland and XWayland with neither|WAYLAND_DISPLAY=wayland-e2e-none DISPLAY=:9999 XDG_SESSION_TYPE=wayland"
)
for program in "${programs[@]}"; do
  for c in "${cases[@]}"; do
    what=${c%%|*}
    read -r -a vars <<<"${c#*|}"
    status=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
      XDG_RUNTIME_DIR="$E2E_TMP/runtime" "${vars[@]}" timeout 30 "$program" </dev/null >"$E2E_TMP/out" 2>&1 || status=$?
    name=$(basename "$program")
    [ "$status" != 124 ] || fail "$name, $what: still running after 30 s"
    grep -q "^$name: программе нужен графический рабочий стол" "$E2E_TMP/out" &&
      grep -q "^$name: the program needs a graphical desktop" "$E2E_TMP/out" ||
      { _show_log "$E2E_TMP/out" "its output"; fail "$name, $what: did not say that it needs a desktop"; }
    [ "$status" = 1 ] || { _show_log "$E2E_TMP/out" "its output"; fail "$name, $what: status $status, not 1"; }
  done
  note "$(basename "$program"): says it needs a desktop and ends with status 1, in each of ${#cases[@]} cases"
done
echo "informatika nodisplay e2e: passed"
