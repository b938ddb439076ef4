"""The five companions in their four forms each (and their wild boss versions)."""
import math

from svg import (INK, WHITE, Art, base, circle, drop, ellipse, f, face, light, path, rect, rounded_poly, shade,
                 star)

SPECIES = {"Fox": ("orange", "snow"), "Owl": ("brown", "sand"), "Turtle": ("green", "sand"),
           "Bunny": ("snow", "pink"), "Dragon": ("violet", "yellow")}
FORMS = {
    "Fox": ["FoxKit", "FoxScout", "FoxSage", "FoxCelestial"],
    "Owl": ["OwlChick", "OwlWatcher", "OwlScholar", "OwlOracle"],
    "Turtle": ["TurtleHatchling", "TurtleGuard", "TurtleFortress", "TurtleIsland"],
    "Bunny": ["BunnyPip", "BunnyRunner", "BunnyBlade", "BunnyMoon"],
    "Dragon": ["DragonEgg", "DragonWhelp", "DragonKnight", "DragonAncient"],
}
FORM_OF = {name: (sp, tier) for sp, names in FORMS.items() for tier, name in enumerate(names)}


def _leaf(cx, cy, length, width, angle):
    r = math.radians(angle)
    tx, ty = cx + math.cos(r) * length, cy + math.sin(r) * length
    nx, ny = -math.sin(r) * width, math.cos(r) * width
    mx, my = (cx + tx) / 2, (cy + ty) / 2
    d = f"M{f(cx)},{f(cy)} Q{f(mx + nx)},{f(my + ny)} {f(tx)},{f(ty)} Q{f(mx - nx)},{f(my - ny)} {f(cx)},{f(cy)} Z"
    return path(d, (min(cx, tx) - width, min(cy, ty) - width, max(cx, tx) + width, max(cy, ty) + width))


def head(a, sp, cx, cy, r, tier=0, mood="happy", look=1.0):
    """A companion's head (ears, face, head wear); the face looks toward `look`."""
    hue, alt = SPECIES[sp]
    if sp == "Fox":
        for s in (-1, 1):
            x = cx + s * r * 0.55
            a.part(rounded_poly([(x - r * 0.36, cy - r * 0.5), (x + s * r * 0.12, cy - r * 1.35), (x + r * 0.36, cy - r * 0.45)],
                                r * 0.12), hue)
            a.flat(rounded_poly([(x - r * 0.16, cy - r * 0.62), (x + s * r * 0.08, cy - r * 1.1), (x + r * 0.16, cy - r * 0.6)],
                                r * 0.05), "#5A3A2E")
        a.part(circle(cx, cy, r), hue)
        a.flat(path(f"M{f(cx - r * 0.95)},{f(cy + r * 0.1)} Q{f(cx)},{f(cy - r * 0.1)} {f(cx + r * 0.95)},{f(cy + r * 0.1)} "
                    f"Q{f(cx + r * 0.7)},{f(cy + r * 0.9)} {f(cx)},{f(cy + r * 0.98)} Q{f(cx - r * 0.7)},{f(cy + r * 0.9)} "
                    f"{f(cx - r * 0.95)},{f(cy + r * 0.1)} Z", (0, 0, 1, 1)), base("snow"))
    elif sp == "Owl":
        for s in (-1, 1):
            a.part(rounded_poly([(cx + s * r * 0.35, cy - r * 0.7), (cx + s * r * 0.95, cy - r * 1.15), (cx + s * r * 0.85, cy - r * 0.4)],
                                r * 0.1), hue)
        a.part(circle(cx, cy, r), hue)
        for s in (-1, 1):
            a.flat(circle(cx + s * r * 0.38 + look * r * 0.06, cy - r * 0.02, r * 0.36), light("sand"))
    elif sp == "Turtle":
        a.part(circle(cx, cy, r), hue)
        a.flat([circle(cx + r * 0.45, cy - r * 0.55, r * 0.1), circle(cx + r * 0.62, cy - r * 0.3, r * 0.07)], light(hue))
    elif sp == "Bunny":
        for s in (-1, 1):
            e = ellipse(cx + s * r * 0.38, cy - r * 1.2, r * 0.26, r * 0.7, s * 10)
            a.part(e, hue)
            a.flat(ellipse(cx + s * r * 0.38, cy - r * 1.15, r * 0.12, r * 0.5, s * 10), "#FFB8D5")
        a.part(circle(cx, cy, r), hue)
    elif sp == "Dragon":
        for s in (-1, 1):
            a.part(path(f"M{f(cx + s * r * 0.5)},{f(cy - r * 0.6)} Q{f(cx + s * r * 0.55)},{f(cy - r * 1.2)} "
                        f"{f(cx + s * r * (1.0 if tier >= 3 else 0.8))},{f(cy - r * (1.5 if tier >= 3 else 1.15))} "
                        f"Q{f(cx + s * r * 0.85)},{f(cy - r * 0.8)} {f(cx + s * r * 0.82)},{f(cy - r * 0.4)} Z",
                        (cx - r, cy - r * 1.5, cx + r, cy - r * 0.4)), "yellow")
        a.part(circle(cx, cy, r), hue)
        a.flat(ellipse(cx + look * r * 0.1, cy + r * 0.5, r * 0.5, r * 0.34), light(alt))
    fy = cy + r * 0.02
    face(a, cx + look * r * 0.12, fy, r / 50, mood, look, "cat" if sp in ("Fox", "Bunny") else None)
    if sp == "Owl":
        a.part(rounded_poly([(cx + look * r * 0.12 - r * 0.1, fy + r * 0.2), (cx + look * r * 0.12 + r * 0.1, fy + r * 0.2),
                             (cx + look * r * 0.12, fy + r * 0.38)], r * 0.04), "orange", lit=False, sw=a.sw * 0.7)


def mini_face(a, kind, x, y, r):
    sp = kind.capitalize()
    scale = r / 50
    old = a.sw
    a.sw = old / scale
    a.raw(f'<g transform="translate({f(x)} {f(y)}) scale({f(scale)})">')
    head(a, sp, 0, 6, 50, 0)
    a.raw("</g>")
    a.sw = old


def halo(a, cx, cy, w):
    a.raw(f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(w)}" ry="{f(w * 0.28)}" fill="none" stroke="{INK}" '
          f'stroke-width="{f(a.sw * 4)}"/>')
    a.raw(f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(w)}" ry="{f(w * 0.28)}" fill="none" stroke="{base("yellow")}" '
          f'stroke-width="{f(a.sw * 2)}"/>')


def scarf(a, cx, y, w, hue="red"):
    a.part(rect(cx - w / 2, y - 9, w, 18, 9), hue, lit=False)
    a.part(rounded_poly([(cx + w * 0.1, y), (cx + w * 0.35, y + 30), (cx + w * 0.05, y + 26)], 5), hue, lit=False)


def body(a, sp, cx, cy, tier, look=1.0):
    hue, alt = SPECIES[sp]
    if sp == "Fox":  # one bushy tail, three for the celestial form, swept up behind
        for extra in ((-28, 0, 28) if tier >= 3 else (0,)):
            rot = look * (-40 + extra)
            r = math.radians(rot)
            bx, by = cx - look * 34, cy + 18
            mx, my = bx + 30 * math.sin(r), by - 30 * math.cos(r)
            a.part(ellipse(mx, my, 17, 33, rot), hue)
            a.flat(circle(bx + 52 * math.sin(r), by - 52 * math.cos(r), 9), base("snow"))
    if sp == "Bunny":
        a.part(circle(cx - look * 36, cy + 14, 14), "snow")
    if sp == "Dragon" and tier >= 1:
        for s in (-1, 1):
            x0 = cx + s * 26
            a.part(rounded_poly([(x0, cy - 10), (x0 + s * 40, cy - 44), (x0 + s * 48, cy - 10), (x0 + s * 30, cy + 4)], 6), alt)
        a.part(path(f"M{f(cx - look * 20)},{f(cy + 20)} Q{f(cx - look * 70)},{f(cy + 40)} {f(cx - look * 74)},{f(cy)} "
                    f"L{f(cx - look * 60)},{f(cy + 16)} Q{f(cx - look * 40)},{f(cy + 24)} {f(cx - look * 16)},{f(cy + 4)} Z",
                    (cx - 80, cy, cx + 80, cy + 40)), hue)
    if sp == "Owl":
        for s in (-1, 1):
            a.part(ellipse(cx + s * 34, cy + 4, 16, 28, s * -15), shade_hue(hue))
    if sp == "Turtle":
        shell_hue = "sand" if tier < 3 else "green"
        a.part(ellipse(cx - look * 6, cy - 4, 48, 38), "brown")
        a.part(ellipse(cx - look * 6, cy - 6, 38, 28), shell_hue)
        for dx, dy in ((-16, -4), (12, -6), (-2, 10)):
            a.flat(circle(cx - look * 6 + dx, cy - 6 + dy, 7), light(shell_hue))
        for s in (-1, 1):
            a.part(ellipse(cx + s * 28, cy + 30, 14, 10), hue)
        return
    e = ellipse(cx, cy + 4, 34, 32)
    a.part(e, hue)
    a.flat(ellipse(cx + look * 4, cy + 12, 18, 16), light(alt) if sp != "Bunny" else WHITE)
    for s in (-1, 1):
        a.part(ellipse(cx + s * 18, cy + 34, 13, 9), hue)


def shade_hue(h):
    return {"brown": "brown"}.get(h, h)


def egg(a, cx, cy, look, mood):
    a.part(path(f"M{f(cx)},{f(cy - 66)} C{f(cx + 56)},{f(cy - 66)} {f(cx + 62)},{f(cy + 50)} {f(cx)},{f(cy + 54)} "
                f"C{f(cx - 62)},{f(cy + 50)} {f(cx - 56)},{f(cy - 66)} {f(cx)},{f(cy - 66)} Z", (cx - 60, cy - 66, cx + 60, cy + 54)),
           fill="#FFF6E5", dark="#F2CF8E")
    a.flat([circle(cx - 26, cy - 30, 9), circle(cx + 30, cy + 16, 11), circle(cx - 16, cy + 30, 7)], light("violet"))
    a.line(f"M{f(cx - 50)},{f(cy - 8)} l14,-10 l12,12 l14,-12 l14,12 l14,-12 l14,10 l12,-8", color=INK, width=a.sw)
    face(a, cx + look * 6, cy + 10, 0.95, mood, look)


def companion_svg(name, px=128, wild=False):
    sp, tier = FORM_OF[name]
    a = Art(px, outline_px=6 if wild else 4)
    look = -1.0 if wild else 1.0
    mood = "angry" if wild else "happy"
    scale = 0.86 if wild else (0.8, 0.86, 0.9, 0.9)[tier]

    def inner():
        cx = 100
        if wild:  # a wild one carries a dark haze
            a.flat(circle(cx, 108, 90), base("violet"), 0.3)
            a.flat(circle(cx, 108, 70), base("night"), 0.25)
        if tier >= 3:
            a.flat(circle(cx, 100, 92), base("yellow"), 0.25)
        if sp == "Dragon" and tier == 0:
            egg(a, cx, 118, look, mood)
            return
        body(a, sp, cx, 140, tier, look)
        hy = 84 if sp != "Owl" else 92
        if sp == "Owl":
            # an owl is one round bird: a large head over a small body
            pass
        if tier >= 1 and sp not in ("Owl",):
            scarf(a, cx, 116, 64, {"Fox": "red", "Turtle": "blue", "Bunny": "sky", "Dragon": "red"}[sp])
        head(a, sp, cx, hy, 52 if sp != "Owl" else 56, tier, mood, look)
        accessory(a, sp, tier, cx, hy, look)

    a.group(f"translate({f(100 - 100 * scale)} {f(200 - 196 * scale)}) scale({f(scale)})", inner)
    return a.text()


def accessory(a, sp, tier, cx, hy, look):
    if tier == 2:
        if sp == "Fox":  # a sage's leaf hat
            a.part(rounded_poly([(cx - 40, hy - 40), (cx + 40, hy - 40), (cx + look * 12, hy - 100)], 10), "green")
            a.part(rect(cx - 48, hy - 48, 96, 14, 7), "green")
        elif sp == "Owl":  # scholar's cap and glasses
            a.part(rounded_poly([(cx - 52, hy - 58), (cx, hy - 76), (cx + 52, hy - 58), (cx, hy - 42)], 5), "night")
            a.line(f"M{f(cx + 40)},{f(hy - 58)} l6,26", color=base("yellow"), width=a.sw * 1.4)
            for s in (-1, 1):
                a.raw(f'<circle cx="{f(cx + s * 21 + look * 6)}" cy="{f(hy + 1)}" r="16" fill="none" stroke="{INK}" '
                      f'stroke-width="{f(a.sw)}"/>')
        elif sp == "Turtle":  # a little tower on the head
            a.part(rect(cx - 22, hy - 92, 44, 46, 8), "stone")
            for i in range(3):
                a.part(rect(cx - 24 + i * 18, hy - 104, 12, 14, 3), "stone", lit=False)
            a.flat(rect(cx - 6, hy - 76, 12, 18, 6), INK)
        elif sp == "Bunny":  # a small sword
            x = cx + look * 64
            a.part(rect(x - 6, hy - 10, 12, 64, 6), "snow")
            a.part(rect(x - 16, hy + 50, 32, 10, 5), "yellow")
            a.part(rect(x - 5, hy + 58, 10, 18, 4), "brown")
        elif sp == "Dragon":  # a knight's helmet band
            a.part(rect(cx - 52, hy - 36, 104, 22, 10), "stone")
            a.part(circle(cx, hy - 26, 9), "red", lit=False)
    if tier == 3:
        halo(a, cx, hy - 74, 34)
        if sp == "Bunny":
            a.part(path(f"M{f(cx - 6)},{f(hy - 60)} A22,22 0 1,0 {f(cx + 20)},{f(hy - 28)} A16,16 0 1,1 {f(cx - 6)},{f(hy - 60)} Z",
                        (cx - 30, hy - 60, cx + 20, hy - 10)), "yellow")
        elif sp == "Owl":
            a.part(rounded_poly([(cx, hy - 46), (cx + 10, hy - 34), (cx, hy - 22), (cx - 10, hy - 34)], 3), "sky")
        elif sp == "Turtle":
            a.part(rect(cx - 5, hy - 76, 10, 30, 4), "brown")
            for ang in (-160, -120, -60, -20):
                a.part(_leaf(cx, hy - 74, 34, 10, ang), "lime")
        elif sp == "Fox":
            a.flat([star(cx - 60, hy - 40, 9, 0.4, 4, 0, 1), star(cx + 64, hy + 10, 7, 0.4, 4, 0, 1)], WHITE)
        elif sp == "Dragon":
            a.flat(path(f"M{f(cx - 20 + look * 6)},{f(hy + 40)} L{f(cx + 20 + look * 6)},{f(hy + 40)} L{f(cx + look * 6)},{f(hy + 70)} Z",
                        (0, 0, 1, 1)), light("snow"))
    if tier == 1 and sp == "Owl":  # a watcher's telescope
        x = cx + look * 58
        a.part(rect(x - 8, hy + 20, 16, 50, 7), "yellow")
    if tier == 1 and sp == "Bunny":  # a runner's headband
        a.part(rect(cx - 50, hy - 34, 100, 14, 7), "red", lit=False)
