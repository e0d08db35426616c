# Drives the real program on a private Xvfb display as a user does, with keys and clicks
# (xdotool). Sourced by bash scripts (scripts/screens, tests/package/run), which call
# desktop_stop when they end.
#
#   desktop_start LOG COMMAND...   a display of the design size (800 x 600) and the program on it
#   desktop_login NAME PASSWORD    through the splash, login and welcome boxes to the main menu,
#                                  whose window it leaves in desktop_menu
#   new_window BEFORE WHAT         waits until another window than BEFORE has the focus
#   click / hover LEFT TOP [BUTTON] at a place in the design's twips (15 to a pixel), mirrored
#                                  with DESKTOP_MIRROR set
#   appeared BEFORE WHAT           waits for a window not among BEFORE (shown_windows); prints it
#   press KEY...  typed TEXT  focused  alive WHAT  back WINDOW WHAT  fail TEXT

desktop_xvfb="" desktop_program="" desktop_log="" desktop_menu=""

fail() {
  echo "${0##*/}: $*" >&2
  # What the display showed at that moment.
  if [ -n "${DESKTOP_FAILED_SHOT:-}" ] && [ -n "$desktop_xvfb" ]; then
    import -window root "$DESKTOP_FAILED_SHOT" 2>/dev/null &&
      echo "  the display as it was: $DESKTOP_FAILED_SHOT" >&2
  fi
  [ -n "$desktop_log" ] && [ -s "$desktop_log" ] && sed 's/^/  program: /' "$desktop_log" >&2
  exit 1
}

desktop_start() {
  desktop_log=$1
  shift
  for tool in Xvfb xdotool import; do
    command -v "$tool" >/dev/null || fail "$tool is missing; run scripts/install-deps"
  done
  # Xvfb takes the first free display number itself and writes it once it takes connections:
  # two drivers starting at the same moment never share a display.
  local numbered display=""
  numbered=$(mktemp)
  without_inherited_files sh -c 'exec Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$1"' \
    xvfb "$numbered" >/dev/null 2>&1 &
  desktop_xvfb=$!
  for _ in $(seq 100); do
    display=$(head -n 1 "$numbered")
    [ -n "$display" ] && break
    kill -0 "$desktop_xvfb" 2>/dev/null || break
    sleep 0.1
  done
  rm -f "$numbered"
  [ -n "$display" ] || fail "Xvfb did not start"
  display=":$display"
  export DISPLAY=$display
  unset WAYLAND_DISPLAY QT_QPA_PLATFORM
  without_inherited_files env LC_ALL=C.UTF-8 LANG=C.UTF-8 "$@" >"$desktop_log" 2>&1 &
  desktop_program=$!
}

# Becomes COMMAND... without the files the script inherited beyond the standard three (a lock a
# caller holds among them), so that what outlives a killed script does not hold them. Only in a
# process of its own: after & or within ( ).
without_inherited_files() {
  local fd
  for fd in /proc/self/fd/*; do
    fd=${fd##*/}
    if [ "$fd" -gt 2 ]; then eval "exec $fd>&-" 2>/dev/null || true; fi
  done
  exec "$@"
}

desktop_stop() {
  [ -n "$desktop_program" ] && kill "$desktop_program" 2>/dev/null
  [ -n "$desktop_xvfb" ] && kill "$desktop_xvfb" 2>/dev/null
  wait 2>/dev/null || true
  desktop_program="" desktop_xvfb=""
}

alive() { kill -0 "$desktop_program" 2>/dev/null || fail "the program ended before $1"; }
focused() { xdotool getwindowfocus 2>/dev/null || echo none; }
press() { xdotool key --delay 60 "$@"; }
typed() { xdotool type --delay 20 -- "$1"; }
# With DESKTOP_MIRROR set, the screens run from right to left: a place is mirrored within the
# design's 12000 twips.
across() { if [ -n "${DESKTOP_MIRROR:-}" ]; then echo $(((12000 - $1) / 15)); else echo $(($1 / 15)); fi; }
click() { xdotool mousemove "$(across "$1")" $(($2 / 15)) click "${3:-1}"; }
hover() { xdotool mousemove "$(across "$1")" $(($2 / 15)); }

new_window() {
  local before=$1 what=$2 now
  for _ in $(seq 100); do
    alive "$what"
    now=$(focused)
    if [ "$now" != "$before" ] && [ "$now" != none ] && [ "$now" != 1 ]; then
      echo "$now"
      return
    fi
    sleep 0.1
  done
  fail "$what did not show"
}

# The program's windows on show, one a line; a window that is not given the focus (the bill
# report's) is found as a new line.
shown_windows() { xdotool search --onlyvisible --class tarvello 2>/dev/null | sort || true; }
appeared() {
  local before=$1 what=$2 now
  for _ in $(seq 100); do
    alive "$what"
    now=$(shown_windows | comm -13 <(printf '%s\n' "$before") - | head -n 1)
    if [ -n "$now" ]; then
      echo "$now"
      return
    fi
    sleep 0.1
  done
  fail "$what did not show"
}

# Escape closes the screen in front; WINDOW, the one beneath, has the focus again.
back() {
  press Escape
  for _ in $(seq 100); do
    [ "$(focused)" = "$1" ] && return
    sleep 0.1
  done
  fail "Escape did not close $2"
}

# Waits until the program has ended, as Y on the main menu ends it.
desktop_ended() {
  for _ in $(seq 100); do
    kill -0 "$desktop_program" 2>/dev/null || break
    sleep 0.1
  done
  ! kill -0 "$desktop_program" 2>/dev/null || fail "$1 did not end the program"
  wait "$desktop_program" 2>/dev/null || true
  desktop_program=""
}

# The boxes of the start, each only once it has the focus. With DESKTOP_SHOT set, a command run
# as "$DESKTOP_SHOT NAME WHAT window" at each box.
desktop_login() {
  local splash login welcome
  splash=$(new_window none "the splash box")
  ${DESKTOP_SHOT:-true} splash "the splash box" window
  press space
  login=$(new_window "$splash" "the login box")
  typed "$1"
  press Tab
  typed "$2"
  ${DESKTOP_SHOT:-true} login "the login box" window
  press Return
  welcome=$(new_window "$login" "the welcome box")
  ${DESKTOP_SHOT:-true} welcome "the welcome box" window
  press Return
  desktop_menu=$(new_window "$welcome" "the main menu")
}

# On the sale or bill entry screen, as it opens (the focus in the customer's name): a customer, an
# address and one line, by the keyboard; the total box fills itself as the focus enters it, and
# the focus is left on SAVE.
fill_sale() {
  local field
  for field in "$@"; do
    typed "$field"
    press Tab
  done
  press Tab
}

# SAVE pressed on the entry screen WINDOW. On the sale screen (BOX given) the message box of the
# stock change shows and is answered with Enter; the screen has the focus again.
save_sale() {
  local box
  press space
  if [ -z "${3:-}" ]; then
    sleep 0.5
    alive "the save on $2"
    return
  fi
  box=$(new_window "$1" "the message box of the save on $2")
  press Return
  for _ in $(seq 100); do
    [ "$(focused)" = "$1" ] && return
    sleep 0.1
  done
  fail "the message box of the save on $2 did not close"
}
