# What a program does to the machine while a child uses it, shared by the <program>_privacy.sh tests
# (sourced after lib.bash). The program runs its scenario under `strace -f`; then the trace must show no
# AF_INET or AF_INET6 socket, no file opened for writing or created, no file or folder made, renamed
# or removed, and no program started but the program itself (and those of STARTED_ALLOWED, a list
# of paths, for a program whose job is to start others: the launcher). A write by fontconfig into its own cache
# is the platform's: it is reported apart and does not fail the test. So are the services the
# desktop's session bus starts on its own.

TRACE_CALLS=socket,connect,bind,open,openat,openat2,creat,execve,execveat,mkdir,mkdirat,rename,renameat
TRACE_CALLS+=,renameat2,link,linkat,symlink,symlinkat,unlink,unlinkat,truncate

# Starts the program under strace. TRACE_PID is strace's pid; APP_PID the program's, whose windows
# carry it: the child of strace that runs the program's own executable (strace forks short-lived
# children of its own before it starts the program). The program's first window may take longer to
# come under the tracer.
start_traced() {
  mkdir -p "$E2E_TMP/trace"
  _bus_children_before=$(_bus_children)
  _traced_exe=$(readlink -f "$1")
  _traced_command=$1
  # LeakSanitizer cannot run under a tracer: in a sanitizer build the other tests look for leaks.
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
    strace -f -ff -qq -s 1024 -e trace="$TRACE_CALLS" -o "$E2E_TMP/trace/t" "$@" \
    </dev/null >"$APP_LOG" 2>&1 {_stderr}>&- &
  TRACE_PID=$!
  _pids+=("$TRACE_PID")
  APP_PID=
  await 10 _traced_program || {
    _show_log "$APP_LOG" "strace's output"
    fail "no process of strace (pid $TRACE_PID) ran $_traced_exe within 10 s"
  }
  # Ended before strace, which does not give way to SIGTERM while its program runs.
  _pids+=("$APP_PID")
  WINDOW_WAIT=${TRACED_WINDOW_WAIT:-20}
}

# Sets APP_PID to the child of strace that runs the program's executable.
_traced_program() {
  local p
  _alive "$TRACE_PID" || { _show_log "$APP_LOG" "strace's output"; fail "strace ended before the program started"; }
  for p in $(pgrep -P "$TRACE_PID" || true); do
    if [ "$(readlink "/proc/$p/exe" 2>/dev/null)" = "$_traced_exe" ]; then
      APP_PID=$p
      return 0
    fi
  done
  return 1
}

# Waits for the traced program to end (up to 20 s), then strace; the program's exit status in
# APP_STATUS.
wait_traced() { wait_exit "$TRACE_PID" 20; }

# The processes the session bus has started (services it activates), one pid a line.
_bus_children() {
  local bus
  bus=$(head -n 1 "$E2E_TMP/bus.pid" 2>/dev/null || true)
  [ -n "$bus" ] && pgrep -P "$bus" || true
}

# Reads the trace, prints what the program did, and fails on anything it must not do.
check_privacy() {
  local program=$1 report line
  report=$(cat "$E2E_TMP"/trace/t.* | awk -v cache="${XDG_CACHE_HOME:-$HOME/.cache}/fontconfig" \
    -v allowed=" ${STARTED_ALLOWED:-} " -v self="$_traced_command" '
    function path(line) { if (match(line, /"[^"]*"/)) return substr(line, RSTART + 1, RLENGTH - 2); return "?" }
    function ok(line) { return line ~ /\) = [0-9]+( |$)/ }
    function fontcache(p) { return index(p, cache) == 1 || p ~ /^\/var\/cache\/fontconfig\// }
    /^(socket)\(/ {
      fam = $0; sub(/^socket\(/, "", fam); sub(/,.*/, "", fam); families[fam]++
      if (fam == "AF_INET" || fam == "AF_INET6") bad["network socket " fam ": " $0]++
    }
    /^connect\(/ && $0 ~ /sa_family=AF_INET/ { bad["network connection: " $0]++ }
    /^bind\(/ && $0 ~ /sa_family=AF_INET/ { bad["network bind: " $0]++ }
    /^(open|openat|openat2|creat)\(/ {
      p = path($0); reads++
      if ($0 ~ /^creat\(/ || $0 ~ /O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|O_APPEND/) {
        reads--
        what = (ok($0) ? "opened for writing: " : "tried to open for writing: ") p
        if (fontcache(p)) fc[what]++; else if (ok($0)) bad[what]++; else tried[what]++
      }
    }
    /^(mkdir|mkdirat|rename|renameat|renameat2|link|linkat|symlink|symlinkat|unlink|unlinkat|truncate)\(/ {
      call = $0; sub(/\(.*/, "", call); p = path($0)
      what = call " " p (ok($0) ? "" : " (failed)")
      if (fontcache(p)) fc[what]++; else if (ok($0)) bad[what]++; else tried[what]++
    }
    /^(execve|execveat)\(/ {
      # the program itself, started by strace, once (the files of the trace come in no set order)
      if (!selfseen && path($0) == self) { selfseen = 1; next }
      {
        if (ok($0) && index(allowed, " " path($0) " ")) started[path($0)]++
        else bad["started a program: " path($0)]++
      }
    }
    END {
      printf "opened %d files for reading; sockets:", reads
      n = 0; for (f in families) { printf " %s x%d", f, families[f]; n++ } if (!n) printf " none"
      printf "\n"
      for (p in started) print "started: " p " x" started[p]
      for (w in fc) print "fontconfig cache (the platform'"'"'s): " w
      for (w in tried) print "attempt, refused by the system: " w
      for (w in bad) print "FINDING: " w
    }')
  while IFS= read -r line; do echo "-- $program privacy: $line"; done <<<"$report"
  local started="" p
  for p in $(_bus_children); do
    echo "$_bus_children_before" | grep -qx "$p" || started+=" $(ps -o comm= -p "$p" 2>/dev/null || echo "$p")"
  done
  [ -z "$started" ] || note "$program privacy: the session bus started on its own (the desktop's, not the program's):$started"
  if echo "$report" | grep -q '^FINDING'; then
    fail "$program: $(echo "$report" | grep -c '^FINDING') privacy findings (see above)"
  fi
  if [ -n "${STARTED_ALLOWED:-}" ]; then
    note "$program privacy: no network, nothing written, nothing started but: $(echo "$report" | sed -n 's/^started: //p' | tr '\n' ' ')"
  else
    note "$program privacy: no network, nothing written, nothing started"
  fi
}
