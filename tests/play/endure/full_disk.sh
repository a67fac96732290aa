#!/usr/bin/env bash
# On a full disk (no file may grow past a few kilobytes) the game tells the player that it cannot save the game,
# and corrupts nothing: on a disk with room again it plays on from where it was. A disk that fills up during play is
# named as full, and a read-only device folder keeps the player signed in. Usage: full_disk.sh DRIVE
set -u
drive=$1 status=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
data=$work/data

run() { # LINES...
    printf '%s\n' "$@" >"$work/script.play"
    "$drive" "$work/script.play" --data-dir "$data" >"$work/log" 2>&1
}
fail() {
    echo "$1"
    tail -n 8 "$work/log"
    status=1
}
# The server's records and the save files, which are to come through unchanged.
kept() { (cd "$data" && md5sum backend/lumentale.db saves/*); }

run account "autoplay until scene Stages within 60" "ledger journal" "autoplay until object OpenNode within 120" ||
    fail "the setup failed"
before=$(kept)

# A write past the limit fails with "file too large" rather than ending the process. The kept session cannot resume,
# and the title says why before it asks to sign in again. The save files, smaller than the limit, meet a full disk too,
# as the options that every quit writes do on a disk with no room at all.
(
    trap '' XFSZ
    ulimit -f 8
    run "full-disk saves" 'until text "The disk is full, so the game cannot be saved." within 10' "wait 1" 'tap "OK"' \
        "until text \"Sign up or log in to play.\" within 10" "wait 2" 'tap "Log in"' "wait 1" \
        'type InputEmail "player@example.com"' 'type InputPass "feathers"' 'tap "Log in"' \
        'until text "The disk is full, so the game cannot be saved." within 5'
) || fail "on a full disk the player was not told"
grep -q '^warning: .*disk I/O error' "$work/log" || fail "the log does not say what went wrong"
[[ $(kept) == "$before" ]] || fail "the full disk changed what was kept"

run "ledger-check journal" account "wait 1" || fail "with room again the game did not reach the lobby"

# The disk fills up during play, with room for the database's shared memory and a few commits of its log: the call
# that cannot be kept says so, and is undone.
(
    trap '' XFSZ
    ulimit -f 33
    run account 'autoplay until text "The disk is full, so the game cannot be saved." within 120'
) || fail "when the disk filled up during play the player was not told"
grep -q 'error code .*/ResourceExhausted/' "$work/log" || fail "the log does not say which call the full disk refused"
run account "wait 1" || fail "with room again the game did not play on"

# A device folder whose permissions cannot be set, here a read-only one, is still read: the player stays signed in.
if chattr +i "$data/device" 2>/dev/null; then
    run 'until text "Touch the screen to start" within 15' || fail "with a read-only device folder the session was lost"
    chattr -i "$data/device"
    run 'until text "Touch the screen to start" within 15' account "wait 1" ||
        fail "after a read-only device folder the session was lost"
else
    echo "no read-only folder can be made here: its case is left out"
fi
exit $status
