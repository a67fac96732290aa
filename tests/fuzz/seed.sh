#!/bin/sh
# Fills <build>/corpus/<Target>/ with seeds taken from real files: the content's tables, texts and JSON documents, the
# requests of the server's tests and the save files kept in tests/fuzz/seeds.
#     tests/fuzz/seed.sh build/fuzz
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
corpus=${1:?the build folder}/corpus
mkdir -p "$corpus/Json" "$corpus/Format" "$corpus/Csv" "$corpus/RichText" "$corpus/SaveFile" "$corpus/Server"

cp "$root"/content/server/*.json "$corpus/Json/"
cp "$root"/content/tables/*.csv "$corpus/Csv/"
for file in "$root"/content/text/en/*.csv; do cp "$file" "$corpus/Csv/text-$(basename "$file")"; done
cp "$root"/tests/fuzz/seeds/SaveFile/* "$corpus/SaveFile/"

# A text is a seed of its own: after 16 bytes of numbers for the format, and as it stands for the markup.
n=0
grep -ho '"[^"]*[{<][^"]*"' "$root"/content/text/en/*.csv | sort -u | while IFS= read -r text; do
    n=$((n + 1))
    case "$text" in *"{"*) { printf '\001\000\000\000\000\000\000\000\000\000\000\000\000\000\370\077'; printf '%s' "$text"; } > "$corpus/Format/text$n" ;; esac
    case "$text" in *"<"*) printf '%s' "$text" > "$corpus/RichText/text$n" ;; esac
done
printf '\001\000\000\000\000\000\000\000\000\000\000\000\000\000\370\077{0:N0} {1:0.##} {2,-6:P1} {3}\000#,##0.00' > "$corpus/Format/patterns"

# One call of each function without arguments, and every call that the server's tests write as JSON.
grep -ohE '(SERVER|PLAYER)_FUNCTION\([a-z_0-9]+' "$root"/src/server/functions/*.cpp | sed 's/.*(//' | while read -r name; do
    printf '%s {}\n' "$name" > "$corpus/Server/$name"
done
grep -ohE '(Call|Try|Arrange)\("[a-z_0-9]+", R"\(.*\)"' "$root"/tests/server/*.cpp | sort -u |
    sed -E 's/^(Call|Try|Arrange)\("([a-z_0-9]+)", R"\((.*)\)"$/\1 \2 \3/' | while read -r how name json; do
    n=$((n + 1))
    [ "$how" = Arrange ] && name="!$name"
    printf 'start_game {"selected": 0}\n%s %s\n' "$name" "$json" > "$corpus/Server/call$n"
done
