#!/bin/sh
# Fills <build>/corpus/<Target>/ with seeds taken from real files: the content's tables, texts and JSON documents, the
# requests of the server's tests and the save files kept in tests/fuzz/seeds.
#     tests/fuzz/seed.sh build/fuzz
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
corpus=${1:?the build folder}/corpus
mkdir -p "$corpus/Json" "$corpus/Format" "$corpus/Csv" "$corpus/RichText" "$corpus/SaveFile" "$corpus/Server" "$corpus/Settings"

cp "$root"/content/server/*.json "$corpus/Json/"
cp "$root"/content/tables/*.csv "$corpus/Csv/"
for file in "$root"/content/text/en/*.csv; do cp "$file" "$corpus/Csv/text-$(basename "$file")"; done
cp "$root"/tests/fuzz/seeds/SaveFile/* "$corpus/SaveFile/"
cp "$root"/content/settings.ini "$corpus/Settings/"
printf '[ads]\nask_for_consent = true\n[title]\nnotice = "{0} and on"\n' > "$corpus/Settings/overrides.ini"

# A text is a seed of its own: after 16 bytes of numbers for the format, and as it stands for the markup.
n=0
grep -ho '"[^"]*[{<][^"]*"' "$root"/content/text/en/*.csv | sort -u | while IFS= read -r text; do
    n=$((n + 1))
    case "$text" in *"{"*) { printf '\001\000\000\000\000\000\000\000\000\000\000\000\000\000\370\077'; printf '%s' "$text"; } > "$corpus/Format/text$n" ;; esac
    case "$text" in *"<"*) printf '%s' "$text" > "$corpus/RichText/text$n" ;; esac
done
printf '\001\000\000\000\000\000\000\000\000\000\000\000\000\000\370\077{0:N0} {1:0.##} {2,-6:P1} {3}\000#,##0.00' > "$corpus/Format/patterns"

# One call of each function without arguments, and every call that the server's tests write as JSON.
grep -rohE '(SERVER|PLAYER)_FUNCTION\([a-z_0-9]+' --include="*.cpp" "$root"/src/server/functions | sed 's/.*(//' | while read -r name; do
    printf '%s {}\n' "$name" > "$corpus/Server/$name"
done
grep -ohE '(Call|Try|Arrange)\("[a-z_0-9]+", R"\(.*\)"' "$root"/tests/server/*.cpp | sort -u |
    sed -E 's/^(Call|Try|Arrange)\("([a-z_0-9]+)", R"\((.*)\)"$/\1 \2 \3/' | while read -r how name json; do
    n=$((n + 1))
    [ "$how" = Arrange ] && name="!$name"
    printf 'start_game {"selected": 0}\n%s %s\n' "$name" "$json" > "$corpus/Server/call$n"
done
printf '@push messages/global {"uid": "me", "nick": "Aria", "text": "hello", "send_time": 1}\n@get messages/global\n' > "$corpus/Server/chat"
printf '@push messages/system {"uid": "RoRcFoEeZxChCwM", "nick": "", "text": "get_pet/me/Aria/3/1001/5", "send_time": 1}\n@set timer/chest {"open_at": 5}\n@get timer\n' > "$corpus/Server/realtime"

# An announcement of each kind, with rows that the tables have.
mkdir -p "$corpus/Chat"
equipment=$(sed -n 2p "$root/content/tables/equipment.csv" | cut -d, -f1)
pet=$(sed -n 2p "$root/content/tables/pet.csv" | cut -d, -f1)
costume=$(sed -n 2p "$root/content/tables/costume.csv" | cut -d, -f1)
for text in "upgradell/u1/Aria/$equipment" "awake/u1/Aria/$equipment/3" "ranking/u1/Aria/chapter 3/1" \
    "infinite_ranking/u1/Aria/infinite/2/40" "get_pet/u1/Aria/abyss/$pet/5/2" "make_costume/u1/Aria/$costume/7" \
    "get_equip/u1/<b>Aria</b>/chest/$equipment" "wboss_ranking/u1/Aria/world boss/3"; do
    printf '%s' "$text" > "$corpus/Chat/${text%%/*}"
done

# Replies: a new account's user and items, and what the player tests apply. The first byte names the record.
mkdir -p "$corpus/Reply"
python3 - "$root/content/server/new_account.json" "$corpus/Reply" <<'PY'
import json, sys
account = json.load(open(sys.argv[1]))
for byte, part in ((0, "user"), (13, "equipments")):
    open(f"{sys.argv[2]}/account-{part}", "wb").write(bytes([byte]) + json.dumps(account[part]).encode())
PY
grep -ohE '(Items|Pets|Costumes)\(\)\.ApplyData\(R"\((.*)\)"_json' "$root"/tests/game/player/*.cpp |
    sed -E 's/^(Items|Pets|Costumes)\(\)\.ApplyData\(R"\((.*)\)"_json$/\1 \2/' | while read -r owner json; do
    n=$((n + 1))
    case $owner in Items) byte='\015' ;; Pets) byte='\002' ;; Costumes) byte='\003' ;; esac
    { printf "$byte"; printf '%s' "$json"; } > "$corpus/Reply/test$n"
done
