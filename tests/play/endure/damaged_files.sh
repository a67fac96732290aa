#!/usr/bin/env bash
# Each local file in turn is filled with noise, cut in half or emptied, and the game started on it: it says so in its
# log and plays on, or tells the player what is wrong. Usage: damaged_files.sh DRIVE
set -u
drive=$1 status=0 cases=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A player who has played a node, so that the map, the options and the server's records exist.
printf '%s\n' account "autoplay until scene Stages within 60" "autoplay until object OpenNode within 120" \
    >"$work/setup.play"
"$drive" "$work/setup.play" --data-dir "$work/base" >"$work/log" 2>&1 || { cat "$work/log"; exit 1; }

log_in='wait 2
tap "Log in"
wait 1
type InputEmail "player@example.com"
type InputPass "feathers"
tap "Log in"'

# What the next start must show, by file. Warned: the log names the file, and the game plays on.
declare -A after=(
    [warned]='account
wait 1'
    # Written but not read at the start.
    [quiet]='account
wait 1'
    # The session is forgotten, and the player signs in again.
    [session]="until text \"Sign up or log in to play.\" within 10
$log_in
until text \"Touch the screen to start\" within 10
account
wait 1"
    # The server cannot read its records, and signing in says so.
    [database]="until text \"Sign up or log in to play.\" within 10
$log_in
until text \"The saved game data cannot be opened.\" within 5
wait 1
shot damaged_database.png"
    # An empty database is a new one: the account is unknown there.
    [forgotten]='until text "Sign up or log in to play." within 10'
)

check() { # FILE HOW KIND
    local file=$1 how=$2 kind=$3 data=$work/case
    ((++cases))
    rm -rf "$data" && cp -r "$work/base" "$data"
    printf 'damage %s %s\nrestart\n%s\n' "$file" "$how" "${after[$kind]}" >"$work/case.play"
    if ! "$drive" "$work/case.play" --data-dir "$data" >"$work/log" 2>&1; then
        echo "$file ($how): the start failed"
        tail -n 5 "$work/log"
        status=1
    elif [[ $kind == warned ]] && ! grep -q "^warning: .*$(basename "$file")" "$work/log"; then
        echo "$file ($how): the log does not name it"
        status=1
    fi
}

for how in noise cut empty; do
    for file in option ud dg eqn eql mnn co eq pet eq0 eq4 pet0 pet4 pr pd chb disposableoption; do
        check "$file" "$how" warned
    done
    for file in con device/analytics.log device/crash.log device/notifications.log; do
        check "$file" "$how" quiet
    done
    check device/device.json "$how" session
done
check backend/lumentale.db noise database
check backend/lumentale.db cut database
check backend/lumentale.db empty forgotten

echo "$cases damaged files tried"
exit $status
