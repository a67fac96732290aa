#!/usr/bin/env bash
# Every file or folder that a page of docs/ names in `code` is in the checkout.
#
# A name that begins with a folder of the checkout (src/, tests/, content/, ...) or of src/ (engine/, game/, ...) must
# be there as it stands, from the checkout or from src/, or name a class's files without their ending. Any other name
# of a source file, with or without folders before it (functions/Shop.cpp, Shop.cpp), and of a data file with folders
# before it (UI/Shop/tiles.xml), must end the path of some file of the checkout. Names with a placeholder or a wildcard
# (<name>, *), what the programs write (build/, a player's data folder) and the names of templates and sprites, which
# are no files, are not checked, nor are fenced blocks. Prints each name that is not there, with its page and line.
set -uo pipefail
root=${1:?usage: paths_exist.sh CHECKOUT}
cd "$root" || exit 2

roots='^(src|tests|content|tools|bench|cmake|docs|\.ci)/'
layers='^(base|rules|services|engine|server|game|app)/'
sources='\.(cpp|h|cmake|sh|play|py|md|hashes)$'
data='/.*\.(xml|csv|json|txt|ini|skel|sound|png)$'
# What the programs write into a player's data folder, which the pages name too.
written=' device/device.json '

files=$(find . -path ./build -prune -o -path ./.git -prune -o -type f -print | sed 's|^\./||')

# Whether some file's path ends with the name, at a folder's edge.
ends_a_file() {
    grep -qE -- "(^|/)${1//./\\.}\$" <<<"$files"
}

# A path as it stands, or a class's files named without their ending (src/server/player/Rewards).
is_there() {
    [[ -e $1 ]] || compgen -G "$1.*" >/dev/null
}

missing=0
for page in docs/*.md README.md; do
    # page:line:name, outside fenced blocks
    while IFS=$'\t' read -r line name; do
        [[ $name =~ ^[A-Za-z0-9_./-]+$ && $name != build/* && $name != ./* ]] || continue
        [[ $name == */* || $name =~ [A-Za-z0-9_]\. ]] || continue
        if [[ $name =~ $roots ]]; then
            is_there "$name" && continue
        elif [[ $name =~ $layers ]]; then
            is_there "src/$name" && continue
        elif [[ $name =~ $sources || ($name =~ $data && $written != *" $name "*) ]]; then
            ends_a_file "$name" && continue
        else
            continue
        fi
        echo "$page:$line: $name is not in the checkout"
        missing=$((missing + 1))
    done < <(awk '/^[[:space:]]*```/ { fenced = !fenced; next }
                  !fenced { line = $0
                            while (match(line, /`[^`]+`/)) {
                                printf "%d\t%s\n", NR, substr(line, RSTART + 1, RLENGTH - 2)
                                line = substr(line, RSTART + RLENGTH) } }' "$page")
done
if ((missing)); then
    echo "$missing names in the docs are not in the checkout"
    exit 1
fi
echo "Every path that the docs name is in the checkout."
