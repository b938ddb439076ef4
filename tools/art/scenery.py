"""Scenery of the main field and its seasonal decorations: the small shrine beside the hero (its doors shut and
open, the light inside showing) and the garland hung along the top band in December."""
import math

from svg import INK, WHITE, Art, base, circle, ellipse, f, light, path, poly, rect, rounded_poly, shade, star


def _roof(a):
    # A curved roof whose eaves sweep up at both ends, with a ridge beam on top.
    a.part(path("M14,78 Q40,70 58,46 L142,46 Q160,70 186,78 Q188,90 176,88 Q100,80 24,88 Q12,90 14,78 Z",
                (12, 46, 188, 90)), "red")
    a.part(rect(50, 34, 100, 16, 7), "brown", lit=False)
    a.part(circle(100, 30, 9), "yellow")


def altar_svg(is_open, px=140):
    """The shrine beside the hero: a stone base, a wooden body under a red roof, its doors shut or swung open."""
    a = Art(px)
    # The base: two stone steps.
    a.part(rect(28, 164, 144, 22, 8), "stone")
    a.part(rect(40, 150, 120, 18, 7), "stone", lit=False)
    # The body behind the doors.
    a.part(rect(46, 84, 108, 70, 12), "brown")
    if is_open:
        # The inside glows; a round mirror stands in it, and the doors stand out to both sides.
        a.part(rect(62, 94, 76, 56, 10), fill="#FFF1B8", dark=light("yellow"), lit=False)
        a.flat(circle(100, 130, 24), base("yellow"), 0.45)
        a.part(circle(100, 131, 13), "sky")
        a.flat(circle(96, 127, 4), WHITE, 0.8)
        for x0 in (30, 140):
            a.part(rect(x0, 92, 30, 60, 8), "brown", lit=False)
            a.line(f"M{f(x0 + 15)},{f(100)} L{f(x0 + 15)},{f(144)}", color=shade("brown"), width=a.sw * 0.8)
        for x, y in ((70, 92), (132, 104), (64, 138), (138, 140)):
            a.part(star(x, y, 7, 0.45, 4), "yellow", lit=False, sw=a.sw * 0.6)
    else:
        for x0 in (62, 100):
            a.part(rect(x0, 94, 38, 56, 8), "brown", lit=False)
            a.line(f"M{f(x0 + 19)},{f(102)} L{f(x0 + 19)},{f(142)}", color=shade("brown"), width=a.sw * 0.8)
        a.part(circle(94, 124, 4.5), "yellow", lit=False, sw=a.sw * 0.6)
        a.part(circle(106, 124, 4.5), "yellow", lit=False, sw=a.sw * 0.6)
    _roof(a)
    # The rope under the eaves with its paper streamers.
    a.line("M44,90 Q100,104 156,90", color=base("sand"), width=a.sw * 1.6)
    for x, y in ((66, 96), (100, 100), (134, 96)):
        a.part(poly([(x - 5, y), (x + 5, y), (x + 2, y + 9), (x + 6, y + 18), (x - 4, y + 18), (x - 1, y + 9)]),
               fill=WHITE, dark="#DDE3EE", lit=False, sw=a.sw * 0.6)
    return a.text()


def garland_svg(w=640, h=72):
    """The December garland: a green swag in three loops with red and gold baubles, a bow at each hook."""
    a = Art(w, h, view=w, outline_px=3)
    hooks = [14, w * 0.34, w * 0.66, w - 14]
    for i in range(3):
        x0, x1 = hooks[i], hooks[i + 1]
        mid = (x0 + x1) / 2
        a.line(f"M{f(x0)},{f(14)} Q{f(mid)},{f(h * 0.95)} {f(x1)},{f(14)}", color=INK, width=17)
        a.line(f"M{f(x0)},{f(14)} Q{f(mid)},{f(h * 0.95)} {f(x1)},{f(14)}", color=base("green"), width=12)
        a.line(f"M{f(x0)},{f(12)} Q{f(mid)},{f(h * 0.9)} {f(x1)},{f(12)}", color=light("green"), width=4,
               opacity=0.8)
        # Baubles hang along the loop, alternately red and gold.
        for j, t in enumerate((0.25, 0.5, 0.75)):
            x = (1 - t) ** 2 * x0 + 2 * (1 - t) * t * mid + t * t * x1
            y = (1 - t) ** 2 * 14 + 2 * (1 - t) * t * h * 0.95 + t * t * 14
            hue = "red" if (i + j) % 2 == 0 else "yellow"
            a.part(circle(x, y + 9, 8), hue)
            a.flat(circle(x - 2.5, y + 6.5, 2.2), WHITE, 0.8)
    for x in hooks:
        a.part([ellipse(x - 8, 12, 9, 6, -20), ellipse(x + 8, 12, 9, 6, 20)], "red", lit=False)
        a.part(circle(x, 12, 4.5), "red", lit=False)
    return a.text()


def all_scenery():
    return {
        "Scenery/ShintoAltar": altar_svg(False),
        "Scenery/ShintoAltarOpen": altar_svg(True),
        "UI/Seasonal/Garland": garland_svg(),
    }
