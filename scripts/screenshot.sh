#!/usr/bin/env bash
# Shows the desktop program under a virtual X server (1600 x 1000, 24 bits) for each of the five
# graph areas of the example diagram and grabs the screen into shots/area-n.png, and the
# image-making windows (the Bitmap condition dialog, the progress window, the legend
# attach-position dialog) into shots/bitmap-dialog.png, progress-window.png and legend-attach.png,
# the RGBW item sheet's two pages into rgbw-sheet.png and rgbw-sheet-etc.png, the RGBW paste form
# into rgbw-paste-form.png and the dialogs of several RGBW items from the clipboard into
# rgbw-multi-paste.png and rgbw-generate.png, the default-luminance dialog, the MacAdam dialogs and
# the paste format dialog into default-luminance.png, macadam-*.png and paste-format.png, for people
# to look at. Runs with settings, state and runtime folders of its own, so the user's are never touched.
# VELKORA_BUILD_DIR names a build to use instead of build/release.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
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
export EXAMPLE="$root/examples/rgb-systems.vkd"
unset QT_QPA_PLATFORM

xvfb-run -a -s "-screen 0 1600x1000x24" bash -c '
  set -euo pipefail
  for n in 1 2 3 4 5; do
    rm -f "$SCRATCH/x.png"
    "$VELKORA" "$EXAMPLE" BMPOUT_ST "$n" "$SCRATCH/x.png" 2>"$SCRATCH/errors-$n.txt" &
    pid=$!
    # The image job writes x.png first; then the window shows the diagram.
    for _ in $(seq 1 600); do
      [ -f "$SCRATCH/x.png" ] && break
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    sleep 3
    "$GRAB" "$SHOTS/area-$n.png"
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    [ -f "$SCRATCH/x.png" ] || { echo "screenshot: area $n wrote no image:" >&2; cat "$SCRATCH/errors-$n.txt" >&2; }
  done
  "$DIALOGS" "$SHOTS"
'
echo "screenshot: $(ls "$root/shots"/*.png | wc -l) pictures in shots/" >&2
