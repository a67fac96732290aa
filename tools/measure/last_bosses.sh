#!/usr/bin/env bash
# Shows that the last boss of every chapter on every difficulty falls to a strong account (docs/content.md, "The
# climb"). For each, a new account is given every chapter, the one before this chapter as its best, a full set of
# gear, the two best pets and level 60 (set_chapter, add_item_test, add_pet, set_user_data); it enters the chapter from the lobby, the run is cleared up to the floor before
# the last with the cards that a run has taken by then (set_dungeon_node), and autoplay fights the last floor and its boss.
#   [SEED=N] tools/measure/last_bosses.sh [DRIVE] [CHAPTERS] [DIFFICULTIES]   defaults: build/release/bin/drive, 1-19, 1-3
# Fails unless every boss was beaten.
set -uo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
drive=$(realpath "${1:-$root/build/release/bin/drive}")
chapters=${2:-$(seq -s ' ' 1 19)}
difficulties=${3:-1 2 3}
work=$(mktemp -d)
trap '[[ -n ${KEEP:-} ]] || rm -rf "$work"' EXIT
[[ -n ${KEEP:-} ]] && echo "logs in $work" >&2
cd "$work"

# What each difficulty asks for: legendary gear at its top level; mythic; and mythic awakened twenty times. Hard and
# hell want the best rolls: attack, the main skill's power, critical damage and chance.
# Each: grade, awakenings, level, the main stat's roll (100 is plain, 200 the best) and the options with their rolls.
best='{"52051":200,"52581":200,"52361":200,"50001":200}'
declare -A gear=([1]="5 0 60 100 {}" [2]="7 0 80 200 $best" [3]="7 20 180 200 $best")
# The twenty-four cards that a run has taken by its last floor: attack, speed, critical hits and health thrice or twice,
# the three shots that add arrows, a heal on hits, two special skills, a revival, defence twice, a cut-off of big hits
# and rage.
picks='"7701", "7701", "7701", "7702", "7702", "7702", "7703", "7703", "7704", "7704", "7705", "7705", "7705",
       "7711", "7715", "7716", "7708", "7101", "7104", "7709", "7706", "7706", "7740", "7741"'
picks=$(tr -s ' \n' ' ' <<<"$picks")

script() {
    local chapter=$1 diff=$2 grade ac lv items="" eid
    read -r grade ac lv roll ops <<<"${gear[$diff]}"
    for eid in 40801 40802 40803 40804 49001 49106; do
        items+="{\"eid\": $eid, \"grade\": $grade, \"ac\": $ac, \"lv\": $lv, \"mv\": $roll, \"ops\": $ops}, "
    done
    cat <<PLAY
account
call set_chapter {"c1": 19, "c2": 19, "c3": 19}
call set_chapter {"c$diff": $((chapter - 1)), "ldf": $diff}
call add_item_test {"equip": 1, "equipments": [${items%, }]}
call add_pet {"equip": 1, "lv": 20, "puids": [65001, 65002]}
call set_user_data {"ulv": 60}
restart
account
autoplay until scene Stages within 60
call set_dungeon_node {"skills": [$picks]}
restart
account
autoplay until scene Game3 within 60
autoplay until scene Lobby within 1800
PLAY
}

run() {
    local chapter=$1 diff=$2 name="$1-$2" status boss played verdict
    script "$chapter" "$diff" >"$name.play"
    "$drive" "$name.play" --seed "${SEED:-1}" >"$name.log" 2>&1
    status=$?
    boss=$(grep -o 'Map/Chapter[0-9_h]*/2[0-9]*99[0-9]*' "$name.log" | tail -1)
    played=$(grep -o 'autoplay [a-z ]* after [0-9]* s' "$name.log" | tail -1 | grep -o '[0-9]* s$')
    if ((status != 0)); then verdict="failed: $(grep '^drive:' "$name.log" | tail -1 | cut -c1-100)"
    elif grep -q "clear_reward/panel/ButtonOk" "$name.log"; then verdict="beaten"
    else verdict="lost"; fi
    printf 'chapter %-2s diff %s  %-28s %-8s played %s\n' "$chapter" "$diff" "${boss#Map/}" "$verdict" "$played"
}

jobs=()
for diff in $difficulties; do
    for chapter in $chapters; do
        run "$chapter" "$diff" >"$chapter-$diff.line" &
        jobs+=("$chapter-$diff")
        while (($(jobs -rp | wc -l) >= 3)); do wait -n; done
    done
done
wait
for job in "${jobs[@]}"; do cat "$job.line"; done
! grep -qv " beaten " ./*.line
