#!/usr/bin/env bash
# A chapter run in which half of all server calls lose their replies after the server has done them ends with exactly
# what the account holds after the same run in which those calls fail before the server hears of them: a call that
# the game sends again pays nothing twice, and charges nothing twice.
# With --revive the hero falls in the first battle, and the player takes the revival that an ad pays for.
# Usage: lost_replies_match.sh DRIVE [--revive] [SEED...]
set -u
drive=$1
shift
revival=()
if [[ ${1:-} == --revive ]]; then
    revival=("autoplay until object Card1 within 300" "wait 2.6" "tap Card2" "until no object Card1 within 2" "wait 1.5"
        hero-falls "until object ButtonYes within 5" "wait 1" "tap ButtonNo")
    shift
fi
seeds=("$@")
((${#seeds[@]})) || seeds=(5)
work=$(mktemp -d) status=0
trap 'rm -rf "$work"' EXIT

# ledger RUN: the last ledger of the run's journal, a field a line, without what says when or under which number rather
# than how much: the instants of the pools' last use, and the items' ids, of which it keeps the count.
ledger() {
    local last
    last=$(grep '"ledger"' "$work/$1/journal" | tail -n 1)
    sed -E 's/.*"ledger":\{//; s/"pools_used_at":\{[^}]*\},?//; s/,?"items":"[^"]*"//; s/\}\}$//' <<<"$last" | tr ',' '\n'
    echo "items: $(sed -E 's/.*"items":"([^"]*)".*/\1/' <<<"$last" | wc -w)"
}

for seed in "${seeds[@]}"; do
    for when in before after; do
        printf '%s\n' account "ledger journal" "fail-rate 0.5 $seed ${when/before/}" \
            "autoplay until scene Stages within 120" "${revival[@]}" "autoplay until scene Lobby within 1500" "wait 2" \
            "ledger-audit journal" >"$work/$when.play"
        if ! "$drive" "$work/$when.play" --data-dir "$work/$when" >"$work/$when.log" 2>&1; then
            echo "seed $seed, failures $when the server: the run failed"
            tail -n 20 "$work/$when.log"
            status=1
            continue 2
        fi
    done
    if differences=$(diff <(ledger before) <(ledger after)); then
        echo "seed $seed: the same ledger, $(grep -c '"failed"' "$work/before/journal") and" \
            "$(grep -c '"failed"' "$work/after/journal") failed calls"
    else
        echo "seed $seed: the lost replies changed what the account holds (< failures before, > after):"
        echo "$differences"
        status=1
    fi
    rm -rf "$work/before" "$work/after"
done
exit $status
