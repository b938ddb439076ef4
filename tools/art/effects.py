"""Shots and what they leave behind: the hero's, the skills' and the companions' bullets, the hit and death effects,
the touch ripple and the flying point sprites. Shots fly to the right (the hero stands left of the enemies)."""
import math

from svg import INK, WHITE, Art, base, circle, drop, ellipse, f, light, path, rect, rounded_poly, shade, star

COMPANION_SPECIES = ["Fox", "Owl", "Turtle", "Bunny", "Dragon"]


def glow(a, hue, r=92, cx=100, cy=100, opacity=0.3):
    a.flat(circle(cx, cy, r), base(hue), opacity)


def _leaf(cx, cy, length, width, angle):
    r = math.radians(angle)
    tx, ty = cx + math.cos(r) * length, cy + math.sin(r) * length
    nx, ny = -math.sin(r) * width, math.cos(r) * width
    mx, my = (cx + tx) / 2, (cy + ty) / 2
    d = f"M{f(cx)},{f(cy)} Q{f(mx + nx)},{f(my + ny)} {f(tx)},{f(ty)} Q{f(mx - nx)},{f(my - ny)} {f(cx)},{f(cy)} Z"
    return path(d, (min(cx, tx) - width, min(cy, ty) - width, max(cx, tx) + width, max(cy, ty) + width))


def sparkle(cx, cy, r):
    """A four-pointed twinkle."""
    return rounded_poly([(cx, cy - r), (cx + r * 0.22, cy - r * 0.22), (cx + r, cy), (cx + r * 0.22, cy + r * 0.22),
                         (cx, cy + r), (cx - r * 0.22, cy + r * 0.22), (cx - r, cy), (cx - r * 0.22, cy - r * 0.22)], r * 0.08)


def speed_lines(a, x, ys, length, hue, width=None):
    for y in ys:
        a.line(f"M{f(x)},{f(y)} L{f(x - length)},{f(y)}", color=base(hue), width=width or a.sw * 1.4, opacity=0.7)


# Bullets ----------------------------------------------------------------------------------------------------

def mibo_bullet_svg(px=64):
    """The hero's thrown shot: a seed with two leaves streaming behind it, like the sprout on Mibo's head."""
    a = Art(px, outline_px=3)
    glow(a, "lime", 90)
    speed_lines(a, 40, (64, 136), 30, "lime", a.sw * 2)
    a.part(_leaf(66, 96, 54, 16, 205), "green", lit=False)
    a.part(_leaf(66, 104, 48, 14, 150), "lime", lit=False)
    a.part(ellipse(114, 100, 60, 48), "lime")
    a.line("M78,100 Q114,82 150,100", color=light("lime"), width=a.sw * 1.6)
    return a.text()


def laser_svg():
    """The laser skill's beam: a straight run of light with round ends (stretches along its length)."""
    a = Art(256, 64, view=400, outline_px=3)
    a.flat(rect(4, 4, 392, 92, 46), base("sky"), 0.35)
    a.part(rect(16, 22, 368, 56, 28), "sky", fill=light("sky"), dark=base("sky"), lit=False)
    a.flat(rect(30, 40, 340, 18, 9), WHITE, 0.9)
    for x in (80, 200, 320):
        a.flat(sparkle(x, 28, 12), WHITE, 0.9)
    return a.text()


def machine_gun_svg():
    """The machine-gun skill's pellet: a short orange slug with a hot tip and a trail."""
    a = Art(64, 40, view=200, outline_px=3)
    speed_lines(a, 74, (42, 84), 56, "orange", a.sw * 2.2)
    a.part(path("M70,30 L138,30 Q186,30 186,62 Q186,94 138,94 L70,94 Q56,94 56,62 Q56,30 70,30 Z", (56, 30, 186, 94)),
           "orange")
    a.flat(path("M140,38 Q176,40 176,62 Q176,84 140,86 Z", (0, 0, 1, 1)), base("yellow"), 0.9)
    a.flat(rect(74, 40, 50, 12, 6), WHITE, 0.6)
    return a.text()


def cutter_svg(px=96):
    """The cutter skill's blade: a spinning pinwheel of four curved edges around a hub."""
    a = Art(px, outline_px=3)
    glow(a, "violet", 94)
    blades = []
    for i in range(4):
        ang = math.radians(i * 90)
        c, s = math.cos(ang), math.sin(ang)

        def p(x, y):
            return (100 + x * c - y * s, 100 + x * s + y * c)

        pts = [p(0, -30), p(78, -52), p(86, -10), p(30, 20)]
        blades.append(path(f"M{f(pts[0][0])},{f(pts[0][1])} Q{f(pts[1][0])},{f(pts[1][1])} {f(pts[2][0])},{f(pts[2][1])} "
                           f"Q{f(pts[3][0])},{f(pts[3][1])} {f(pts[0][0])},{f(pts[0][1])} Z", (14, 14, 186, 186)))
    a.part(blades, "snow", dark=base("stone"), lit=False)
    a.part(circle(100, 100, 30), "violet")
    a.flat(circle(100, 100, 11), light("violet"))
    for i in range(4):
        ang = math.radians(i * 90 + 30)
        a.line(f"M{f(100 + 44 * math.cos(ang))},{f(100 + 44 * math.sin(ang))} "
               f"A44,44 0 0,1 {f(100 + 44 * math.cos(ang + 0.7))},{f(100 + 44 * math.sin(ang + 0.7))}",
               color=WHITE, width=a.sw * 1.2, opacity=0.8)
    return a.text()


def companion_bullet_svg(species, px=56):
    """Each companion kind throws its own shot, coloured like it."""
    a = Art(px, outline_px=3)
    if species == "Fox":  # foxfire: a flame lying on its side, the tail behind
        glow(a, "orange", 86)
        a.group("rotate(-90 100 100)", lambda: (a.part(drop(100, 100, 120, 176, True), "orange"),
                                                a.part(drop(100, 118, 60, 90, True), "yellow", lit=False)))
    elif species == "Owl":  # a feather dart
        glow(a, "brown", 80)
        a.part(_leaf(24, 120, 160, 58, -18), "sand", dark=base("brown"))
        a.line("M28,120 Q100,100 176,70", color=shade("brown"), width=a.sw * 1.2)
        for t in (0.35, 0.55, 0.75):
            x, y = 28 + 148 * t, 120 - 50 * t
            a.line(f"M{f(x)},{f(y)} l-14,-20 M{f(x)},{f(y)} l-10,22", color=shade("sand"), width=a.sw * 0.8)
    elif species == "Turtle":  # a water bubble
        glow(a, "sky", 88)
        a.part(circle(104, 100, 68), "sky", fill=light("sky"), dark=base("sky"))
        a.flat(ellipse(80, 74, 22, 12, -35), WHITE, 0.9)
        a.flat(circle(132, 128, 8), WHITE, 0.8)
        a.part(circle(36, 146, 16), "sky", fill=light("sky"), dark=base("sky"), lit=False)
    elif species == "Bunny":  # a little crescent moon
        glow(a, "pink", 86)
        a.part(path("M128,26 A76,76 0 1,0 128,174 A60,60 0 1,1 128,26 Z", (40, 26, 150, 174)), "yellow")
        a.flat(sparkle(150, 100, 22), WHITE, 0.9)
        a.part(circle(64, 70, 10), "pink", lit=False)
    elif species == "Dragon":  # a violet fireball
        glow(a, "violet", 90)
        a.part(path("M124,46 Q40,30 14,100 Q40,170 124,154 Z", (14, 30, 124, 170)), "pink", lit=False)
        a.part(circle(124, 100, 56), "violet")
        a.flat(circle(124, 100, 26), light("violet"))
    else:
        raise KeyError(species)
    return a.text()


# Effects ----------------------------------------------------------------------------------------------------

def burst_points(cx, cy, r, inner, n, jitter=0.0, rot=-90):
    pts = []
    for i in range(n * 2):
        rr = r * (1 - jitter * (i % 4 == 0)) if i % 2 == 0 else r * inner
        ang = math.radians(rot + i * 180 / n)
        pts.append((cx + rr * math.cos(ang), cy + rr * math.sin(ang)))
    return pts


def hit_svg(px=128):
    """A shot landing: a bright eight-point pop with sparks."""
    a = Art(px, outline_px=3)
    glow(a, "yellow", 90, opacity=0.35)
    a.part(rounded_poly(burst_points(100, 100, 84, 0.5, 8, 0.15), 6), "orange", lit=False)
    a.part(rounded_poly(burst_points(100, 100, 52, 0.55, 8, rot=-67), 4), "yellow", fill=light("yellow"), dark=base("yellow"),
           lit=False)
    a.flat(circle(100, 100, 18), WHITE, 0.95)
    for ang in (20, 140, 250):
        r = math.radians(ang)
        a.flat(circle(100 + 90 * math.cos(r), 100 + 90 * math.sin(r), 6), base("yellow"))
    return a.text()


def boss_hit_svg(px=160):
    """A boss's attack touching the hero: a hot red crash with a jagged rim."""
    a = Art(px, outline_px=3)
    glow(a, "red", 94, opacity=0.3)
    a.part(rounded_poly(burst_points(100, 100, 90, 0.45, 10, 0.22, rot=-80), 5), "red", lit=False)
    a.part(rounded_poly(burst_points(100, 100, 58, 0.5, 7, 0.1), 4), "orange", lit=False)
    a.part(rounded_poly(burst_points(100, 100, 30, 0.55, 5), 3), "yellow", fill=light("yellow"), dark=base("yellow"), lit=False)
    return a.text()


def puff_ring(a, hue, n=8, r=58, size=26):
    for i in range(n):
        ang = math.radians(i * 360 / n + 10)
        a.part(circle(100 + r * math.cos(ang), 100 + r * math.sin(ang), size * (1 if i % 2 else 0.8)), hue)


def dead_svg(px=160, golden=False):
    """An enemy going: a ring of soft puffs with twinkles; the golden one is a boss cleared in time."""
    a = Art(px, outline_px=3)
    glow(a, "yellow" if golden else "violet", 80, opacity=0.25)
    puff_ring(a, "sand" if golden else "snow")
    a.flat(circle(100, 100, 30), WHITE, 0.7)
    for x, y, r in ((100, 100, 26), (40, 36, 14), (164, 44, 12), (150, 166, 14), (34, 156, 10)):
        a.part(sparkle(x, y, r), "yellow" if golden else "sky", lit=False)
    if golden:
        for ang in range(0, 360, 45):
            rr = math.radians(ang + 22)
            a.part(star(100 + 92 * math.cos(rr) * 0.9, 100 + 92 * math.sin(rr) * 0.9, 9), "yellow", lit=False)
    return a.text()


def touch_svg(px=128):
    """The ripple under a finger: two soft rings."""
    a = Art(px, outline_px=3)
    a.raw(f'<circle cx="100" cy="100" r="84" fill="none" stroke="{light("sky")}" stroke-width="14" opacity="0.8"/>')
    a.raw(f'<circle cx="100" cy="100" r="84" fill="none" stroke="{WHITE}" stroke-width="5"/>')
    a.raw(f'<circle cx="100" cy="100" r="46" fill="none" stroke="{base("sky")}" stroke-width="9" opacity="0.7"/>')
    a.flat(circle(100, 100, 18), WHITE, 0.6)
    return a.text()


# The hero's cues ----------------------------------------------------------------------------------------------

def speed_up_svg(px=160):
    """Running fast to the next enemy: wind lines streaming behind the hero."""
    a = Art(px, outline_px=3)
    speed_lines(a, 190, (50, 86, 122, 158), 120, "sky", a.sw * 2.2)
    speed_lines(a, 150, (68, 140), 90, "snow", a.sw * 1.6)
    return a.text()


def skill_aura_svg(hue, px=200):
    """A timed skill in force: a soft ring of light around the hero, with twinkles."""
    a = Art(px, outline_px=3)
    glow(a, hue, 96, opacity=0.18)
    a.raw(f'<circle cx="100" cy="100" r="86" fill="none" stroke="{light(hue)}" stroke-width="8" opacity="0.7"/>')
    for ang, r in ((-60, 14), (30, 10), (150, 12), (240, 9)):
        rr = math.radians(ang)
        a.part(sparkle(100 + 86 * math.cos(rr), 100 + 86 * math.sin(rr), r), hue, lit=False)
    return a.text()


def muzzle_flash_svg(px=96):
    """The machine gun's barrel flash: a short bright star pointing forwards."""
    a = Art(px, outline_px=3)
    glow(a, "yellow", 60, opacity=0.35)
    a.part(rounded_poly(burst_points(100, 100, 70, 0.4, 6, rot=0), 4), "orange", lit=False)
    a.flat(circle(100, 100, 20), WHITE, 0.9)
    return a.text()


def reinforce_svg(px=160):
    """A row bought: a ring of rising twinkles around the hero."""
    a = Art(px, outline_px=3)
    glow(a, "lime", 80, opacity=0.2)
    for i in range(8):
        ang = math.radians(i * 45 - 90)
        a.part(sparkle(100 + 70 * math.cos(ang), 100 + 70 * math.sin(ang), 16 if i % 2 == 0 else 10), "lime", lit=False)
    return a.text()


# Points -----------------------------------------------------------------------------------------------------

def point_orb(a, cx=100, cy=100, r=64):
    """The game's point: a warm glowing orb with a star at its heart (the same as the point currency icon)."""
    a.part(circle(cx, cy, r), "yellow", dark=base("orange"))
    a.flat(circle(cx, cy, r * 0.7), light("yellow"), 0.9)
    a.part(star(cx, cy + r * 0.04, r * 0.5, 0.5), "orange", lit=False)


def point_svg(px):
    a = Art(px, outline_px=3 if px > 48 else 2.5)
    glow(a, "yellow", 94, opacity=0.35)
    point_orb(a)
    return a.text()


def add_point_svg(px=96):
    """Where flying points arrive: a quick golden twinkle ring."""
    a = Art(px, outline_px=3)
    glow(a, "yellow", 70, opacity=0.35)
    for i in range(6):
        ang = math.radians(i * 60 - 90)
        a.part(sparkle(100 + 64 * math.cos(ang), 100 + 64 * math.sin(ang), 22 if i % 2 == 0 else 15), "yellow", lit=False)
    a.part(star(100, 104, 40, 0.5), "yellow", fill=light("yellow"), dark=base("yellow"))
    return a.text()


def costume_curtain_svg(px=256):
    """The curtain drawn over the hero while an outfit changes: two red drapes under a gold rail."""
    a = Art(px, outline_px=4)
    for x0, x1 in ((16, 104), (96, 184)):
        mid = (x0 + x1) / 2
        a.part(path(f"M{x0},28 L{x1},28 L{x1},186 Q{mid},176 {x0},186 Z", (x0, 28, x1, 186)), "red")
        for k in (1, 2):
            x = x0 + (x1 - x0) * k / 3
            a.line(f"M{x},34 L{x},180", color=shade("red"), width=a.sw * 1.2)
    a.part(rect(8, 14, 184, 18, 8), "yellow", dark=base("orange"))
    return a.text()


def all_effects():
    out = {
        "Bullets/MiboBullet": mibo_bullet_svg(),
        "Bullets/LaserBeam": laser_svg(),
        "Bullets/MachineGunBullet": machine_gun_svg(),
        "Bullets/CutterBullet": cutter_svg(),
        "Effects/HitEffect": hit_svg(),
        "Effects/BossAttackHitEffect": boss_hit_svg(),
        "Effects/DeadEffect": dead_svg(),
        "Effects/DeadFastEffect": dead_svg(golden=True),
        "Effects/TouchEffect": touch_svg(),
        "Effects/SpeedUpEffect": speed_up_svg(),
        "Effects/SkillPowerUpEffect": skill_aura_svg("red"),
        "Effects/SkillPointUpEffect": skill_aura_svg("yellow"),
        "Effects/MuzzleFlash": muzzle_flash_svg(),
        "Effects/ReinforceEffect": reinforce_svg(),
        "Effects/CostumeCurtain": costume_curtain_svg(),
        "Points/PointEffect": point_svg(64),
        "Points/PointEffectSmall": point_svg(40),
        "Points/AddPointEffect": add_point_svg(),
    }
    for sp in COMPANION_SPECIES:
        out[f"Bullets/Companion{sp}"] = companion_bullet_svg(sp)
    return out
