#!/usr/bin/env bash
# Shows the desktop program under a virtual X server (1600 x 1000, 24 bits) with a small window
# manager (openbox, so that the window is maximised as on a desktop) for each of the five graph
# areas of the example diagram and grabs the screen into shots/area-n.png, area 1 once more in the
# Japanese user interface (LANG=ja_JP.UTF-8) into shots/area-1-ja.png, and every window of the
# dialog tour (tools/DialogTour.h: each dialog, each page of each item sheet as its launcher opens it
# over the main window, the Multipoint table's menu and the main window in Form 1 and Form 2) into
# shots/NAME.png (rgbw-sheet-1.png ... rgbw-sheet-4.png, locus-blackbody-2.png, main-form-2.png,
# icc-import.png, paste-progress.png, paste-left-out.png, ...), and all of them in Japanese into shots/ja/,
# for people to look at.
# Area 1 is shot in the second form layout (Option > Visible > Form 2) too, into
# shots/area-1-form2.png and area-1-form2-ja.png.
# Runs with settings, state and runtime folders of its own, so the user's are never touched.
# VELKORA_BUILD_DIR names a build to use instead of build/release; VELKORA_WM=none leaves the
# window manager out.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" openbox
build=${VELKORA_BUILD_DIR:-$root/build/release}
for target in velkora velkora_screen_grab velkora_dialog_shots; do
  VELKORA_TARGET=$target "$root/scripts/build.sh" "$build" -DCMAKE_BUILD_TYPE=Release -DVELKORA_PROGRAM_ONLY=ON >&2
done

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/config" "$scratch/state" "$scratch/runtime" "$root/shots"
chmod 700 "$scratch/runtime"

export XDG_CONFIG_HOME="$scratch/config" XDG_STATE_HOME="$scratch/state" XDG_RUNTIME_DIR="$scratch/runtime"
export VELKORA="$build/velkora" GRAB="$build/velkora_screen_grab" DIALOGS="$build/velkora_dialog_shots"
export SCRATCH="$scratch" SHOTS="$root/shots"
export EXAMPLE="$root/examples/rgb-systems.vkd" WM="${VELKORA_WM:-openbox}"
unset QT_QPA_PLATFORM

xvfb-run -a -s "-screen 0 1600x1000x24" bash -c '
  set -euo pipefail
  wm=
  if [ "$WM" != none ]; then
    openbox --sm-disable 2>"$SCRATCH/wm-errors.txt" &
    wm=$!
    sleep 1
  fi
  # shoot N NAME: the window on graph area N, grabbed into NAME.png.
  shoot() {
    rm -f "$SCRATCH/x.png"
    "$VELKORA" "$EXAMPLE" BMPOUT_ST "$1" "$SCRATCH/x.png" 2>"$SCRATCH/errors-$2.txt" &
    local pid=$!
    # The image job writes x.png first; then the window shows the diagram.
    for _ in $(seq 1 600); do
      [ -f "$SCRATCH/x.png" ] && break
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    sleep 3
    "$GRAB" "$SHOTS/$2.png"
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    [ -f "$SCRATCH/x.png" ] || { echo "screenshot: $2 wrote no image:" >&2; cat "$SCRATCH/errors-$2.txt" >&2; }
  }
  for n in 1 2 3 4 5; do
    shoot "$n" "area-$n"
  done
  LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8 shoot 1 area-1-ja
  # The second form layout, chosen in the settings file of the scratch folders.
  mkdir -p "$XDG_CONFIG_HOME/velkora"
  printf "[DIALOGFORM]\nFORMNUMBER=2\n" >"$XDG_CONFIG_HOME/velkora/velkora.ini"
  shoot 1 area-1-form2
  LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8 shoot 1 area-1-form2-ja
  rm -f "$XDG_CONFIG_HOME/velkora/velkora.ini"
  "$DIALOGS" "$SHOTS"
  mkdir -p "$SHOTS/ja"
  LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8 "$DIALOGS" "$SHOTS/ja"
  [ -z "$wm" ] || kill "$wm" 2>/dev/null || true
'
echo "screenshot: $(ls "$root/shots"/*.png "$root/shots"/ja/*.png | wc -l) pictures in shots/" >&2
