#!/usr/bin/env python3
"""Writes the game's SVG art under assets/art/ (one file per sprite, folders as the resource paths the code loads).

Run by hand after changing a drawing or adding a sheet row: `python3 tools/make_art.py`. The build never runs it; the
committed SVGs are rasterised by rsvg-convert at build time (cmake/QvArt.cmake). The names come from the shipped
sheets under data/, so a new row without a drawing stops this script with its name. The style rules are in
assets/art/STYLE.md; the shared kit is tools/art/svg.py.
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "art"))

import backgrounds  # noqa: E402
import companions  # noqa: E402
import creatures  # noqa: E402
import effects  # noqa: E402
import hero  # noqa: E402
import items  # noqa: E402
import scenery  # noqa: E402
import story  # noqa: E402
import ui  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, ".."))
ART = os.path.join(ROOT, "assets", "art")


def sheet(name):
    with open(os.path.join(ROOT, "data", name + ".json"), encoding="utf-8") as fh:
        return json.load(fh)


def names(sheet_name, field):
    seen = []
    for row in sheet(sheet_name):
        value = row.get(field, "")
        if value and value not in seen:
            seen.append(value)
    return seen


def sub_enemy_svg(name):
    if name in creatures.SUB_BUGS:
        return creatures.bug_svg(name)
    return creatures.fairy_svg(name)


def build():
    out = {}
    for name in names("EnemyData", "templateName"):
        out[f"Enemies/{name}"] = creatures.enemy_svg(name)
    for name in names("SubEnemyData", "templateName"):
        out[f"SubEnemies/{name}"] = sub_enemy_svg(name)
    for name in names("BossData", "templateName"):
        out[f"Bosses/{name}"] = creatures.boss_svg(name)
    for name in names("CompanionEvolutionData", "templateName"):
        out[f"Companions/{name}"] = companions.companion_svg(name)
    for name in names("CriticalData", "spriteName"):
        out[f"CriticalBullets/{name}"] = items.critical_svg(name)
    for name in names("ReincarnationAccessoryData", "iconName"):
        out[f"ReincarnationAccessoryIcons/{name}"] = items.accessory_svg(name)
    for name in names("CharacterData", "templateName"):
        out[f"CutInCharacters/{name}"] = hero.cutin_svg(name)
    for name in hero.FORMS:
        out[f"MiboSprites/{name}"] = hero.form_svg(name)
    for row in sheet("CostumeData"):
        folder, head = row["folderName"], row["isHeadgear"]
        kind = "hed" if head else "body"
        out[f"Costumes/{folder}/{folder}_hed" if head else f"Costumes/{folder}/jk_Overall"] = hero.worn_svg(folder, head)
        out[f"Costumes/Images/{folder}_{kind}"] = hero.costume_picture_svg(folder, head, 256)
        out[f"CostumeSmallIcons/{'head' if head else 'mibo'}/{folder}"] = hero.costume_picture_svg(folder, head, 96)
        if row.get("bulletName"):
            out[f"CostumeBullets/{row['bulletName']}"] = items.COSTUME_BULLETS[row["bulletName"]](row["bulletName"])
    out.update(backgrounds.all_backgrounds())
    out.update(effects.all_effects())
    out.update(ui.all_ui())
    out.update(story.all_story())
    out.update(scenery.all_scenery())
    return out


def main():
    out = build()
    written = 0
    for rel, text in sorted(out.items()):
        file = os.path.join(ART, rel + ".svg")
        os.makedirs(os.path.dirname(file), exist_ok=True)
        old = None
        if os.path.exists(file):
            with open(file, encoding="utf-8") as fh:
                old = fh.read()
        if old != text:
            with open(file, "w", encoding="utf-8") as fh:
                fh.write(text)
            written += 1
    stale = []
    for folder, _, files in os.walk(ART):
        for name in files:
            rel = os.path.relpath(os.path.join(folder, name), ART)
            if name.endswith(".svg") and rel[:-4].replace(os.sep, "/") not in out:
                stale.append(rel)
    print(f"make_art: {len(out)} drawings, {written} changed")
    for rel in sorted(stale):
        print(f"make_art: not made by this script (kept): {rel}")


if __name__ == "__main__":
    main()
