# Orca, the screen reader of the GNOME desktop (Debian's orca), on the test's own desktop and
# accessibility bus, for the <program>_orca.sh tests (sourced after lib.bash, atspi.bash and
# keys.bash). It speaks in Russian through a Speech Dispatcher of its own, whose voice is the dummy
# output module with its sound sent to libao's null output (there is no sound card). Speech
# Dispatcher logs every text it is given to speak (its protocol log, written at once): that is what
# a child would hear, and what the test reads. (Orca's own --debug-file holds the same as "SPEECH
# OUTPUT" lines, but Orca writes that file in blocks, so that the last words may stay unwritten for
# as long as nothing else happens.)

# Starts a Speech Dispatcher of the test's own, which logs every text it is given to speak, with its
# sound sent to libao's null output: its voice is the dummy output module, or espeak-ng (given
# "espeak-ng"), whose voices (Russian among them) a program that reads aloud asks for.
start_speech() { # [module]
  local home=$E2E_TMP/orca-home module=${1:-dummy}
  mkdir -p "$home/config/speech-dispatcher" "$home/data" "$home/cache"
  # Orca's and Speech Dispatcher's settings, and GNOME's, of this test alone
  export HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data XDG_CACHE_HOME=$home/cache
  export GSETTINGS_BACKEND=memory
  cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<CONF
LogLevel 3
CustomLogFile "protocol" "$E2E_TMP/spoken.log"
AudioOutputMethod "libao"
AddModule "$module" "sd_$module" ""
DefaultModule $module
CONF
  echo "default_driver=null" >"$HOME/.libao"
  speech-dispatcher --run-single --timeout 0 --config-dir "$XDG_CONFIG_HOME/speech-dispatcher" \
    --log-dir "$E2E_TMP" </dev/null >"$E2E_TMP/speechd.log" 2>&1 {_stderr}>&- &
  _pids+=($!)
  await 10 test -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" ||
    { _show_log "$E2E_TMP/speechd.log" "speech-dispatcher"; fail "Speech Dispatcher did not listen within 10 s"; }
}

# Starts Speech Dispatcher and Orca, and waits until Orca says it is on; the program is to be started
# after it.
start_orca() {
  start_speech dummy
  # Orca starts only where no other Orca of the same user runs, anywhere on the machine, and with
  # --replace it kills those: both would touch another test's Orca on its own desktop. Its search for
  # them ("pgrep -u UID -x orca") finds none here: this desktop has no other.
  mkdir -p "$E2E_TMP/orca-bin"
  cat >"$E2E_TMP/orca-bin/pgrep" <<'SHIM'
#!/bin/sh
case " $* " in *" -x orca "*) exit 1 ;; esac
exec /usr/bin/pgrep "$@"
SHIM
  chmod +x "$E2E_TMP/orca-bin/pgrep"
  PATH="$E2E_TMP/orca-bin:$PATH" LANGUAGE=ru orca </dev/null >"$E2E_TMP/orca.log" 2>&1 {_stderr}>&- &
  ORCA_PID=$!
  _pids+=("$ORCA_PID")
  await 30 _orca_on || { _show_log "$E2E_TMP/orca.log" "Orca"; fail "Orca did not start within 30 s"; }
  note "Orca is on: $(spoken | head -n 1)"
}
_orca_on() {
  _alive "$ORCA_PID" || { _show_log "$E2E_TMP/orca.log" "Orca"; fail "Orca ended"; }
  [ -n "$(spoken)" ]
}

# Everything Orca (or a program reading aloud) has spoken so far, an utterance a line (its markup,
# marks between the words, left out).
spoken() {
  grep -a "DATA:|" "$E2E_TMP/spoken.log" 2>/dev/null | grep -av "DATA:|\.$" | sed 's/.*DATA:|//; s/<[^>]*>//g' || true
}

# How many of Orca's utterances hold the text.
spoken_count() { spoken | grep -cF -- "$1" || true; }

# Waits until Orca has spoken the text (as many times as given, at the least); fails otherwise.
await_spoken() { # text [times]
  await "$E2E_WAIT" _spoken "$1" "${2:-1}" || {
    echo "The last utterances:" >&"$_stderr"
    spoken | tail -n 12 | sed 's/^/  /' >&"$_stderr"
    fail "nothing spoke \"$1\"${2:+ $2 times}"
  }
  note "spoken: $(spoken | grep -F -- "$1" | tail -n 1)"
}
_spoken() { [ "$(spoken_count "$1")" -ge "$2" ]; }

# With a screen reader on, Qt holds each key until the screen reader has seen it, then hands it to
# the control that had the focus when the key came: on a busy machine a key pressed before the last
# one moved the focus went to the control the focus left. A key that moves the focus is pressed
# alone, and the next one only once Orca has spoken where the focus went (the text, so many times).
focus_to() { # key text [times]
  press "$1"
  await_spoken "$2" "${3:-1}"
}

# The desktop with its accessibility bus, Orca, and the program started on them with its window
# focused.
orca_test_start() { # binary
  start_desktop
  start_accessibility_bus
  start_orca
  start_app "$1"
  wait_window
  await_focus
}
