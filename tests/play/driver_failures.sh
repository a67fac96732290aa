#!/usr/bin/env bash
# The scripts prove nothing unless the driver fails when it should. Usage: driver_failures.sh DRIVE
drive=$1 status=0

# fails MESSAGE SCRIPT
fails() {
    if output=$(printf 'scene Preview\n%b\n' "$2" | "$drive" - 2>&1) || [[ $output != *"$1"* ]]; then
        echo "'$2' should have failed with '$1', but gave: $output"
        status=1
    fi
}

fails '-:3: there is no command jump' '# a comment\njump'
fails '-:2: usage: wait' 'wait'
fails '-:2: a quote is not closed' 'tap "Play'
fails '-:2: Play # now is not on the screen' 'tap "Play # now" # later'
fails '-:2: gave up waiting for scene Lobby' 'until scene Lobby within 1'
fails '-:2: gave up waiting for no object Camera' 'until no object Camera within 0'
fails 'the expected error "boom" never came' 'expect-error "boom"'
fails '-:2: cannot write' 'shot /nowhere/shot.png'
fails '--size takes WxH' 'restart 10x10'
fails '-:2: usage: restart' 'restart 1280x720 again'
fails 'is covered by' 'scene WidgetGallery\nspawn UI/Popup/frame\nwait 1\ntap OpenPopup'
fails 'after 100 actions the screen "Preview:" cannot be left' 'spawn UI/Popup/frame\nmonkey 100'
# fails_played MESSAGE SCRIPT: the same for a script that starts at the title, as one with an account does.
fails_played() {
    if output=$(printf '%b\n' "$2" | "$drive" - 2>&1) || [[ $output != *"$1"* ]]; then
        echo "'$2' should have failed with '$1', but gave: $output"
        status=1
    fi
}

fails 'overlapping touch areas: Canvas/price_button at 500,328 200x64 and Canvas/price_button at 600,348' \
    'spawn UI/Base/price_button 600 360\nspawn UI/Base/price_button 700 380\nlook buttons'
fails "a text over another's touch area: Canvas/event_miracle_popup_loading/text \"Transmuting...\" at 554,502 173x29 over Canvas/price_button at 640,484" \
    'spawn UI/Event/event_miracle_popup_loading\nspawn UI/Base/price_button 740 516\nlook label'
fails 'off the screen: Canvas/price_button at 1170,68 200x64' 'spawn UI/Base/price_button 1270 100\nlook buttons'
# A lobby whose start button cannot be reached, here under a frame that is no popup, shows no way on.
fails_played 'after 1 actions the lobby shows no button' 'account\nwait 2\nspawn UI/Popup/frame\nwait 1\nmonkey 1'
# The abyss's floors still scroll after the arrow.
fails_played 'moves under the finger: stage/Canvas/abyss/Body/panel/Rect/Contents/abyss_icon' \
    'account\ncall set_chapter {"c1": 19, "as": 30}\nrestart\naccount\nwait 2\ntap ButtonModeSelect\nwait 2\ntap Card_abyss\nwait 2\nkey Escape\nwait 1.5\ntap ButtonDownArrow\nlook floors'
exit $status
