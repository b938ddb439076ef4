"""The screens' own pieces: dialog frames and buttons (drawn to be cut in nine), gauges, the icons of skills, items,
currencies and menu tabs, the comeback buttons, the regular-bonus character and the title logo per language."""
import math

from svg import (INK, WHITE, Art, base, circle, drop, ellipse, f, face, heart, light, path, poly, rect, rounded_poly,
                 shade, star)
import companions
import effects
import hero

CREAM, CREAM_DARK, CREAM_LINE = "#FFF9EC", "#F1E2C2", "#E8CFA0"


# Nine-slice pieces: drawn in pixels; every edge is the same all along, so the middle stretches cleanly ---------

def panel(w, h, radius, fill, dark, edge=6, drop_px=8, inner=None, gloss=True):
    """A rounded panel for nine-slice use (keep the corners inside the border the code cuts at): ink edge, a shade band along the bottom, an optional inner line and a gloss strip on top."""
    a = Art(w, h, view=w, outline_px=1)
    e = edge / 2
    a.raw(f'<rect x="{f(e)}" y="{f(e)}" width="{f(w - edge)}" height="{f(h - edge)}" rx="{f(radius)}" fill="{dark}" '
          f'stroke="{INK}" stroke-width="{f(edge)}"/>')
    cid = a.uid("p")
    a.defs.append(f'<clipPath id="{cid}"><rect x="{f(edge)}" y="{f(edge)}" width="{f(w - 2 * edge)}" '
                  f'height="{f(h - 2 * edge)}" rx="{f(radius - e)}"/></clipPath>')
    a.raw(f'<g clip-path="url(#{cid})"><rect x="0" y="{f(-drop_px)}" width="{f(w)}" height="{f(h - edge)}" '
          f'rx="{f(radius)}" fill="{fill}"/></g>')
    if gloss:
        a.raw(f'<rect x="{f(radius * 0.6)}" y="{f(edge + 4)}" width="{f(w - radius * 1.2)}" height="{f(max(4, h * 0.12))}" '
              f'rx="{f(max(2, h * 0.06))}" fill="{WHITE}" opacity="0.45"/>')
    if inner:
        i = edge + 8
        a.raw(f'<rect x="{f(i)}" y="{f(i)}" width="{f(w - 2 * i)}" height="{f(h - 2 * i - drop_px)}" rx="{f(radius - i + e)}" '
              f'fill="none" stroke="{inner}" stroke-width="3"/>')
    return a


def dialog_frame_svg():
    return panel(192, 192, 32, CREAM, CREAM_DARK, inner=CREAM_LINE, gloss=False).text()


def dialog_header_svg():
    return panel(192, 96, 22, base("orange"), shade("orange"), drop_px=7).text()


def button_svg(hue, w=192, h=80):
    return panel(w, h, 22, base(hue), shade(hue)).text()


def close_button_svg(px=64):
    a = Art(px, outline_px=3)
    a.part(circle(100, 100, 88), "red")
    a.line("M68,68 L132,132 M132,68 L68,132", color=WHITE, width=a.sw * 3.2)
    return a.text()


def slider_knob_svg(px=48):
    """The knob a slider is dragged by: a round cream button with a sky ring in its middle."""
    a = Art(px, outline_px=3)
    a.part(circle(100, 100, 84), "snow")
    a.part(circle(100, 100, 34), "sky", lit=False)
    return a.text()


def list_well_svg():
    """The sunken well behind a dialog's list: a soft inset without a gloss."""
    a = Art(128, 128, view=128, outline_px=1)
    a.raw(f'<rect x="2" y="2" width="124" height="124" rx="24" fill="{CREAM_DARK}" stroke="{CREAM_LINE}" stroke-width="4"/>')
    a.raw(f'<rect x="6" y="12" width="116" height="110" rx="20" fill="#F8EDD6"/>')
    return a.text()


def gauge_frame_svg():
    """A gauge's empty track; the fill sits 8 px inside it."""
    a = Art(272, 48, view=272, outline_px=1)
    a.raw(f'<rect x="3" y="3" width="266" height="42" rx="21" fill="{base("night")}" stroke="{INK}" stroke-width="6"/>')
    a.raw(f'<rect x="8" y="8" width="256" height="10" rx="5" fill="{shade("night")}"/>')
    return a.text()


def gauge_fill_svg(hue):
    """A gauge's full bar (cut from either end by the fill amount): base, a shade band below, a gloss above."""
    a = Art(256, 32, view=256, outline_px=1)
    a.raw(f'<rect x="0" y="0" width="256" height="32" rx="16" fill="{shade(hue)}"/>')
    a.raw(f'<rect x="0" y="0" width="256" height="25" rx="12.5" fill="{base(hue)}"/>')
    a.raw(f'<rect x="12" y="5" width="232" height="7" rx="3.5" fill="{WHITE}" opacity="0.5"/>')
    return a.text()


def cooldown_svg(px=96):
    """The dim disc that sweeps over a skill icon while the skill cools down."""
    a = Art(px, outline_px=1)
    a.flat(circle(100, 100, 92), base("night"), 0.6)
    return a.text()


# Icons --------------------------------------------------------------------------------------------------------

def badge(a, hue, r=86):
    a.part(circle(100, 100, r), hue)
    a.flat(circle(100, 100, r * 0.76), light(hue), 0.55)


def skill_icon(a, name):
    if name == "Laser":
        badge(a, "sky")
        a.part(rect(40, 82, 132, 36, 18), "sky", fill=WHITE, dark=light("sky"), lit=False)
        a.part(circle(56, 100, 30), "blue")
        a.flat(effects.sparkle(150, 72, 16), WHITE)
    elif name == "MachineGun":
        badge(a, "orange")
        for x, y in ((58, 70), (92, 100), (126, 130)):
            a.part(path(f"M{x - 22},{y - 14} L{x + 10},{y - 14} Q{x + 32},{y - 14} {x + 32},{y} Q{x + 32},{y + 14} {x + 10},{y + 14} "
                        f"L{x - 22},{y + 14} Z", (x - 22, y - 14, x + 32, y + 14)), "yellow", dark=base("orange"), lit=False)
    elif name == "PowerUp":
        badge(a, "red")
        a.part(drop(100, 96, 104, 130, True), "orange", lit=False)
        a.part(rounded_poly([(100, 52), (140, 100), (116, 100), (116, 146), (84, 146), (84, 100), (60, 100)], 6), "yellow")
    elif name == "Critical":
        badge(a, "yellow")
        a.part(star(100, 106, 62, 0.5), "orange", fill=base("yellow"), dark=base("orange"))
        a.flat(effects.sparkle(150, 54, 18), WHITE)
        a.flat(effects.sparkle(48, 148, 12), WHITE)
    elif name == "PointUp":
        badge(a, "green")
        effects.point_orb(a, 90, 112, 48)
        a.part(rounded_poly([(146, 36), (178, 74), (158, 74), (158, 110), (134, 110), (134, 74), (114, 74)], 5), "lime")
    elif name == "Cutter":
        badge(a, "violet")
        a.raw('<g transform="translate(100 100) scale(0.62) translate(-100 -100)">')
        old = a.sw
        a.sw = old / 0.62
        for i in range(4):
            ang = math.radians(i * 90)
            c, s = math.cos(ang), math.sin(ang)

            def p(x, y):
                return (100 + x * c - y * s, 100 + x * s + y * c)

            pts = [p(0, -30), p(78, -52), p(86, -10), p(30, 20)]
            a.part(path(f"M{f(pts[0][0])},{f(pts[0][1])} Q{f(pts[1][0])},{f(pts[1][1])} {f(pts[2][0])},{f(pts[2][1])} "
                        f"Q{f(pts[3][0])},{f(pts[3][1])} {f(pts[0][0])},{f(pts[0][1])} Z", (14, 14, 186, 186)),
                   "snow", dark=base("stone"), lit=False)
        a.part(circle(100, 100, 30), "violet", fill=shade("violet"), dark=INK)
        a.sw = old
        a.raw("</g>")
    else:
        raise KeyError(name)


SKILLS = ["Laser", "MachineGun", "PowerUp", "Critical", "PointUp", "Cutter"]


def skill_icon_svg(name, px=96):
    a = Art(px)
    skill_icon(a, name)
    return a.text()


def enhancement_icon(a, name):
    """The boost a fairy leaves: a badge in the fairy's hue with the boost's sign."""
    up = [(100, 44), (144, 96), (118, 96), (118, 150), (82, 150), (82, 96), (56, 96)]
    if name == "DoubleMibo":  # two shots side by side
        badge(a, "orange")
        for x in (72, 128):
            a.part(circle(x, 100, 26), "yellow", dark=base("orange"))
    elif name == "PlayerPower":
        badge(a, "red")
        a.part(rounded_poly(up, 6), "yellow")
    elif name.startswith("CompanionPower"):
        number = int(name[-1])
        hue = ("orange", "sky", "green", "pink", "violet")[number - 1]
        badge(a, hue)
        a.part(star(100, 106, 58, 0.5), "yellow", dark=base(hue))
        for i in range(number):
            a.part(circle(100 + (i - (number - 1) / 2) * 22, 166, 8), "snow", lit=False)
    elif name == "EnemyHP":  # the enemies' hit points going down
        badge(a, "violet")
        a.part(heart(100, 96, 60), "red")
        a.part(rounded_poly([(x, 200 - y) for x, y in up], 6), "snow", lit=False)
    elif name == "EnemyPoint":
        badge(a, "green")
        effects.point_orb(a, 100, 100, 54)
    else:
        raise KeyError(name)


ENHANCEMENTS = ["DoubleMibo", "PlayerPower", "CompanionPower1", "CompanionPower2", "CompanionPower3",
                "CompanionPower4", "CompanionPower5", "EnemyHP", "EnemyPoint"]


def enhancement_icon_svg(name, px=96):
    a = Art(px)
    enhancement_icon(a, name)
    return a.text()


def item_icon(a, name):
    if name == "EarnPointNow":  # a sack spilling points
        a.part(path("M62,70 Q30,110 40,150 Q50,180 100,180 Q150,180 160,150 Q170,110 138,70 Z", (36, 70, 164, 180)), "brown")
        a.part(rect(64, 56, 72, 22, 11), "red")
        a.part(path("M74,58 Q66,30 86,30 L114,30 Q134,30 126,58 Z", (66, 30, 134, 58)), "brown")
        effects.point_orb(a, 100, 124, 34)
        effects.point_orb(a, 150, 60, 22)
        effects.point_orb(a, 46, 48, 18)
    elif name == "SkillRecovery":  # a potion that fills the skills again
        a.part([circle(100, 122, 58), rect(82, 34, 36, 50, 10)], fill="#E6F6FF", dark=light("sky"))
        cid = a.uid("liq")
        a.defs.append(f'<clipPath id="{cid}"><circle cx="100" cy="122" r="54"/></clipPath>')
        a.raw(f'<g clip-path="url(#{cid})"><rect x="40" y="110" width="120" height="80" fill="{base("teal")}"/>'
              f'<rect x="40" y="110" width="120" height="10" fill="{light("teal")}"/></g>')
        a.part(rect(76, 22, 48, 20, 8), "brown")
        a.part([rect(90, 102, 20, 52, 6), rect(74, 118, 52, 20, 6)], fill=WHITE, dark="#DDE3EE", lit=False, sw=a.sw * 0.8)
        a.flat(effects.sparkle(150, 62, 16), base("yellow"))
    elif name == "AutoTap":  # a pointer that taps by itself, with its clock
        for r, op in ((30, 0.9), (50, 0.5)):
            a.raw(f'<circle cx="70" cy="62" r="{r}" fill="none" stroke="{base("sky")}" stroke-width="8" opacity="{op}"/>')
        a.part(rounded_poly([(70, 62), (70, 170), (96, 144), (116, 186), (138, 176), (118, 136), (154, 134)], 7), "snow")
        a.part(circle(150, 150, 36), "yellow")
        a.flat(circle(150, 150, 26), WHITE)
        a.line("M150,150 L150,132 M150,150 L162,158", width=a.sw * 1.1)
    elif name == "DoublePoint":  # two points and a ×2 mark
        effects.point_orb(a, 124, 92, 50)
        effects.point_orb(a, 74, 116, 50)
        a.part(rect(88, 128, 96, 56, 22), "red")
        a.raw(f'<text x="136" y="172" font-family="DejaVu Sans, Noto Sans CJK JP" font-weight="bold" font-size="46" '
              f'text-anchor="middle" fill="{WHITE}">×2</text>')
    elif name == "Bomb":  # the round bomb, fuse lit
        a.part(circle(96, 118, 64), "night")
        a.part(rect(78, 40, 36, 26, 8), "stone")
        a.line("M104,40 Q112,14 140,20", width=a.sw * 2.2)
        a.line("M104,40 Q112,14 140,20", color=base("sand"), width=a.sw)
        a.part(rounded_poly(effects.burst_points(148, 20, 22, 0.45, 7), 3), "orange", fill=base("yellow"), dark=base("orange"),
               lit=False)
        a.flat(ellipse(72, 96, 16, 10, -35), WHITE, 0.55)
    else:
        raise KeyError(name)


ITEMS = ["EarnPointNow", "SkillRecovery", "AutoTap", "DoublePoint", "Bomb"]


def item_icon_svg(name, px=128):
    a = Art(px)
    item_icon(a, name)
    return a.text()


def gem(a, cx, cy, s, hue="pink"):
    top = [(cx - 60 * s, cy - 18 * s), (cx - 34 * s, cy - 50 * s), (cx + 34 * s, cy - 50 * s), (cx + 60 * s, cy - 18 * s)]
    a.part(rounded_poly(top + [(cx, cy + 62 * s)], 6 * s), hue)
    a.flat(rounded_poly([(cx - 34 * s, cy - 50 * s), (cx + 34 * s, cy - 50 * s), (cx + 22 * s, cy - 18 * s),
                         (cx - 22 * s, cy - 18 * s)], 3 * s), light(hue))
    a.line(f"M{f(cx - 60 * s)},{f(cy - 18 * s)} L{f(cx + 60 * s)},{f(cy - 18 * s)} M{f(cx - 22 * s)},{f(cy - 18 * s)} "
           f"L{f(cx)},{f(cy + 58 * s)} L{f(cx + 22 * s)},{f(cy - 18 * s)}", color=shade(hue), width=a.sw * 0.8)


def currency_icon(a, name):
    if name == "Point":
        effects.point_orb(a, 100, 100, 80)
    elif name == "Gem":
        a.flat(circle(100, 100, 90), base("pink"), 0.25)
        gem(a, 100, 104, 1.3, "pink")
        a.flat(effects.sparkle(160, 44, 16), WHITE)
    elif name == "ReincarnationPoint":  # a violet spirit flame curling back on itself
        a.flat(circle(100, 104, 90), base("violet"), 0.25)
        a.part(drop(100, 104, 136, 170, True), "violet")
        a.part(drop(100, 126, 70, 92, True), "pink", fill=light("violet"), dark=base("pink"), lit=False)
        a.line("M86,138 A18,18 0 1,1 114,130", color=WHITE, width=a.sw * 1.4)
    else:
        raise KeyError(name)


CURRENCIES = ["Point", "Gem", "ReincarnationPoint"]


def currency_icon_svg(name, px=96):
    a = Art(px)
    currency_icon(a, name)
    return a.text()


def tab_icon(a, name):
    if name == "Hero":  # Mibo's head
        a.part(path("M30,140 C30,40 170,40 170,140 C170,178 30,178 30,140 Z", (30, 56, 170, 174)), fill=hero.SKIN,
               dark=hero.SKIN_DARK)
        a.line("M100,62 Q98,46 102,36", width=a.sw * 1.2)
        a.part(effects._leaf(102, 38, 40, 14, -30), "lime")
        a.part(effects._leaf(102, 38, 30, 11, -150), "green")
        face(a, 108, 120, 1.0, "happy", 1.0)
    elif name == "Skills":  # a lightning bolt in a spark
        a.flat(circle(100, 100, 84), base("yellow"), 0.3)
        a.part(rounded_poly([(118, 18), (52, 110), (94, 110), (78, 182), (150, 84), (106, 84)], 8), "yellow",
               dark=base("orange"))
    elif name == "Relics":  # a prestige charm
        a.line("M100,16 L100,46", color=base("red"), width=a.sw * 2)
        a.part([path("M112,40 A52,52 0 1,1 60,120 A30,30 0 0,0 90,150 A30,30 0 0,0 112,40 Z", (40, 40, 165, 170)),
                path("M108,40 A44,44 0 0,1 108,128 A30,30 0 0,1 108,40 Z", (80, 40, 150, 130))], "teal")
        a.flat(circle(116, 84, 12), WHITE)
    elif name == "Allies":  # the fox companion's head
        companions.mini_face(a, "fox", 100, 116, 62)
    elif name == "Outfits":  # a little jacket on a hanger
        a.line("M100,34 Q100,18 114,22", width=a.sw * 1.3)
        a.line("M40,66 L100,36 L160,66", width=a.sw * 1.3)
        a.part(rounded_poly([(62, 58), (138, 58), (180, 96), (160, 118), (144, 104), (144, 176), (56, 176), (56, 104),
                             (40, 118), (20, 96)], 10), "pink")
        a.part(rounded_poly([(82, 58), (100, 96), (118, 58)], 4), fill=WHITE, dark="#DDE3EE", lit=False)
        for y in (120, 146):
            a.flat(circle(100, y, 7), base("yellow"))
    elif name == "Boosts":  # two rising chevrons
        for dy, hue in ((38, "orange"), (-22, "red")):
            a.part(rounded_poly([(100, 56 + dy), (170, 118 + dy), (140, 136 + dy), (100, 100 + dy), (60, 136 + dy), (30, 118 + dy)],
                                8), hue)
    else:
        raise KeyError(name)


TABS = ["Hero", "Skills", "Relics", "Allies", "Outfits", "Boosts"]


def tab_icon_svg(name, px=96):
    a = Art(px)
    tab_icon(a, name)
    return a.text()


def gear_points(cx, cy, r, teeth=8, depth=0.22):
    """A cog's outline: `teeth` flat teeth around a disc of radius r."""
    pts = []
    for i in range(teeth * 4):
        ang = math.radians(i * 360 / (teeth * 4) - 90)
        rr = r if (i % 4) in (1, 2) else r * (1 - depth)
        pts.append((cx + rr * math.cos(ang), cy + rr * math.sin(ang)))
    return pts


def menu_icon(a, name):
    """The main screen's menu buttons: each a round badge of its hue with the screen's emblem."""
    if name == "Settings":  # a cog
        badge(a, "stone")
        a.part(rounded_poly(gear_points(100, 100, 70), 5), "snow", dark=base("stone"))
        a.part(circle(100, 100, 24), "stone", lit=False)
    elif name == "Shop":  # a gem on a shop's awning
        badge(a, "pink")
        a.part(rect(34, 48, 132, 36, 12), "red")
        for x in (56, 100, 144):
            a.flat(rect(x - 11, 52, 22, 28, 6), WHITE, 0.8)
        gem(a, 100, 124, 0.78, "teal")
    elif name == "Missions":  # a clipboard with a tick
        badge(a, "sky")
        a.part(rect(50, 38, 100, 130, 16), "brown")
        a.part(rect(60, 52, 80, 104, 10), fill=WHITE, dark="#DDE3EE", lit=False)
        a.part(rect(76, 30, 48, 22, 8), "stone")
        a.line("M74,104 L94,124 L128,82", color=base("green"), width=a.sw * 2.6)
    elif name == "Achievements":  # a trophy cup with a star
        badge(a, "yellow")
        a.line("M58,66 Q28,66 36,96 Q44,118 70,116 M142,66 Q172,66 164,96 Q156,118 130,116", width=a.sw * 2.2)
        a.part(path("M56,44 L144,44 L140,92 Q134,138 100,140 Q66,138 60,92 Z", (56, 44, 144, 140)), "yellow",
               dark=base("orange"))
        a.part([rect(88, 136, 24, 20, 4), rect(62, 152, 76, 22, 8)], "brown")
        a.flat(star(100, 86, 22, 0.48), WHITE, 0.9)
    elif name == "HeroDetails":  # Mibo's head beside an information mark
        badge(a, "lime")
        tab_icon(a, "Hero")
        a.part(circle(156, 52, 30), "blue")
        a.flat([rect(151, 46, 10, 24, 4), circle(156, 36, 6)], WHITE)
    elif name == "CostumeGacha":  # a standing capsule, its lid lifting off an outfit's star
        badge(a, "violet")
        a.part(rect(62, 96, 76, 76, 30), "snow")
        a.flat(rect(62, 96, 76, 10, 2), shade("stone"), 0.6)
        a.part(path("M60,84 Q60,40 100,38 Q140,40 140,84 Z", (60, 38, 140, 84)), "pink")
        a.part(star(100, 110, 30, 0.48), "yellow", dark=base("orange"))
        a.flat(effects.sparkle(152, 52, 18), WHITE)
    elif name == "RelicGuide":  # an open book with the prestige charm's drop
        badge(a, "teal")
        a.part(path("M100,64 Q70,46 34,54 L34,150 Q70,142 100,160 Z", (34, 46, 100, 160)), fill=WHITE, dark="#DDE3EE",
               lit=False)
        a.part(path("M100,64 Q130,46 166,54 L166,150 Q130,142 100,160 Z", (100, 46, 166, 160)), fill=WHITE,
               dark="#DDE3EE", lit=False)
        a.part(drop(134, 104, 30, 44, True), "teal")
        for y in (86, 104, 122):
            a.line(f"M48,{y} Q66,{y - 6} 86,{y}", color=base("stone"), width=a.sw * 0.8)
    elif name == "Share":  # three linked dots
        badge(a, "blue")
        a.line("M70,100 L134,60 M70,100 L134,140", color=WHITE, width=a.sw * 2.4)
        for cx, cy in ((66, 100), (138, 58), (138, 142)):
            a.part(circle(cx, cy, 24), "snow")
    else:
        raise KeyError(name)


MENU_BUTTONS = ["Settings", "Shop", "Missions", "Achievements", "HeroDetails", "CostumeGacha", "RelicGuide", "Share"]


def menu_icon_svg(name, px=96):
    a = Art(px)
    menu_icon(a, name)
    return a.text()


def notification_badge_svg(px=40):
    """The mark on a menu button that has news: a red dot with a white exclamation."""
    a = Art(px, outline_px=3)
    a.part(circle(100, 100, 86), "red")
    a.flat([rect(88, 40, 24, 78, 10), circle(100, 150, 14)], WHITE)
    return a.text()


# The comeback button and the regular-bonus character -----------------------------------------------------------

def comeback_svg(px):
    """While the player was away the companions kept earning: a chest brimming with points under a sleepy moon."""
    a = Art(px)
    a.flat(circle(100, 104, 94), base("yellow"), 0.3)
    a.part(path("M150,16 A34,34 0 1,0 184,60 A26,26 0 1,1 150,16 Z", (116, 16, 184, 84)), "yellow", lit=False)
    for x, y, s in ((34, 46, 16), (58, 24, 11)):
        a.line(f"M{x - s / 2},{y - s / 2} L{x + s / 2},{y - s / 2} L{x - s / 2},{y + s / 2} L{x + s / 2},{y + s / 2}",
               color=base("violet"), width=a.sw * 1.1)
    for x, y in ((70, 96), (100, 84), (130, 96), (86, 76), (116, 74)):
        effects.point_orb(a, x, y, 22)
    a.part(rect(36, 102, 128, 76, 16), "brown")
    a.part(rect(36, 102, 128, 20, 8), "yellow", lit=False)
    a.part(rect(88, 114, 24, 30, 6), "yellow")
    a.flat(circle(100, 128, 5), INK)
    return a.text()


def mibo_bou_svg(px=160):
    """The regular-bonus visitor: Mibo holding up a stick with a present tied to its end."""
    a = Art(px)
    a.flat(circle(100, 110, 92), base("pink"), 0.25)
    a.raw('<g transform="translate(6 14) scale(0.86)">')
    old = a.sw
    a.sw = old / 0.86
    hero.mibo(a, look=1.0)
    a.sw = old
    a.raw("</g>")
    a.line("M148,138 L176,22", width=a.sw * 3.2)
    a.line("M148,138 L176,22", color=base("brown"), width=a.sw * 1.4)
    a.part(ellipse(158, 142, 13, 15), fill=hero.SKIN, dark=hero.SKIN_DARK)
    a.part(rect(150, 20, 44, 40, 10), "red")
    a.part(rect(166, 20, 12, 40, 4), "yellow", lit=False)
    a.part(heart(172, 14, 11), "yellow", lit=False)
    for x, y, r in ((30, 34, 12), (134, 70, 9)):
        a.part(effects.sparkle(x, y, r), "yellow", lit=False)
    return a.text()


# The title logo ----------------------------------------------------------------------------------------------

LOGO_LETTERS = [("Q", 0.80, "red"), ("u", 0.62, "orange"), ("o", 0.62, "yellow"), ("r", 0.46, "lime"),
                ("v", 0.58, "teal"), ("a", 0.60, "sky"), ("n", 0.62, "blue"), ("e", 0.60, "violet")]
SUBTITLES = {"Japan": ("ミボのだいぼうけん", "Noto Sans CJK JP"), "English": ("Mibo's Great Journey", "Noto Sans CJK JP"),
             "ChinaTw": ("米波大冒險", "Noto Sans CJK TC")}


def logo_svg(language, w=720, h=300):
    """The game's name in bouncing letters of the palette, with a ribbon carrying the subtitle in the language."""
    subtitle, family = SUBTITLES[language]
    font = f'font-family="{family}, DejaVu Sans" font-weight="bold"'
    a = Art(w, h, view=w, outline_px=1)
    size = 142
    total = sum(adv for _, adv, _ in LOGO_LETTERS) * size
    x = (w - total) / 2
    letters = []
    for i, (ch, adv, hue) in enumerate(LOGO_LETTERS):
        cx = x + adv * size / 2
        cy = 152 + (-8 if i % 2 else 6)
        rot = (-6, 5, -4, 6, -5, 4, -6, 5)[i]
        letters.append((ch, cx, cy, rot, hue))
        x += adv * size
    # One ink silhouette under all letters (a fat outline and a drop below), then the coloured letters on top.
    for ch, cx, cy, rot, hue in letters:
        a.raw(f'<text x="{f(cx)}" y="{f(cy + 10)}" {font} font-size="{size}" text-anchor="middle" fill="{INK}" '
              f'stroke="{INK}" stroke-width="26" stroke-linejoin="round" transform="rotate({rot} {f(cx)} {f(cy)})">{ch}</text>')
    for ch, cx, cy, rot, hue in letters:
        t = f'transform="rotate({rot} {f(cx)} {f(cy)})"'
        a.raw(f'<text x="{f(cx)}" y="{f(cy)}" {font} font-size="{size}" text-anchor="middle" fill="{WHITE}" '
              f'stroke="{WHITE}" stroke-width="12" stroke-linejoin="round" {t}>{ch}</text>')
        a.raw(f'<text x="{f(cx)}" y="{f(cy)}" {font} font-size="{size}" text-anchor="middle" fill="{shade(hue)}" {t}>{ch}</text>')
        cid = a.uid("lt")
        a.defs.append(f'<clipPath id="{cid}"><text x="{f(cx)}" y="{f(cy)}" {font} font-size="{size}" text-anchor="middle" '
                      f'{t}>{ch}</text></clipPath>')
        a.raw(f'<g clip-path="url(#{cid})"><text x="{f(cx - 5)}" y="{f(cy - 6)}" {font} font-size="{size}" '
              f'text-anchor="middle" fill="{base(hue)}" {t}>{ch}</text></g>')
    # Mibo's sprout growing out of the Q.
    qx, qy = letters[0][1], letters[0][2]
    a.raw(f'<path d="M{f(qx + 14)},{f(qy - 96)} Q{f(qx + 10)},{f(qy - 118)} {f(qx + 18)},{f(qy - 128)}" fill="none" '
          f'stroke="{INK}" stroke-width="7" stroke-linecap="round"/>')
    a.sw = 3.5
    a.part(effects._leaf(qx + 18, qy - 126, 50, 17, -30), "lime")
    a.part(effects._leaf(qx + 18, qy - 126, 38, 13, -150), "green")
    # The ribbon.
    rw, ry, rh = 430 if language == "English" else 380, 206, 64
    rx = (w - rw) / 2
    a.sw = 3
    for s in (-1, 1):
        ex = rx - 30 if s < 0 else rx + rw + 30
        inner = rx + 26 if s < 0 else rx + rw - 26
        a.part(rounded_poly([(inner, ry + 14), (ex, ry + 12), (ex + s * -16, ry + 14 + rh / 2), (ex, ry + rh + 16),
                             (inner, ry + rh + 16)], 6), "green", fill=shade("green"), dark=None)
    a.part(rect(rx, ry, rw, rh, 24), "green", lit=False)
    a.raw(f'<rect x="{f(rx + 14)}" y="{f(ry + 7)}" width="{f(rw - 28)}" height="8" rx="4" fill="{WHITE}" opacity="0.4"/>')
    sub_size = 34 if language == "English" else 38
    a.raw(f'<text x="{f(w / 2)}" y="{f(ry + rh / 2 + sub_size * 0.36)}" {font} font-size="{sub_size}" text-anchor="middle" '
          f'fill="{WHITE}" stroke="{shade("green")}" stroke-width="6" stroke-linejoin="round" paint-order="stroke">'
          f'{subtitle.replace(chr(39), "&#8217;")}</text>')
    for sx, sy, r in ((52, 70, 22), (668, 60, 18), (640, 232, 14), (84, 240, 12)):
        a.part(effects.sparkle(sx, sy, r), "yellow", lit=False)
    return a.text()


def daily_bonus_icon_svg(name, px=96):
    """The calendar's reward icons (points, gems, bombs, costume tickets, a roulette chance) and its stamp."""
    a = Art(px)
    if name in CURRENCIES:
        currency_icon(a, name)
    elif name == "Bomb":
        item_icon(a, name)
    elif name == "CostumeTicket":  # a ticket with a notched edge and a star
        a.flat(circle(100, 100, 90), base("teal"), 0.25)
        a.part(rounded_poly([(26, 58), (174, 58), (174, 84), (162, 100), (174, 116), (174, 142), (26, 142), (26, 116),
                             (38, 100), (26, 84)], 8), "teal")
        a.line("M72,66 L72,134", color=light("teal"), width=a.sw * 0.8)
        a.part(effects.sparkle(122, 100, 26), "yellow", lit=False)
    elif name == "RouletteChance":  # a wheel of four colours under its pointer
        a.flat(circle(100, 104, 90), base("orange"), 0.25)
        a.part(circle(100, 108, 70), "yellow")
        for i, hue in enumerate(("red", "sky", "green", "violet")):
            t0, t1 = math.radians(90 * i - 90), math.radians(90 * i)
            a.flat(path(f"M100,108 L{f(100 + 62 * math.cos(t0))},{f(108 + 62 * math.sin(t0))} A62,62 0 0,1 "
                        f"{f(100 + 62 * math.cos(t1))},{f(108 + 62 * math.sin(t1))} Z", (38, 46, 162, 170)), base(hue))
        a.part(circle(100, 108, 14), "stone")
        a.part(rounded_poly([(86, 20), (114, 20), (100, 46)], 4), "red")
    elif name == "Stamp":  # the red "received" seal, drawn over a day that is done
        a.raw(f'<circle cx="100" cy="100" r="82" fill="none" stroke="{base("red")}" stroke-width="12" opacity="0.9"/>')
        a.raw(f'<circle cx="100" cy="100" r="64" fill="none" stroke="{base("red")}" stroke-width="5" opacity="0.9"/>')
        a.raw(f'<path d="M64,102 L90,128 L140,72" fill="none" stroke="{base("red")}" stroke-width="18" '
              f'stroke-linecap="round" stroke-linejoin="round" opacity="0.9"/>')
    return a.text()


DAILY_BONUS_ICONS = ["Point", "Gem", "Bomb", "CostumeTicket", "RouletteChance", "Stamp"]

# The gem shop's products: a growing heap of gems (x, y, size, back to front), and the special pack.
SHOP_GEM_HEAPS = {
    "Gem1": [(100, 104, 1.2)],
    "Gem2": [(70, 112, 0.9), (130, 96, 0.9)],
    "Gem3": [(58, 124, 0.75), (142, 124, 0.75), (100, 84, 0.85)],
    "Gem4": [(54, 88, 0.62), (146, 88, 0.62), (62, 138, 0.7), (138, 138, 0.7), (100, 110, 0.8)],
    "Gem5": [(46, 84, 0.55), (154, 84, 0.55), (100, 58, 0.6), (56, 140, 0.62), (144, 140, 0.62), (100, 118, 0.78)],
}
SHOP_PRODUCTS = list(SHOP_GEM_HEAPS) + ["SpecialPack"]


def shop_icon_svg(name, px=96):
    """A gem shop row's picture: the gems a pack holds, or the special pack (a present with a gem on it)."""
    a = Art(px)
    if name == "SpecialPack":
        a.flat(circle(100, 104, 90), base("yellow"), 0.25)
        a.part(rounded_poly([(36, 96), (164, 96), (164, 176), (36, 176)], 10), "yellow", dark=base("orange"))
        a.part(rounded_poly([(28, 76), (172, 76), (172, 104), (28, 104)], 8), "orange")
        a.part(rounded_poly([(88, 76), (112, 76), (112, 176), (88, 176)], 4), "red", lit=False)
        gem(a, 100, 52, 0.55, "pink")
        a.flat(effects.sparkle(160, 40, 14), WHITE)
    else:
        a.flat(circle(100, 104, 90), base("pink"), 0.25)
        for x, y, size in SHOP_GEM_HEAPS[name]:
            gem(a, x, y, size, "pink")
        a.flat(effects.sparkle(164, 42, 14), WHITE)
    return a.text()

LANGUAGES = ["Japan", "English", "ChinaTw"]


CLOSET_HUES = ["sky", "green", "violet"]


def closet_badge_svg(number, px=96):
    """The selected closet's badge beside the hero: a wardrobe of the closet's colour with its number of knobs."""
    a = Art(px)
    hue = CLOSET_HUES[number - 1]
    a.part(rect(40, 24, 120, 156, 14), hue)
    a.line("M100,30 L100,174", color=shade(hue), width=a.sw * 1.4)
    for k in range(number):
        y = 88 + (k - (number - 1) / 2) * 26
        a.flat(circle(88, y, 8), WHITE)
        a.flat(circle(112, y, 8), WHITE)
    return a.text()


VIP_HUES = ["brown", "stone", "yellow", "violet"]


def vip_icon_svg(level, px=96):
    """The VIP level's badge: a crown of the level's metal on a round plate, with one star a level under it."""
    a = Art(px)
    hue = VIP_HUES[level - 1]
    badge(a, hue)
    a.part(poly([(46, 128), (40, 66), (72, 92), (100, 52), (128, 92), (160, 66), (154, 128)]), "yellow",
           dark=base("orange"))
    for k in range(level):
        x = 100 + (k - (level - 1) / 2) * 26
        a.flat(star(x, 148, 12, 0.5), WHITE)
    return a.text()


def costume_ticket_svg(px=96):
    """A costume ticket: a pink stub with a notch on each side and a ribbon mark."""
    a = Art(px)
    a.part(path("M20,60 L180,60 L180,88 A14,14 0 0,0 180,116 L180,144 L20,144 L20,116 A14,14 0 0,0 20,88 Z",
                (20, 60, 180, 144)), "pink")
    a.line("M64,66 L64,138", color=shade("pink"), width=a.sw)
    a.part(star(118, 102, 28, 0.5), "yellow", dark=base("orange"))
    return a.text()


def guide_arrow_svg(px=96):
    """The tutorial's guide: a fat yellow arrow pointing down at the button to press."""
    a = Art(px)
    a.part(poly([(70, 16), (130, 16), (130, 96), (172, 96), (100, 184), (28, 96), (70, 96)]), "yellow",
           dark=base("orange"))
    return a.text()


def roulette_disc_svg(px=512):
    """A plain white disc: the roulette tints it for each sector's slice and for the winning sector's light."""
    a = Art(px)
    a.raw(f'<circle cx="100" cy="100" r="99" fill="{WHITE}"/>')
    return a.text()


def roulette_rim_svg(px=512):
    """The wheel's rim: a wooden ring with gold studs, open in the middle so the slices show through."""
    a = Art(px, outline_px=6)
    a.raw(f'<circle cx="100" cy="100" r="94" fill="none" stroke="{INK}" stroke-width="{f(a.sw * 3.6)}"/>')
    a.raw(f'<circle cx="100" cy="100" r="94" fill="none" stroke="{base("brown")}" stroke-width="{f(a.sw * 2.4)}"/>')
    for i in range(16):
        t = math.radians(360 / 16 * i)
        a.part(circle(100 + 94 * math.cos(t), 100 + 94 * math.sin(t), 3.2), "yellow", lit=False)
    a.part(circle(100, 100, 13), "stone")
    a.part(circle(100, 100, 6), "yellow", lit=False)
    return a.text()


def roulette_arrow_svg(px=64, py=200):
    """The wheel's pointer: a red needle from the hub to the rim, its tip at the top."""
    a = Art(px, py, view=64, view_h=200, outline_px=4)
    a.part(poly([(32, 4), (52, 54), (38, 54), (38, 196), (26, 196), (26, 54), (12, 54)]), "red")
    return a.text()


def roulette_icon_svg(name, px=96):
    """The sector marks of a miss (a grey cloud with a drop) and of the full set's jackpot (a crown on a star)."""
    a = Art(px)
    if name == "Miss":
        a.part(rounded_poly([(40, 120), (48, 82), (80, 70), (102, 48), (140, 58), (160, 92), (164, 124)], 22), "stone")
        a.part(drop(116, 150, 20, 30), "sky", lit=False)
    else:
        a.part(star(100, 104, 88, 0.55), "yellow", dark=base("orange"))
        a.part(rounded_poly([(64, 118), (60, 70), (84, 92), (100, 62), (116, 92), (140, 70), (136, 118)], 6), "red")
    return a.text()


def costume_gacha_box_svg(px=256):
    """The outfit draw's box, shaking before it opens: a violet present with a gold ribbon and bow."""
    a = Art(px)
    a.part(rounded_poly([(34, 84), (166, 84), (166, 180), (34, 180)], 10), "violet")
    a.part(rounded_poly([(24, 62), (176, 62), (176, 94), (24, 94)], 8), "violet")
    a.part(rounded_poly([(88, 62), (112, 62), (112, 180), (88, 180)], 4), "yellow", lit=False)
    a.part(rounded_poly([(100, 60), (62, 30), (58, 56)], 10), "yellow", dark=base("orange"))
    a.part(rounded_poly([(100, 60), (138, 30), (142, 56)], 10), "yellow", dark=base("orange"))
    a.part(circle(100, 58, 10), "yellow", dark=base("orange"))
    a.flat(effects.sparkle(164, 44, 14), WHITE)
    return a.text()


def costume_rarity_svg(rarity, px=240, py=80):
    """A piece's rarity: one gold star a step, on a dark plate that reads over any picture."""
    a = Art(px, py, view=300, view_h=100)
    a.part(rounded_poly([(6, 14), (294, 14), (294, 86), (6, 86)], 30), "night", lit=False)
    for k in range(rarity):
        x = 150 + (k - (rarity - 1) / 2) * 84
        a.part(star(x, 52, 34, 0.5), "yellow", dark=base("orange"))
    return a.text()


def all_ui():
    out = {
        "UI/Dialog/Frame": dialog_frame_svg(),
        "UI/Dialog/Header": dialog_header_svg(),
        "UI/Dialog/ListWell": list_well_svg(),
        "UI/Buttons/ButtonYes": button_svg("green"),
        "UI/Buttons/ButtonNo": button_svg("stone"),
        "UI/Buttons/ButtonBlue": button_svg("blue"),
        "UI/Buttons/ButtonOrange": button_svg("orange"),
        "UI/Buttons/ButtonRed": button_svg("red"),
        "UI/Buttons/ButtonClose": close_button_svg(),
        "UI/Gauges/GaugeFrame": gauge_frame_svg(),
        "UI/Gauges/SkillCooldown": cooldown_svg(),
        "UI/Gauges/SliderKnob": slider_knob_svg(),
        "UI/Tutorial/GuideArrow": guide_arrow_svg(),
        "Bonus/ComebackButton": comeback_svg(160),
        "Bonus/ComebackButtonPortrait": comeback_svg(128),
        "Bonus/miboBou": mibo_bou_svg(),
    }
    for name, hue in (("Hp", "red"), ("Skill", "sky"), ("Time", "yellow"), ("Stage", "green")):
        out[f"UI/Gauges/GaugeFill{name}"] = gauge_fill_svg(hue)
    for name in SKILLS:
        out[f"UI/SkillIcons/{name}"] = skill_icon_svg(name)
    for name in ITEMS:
        out[f"UI/ItemIcons/{name}"] = item_icon_svg(name)
    for name in ENHANCEMENTS:
        out[f"UI/EnhancementIcons/{name}"] = enhancement_icon_svg(name)
    for name in CURRENCIES:
        out[f"UI/CurrencyIcons/{name}"] = currency_icon_svg(name)
    for name in TABS:
        out[f"UI/TabIcons/{name}"] = tab_icon_svg(name)
    for name in MENU_BUTTONS:
        out[f"UI/MenuIcons/{name}"] = menu_icon_svg(name)
    out["UI/MenuIcons/NotificationBadge"] = notification_badge_svg()
    for name in DAILY_BONUS_ICONS:
        out[f"UI/DailyBonus/{name}"] = daily_bonus_icon_svg(name)
    for name in SHOP_PRODUCTS:
        out[f"UI/ShopIcons/{name}"] = shop_icon_svg(name)
    for number in (1, 2, 3):
        out[f"UI/Closet/Badge{number}"] = closet_badge_svg(number)
    out["UI/CurrencyIcons/CostumeTicket"] = costume_ticket_svg()
    out["UI/Roulette/Disc"] = roulette_disc_svg()
    out["UI/Roulette/Rim"] = roulette_rim_svg()
    out["UI/Roulette/Arrow"] = roulette_arrow_svg()
    for name in ("Miss", "Jackpot"):
        out[f"UI/Roulette/{name}"] = roulette_icon_svg(name)
    for level in (1, 2, 3, 4):
        out[f"UI/Vip/Level{level}"] = vip_icon_svg(level)
    out["UI/CostumeGacha/Box"] = costume_gacha_box_svg()
    for rarity in (1, 2, 3):
        out[f"UI/CostumeGacha/Rarity{rarity}"] = costume_rarity_svg(rarity)
    for lang in LANGUAGES:
        out[f"Title/TitleLogo_{lang}"] = logo_svg(lang)
    return out
