#!/bin/bash
# Starts the real game on the current display and checks that it opens a window, that it sleeps while the window is
# hidden during a battle (next to no processor time, no analytics event) and wakes when it is shown, that it gives back
# the memory of a huge window once it is small again, that a game that cannot start says why in a box, that it leaves
# cleanly on SIGTERM, and that it ends when its display goes away. Then, for each way of keeping the picture between
# frames, that the window shows what it shows when every frame is drawn whole: at first, after a resize, and after it
# was hidden and shown again, on a screen that moves and on one that is still, where nothing may differ at all.
set -euo pipefail
cd "$(dirname "$0")/.."
save=$(mktemp -d)
log=$(mktemp)
shots=$(mktemp -d)
trap 'rm -rf "$save" "$log" "$shots"' EXIT
hidden_seconds=${HIDDEN_SECONDS:-40}

build/release/bin/crownmarch --save-dir "$save" >"$log" 2>&1 &
game=$!
window=$(timeout 30 xdotool search --sync --name '^Crownmarch$' | head -1)
sleep 6

# The first-run tutorial points at Play, a little below the middle of the window.
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool mousemove --window "$window" $((WIDTH / 2)) $((HEIGHT * 72 / 100)) click 1
sleep 3
grep -q '"name":"start_level_map_0"' "$save/analytics.jsonl" || { echo "No battle started." >&2; exit 1; }

is_viewable() { xwininfo -id "$window" | grep -q 'IsViewable'; }
processor_ticks() { awk '{print $14 + $15}' "/proc/$game/stat"; }
# Kills the process and fails with the message unless it ends within 10 s.
ends_within_10s() {
    for _ in $(seq 100); do kill -0 "$1" 2>/dev/null || return 0; sleep 0.1; done
    kill -KILL "$1"
    echo "$2" >&2
    exit 1
}

# Without a window manager nothing answers a request to minimise, so the window is unmapped instead.
xdotool windowminimize "$window"
sleep 1
is_viewable && xdotool windowunmap "$window"
sleep 1
! is_viewable || { echo "The window could not be hidden." >&2; exit 1; }
events_before=$(wc -l <"$save/analytics.jsonl")
ticks_before=$(processor_ticks)
sleep "$hidden_seconds"
ticks_after=$(processor_ticks)
events_after=$(wc -l <"$save/analytics.jsonl")
xdotool windowmap "$window"
sleep 2

share=$(awk -v ticks=$((ticks_after - ticks_before)) -v hz="$(getconf CLK_TCK)" -v s="$hidden_seconds" \
    'BEGIN {printf "%.1f", 100 * ticks / hz / s}')
echo "Hidden for $hidden_seconds s, the game used $share% of one core."
awk -v share="$share" 'BEGIN {exit !(share < 5)}' || { echo "That is too much for a hidden window." >&2; exit 1; }
((events_after == events_before)) || { echo "Analytics events were logged while hidden." >&2; exit 1; }
grep -q 'The game sleeps while it cannot be seen' "$log" || { echo "The game did not sleep." >&2; exit 1; }
grep -q 'The game wakes after' "$log" || { echo "The game did not wake." >&2; exit 1; }

# A window that has been huge gives back what that size took, once it is small again.
resident_mb() { awk '/^VmRSS:/ {print int($2 / 1024)}' "/proc/$game/status"; }
resident_before=$(resident_mb)
xdotool windowsize "$window" 8192 8192
sleep 4
resident_huge=$(resident_mb)
xdotool windowsize "$window" "$WIDTH" "$HEIGHT"
sleep 4
resident_after=$(resident_mb)
echo "Resident: $resident_before MB, $resident_huge MB at 8192x8192, $resident_after MB back at ${WIDTH}x$HEIGHT."
((resident_huge > resident_before + 200)) || { echo "The window did not grow." >&2; exit 1; }
((resident_after < resident_before + 64)) || { echo "The huge window's memory was kept." >&2; exit 1; }

# A game that cannot start says why in a box of its own, which one who started it from a menu sees, and it ends on
# SIGTERM while the box is up: a second game on the same save, and a pipe in the save's place.
expect_refusal() {
    local folder=$1 reason=$2 refused
    build/release/bin/crownmarch --save-dir "$folder" >"$shots/refused.log" 2>&1 &
    refused=$!
    # The box names itself in a way that xdotool cannot read.
    for _ in $(seq 300); do xwininfo -root -tree | grep -q '"Crownmarch has stopped"' && break; sleep 0.1; done
    xwininfo -root -tree | grep -q '"Crownmarch has stopped"' ||
        { echo "No box told why the game did not start: $reason." >&2; exit 1; }
    grep -q "$reason" "$shots/refused.log" || { echo "The game that did not start did not say: $reason." >&2; exit 1; }
    kill -TERM "$refused"
    ends_within_10s "$refused" "A game that did not start went on after SIGTERM: $reason."
    wait "$refused" || true
    sleep 0.5
    ! xwininfo -root -tree | grep -q '"Crownmarch has stopped"' || { echo "The box outlived the game." >&2; exit 1; }
}
expect_refusal "$save" 'Another game is already using the save'
pipe=$(mktemp -d -p "$shots")
mkfifo "$pipe/save.db"
expect_refusal "$pipe" 'save.db is a named pipe'
echo "A second game, and one with a pipe for its save, said why in a box and ended on SIGTERM."

kill -TERM "$game"
wait "$game"
test -s "$save/save.db"
echo "The game opened its window, slept while it was hidden, and shut down cleanly."

# When its display goes away, the game ends by itself, and soon.
display_file=$(mktemp -p "$shots")
Xvfb -displayfd 3 -screen 0 540x960x24 -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
display_server=$!
for _ in $(seq 100); do [ -s "$display_file" ] && break; sleep 0.1; done
lost=":$(head -1 "$display_file")"
DISPLAY=$lost build/release/bin/crownmarch --save-dir "$save" >"$log" 2>&1 &
game=$!
DISPLAY=$lost timeout 30 xdotool search --sync --name '^Crownmarch$' >/dev/null
sleep 2
kill "$display_server"
wait "$display_server" || true
ends_within_10s "$game" "The game went on after its display went away."
wait "$game" || true
echo "The game ended within 10 s of losing its display."

# The home screen of a new player, taken in each way at three moments. Its Play button pulses and a hand points at it,
# so a few pixels differ from one run to the next; a stale or empty area differs in far more.
shoot_home() {
    local way=$1 home
    home=$(mktemp -d -p "$shots")
    build/release/bin/crownmarch --save-dir "$home" --set "render.redraw=$way" >"$log" 2>&1 &
    game=$!
    window=$(timeout 30 xdotool search --sync --name '^Crownmarch$' | head -1)
    sleep 6
    import -window "$window" "$shots/$way-opened.png"
    xdotool windowsize --sync "$window" 450 800
    sleep 2
    import -window "$window" "$shots/$way-resized.png"
    xdotool windowunmap --sync "$window"
    sleep 1
    xdotool windowmap --sync "$window"
    sleep 2
    import -window "$window" "$shots/$way-shown-again.png"
    kill -TERM "$game"
    wait "$game"
}
for way in Whole Auto Age Texture Copy; do shoot_home "$way"; done
for way in Auto Age Texture Copy; do
    for moment in opened resized shown-again; do
        pixels=$(compare -metric AE -fuzz 12% "$shots/Whole-$moment.png" "$shots/$way-$moment.png" null: 2>&1 || true)
        total=$(identify -format '%[fx:w*h]' "$shots/Whole-$moment.png")
        echo "Kept by $way, $moment: $pixels of $total pixels differ from the frame drawn whole."
        awk -v p="$pixels" -v t="$total" 'BEGIN {exit !(p + 0 == p && p < t / 50)}' ||
            { echo "That is too many." >&2; exit 1; }
    done
done

# A screen where nothing moves, the Card tab of a player past the first-run tutorial, grown and shrunk while shown and
# grown while hidden: the frame drawn after each change of size is the last one until a touch, so it alone has to be
# whole and right. Each growth comes after frames that changed, which are shown in parts where a way can.
still=$(mktemp -d -p "$shots")
build/release/bin/playtest --size 513x912 --clock "$(date -u +%FT%TZ)" --save-dir "$still" >"$shots/steps.jsonl" \
    2>"$log" <<'STEPS' ||
tutorial
await readyOpenBtn
tap readyOpenBtn
wait 2
restart
await cardTab
tap cardTab
await drawNewCardFreeBtn
tap drawNewCardFreeBtn
await claimButton
tap claimButton
await POWER
tap POWER
await battleTab
tap battleTab
await cardTab
wait 2
screen
STEPS
    { echo "The save for the still screen could not be made:" >&2; cat "$shots/steps.jsonl" "$log" >&2; exit 1; }
# Clicks the middle of a tab of the 513x912 window, where the last step found it.
tap_tab() {
    local x y w h
    read -r x y w h < <(grep -o "\"path\":\"[^\"]*tabBar/$1\",\"rect\":\[[0-9,]*\]" "$shots/steps.jsonl" | tail -1 |
        grep -o '\[.*\]' | tr -d '[]' | tr ',' ' ')
    xdotool mousemove --window "$window" $((x + w / 2)) $((y + h / 2)) click 1
    # The pointer leaves the window, so that nothing answers it.
    xdotool mousemove 1279 1079
}
shoot_still() {
    local way=$1 save
    save=$(mktemp -d -p "$shots")
    cp -r "$still/." "$save"
    build/release/bin/crownmarch --save-dir "$save" --set "render.redraw=$way" >"$log" 2>&1 &
    game=$!
    window=$(timeout 30 xdotool search --sync --name '^Crownmarch$' | head -1)
    # In the corner, so that it stays on the screen as it grows, and the pointer can leave it.
    xdotool windowmove "$window" 0 0
    xdotool windowsize --sync "$window" 513 912
    sleep 6
    tap_tab cardTab
    sleep 4
    import -window "$window" "$shots/$way-still.png"
    xdotool windowunmap --sync "$window"
    xdotool windowsize "$window" 700 1000
    sleep 1
    xdotool windowmap --sync "$window"
    sleep 2
    import -window "$window" "$shots/$way-grown-hidden.png"
    xdotool windowsize --sync "$window" 513 912
    sleep 2
    import -window "$window" "$shots/$way-shrunk.png"
    tap_tab battleTab
    sleep 2
    tap_tab cardTab
    sleep 4
    xdotool windowsize --sync "$window" 700 1000
    sleep 2
    import -window "$window" "$shots/$way-grown.png"
    kill -TERM "$game"
    wait "$game"
}
for way in Whole Auto Age Texture Copy; do shoot_still "$way"; done
# Pixels of which a colour is further off than that many levels of 255.
pixels_off() {
    convert "$1" "$2" -compose difference -composite -separate -evaluate-sequence max \
        -threshold "$(awk -v levels="$3" 'BEGIN {print 100 * (levels + 0.5) / 255}')%" \
        -format '%[fx:int(w * h * mean + 0.5)]' info:
}
for way in Auto Age Texture Copy; do
    # A texture is drawn in upside down and turned back, which rounds a few colours a level apart from the window.
    levels=0
    [[ $way == Texture ]] && levels=1
    for moment in still grown-hidden shrunk grown; do
        size=$(identify -format '%wx%h' "$shots/$way-$moment.png")
        [[ $size == $(identify -format '%wx%h' "$shots/Whole-$moment.png") ]] ||
            { echo "Kept by $way on the still screen, $moment, the window is $size." >&2; exit 1; }
        pixels=$(pixels_off "$shots/Whole-$moment.png" "$shots/$way-$moment.png" "$levels")
        echo "Kept by $way on the still screen, $moment to $size: $pixels pixels differ by more than $levels levels" \
            "from the frame drawn whole."
        ((pixels == 0)) || { echo "That is too many." >&2; exit 1; }
    done
done
