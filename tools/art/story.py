"""The story's and the ending's pictures (960 × 540): the game's own skies, grounds and figures set in a scene, with
a few props of their own (the village's houses, its shrine gate, the festival's lanterns)."""
import math
import re

from svg import INK, WHITE, Art, base, circle, ellipse, f, light, rect, rounded_poly, shade, star
import backgrounds
import companions
import creatures
import hero

PW, PH = 960, 540
STORY_COUNT, ENDING_COUNT = 4, 3
TILE = PW / backgrounds.W  # a background strip shrunk to the picture's width


def nest(a, svg_text, x, y, w, h, stem, opacity=1.0):
    """Places a whole drawing of the kit at (x, y), w × h; its ids get the stem, so two copies never clash."""
    m = re.match(r'<svg [^>]*viewBox="([^"]+)"[^>]*>(.*)</svg>\s*$', svg_text, re.S)
    view, inner = m.group(1), m.group(2)
    inner = re.sub(r'id="([^"]+)"', lambda mm: f'id="{stem}{mm.group(1)}"', inner)
    inner = re.sub(r'url\(#([^)]+)\)', lambda mm: f'url(#{stem}{mm.group(1)})', inner)
    body = (f'<svg x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}" viewBox="{view}" '
            f'preserveAspectRatio="xMidYMid meet">{inner}</svg>')
    a.raw(f'<g opacity="{f(opacity)}">{body}</g>' if opacity < 1 else body)


def figure(a, svg_text, cx, bottom, size, stem, flip=False, opacity=1.0):
    """A character's square drawing, `size` px, standing with the bottom of its frame at (cx, bottom)."""
    if flip:
        a.raw(f'<g transform="translate({f(2 * cx)} 0) scale(-1 1)">')
    nest(a, svg_text, cx - size / 2, bottom - size, size, size, stem, opacity)
    if flip:
        a.raw("</g>")


def backdrop(a, sky, theme, sky_from=560, ground_top=350):
    """A sky (its rows from `sky_from` down), the theme's far ground and its ground, as the battle shows them."""
    nest(a, backgrounds.sky_svg(sky, *backgrounds.theme_sky(sky)),
         0, -sky_from * TILE, PW, backgrounds.SKY_H * TILE, "s")
    nest(a, backgrounds.far_svg(theme), 0, ground_top - backgrounds.FAR_H * TILE + 40, PW, backgrounds.FAR_H * TILE, "fg")
    nest(a, backgrounds.ground_svg(theme), 0, ground_top, PW, backgrounds.GROUND_H * TILE, "g")


def house(a, x, bottom, s, roof):
    """A village house: a cream body under a round-cornered roof, a door and a window."""
    w, h = s, s * 0.62
    a.part(rect(x - w / 2, bottom - h, w, h, s * 0.08), fill="#FFF3DC", dark="#EBD3A8")
    a.part(rounded_poly([(x - w * 0.62, bottom - h + 4), (x, bottom - h - s * 0.5), (x + w * 0.62, bottom - h + 4)],
                        s * 0.08), roof)
    a.part(rect(x - s * 0.1, bottom - h * 0.52, s * 0.2, h * 0.52, s * 0.05), "brown", lit=False)
    a.part(rect(x + s * 0.2, bottom - h * 0.78, s * 0.18, s * 0.16, s * 0.04), "sky", lit=False)


def shrine_gate(a, x, bottom, s):
    """The shrine's red gate on the hill."""
    for dx in (-0.32, 0.32):
        a.part(rect(x + dx * s - s * 0.045, bottom - s * 0.86, s * 0.09, s * 0.86, s * 0.03), "red", lit=False)
    a.part(rect(x - s * 0.5, bottom - s * 0.98, s, s * 0.1, s * 0.05), "red")
    a.part(rect(x - s * 0.42, bottom - s * 0.76, s * 0.84, s * 0.07, s * 0.03), "red", lit=False)


def lanterns(a, x0, x1, y, sag, n):
    """A string of paper lanterns swinging between two poles."""
    a.line(f"M{f(x0)},{f(y)} Q{f((x0 + x1) / 2)},{f(y + sag * 2)} {f(x1)},{f(y)}", width=3)
    for i in range(n):
        t = (i + 0.5) / n
        lx = x0 + (x1 - x0) * t
        ly = (1 - t) ** 2 * y + 2 * t * (1 - t) * (y + sag * 2) + t * t * y
        a.flat(circle(lx, ly + 22, 26), base("yellow"), 0.35)
        a.part(ellipse(lx, ly + 20, 14, 18), "red" if i % 2 == 0 else "orange")


def mibo_svg(mood="happy", look=1.0, aura=None, px=160):
    a = Art(px)
    hero.mibo(a, mood=mood, look=look, aura=aura)
    return a.text()


def divine_mibo_svg(px=200):
    """Mibo in the great god form: glowing, with a golden halo over the sprout."""
    a = Art(px)
    hero.mibo(a, mood="happy", aura="yellow")
    a.raw(f'<ellipse cx="100" cy="{f(hero.TOP - 30)}" rx="40" ry="11" fill="none" stroke="{INK}" '
          f'stroke-width="{f(a.sw * 3.4)}"/>')
    a.raw(f'<ellipse cx="100" cy="{f(hero.TOP - 30)}" rx="40" ry="11" fill="none" stroke="{base("yellow")}" '
          f'stroke-width="{f(a.sw * 1.6)}"/>')
    return a.text()


def twinkles(a, spots, hue="yellow"):
    for x, y, r in spots:
        a.part(star(x, y, r, 0.4, 4, 0), hue, lit=False)


def story_panel(index):
    a = Art(PW, PH, view=PW, outline_px=4)
    a.sw = 2.5
    if index == 0:  # Mibo on the hill above the village, a sunny day
        backdrop(a, "sky_a_a", "meadow")
        house(a, 130, 404, 120, "orange")
        house(a, 300, 412, 96, "red")
        shrine_gate(a, 640, 380, 150)
        figure(a, mibo_svg("happy"), 640, 470, 220, "m")
    elif index == 1:  # the shadow king sweeps across the sky and draws Mibo's light away
        backdrop(a, "sky_e", "eclipse", sky_from=420)
        a.flat(circle(620, 190, 230), base("night"), 0.35)
        figure(a, hero.cutin_svg("Shade"), 620, 400, 380, "k")
        for i in range(5):  # the light drawn up from Mibo into the shadow
            a.flat(circle(300 + i * 60, 380 - i * 50, 12 - i), light("yellow"), 0.8 - i * 0.12)
        figure(a, mibo_svg("sleepy", look=1.0), 250, 500, 170, "m")
    elif index == 2:  # twilight; monsters gather at the edge of the village
        backdrop(a, "sky_b", "meadow", sky_from=640)
        a.flat(rect(0, 0, PW, PH, 0), base("violet"), 0.25)
        house(a, 120, 404, 120, "orange")
        house(a, 270, 412, 92, "red")
        for i, (name, x, size) in enumerate((("Puffball", 560, 150), ("Hopper", 700, 140), ("Sprout", 830, 130),
                                             ("Mothling", 660, 120))):
            bottom = 500 if name != "Mothling" else 300
            figure(a, creatures.enemy_svg(name), x, bottom, size, f"e{i}")
    else:  # with a pouch of stones and a brave heart, Mibo sets out
        backdrop(a, "sky_f", "meadow", sky_from=620)
        a.part(ellipse(300, 470, 34, 28), "brown")  # the pouch of stones
        a.line("M280,446 Q300,430 320,446", width=3)
        for i, x in enumerate((290, 305, 320)):
            a.part(circle(x, 440 - (i % 2) * 6, 7), "stone", lit=False)
        figure(a, mibo_svg("happy", look=1.0), 440, 500, 230, "m")
        twinkles(a, ((560, 180, 16), (620, 240, 10), (180, 150, 12)))
    return a.text()


def ending_panel(index):
    a = Art(PW, PH, view=PW, outline_px=4)
    a.sw = 2.5
    if index == 0:  # the last shadow fades and morning returns
        backdrop(a, "sky_f", "meadow", sky_from=600)
        for x in (140, 380, 620, 860):
            a.flat(ellipse(x, 90, 60, 20), base("night"), 0.18)
        twinkles(a, ((200, 160, 14), (480, 110, 18), (760, 170, 12), (860, 260, 10)), "snow")
    elif index == 1:  # Mibo's power returns: the great god form
        backdrop(a, "sky_f", "meadow", sky_from=600)
        for i in range(12):
            t = i / 12 * math.tau
            a.raw(f'<path d="M480,270 L{f(480 + math.cos(t) * 700)},{f(270 + math.sin(t) * 700)} '
                  f'L{f(480 + math.cos(t + 0.16) * 700)},{f(270 + math.sin(t + 0.16) * 700)} Z" '
                  f'fill="{light("yellow")}" opacity="0.45"/>')
        a.flat(circle(480, 280, 230), base("yellow"), 0.3)
        figure(a, divine_mibo_svg(), 480, 510, 330, "g")
        twinkles(a, ((180, 120, 18), (780, 110, 20), (820, 380, 14), (140, 360, 12)))
    else:  # home to the village, where a festival waits
        backdrop(a, "sky_b", "meadow", sky_from=620)
        house(a, 110, 404, 120, "orange")
        house(a, 850, 404, 120, "red")
        lanterns(a, 60, 900, 130, 40, 9)
        figure(a, mibo_svg("happy"), 480, 500, 200, "m")
        for i, (name, x, size) in enumerate((("FoxKit", 300, 120), ("OwlChick", 370, 110), ("BunnyPip", 610, 120),
                                             ("TurtleHatchling", 680, 110))):
            figure(a, companions.companion_svg(name), x, 500, size, f"c{i}")
    return a.text()


def all_story():
    out = {}
    for i in range(STORY_COUNT):
        out[f"Story/StoryPanel{i}"] = story_panel(i)
    for i in range(ENDING_COUNT):
        out[f"Story/EndingPanel{i}"] = ending_panel(i)
    return out
