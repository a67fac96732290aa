#!/usr/bin/env bash
# Kills the game at random moments of play, and starts it again on the same data each time: every start must reach the
# lobby, and the server must hold what it had confirmed, neither less nor paid twice. The runs take turns at chapters,
# store purchases, mail claims and enhancement. After the last start the game has confirmed every store purchase, and
# no draft of an interrupted write is left.
# Usage: kill_runs.sh DRIVE [--monkey] [--modes] [--lost-replies RATE] [KILLS] [SEED] [LONGEST_MS]
# The moments are drawn from the seed, between a fifth of a second and LONGEST_MS of play (12000 by default).
# With --monkey the runs take turns at chapters and at random taps, drags and keys across the screens, each with a seed
# of its own. --modes adds runs of the abyss, the infinite tower, the dimension, and the double and the world bosses, on
# an account that has opened them. With --lost-replies each run loses that share of the server's replies after the
# server did the call. The monkey and the lost replies leave out the store, mail and enhancement runs, which expect
# every reply and the account as they left it.
set -u
drive=$1
shift
monkey= modes= rate=
while [[ ${1:-} == --* ]]; do
    case $1 in
    --monkey) monkey=1 ;;
    --modes) modes=1 ;;
    --lost-replies) rate=$2 && shift ;;
    *) echo "unknown option $1" && exit 2 ;;
    esac
    shift
done
activities=(chapter)
[[ -z $monkey && -z $rate ]] && activities+=(store mail enhance)
[[ -n $monkey ]] && activities+=(monkey)
modes_played=(abyss infinite dimension double_mode world)
[[ -n $modes ]] && activities+=("${modes_played[@]}")
kills=${1:-8} seed=${2:-1} longest=${3:-12000}
data=$(mktemp -d) status=0 lobbies=0 unanswered=0 quits=0 refused=
trap 'rm -rf "$data"' EXIT
RANDOM=$seed
declare -A killed=([chapter]=0 [store]=0 [mail]=0 [enhance]=0 [monkey]=0 [modes]=0)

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

# Each run begins a minute and a half of the game's time after the one before, as a player's would: 200 stay within
# five hours of a day, so that no login opens a new day of the events, which would change what the ledger holds.
minutes() { echo $((run * 3 / 2)); }
hours() { printf '%d.%03d' $((run * 25 / 1000)) $((run * 25 % 1000)); }
# The clock of the game at the start of the run, in milliseconds (the driver's starts on 4 March 2026 at 03:00 UTC).
now_ms() { echo $(((1772593200 + $(minutes) * 60) * 1000)); }

repeat() { # COUNT LINES...
    local count=$1 n
    shift
    for ((n = 0; n < count; ++n)); do printf '%s\n' "$@"; done
}

# What each kind of run does after the start; none ends by itself before the kill.
lines_of() { # ACTIVITY
    # A start may bring a promotion over the lobby, which the taps of a run in the lobby would meet.
    [[ $1 != chapter && $1 != monkey ]] && printf '%s\n' "wait 2" "tap-if-shown ui_packagePromotion/ButtonClose" "wait 1"
    case $1 in
    chapter) printf '%s\n' "call refill_energy" ;;
    store)
        # The shop opens on its chests while a quest asks for one, else on its weekly offers.
        printf '%s\n' "tap ButtonShop" 'until text "Wings & Gold"' 'tap "Gems"' 'until text "Monthly Gem Pouch"' \
            "drag 640 600 640 250" "wait 0.5"
        repeat 12 'tap "₩1,200"' "until object popup_flexible_buy_cash/ButtonYes within 3" "wait 0.5" \
            "tap popup_flexible_buy_cash/ButtonYes" 'until text "Practice Store"' 'tap "Buy"' \
            'until no text "Practice Store"' "wait 1.5"
        printf '%s\n' "tap ButtonClose"
        ;;
    mail)
        # For the mail runs to come: these come with the next login, and are gone within half an hour.
        repeat 2 "call add_mail {\"contents_ko\": \"선물\", \"contents_en\": \"A gift\", \"expired_at\": $(($(now_ms) + 1800000)), \"gold\": 100, \"cash\": 1}"
        printf '%s\n' "tap ObjMail" 'until text "A gift"' "wait 1"
        printf '%s\n' 'tap "Claim"' 'until text "Mail claimed!"' "wait 1.5" "tap ButtonOk" 'until no text "Mail claimed!"'
        printf '%s\n' "tap ButtonClose" 'until no text "A gift"'
        ;;
    enhance)
        printf '%s\n' "tap ButtonEquip" 'until text "Preset 1"' "tap SlotEquip_1/icon_equip" "until object ButtonEnchant" \
            "wait 0.5"
        repeat 3 "tap ButtonEnchant" "wait 0.6"
        printf '%s\n' "key Escape" 'until text "Preset 1"' "key Escape"
        ;;
    monkey) printf '%s\n' "monkey 1000000 seed $((seed * 1000 + run))" ;;
    *)
        # The double boss's slots spin at the tap of its own start, which autoplay does not know.
        printf '%s\n' "call refill_energy" "tap ButtonModeSelect" "until object Card_$1 within 3" "tap Card_$1"
        [[ $1 == double_mode ]] && printf '%s\n' "wait 1" "tap StartButton"
        ;;
    esac
    # Then play on, chapters after the rest, until the kill.
    printf '%s\n' "autoplay until scene Nowhere within 100000"
}

# A new player's first start is killed too, within its first second, which may fall after the server made the account
# and before the device kept its session: the next start must reach the same account.
delay=$((20 + RANDOM % 880)) run=0
play "ledger journal" "account" "wait 5" 2>/dev/null

# The account before the first kill: mail for the first mail runs, an item worn to enhance, and resources for all.
delay=
play "ledger-check journal" "clock 0" "ledger journal" "account" "call refill_resources" \
    "call add_item_test {\"equip\": 1, \"equipments\": [{\"eid\": 40101, \"grade\": 7, \"ac\": 20, \"lv\": 1}]}" \
    "$(repeat 3 "call add_mail {\"contents_ko\": \"선물\", \"contents_en\": \"A gift\", \"expired_at\": $(($(now_ms) + 30 * 86400000)), \"gold\": 100}")" \
    "$([[ -n $modes ]] && printf '%s\n' 'call set_chapter {"c1": 19, "c2": 19, "c3": 2}' \
        'call change_nickname {"nick": "Aria"}')" "wait 1" || { echo "the account could not be set up:"; tail -n 20 "$data/log"; exit 1; }

for ((run = 1; run <= kills; ++run)); do
    delay=$((200 + (RANDOM * 32768 + RANDOM) % (longest - 200)))
    activity=${activities[run % ${#activities[@]}]}
    play "ledger-check journal" "clock $(hours)" "ledger journal" "account" \
        "$([[ -n $rate ]] && echo "fail-rate $rate $((seed * 1000 + run)) after")" "$(lines_of "$activity")" \
        2>/dev/null # not the shell's word of the kill
    code=$?
    grep -q 'an unanswered call took effect' "$data/log" && ((++unanswered))
    kind=$activity
    [[ " ${modes_played[*]} " == *" $activity "* ]] && kind=modes
    grep -q 'applied set options' "$data/log" && ((++lobbies)) && ((++killed[$kind]))
    # A claim sent again after its reply was lost is refused as done already, and that popup quits the game, as it
    # says: the next start then finds what the server holds, as after a kill.
    if ((code != 137)) && [[ -n $rate ]] && grep -q 'result=1100 ' "$data/log" &&
        grep -q '^drive: .*: the game quit$' "$data/log"; then
        ((++quits))
        refused+=" $(grep -o 'success on [a-z_]* / result=1100' "$data/log" | tail -n 1 | cut -d ' ' -f 3)"
        continue
    fi
    if ((code != 137)); then
        echo "run $run ($activity, killed after ${delay} ms) ended by itself with $code:"
        tail -n 20 "$data/log"
        status=1
        break
    fi
done

# The last start is not killed: it reaches the lobby, with the ledger as it was, and the store's open purchases are
# delivered and confirmed.
delay=
play "ledger-check journal" "clock $(hours)" "ledger journal" "account" "wait 3" "store-check"
code=$?
# With lost replies a product may have been bought again after the reply to its first purchase was lost; the server
# refuses that one as sold out, and it stays open at the store, as a failed grant leaves it. Open purchases that the
# server granted still fail.
open=$(grep -o 'the store holds purchases that the game never confirmed:.*' "$data/log")
if ((code != 0)) && [[ -n $rate && -n $open && $open != *granted* ]] && grep -q 'result=5003 ' "$data/log"; then
    echo "left open at the store, refused as sold out:${open#*:}"
    code=0
fi
if ((status == 0 && code != 0)); then
    echo "the start after the last kill failed with $code:"
    tail -n 20 "$data/log"
    status=1
fi
grep '^store: ' "$data/log"
drafts=$(find "$data/game" -name '*.tmp' | wc -l)
if ((drafts > 0)); then
    echo "drafts of unfinished writes are left: $(find "$data/game" -name '*.tmp')"
    status=1
fi
echo "$((run - 1 - quits)) kills; $lobbies runs reached the lobby before theirs (chapters ${killed[chapter]}," \
    "store ${killed[store]}, mail ${killed[mail]}, enhancement ${killed[enhance]}, monkey ${killed[monkey]}," \
    "other modes ${killed[modes]});" \
    "$unanswered found an unanswered call done${rate:+, $quits quit on a claim refused as done already${refused:+ (${refused# })}}"
exit $status
