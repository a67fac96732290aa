#!/usr/bin/env bash
# Each local file in turn is filled with noise, cut in half or emptied, and the game started on it: it says so in its
# log and plays on, or tells the player what is wrong. The options also hold values out of range. The server's database
# is also cut to one byte and has a byte of the profile, of a pet's id and of an item's option id flipped, and drafts
# of interrupted writes are left to be cleared. Usage: damaged_files.sh DRIVE
set -u
drive=$1 status=0 cases=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A player who has played a node, so that the map, the options and the server's records exist.
# It has a pet and an item with an option, whose ids the server keeps as text.
printf '%s\n' account "autoplay until scene Stages within 60" "autoplay until object OpenNode within 120" \
    'call add_pet {"puids": [61001], "grade": 1, "lv": 1}' \
    'call add_item_test {"equipments": [{"eid": 40703, "grade": 1, "ops": {"50001": 83}}]}' >"$work/setup.play"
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
    # The session is forgotten, the log names the file, and the player signs in again.
    [session]="until text \"Sign up or log in to play.\" within 10
$log_in
until text \"Touch the screen to start\" within 10
account
wait 1"
    # The server cannot read its records: the title says so before it asks to sign in again, and signing in says so.
    [database]="until text \"The saved game data cannot be opened.\" within 10
wait 1
tap \"OK\"
until text \"Sign up or log in to play.\" within 10
$log_in
until text \"The saved game data cannot be opened.\" within 5
wait 1
shot damaged_database.png"
    # A profile that the server cannot read: the login's error says so, as a sign-in's does.
    [profile]='until text "The saved game data cannot be opened." within 15
wait 1
shot damaged_profile.png'
    # An empty database is a new one: the account is unknown there.
    [forgotten]='until text "Sign up or log in to play." within 10'
)

# A byte of the server's database turned to '#', at OFFSET into each record that starts with TEXT: the profile's
# record no longer parses, and a pet's or an option's id in one that parses is no longer a number.
flip() { # DATA TEXT OFFSET
    local file offset flipped=0
    for file in "$1"/backend/lumentale.db*; do
        for offset in $(grep -obUaF "$2" "$file" | cut -d: -f1); do
            printf '#' | dd of="$file" bs=1 seek=$((offset + $3)) conv=notrunc status=none && ((++flipped))
        done
    done
    ((flipped > 0)) || { echo "no record holds $2" && status=1; }
}

# A kill in the middle of a write leaves a draft beside the file, which the next start clears.
leave_drafts() { # DATA
    local pid=2147483646 # above any process id
    printf 'half' >"$1/saves/option.$pid-1.tmp"
    printf 'half' >"$1/device/device.json.$pid-2.tmp"
}

check() { # FILE HOW KIND
    local file=$1 how=$2 kind=$3 data=$work/case
    ((++cases))
    rm -rf "$data" && cp -r "$work/base" "$data"
    case $how in
    flip) flip "$data" '{"user":{' 1 && printf '%s\n' "${after[$kind]}" >"$work/case.play" ;;
    flip-pet) flip "$data" '"pets":{"' 9 && printf '%s\n' "${after[$kind]}" >"$work/case.play" ;;
    flip-option) flip "$data" '"ops":{"' 8 && printf '%s\n' "${after[$kind]}" >"$work/case.play" ;;
    drafts) leave_drafts "$data" && printf '%s\n' "${after[$kind]}" >"$work/case.play" ;;
    list) printf '[]' >"$data/$file" && printf '%s\n' "${after[$kind]}" >"$work/case.play" ;;
    *) printf 'damage %s %s\nrestart\n%s\n' "$file" "$how" "${after[$kind]}" >"$work/case.play" ;;
    esac
    if ! "$drive" "$work/case.play" --data-dir "$data" >"$work/log" 2>&1; then
        echo "$file ($how): the start failed"
        tail -n 5 "$work/log"
        status=1
    elif [[ $kind == warned || $kind == session ]] && ! grep -q "^warning: .*$(basename "$file")" "$work/log"; then
        echo "$file ($how): the log does not name it"
        status=1
    elif [[ -n $(find "$data" -name '*.tmp') ]]; then
        echo "$file ($how): drafts of interrupted writes are left: $(find "$data" -name '*.tmp')"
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
# A file that parses, but as a list where the device keeps its values.
check device/device.json list session
# Files that read but hold what the game never writes: an index past its list, a list too short for its readers.
for how in "set equippedPresetIdx 12" "set PresetName []" "set skillSizeList [1]" 'set lang "xx"' \
    "set skillSizeList [1e30,1e30]" "set joystickSensitive 1e30" "set ButtonTransparency -99999" "set bgm -3" \
    "set TransparencyMissileIdx 99" "set equipInvenSortIndex 99" "set lastPlayAbyssFloor 100000"; do
    check option "$how" warned
done
check backend/lumentale.db noise database
check backend/lumentale.db cut database
check backend/lumentale.db byte database
check backend/lumentale.db empty forgotten
check backend/lumentale.db flip profile
check backend/lumentale.db flip-pet profile
check backend/lumentale.db flip-option profile
check saves drafts quiet

echo "$cases damaged files tried"
exit $status
