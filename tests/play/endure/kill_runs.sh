#!/usr/bin/env bash
# Kills the game at random moments of play, and starts it again on the same data each time: every start must reach the
# lobby, and the server must hold what it had confirmed, neither less nor paid twice.
# Usage: kill_runs.sh DRIVE [KILLS] [SEED] [LONGEST_MS]
# The moments are drawn from the seed, between a fifth of a second and LONGEST_MS of play (2500 by default).
set -u
drive=$1 kills=${2:-8} seed=${3:-1} longest=${4:-2500}
data=$(mktemp -d) status=0 lobbies=0 unanswered=0
trap 'rm -rf "$data"' EXIT
RANDOM=$seed

# play LINES...: runs a script of these lines against the data, killed after $delay ms unless delay is empty.
play() {
    printf '%s\n' "$@" >"$data/script.play"
    if [[ -n $delay ]]; then
        timeout -s KILL "$(printf '%d.%03d' $((delay / 1000)) $((delay % 1000)))" \
            "$drive" "$data/script.play" --data-dir "$data/game" >"$data/log" 2>&1
    else
        "$drive" "$data/script.play" --data-dir "$data/game" >"$data/log" 2>&1
    fi
}

# Each run begins 3.3 minutes of the game's time after the one before, as a player's would: 200 stay within a day.
hours() { printf '%d.%03d' $((run * 55 / 1000)) $((run * 55 % 1000)); }

for ((run = 1; run <= kills; ++run)); do
    delay=$((200 + (RANDOM * 32768 + RANDOM) % (longest - 200)))
    play "ledger-check journal" "clock $(hours)" "ledger journal" "account" \
        "call refill_energy" "autoplay until scene Nowhere within 100000" 2>/dev/null # not the shell's word of the kill
    code=$?
    grep -q 'an unanswered call took effect' "$data/log" && ((++unanswered))
    grep -q 'autoplay taps' "$data/log" && ((++lobbies))
    if ((code != 137)); then
        echo "run $run (killed after ${delay} ms) ended by itself with $code:"
        tail -n 20 "$data/log"
        status=1
        break
    fi
done

# The last start is not killed: it reaches the lobby, with the ledger as it was.
delay=
play "ledger-check journal" "clock $(hours)" "ledger journal" "account" "wait 1"
code=$?
if ((status == 0 && code != 0)); then
    echo "the start after the last kill failed with $code:"
    tail -n 20 "$data/log"
    status=1
fi
drafts=$(find "$data/game" -name '*.tmp' | wc -l)
echo "$((run - 1)) kills; $lobbies runs reached the lobby before theirs; $unanswered found an unanswered call done;" \
    "$drafts drafts of unfinished writes are left"
exit $status
