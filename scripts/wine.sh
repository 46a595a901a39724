#!/usr/bin/env bash
# The one Wine set-up of the project: developers, ctest, CI and the README all go through it.
#
#   wine.sh start BUILD_DIR          create the prefix (once) and start Xvfb and a persistent wineserver
#   wine.sh stop  BUILD_DIR          stop the wineserver and the Xvfb that start launched
#   wine.sh run   BUILD_DIR EXE ARGS run a Windows program; starts and stops the environment itself
#                                    when no 'start' is active
#   wine.sh shell BUILD_DIR          print the environment as export lines (eval "$(wine.sh shell DIR)")
#
# The prefix lives in BUILD_DIR/wineprefix and runs with a German locale (ANSI code page 1252,
# decimal comma). Only wine64 is used: the 32-bit loader cannot start on these machines.
# Wine's own messages are off; ZN_WINEDEBUG=+mapi,+loaddll (WINEDEBUG's syntax) turns some on.
set -euo pipefail

WINE64=${WINE64:-/usr/lib/wine/wine64}
WINESERVER=${WINESERVER:-/usr/lib/wine/wineserver}

die() { echo "wine.sh: $*" >&2; exit 2; }

[ $# -ge 2 ] || die "usage: wine.sh start|stop|run|shell BUILD_DIR [EXE ARGS...]"
cmd=$1
build=$(mkdir -p "$2" && cd "$2" && pwd)
shift 2

state="$build/wine-state"
export WINEPREFIX="$build/wineprefix"
export WINEDEBUG=${ZN_WINEDEBUG:--all}
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEARCH=win64
export LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8
# The shell's recycle bin maps to ~/.local/share/Trash: keep it inside the build folder.
export HOME="$build/winehome"
mkdir -p "$HOME" "$state"

check_locale() {
  grep -qi '^de_DE\.utf-\?8$' <<<"$(locale -a 2>/dev/null)" ||
    die "the locale de_DE.UTF-8 is missing (install 'locales' and generate it)"
}

ensure_prefix() {
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    mkdir -p "$WINEPREFIX"
    "$WINE64" wineboot -i >/dev/null 2>&1 || true
    "$WINESERVER" -w
    [ -f "$WINEPREFIX/system.reg" ] || die "wineboot did not create the prefix in $WINEPREFIX"
  fi
  configure_prefix
}

# Settings the programs and tests rely on; done once per prefix (the stamp names this version).
configure_prefix() {
  local stamp="$WINEPREFIX/.zentrova-setup-1"
  [ -f "$stamp" ] && return 0
  # Report Windows 10, as the program's manifest makes real Windows do.
  "$WINE64" winecfg -v win10 >/dev/null 2>&1 || true
  # There is no window manager on the virtual display: Wine draws window frames and captions
  # itself (so that pictures of our windows show them) and does not wait for a window manager
  # when a window is hidden.
  "$WINE64" reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /d N /f >/dev/null 2>&1
  "$WINE64" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
  # Wine's own Tahoma (the dialog font it stands in for) and Marlett (the glyphs of the caption
  # buttons), where Wine finds them. Not its Tahoma Bold: Wine draws that one like the regular
  # face, while it emboldens the regular face properly.
  cp /usr/share/wine/fonts/tahoma.ttf /usr/share/wine/fonts/marlett.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
  "$WINESERVER" -w
  touch "$stamp"
}

start_xvfb() {
  if [ -f "$state/xvfb.pid" ] && kill -0 "$(cat "$state/xvfb.pid")" 2>/dev/null; then
    return 0
  fi
  local n=90
  while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
  Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  echo $! >"$state/xvfb.pid"
  echo ":$n" >"$state/display"
  for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$n" ] && return 0; sleep 0.1; done
  die "Xvfb did not start on :$n"
}

started() { [ -f "$state/started" ]; }

do_start() {
  check_locale
  start_xvfb
  export DISPLAY
  DISPLAY=$(cat "$state/display")
  ensure_prefix
  # Started detached from our output: ctest waits for every process that holds its pipes.
  "$WINESERVER" -p </dev/null >/dev/null 2>&1 || true  # already running: fine
  # The first program starts Wine's own services (services.exe, explorer.exe, ...), which stay
  # and keep the descriptors they were given: start them here, on /dev/null.
  "$WINE64" cmd.exe /c exit </dev/null >/dev/null 2>&1 || true
  touch "$state/started"
}

do_stop() {
  "$WINESERVER" -k 2>/dev/null || true
  if [ -f "$state/xvfb.pid" ]; then
    kill "$(cat "$state/xvfb.pid")" 2>/dev/null || true
    rm -f "$state/xvfb.pid"
  fi
  rm -f "$state/started" "$state/display"
}

case "$cmd" in
  start) do_start ;;
  stop) do_stop ;;
  shell)
    started || do_start
    echo "export WINEPREFIX='$WINEPREFIX' WINEDEBUG='$WINEDEBUG' WINEDLLOVERRIDES='$WINEDLLOVERRIDES'"
    echo "export LANG='$LANG' LC_ALL='$LC_ALL' HOME='$HOME' DISPLAY='$(cat "$state/display")'"
    ;;
  run)
    [ $# -ge 1 ] || die "run needs a program"
    own=0
    if ! started; then do_start; own=1; fi
    export DISPLAY
    DISPLAY=$(cat "$state/display")
    set +e
    "$WINE64" "$@"
    rc=$?
    set -e
    [ $own = 1 ] && do_stop
    exit $rc
    ;;
  *) die "unknown command $cmd" ;;
esac
