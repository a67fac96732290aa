#!/usr/bin/python3
"""Plays chapter runs of Lumentale in the game's real window, through XTest key and pointer events, as a player at the
keyboard would: it sees only the window's pixels, so it also shows what a player could not make out.

    DISPLAY=:1 python3 tools/measure/window_pilot.py [SECONDS] [--shots DIR]

Start the game first (./run, in a real or an Xvfb display at 1280x720) and take it to the lobby. Needs Debian's
python3-xlib and python3-numpy, and ImageMagick's import for its pictures (tools/measure/README.md).

In a fight it stands still to shoot, steps out of the way of the red shots it sees coming (their speed read from one
look to the next), keeps off the foes and the edges, howls when a foe comes close, walks towards shots that come from
out of sight, to the chest a boss leaves, and into the portal once the wave is clear, with its feet into the middle
of the ring, where the portal takes it, going round what blocks the way when it gets no closer; a portal or a chest
that it gets no closer to for 8 s, such as crystals or ice of their colours or a thing beyond the floor's edge, it
leaves for 30 s, and then tries again, since a room may have no other way out. In a quiet room it walks to the middle, where the helper waits; in a boss fight, where it cannot
see the boss, it stands and shoots; where the hero's bar hides under the boss's gauge or the level's bar it walks back
towards the middle, and then down and to either side in turn.

Elsewhere it taps what a new player would: the middle card, the helper's skill level (or healing when hurt) and the
first of its sub skills, the merchant's first skill, the story's next line, the free revival, yellow buttons (OK, Start,
Select, and a revival for gems) and the topmost ringed node of the chapter map; on a screen that it does not know it
presses Space, which reads a guide's window or a story on. Back in the lobby after a run it claims the quests' rewards,
wears each item that raises a stat and lowers none, and enhances what it wears while the gold and stones last, reading
on with Space whatever guide those screens open the first time, and closing the item's panel before it leaves.

It logs each floor and the end of each run, and leaves a picture in DIR (/tmp) every minute, at each map and at each
return to the lobby. It stops, letting go of the keys, after SECONDS (600), on SIGTERM, or when it has seen a screen
that it does not know for 30 s, of which it leaves a picture too.
"""
import math, os, sys, time
import numpy as np
from Xlib import display, X, XK
from Xlib.ext import xtest

d = display.Display(os.environ.get('DISPLAY', ':0'))

def find(w, name):
    try:
        if w.get_wm_name() == name: return w
    except Exception: pass
    for c in w.query_tree().children:
        r = find(c, name)
        if r: return r

win = find(d.screen().root, 'Lumentale')
W, H = 1280, 720
KEYS = {k: d.keysym_to_keycode(XK.string_to_keysym(k)) for k in ('Left', 'Right', 'Up', 'Down', 'e', 'space')}
SPEED = 300          # the hero walks about 3 units a second, 100 px a unit
down = set()
shots_dir = sys.argv[sys.argv.index('--shots') + 1] if '--shots' in sys.argv else '/tmp'

def log(*a): print(time.strftime('%H:%M:%S'), *a, flush=True)

def set_keys(want):
    for k in list(down - want):
        xtest.fake_input(d, X.KeyRelease, KEYS[k]); down.discard(k)
    for k in want - down:
        xtest.fake_input(d, X.KeyPress, KEYS[k]); down.add(k)
    d.sync()

def tap_key(k):
    xtest.fake_input(d, X.KeyPress, KEYS[k]); d.sync(); time.sleep(0.04)
    xtest.fake_input(d, X.KeyRelease, KEYS[k]); d.sync()

def click(x, y):
    g = win.translate_coords(d.screen().root, 0, 0)
    xtest.fake_input(d, X.MotionNotify, x=x - g.x, y=y - g.y); d.sync(); time.sleep(0.05)
    xtest.fake_input(d, X.ButtonPress, 1); d.sync(); time.sleep(0.08)
    xtest.fake_input(d, X.ButtonRelease, 1); d.sync()

def grab():
    a = np.frombuffer(win.get_image(0, 0, W, H, X.ZPixmap, 0xffffffff).data, dtype=np.uint8).reshape(H, W, 4)
    return a[:, :, 2].astype(np.int16), a[:, :, 1].astype(np.int16), a[:, :, 0].astype(np.int16)

def blobs(mask, cell=8, least=6):
    """Groups of touching cells of the mask: (x0, y0, x1, y1, pixels)."""
    h, w = mask.shape[0] // cell, mask.shape[1] // cell
    dense = mask[:h * cell, :w * cell].reshape(h, cell, w, cell).sum(axis=(1, 3))
    on = dense >= least
    seen = np.zeros_like(on)
    out = []
    for cy, cx in zip(*np.nonzero(on)):
        if seen[cy, cx]: continue
        stack = [(cy, cx)]; seen[cy, cx] = True; cells = []
        while stack:
            y, x = stack.pop(); cells.append((y, x))
            for ny, nx in ((y + 1, x), (y - 1, x), (y, x + 1), (y, x - 1)):
                if 0 <= ny < h and 0 <= nx < w and on[ny, nx] and not seen[ny, nx]:
                    seen[ny, nx] = True; stack.append((ny, nx))
        ys = [c[0] for c in cells]; xs = [c[1] for c in cells]
        out.append((min(xs) * cell, min(ys) * cell, (max(xs) + 1) * cell, (max(ys) + 1) * cell,
                    int(sum(dense[c] for c in cells))))
    return out

def frame_runs(frame, gap=6):
    """The rows' runs of the frame's colour, (y, x0, x1), joined across gaps of up to gap px: the hero's hit points
    are written just above its bar, and a comma or a low letter of them ("1,000") cuts into the frame's top row."""
    edges = np.diff(np.pad(frame.astype(np.int8), ((0, 0), (1, 1))), axis=1)
    runs = []
    for y, x in zip(*np.nonzero(edges == 1)):
        x1 = x + np.argmax(edges[y, x:] == -1)
        if runs and runs[-1][0] == y and x - runs[-1][2] <= gap: runs[-1] = (y, runs[-1][1], x1)
        else: runs.append((y, x, x1))
    return runs

def framed_bars(frame, least, most):
    """Bars drawn in a thin dark frame: a row of the frame's colour from least to most px long with another as long 6
    to 20 px below it, which their 1 px sides need not join: (x0, y0, x1, y1), from the top row to the bottom one."""
    lines = [(y, x0, x1) for y, x0, x1 in frame_runs(frame) if least - 8 <= x1 - x0 <= most]
    out = []
    for y, x0, x1 in lines:
        if out and out[-1][1] <= y <= out[-1][3] and abs(out[-1][0] - x0) <= 8: continue
        for v, u0, u1 in lines:
            if 6 <= v - y <= 20 and abs(u0 - x0) <= 8 and abs(u1 - x1) <= 8:
                out.append((min(x0, u0), y, max(x1, u1), v + 1)); break
    return out

last_hero = [None]      # where the hero was seen last

HUD = np.zeros((H, W), bool)
HUD[:60, :] = True                      # the level's bar
HUD[:100, :95] = True                   # pause
HUD[:100, 1050:] = True                 # gold and waves
HUD[300:660, 1070:] = True              # dash and howl
HUD[440:650, 70:280] = True             # the stick
HUD[635:, 560:720] = True               # the skill icons

class Look:
    def __init__(self):
        r, g, b = self.rgb = grab()
        self.r, self.g, self.b = r, g, b
        HUD = globals()['HUD']
        self.boss = self.px(421, 104) == (27, 21, 51) and self.px(858, 104) == (27, 21, 51)
        if self.boss:
            HUD = HUD.copy(); HUD[60:122, 410:870] = True           # a boss's gauge and name
        green = (g > 180) & (g - r > 88) & (g - b > 88)
        red = (r > 200) & (g < 110) & (b < 130) & ~HUD
        self.foes, self.shots = [], []
        # a foe shows its hit points in red in a dark frame, which stays as wide when they run low
        frame = (abs(r - 18) <= 4) & (abs(g - 14) <= 4) & (abs(b - 38) <= 5) & ~HUD
        bars = []
        for x0, y0, x1, y1, n in blobs(red | frame, cell=4, least=3):
            if 40 <= x1 - x0 <= 90 and y1 - y0 <= 16 and red[y0:y1, x0:x1].sum() >= 3:
                bars.append((x0, y0, x1, y1)); self.foes.append(((x0 + x1) // 2, y1 + 42))
        self.hero = self.find_hero(green, frame)
        # a foe of another kind (an elite's is purple) shows its bar in the same frame
        for x0, y0, x1, y1 in framed_bars(frame, 36, 96):
            if self.hero_bar and x0 < self.hero_bar[2] and self.hero_bar[0] < x1 and abs(y0 - self.hero_bar[1]) < 12:
                continue
            if any(bx0 - 8 <= x0 and x1 <= bx1 + 8 and by0 - 8 <= y0 and y1 <= by1 + 8 for bx0, by0, bx1, by1 in bars):
                continue
            bars.append((x0, y0, x1, y1)); self.foes.append(((x0 + x1) // 2, y1 + 42))
        for x0, y0, x1, y1, n in blobs(red, cell=4, least=3):
            w, h = x1 - x0, y1 - y0
            if any(bx0 <= x0 and x1 <= bx1 and by0 <= y0 and y1 <= by1 for bx0, by0, bx1, by1 in bars): continue
            if 28 <= w <= 90 and h <= 12: self.foes.append(((x0 + x1) // 2, y1 + 45))
            elif 8 <= w <= 32 and 8 <= h <= 32: self.shots.append(((x0 + x1) / 2, (y0 + y1) / 2))
        self.portal = self.find_portal()
        self.chest = self.find_chest()

    def px(self, x, y): return int(self.r[y, x]), int(self.g[y, x]), int(self.b[y, x])

    def find_hero(self, green, frame):
        # the hero's bar: a dark frame as wide at any hit points, so that neither a green foe nor the gems it picks up
        # pass for it, with its hit points above it in white. It is green, or purple while a shield holds: of the bars
        # that may be it, the green one, else the one nearest to where the hero was last seen
        found = []
        for x0, y0, x1, y1 in framed_bars(frame, 76, 96):
            above = self.r[max(0, y0 - 24):max(1, y0 - 1), x0:x1]
            top = self.g[max(0, y0 - 24):max(1, y0 - 1), x0:x1]
            if ((above > 235) & (top > 235)).sum() < 8: continue
            found.append((green[y0:y1, x0:x1].sum() >= 6, (x0, y0, x1, y1)))
        self.hero_bar = None
        if any(g for g, _ in found): self.hero_bar = next(box for g, box in found if g)
        elif found and last_hero[0]:
            hx, hy = last_hero[0]
            box = min((box for _, box in found), key=lambda bx: abs((bx[0] + bx[2]) / 2 - hx) + abs(bx[3] + 116 - hy))
            if abs((box[0] + box[2]) / 2 - hx) + abs(box[3] + 116 - hy) < 160: self.hero_bar = box
        if not self.hero_bar: return None
        x0, y0, x1, y1 = self.hero_bar
        last_hero[0] = ((x0 + x1) // 2, y1 + 116)
        return last_hero[0]

    def find_chest(self):
        # the chest that a boss leaves: purple, its parts split by dark lines that coarse cells bridge
        r, g, b = self.r, self.g, self.b
        purple = (b > 160) & (r > 80) & (r < 140) & (g > 55) & (g < 110) & ~HUD
        for x0, y0, x1, y1, n in blobs(purple, cell=12, least=10):
            if 48 <= x1 - x0 <= 132 and 36 <= y1 - y0 <= 108 and n > 1000:
                return ((x0 + x1) // 2, y1 + 10)
        return None

    def find_portal(self):
        r, g, b = self.r, self.g, self.b
        water = (abs(r - 74) < 8) & (abs(g - 168) < 8) & (abs(b - 224) < 8)
        swirl = (((b > 210) & (r < 110) & (g > 130) & (g < 185) & ~water)
                 | ((r > 195) & (g < 75) & (b > 60) & (b < 100))
                 | ((r > 225) & (g > 165) & (g < 190) & (b > 35) & (b < 60))) & ~HUD
        best = max(blobs(swirl, cell=8, least=10), key=lambda bl: bl[4], default=None)
        if not best or best[4] <= 400 or best[2] - best[0] < 48: return None
        # the whirl lies flat in the ring, wider than the beam and the sign above it: the middle of its widest rows is
        # the middle of the ring, where the hero's feet must stand for the portal to take it
        x0, y0, x1, y1, _ = best
        rows = swirl[y0:y1, x0:x1]
        widths = rows.sum(axis=1)
        wide = np.nonzero(widths >= 0.8 * widths.max())[0]
        xs = np.nonzero(rows[wide].any(axis=0))[0]
        return (x0 + int((xs.min() + xs.max()) / 2), y0 + int(wide.mean()))

def runs_in_row(look, y, test, gap=0):
    """The runs of the row where test holds, as (middle, length); runs less than gap apart (a button's label) join."""
    row = test(look.r[y], look.g[y], look.b[y])
    spans, start = [], None
    for x, ok in enumerate(list(row) + [False]):
        if ok and start is None: start = x
        if not ok and start is not None:
            if spans and start - spans[-1][1] < gap: spans[-1] = (spans[-1][0], x)
            else: spans.append((start, x))
            start = None
    return [((a + b) // 2, b - a) for a, b in spans]

def cards_action(look):
    orange = lambda r, g, b: (r > 215) & (g > 115) & (g < 170) & (b < 60)
    blue = lambda r, g, b: (abs(r - 79) < 8) & (abs(g - 125) < 8) & (abs(b - 240) < 8)
    for y in range(200, 330, 3):
        cards = [x for x, n in runs_in_row(look, y, orange) if 150 < n < 260]
        if len(cards) < 2: cards = [x for x, n in runs_in_row(look, y, blue) if 150 < n < 260]
        if len(cards) >= 2: return 'card', (cards[len(cards) // 2], 470), 1.5
    return None

def in_battle(look):
    """Whether the battle's pause button shows at the top left, undimmed."""
    r, g, b = look.px(30, 47)
    return b > 225 and r < 130 and g > 130

def state_hp_low(look):
    """Whether the hero's bar, wherever it shows, is less than half green."""
    green = (look.g > 180) & (look.g - look.r > 88) & (look.g - look.b > 88)
    frame = (abs(look.r - 18) <= 4) & (abs(look.g - 14) <= 4) & (abs(look.b - 38) <= 5) & ~HUD
    for x0, y0, x1, y1 in framed_bars(frame, 70, 104):
        if green[y0:y1, x0:x1].sum() >= 6:
            return green[y0:y1, x0:x1].any(axis=0).sum() < (x1 - x0) / 2
    return False

merchant_tries = [0]

def warm_height(look, x, y):
    """How many px of warm yellow the column at x holds around y."""
    warm = (look.r[:, x] > 230) & (look.g[:, x] > 150) & (look.b[:, x] < 200)
    top = bottom = y
    while top > 0 and warm[top - 1]: top -= 1
    while bottom < H - 1 and warm[bottom + 1]: bottom += 1
    return bottom - top + 1 if warm[y] else 0

CARD_HEADS = ((79, 125, 240), (232, 143, 28), (144, 72, 220))     # a card's name stands on its grade's colour

def sub_skill_card(look):
    """The first of the helper's sub skills: a row of three or more cards whose names stand on their grades' colours,
    however high their box stands. The level-up's cards are larger and stand higher; the point is below the name."""
    head = lambda r, g, b: np.any([(abs(r - c[0]) < 12) & (abs(g - c[1]) < 12) & (abs(b - c[2]) < 12)
                                   for c in CARD_HEADS], axis=0)
    for y in range(360, 560, 4):
        cards = [x for x, n in runs_in_row(look, y, head, gap=24) if 130 <= n <= 200]
        if len(cards) >= 3: return cards[0], y + 100
    return None

def helper_buttons(look):
    """The helper's two buttons, green for healing and purple for a skill's level, on one row: their middles, or None."""
    green = lambda r, g, b: (g > 150) & (g - r > 60) & (g - b > 60)
    purple = lambda r, g, b: (b > 220) & (r > 140) & (r < 200) & (g > 90) & (g < 150)
    for y in range(100, 620, 4):
        heal = [x for x, n in runs_in_row(look, y, green, gap=40) if 180 <= n <= 300]
        level = [x for x, n in runs_in_row(look, y, purple, gap=40) if 180 <= n <= 300]
        if heal and level and heal[0] < level[0]: return (heal[0], y), (level[0], y)
    return None

def screen_action(look):
    """What to tap where no hero is to be seen: (name, point, seconds to wait) or None."""
    r, g, b = look.px(640, 183)
    green = lambda r, g, b: (g > 150) & (g - r > 60) & (g - b > 60)
    if r > 200 and g < 100 and green(*look.px(470, 490)) and green(*look.px(590, 490)):
        return 'revive for free', (528, 475), 3
    # the helper's sub skills, a row of cards in a box wherever it stands: the first
    first = sub_skill_card(look)
    if first: return 'sub skill', first, 2
    # the helper's choice, a green and a purple button side by side wherever the box stands: heal when hurt, else a
    # skill's level
    choice = helper_buttons(look)
    if choice: return 'helper', choice[0] if state_hp_low(look) else choice[1], 2
    if near(look.px(1110, 47), (72, 65, 149), 6) and near(look.px(1230, 60), (62, 55, 134), 6):
        return 'story', (640, 600), 2.5        # a scene of the story, with Skip at the top: read it, tap on
    if near(look.px(1147, 80), (248, 118, 126), 10) and near(look.px(310, 150), (255, 251, 244), 8):
        # the merchant: the first skill while it is for sale and this visit has not tried twice, then leave
        if sum(look.px(567, 200)) > 150 and merchant_tries[0] < 2:
            merchant_tries[0] += 1
            return 'merchant\'s first skill', (567, 265), 1.5
        return 'leave the merchant', (1147, 90), 1.5
    yellow = lambda r, g, b: (abs(r - 247) < 8) & (abs(g - 181) < 10) & (abs(b - 59) < 14)
    for y in range(300, 700, 4):
        # a button is yellow from light to deep over 40 px or more, a bar of experience over some 22
        found = [x for x, n in runs_in_row(look, y, yellow, gap=60)
                 if 140 < n < 340 and warm_height(look, x - n // 2 + 12, y) >= 36]
        if found: return 'yellow button', (found[0], y), 2
    orange = lambda r, g, b: (r > 215) & (g > 115) & (g < 170) & (b < 60)
    for y in range(200, 330, 3):
        cards = [x for x, n in runs_in_row(look, y, orange) if 150 < n < 260]
        if cards: return 'card', (cards[len(cards) // 2], 470), 1.5
    r, g, b = look.px(40, 620)
    if abs(r - 235) < 10 and abs(g - 74) < 10 and abs(b - 88) < 10:
        # the nodes that can be taken wear a yellow ring, and stand above the one taken last
        ring = (look.r > 248) & (abs(look.g - 224) < 8) & (abs(look.b - 122) < 14)
        ring[:, :220] = False; ring[:, 1050:] = False; ring[:70, :] = False
        rings = [bl for bl in blobs(ring, cell=4, least=2) if bl[2] - bl[0] >= 56 and bl[3] - bl[1] >= 56]
        if rings:
            top = min(rings, key=lambda bl: bl[1])
            return 'node', ((top[0] + top[2]) // 2, (top[1] + top[3]) // 2), 4
    return None

DETOURS = [(1, -1), (-1, -1), (1, 0), (-1, 0), (1, 1), (-1, 1), (0, 1)]
MOVES = [(0, 0), (1, 0), (-1, 0), (0, 1), (0, -1), (1, 1), (1, -1), (-1, 1), (-1, -1)]

def keys_of(m):
    k = set()
    if m[0] > 0: k.add('Right')
    if m[0] < 0: k.add('Left')
    if m[1] > 0: k.add('Down')
    if m[1] < 0: k.add('Up')
    return k

INSIDE = 40         # px from the ring's middle: the feet are inside the ring, and the portal takes the hero
GIVE_UP_FOR = 30    # s: a portal given up on is tried again after that, since a room has no other way out

def given_up(state, point):
    """Whether the point is near one that the hero got no nearer to lately: scenery of the portal's or the chest's
    colours (the crystals of the crystal rooms, the ice of the snow ones) or a thing beyond the floor's edge."""
    now = time.time()
    return any(math.hypot(point[0] - x, point[1] - y) < 120 and now - t < GIVE_UP_FOR for x, y, t in state['given_up'])

def give_up_unless_nearer(state, goal, hero, now):
    """Gives up on a portal or a chest that the hero has come no nearer to for 8 s, for 30 s, whichever way it tried:
    the camera follows the hero, so what it saw stays in about the same place on the screen. Standing with its feet in
    the ring counts as getting there, for the moment that the portal takes to take it."""
    dist = math.hypot(goal[0] - hero[0], goal[1] - hero[1])
    aim = state.get('aim')
    if not aim or math.hypot(goal[0] - aim[0], goal[1] - aim[1]) > 120:
        state['aim'], state['aim_best'], state['aim_since'] = goal, dist, now
    elif dist < state['aim_best'] - 20 or dist < INSIDE:
        state['aim_best'], state['aim_since'] = dist, now
    elif now - state['aim_since'] > 8:
        log('gives up on', goal); state['given_up'].append((*goal, now)); state['aim'] = None; state['portal'] = None

def fight(look, state):
    hx, hy = look.hero
    now = time.time()
    # the shots' speeds, from the last look
    shots = []
    for sx, sy in look.shots:
        prev = min(state['shots'], key=lambda p: (p[0] - sx) ** 2 + (p[1] - sy) ** 2, default=None)
        dt = now - state['when']
        if prev and math.hypot(prev[0] - sx, prev[1] - sy) < 80 and dt > 0:
            v = ((sx - prev[0]) / dt, (sy - prev[1]) / dt)
        else:
            dist = math.hypot(hx - sx, hy - 40 - sy) or 1
            v = ((hx - sx) / dist * 250, (hy - 40 - sy) / dist * 250)
        shots.append((sx, sy, v))
    state['shots'], state['when'] = look.shots, now
    if look.foes:
        near = min(look.foes, key=lambda f: (f[0] - hx) ** 2 + (f[1] - hy) ** 2)
        if math.hypot(near[0] - hx, near[1] - hy) < 260 and now - state['howl'] > 1:
            tap_key('e'); state['howl'] = now
    goal = None
    portal = look.portal if look.portal and not given_up(state, look.portal) else None
    chest = look.chest if look.chest and not given_up(state, look.chest) else None
    if look.foes: state['portal'] = None
    elif portal: state['portal'], state['portal_seen'] = portal, now
    elif now - state.get('portal_seen', 0) > 4: state['portal'] = None     # a portal of a room left behind
    if not look.foes and state.get('portal'): goal = state['portal']   # the hero may stand over it
    if not look.foes and chest: goal = chest                           # the box a boss leaves, before its portal
    if goal: give_up_unless_nearer(state, goal, (hx, hy), now)
    if look.foes or goal or look.boss: state['idle'] = now      # a boss's bar shows no frame: stand and shoot
    elif shots:
        # shot at by someone out of sight: go the way the shots come from
        sx, sy, (svx, svy) = shots[0]
        goal = (hx - svx, hy - svy)
    elif now - state.get('idle', now) > 2.5:
        # a chest, a merchant or a helper waits in the middle of a quiet room; else look around
        quiet = now - state.get('idle', now)
        if quiet < 6: goal = (640, 400)
        else: goal = [(hx - 300, hy), (hx, hy - 300), (hx + 300, hy), (hx, hy + 300)][int(quiet / 3) % 4]
    if look.foes and now - state['hit'] > 4:
        goal = min(look.foes, key=lambda f: (f[0] - hx) ** 2 + (f[1] - hy) ** 2)   # no clear shot: close in
    # in a fight the hero keeps its bar below the boss's gauge and its feet off the screen's edges; a portal or a chest
    # may lie higher, and nearer to the edges and the buttons, whose rings the camera shows clear of them on the way:
    # there the feet go right into the ring, which only takes the hero with its feet inside
    heading = goal is not None and not look.foes and not shots and goal in (state.get('portal'), chest)
    top = 260 if look.foes or shots or look.boss else 110 if heading else 150
    left, right, bottom = (60, W - 120, H - 30) if heading else (130, W - 270, H - 80)
    pull = 3.0 if heading else 1.2
    best, cost_best = (0, 0), 1e9
    for m in MOVES:
        n = math.hypot(*m) or 1
        vx, vy = m[0] / n * SPEED, m[1] / n * SPEED * 0.8
        cost = 0.0 if m == (0, 0) else 0.4
        for t in (0.1, 0.2, 0.3, 0.45, 0.6):
            fx, fy = hx + vx * t, hy + vy * t
            for sx, sy, (svx, svy) in shots:
                if math.hypot(sx + svx * t - fx, sy + svy * t - (fy - 40)) < 46: cost += 3 - t
            for f in look.foes:
                cost += max(130 - math.hypot(f[0] - fx, f[1] - fy), 0) / 40
            if fx < left or fx > right or fy < top or fy > bottom: cost += 4
        if goal:
            dist = math.hypot(goal[0] - hx, goal[1] - hy) or 1
            # on the ring's middle already: standing still is the best step
            if heading and dist < INSIDE / 2: cost += 0 if m == (0, 0) else 2
            else: cost -= (vx * (goal[0] - hx) + vy * (goal[1] - hy)) / dist / SPEED * pull
        if cost < cost_best: best, cost_best = m, cost
    # going nowhere: no closer to the goal for 1.5 s, or held against water, a rock or the portal's rim for 0.4 s while
    # stepping aside: walk another way for 0.9 s, each time the next of DETOURS, then head on again. Not while shots fly
    moved = state['pos'] is None or math.hypot(hx - state['pos'][0], hy - state['pos'][1]) >= 3
    dist = math.hypot(goal[0] - hx, goal[1] - hy) if goal else 0
    state['pos'] = (hx, hy)
    if best == (0, 0) or shots or (dist < state['closest'] - 15 if goal else moved):
        state['closest'], state['since'] = (dist if goal else 1e9), now
    elif now - state['since'] > (1.5 if goal else 0.4) and now > state['detour_until']:
        state['detours'] += 1
        state['detour'] = DETOURS[state['detours'] % len(DETOURS)]
        state['detour_until'], state['since'], state['closest'] = now + 0.9, now + 0.9, 1e9
    if now < state['detour_until']: best = state['detour']
    set_keys(keys_of(best))

def near(c, e, tol): return all(abs(v - w) <= tol for v, w in zip(c, e))

def is_lobby(look):
    """The lobby: its yellow Start, the quests' scroll and the shop's awning."""
    return (near(look.px(1096, 620), (251, 205, 93), 12) and near(look.px(60, 120), (60, 181, 74), 14)
            and near(look.px(90, 620), (255, 93, 108), 14))

def item_cells(look):
    """The middles of the items in the equipment screen's list: the cells of its grid that hold a picture."""
    cells = []
    for row in range(4):
        for col in range(5):
            x, y = 718 + 118 * col, 260 + 118 * row
            # all three colours: a dark item on the green of its grade differs little in red alone
            if np.std((look.r + look.g + look.b)[y - 20:y + 20, x - 20:x + 20]) > 10: cells.append((x, y))
    return cells

def arrows(look):
    """The stats' arrows that show what wearing the item would change: (green ones, red ones)."""
    up = down = 0
    for x0, x1 in ((200, 250), (490, 545)):
        r, g, b = look.r[465:645, x0:x1], look.g[465:645, x0:x1], look.b[465:645, x0:x1]
        up += int(((g > 200) & (r < 120) & (b < 100)).sum()); down += int(((r > 200) & (g < 100) & (b < 100)).sum())
    return up, down

def popup_buttons(look):
    """The buttons at the foot of the item's panel, left to right: (middle, colour beside the label). They are read
    above their labels, where the finger that points at one does not reach."""
    out = []
    for x, n in runs_in_row(look, 608, lambda r, g, b: r + g + b > 240, gap=8):
        if 110 <= n <= 200 and x > 660: out.append((x, look.px(x - n // 2 + 12, 640)))
    return out

def panel_close(look):
    """The red close button at the top right of the item's panel, which stands higher or lower as the panel's height
    changes with the item: its middle, or None."""
    red = (abs(look.r - 237) < 20) & (abs(look.g - 80) < 20) & (abs(look.b - 93) < 20)
    red[:, :1150] = False; red[:60, :] = False; red[260:, :] = False
    found = [bl for bl in blobs(red, cell=4, least=3) if 24 <= bl[2] - bl[0] <= 72 and 24 <= bl[3] - bl[1] <= 72]
    return ((found[0][0] + found[0][2]) // 2, (found[0][1] + found[0][3]) // 2) if found else None

def close_panel(wait=1):
    at = panel_close(Look())
    if at: tap('close', *at, wait)

def tap(name, x, y, wait):
    log(name, (x, y)); click(x, y); time.sleep(wait)

def read_guides(times=4):
    """Reads on, with Space, whatever guide a screen opened the first time; where none speaks Space does nothing."""
    for _ in range(times):
        tap_key('space'); time.sleep(0.6)

def spend():
    """Between runs, as the equipment screen invites: wears every item that raises a stat and lowers none, then
    enhances what is worn while the gold and stones last. First it claims what the quests hold, since the lobby's
    quest line points there."""
    tap('quests', 60, 125, 2.5)
    read_guides()
    for _ in range(6):
        # a beginner's quest is claimed on its own, by its row's green button; the others all at once
        look = Look()
        r, g, b = look.px(940, 225)
        act = screen_action(look)
        if g > 170 and g - r > 80 and g - b > 80: tap('claim', 987, 218, 2.5)
        elif act and act[0] == 'yellow button': tap('claim', *act[1], 2.5)
        else: break
        act = screen_action(Look())
        if act and act[0] == 'yellow button' and act[1][1] < 600: tap('ok', *act[1], 1.5)   # what it gave
    if near(Look().px(1127, 45), (248, 118, 126), 16): tap('close', 1127, 55, 1.5)
    tap('equipment', 233, 650, 2.5)
    read_guides()
    tried = set()
    for _ in range(24):
        cells = [c for c in item_cells(Look()) if c not in tried]
        if not cells: break
        tried.add(cells[0]); tap('item', *cells[0], 1.2)
        look = Look()
        up, down = arrows(look)
        buttons = popup_buttons(look)
        if buttons and near(buttons[-1][1], (249, 190, 70), 24) and up and not down:
            tap('equip', buttons[-1][0], 628, 1.5); tried.clear()
        elif panel_close(look):
            close_panel()
    for x, y in ((65, 200), (65, 303), (65, 405), (558, 200), (558, 303), (558, 405)):
        tap('worn', x, y, 1.2)
        for _ in range(10):
            buttons = popup_buttons(Look())
            if not buttons or not near(buttons[0][1], (107, 158, 249), 24): break   # grey: too little gold or stones
            tap('enhance', buttons[0][0], 628, 1.5)
        close_panel()
    # the back arrow closes an item's panel that is still open before it leaves the screen
    for _ in range(3):
        tap('back', 42, 30, 2.5)
        if is_lobby(Look()): break

def shoot(name):
    """A picture of the window in the shots folder, taken beside the play."""
    import subprocess
    subprocess.Popen(['import', '-window', str(win.id), os.path.join(shots_dir, name + '.png')])

def main(seconds):
    start = time.time()
    end = start + seconds
    state = dict(shots=[], when=time.time(), howl=0, hit=time.time(), idle=time.time(), pos=None, foes=0,
                 closest=1e9, since=time.time(), detours=0, detour=(0, 0), detour_until=0, given_up=[])
    lost_since, floors, runs, spent, shot, read_at, card_taps = None, 0, 0, False, 0, 0, 0
    for k in KEYS:          # what a pilot killed before it let go of is held still
        xtest.fake_input(d, X.KeyRelease, KEYS[k])
    d.sync()
    while time.time() < end and not stopping[0]:
        look = Look()
        if time.time() - shot > 60:
            shot = time.time(); shoot(time.strftime('pilot_%H%M%S'))
        if is_lobby(look):
            if floors:
                runs += 1
                log('run %d ended after %d floors, %.0f minutes into the play'
                    % (runs, floors, (time.time() - start) / 60))
                shoot('pilot_run%d_lobby' % runs); floors = 0
            if not spent:
                set_keys(set()); spend(); spent = True
                continue
        act = cards_action(look)
        # cards that stay after three taps are no choice but a popup that shows them, such as the skills a clear
        # unlocked: its own button (below) closes it
        card_taps = card_taps + 1 if act else 0
        if act and card_taps > 3:
            other = screen_action(look)
            if other and other[0] == 'yellow button': act, card_taps = other, 0
        if act:
            set_keys(set()); log(act[0], act[1]); click(*act[1]); time.sleep(act[2]); continue
        if look.hero:
            lost_since = None
            if len(look.foes) != state['foes'] or not look.foes: state['hit'] = time.time()
            state['foes'] = len(look.foes)
            fight(look, state)
            continue
        if in_battle(look) and time.time() - (lost_since or time.time()) < 20:
            # the hero's bar is hidden, under the boss's gauge, the level's bar or a button: walk from where it was
            # seen last towards the middle, where it shows again; where a card taken meanwhile left that place stale,
            # walk down and to either side in turn, away from the bars along the top
            lost_since = lost_since or time.time()
            lost = time.time() - lost_since
            hx, hy = state['pos'] or (640, 150)       # unseen since the pilot started: under the bars at the top
            towards = (int(np.sign(640 - hx)) if abs(640 - hx) > 150 else 0, int(np.sign(420 - hy)))
            set_keys(keys_of(towards if lost < 3 else [(0, 1), (-1, 1), (1, 1)][int(lost) % 3]))
            time.sleep(0.1)
            continue
        set_keys(set())
        if not in_battle(look): state['given_up'], state['aim'] = [], None     # the next wave's room, or a screen between
        act = screen_action(look)
        if act and act[0] == 'node':
            floors += 1; spent = False; merchant_tries[0] = 0; state['given_up'] = []
            log('floor', floors); shoot(time.strftime('pilot_map_%H%M%S'))
        if act:
            log(act[0], act[1]); click(*act[1]); time.sleep(act[2]); lost_since = None; continue
        lost_since = lost_since or time.time()
        if time.time() - lost_since > 1.5 and time.time() - read_at > 2:
            # a guide's window, or a story's line: Space reads on
            read_at = time.time(); log('read on'); tap_key('space')
        if time.time() - lost_since > 30:
            path = os.path.join(shots_dir, 'pilot_unknown.png')
            os.system('import -window %d %s' % (win.id, path)); log('an unknown screen:', path); return 1
        time.sleep(0.2)
    set_keys(set())
    return 0

stopping = [False]

def stop(*_):
    # an Xlib call may be under way: the loop lets go of the keys once it is over
    stopping[0] = True

if __name__ == '__main__':
    import signal
    signal.signal(signal.SIGTERM, stop)
    sys.exit(main(float(sys.argv[1]) if len(sys.argv) > 1 and not sys.argv[1].startswith('-') else 600))
