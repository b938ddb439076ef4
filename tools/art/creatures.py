"""The enemies, sub-enemies and bosses: one body spec per enemy, drawn by shared body shapes and features."""
import math

from svg import (INK, WHITE, Art, base, circle, cloud_shapes, drop, ellipse, eyes, f, face, ghost, gumdrop, heart,
                 light, path, poly, rect, rounded_poly, shade, star)

# name: shape, hue, features, options
ENEMIES = {
    # meadow
    "Puffball": dict(shape="cloud", hue="pink", feats=["fluff"]),
    "Hopper": dict(shape="gumdrop", hue="green", feats=["feet", "frog_eyes"], w=140, h=104, cy=128, face_dy=6),
    "Sprout": dict(shape="gumdrop", hue="lime", feats=["sprout", "feet"]),
    # forest
    "Acorn": dict(shape="acorn", hue="brown", feats=["acorn_cap"], alt="orange"),
    "Mothling": dict(scale=0.8, shape="round", hue="violet", feats=["moth_wings", "antenna", "belly"], alt="pink"),
    "Barkback": dict(shape="square", hue="brown", feats=["leaves_back", "bark", "feet"], alt="green"),
    # lakeside
    "Bubblet": dict(shape="round", hue="sky", feats=["bubbles"], lit_big=True),
    "Reedling": dict(scale=0.88, shape="tall", hue="teal", feats=["reeds", "belly"], alt="lime"),
    "Shellkin": dict(shape="gumdrop", hue="pink", feats=["shell_spiral", "feet"], alt="sand"),
    # canyon
    "Pebblit": dict(shape="round", hue="stone", feats=["cracks", "spots"], w=128, h=116, cy=122),
    "Dustdevil": dict(shape="swirl", hue="sand", feats=["wind"], mood="angry"),
    "Crag": dict(shape="gem", hue="brown", feats=["spikes", "cracks"], mood="angry"),
    # desert
    "Sandworm": dict(shape="worm", hue="sand", feats=[], alt="orange"),
    "Dunecat": dict(scale=0.92, shape="gumdrop", hue="orange", feats=["cat_ears", "whiskers", "tail_cat"], mouth="cat"),
    "Scarab": dict(shape="bug", hue="blue", feats=["antenna"], alt="teal"),
    # oasis
    "Palmet": dict(scale=0.92, shape="gumdrop", hue="green", feats=["fronds", "feet"], alt="brown", body_hue="sand"),
    "Mirage": dict(shape="ghost", hue="violet", feats=["sparkles"], opacity=0.92),
    "Lotus": dict(scale=0.9, shape="gumdrop", hue="pink", feats=["petals"], alt="yellow", w=120, h=100, cy=128),
    # snowfield
    "Snowpuff": dict(shape="cloud", hue="snow", feats=["frost"]),
    "Icicle": dict(shape="drop_down", hue="sky", feats=["frost"], w=120, h=150),
    "Yetikin": dict(scale=0.94, shape="gumdrop", hue="snow", feats=["horns", "fur", "feet"], alt="sky", mood="angry"),
    # glacier
    "Frostbat": dict(scale=0.84, shape="round", hue="blue", feats=["bat_wings", "fangs"], w=110, h=104, cy=108, alt="sky"),
    "Floe": dict(shape="square", hue="sky", feats=["frost", "ice_cap"], alt="snow"),
    "Glacierkin": dict(shape="gem", hue="teal", feats=["crystals"], alt="sky"),
    # volcano
    "Emberling": dict(shape="drop", hue="orange", feats=["flame_top", "embers"], alt="yellow"),
    "Cinder": dict(shape="round", hue="night", feats=["lava_cracks", "embers"], alt="orange", mood="angry"),
    "Magmite": dict(shape="gumdrop", hue="red", feats=["lava_top", "feet"], alt="yellow", mood="angry"),
    # ashland
    "Ashwisp": dict(shape="ghost", hue="stone", feats=["wisp_flame"], alt="violet"),
    "Smog": dict(shape="cloud", hue="night", feats=["smoke"], mood="sleepy"),
    "Charcoal": dict(shape="square", hue="night", feats=["lava_cracks"], alt="orange", mood="angry"),
    # sky garden
    "Petalwing": dict(scale=0.84, shape="round", hue="pink", feats=["petal_wings", "sprout"], w=112, h=108, cy=112, alt="yellow"),
    "Zephyr": dict(shape="swirl", hue="teal", feats=["wind"]),
    "Cloudlet": dict(shape="cloud", hue="snow", feats=["sun_badge"], alt="yellow"),
    # cloud castle
    "Knightlet": dict(shape="gumdrop", hue="stone", feats=["plume", "helmet", "feet"], alt="red"),
    "Gargoyle": dict(scale=0.76, shape="gumdrop", hue="stone", feats=["dragon_wings", "horns", "feet"], alt="violet",
                     mood="angry"),
    "Wyvernet": dict(scale=0.74, shape="round", hue="green", feats=["dragon_wings", "horns", "belly", "tail_dragon"],
                     alt="yellow"),
    # ruins
    "Golemite": dict(shape="square", hue="sand", feats=["rune", "cracks", "feet"], alt="teal"),
    "Relic": dict(shape="urn", hue="yellow", feats=["rune"], alt="teal"),
    "Specter": dict(shape="ghost", hue="violet", feats=["chain"], alt="stone", opacity=0.9, mood="angry"),
    # swamp
    "Bogling": dict(shape="gumdrop", hue="lime", feats=["drips", "spots"], alt="green", body_hue="green"),
    "Mireeye": dict(shape="round", hue="violet", feats=["tentacles"], one_eye=True, alt="pink"),
    "Toadstool": dict(shape="mushroom", hue="red", feats=[], alt="sand", body_hue="sand"),
    # crystal cave
    "Shardling": dict(shape="gem", hue="pink", feats=["crystals"], alt="violet"),
    "Prism": dict(shape="triangle", hue="violet", feats=["rainbow"], alt="sky"),
    "Geode": dict(shape="round", hue="stone", feats=["crystals"], alt="violet", w=130, h=118, cy=122),
    # starfield
    "Comet": dict(scale=0.8, shape="round", hue="yellow", feats=["tail_comet"], w=104, h=104, cx=88, alt="sky"),
    "Nebula": dict(shape="cloud", hue="violet", feats=["stars"], alt="pink"),
    "Starling": dict(shape="star", hue="yellow", feats=["sparkles"], alt="orange"),
}


class Body:
    def __init__(self, spec):
        self.spec = spec
        self.shape = spec["shape"]
        self.hue = spec.get("body_hue", spec["hue"])
        self.alt = spec.get("alt", spec["hue"])
        defaults = {"round": (120, 120, 110), "tall": (104, 140, 112), "square": (126, 118, 118),
                    "drop": (118, 146, 110), "ghost": (120, 134, 110), "cloud": (150, 112, 116),
                    "gem": (124, 140, 110), "star": (150, 150, 108), "mushroom": (150, 140, 110),
                    "worm": (150, 120, 120), "bug": (140, 104, 124), "acorn": (112, 132, 116),
                    "swirl": (120, 140, 112), "urn": (116, 132, 116), "triangle": (140, 132, 116),
                    "drop_down": (120, 150, 110)}
        w, h, cy = defaults.get(self.shape, (130, 120, 118))
        self.w = spec.get("w", w)
        self.h = spec.get("h", h)
        self.cx = spec.get("cx", 100)
        self.cy = spec.get("cy", cy)

    @property
    def top(self):
        return self.cy - self.h / 2

    @property
    def bot(self):
        return self.cy + self.h / 2

    def shapes(self):
        cx, cy, w, h = self.cx, self.cy, self.w, self.h
        s = self.shape
        if s == "gumdrop":
            return [gumdrop(cx, cy, w, h)]
        if s == "round":
            return [ellipse(cx, cy, w / 2, h / 2)]
        if s == "tall":
            return [rect(cx - w / 2, cy - h / 2, w, h, w * 0.48)]
        if s == "square":
            return [rect(cx - w / 2, cy - h / 2, w, h, w * 0.22)]
        if s == "drop":
            return [drop(cx, cy, w, h, True)]
        if s == "drop_down":
            return [drop(cx, cy, w, h, False)]
        if s == "ghost":
            return [ghost(cx, cy, w, h)]
        if s == "cloud":
            return cloud_shapes(cx, cy, w, h)
        if s == "gem":
            return [rounded_poly([(cx - w * 0.3, cy - h / 2), (cx + w * 0.3, cy - h / 2), (cx + w / 2, cy - h * 0.12),
                                  (cx, cy + h / 2), (cx - w / 2, cy - h * 0.12)], 10)]
        if s == "triangle":
            return [rounded_poly([(cx, cy - h / 2), (cx + w / 2, cy + h / 2), (cx - w / 2, cy + h / 2)], 16)]
        if s == "star":
            return [star(cx, cy + 6, w / 2, 0.55)]
        if s == "urn":
            return [path(f"M{f(cx - w * 0.22)},{f(cy - h / 2)} L{f(cx + w * 0.22)},{f(cy - h / 2)} "
                         f"C{f(cx + w * 0.2)},{f(cy - h * 0.3)} {f(cx + w * 0.55)},{f(cy - h * 0.2)} {f(cx + w * 0.5)},{f(cy + h * 0.15)} "
                         f"C{f(cx + w * 0.45)},{f(cy + h * 0.5)} {f(cx - w * 0.45)},{f(cy + h * 0.5)} {f(cx - w * 0.5)},{f(cy + h * 0.15)} "
                         f"C{f(cx - w * 0.55)},{f(cy - h * 0.2)} {f(cx - w * 0.2)},{f(cy - h * 0.3)} {f(cx - w * 0.22)},{f(cy - h / 2)} Z",
                         (cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2))]
        if s == "swirl":
            return [drop(cx, cy, w, h, False)]
        if s == "acorn":
            return [ellipse(cx, cy + h * 0.08, w / 2, h * 0.42)]
        if s == "bug":
            return [ellipse(cx + w * 0.08, cy, w / 2, h / 2)]
        if s == "mushroom":  # the stem is the body; the cap is a feature
            return [rect(cx - w * 0.3, cy - h * 0.05, w * 0.6, h * 0.55, w * 0.2)]
        if s == "worm":
            return [circle(cx + w * 0.32, cy + h * 0.3, h * 0.2), circle(cx + w * 0.05, cy + h * 0.22, h * 0.24),
                    circle(cx - w * 0.18, cy, h * 0.3)]
        raise ValueError(s)

    def face_pos(self):
        s = self.shape
        cx, cy = self.cx - self.w * 0.08, self.cy + self.spec.get("face_dy", 0)
        if s in ("gumdrop", "square", "urn"):
            cy += 4
        if s == "drop":
            cy += self.h * 0.15
        if s in ("drop_down", "swirl"):
            cy -= self.h * 0.12
        if s == "gem":
            cy -= self.h * 0.08
        if s == "triangle":
            cy += self.h * 0.15
        if s == "mushroom":
            cy += self.h * 0.2
        if s == "acorn":
            cy += self.h * 0.12
        if s == "worm":
            cx, cy = self.cx - self.w * 0.22, self.cy - 2
        if s == "bug":
            cx, cy = self.cx - self.w * 0.33, self.cy + 6
        return cx, cy


def draw_body(a, b, opacity=1.0):
    shapes = b.shapes()
    if b.shape == "worm":  # segments outlined one by one, back to front
        for s in shapes:
            a.part(s, b.hue, opacity=opacity)
        return
    if b.shape == "bug":  # a beetle: the shell, and the head in front of it carrying the face
        a.part(shapes, b.hue)
        a.line(f"M{f(b.cx + b.w * 0.2)},{f(b.top + 6)} Q{f(b.cx + b.w * 0.1)},{f(b.cy)} {f(b.cx + b.w * 0.2)},{f(b.bot - 6)}",
               width=a.sw)
        a.part(circle(b.cx - b.w * 0.3, b.cy + 6, b.h * 0.4), fill="#FFF1E0", dark="#F2CF8E")
        return
    a.part(shapes, b.hue, opacity=opacity)


# Features: drawn behind the body (back) or over it (front). Each takes (art, body).

def _leaf(cx, cy, length, width, angle):
    r = math.radians(angle)
    tx, ty = cx + math.cos(r) * length, cy + math.sin(r) * length
    nx, ny = -math.sin(r) * width, math.cos(r) * width
    mx, my = (cx + tx) / 2, (cy + ty) / 2
    d = f"M{f(cx)},{f(cy)} Q{f(mx + nx)},{f(my + ny)} {f(tx)},{f(ty)} Q{f(mx - nx)},{f(my - ny)} {f(cx)},{f(cy)} Z"
    return path(d, (min(cx, tx) - width, min(cy, ty) - width, max(cx, tx) + width, max(cy, ty) + width))


def back_cat_ears(a, b):
    for s in (-1, 1):
        x = b.cx + s * b.w * 0.28
        a.part(rounded_poly([(x - 20, b.top + 24), (x + s * 6, b.top - 22), (x + 22, b.top + 22)], 6), b.hue)
        a.flat(rounded_poly([(x - 9, b.top + 18), (x + s * 4, b.top - 6), (x + 11, b.top + 16)], 3), "#FF9FB8")


def back_horns(a, b):
    for s in (-1, 1):
        x = b.cx + s * b.w * 0.26
        a.part(path(f"M{f(x - 10)},{f(b.top + 18)} Q{f(x + s * 4)},{f(b.top - 4)} {f(x + s * 22)},{f(b.top - 18)} "
                    f"Q{f(x + s * 14)},{f(b.top + 8)} {f(x + 12)},{f(b.top + 20)} Z",
                    (x - 22, b.top - 18, x + 22, b.top + 20)), "sand")


def back_bat_wings(a, b):
    for s in (-1, 1):
        x0 = b.cx + s * b.w * 0.35
        pts = [(x0, b.cy - 20), (x0 + s * 40, b.cy - 46), (x0 + s * 56, b.cy - 10), (x0 + s * 42, b.cy - 2),
               (x0 + s * 36, b.cy + 16), (x0 + s * 18, b.cy + 6), (x0, b.cy + 20)]
        a.part(rounded_poly(pts, 5), b.alt)


def back_moth_wings(a, b):
    for s in (-1, 1):
        a.part(ellipse(b.cx + s * 62, b.cy - 22, 34, 44, s * 30), b.alt)
        a.part(ellipse(b.cx + s * 54, b.cy + 26, 22, 26, s * -20), b.alt)
        a.flat(circle(b.cx + s * 66, b.cy - 28, 11), light(b.alt))


def back_petal_wings(a, b):
    for s in (-1, 1):
        a.part(_leaf(b.cx + s * 30, b.cy - 6, 62, 24, -90 + s * 55), b.alt)
        a.part(_leaf(b.cx + s * 30, b.cy + 6, 46, 18, -90 + s * 100), "pink")


def back_dragon_wings(a, b):
    for s in (-1, 1):
        x0, y0 = b.cx + s * b.w * 0.3, b.cy - 6
        tip = (x0 + s * 62, b.top - 16)
        p1, p2, p3 = (x0 + s * 60, b.cy + 6), (x0 + s * 38, b.cy + 12), (x0 + s * 16, b.cy + 14)
        d = (f"M{f(x0)},{f(y0)} Q{f(x0 + s * 14)},{f(b.top - 26)} {f(tip[0])},{f(tip[1])} "
             f"L{f(p1[0])},{f(p1[1])} Q{f(x0 + s * 50)},{f(b.cy - 6)} {f(p2[0])},{f(p2[1])} "
             f"Q{f(x0 + s * 28)},{f(b.cy - 2)} {f(p3[0])},{f(p3[1])} Z")
        a.part(path(d, (min(x0, tip[0]), tip[1], max(x0, tip[0]), p3[1])), b.alt)
        for px, py in (p1, p2):
            a.line(f"M{f(tip[0] - s * 4)},{f(tip[1] + 8)} L{f(px - s * 2)},{f(py - 6)}", color=shade(b.alt), width=a.sw * 0.9)


def back_fairy_wings(a, b):
    for s in (-1, 1):
        a.part(ellipse(b.cx + s * 46, b.cy - 28, 30, 40, s * 35), fill="#E6F6FF", dark="#B0E0FF", opacity=0.95)
        a.part(ellipse(b.cx + s * 40, b.cy + 18, 20, 24, s * -25), fill="#E6F6FF", dark="#B0E0FF", opacity=0.95)


def back_tail_comet(a, b):
    x = b.cx + b.w * 0.4
    for i, (hue, wdt) in enumerate([("sky", 34), ("snow", 22)]):
        a.part(path(f"M{f(x - 8)},{f(b.cy - wdt)} Q{f(x + 40)},{f(b.cy - wdt * 1.2)} {f(x + 70 - i * 12)},{f(b.cy - 40 + i * 6)} "
                    f"Q{f(x + 44)},{f(b.cy + wdt * 0.4)} {f(x - 8)},{f(b.cy + wdt)} Z", (x - 8, b.cy - 50, x + 92, b.cy + wdt)),
               hue, lit=False)


def back_tail_cat(a, b):
    a.line(f"M{f(b.cx + b.w * 0.4)},{f(b.bot - 20)} Q{f(b.cx + b.w * 0.75)},{f(b.bot - 30)} {f(b.cx + b.w * 0.62)},{f(b.top + 30)}",
           width=a.sw * 5.2)
    a.line(f"M{f(b.cx + b.w * 0.4)},{f(b.bot - 20)} Q{f(b.cx + b.w * 0.75)},{f(b.bot - 30)} {f(b.cx + b.w * 0.62)},{f(b.top + 30)}",
           color=base(b.hue), width=a.sw * 3.2)


def back_tail_dragon(a, b):
    a.part(path(f"M{f(b.cx + 40)},{f(b.bot - 30)} Q{f(b.cx + 86)},{f(b.bot)} {f(b.cx + 92)},{f(b.bot - 40)} "
                f"L{f(b.cx + 80)},{f(b.bot - 20)} Q{f(b.cx + 70)},{f(b.bot - 14)} {f(b.cx + 40)},{f(b.bot - 10)} Z",
                (b.cx + 40, b.bot - 40, b.cx + 92, b.bot)), b.hue)


def back_fronds(a, b):
    for ang in (-160, -125, -90, -55, -20):
        a.part(_leaf(b.cx, b.top + 14, 64, 16, ang), "green")


def back_petals(a, b):
    for ang in range(-180, 1, 30):
        a.part(_leaf(b.cx, b.cy + 10, b.w * 0.62, 20, ang), "pink" if ang % 60 else "yellow")


def back_reeds(a, b):
    for dx, hgt, ang in ((-34, 70, -110), (30, 80, -72), (4, 92, -92)):
        a.part(_leaf(b.cx + dx, b.top + 30, hgt, 10, ang), b.alt)


def back_leaves_back(a, b):
    for ang in (-150, -110, -70, -30):
        a.part(_leaf(b.cx, b.top + 20, 52, 16, ang), "green")


def back_spikes(a, b):
    for i, ang in enumerate((-150, -115, -65, -30)):
        r = math.radians(ang)
        x, y = b.cx + math.cos(r) * b.w * 0.36, b.cy + math.sin(r) * b.h * 0.36
        a.part(rounded_poly([(x - 12, y + 6), (x + math.cos(r) * 34, y + math.sin(r) * 34), (x + 12, y + 6)], 4), "stone")


def back_plume(a, b):
    a.part(path(f"M{f(b.cx)},{f(b.top + 6)} C{f(b.cx + 10)},{f(b.top - 40)} {f(b.cx + 60)},{f(b.top - 36)} {f(b.cx + 64)},{f(b.top - 6)} "
                f"C{f(b.cx + 40)},{f(b.top - 20)} {f(b.cx + 20)},{f(b.top - 6)} {f(b.cx + 14)},{f(b.top + 8)} Z",
                (b.cx, b.top - 36, b.cx + 64, b.top + 8)), b.alt)


def back_tentacles(a, b):
    for dx in (-34, -10, 14, 38):
        a.line(f"M{f(b.cx + dx)},{f(b.bot - 16)} q{f(-10)},{f(22)} {f(4)},{f(34)}", width=a.sw * 4.4)
        a.line(f"M{f(b.cx + dx)},{f(b.bot - 16)} q{f(-10)},{f(22)} {f(4)},{f(34)}", color=base(b.alt), width=a.sw * 2.4)


def back_crystals_back(a, b):
    pass


def back_smoke(a, b):
    a.flat([circle(b.cx + 50, b.top + 4, 14), circle(b.cx + 66, b.top - 18, 10), circle(b.cx + 76, b.top - 36, 7)],
           base("stone"), 0.7)


BACK = {k[5:]: v for k, v in globals().items() if k.startswith("back_")}


def front_sprout(a, b):
    x, y = b.cx + 4, b.top + 6
    a.line(f"M{f(x)},{f(y + 6)} Q{f(x - 2)},{f(y - 10)} {f(x + 2)},{f(y - 18)}", width=a.sw * 1.2)
    a.part(_leaf(x + 2, y - 16, 34, 12, -30), "lime")
    a.part(_leaf(x + 2, y - 16, 28, 10, -150), "green")


def front_antenna(a, b):
    for s in (-1, 1):
        x = b.cx + s * 16 - 8
        a.line(f"M{f(x)},{f(b.top + 8)} Q{f(x + s * 4)},{f(b.top - 14)} {f(x + s * 16)},{f(b.top - 22)}", width=a.sw * 1.1)
        a.part(circle(x + s * 16, b.top - 22, 7), b.alt)


def front_feet(a, b):
    for s in (-1, 1):
        a.part(ellipse(b.cx + s * b.w * 0.24, b.bot - 2, 17, 10), b.hue)


def front_frog_eyes(a, b):
    for s in (-1, 1):
        a.part(circle(b.cx - 8 + s * 24, b.top + 6, 17), b.hue)


def front_acorn_cap(a, b):
    cap = path(f"M{f(b.cx - b.w * 0.58)},{f(b.cy - 6)} C{f(b.cx - b.w * 0.6)},{f(b.top - 14)} {f(b.cx + b.w * 0.6)},{f(b.top - 14)} "
               f"{f(b.cx + b.w * 0.58)},{f(b.cy - 6)} Q{f(b.cx)},{f(b.cy + 8)} {f(b.cx - b.w * 0.58)},{f(b.cy - 6)} Z",
               (b.cx - b.w * 0.6, b.top - 10, b.cx + b.w * 0.6, b.cy + 4))
    a.part(cap, "brown", fill=shade("brown"), dark="#7A4A2C")
    for i in range(5):
        x = b.cx - b.w * 0.4 + i * b.w * 0.2
        a.line(f"M{f(x - 8)},{f(b.cy - 14)} L{f(x + 8)},{f(b.top + 8)}", color="#7A4A2C", width=a.sw * 0.8)
    a.line(f"M{f(b.cx)},{f(b.top - 8)} q4,-14 12,-16", width=a.sw * 1.6)


def front_belly(a, b):
    a.flat(ellipse(b.cx - 4, b.cy + b.h * 0.22, b.w * 0.26, b.h * 0.2), light(b.alt if b.alt != b.hue else b.hue))


def front_bark(a, b):
    for dx in (-30, 26):
        a.line(f"M{f(b.cx + dx)},{f(b.cy + 24)} l4,18", color=shade(b.hue), width=a.sw * 1.2)


def front_bubbles(a, b):
    a.flat([circle(b.cx + 40, b.cy + 14, 9), circle(b.cx + 28, b.cy + 34, 5)], WHITE, 0.7)
    for x, y, r in ((b.cx + 62, b.top + 6, 9), (b.cx + 76, b.top - 14, 6)):
        a.part(circle(x, y, r), fill=light("sky"), dark=None, sw=a.sw * 0.7)


def front_shell_spiral(a, b):
    x, y = b.cx + 30, b.cy - 10
    a.part(circle(x, y, 34), "sand")
    a.line(f"M{f(x)},{f(y)} m-4,0 a4,4 0 1,1 8,0 a10,10 0 1,1 -18,0 a16,16 0 1,1 30,0", color=shade("sand"),
           width=a.sw * 1.2)


def front_cracks(a, b):
    a.line(f"M{f(b.cx + 24)},{f(b.top + 14)} l-6,14 l8,8 l-4,12", color=shade(b.hue), width=a.sw * 0.9)


def front_spots(a, b):
    a.flat([circle(b.cx + 34, b.cy + 22, 7), circle(b.cx + 18, b.cy + 36, 5), circle(b.cx + 42, b.cy - 18, 5)],
           shade(b.hue), 0.8)


def front_wind(a, b):
    for i, (y, ln) in enumerate(((b.cy - 20, 40), (b.cy + 6, 52), (b.cy + 32, 34))):
        a.line(f"M{f(b.cx - ln / 2 + 10)},{f(y)} q{f(ln / 2)},{f(-10)} {f(ln)},{f(0)}", color=WHITE, width=a.sw * 1.1,
               opacity=0.85)


def front_whiskers(a, b):
    fx, fy = b.face_pos()
    for s in (-1, 1):
        for dy in (-3, 4):
            a.line(f"M{f(fx + s * 34)},{f(fy + 16 + dy)} l{f(s * 18)},{f(dy * 1.5)}", width=a.sw * 0.6)


def front_sparkles(a, b):
    for x, y, r in ((b.cx + 52, b.top + 4, 9), (b.cx - 58, b.top + 20, 7), (b.cx + 58, b.bot - 20, 6)):
        a.flat(star(x, y, r, 0.35, 4, 0, 1), WHITE)


def front_frost(a, b):
    a.flat([circle(b.cx + 30, b.top + 16, 5), circle(b.cx + 40, b.top + 28, 3.5), circle(b.cx - 36, b.top + 20, 3.5)],
           WHITE, 0.9)


def front_fur(a, b):
    for dx in (-26, 0, 26):
        a.line(f"M{f(b.cx + dx - 8)},{f(b.bot - 26)} l8,8 l8,-8", color=shade(b.hue), width=a.sw * 0.9)


def front_fangs(a, b):
    fx, fy = b.face_pos()
    a.flat([poly([(fx - 6, fy + 18), (fx - 2, fy + 28), (fx + 1, fy + 18)]),
            poly([(fx + 6, fy + 18), (fx + 10, fy + 28), (fx + 13, fy + 18)])], WHITE)


def front_ice_cap(a, b):
    a.part(path(f"M{f(b.cx - b.w / 2 - 4)},{f(b.top + 20)} Q{f(b.cx - b.w / 2)},{f(b.top - 6)} {f(b.cx)},{f(b.top - 6)} "
                f"Q{f(b.cx + b.w / 2)},{f(b.top - 6)} {f(b.cx + b.w / 2 + 4)},{f(b.top + 20)} "
                f"L{f(b.cx + 30)},{f(b.top + 22)} L{f(b.cx + 22)},{f(b.top + 36)} L{f(b.cx + 12)},{f(b.top + 22)} "
                f"L{f(b.cx - 20)},{f(b.top + 22)} L{f(b.cx - 28)},{f(b.top + 32)} L{f(b.cx - 36)},{f(b.top + 20)} Z",
                (b.cx - b.w / 2 - 4, b.top - 6, b.cx + b.w / 2 + 4, b.top + 36)), "snow")


def front_crystals(a, b):
    for x, y, hgt, ang in ((b.cx + 26, b.top + 10, 40, 15), (b.cx - 4, b.top + 4, 50, -5), (b.cx + 50, b.cy - 4, 30, 40)):
        a.part(rounded_poly([(x - 9, y + 6), (x - 7 + math.sin(math.radians(ang)) * hgt, y - hgt),
                             (x + 9, y + 6)], 4), b.alt)


def front_flame_top(a, b):
    a.part(drop(b.cx + 2, b.top + 26, 40, 56, True), "yellow", lit=False)


def front_embers(a, b):
    a.flat([circle(b.cx + 54, b.top + 10, 5), circle(b.cx - 52, b.top + 30, 4), circle(b.cx + 64, b.cy + 14, 3.5)],
           base("yellow"))


def front_lava_cracks(a, b):
    a.line(f"M{f(b.cx + 22)},{f(b.top + 18)} l-8,16 l12,10 l-6,16", color=base(b.alt), width=a.sw * 1.3)
    a.line(f"M{f(b.cx - 40)},{f(b.cy + 22)} l10,6 l-2,12", color=base(b.alt), width=a.sw * 1.1)


def front_lava_top(a, b):
    a.part(path(f"M{f(b.cx - b.w * 0.42)},{f(b.top + 28)} Q{f(b.cx)},{f(b.top - 12)} {f(b.cx + b.w * 0.42)},{f(b.top + 28)} "
                f"Q{f(b.cx + b.w * 0.3)},{f(b.top + 40)} {f(b.cx + b.w * 0.24)},{f(b.top + 30)} Q{f(b.cx + 10)},{f(b.top + 46)} "
                f"{f(b.cx - 6)},{f(b.top + 30)} Q{f(b.cx - b.w * 0.25)},{f(b.top + 44)} {f(b.cx - b.w * 0.42)},{f(b.top + 28)} Z",
                (b.cx - b.w * 0.42, b.top - 2, b.cx + b.w * 0.42, b.top + 46)), "orange")


def front_wisp_flame(a, b):
    a.part(drop(b.cx + 6, b.top - 4, 34, 46, True), b.alt, lit=False)


def front_sun_badge(a, b):
    a.part(circle(b.cx + 40, b.top + 6, 18), "yellow")


def front_helmet(a, b):
    hel = path(f"M{f(b.cx - b.w * 0.5)},{f(b.cy + 2)} C{f(b.cx - b.w * 0.5)},{f(b.top - 10)} {f(b.cx + b.w * 0.5)},{f(b.top - 10)} "
               f"{f(b.cx + b.w * 0.5)},{f(b.cy + 2)} L{f(b.cx + b.w * 0.5)},{f(b.cy + 14)} L{f(b.cx - b.w * 0.5)},{f(b.cy + 14)} Z",
               (b.cx - b.w * 0.5, b.top - 4, b.cx + b.w * 0.5, b.cy + 14))
    a.part(hel, "stone", fill=light("stone"), dark=base("stone"))
    fx, fy = b.face_pos()
    a.part(rect(fx - 36, fy - 12, 72, 22, 10), fill=INK, dark=None, sw=a.sw * 0.5)


def front_rune(a, b):
    x, y = b.cx + 4, b.cy - b.h * 0.22
    a.line(f"M{f(x)},{f(y - 12)} L{f(x)},{f(y + 12)} M{f(x - 10)},{f(y - 4)} L{f(x)},{f(y - 12)} L{f(x + 10)},{f(y - 4)}",
           color=base(b.alt), width=a.sw * 1.4)


def front_chain(a, b):
    for i in range(3):
        a.part(ellipse(b.cx + 30 + i * 14, b.bot - 8 + i * 6, 8, 5, 30), "stone", lit=False, sw=a.sw * 0.7)


def front_drips(a, b):
    for x, l in ((b.cx - 40, 18), (b.cx + 30, 24), (b.cx + 50, 12)):
        a.part(drop(x, b.bot - 6 + l / 2, 12, l + 10, False), b.alt, lit=False, sw=a.sw * 0.8)


def front_rainbow(a, b):
    for i, c in enumerate(("red", "yellow", "sky")):
        a.line(f"M{f(b.cx + 14 + i * 8)},{f(b.bot - 10)} L{f(b.cx + 6 + i * 8)},{f(b.cy - 10)}", color=base(c),
               width=a.sw * 1.1, opacity=0.9)


def front_stars(a, b):
    for x, y, r in ((b.cx + 40, b.cy - 8, 9), (b.cx + 20, b.cy + 28, 6), (b.cx - 50, b.cy + 18, 6)):
        a.flat(star(x, y, r, 0.45), base("yellow"))


def front_fluff(a, b):
    a.flat([circle(b.cx + 44, b.cy + 20, 6), circle(b.cx + 30, b.cy + 32, 4)], light(b.hue))


FRONT = {k[6:]: v for k, v in globals().items() if k.startswith("front_")}


def mushroom_cap(a, b):
    cap = path(f"M{f(b.cx - b.w * 0.56)},{f(b.cy)} C{f(b.cx - b.w * 0.56)},{f(b.top - 30)} {f(b.cx + b.w * 0.56)},{f(b.top - 30)} "
               f"{f(b.cx + b.w * 0.56)},{f(b.cy)} Q{f(b.cx)},{f(b.cy + 14)} {f(b.cx - b.w * 0.56)},{f(b.cy)} Z",
               (b.cx - b.w * 0.56, b.top - 12, b.cx + b.w * 0.56, b.cy + 8))
    a.part(cap, b.spec["hue"])
    a.flat([circle(b.cx - 30, b.top + 14, 11), circle(b.cx + 16, b.top + 2, 9), circle(b.cx + 46, b.cy - 14, 8),
            circle(b.cx - 56, b.cy - 10, 6)], WHITE)


def draw_creature(a, spec, mood=None, extra_front=None):
    b = Body(spec)
    for feat in spec["feats"]:
        if feat in BACK:
            BACK[feat](a, b)
    draw_body(a, b, spec.get("opacity", 1.0))
    if b.shape == "mushroom":
        mushroom_cap(a, b)
    for feat in spec["feats"]:
        if feat in FRONT and feat not in ("helmet",):
            FRONT[feat](a, b)
    fx, fy = b.face_pos()
    if "helmet" in spec["feats"]:
        FRONT["helmet"](a, b)
        mood_now = mood or spec.get("mood", "happy")
        eyes(a, fx, fy, 30, 6, "happy" if mood_now == "happy" else "angry", -1)
    else:
        s = 1.0 if b.shape not in ("worm",) else 0.9
        face(a, fx, fy, s, mood or spec.get("mood", "happy"), -1.0, spec.get("mouth"), one=spec.get("one_eye", False))
    if extra_front:
        extra_front(a, b)
    return b


def scaled(a, s, fn, pivot=(100, 190)):
    """Draws fn() scaled by s about the pivot, keeping the outline's pixel width."""
    old = a.sw
    a.sw = old / s
    a.group(f"translate({f(pivot[0] * (1 - s))} {f(pivot[1] * (1 - s))}) scale({f(s)})", fn)
    a.sw = old


def enemy_svg(name, px=160):
    a = Art(px)
    spec = ENEMIES[name]
    scaled(a, spec.get("scale", 1.0), lambda: draw_creature(a, spec))
    return a.text()


# Sub-enemies: beetles carrying a badge, and fairies carrying an emblem ----------------------------------

SUB_BUGS = {"Coinbug": ("yellow", "coin"), "Leafbug": ("green", "leaf"), "Gembug": ("teal", "gem"),
            "Starbug": ("violet", "star"), "BombBug": ("night", "bomb"), "GoldenBonusBug": ("yellow", "crown")}
SUB_FAIRIES = {"DoubleMiboFairy": ("pink", "double"), "PowerFairy": ("red", "power"), "FoxFairy": ("orange", "fox"),
               "OwlFairy": ("brown", "owl"), "TurtleFairy": ("green", "turtle"), "BunnyFairy": ("pink", "bunny"),
               "DragonFairy": ("violet", "dragon"), "LuckyFairy": ("lime", "clover"), "WeakenFairy": ("sky", "down")}


def emblem(a, kind, x, y, r):
    if kind == "coin":
        a.part(circle(x, y, r), "yellow")
        a.line(f"M{f(x)},{f(y - r * 0.5)} L{f(x)},{f(y + r * 0.5)}", color=shade("yellow"), width=a.sw * 1.2)
    elif kind == "leaf":
        a.part(_leaf(x - r, y + r * 0.6, r * 2.2, r * 0.7, -40), "lime")
    elif kind == "gem":
        a.part(rounded_poly([(x - r * 0.6, y - r * 0.7), (x + r * 0.6, y - r * 0.7), (x + r, y - r * 0.1), (x, y + r),
                             (x - r, y - r * 0.1)], 3), "sky")
    elif kind == "star":
        a.part(star(x, y, r * 1.1), "yellow")
    elif kind == "bomb":
        a.part(circle(x, y + 2, r), "night")
        a.line(f"M{f(x + r * 0.5)},{f(y - r * 0.7)} q6,-10 14,-8", width=a.sw * 1.2)
        a.flat(star(x + r * 0.5 + 14, y - r * 0.7 - 8, 7, 0.4, 4, 0, 1), base("orange"))
    elif kind == "crown":
        a.part(rounded_poly([(x - r, y + r * 0.6), (x - r, y - r * 0.5), (x - r * 0.5, y), (x, y - r * 0.8), (x + r * 0.5, y),
                             (x + r, y - r * 0.5), (x + r, y + r * 0.6)], 3), "yellow")
    elif kind == "double":
        for dx in (-r * 0.5, r * 0.5):
            a.part(circle(x + dx, y, r * 0.65), fill="#FFF6E5", dark="#F2CF8E")
    elif kind == "power":
        a.part(rounded_poly([(x, y - r), (x + r, y), (x + r * 0.4, y), (x + r * 0.4, y + r), (x - r * 0.4, y + r),
                             (x - r * 0.4, y), (x - r, y)], 3), "red")
    elif kind == "down":
        a.part(rounded_poly([(x, y + r), (x + r, y), (x + r * 0.4, y), (x + r * 0.4, y - r), (x - r * 0.4, y - r),
                             (x - r * 0.4, y), (x - r, y)], 3), "blue")
    elif kind == "clover":
        for ang in (0, 90, 180, 270):
            rr = math.radians(ang)
            a.part(heart(x + math.cos(rr) * r * 0.5, y + math.sin(rr) * r * 0.5, r * 0.5), "green", lit=False)
    else:  # a companion's face
        from companions import mini_face
        mini_face(a, kind, x, y, r)


def bug_svg(name, px=110):
    hue, kind = SUB_BUGS[name]
    a = Art(px)
    spec = dict(shape="bug", hue=hue, feats=["antenna"], alt=hue, w=150, h=110, cy=122)
    b = Body(spec)
    for s in (-1, 1):
        for dx in (-20, 10, 40):
            a.line(f"M{f(b.cx + dx)},{f(b.bot - 10)} l{f(s * 4)},16", width=a.sw * 1.4)
    draw_creature(a, spec)
    emblem(a, kind, b.cx + 40, b.cy - 4, 22)
    if name == "GoldenBonusBug":
        for x, y in ((b.cx + 66, b.top - 6), (b.cx - 60, b.top + 4)):
            a.flat(star(x, y, 10, 0.35, 4, 0, 1), base("yellow"))
    return a.text()


def fairy_svg(name, px=110):
    hue, kind = SUB_FAIRIES[name]
    a = Art(px)
    spec = dict(shape="round", hue="snow", feats=["fairy_wings"], alt=hue, w=92, h=96, cy=96)
    b = Body(spec)
    BACK["fairy_wings"](a, b)
    # dress and head
    a.part(rounded_poly([(b.cx - 26, b.cy + 26), (b.cx + 26, b.cy + 26), (b.cx + 44, b.cy + 78), (b.cx - 44, b.cy + 78)], 14), hue)
    a.part(circle(b.cx, b.cy - 6, 44), fill="#FFF1E0", dark="#F2CF8E")
    a.part(path(f"M{f(b.cx - 46)},{f(b.cy - 4)} C{f(b.cx - 50)},{f(b.cy - 66)} {f(b.cx + 50)},{f(b.cy - 66)} {f(b.cx + 46)},{f(b.cy - 4)} "
                f"Q{f(b.cx + 30)},{f(b.cy - 30)} {f(b.cx)},{f(b.cy - 30)} Q{f(b.cx - 30)},{f(b.cy - 30)} {f(b.cx - 46)},{f(b.cy - 4)} Z",
                (b.cx - 48, b.cy - 50, b.cx + 48, b.cy - 4)), hue)
    face(a, b.cx - 4, b.cy + 2, 0.9, "happy", -1)
    a.part(circle(b.cx + 56, b.cy + 40, 26), fill=WHITE, dark=light(hue))
    emblem(a, kind, b.cx + 56, b.cy + 40, 17)
    return a.text()


# Bosses ------------------------------------------------------------------------------------------------

AREA_HUES = {"Meadow": ("green", "yellow"), "Forest": ("brown", "green"), "Lakeside": ("teal", "sky"),
             "Canyon": ("brown", "orange"), "Desert": ("sand", "orange"), "Oasis": ("teal", "yellow"),
             "Snowfield": ("snow", "sky"), "Glacier": ("sky", "snow"), "Volcano": ("red", "orange"),
             "Ashland": ("stone", "red"), "SkyGarden": ("pink", "lime"), "CloudCastle": ("snow", "yellow"),
             "Ruins": ("sand", "teal"), "Swamp": ("lime", "violet"), "CrystalCave": ("violet", "pink"),
             "Starfield": ("night", "yellow")}


AREA_EMBLEMS = {"Meadow": "leaf", "Forest": "acorn", "Lakeside": "drop", "Canyon": "rock", "Desert": "sun",
                "Oasis": "palm", "Snowfield": "flake", "Glacier": "gem", "Volcano": "flame", "Ashland": "ember",
                "SkyGarden": "flower", "CloudCastle": "cloud", "Ruins": "rune", "Swamp": "shroom",
                "CrystalCave": "gem", "Starfield": "star"}


def area_emblem(a, area, x, y, r):
    """The sign of an area on its guardians and overlords, on a round plate."""
    hue, alt = AREA_HUES[area]
    a.part(circle(x, y, r), fill=WHITE, dark=light(alt))
    kind = AREA_EMBLEMS[area]
    e = r * 0.62
    if kind == "leaf":
        a.part(_leaf(x - e, y + e * 0.7, e * 2.2, e * 0.7, -40), "green", lit=False)
    elif kind == "acorn":
        a.part(ellipse(x, y + e * 0.2, e * 0.7, e * 0.8), "brown", lit=False)
        a.part(ellipse(x, y - e * 0.4, e * 0.9, e * 0.45), fill=shade("brown"), dark=None)
    elif kind == "drop":
        a.part(drop(x, y, e * 1.3, e * 1.9, True), "sky", lit=False)
    elif kind == "rock":
        a.part(rounded_poly([(x - e, y + e * 0.6), (x - e * 0.5, y - e * 0.7), (x + e * 0.4, y - e * 0.8), (x + e, y + e * 0.6)],
                            e * 0.2), "brown", lit=False)
    elif kind == "sun":
        a.part(star(x, y, e * 1.1, 0.7, 8, -90, e * 0.1), "orange", lit=False)
        a.part(circle(x, y, e * 0.55), "yellow", lit=False)
    elif kind == "palm":
        for ang in (-150, -110, -70, -30):
            a.part(_leaf(x, y - e * 0.3, e * 1.1, e * 0.3, ang), "green", lit=False)
        a.part(rect(x - e * 0.12, y - e * 0.3, e * 0.24, e * 1.2, e * 0.1), "brown", lit=False)
    elif kind == "flake":
        for ang in (0, 60, 120):
            rr = math.radians(ang)
            a.line(f"M{f(x - math.cos(rr) * e)},{f(y - math.sin(rr) * e)} L{f(x + math.cos(rr) * e)},{f(y + math.sin(rr) * e)}",
                   color=base("sky"), width=a.sw * 1.6)
    elif kind == "gem":
        a.part(rounded_poly([(x - e * 0.6, y - e * 0.7), (x + e * 0.6, y - e * 0.7), (x + e, y - e * 0.1), (x, y + e),
                             (x - e, y - e * 0.1)], e * 0.12), alt, lit=False)
    elif kind == "flame":
        a.part(drop(x, y, e * 1.4, e * 2.0, True), "orange", lit=False)
        a.part(drop(x, y + e * 0.4, e * 0.7, e * 1.0, True), "yellow", lit=False)
    elif kind == "ember":
        a.part(drop(x, y, e * 1.2, e * 1.8, True), "red", lit=False)
    elif kind == "flower":
        for ang in range(0, 360, 72):
            rr = math.radians(ang - 90)
            a.part(circle(x + math.cos(rr) * e * 0.6, y + math.sin(rr) * e * 0.6, e * 0.42), "pink", lit=False)
        a.part(circle(x, y, e * 0.35), "yellow", lit=False)
    elif kind == "cloud":
        a.part(cloud_shapes(x, y, e * 2, e * 1.2), "sky", lit=False)
    elif kind == "rune":
        a.line(f"M{f(x)},{f(y - e)} L{f(x)},{f(y + e)} M{f(x - e * 0.8)},{f(y - e * 0.3)} L{f(x)},{f(y - e)} L{f(x + e * 0.8)},{f(y - e * 0.3)}",
               color=base("teal"), width=a.sw * 1.6)
    elif kind == "shroom":
        a.part(rect(x - e * 0.3, y - e * 0.1, e * 0.6, e * 0.9, e * 0.2), "sand", lit=False)
        a.part(path(f"M{f(x - e)},{f(y)} Q{f(x)},{f(y - e * 1.6)} {f(x + e)},{f(y)} Z", (x - e, y - e, x + e, y)), "red",
               lit=False)
    elif kind == "star":
        a.part(star(x, y, e * 1.1), "yellow", lit=False)


def crown(a, cx, top, w, queen=False):
    if queen:
        pts = [(cx - w / 2, top + 26), (cx - w * 0.36, top + 6), (cx - w * 0.16, top + 16), (cx, top - 6),
               (cx + w * 0.16, top + 16), (cx + w * 0.36, top + 6), (cx + w / 2, top + 26)]
    else:
        pts = [(cx - w / 2, top + 30), (cx - w / 2, top), (cx - w / 4, top + 14), (cx, top - 8), (cx + w / 4, top + 14),
               (cx + w / 2, top), (cx + w / 2, top + 30)]
    a.part(rounded_poly(pts, 4), "yellow")
    a.part(circle(cx, top + 18, 6), "red" if not queen else "pink", lit=False, sw=a.sw * 0.7)


def cape(a, b, hue):
    """A royal mantle behind the body, with an ermine trim along its hem."""
    x0, x1, top, hem = b.cx - b.w * 0.62, b.cx + b.w * 0.62, b.cy - 10, b.bot + 6
    a.part(path(f"M{f(b.cx - b.w * 0.3)},{f(top)} Q{f(b.cx - b.w * 0.7)},{f(b.bot - 20)} {f(x0)},{f(hem)} "
                f"L{f(x1)},{f(hem)} Q{f(b.cx + b.w * 0.7)},{f(b.bot - 20)} {f(b.cx + b.w * 0.3)},{f(top)} Z",
                (x0, top, x1, hem)), hue, lit=False)
    a.part(rect(x0 - 4, hem - 10, x1 - x0 + 8, 16, 8), fill=WHITE, dark="#DDE3EE", lit=False)
    for i in range(7):
        a.flat(ellipse(x0 + 6 + i * (x1 - x0 - 12) / 6, hem - 2, 2.2, 3.2), INK)


def royal_svg(name, px=360):
    ruler = "King" if name.endswith("King") else "Queen"
    base_name = name[: -len(ruler)]
    spec = dict(ENEMIES[base_name])
    a = Art(px, outline_px=6)

    def inner():
        b = Body(spec)
        cape(a, b, "red" if ruler == "King" else "violet")
        draw_creature(a, spec, mood="angry")
        top = b.top - (26 if "horns" in spec["feats"] or "cat_ears" in spec["feats"] else 10)
        if spec["shape"] in ("cloud",):
            top = b.top - 30
        if spec["shape"] == "mushroom":
            top = b.top - 40
        crown(a, b.cx - 4, top - 14, 56 if ruler == "King" else 50, ruler == "Queen")

    a.group("translate(14 26) scale(0.86)", inner)
    return a.text()


def guardian_svg(area, px=380):
    hue, alt = AREA_HUES[area]
    a = Art(px, outline_px=6)
    cx = 100
    # arms, legs, body, head: a friendly stone guardian in the area's colours
    for s in (-1, 1):
        a.part(rect(cx + s * 62 - 16, 96, 32, 66, 16), hue)
        a.part(circle(cx + s * 62, 166, 20), alt)
        a.part(rect(cx + s * 30 - 20, 160, 40, 30, 12), hue)
    a.part(rect(cx - 56, 80, 112, 96, 30), hue)
    area_emblem(a, area, cx, 128, 24)
    a.part(rect(cx - 44, 18, 88, 72, 30), hue)
    for s in (-1, 1):
        a.part(rounded_poly([(cx + s * 30, 26), (cx + s * 52, -2 + 10), (cx + s * 44, 36)], 5), alt)
    face(a, cx - 4, 56, 1.0, "angry", -1)
    return a.text()


def overlord_svg(area, px=400):
    hue, alt = AREA_HUES[area]
    a = Art(px, outline_px=6)
    spec = dict(shape="gumdrop", hue=hue, alt=alt, feats=["dragon_wings", "horns", "feet"], w=124, h=116, cy=124)

    def inner():
        b = Body(spec)
        cape(a, b, "night")
        draw_creature(a, spec, mood="angry")
        area_emblem(a, area, b.cx + 30, b.cy + 30, 17)
        crown(a, b.cx - 4, b.top - 30, 60)

    a.group("translate(12 28) scale(0.88)", inner)
    return a.text()


SPECIAL_BOSSES = {
    "WardenOfDusk": dict(shape="ghost", hue="night", alt="orange", feats=["horns", "dragon_wings"], w=130, h=140,
                         cy=112, mood="angry"),
    "EclipseEmperor": dict(shape="round", hue="night", alt="yellow", feats=["bat_wings", "sparkles"], w=130, h=130,
                           cy=112, mood="angry"),
    "VoidSovereign": dict(shape="cloud", hue="violet", alt="night", feats=["stars", "smoke"], w=160, h=120, cy=118,
                          mood="angry"),
    "OriginDragon": dict(shape="gumdrop", hue="teal", alt="yellow", feats=["dragon_wings", "horns", "belly",
                                                                         "tail_dragon", "feet"], w=130, h=124,
                         cy=122, mood="angry"),
}


def special_svg(name, px=420):
    spec = SPECIAL_BOSSES[name]
    a = Art(px, outline_px=6)

    def inner():
        b = Body(spec)
        cape(a, b, "red" if name != "VoidSovereign" else "night")
        if name == "EclipseEmperor":
            a.flat(circle(b.cx, b.cy, b.w * 0.72), base("yellow"), 0.35)
        draw_creature(a, spec)
        crown(a, b.cx - 4, b.top - 38, 64, name == "VoidSovereign")

    a.group("translate(12 30) scale(0.88)", inner)
    return a.text()


def boss_svg(name):
    if name in SPECIAL_BOSSES:
        return special_svg(name)
    if name.endswith("Wild"):
        from companions import companion_svg
        return companion_svg(name[:-4], px=320, wild=True)
    for suffix, fn in (("Guardian", guardian_svg), ("Overlord", overlord_svg)):
        if name.endswith(suffix) and name[: -len(suffix)] in AREA_HUES:
            return fn(name[: -len(suffix)])
    if name.endswith("King") or name.endswith("Queen"):
        return royal_svg(name)
    raise KeyError(name)
