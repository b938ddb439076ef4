"""Bullets and item icons: critical shots, costume bullets and the reincarnation accessories."""
import math

from svg import (INK, WHITE, Art, base, circle, drop, ellipse, f, heart, light, path, poly, rect, rounded_poly, shade,
                 star)


def glow(a, hue, r=92):
    a.flat(circle(100, 100, r), base(hue), 0.3)


def critical_svg(name, px=64):
    a = Art(px, outline_px=3)
    if name == "CriticalStar":
        glow(a, "yellow")
        a.part(star(100, 106, 80, 0.5), "yellow")
    elif name == "CriticalHeart":
        glow(a, "pink")
        a.part(heart(100, 104, 66), "pink")
    elif name == "CriticalFlame":
        glow(a, "orange")
        a.part(drop(100, 100, 120, 170, True), "orange")
        a.part(drop(100, 124, 64, 96, True), "yellow", lit=False)
    elif name == "CriticalRainbow":
        glow(a, "violet")
        cid = a.uid("rb")
        a.defs.append(f'<clipPath id="{cid}"><circle cx="100" cy="100" r="72"/></clipPath>')
        a.part(circle(100, 100, 72), "red")
        a.raw(f'<g clip-path="url(#{cid})">')
        for i, hue in enumerate(("red", "orange", "yellow", "green", "sky", "violet")):
            a.raw(f'<rect x="0" y="{28 + i * 24}" width="200" height="25" fill="{base(hue)}"/>')
        a.raw("</g>")
        a.raw(f'<circle cx="100" cy="100" r="72" fill="none" stroke="{INK}" stroke-width="{f(a.sw)}"/>')
        a.flat(ellipse(74, 70, 22, 12, -30), WHITE, 0.6)
    return a.text()


def costume_bullet_svg(name, px=56):
    a = Art(px, outline_px=3)
    glow(a, "violet", 84)
    a.part(star(100, 104, 76, 0.5), "violet", fill=light("violet"), dark=base("violet"))
    a.flat(star(100, 104, 30, 0.5), WHITE, 0.8)
    return a.text()


COSTUME_BULLETS = {"StarBullet": costume_bullet_svg}


def _leaf(cx, cy, length, width, angle):
    r = math.radians(angle)
    tx, ty = cx + math.cos(r) * length, cy + math.sin(r) * length
    nx, ny = -math.sin(r) * width, math.cos(r) * width
    mx, my = (cx + tx) / 2, (cy + ty) / 2
    d = f"M{f(cx)},{f(cy)} Q{f(mx + nx)},{f(my + ny)} {f(tx)},{f(ty)} Q{f(mx - nx)},{f(my - ny)} {f(cx)},{f(cy)} Z"
    return path(d, (min(cx, tx) - width, min(cy, ty) - width, max(cx, tx) + width, max(cy, ty) + width))


def charm(a, hue, animal):
    """A round charm on a cord with a companion's face."""
    a.line("M100,14 L100,46", color=base("red"), width=a.sw * 2)
    a.part(circle(100, 112, 66), hue)
    a.flat(circle(100, 112, 50), light(hue))
    from companions import mini_face
    mini_face(a, animal, 100, 116, 36)
    a.part(rect(80, 170, 40, 20, 8), "red", lit=False)


def icon(a, name):
    if name == "sword":
        a.part(rounded_poly([(100, 16), (118, 40), (114, 130), (86, 130), (82, 40)], 8), "snow")
        a.line("M100,40 L100,122", color=base("stone"), width=a.sw)
        a.part(rect(56, 128, 88, 18, 9), "yellow")
        a.part(rect(90, 144, 20, 34, 8), "brown")
        a.part(circle(100, 184, 11), "yellow")
    elif name == "magatama":
        a.part(path("M112,40 A52,52 0 1,1 60,120 A30,30 0 0,0 90,150 A30,30 0 0,0 112,40 Z", (40, 40, 165, 170)), "green")
        a.part(path("M108,40 A44,44 0 0,1 108,128 A30,30 0 0,1 108,40 Z", (80, 40, 150, 130)), "green")
        a.flat(circle(116, 84, 12), WHITE)
    elif name == "abacus":
        a.part(rect(30, 40, 140, 120, 16), "brown")
        a.flat(rect(44, 54, 112, 92, 8), light("sand"))
        for i, y in enumerate((72, 100, 128)):
            a.line(f"M44,{y} L156,{y}", color=shade("brown"), width=a.sw)
            for j in range(4):
                a.part(ellipse(64 + j * 22 + (i % 2) * 10, y, 10, 9), ("red", "orange", "teal")[i], lit=False, sw=a.sw * 0.8)
    elif name == "bell":
        a.part(path("M100,34 C58,34 54,86 50,130 L150,130 C146,86 142,34 100,34 Z", (50, 34, 150, 130)), "yellow")
        a.part(rect(40, 126, 120, 22, 11), "yellow")
        a.part(circle(100, 160, 14), "orange")
        a.part(circle(100, 30, 10), "red", lit=False)
    elif name in ("bunny_charm", "fox_charm", "owl_charm", "turtle_charm", "dragon_charm"):
        animal = name.split("_")[0]
        charm(a, {"bunny": "pink", "fox": "orange", "owl": "brown", "turtle": "green", "dragon": "violet"}[animal], animal)
    elif name == "coin":
        a.part(circle(100, 100, 76), "yellow")
        a.flat(circle(100, 100, 56), light("yellow"))
        a.part(rect(86, 70, 28, 60, 6), "yellow", fill=shade("yellow"), dark=None, lit=False, sw=a.sw * 0.7)
    elif name == "comb":
        a.part(path("M30,110 C30,50 170,50 170,110 Z", (30, 50, 170, 110)), "red")
        a.part(rect(32, 104, 136, 26, 6), "red", lit=False)
        for i in range(12):
            a.line(f"M{42 + i * 10.5},{130} L{42 + i * 10.5},{166}", width=a.sw * 1.8)
            a.line(f"M{42 + i * 10.5},{130} L{42 + i * 10.5},{164}", color=base("red"), width=a.sw * 0.8)
        a.flat([circle(80, 84, 8), circle(110, 76, 6)], base("yellow"))
    elif name == "comet_tail":
        a.part(path("M60,150 Q120,120 180,30 Q130,90 54,124 Z", (54, 30, 180, 150)), "sky", lit=False)
        a.part(path("M66,160 Q140,150 186,70 Q130,130 60,136 Z", (60, 70, 186, 160)), "violet", lit=False)
        a.part(star(58, 142, 40, 0.5), "yellow")
    elif name == "drum":
        a.part(rect(36, 70, 128, 90, 20), "red")
        a.part(ellipse(100, 70, 64, 22), fill="#FFF6E5", dark="#F2CF8E")
        for x in (52, 84, 116, 148):
            a.flat(circle(x, 120, 6), base("yellow"))
        a.line("M120,20 L80,56", width=a.sw * 2.6)
        a.line("M120,20 L80,56", color=base("brown"), width=a.sw * 1.2)
    elif name == "fan":
        a.part(path("M100,170 L20,80 A110,110 0 0,1 180,80 Z", (20, 40, 180, 170)), "pink")
        for ang in range(-130, -49, 20):
            r = math.radians(ang)
            a.line(f"M100,170 L{f(100 + math.cos(r) * 108)},{f(170 + math.sin(r) * 108)}", color=shade("pink"), width=a.sw * 0.8)
        a.part(circle(100, 170, 12), "brown", lit=False)
        a.flat(circle(100, 98, 16), base("red"), 0.9)
    elif name == "gourd":
        a.part(circle(100, 138, 50), "orange")
        a.part(circle(100, 74, 34), "orange")
        a.part(rect(90, 28, 20, 20, 5), "brown")
        a.part(rect(72, 100, 56, 12, 6), "red", lit=False)
    elif name == "hourglass":
        a.part(rect(46, 24, 108, 18, 9), "brown")
        a.part(rect(46, 158, 108, 18, 9), "brown")
        a.part(path("M58,42 L142,42 Q142,84 108,100 Q142,116 142,158 L58,158 Q58,116 92,100 Q58,84 58,42 Z", (58, 42, 142, 158)),
               fill="#E6F6FF", dark="#B0E0FF")
        a.flat(path("M72,150 L128,150 Q118,124 100,118 Q82,124 72,150 Z", (0, 0, 1, 1)), base("sand"))
        a.flat(path("M84,66 L116,66 Q108,84 100,96 Q92,84 84,66 Z", (0, 0, 1, 1)), base("sand"))
    elif name == "lantern":
        a.part(rect(84, 22, 32, 18, 6), "night")
        a.part(ellipse(100, 100, 58, 66), "red")
        for dx in (-30, 0, 30):
            a.line(f"M{100 + dx},{40} Q{100 + dx * 1.5},100 {100 + dx},{162}", color=shade("red"), width=a.sw * 0.8)
        a.part(rect(84, 160, 32, 18, 6), "night")
        a.flat(ellipse(100, 100, 22, 30), base("yellow"), 0.6)
    elif name == "mirror":
        a.part(circle(100, 90, 66), "yellow")
        a.part(circle(100, 90, 50), fill="#E6F6FF", dark="#B0E0FF")
        a.part(rect(88, 150, 24, 36, 8), "red")
        a.line("M76,74 L96,54 M80,96 L112,64", color=WHITE, width=a.sw * 1.4)
    elif name == "rice":
        a.part(path("M30,110 L170,110 Q164,170 100,172 Q36,170 30,110 Z", (30, 110, 170, 172)), "blue")
        for x, y in ((60, 100), (84, 84), (112, 84), (138, 100), (100, 70), (72, 108), (128, 108), (100, 104)):
            a.part(ellipse(x, y, 16, 12), fill="#FFFFFF", dark="#DDE3EE", lit=False, sw=a.sw * 0.7)
    elif name == "scroll":
        a.part(rect(46, 40, 108, 120, 8), fill="#FFF6E5", dark="#F2CF8E")
        a.part(rect(34, 30, 132, 20, 10), "red")
        a.part(rect(34, 150, 132, 20, 10), "red")
        for y in (72, 96, 120):
            a.line(f"M66,{y} L134,{y}", color=base("brown"), width=a.sw)
    elif name == "seed":
        a.part(ellipse(100, 124, 46, 54), "brown")
        a.line("M100,70 Q98,46 104,30", width=a.sw * 1.3)
        a.part(_leaf(104, 34, 44, 16, -20), "lime")
        a.part(_leaf(104, 34, 40, 14, -160), "green")
    elif name == "talisman":
        a.part(rect(58, 24, 84, 152, 10), fill="#FFF6E5", dark="#F2CF8E")
        a.part(circle(100, 64, 20), "red", lit=False)
        a.line("M78,104 L122,104 M100,92 L100,150 M80,130 L120,130", color=base("red"), width=a.sw * 1.4)
    elif name == "twin_arrow":
        for dx in (-18, 18):
            a.line(f"M{60 + dx},{166} L{140 + dx},{46}", width=a.sw * 2.8)
            a.line(f"M{60 + dx},{166} L{140 + dx},{46}", color=base("brown"), width=a.sw * 1.2)
            a.part(rounded_poly([(150 + dx, 30), (146 + dx, 66), (124 + dx, 50)], 4), "stone")
            a.part(rounded_poly([(60 + dx, 166), (44 + dx, 160), (58 + dx, 140), (72 + dx, 150)], 3), "red", lit=False)
    else:
        raise KeyError(name)


def accessory_svg(name, px=128):
    a = Art(px)
    icon(a, name)
    return a.text()
