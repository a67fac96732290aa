#!/bin/sh
# Spoils a copy of the content in one way after another: the content builder must refuse each use of something that is
# not there, and each map that is cut in two, and say where.
set -eu
builder=$1
content=$(cd "$(dirname "$0")/../../content" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -R "$content" "$work/content"

# refuses FILE SED_EDIT EXPECTED_MESSAGE
refuses() {
    sed "$2" "$content/$1" >"$work/content/$1"
    if cmp -s "$content/$1" "$work/content/$1"; then
        echo "'$2' changes nothing in $1"
        exit 1
    fi
    if "$builder" "$work/content" "$work/built" >"$work/log" 2>&1 || ! grep -q "$3" "$work/log"; then
        echo "after '$2' in $1 the builder should have failed with '$3'. It said:"
        cat "$work/log"
        exit 1
    fi
    cp "$content/$1" "$work/content/$1"
}

# Pictures, palettes and figures that the templates name
refuses templates/Missile/Enemy/bombs.xml 's|sprite="Missile/Enemy/puddle"|sprite="Missile/Enemy/puddles"|' \
    'bombs.xml:[0-9]*: error: there is no picture Missile/Enemy/puddles'
refuses templates/Item/pickups.xml '0,/sprite="\([^" ]*\)"/s||sprite="\1 no_such_palette"|' 'pickups.xml:.*no palette no_such_palette'
refuses templates/UI/Popup/popup_merchant_shop.xml 's|data="Char/Enemy/merchant"|data="Char/Enemy/merchants"|' \
    'popup_merchant_shop.xml:[0-9]*: error: there is no figure Char/Enemy/merchants'
refuses templates/UI/Mode/boss_elite.xml 's|ResWarningAnimation="UI/Mode/boss_warning"|ResWarningAnimation="UI/Mode/boss_warn"|' \
    'boss_elite.xml:[0-9]*: error: ResWarningAnimation names UI/Mode/boss_warn, which is no template'
refuses templates/Char/Enemy/chapter_bosses.xml '0,/Controller="Char\/Pattern\/[a-z_]*"/s||Controller="Char/Pattern/nobody"|' \
    'chapter_bosses.xml:[0-9]*: error: Controller names Char/Pattern/nobody'

# Animations that templates and missiles ask for
refuses templates/UI/Popup/popup_merchant_shop.xml 's|animation="idle"|animation="idel"|' \
    'popup_merchant_shop.xml:[0-9]*: error: the figure Char/Enemy/merchant has no animation idel'
refuses templates/Char/Pattern/world_bosses.xml 's|AppearAni="appear_1"|AppearAni="appear"|' \
    'world_bosses.xml:[0-9]*: error: .*AppearAni: not every enemy has the animation appear'

# Sound clips
refuses templates/Char/summon/Skill/pet_skills.xml '0,/SoundFire="flame"/s||SoundFire="flames"|' \
    'pet_skills.xml:[0-9]*: error: there is no sound flames'
refuses tables/enemy.csv '2s/,0$/,3/' 'enemy.csv:2: error: row 10101, column sound_idx: there are 3 attack sounds'
refuses templates/soundmgr.xml 's|ButtonClick="button_click"|ButtonClick="button_clack"|' 'soundmgr.xml.*no sound button_clack'

# The figures' own pictures, bases, palettes and animations
refuses skeletons/bodies/boss.skel 's|^\(slot body body Char/Body/king_slime/\)body|\1belly|' \
    'boss.skel:[0-9]*: error: there is no picture Char/Body/king_slime/belly'
refuses skeletons/enemies.skel 's|^palette figure_moss|palette figure_mos|' 'enemies.skel:[0-9]*: error: there is no palette figure_mos'
refuses skeletons/enemies.skel 's|from Body/slime$|from Body/slim|' 'enemies.skel:[0-9]*: error: there is no figure Body/slim'
refuses skeletons/rigs.skel '0,/like sway/s||like sashay|' 'rigs.skel:[0-9]*: error: the figure .* has no animation sashay'
refuses skeletons/hero.skel '0,/eyes show 0 hurt$/s||eyes show 0 hurts|' 'hero.skel:[0-9]*: error: the slot eyes of .* has no attachment hurts'

# Pictures made from pictures
refuses art/Char/palettes.xml 's|<palette name="figure_moss"|<palette name="figure_mosses"|' 'no palette figure_moss$'

# Ids and maps
refuses tables/enemy.csv '2s|Missile/Enemy/bite|Missile/Enemy/bight|' 'enemy.csv:2.*missile_res_1'
# Every folder of pages is checked, the events' and the shop's too.
refuses tables/limited_event.csv 's|UI/Event/event_accumulate_fight_boss|UI/Event/event_accumulate_fight_bosses|' \
    'limited_event.csv:9: error: row 8, column res: there is no templates/ui/event/event_accumulate_fight_bosses'
refuses tables/shop_category.csv '0,/UI\/Shop\/\([a-z_]*\)/s||UI/Shop/no_such_panel|' \
    'shop_category.csv:[0-9]*: error: row [0-9]*, column res: there is no templates/ui/shop/no_such_panel'
refuses maps/maps.xml '0,/place="20501/s||place="20599|' 'maps.xml:[0-9]*: error: there is no enemy 20599'
refuses maps/layouts.xml 's|\(<layout name="lane" paths="0 0 2 24"\) blocks="[^"]*"|\1 blocks="3 0 1 30, 3 0 30 1"|' \
    'layouts.xml:[0-9]*: error: the layout lane is not connected'
refuses maps/layouts.xml 's|\(<layout name="lane" paths="0 0 2 24"\) blocks="[^"]*"|\1 pits="-1.5 0 1 30, -1.5 0 30 1"|' \
    'layouts.xml:[0-9]*: error: the layout lane is not connected'
