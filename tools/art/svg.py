"""Small SVG kit of the game's art style: the palette, outlined cel-shaded parts and faces (see assets/art/STYLE.md)."""
import math

INK = "#3B2F4A"        # every outline
CHEEK = "#FF8FA3"
WHITE = "#FFFFFF"

# hue: (base, light, shade)
PALETTE = {
    "red": ("#FF6B6B", "#FFA3A3", "#D94C5B"),
    "orange": ("#FFA94D", "#FFC98A", "#E0803A"),
    "yellow": ("#FFD93D", "#FFE98A", "#E0B020"),
    "lime": ("#A8E063", "#CFF0A0", "#7FB842"),
    "green": ("#5CC98A", "#9BE3B5", "#3A9E68"),
    "teal": ("#3EC1C9", "#8BDDE2", "#2A969E"),
    "sky": ("#6EC6FF", "#B0E0FF", "#4A9EDB"),
    "blue": ("#5B8DEF", "#9DB9F7", "#3D68C4"),
    "violet": ("#9B7BEA", "#C4B0F5", "#7558C4"),
    "pink": ("#FF8FC8", "#FFC2E0", "#DE66A6"),
    "brown": ("#C98B5B", "#E3B58F", "#9E6640"),
    "sand": ("#F2CF8E", "#F8E4BE", "#D1A862"),
    "stone": ("#A9B1C4", "#D3D8E3", "#7E869C"),
    "snow": ("#F4F8FF", "#FFFFFF", "#C9D6EA"),
    "night": ("#4B4A7A", "#7574A8", "#2E2D52"),
}


def base(hue):
    return PALETTE[hue][0]


def light(hue):
    return PALETTE[hue][1]


def shade(hue):
    return PALETTE[hue][2]


def f(v):
    """A number as short SVG text."""
    return ("%.1f" % v).rstrip("0").rstrip(".") if abs(v - round(v)) > 1e-6 else str(int(round(v)))


class Shape:
    """One closed shape with its bounding box; `svg(attrs)` writes it."""

    def __init__(self, text, box):
        self.text = text  # element with a {a} slot for attributes
        self.box = box    # (x0, y0, x1, y1)

    def svg(self, attrs=""):
        return self.text.format(a=attrs)


def circle(cx, cy, r):
    return Shape(f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" {{a}}/>', (cx - r, cy - r, cx + r, cy + r))


def ellipse(cx, cy, rx, ry, rot=0):
    t = f' transform="rotate({f(rot)} {f(cx)} {f(cy)})"' if rot else ""
    rr = max(rx, ry) if rot else None
    box = (cx - rr, cy - rr, cx + rr, cy + rr) if rot else (cx - rx, cy - ry, cx + rx, cy + ry)
    return Shape(f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}"{t} {{a}}/>', box)


def rect(x, y, w, h, r=None):
    r = min(w, h) * 0.2 if r is None else r
    return Shape(f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}" rx="{f(r)}" {{a}}/>', (x, y, x + w, y + h))


def poly(points):
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    pts = " ".join(f"{f(x)},{f(y)}" for x, y in points)
    return Shape(f'<polygon points="{pts}" {{a}}/>', (min(xs), min(ys), max(xs), max(ys)))


def path(d, box):
    return Shape(f'<path d="{d}" {{a}}/>', box)


def star_points(cx, cy, r, inner=0.5, n=5, rot=-90):
    pts = []
    for i in range(n * 2):
        rr = r if i % 2 == 0 else r * inner
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return pts


def rounded_poly(points, radius):
    """A polygon with rounded corners as a path."""
    n = len(points)
    d = []
    for i in range(n):
        p0, p1, p2 = points[i - 1], points[i], points[(i + 1) % n]
        v1 = (p0[0] - p1[0], p0[1] - p1[1])
        v2 = (p2[0] - p1[0], p2[1] - p1[1])
        l1, l2 = math.hypot(*v1), math.hypot(*v2)
        r = min(radius, l1 / 2.2, l2 / 2.2)
        a = (p1[0] + v1[0] / l1 * r, p1[1] + v1[1] / l1 * r)
        b = (p1[0] + v2[0] / l2 * r, p1[1] + v2[1] / l2 * r)
        d.append(("M" if i == 0 else "L") + f"{f(a[0])},{f(a[1])} Q{f(p1[0])},{f(p1[1])} {f(b[0])},{f(b[1])}")
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    return path(" ".join(d) + " Z", (min(xs), min(ys), max(xs), max(ys)))


def star(cx, cy, r, inner=0.5, n=5, rot=-90, round_=None):
    return rounded_poly(star_points(cx, cy, r, inner, n, rot), r * 0.16 if round_ is None else round_)


def heart(cx, cy, s):
    d = (f"M{f(cx)},{f(cy + s * 0.9)} C{f(cx - s * 1.3)},{f(cy + s * 0.1)} {f(cx - s * 1.0)},{f(cy - s * 1.0)} "
         f"{f(cx)},{f(cy - s * 0.45)} C{f(cx + s * 1.0)},{f(cy - s * 1.0)} {f(cx + s * 1.3)},{f(cy + s * 0.1)} "
         f"{f(cx)},{f(cy + s * 0.9)} Z")
    return path(d, (cx - s * 1.1, cy - s * 0.9, cx + s * 1.1, cy + s * 0.9))


def gumdrop(cx, cy, w, h):
    """A soft dome with a flattened base (the common body)."""
    x0, x1, top, bot = cx - w / 2, cx + w / 2, cy - h / 2, cy + h / 2
    d = (f"M{f(x0)},{f(cy + h * 0.18)} C{f(x0)},{f(top - h * 0.08)} {f(x1)},{f(top - h * 0.08)} {f(x1)},{f(cy + h * 0.18)} "
         f"C{f(x1)},{f(bot + h * 0.02)} {f(x0)},{f(bot + h * 0.02)} {f(x0)},{f(cy + h * 0.18)} Z")
    return path(d, (x0, top, x1, bot))


def drop(cx, cy, w, h, up=True):
    """A teardrop (a flame when pointing up)."""
    top, bot = cy - h / 2, cy + h / 2

    def y(v):
        return v if up else 2 * cy - v

    d = (f"M{f(cx)},{f(y(top))} C{f(cx + w * 0.12)},{f(y(top + h * 0.25))} {f(cx + w / 2)},{f(y(cy - h * 0.05))} "
         f"{f(cx + w / 2)},{f(y(cy + h * 0.2))} C{f(cx + w / 2)},{f(y(bot + h * 0.04))} {f(cx - w / 2)},{f(y(bot + h * 0.04))} "
         f"{f(cx - w / 2)},{f(y(cy + h * 0.2))} C{f(cx - w / 2)},{f(y(cy - h * 0.05))} {f(cx - w * 0.12)},{f(y(top + h * 0.25))} "
         f"{f(cx)},{f(y(top))} Z")
    return path(d, (cx - w / 2, top, cx + w / 2, bot))


def ghost(cx, cy, w, h, waves=3):
    x0, x1, top, bot = cx - w / 2, cx + w / 2, cy - h / 2, cy + h / 2
    d = f"M{f(x0)},{f(bot)} L{f(x0)},{f(cy)} C{f(x0)},{f(top - h * 0.05)} {f(x1)},{f(top - h * 0.05)} {f(x1)},{f(cy)} L{f(x1)},{f(bot)}"
    step = w / waves
    for i in range(waves):
        xa = x1 - step * i
        d += f" Q{f(xa - step * 0.25)},{f(bot - h * 0.12)} {f(xa - step * 0.5)},{f(bot - h * 0.02)} Q{f(xa - step * 0.75)},{f(bot + h * 0.08)} {f(xa - step)},{f(bot)}"
    return path(d + " Z", (x0, top, x1, bot + h * 0.05))


def cloud_shapes(cx, cy, w, h):
    """A cloud as overlapping circles (outlined as one)."""
    r = h * 0.36
    return [circle(cx - w * 0.28, cy + h * 0.1, r * 0.95), circle(cx + w * 0.28, cy + h * 0.1, r * 0.95),
            circle(cx - w * 0.1, cy - h * 0.12, r * 1.15), circle(cx + w * 0.14, cy - h * 0.05, r * 1.05),
            rect(cx - w * 0.38, cy + h * 0.02, w * 0.76, h * 0.42, h * 0.2)]


class Art:
    """One SVG: a canvas in canonical units (`view` wide) drawn at `px` × `py` pixels."""

    def __init__(self, px, py=None, view=200, view_h=None, outline_px=4):
        self.px, self.py = px, (py if py is not None else px)
        self.view = view
        self.view_h = view_h if view_h is not None else view * self.py / self.px
        self.sw = outline_px * view / px  # outline width in canonical units
        self.defs = []
        self.body = []
        self.ids = 0

    def uid(self, stem):
        self.ids += 1
        return f"{stem}{self.ids}"

    def add(self, text):
        self.body.append(text)

    def raw(self, text):
        self.body.append(text)

    def part(self, shapes, hue=None, fill=None, dark=None, lit=True, outline=True, shade_dx=-0.12, shade_dy=-0.14,
             opacity=1.0, sw=None):
        """Outlined shapes filled as one, with a shade crescent lower right and a soft highlight upper left."""
        if isinstance(shapes, Shape):
            shapes = [shapes]
        fill = fill or base(hue)
        dark = dark if dark is not None else (shade(hue) if hue else None)
        sw = self.sw if sw is None else sw
        g = []
        if outline:
            g.append(f'<g fill="{INK}" stroke="{INK}" stroke-width="{f(sw * 2)}" stroke-linejoin="round">'
                     + "".join(s.svg() for s in shapes) + "</g>")
        x0 = min(s.box[0] for s in shapes)
        y0 = min(s.box[1] for s in shapes)
        x1 = max(s.box[2] for s in shapes)
        y1 = max(s.box[3] for s in shapes)
        w, h = x1 - x0, y1 - y0
        if dark:
            g.append(f'<g fill="{dark}">' + "".join(s.svg() for s in shapes) + "</g>")
            cid = self.uid("c")
            self.defs.append(f'<clipPath id="{cid}">' + "".join(s.svg() for s in shapes) + "</clipPath>")
            dx, dy = shade_dx * w, shade_dy * h
            g.append(f'<g clip-path="url(#{cid})"><g fill="{fill}" transform="translate({f(dx)} {f(dy)})">'
                     + "".join(s.svg() for s in shapes) + "</g>")
            if lit and w > 12 and h > 12:
                g.append(ellipse(x0 + w * 0.3, y0 + h * 0.24, w * 0.14, h * 0.08, -30)
                         .svg(f'fill="{WHITE}" opacity="0.55"'))
            g.append("</g>")
        else:
            g.append(f'<g fill="{fill}">' + "".join(s.svg() for s in shapes) + "</g>")
        text = "".join(g)
        if opacity < 1:
            text = f'<g opacity="{f(opacity)}">{text}</g>'
        self.body.append(text)
        return (x0, y0, x1, y1)

    def flat(self, shapes, fill, opacity=1.0):
        if isinstance(shapes, Shape):
            shapes = [shapes]
        op = f' opacity="{f(opacity)}"' if opacity < 1 else ""
        self.body.append(f'<g fill="{fill}"{op}>' + "".join(s.svg() for s in shapes) + "</g>")

    def line(self, d, color=INK, width=None, opacity=1.0, cap="round"):
        width = self.sw if width is None else width
        op = f' opacity="{f(opacity)}"' if opacity < 1 else ""
        self.body.append(f'<path d="{d}" fill="none" stroke="{color}" stroke-width="{f(width)}" '
                         f'stroke-linecap="{cap}" stroke-linejoin="round"{op}/>')

    def group(self, transform, fn):
        self.body.append(f'<g transform="{transform}">')
        fn()
        self.body.append("</g>")

    def text(self):
        defs = f"<defs>{''.join(self.defs)}</defs>" if self.defs else ""
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.px}" height="{self.py}" '
                f'viewBox="0 0 {f(self.view)} {f(self.view_h)}">{defs}{"".join(self.body)}</svg>\n')


# Faces ------------------------------------------------------------------------------------------------------

def eyes(a, cx, cy, gap, size, mood="happy", look=0.0, one=False):
    """Glossy ink eyes: `look` shifts the pupils (−1 left, 1 right); moods happy, angry, sleepy, closed, wild."""
    xs = [cx] if one else [cx - gap / 2, cx + gap / 2]
    for i, x in enumerate(xs):
        if mood == "closed":
            a.line(f"M{f(x - size * 0.7)},{f(cy)} Q{f(x)},{f(cy - size * 0.8)} {f(x + size * 0.7)},{f(cy)}",
                   width=a.sw * 1.1)
            continue
        if one:  # a single big eye with a white
            a.part(ellipse(x, cy, size * 1.9, size * 1.7), fill=WHITE, dark="#DDE3EE", lit=False)
            size *= 1.25
        ry = size * (0.55 if mood == "sleepy" else 1.0)
        a.flat(ellipse(x + look * size * 0.15, cy, size * 0.72, ry), INK)
        a.flat(circle(x + look * size * 0.15 - size * 0.22, cy - ry * 0.38, size * 0.3), WHITE)
        a.flat(circle(x + look * size * 0.15 + size * 0.25, cy + ry * 0.35, size * 0.13), WHITE)
        if mood in ("angry", "wild"):
            side = 1 if (i == 0 and not one) else -1
            bx = x + look * size * 0.1
            if one:
                a.line(f"M{f(bx - size)},{f(cy - size * 1.35)} L{f(bx + size)},{f(cy - size * 1.35)}", width=a.sw * 1.3)
            else:
                a.line(f"M{f(bx - side * size * 0.9)},{f(cy - size * 1.6)} L{f(bx + side * size * 0.7)},{f(cy - size * 1.05)}",
                       width=a.sw * 1.3)


def mouth(a, cx, cy, w, kind="smile"):
    if kind == "smile":
        a.line(f"M{f(cx - w / 2)},{f(cy)} Q{f(cx)},{f(cy + w * 0.6)} {f(cx + w / 2)},{f(cy)}")
    elif kind == "cat":
        a.line(f"M{f(cx - w / 2)},{f(cy)} Q{f(cx - w / 4)},{f(cy + w * 0.4)} {f(cx)},{f(cy)} "
               f"Q{f(cx + w / 4)},{f(cy + w * 0.4)} {f(cx + w / 2)},{f(cy)}")
    elif kind == "open":
        a.part(path(f"M{f(cx - w / 2)},{f(cy)} Q{f(cx)},{f(cy + w * 1.1)} {f(cx + w / 2)},{f(cy)} Z",
                    (cx - w / 2, cy, cx + w / 2, cy + w * 0.55)), fill="#C9485B", dark=None, sw=a.sw * 0.7)
    elif kind == "grin":  # a toothy boss grin
        a.part(path(f"M{f(cx - w / 2)},{f(cy)} Q{f(cx)},{f(cy + w * 0.9)} {f(cx + w / 2)},{f(cy)} Z",
                    (cx - w / 2, cy, cx + w / 2, cy + w * 0.45)), fill="#8E2F45", dark=None, sw=a.sw * 0.7)
        a.flat([poly([(cx - w * 0.36, cy + w * 0.02), (cx - w * 0.24, cy + w * 0.22), (cx - w * 0.12, cy + w * 0.04)]),
                poly([(cx + w * 0.36, cy + w * 0.02), (cx + w * 0.24, cy + w * 0.22), (cx + w * 0.12, cy + w * 0.04)])],
               WHITE)
    elif kind == "o":
        a.part(ellipse(cx, cy + w * 0.2, w * 0.22, w * 0.28), fill="#C9485B", dark=None, sw=a.sw * 0.7)
    elif kind == "flat":
        a.line(f"M{f(cx - w / 2)},{f(cy)} L{f(cx + w / 2)},{f(cy)}")


def cheeks(a, cx, cy, gap, size):
    a.flat([ellipse(cx - gap / 2, cy, size, size * 0.6), ellipse(cx + gap / 2, cy, size, size * 0.6)], CHEEK, 0.6)


def face(a, cx, cy, s=1.0, mood="happy", look=-1.0, mouth_kind=None, blush=True, one=False):
    """The common face at (cx, cy), scaled by s (1 = a 200-unit canvas character)."""
    eyes(a, cx, cy, 34 * s, 9 * s, mood, look, one)
    if blush and mood not in ("angry", "wild"):
        cheeks(a, cx + look * 2 * s, cy + 14 * s, 58 * s, 8 * s)
    mk = mouth_kind or {"angry": "grin", "wild": "grin", "sleepy": "flat"}.get(mood, "smile")
    mouth(a, cx + look * 3 * s, cy + 16 * s, 14 * s if mk != "grin" else 26 * s, mk)
