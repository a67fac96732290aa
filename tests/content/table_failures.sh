#!/bin/sh
# Spoils a copy of the tables in one way after another: the content builder must refuse each and say where it is.
set -eu
builder=$1
content=$(cd "$(dirname "$0")/../../content" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -R "$content" "$work/content"

# refuses SED_EDIT_OF_THE_HERO_TABLE EXPECTED_MESSAGE
refuses() {
    sed "$1" "$content/tables/hero.csv" >"$work/content/tables/hero.csv"
    if "$builder" "$work/content" "$work/built" >"$work/log" 2>&1 || ! grep -q "$2" "$work/log"; then
        echo "after '$1' the builder should have failed with '$2'. It said:"
        cat "$work/log"
        exit 1
    fi
}

refuses '1s/,power,/,might,/' 'hero.csv.*power'
refuses '2s/^\(\([^,]*,\)\{3\}\)[^,]*/\1many/' 'hero.csv:2.*power'
refuses '2s/[^,]*$/999999/' 'hero.csv:2.*bundle_skill_3'
refuses '2s|Char/Hero/[^,]*|Char/Pet/nobody|' 'hero.csv:2.*res'
