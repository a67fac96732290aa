#!/usr/bin/env bash
# Measures how fairly the chapters play (docs/content.md, "The climb"): a new account's autoplay on chapter 1 over
# seeds 1-5, a hero that moves only to enter portals, and a new account's gear in chapters 2 to 5 opened by set_chapter.
# Prints one line a run: what was played, the seed, how it ended, the last floor fought, the seconds of play, and the
# seconds that measuring took.
#   tools/measure/fairness.sh [DRIVE] [SEEDS]      DRIVE defaults to build/release/bin/drive, SEEDS to "1 2 3 4 5"
set -uo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
drive=$(realpath "${1:-$root/build/release/bin/drive}")
seeds=${2:-1 2 3 4 5}
work=$(mktemp -d)
trap '[[ -n ${KEEP:-} ]] || rm -rf "$work"' EXIT; [[ -n ${KEEP:-} ]] && echo "logs in $work" >&2
cd "$work"

# A run ends when the result screens lead back to the lobby, or when it has not in an hour of play.
cat >chapter1.play <<'PLAY'
account
autoplay until scene Game3 within 120
autoplay until scene Lobby within 3600
PLAY
cat >idle.play <<'PLAY'
account
autoplay idly until scene Game3 within 120
autoplay idly until scene Lobby within 3600
PLAY
# Chapters 2 to 5 with a new account's gear, for the curve; only chapter 5 has a mark.
for chapter in 2 3 4 5; do
    cat >"chapter$chapter.play" <<PLAY
account
call set_chapter {"c1": $((chapter - 1))}
restart
account
autoplay until scene Game3 within 120
autoplay until scene Lobby within 3600
PLAY
done

# cleared, lost, or stalled (no end in time), with the chapter and floor of the last enemy scaled.
verdict() {
    local log=$1 status=$2 place
    place=$(grep -o 'chapter:[0-9]*, floor:[0-9]*' "$log" | tail -1 | tr -d ' ')
    if ((status != 0)); then
        if grep -q "gave up playing" "$log"; then echo "stalled $place"; else echo "error $place"; fi
    elif grep -q "clear_reward/panel/ButtonOk" "$log"; then echo "cleared $place"
    else echo "lost $place"; fi
}

run() {
    local name=$1 seed=$2 start status
    start=$(date +%s.%N)
    "$drive" "$name.play" --seed "$seed" >"$name-$seed.log" 2>&1
    status=$?
    played=$(grep -o 'autoplay [a-z ]* after [0-9]* s' "$name-$seed.log" | tail -1 | grep -o '[0-9]* s$')
    printf '%-9s seed %-2s %-26s played %-7s (%.1f s)\n' "$name" "$seed" "$(verdict "$name-$seed.log" $status)" \
        "$played" "$(echo "$(date +%s.%N) - $start" | bc)"
    if ((status != 0)) && ! grep -q "gave up playing" "$name-$seed.log"; then tail -5 "$name-$seed.log" >&2; fi
}

# Three at a time.
jobs=()
for name in chapter1 idle chapter2 chapter3 chapter4 chapter5; do
    for seed in $seeds; do
        run "$name" "$seed" >"$name-$seed.line" &
        jobs+=("$name-$seed")
        while (($(jobs -rp | wc -l) >= 3)); do wait -n; done
    done
done
wait
for job in "${jobs[@]}"; do cat "$job.line"; done
