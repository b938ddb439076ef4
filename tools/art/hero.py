"""Mibo, the hero: its forms, its costumes (worn body and headgear, pictures, small icons) and the cut-in figures."""
import math

from svg import (INK, WHITE, Art, base, circle, drop, ellipse, f, face, gumdrop, heart, light, path, rect,
                 rounded_poly, shade, star)

SKIN, SKIN_DARK = "#FFF6E5", "#EBCFA0"
CX, CY, W, H = 100, 122, 124, 118   # the body in the 200-unit frame (the sprite is 160 px: 1.6 world units)
TOP = CY - H / 2

# The forms by MiboState from Default on; the names are the sprite templates' ("MiboSprites/<name>").
FORMS = ["MiboDefault", "MiboLaser", "MiboMachineGun", "MiboPowerUp", "MiboCritical", "MiboPointUp", "MiboCutter"]


def _leaf(cx, cy, length, width, angle):
    r = math.radians(angle)
    tx, ty = cx + math.cos(r) * length, cy + math.sin(r) * length
    nx, ny = -math.sin(r) * width, math.cos(r) * width
    mx, my = (cx + tx) / 2, (cy + ty) / 2
    d = f"M{f(cx)},{f(cy)} Q{f(mx + nx)},{f(my + ny)} {f(tx)},{f(ty)} Q{f(mx - nx)},{f(my - ny)} {f(cx)},{f(cy)} Z"
    return path(d, (min(cx, tx) - width, min(cy, ty) - width, max(cx, tx) + width, max(cy, ty) + width))


def mibo(a, mood="happy", sprout=True, look=1.0, aura=None):
    if aura:
        a.flat(circle(CX, CY - 4, 92), base(aura), 0.28)
    for s in (-1, 1):
        a.part(ellipse(CX + s * 66, CY + 18, 14, 18, s * 20), fill=SKIN, dark=SKIN_DARK)
        a.part(ellipse(CX + s * 30, CY + H / 2 - 2, 19, 11), fill=SKIN, dark=SKIN_DARK)
    a.part(gumdrop(CX, CY, W, H), fill=SKIN, dark=SKIN_DARK)
    if sprout:
        a.line(f"M{f(CX)},{f(TOP + 6)} Q{f(CX - 2)},{f(TOP - 10)} {f(CX + 2)},{f(TOP - 18)}", width=a.sw * 1.2)
        a.part(_leaf(CX + 2, TOP - 16, 36, 13, -30), "lime")
        a.part(_leaf(CX + 2, TOP - 16, 28, 10, -150), "green")
    face(a, CX + look * 10, CY + 2, 1.05, mood, look)


def form(a, name):
    if name == "MiboLaser":
        mibo(a, aura="sky")
        a.part(rect(CX - 56, CY - 30, 112, 24, 12), "blue")
        a.flat(rect(CX - 4, CY - 24, 56, 12, 6), light("sky"), 0.9)
        a.line(f"M{f(CX - 40)},{f(CY - 30)} l-10,-26", width=a.sw * 1.2)
        a.part(circle(CX - 50, CY - 58, 8), "sky")
    elif name == "MiboMachineGun":
        mibo(a, aura="orange")
        a.part(rect(CX - 62, TOP + 18, 124, 20, 10), "orange")
        for s in (-1, 1):
            a.part(circle(CX + 12 + s * 22, TOP + 26, 13), "stone")
            a.flat(circle(CX + 12 + s * 22, TOP + 26, 7), light("sky"))
        a.part(rounded_poly([(CX - 62, TOP + 26), (CX - 86, TOP + 10), (CX - 80, TOP + 40)], 4), "orange")
    elif name == "MiboPowerUp":
        a.part(drop(CX, CY - 14, 176, 168, True), "red", fill=base("orange"), dark=base("red"), lit=False, opacity=0.5)
        mibo(a, mood="angry")
        a.part(rect(CX - 62, TOP + 26, 124, 18, 9), "red")
        a.part(rounded_poly([(CX - 60, TOP + 34), (CX - 92, TOP + 22), (CX - 84, TOP + 50)], 4), "red")
        a.part(rounded_poly([(CX - 60, TOP + 38), (CX - 88, TOP + 58), (CX - 70, TOP + 64)], 4), "red")
    elif name == "MiboCritical":
        mibo(a, aura="yellow")
        a.part(star(CX + 44, TOP + 18, 22), "yellow")
        a.flat([rounded_poly([(CX - 80, TOP - 10), (CX - 74, TOP + 2), (CX - 80, TOP + 14), (CX - 86, TOP + 2)], 2),
                rounded_poly([(CX + 80, CY + 30), (CX + 85, CY + 40), (CX + 80, CY + 50), (CX + 75, CY + 40)], 2)],
               base("yellow"))
    elif name == "MiboPointUp":
        mibo(a, sprout=False, aura="lime")
        a.part(path(f"M{f(CX - 58)},{f(TOP + 30)} C{f(CX - 56)},{f(TOP - 24)} {f(CX + 56)},{f(TOP - 24)} {f(CX + 58)},{f(TOP + 30)} Z",
                    (CX - 58, TOP - 10, CX + 58, TOP + 30)), "green")
        a.part(rect(CX - 10, TOP + 22, 90, 14, 7), "green")
        a.part(circle(CX, TOP + 4, 16), "yellow")
        a.line(f"M{f(CX)},{f(TOP - 4)} L{f(CX)},{f(TOP + 12)}", color=shade("yellow"), width=a.sw * 1.2)
    elif name == "MiboCutter":
        mibo(a, mood="angry", aura="violet")
        a.part(rect(CX - 60, CY + 14, 120, 20, 10), "violet")
        a.part(rounded_poly([(CX - 50, CY + 24), (CX - 90, CY + 44), (CX - 64, CY + 52)], 4), "violet")
        a.part(path(f"M{f(CX + 56)},{f(TOP - 24)} A50,50 0 0,1 {f(CX + 56)},{f(TOP + 60)} A38,38 0 0,0 {f(CX + 56)},{f(TOP - 24)} Z",
                    (CX + 40, TOP - 24, CX + 92, TOP + 60)), "snow")
    else:
        mibo(a)


def form_svg(name, px=160):
    a = Art(px)
    form(a, name)
    return a.text()


# Costumes: the worn parts are drawn in Mibo's own frame, so they sit on the sprite at the same position ---------

HEADGEAR = ["none", "ribbon", "travel", "shrine_maiden", "festival", "owl_hood", "celestial", "moon_rabbit", "harvest"]
BODIES = ["travel", "default", "shrine_maiden", "ninja", "knight", "festival", "winter", "starlight", "celestial",
          "moon_rabbit", "harvest"]


def body_clip(a):
    cid = a.uid("body")
    a.defs.append(f'<clipPath id="{cid}">{gumdrop(CX, CY, W + a.sw * 2, H + a.sw * 2).svg()}</clipPath>')
    return cid


def wear_body(a, name):
    if name == "default":
        return
    cid = body_clip(a)
    y0 = CY + 22  # the lower half of the body, below the face

    def band(hue, y, fill=None, dark=None):
        a.raw(f'<g clip-path="url(#{cid})">')
        a.part(rect(CX - 80, y, 160, 100, 0), hue, fill=fill, dark=dark, lit=False)
        a.raw("</g>")

    # Sleeves over the hands and boots over the feet, in the outfit's colours.
    sleeves, boots = {"travel": ("teal", "brown"), "shrine_maiden": ("snow", "red"), "ninja": ("night", "night"),
                      "knight": ("stone", "blue"), "festival": ("blue", "brown"), "winter": ("red", "brown"),
                      "starlight": ("violet", "yellow"), "celestial": ("snow", "yellow"),
                      "moon_rabbit": ("night", "snow"), "harvest": ("lime", "brown")}[name]
    for side in (-1, 1):
        if name == "shrine_maiden":  # wide white sleeves
            a.part(rounded_poly([(CX + side * 52, CY + 2), (CX + side * 84, CY + 8), (CX + side * 82, CY + 40),
                                 (CX + side * 56, CY + 36)], 8), fill=WHITE, dark="#DDE3EE")
        else:
            a.part(ellipse(CX + side * 66, CY + 18, 15, 19, side * 20), sleeves)
        a.part(ellipse(CX + side * 30, CY + H / 2 - 2, 20, 12), boots)

    if name == "travel":
        band("brown", y0)
        a.part(rounded_poly([(CX - 66, CY + 4), (CX + 66, CY + 4), (CX + 74, CY + 52), (CX - 74, CY + 52)], 12), "teal")
        a.part(circle(CX, CY + 10, 8), "yellow", lit=False)
    elif name == "shrine_maiden":
        band("red", y0)
        a.part(rounded_poly([(CX - 30, CY + 14), (CX, CY + 34), (CX + 30, CY + 14)], 4), fill=WHITE, dark="#DDE3EE")
        a.part(rect(CX - 20, CY + 26, 40, 12, 6), "red", lit=False)
    elif name == "ninja":
        band("night", y0 - 6)
        a.part(rect(CX - 64, CY + 18, 128, 14, 7), "red", lit=False)
        a.part(rounded_poly([(CX - 56, CY + 24), (CX - 86, CY + 38), (CX - 62, CY + 44)], 4), "red", lit=False)
    elif name == "knight":
        band("stone", y0 - 4, fill=light("stone"), dark=base("stone"))
        a.part(rounded_poly([(CX - 22, CY + 28), (CX + 22, CY + 28), (CX + 18, CY + 52), (CX, CY + 60), (CX - 18, CY + 52)], 6), "blue")
        a.part(star(CX, CY + 42, 8, 0.45), "yellow", lit=False)
    elif name == "festival":
        band("blue", y0)
        a.raw(f'<g clip-path="url(#{cid})">')
        for x in range(-60, 80, 28):
            a.flat(circle(CX + x, y0 + 22, 6), WHITE, 0.9)
            a.flat(circle(CX + x + 14, y0 + 40, 5), light("pink"))
        a.raw("</g>")
        a.part(rect(CX - 64, y0 - 4, 128, 14, 7), "yellow", lit=False)
    elif name == "winter":
        band("sky", y0)
        a.part(rect(CX - 66, CY + 8, 132, 22, 11), "red")
        a.part(rect(CX + 16, CY + 20, 20, 40, 8), "red")
        for x in (CX - 40, CX - 10):
            a.flat(circle(x, y0 + 26, 5), WHITE)
    elif name == "starlight":
        band("violet", y0)
        a.raw(f'<g clip-path="url(#{cid})">')
        for x, y in ((-40, 24), (0, 40), (36, 20), (-10, 14)):
            a.flat(star(CX + x, y0 + y, 7, 0.45), base("yellow"))
        a.raw("</g>")
        a.part(star(CX, CY + 20, 12, 0.5), "yellow")
    elif name == "moon_rabbit":  # a night-blue haori with a crescent moon on the chest
        band("night", y0)
        a.part(rounded_poly([(CX - 30, CY + 10), (CX, CY + 40), (CX + 30, CY + 10)], 4), "night")
        a.part(path(f"M{f(CX + 2)},{f(CY + 20)} A14,14 0 1,0 {f(CX + 2)},{f(CY + 48)} A10,10 0 1,1 {f(CX + 2)},{f(CY + 20)} Z",
                    (CX - 12, CY + 20, CX + 2, CY + 48)), "yellow", lit=False)
        a.raw(f'<g clip-path="url(#{cid})">')
        for x, y in ((-46, 30), (40, 36), (-20, 56)):
            a.flat(star(CX + x, y0 + y, 5, 0.45), light("yellow"))
        a.raw("</g>")
    elif name == "harvest":  # denim overalls with a bib and two buttons
        band("sky", y0 - 4, fill=light("sky"), dark=base("sky"))
        a.part(rect(CX - 30, CY + 14, 60, 40, 8), "sky")
        for x in (CX - 22, CX + 22):
            a.part(rect(x - 4, CY - 6, 8, 26, 4), "sky", lit=False)
            a.flat(circle(x, CY + 20, 4), base("yellow"))
        a.part(rect(CX - 12, CY + 28, 24, 14, 4), "brown", lit=False)
    elif name == "celestial":
        band("yellow", y0, fill=light("yellow"), dark=base("yellow"))
        a.part(rect(CX - 66, y0 - 2, 132, 12, 6), fill=WHITE, dark="#DDE3EE", lit=False)
        a.part(rounded_poly([(CX, y0 + 14), (CX + 10, y0 + 26), (CX, y0 + 38), (CX - 10, y0 + 26)], 3), "sky")


def wear_head(a, name):
    if name == "none":
        return
    if name == "ribbon":
        for s in (-1, 1):
            a.part(rounded_poly([(CX + 38, TOP + 12), (CX + 38 + s * 30, TOP - 8), (CX + 38 + s * 26, TOP + 30)], 8), "pink")
        a.part(circle(CX + 38, TOP + 12, 9), "pink", lit=False)
    elif name == "travel":
        a.part(ellipse(CX, TOP + 8, 84, 18), "sand")
        a.part(path(f"M{f(CX - 44)},{f(TOP + 6)} C{f(CX - 42)},{f(TOP - 40)} {f(CX + 42)},{f(TOP - 40)} {f(CX + 44)},{f(TOP + 6)} Z",
                    (CX - 44, TOP - 28, CX + 44, TOP + 6)), "sand")
        a.part(rect(CX - 44, TOP - 6, 88, 12, 4), "red", lit=False)
    elif name == "shrine_maiden":
        a.part(rect(CX - 50, TOP + 2, 100, 14, 7), fill=WHITE, dark="#DDE3EE")
        for s in (-1, 1):
            a.part(circle(CX + s * 48, TOP + 10, 12), "red")
            a.part(rect(CX + s * 48 - 3, TOP + 20, 6, 24, 3), "yellow", lit=False)
    elif name == "festival":  # a fox mask worn on the side of the head
        x, y = CX - 44, TOP + 6
        for s in (-1, 1):
            a.part(rounded_poly([(x + s * 12 - 8, y - 10), (x + s * 20, y - 36), (x + s * 12 + 8, y - 8)], 4), fill=WHITE,
                   dark="#DDE3EE")
        a.part(ellipse(x, y, 28, 24), fill=WHITE, dark="#DDE3EE")
        for s in (-1, 1):
            a.line(f"M{f(x + s * 12 - 6)},{f(y - 2)} l12,4", color=base("red"), width=a.sw * 1.3)
        a.flat(circle(x, y + 12, 4), base("red"))
    elif name == "owl_hood":
        a.part(path(f"M{f(CX - 68)},{f(CY + 8)} C{f(CX - 76)},{f(TOP - 36)} {f(CX + 76)},{f(TOP - 36)} {f(CX + 68)},{f(CY + 8)} "
                    f"L{f(CX + 56)},{f(CY + 8)} C{f(CX + 56)},{f(TOP + 10)} {f(CX - 56)},{f(TOP + 10)} {f(CX - 56)},{f(CY + 8)} Z",
                    (CX - 72, TOP - 24, CX + 72, CY + 8)), "brown")
        for s in (-1, 1):
            a.part(rounded_poly([(CX + s * 30, TOP - 10), (CX + s * 66, TOP - 40), (CX + s * 58, TOP + 4)], 5), "brown")
    elif name == "celestial":
        a.raw(f'<ellipse cx="{CX}" cy="{f(TOP - 22)}" rx="40" ry="11" fill="none" stroke="{INK}" stroke-width="{f(a.sw * 4)}"/>')
        a.raw(f'<ellipse cx="{CX}" cy="{f(TOP - 22)}" rx="40" ry="11" fill="none" stroke="{base("yellow")}" '
              f'stroke-width="{f(a.sw * 2)}"/>')
        a.part(star(CX, TOP + 4, 14, 0.45), "yellow")
    elif name == "moon_rabbit":  # a pair of long rabbit ears on a band
        for s in (-1, 1):
            a.part(ellipse(CX + s * 26, TOP - 34, 14, 40, s * 12), fill=WHITE, dark="#DDE3EE")
            a.part(ellipse(CX + s * 26, TOP - 30, 6, 28, s * 12), "pink", lit=False)
        a.part(rect(CX - 46, TOP - 2, 92, 12, 6), "night", lit=False)
    elif name == "harvest":  # a wide straw hat with a red band
        a.part(ellipse(CX, TOP + 10, 92, 20), "sand")
        a.part(path(f"M{f(CX - 40)},{f(TOP + 8)} C{f(CX - 38)},{f(TOP - 34)} {f(CX + 38)},{f(TOP - 34)} {f(CX + 40)},{f(TOP + 8)} Z",
                    (CX - 40, TOP - 24, CX + 40, TOP + 8)), "sand")
        a.part(rect(CX - 40, TOP - 4, 80, 10, 4), "red", lit=False)
    elif name == "starlight":  # a tiara of three stars
        a.part(path(f"M{f(CX - 46)},{f(TOP + 12)} Q{f(CX)},{f(TOP - 8)} {f(CX + 46)},{f(TOP + 12)} L{f(CX + 42)},{f(TOP + 20)} "
                    f"Q{f(CX)},{f(TOP + 2)} {f(CX - 42)},{f(TOP + 20)} Z", (CX - 46, TOP - 8, CX + 46, TOP + 20)), "violet")
        for dx, r in ((-28, 10), (0, 15), (28, 10)):
            a.part(star(CX + dx, TOP - 2 - r * 0.4, r, 0.45), "yellow")


def worn_svg(name, headgear, px=160):
    a = Art(px)
    (wear_head if headgear else wear_body)(a, name)
    if not a.body:  # nothing worn: an empty picture of the same size
        a.raw(f'<rect width="1" height="1" fill="{WHITE}" opacity="0"/>')
    return a.text()


def costume_picture_svg(name, headgear, px):
    """Mibo wearing the costume, on a round badge (pictures and small icons)."""
    a = Art(px, view=200)
    a.part(circle(100, 100, 94), fill="#FFF1DC", dark="#F8E4BE", lit=False)
    a.raw('<g transform="translate(10 16) scale(0.9)">')
    if headgear:
        mibo(a, sprout=name in ("none", "ribbon", "shrine_maiden", "festival"))
        wear_head(a, name)
        if name == "none":
            a.part(circle(160, 34, 18), "stone", lit=False)
            a.line("M148,22 L172,46", color=WHITE, width=a.sw * 1.4)
    else:
        mibo(a)
        wear_body(a, name)
    a.raw("</g>")
    return a.text()


# Cut-in figures ---------------------------------------------------------------------------------------------

def cutin_svg(name, px=480):
    a = Art(px, outline_px=7)
    if name == "Komibo":
        a.raw('<g transform="translate(0 10)">')
        mibo(a, mood="happy")
        a.raw("</g>")
    elif name == "Mibokami":
        a.flat(circle(100, 110, 96), base("yellow"), 0.3)
        a.raw('<g transform="translate(0 14)">')
        a.part(rounded_poly([(40, 150), (160, 150), (176, 196), (24, 196)], 14), fill=WHITE, dark="#E3E8F3")
        mibo(a, mood="happy")
        a.raw(f'<ellipse cx="100" cy="{f(TOP - 24)}" rx="42" ry="12" fill="none" stroke="{INK}" stroke-width="{f(a.sw * 4)}"/>')
        a.raw(f'<ellipse cx="100" cy="{f(TOP - 24)}" rx="42" ry="12" fill="none" stroke="{base("yellow")}" '
              f'stroke-width="{f(a.sw * 2)}"/>')
        a.part(rect(CX - 64, CY + 20, 128, 12, 6), "red", lit=False)
        a.raw("</g>")
    elif name == "Shade":
        from svg import ghost
        a.flat(circle(100, 104, 92), base("violet"), 0.25)
        a.part(rounded_poly([(30, 120), (170, 120), (186, 198), (14, 198)], 16), "night")
        a.part(ghost(100, 104, 130, 150), "night")
        for s in (-1, 1):
            a.part(path(f"M{f(100 + s * 30)},{f(46)} Q{f(100 + s * 40)},{f(10)} {f(100 + s * 66)},{f(0)} "
                        f"Q{f(100 + s * 56)},{f(26)} {f(100 + s * 50)},{f(50)} Z", (0, 0, 200, 50)), "violet")
        for s in (-1, 1):
            a.flat(ellipse(100 + s * 22 - 6, 94, 12, 7, s * 15), base("yellow"))
        a.line("M80,124 Q94,132 108,124", color=light("violet"), width=a.sw * 1.2)
    else:
        from companions import companion_svg
        return companion_svg(name, px=px)
    return a.text()
