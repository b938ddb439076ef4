"""Skies, far grounds and grounds: strips one tile (11.36 world units) wide that repeat seamlessly to the side."""
import math
import random

from svg import WHITE, Art, circle, ellipse, f, path, rect, rounded_poly, star

W = 1136          # one tile of the scrolling strips
SKY_H = 1400      # tall enough for the portrait layout
FAR_H = 480
GROUND_H = 320

# theme: sky (top, bottom, extras), far ground (back colour, front colour, kind), ground (top, body, band, decor)
THEMES = {
    "meadow": (("#6CC8FF", "#DDF4FF", "sun clouds"), ("#A8E0A0", "#7CCB86", "hills"),
               ("#8EDB62", "#C98B5B", "#9E6640", "flowers")),
    "forest": (("#7FCFC0", "#E6F8E2", "clouds"), ("#7DBE8E", "#4E9F6E", "pines"),
               ("#62BF5E", "#A8744C", "#7E5234", "mushrooms")),
    "lakeside": (("#6EC3F5", "#E8F8FF", "sun clouds"), ("#9AD3A8", "#6FB7E0", "lake"),
                 ("#8EDB62", "#E8CF96", "#C9A86A", "reeds")),
    "canyon": (("#FFA96B", "#FFE8C6", "sun"), ("#E9A97A", "#D0784A", "mesas"),
               ("#E7A070", "#C46F45", "#A0573A", "stones")),
    "desert": (("#FFC46B", "#FFF3CE", "sun"), ("#F6D28C", "#EDB866", "dunes"),
               ("#F7DC96", "#EFC675", "#D9A955", "ripples")),
    "oasis": (("#1E2A5A", "#6A6FA8", "moon stars"), ("#F2D596", "#5CB87A", "palms"),
              ("#F7DC96", "#EFC675", "#D9A955", "tufts")),
    "snowfield": (("#9DD2FF", "#F2FAFF", "snow clouds"), ("#DCEAF7", "#B7D2EA", "snowpines"),
                  ("#FFFFFF", "#E1ECF8", "#C2D5EC", "snowdrift")),
    "glacier": (("#7FC0F0", "#E8F7FF", "aurora"), ("#D6EFFB", "#A9D8F2", "icepeaks"),
                ("#E6F6FF", "#BFE3F7", "#9ACDEB", "ice")),
    "volcano": (("#E86F5B", "#FFC89A", "smoke"), ("#B0625A", "#7E3E42", "volcano"),
                ("#8A5A50", "#6A4040", "#4F2E34", "lava")),
    "ashland": (("#6F6A82", "#D2C2C6", "storm smoke"), ("#B3A8B8", "#8A7F92", "deadtrees"),
                ("#A79CA6", "#8A7F8C", "#6F6574", "embers")),
    "skygarden": (("#8ED9FF", "#FFF0FA", "clouds islands"), ("#FFD6EC", "#A8E0A0", "islands"),
                  ("#A8E67A", "#FFD6EC", "#F5B3D6", "flowers")),
    "cloudcastle": (("#86AEFF", "#F2F5FF", "clouds"), ("#E4EAFA", "#C3CFEE", "castle"),
                    ("#FFFFFF", "#DCE4F7", "#BFCBEA", "clouds")),
    "ruins": (("#F3B873", "#FFF1D8", "sun"), ("#E2C79E", "#C4A275", "columns"),
              ("#D8C39C", "#BFA57A", "#A38A62", "tiles")),
    "swamp": (("#93BE98", "#E4EFD4", "mist"), ("#8FAF88", "#62805E", "swamptrees"),
              ("#7FA05A", "#6A7A48", "#525E38", "puddles")),
    "crystalcave": (("#3E3470", "#8B78C8", "cave"), ("#6E5AA8", "#4E3F86", "crystals"),
                    ("#7A68B8", "#5A4A94", "#463878", "gems")),
    "starfield": (("#1B1F4E", "#4D4A9E", "stars planet"), ("#5F5B96", "#45427A", "moonrocks"),
                  ("#7774AC", "#5C598E", "#4A4776", "craters")),
    "shrine": (("#FFAEC4", "#FFF2E8", "sun petals"), ("#F5C6D4", "#D9899E", "torii"),
               ("#9FD979", "#D9C8A8", "#BBA880", "path")),
    "colosseum": (("#72C2FF", "#FFF2D8", "sun clouds"), ("#EBD2A0", "#CFAE78", "arches"),
                  ("#F2D9A6", "#E0BF85", "#C9A264", "ripples")),
    "throne": (("#5E4690", "#C495D8", "banners"), ("#9A7DC4", "#76599F", "pillars"),
               ("#C04C5E", "#8E6AA8", "#6E4E8A", "carpet")),
    "eclipse": (("#24183F", "#8C3D6C", "eclipse stars"), ("#5A3A70", "#3A2650", "spikes"),
                ("#5E4672", "#463458", "#34263F", "glow")),
}
SKY_VARIANTS = {
    "sky_a_a": ("#6CC8FF", "#DDF4FF", "sun clouds"),
    "sky_b": ("#FF9A7A", "#FFE2B8", "sunset clouds"),
    "sky_c": ("#6F7D96", "#B9C3D3", "storm"),
    "sky_d": ("#1E2A5A", "#54609E", "moon stars"),
    "sky_e": ("#0E1030", "#2E2A66", "stars planet"),
    "sky_f": ("#FFB4A2", "#FFF0D0", "dawn clouds"),
    "sky_g": ("#2A1030", "#8A2F4A", "spirits"),
}
CLOUD_LAYERS = {"sky_a_b": (0.62, 6, 11), "sky_a_c": (0.82, 4, 17)}  # height band, count, seed

# The battle's background driver gives a sky its weather by the letter after "sky_" (it looks for "sky_c" and the
# others anywhere in the name, so nothing else in a name may spell them): "a" clear, under the drifting cloud
# layers sky_a_b and sky_a_c; "b" and "f" none; "c" a thunderstorm (rain, and the boss music plays); "d" night;
# "e" space; "g" the underworld. An area's sky is "sky_<letter>_<theme>", its letter the weather drawn in it.
WEATHER_OF_THEME = {"oasis": "d", "ashland": "c", "starfield": "e", "eclipse": "g"}  # every other theme: "b"


def sky_name(theme):
    """The sprite name of a theme's sky (the meadow's is the clear sky under the cloud layers)."""
    return "sky_a_a" if theme == "meadow" else f"sky_{WEATHER_OF_THEME.get(theme, 'b')}_{theme}"


def theme_sky(name):
    """The sky drawing (top, bottom, extras) of a sky name: a variant, or a theme's own sky."""
    if name in SKY_VARIANTS:
        return SKY_VARIANTS[name]
    return next(sky for theme, (sky, _, _) in THEMES.items() if sky_name(theme) == name)


def wrap(x, reach, fn):
    """Draws fn(x) and its copies one tile to each side when it reaches over an edge."""
    for dx in (-W, 0, W):
        if -reach <= x + dx <= W + reach:
            fn(x + dx)


def profile(base_y, parts, step=8):
    """A closed path under a skyline made of whole sine waves (so its ends meet across tiles)."""
    pts = []
    for x in range(0, W + 1, step):
        y = base_y + sum(amp * math.sin(2 * math.pi * (cycles * x / W + phase)) for amp, cycles, phase in parts)
        pts.append((x, y))
    return pts


def fill_profile(a, pts, bottom, color, opacity=1.0):
    d = f"M0,{f(bottom)} " + " ".join(f"L{f(x)},{f(y)}" for x, y in pts) + f" L{W},{f(bottom)} Z"
    op = f' opacity="{f(opacity)}"' if opacity < 1 else ""
    a.raw(f'<path d="{d}" fill="{color}"{op}/>')


def cloud(a, x, y, s, color=WHITE, under="#DCEBFA", opacity=1.0):
    g = [circle(x - 60 * s, y + 10 * s, 34 * s), circle(x + 60 * s, y + 12 * s, 30 * s), circle(x - 14 * s, y - 20 * s, 48 * s),
         circle(x + 28 * s, y - 8 * s, 40 * s), rect(x - 90 * s, y, 180 * s, 44 * s, 22 * s)]
    op = f' opacity="{f(opacity)}"' if opacity < 1 else ""
    a.raw(f'<g{op}><g fill="{under}" transform="translate(0 {f(8 * s)})">' + "".join(c.svg() for c in g) + "</g>"
          f'<g fill="{color}">' + "".join(c.svg() for c in g) + "</g></g>")


def mix(c1, c2, t):
    a = [int(c1[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(c2[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join("%02X" % round(a[i] + (b[i] - a[i]) * t) for i in range(3))


def sky_svg(name, top, bottom, extras, seed=None):
    rng = random.Random(seed or name)
    a = Art(W, SKY_H, view=W, outline_px=0)
    gid = a.uid("g")
    a.defs.append(f'<linearGradient id="{gid}" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{top}"/>'
                  f'<stop offset="0.55" stop-color="{mix(top, bottom, 0.6)}"/><stop offset="1" stop-color="{bottom}"/></linearGradient>')
    a.raw(f'<rect width="{W}" height="{SKY_H}" fill="url(#{gid})"/>')
    ex = extras.split()
    if "stars" in ex or "moon" in ex or "spirits" in ex or "cave" in ex:
        for _ in range(70):
            x, y, r = rng.uniform(0, W), rng.uniform(0, SKY_H * 0.8), rng.uniform(1.5, 4)
            wrap(x, 8, lambda xx: a.raw(circle(xx, y, r).svg(f'fill="{WHITE}" opacity="{f(rng.uniform(0.5, 1))}"')))
        for _ in range(8):
            x, y = rng.uniform(0, W), rng.uniform(0, SKY_H * 0.7)
            wrap(x, 20, lambda xx: a.raw(star(xx, y, 12, 0.3, 4, 0, 1).svg(f'fill="{WHITE}"')))
    if "sun" in ex:
        a.raw(circle(820, 880, 150).svg(f'fill="{WHITE}" opacity="0.25"'))
        a.raw(circle(820, 880, 96).svg('fill="#FFF3B0"'))
        a.raw(circle(820, 880, 80).svg('fill="#FFE066"'))
    if "sunset" in ex or "dawn" in ex:
        a.raw(circle(560, SKY_H * 0.78, 170).svg('fill="#FFF0B0" opacity="0.5"'))
        a.raw(circle(560, SKY_H * 0.78, 120).svg('fill="#FFD27A"'))
    if "moon" in ex:
        mid = a.uid("moon")
        a.defs.append(f'<mask id="{mid}"><rect width="{W}" height="{SKY_H}" fill="black"/>'
                      f'<circle cx="300" cy="880" r="90" fill="white"/><circle cx="340" cy="856" r="80" fill="black"/></mask>')
        a.raw(circle(300, 880, 130).svg('fill="#FFF6D0" opacity="0.15"'))
        a.raw(f'<rect width="{W}" height="{SKY_H}" fill="#FFF6D0" mask="url(#{mid})"/>')
    if "planet" in ex:
        a.raw(circle(300, 900, 110).svg('fill="#FF9FC8"'))
        a.raw(ellipse(300, 900, 180, 34, -14).svg('fill="none" stroke="#FFD6EC" stroke-width="14"'))
        a.raw(circle(270, 870, 30).svg(f'fill="{WHITE}" opacity="0.3"'))
    if "eclipse" in ex:
        a.raw(circle(568, 900, 150).svg('fill="#FFB86B" opacity="0.35"'))
        a.raw(circle(568, 900, 110).svg('fill="#FFD27A"'))
        a.raw(circle(590, 890, 104).svg('fill="#24183F"'))
    if "aurora" in ex:
        for i, c in enumerate(("#9BE3B5", "#B0E0FF", "#C4B0F5")):
            pts = profile(760 + i * 70, [(50, 2, 0.1 * i), (24, 3, 0.3)])
            d = "M" + " L".join(f"{f(x)},{f(y)}" for x, y in pts)
            a.raw(f'<path d="{d}" fill="none" stroke="{c}" stroke-width="46" opacity="0.45" stroke-linecap="round"/>')
    if "clouds" in ex or "snow" in ex:
        for i in range(6):
            x, y, s = rng.uniform(0, W), rng.uniform(SKY_H * 0.3, SKY_H * 0.8), rng.uniform(0.7, 1.3)
            wrap(x, 160 * s, lambda xx: cloud(a, xx, y, s, opacity=0.95))
    if "storm" in ex:
        for i in range(9):
            x, y, s = rng.uniform(0, W), rng.uniform(SKY_H * 0.2, SKY_H * 0.72), rng.uniform(1.2, 2.0)
            wrap(x, 200 * s, lambda xx: cloud(a, xx, y, s, "#8E99AE", "#6B7488"))
        for x0 in (260, 780):
            a.raw(f'<path d="M{x0},640 l-40,120 l36,0 l-34,130 l90,-160 l-40,0 l38,-90 Z" fill="#FFE98A" opacity="0.9"/>')
    if "snow" in ex:
        for _ in range(90):
            x, y, r = rng.uniform(0, W), rng.uniform(0, SKY_H), rng.uniform(3, 7)
            wrap(x, 8, lambda xx: a.raw(circle(xx, y, r).svg(f'fill="{WHITE}" opacity="0.85"')))
    if "petals" in ex:
        for _ in range(40):
            x, y = rng.uniform(0, W), rng.uniform(0, SKY_H)
            rot = rng.uniform(0, 180)
            wrap(x, 12, lambda xx: a.raw(ellipse(xx, y, 10, 6, rot).svg('fill="#FFC2E0" opacity="0.9"')))
    if "smoke" in ex:
        for i in range(7):
            x, y, s = rng.uniform(0, W), rng.uniform(SKY_H * 0.3, SKY_H * 0.75), rng.uniform(1.0, 1.8)
            wrap(x, 200 * s, lambda xx: cloud(a, xx, y, s, "#B8A9B6", "#9A8A99", 0.6))
    if "mist" in ex:
        for i in range(3):
            a.raw(rect(0, SKY_H * (0.55 + i * 0.12), W, 60, 30).svg(f'fill="{WHITE}" opacity="0.25"'))
    if "islands" in ex:
        for x, y, s in ((230, 760, 1.0), (860, 900, 0.7)):
            a.raw(f'<path d="M{f(x - 110 * s)},{f(y)} L{f(x + 110 * s)},{f(y)} L{f(x + 30 * s)},{f(y + 90 * s)} L{f(x - 40 * s)},{f(y + 70 * s)} Z" fill="#C9A3D9"/>')
            a.raw(ellipse(x, y, 118 * s, 22 * s).svg('fill="#A8E0A0"'))
    if "cave" in ex:
        pts = profile(90, [(40, 5, 0.0), (20, 11, 0.4)])
        d = "M0,0 " + " ".join(f"L{f(x)},{f(y)}" for x, y in pts) + f" L{W},0 Z"
        a.raw(f'<path d="{d}" fill="#2A2250"/>')
        for i in range(10):
            x = (i + 0.5) * W / 10
            wrap(x, 30, lambda xx: a.raw(f'<path d="M{f(xx - 22)},100 L{f(xx)},{f(190 + 40 * (i % 3))} L{f(xx + 22)},100 Z" fill="#2A2250"/>'))
    if "banners" in ex:
        for i in range(4):
            x = (i + 0.5) * W / 4
            a.raw(f'<path d="M{f(x - 50)},0 L{f(x + 50)},0 L{f(x + 50)},420 L{f(x)},380 L{f(x - 50)},420 Z" fill="#C04C5E"/>')
            a.raw(star(x, 200, 30, 0.45).svg('fill="#FFD93D"'))
    if "spirits" in ex:
        for _ in range(16):
            x, y, r = rng.uniform(0, W), rng.uniform(SKY_H * 0.2, SKY_H * 0.9), rng.uniform(10, 20)
            wrap(x, 40, lambda xx: (a.raw(circle(xx, y, r * 2).svg('fill="#FF8FC8" opacity="0.2"')),
                                    a.raw(circle(xx, y, r).svg('fill="#FFD6EC" opacity="0.8"'))))
    return a.text()


def cloud_layer_svg(name):
    band, count, seed = CLOUD_LAYERS[name]
    rng = random.Random(seed)
    a = Art(W, SKY_H, view=W, outline_px=0)
    a.raw(f'<rect width="1" height="1" fill="{WHITE}" opacity="0"/>')
    for i in range(count):
        x = (i + rng.uniform(0.2, 0.8)) * W / count
        y, s = SKY_H * band * rng.uniform(0.35, 1.0), rng.uniform(0.6, 1.1)
        wrap(x, 160 * s, lambda xx: cloud(a, xx, y, s, opacity=0.9))
    return a.text()


def far_svg(theme):
    back, front, kind = THEMES[theme][1]
    rng = random.Random(theme + "far")
    a = Art(W, FAR_H, view=W, outline_px=0)
    fill_profile(a, profile(250, [(40, 2, 0.1), (22, 5, 0.6)]), FAR_H, back)

    def tree(x, y, s, c):
        a.raw(f'<rect x="{f(x - 8 * s)}" y="{f(y - 10 * s)}" width="{f(16 * s)}" height="{f(60 * s)}" fill="{mix(c, "#3B2F4A", 0.3)}"/>')
        a.raw(circle(x, y - 30 * s, 44 * s).svg(f'fill="{c}"'))

    def pine(x, y, s, c, snow=False):
        a.raw(f'<path d="M{f(x)},{f(y - 150 * s)} L{f(x + 50 * s)},{f(y)} L{f(x - 50 * s)},{f(y)} Z" fill="{c}"/>')
        if snow:
            a.raw(f'<path d="M{f(x)},{f(y - 150 * s)} L{f(x + 18 * s)},{f(y - 96 * s)} L{f(x - 18 * s)},{f(y - 96 * s)} Z" fill="#FFFFFF"/>')

    front_pts = profile(330, [(26, 3, 0.3), (12, 7, 0.1)])
    if kind == "hills":
        for i in range(7):
            x = (i + 0.5) * W / 7
            wrap(x, 60, lambda xx: tree(xx, 300 + 30 * math.sin(i), 0.8, "#6DBF7A"))
    elif kind in ("pines", "snowpines"):
        for i in range(16):
            x = (i + rng.uniform(0.1, 0.9)) * W / 16
            s = rng.uniform(0.7, 1.2)
            wrap(x, 60, lambda xx: pine(xx, 350, s, front if kind == "pines" else "#8FB5D6", kind == "snowpines"))
    elif kind == "lake":
        a.raw(f'<rect x="0" y="380" width="{W}" height="{FAR_H - 380}" fill="#8FD0F0"/>')
        for i in range(6):
            x = (i + 0.5) * W / 6
            wrap(x, 40, lambda xx: a.raw(rect(xx - 40, 410 + 20 * (i % 2), 80, 6, 3).svg('fill="#FFFFFF" opacity="0.7"')))
        front_pts = None
    elif kind == "mesas":
        for i in range(4):
            x = (i + 0.5) * W / 4
            h = 150 + 40 * (i % 2)
            wrap(x, 140, lambda xx: a.raw(f'<path d="M{f(xx - 130)},{FAR_H} L{f(xx - 90)},{f(FAR_H - h - 60)} L{f(xx + 80)},{f(FAR_H - h - 60)} L{f(xx + 130)},{FAR_H} Z" fill="{front}"/>'))
        front_pts = None
    elif kind == "dunes":
        fill_profile(a, profile(340, [(30, 2, 0.5), (16, 4, 0.2)]), FAR_H, front)
        front_pts = None
        wrap(780, 40, lambda xx: a.raw(f'<path d="M{f(xx - 90)},330 L{f(xx)},200 L{f(xx + 90)},330 Z" fill="#E0A955"/>'))
    elif kind == "palms":
        for i in range(5):
            x = (i + 0.5) * W / 5
            wrap(x, 120, lambda xx: palm(a, xx, 360, front))
    elif kind == "icepeaks":
        for i in range(5):
            x = (i + 0.5) * W / 5
            h = 200 + 50 * (i % 2)
            wrap(x, 140, lambda xx: (a.raw(f'<path d="M{f(xx - 130)},{FAR_H} L{f(xx)},{f(FAR_H - h - 60)} L{f(xx + 130)},{FAR_H} Z" fill="{front}"/>'),
                                     a.raw(f'<path d="M{f(xx - 40)},{f(FAR_H - h + 10)} L{f(xx)},{f(FAR_H - h - 60)} L{f(xx + 40)},{f(FAR_H - h + 10)} Z" fill="#FFFFFF"/>')))
        front_pts = None
    elif kind == "volcano":
        wrap(560, 300, lambda xx: (a.raw(f'<path d="M{f(xx - 300)},{FAR_H} L{f(xx - 70)},120 L{f(xx + 70)},120 L{f(xx + 300)},{FAR_H} Z" fill="{front}"/>'),
                                   a.raw(f'<path d="M{f(xx - 70)},120 L{f(xx + 70)},120 L{f(xx + 40)},170 L{f(xx + 10)},150 L{f(xx - 20)},190 L{f(xx - 50)},150 Z" fill="#FFA94D"/>')))
    elif kind == "deadtrees":
        for i in range(6):
            x = (i + 0.5) * W / 6
            wrap(x, 60, lambda xx: a.raw(f'<path d="M{f(xx)},360 L{f(xx)},230 M{f(xx)},280 L{f(xx - 30)},240 M{f(xx)},260 L{f(xx + 34)},214" stroke="{front}" stroke-width="14" stroke-linecap="round" fill="none"/>'))
    elif kind == "islands":
        for x, y, s in ((200, 200, 1.0), (700, 140, 0.8), (1000, 260, 0.6)):
            wrap(x, 140, lambda xx: (a.raw(f'<path d="M{f(xx - 110 * s)},{f(y)} L{f(xx + 110 * s)},{f(y)} L{f(xx + 20 * s)},{f(y + 100 * s)} Z" fill="#D9A3C9"/>'),
                                     a.raw(ellipse(xx, y, 116 * s, 24 * s).svg(f'fill="{front}"'))))
    elif kind == "castle":
        def castle(xx):
            for dx, h in ((-120, 190), (-40, 250), (40, 220), (120, 170)):
                a.raw(f'<rect x="{f(xx + dx - 34)}" y="{f(FAR_H - h - 40)}" width="68" height="{f(h + 40)}" fill="{front}"/>')
                a.raw(f'<path d="M{f(xx + dx - 44)},{f(FAR_H - h - 40)} L{f(xx + dx)},{f(FAR_H - h - 120)} L{f(xx + dx + 44)},{f(FAR_H - h - 40)} Z" fill="#9DB9F7"/>')
                a.raw(rect(xx + dx - 10, FAR_H - h, 20, 34, 10).svg('fill="#86AEFF"'))
        wrap(560, 200, castle)
    elif kind == "columns":
        for i in range(6):
            x = (i + 0.5) * W / 6
            h = (260, 180, 220, 140, 240, 200)[i]
            wrap(x, 60, lambda xx: (a.raw(f'<rect x="{f(xx - 26)}" y="{f(FAR_H - h - 60)}" width="52" height="{f(h + 60)}" fill="{front}"/>'),
                                    a.raw(f'<rect x="{f(xx - 38)}" y="{f(FAR_H - h - 76)}" width="76" height="20" fill="{front}"/>')))
    elif kind == "swamptrees":
        for i in range(5):
            x = (i + 0.5) * W / 5
            wrap(x, 110, lambda xx: (a.raw(f'<path d="M{f(xx - 14)},{FAR_H} Q{f(xx - 30)},300 {f(xx)},240 Q{f(xx + 30)},300 {f(xx + 14)},{FAR_H} Z" fill="{front}"/>'),
                                     a.raw(ellipse(xx, 220, 100, 50).svg(f'fill="{front}"'))))
    elif kind == "crystals":
        for i in range(9):
            x = (i + rng.uniform(0.25, 0.75)) * W / 9
            h = rng.uniform(120, 260)
            c = ("#9B7BEA", "#FF8FC8", "#6EC6FF")[i % 3]
            wrap(x, 60, lambda xx: a.raw(f'<path d="M{f(xx - 30)},{FAR_H} L{f(xx - 24)},{f(FAR_H - h)} L{f(xx)},{f(FAR_H - h - 40)} L{f(xx + 24)},{f(FAR_H - h)} L{f(xx + 30)},{FAR_H} Z" fill="{c}" opacity="0.85"/>'))
    elif kind == "moonrocks":
        for i in range(7):
            x = (i + 0.5) * W / 7
            wrap(x, 60, lambda xx: a.raw(ellipse(xx, 360, 26, 10).svg('fill="#3A3868"')))
    elif kind == "torii":
        def torii(xx):
            c = "#E0556A"
            a.raw(f'<rect x="{f(xx - 110)}" y="170" width="220" height="26" rx="8" fill="{c}"/>')
            a.raw(f'<rect x="{f(xx - 90)}" y="220" width="180" height="16" fill="{c}"/>')
            for dx in (-70, 70):
                a.raw(f'<rect x="{f(xx + dx - 12)}" y="190" width="24" height="200" fill="{c}"/>')
        wrap(300, 130, torii)
        for i in range(4):
            x = 620 + i * 120
            wrap(x, 60, lambda xx: tree(xx, 320, 0.9, "#F5A3BE"))
    elif kind == "arches":
        def arches(xx):
            a.raw(f'<rect x="{f(xx - 284)}" y="150" width="568" height="240" fill="{front}"/>')
            for i in range(5):
                a.raw(rect(xx - 250 + i * 104, 200, 64, 200, 32).svg(f'fill="{mix(front, "#3B2F4A", 0.25)}"'))
        wrap(284, 300, arches)
        wrap(852, 300, arches)
    elif kind == "pillars":
        for i in range(5):
            x = (i + 0.5) * W / 5
            wrap(x, 60, lambda xx: (a.raw(f'<rect x="{f(xx - 34)}" y="40" width="68" height="{FAR_H}" fill="{front}"/>'),
                                    a.raw(f'<rect x="{f(xx - 46)}" y="40" width="92" height="26" fill="{mix(front, "#FFFFFF", 0.2)}"/>')))
    elif kind == "spikes":
        for i in range(8):
            x = (i + 0.5) * W / 8
            h = 120 + 90 * (i % 3)
            wrap(x, 90, lambda xx: a.raw(f'<path d="M{f(xx - 80)},{FAR_H} L{f(xx)},{f(FAR_H - h - 100)} L{f(xx + 80)},{FAR_H} Z" fill="{front}"/>'))
    if front_pts:
        fill_profile(a, front_pts, FAR_H, front if kind not in ("torii", "arches", "castle", "columns", "pillars", "crystals") else mix(front, back, 0.5))
    return a.text()


def palm(a, x, y, c):
    a.raw(f'<path d="M{f(x - 8)},{f(y + 120)} Q{f(x - 20)},{f(y - 40)} {f(x + 10)},{f(y - 120)} L{f(x + 22)},{f(y - 118)} '
          f'Q{f(x - 2)},{f(y - 40)} {f(x + 10)},{f(y + 120)} Z" fill="#B0825A"/>')
    for ang in (-170, -130, -60, -15, -95):
        r = math.radians(ang)
        tx, ty = x + 16 + math.cos(r) * 90, y - 120 + math.sin(r) * 60 + 30
        a.raw(f'<path d="M{f(x + 16)},{f(y - 120)} Q{f((x + 16 + tx) / 2)},{f(y - 170)} {f(tx)},{f(ty)} '
              f'Q{f((x + 16 + tx) / 2)},{f(y - 130)} {f(x + 16)},{f(y - 116)} Z" fill="{c}"/>')


def ground_svg(theme):
    top, body, band, decor = THEMES[theme][2]
    rng = random.Random(theme + "ground")
    a = Art(W, GROUND_H, view=W, outline_px=0)
    edge = profile(46, [(8, 4, 0.2), (4, 9, 0.7)])
    fill_profile(a, edge, GROUND_H, top)
    fill_profile(a, profile(86, [(6, 5, 0.4), (3, 11, 0.1)]), GROUND_H, body)
    fill_profile(a, profile(214, [(6, 3, 0.1)]), GROUND_H, band)
    # pebbles and specks in the soil
    for _ in range(26):
        x, y = rng.uniform(0, W), rng.uniform(120, GROUND_H - 10)
        rx = rng.uniform(6, 14)
        col = mix(body, "#FFFFFF", 0.25) if y < 210 else mix(band, "#FFFFFF", 0.2)
        wrap(x, 20, lambda xx: a.raw(ellipse(xx, y, rx, rx * 0.6).svg(f'fill="{col}"')))
    lighter = mix(top, "#FFFFFF", 0.35)
    rim = " ".join(f"{'M' if i == 0 else 'L'}{f(x)},{f(y + 10)}" for i, (x, y) in enumerate(edge))
    a.raw(f'<path d="{rim}" fill="none" stroke="{lighter}" stroke-width="8"/>')
    if decor in ("flowers", "tufts", "reeds", "path", "mushrooms"):
        for i in range(22):
            x = (i + rng.uniform(0, 1)) * W / 22
            y = 46 + 8 * math.sin(2 * math.pi * (4 * x / W + 0.2)) + 4 * math.sin(2 * math.pi * (9 * x / W + 0.7))
            dark = mix(top, "#3B2F4A", 0.25)
            wrap(x, 20, lambda xx: a.raw(f'<path d="M{f(xx - 10)},{f(y + 4)} L{f(xx - 4)},{f(y - 14)} L{f(xx)},{f(y + 2)} L{f(xx + 6)},{f(y - 18)} L{f(xx + 10)},{f(y + 4)} Z" fill="{dark}"/>'))
    if decor == "flowers":
        for i in range(12):
            x = (i + rng.uniform(0.1, 0.9)) * W / 12
            c = ("#FF8FC8", "#FFD93D", "#FFFFFF", "#9B7BEA")[i % 4]
            wrap(x, 20, lambda xx: (a.raw(circle(xx, 70 + 8 * (i % 3), 9).svg(f'fill="{c}"')),
                                    a.raw(circle(xx, 70 + 8 * (i % 3), 4).svg('fill="#FFE98A"'))))
    elif decor == "mushrooms":
        for i in range(6):
            x = (i + 0.5) * W / 6
            wrap(x, 30, lambda xx: (a.raw(rect(xx - 6, 56, 12, 22, 5).svg('fill="#FFF6E5"')),
                                    a.raw(f'<path d="M{f(xx - 20)},60 Q{f(xx)},30 {f(xx + 20)},60 Z" fill="#FF6B6B"/>')))
    elif decor == "reeds":
        for i in range(10):
            x = (i + 0.5) * W / 10
            wrap(x, 20, lambda xx: a.raw(f'<path d="M{f(xx)},60 L{f(xx + 4)},10 M{f(xx + 12)},60 L{f(xx + 18)},22" stroke="#3A9E68" stroke-width="6" stroke-linecap="round"/>'))
    elif decor in ("ripples", "snowdrift"):
        for i in range(10):
            x, y = (i + 0.5) * W / 10, rng.uniform(110, 200)
            wrap(x, 60, lambda xx: a.raw(f'<path d="M{f(xx - 50)},{f(y)} Q{f(xx)},{f(y - 14)} {f(xx + 50)},{f(y)}" stroke="{mix(body, "#FFFFFF", 0.35)}" stroke-width="6" fill="none" stroke-linecap="round"/>'))
    elif decor == "ice":
        for i in range(8):
            x = (i + 0.5) * W / 8
            wrap(x, 60, lambda xx: a.raw(f'<path d="M{f(xx - 30)},110 l20,30 l-10,30 l26,24" stroke="#FFFFFF" stroke-width="5" fill="none" stroke-linecap="round"/>'))
    elif decor == "lava" or decor == "embers":
        col = "#FFA94D" if decor == "lava" else "#FF8A5B"
        for i in range(7):
            x = (i + 0.5) * W / 7
            wrap(x, 60, lambda xx: a.raw(f'<path d="M{f(xx - 40)},{f(120 + 10 * (i % 3))} l24,16 l20,-10 l30,20" stroke="{col}" stroke-width="7" fill="none" stroke-linecap="round" stroke-linejoin="round"/>'))
    elif decor == "tiles" or decor == "path" or decor == "carpet":
        if decor == "carpet":
            a.raw(f'<rect x="0" y="96" width="{W}" height="60" fill="#E0556A"/><rect x="0" y="104" width="{W}" height="8" fill="#FFD93D"/>'
                  f'<rect x="0" y="140" width="{W}" height="8" fill="#FFD93D"/>')
        for i in range(16):
            x = i * W / 16
            a.raw(f'<path d="M{f(x)},{96 if decor != "carpet" else 160} L{f(x)},{GROUND_H}" stroke="{mix(body, "#3B2F4A", 0.15)}" stroke-width="4"/>')
        a.raw(f'<path d="M0,200 L{W},200" stroke="{mix(body, "#3B2F4A", 0.15)}" stroke-width="4"/>')
    elif decor == "puddles":
        for i in range(5):
            x = (i + 0.5) * W / 5
            wrap(x, 80, lambda xx: a.raw(ellipse(xx, 140 + 20 * (i % 2), 60, 14).svg('fill="#8FB39A" opacity="0.9"')))
    elif decor == "gems":
        for i in range(9):
            x = (i + rng.uniform(0.2, 0.8)) * W / 9
            c = ("#FF8FC8", "#6EC6FF", "#FFD93D")[i % 3]
            wrap(x, 20, lambda xx: a.raw(f'<path d="M{f(xx)},{f(110 + 30 * (i % 3))} l10,12 l-10,14 l-10,-14 Z" fill="{c}"/>'))
    elif decor == "craters":
        for i in range(6):
            x = (i + 0.5) * W / 6
            wrap(x, 60, lambda xx: a.raw(ellipse(xx, 140 + 30 * (i % 2), 40, 12).svg(f'fill="{mix(body, "#1B1F4E", 0.35)}"')))
    elif decor == "glow":
        for i in range(6):
            x = (i + 0.5) * W / 6
            wrap(x, 40, lambda xx: a.raw(circle(xx, 130 + 30 * (i % 2), 10).svg('fill="#C4B0F5" opacity="0.8"')))
    elif decor == "clouds":
        for i in range(6):
            x = (i + 0.5) * W / 6
            wrap(x, 100, lambda xx: a.raw(ellipse(xx, 46, 70, 24).svg('fill="#FFFFFF"')))
    elif decor == "stones":
        for i in range(8):
            x = (i + 0.5) * W / 8
            wrap(x, 30, lambda xx: a.raw(ellipse(xx, 60, 22, 14).svg(f'fill="{mix(body, "#FFFFFF", 0.3)}"')))
    return a.text()


def all_backgrounds():
    out = {}
    for theme, (sky, _, _) in THEMES.items():
        if theme != "meadow":
            # Seeded by the theme, so a sky keeps its clouds and stars whatever its weather letter.
            out[f"Backgrounds/Skys/{sky_name(theme)}"] = sky_svg(sky_name(theme), *sky, seed=f"sky_{theme}")
        out[f"Backgrounds/Grounds/groundfar_{theme}"] = far_svg(theme)
        out[f"Backgrounds/Grounds/ground_{theme}"] = ground_svg(theme)
    for name, sky in SKY_VARIANTS.items():
        out[f"Backgrounds/Skys/{name}"] = sky_svg(name, *sky)
    for name in CLOUD_LAYERS:
        out[f"Backgrounds/Skys/{name}"] = cloud_layer_svg(name)
    return out
