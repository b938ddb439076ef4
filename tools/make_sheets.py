#!/usr/bin/env python3
"""Writes the game's master-data sources under data/ (plain JSON arrays of rows) and data/TEXT_IDS.md.

Run by hand after changing the design below: `python3 tools/make_sheets.py`. The build never runs it; the
generated JSON is committed and enciphered by tools/encipher_sheets at build time.
"""
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "art"))
from backgrounds import sky_name  # noqa: E402  (the skies' names carry their weather)

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data")

STAGES_PER_AREA = 50
QUEST_COUNT = 6
AREA_COUNT = 32            # 32 areas of 50 stages reach the last boss stage, 1600
LAST_ROW_STAGE = 2000      # the last rows cover 1601 (the stage-limit stage) up to the loop-back range
THEMES = ["Meadow", "Forest", "Lakeside", "Canyon", "Desert", "Oasis", "Snowfield", "Glacier", "Volcano",
          "Ashland", "SkyGarden", "CloudCastle", "Ruins", "Swamp", "CrystalCave", "Starfield"]
THEME_ENEMIES = [
    ["Puffball", "Hopper", "Sprout"], ["Acorn", "Mothling", "Barkback"], ["Bubblet", "Reedling", "Shellkin"],
    ["Pebblit", "Dustdevil", "Crag"], ["Sandworm", "Dunecat", "Scarab"], ["Palmet", "Mirage", "Lotus"],
    ["Snowpuff", "Icicle", "Yetikin"], ["Frostbat", "Floe", "Glacierkin"], ["Emberling", "Cinder", "Magmite"],
    ["Ashwisp", "Smog", "Charcoal"], ["Petalwing", "Zephyr", "Cloudlet"], ["Knightlet", "Gargoyle", "Wyvernet"],
    ["Golemite", "Relic", "Specter"], ["Bogling", "Mireeye", "Toadstool"], ["Shardling", "Prism", "Geode"],
    ["Comet", "Nebula", "Starling"]]
ARENAS = ["Shrine", "Colosseum", "Throne", "Eclipse"]
RESTRICTED_BOSSES = {8: (1014, "WardenOfDusk", 2.0), 16: (1015, "EclipseEmperor", 3.0),
                     24: (1016, "VoidSovereign", 2.4), 32: (1017, "OriginDragon", 3.0)}
# Companion: name, form templates (levels 1, 100, 400, 1000), shot interval, release stage.
COMPANIONS = [
    ("Fox", ["FoxKit", "FoxScout", "FoxSage", "FoxCelestial"], 1.0, 10),
    ("Owl", ["OwlChick", "OwlWatcher", "OwlScholar", "OwlOracle"], 1.2, 125),
    ("Turtle", ["TurtleHatchling", "TurtleGuard", "TurtleFortress", "TurtleIsland"], 2.0, 275),
    ("Bunny", ["BunnyPip", "BunnyRunner", "BunnyBlade", "BunnyMoon"], 0.6, 475),
    ("Dragon", ["DragonEgg", "DragonWhelp", "DragonKnight", "DragonAncient"], 1.5, 725),
]
EVOLUTION_LEVELS = [1, 100, 400, 1000]
EVOLUTION_COST_UP_RATES = [1.0, 10.0, 40.0, 150.0]
BOND_ACCESSORY_FIRST_ID = 16  # accessories 16-20 release companions 1-5 and open their last form

texts = []  # (id, sheet, what)


def text(text_id, sheet, what):
    texts.append((text_id, sheet, what))
    return text_id


def write(name, rows):
    with open(os.path.join(ROOT, name + ".json"), "w", encoding="utf-8") as f:
        f.write("[\n")
        f.write(",\n".join(json.dumps(row, ensure_ascii=False, separators=(",", ":")) for row in rows))
        f.write("\n]\n")


def theme_of_area(area):
    return (area - 1) % len(THEMES)


def area_boss(area):
    """Boss id, template and strength of an area's last stage."""
    if area in RESTRICTED_BOSSES:
        return RESTRICTED_BOSSES[area]
    ordinary = [a for a in range(1, AREA_COUNT + 1) if a not in RESTRICTED_BOSSES]
    index = ordinary.index(area)
    boss_id = 1001 + index if index < 13 else 1018 + (index - 13)
    theme = THEMES[theme_of_area(area)]
    return boss_id, theme + ("Guardian" if area <= len(THEMES) else "Overlord"), 1.5 if area <= len(THEMES) else 1.8


def theme_bosses(theme):
    return 1101 + 2 * theme, 1102 + 2 * theme


def areas():
    rows = [{"id": a, "nameId": text(10000 + a, "AreaData", f"area {a} ({THEMES[theme_of_area(a)]}"
                                                          f"{'' if a <= 16 else ', second journey'})")}
            for a in range(1, AREA_COUNT + 1)]
    write("AreaData", rows)


def backgrounds():
    rows = []
    for t, theme in enumerate(THEMES, start=1):
        low = theme.lower()
        rows.append({"id": t, "nameId": text(11000 + t, "BackgroundData", f"background: {theme}"),
                     "skyName": sky_name(low), "groundName": f"ground_{low}",
                     "groundFarName": f"groundfar_{low}"})
    for i, arena in enumerate(ARENAS, start=1):
        low = arena.lower()
        rows.append({"id": 100 + i, "nameId": text(11100 + i, "BackgroundData", f"boss arena: {arena}"),
                     "skyName": sky_name(low), "groundName": f"ground_{low}", "groundFarName": f"groundfar_{low}"})
    write("BackgroundData", rows)


def stages():
    rows = []
    for a in range(1, AREA_COUNT + 1):
        last = a * STAGES_PER_AREA
        field = theme_of_area(a) + 1
        arena = 101 + (a - 1) % len(ARENAS)
        rows.append({"id": len(rows) + 1, "areaId": a, "stageCount": last - 1, "backgroundId": field,
                     "isAreaBoss": False})
        rows.append({"id": len(rows) + 1, "areaId": a, "stageCount": last, "backgroundId": arena,
                     "isAreaBoss": True})
    rows.append({"id": len(rows) + 1, "areaId": AREA_COUNT, "stageCount": LAST_ROW_STAGE,
                 "backgroundId": theme_of_area(AREA_COUNT) + 1, "isAreaBoss": False})
    write("StageData", rows)


def enemies():
    rows = []
    for t, names in enumerate(THEME_ENEMIES):
        for n, name in enumerate(names):
            enemy_id = 3 * t + n + 1
            rows.append({"id": enemy_id, "templateName": name,
                         "nameId": text(12000 + enemy_id, "EnemyData", f"enemy {name}")})
    write("EnemyData", rows)


def bosses():
    rows = []
    for a in range(1, AREA_COUNT + 1):
        boss_id, template, strength = area_boss(a)
        rows.append({"id": boss_id, "templateName": template,
                     "nameId": text(13000 + boss_id % 1000, "BossData", f"area boss {template}"),
                     "magnification": strength})
    for t, names in enumerate(THEME_ENEMIES):
        for k, (boss_id, suffix, strength) in enumerate(zip(theme_bosses(t), ["King", "Queen"], [1.0, 1.1])):
            template = names[k] + suffix
            rows.append({"id": boss_id, "templateName": template,
                         "nameId": text(13000 + boss_id % 1000, "BossData", f"stage boss {template}"),
                         "magnification": strength})
    for c, (name, forms, _, _) in enumerate(COMPANIONS, start=1):
        template = forms[0] + "Wild"
        rows.append({"id": 1200 + c, "templateName": template,
                     "nameId": text(13200 + c, "BossData", f"companion {c} before it joins ({name})"),
                     "magnification": 1.2})
    rows.sort(key=lambda r: r["id"])
    write("BossData", rows)


def stage_enemies():
    release = {stage: c for c, (_, _, _, stage) in enumerate(COMPANIONS, start=1)}
    rows = []

    def enemy_list(area):
        t = theme_of_area(area)
        ids = [3 * t + 1, 3 * t + 2, 3 * t + 3]
        if area > len(THEMES):  # the second journey brings a visitor from the next land
            ids.append(3 * ((t + 1) % len(THEMES)) + 1)
        return ",".join(map(str, ids))

    for a in range(1, AREA_COUNT + 1):
        first, last = (a - 1) * STAGES_PER_AREA + 1, a * STAGES_PER_AREA
        king, queen = theme_bosses(theme_of_area(a))
        pool = f"{king},{queen}"
        for stage in sorted(s for s in release if first <= s < last):
            c = release[stage]
            if stage > first:
                rows.append({"stage": stage - 1, "enemiesId": enemy_list(a), "bossesId": pool})
            rows.append({"stage": stage, "enemiesId": enemy_list(a), "bossesId": str(1200 + c),
                         "clearedBossId": king, "releaseCompanionId": c, "releasedCompanionBossId": king})
        rows.append({"stage": last - 1, "enemiesId": enemy_list(a), "bossesId": pool})
        rows.append({"stage": last, "enemiesId": enemy_list(a), "bossesId": str(area_boss(a)[0])})
    king, queen = theme_bosses(theme_of_area(AREA_COUNT))
    rows.append({"stage": LAST_ROW_STAGE, "enemiesId": enemy_list(AREA_COUNT), "bossesId": f"{king},{queen}"})
    write("StageEnemyData", rows)


def sub_enemies():
    rows = [
        {"ratio": 50, "id": 1, "templateName": "Coinbug", "stageCount": 1, "position": -1, "isNormal": True},
        {"ratio": 30, "id": 2, "templateName": "Leafbug", "stageCount": 1, "position": -1, "isNormal": True},
        {"ratio": 15, "id": 3, "templateName": "Gembug", "stageCount": 30, "position": -1, "isNormal": True},
        {"ratio": 8, "id": 4, "templateName": "Starbug", "stageCount": 200, "position": -1, "isNormal": True},
        # Special ones: each carries the effect its template's kind names; the fairies keep to the top slot.
        {"ratio": 20, "id": 101, "templateName": "DoubleMiboFairy", "stageCount": 20, "position": 5, "isNormal": False},
        {"ratio": 20, "id": 102, "templateName": "PowerFairy", "stageCount": 40, "position": 5, "isNormal": False},
        {"ratio": 10, "id": 103, "templateName": "FoxFairy", "stageCount": 11, "position": 4, "isNormal": False},
        {"ratio": 10, "id": 104, "templateName": "OwlFairy", "stageCount": 126, "position": 4, "isNormal": False},
        {"ratio": 10, "id": 105, "templateName": "TurtleFairy", "stageCount": 276, "position": 4, "isNormal": False},
        {"ratio": 10, "id": 106, "templateName": "BunnyFairy", "stageCount": 476, "position": 4, "isNormal": False},
        {"ratio": 10, "id": 107, "templateName": "DragonFairy", "stageCount": 726, "position": 4, "isNormal": False},
        {"ratio": 15, "id": 108, "templateName": "WeakenFairy", "stageCount": 60, "position": 3, "isNormal": False},
        {"ratio": 15, "id": 109, "templateName": "LuckyFairy", "stageCount": 80, "position": 3, "isNormal": False},
        {"ratio": 12, "id": 110, "templateName": "BombBug", "stageCount": 120, "position": -1, "isNormal": False},
        # The bonus sub-enemy is drawn by its own chance, never from the tables above.
        {"ratio": 0, "id": 666, "templateName": "GoldenBonusBug", "stageCount": 5, "position": 0, "isNormal": False},
    ]
    write("SubEnemyData", rows)


def companions():
    write("CompanionData", [{"id": c, "shotInterval": interval,
                             "explanationId": text(14000 + c, "CompanionData", f"companion {c} ({name}) explanation")}
                            for c, (name, _, interval, _) in enumerate(COMPANIONS, start=1)])
    evolutions = []
    for c, (name, forms, _, _) in enumerate(COMPANIONS, start=1):
        for f, (form, level, rate) in enumerate(zip(forms, EVOLUTION_LEVELS, EVOLUTION_COST_UP_RATES)):
            row_id = (c - 1) * len(forms) + f + 1
            evolutions.append({
                "id": row_id, "companionId": c, "level": level,
                "conditionsString": str(BOND_ACCESSORY_FIRST_ID + c - 1) if f == len(forms) - 1 else "",
                "costUpRate": rate, "nameId": text(14100 + row_id, "CompanionEvolutionData", f"form name {form}"),
                "templateName": form})
    write("CompanionEvolutionData", evolutions)

    levels = [25, 75, 150, 300, 500, 1000, 2000, 4000]
    base = [(4, 2.0), (3, 1.5), (4, 3.0), (8, 1.5), (1, 1.25), (4, 5.0), (5, 0.02), (1, 2.0)]
    fourth = {1: (8, 1.5), 2: (9, 2.0), 3: (10, 2.0), 4: (2, 2.0), 5: (12, 1.5)}
    skills = []
    for c in range(1, len(COMPANIONS) + 1):
        plan = list(base)
        plan[3] = fourth[c]
        for level, (category, magnification) in zip(levels, plan):
            skill_id = len(skills) + 1
            skills.append({"id": skill_id, "companionId": c, "level": level, "powerUpCategory": category,
                           "magnification": magnification,
                           "nameId": text(14300 + skill_id, "CompanionSkillData",
                                          f"companion {c} skill at level {level} (power-up category {category})")})
    write("CompanionSkillData", skills)


CHARACTERS = [(1, "Komibo", "the small hero"), (2, "Mibokami", "the hero's god form"),
              (3, "FoxKit", "companion 1"), (4, "OwlChick", "companion 2"), (5, "TurtleHatchling", "companion 3"),
              (6, "BunnyPip", "companion 4"), (7, "DragonEgg", "companion 5"), (9, "Shade", "the lord of dusk")]


def cut_ins():
    write("CharacterData", [{"id": i, "templateName": t, "nameId": text(15000 + i, "CharacterData", f"name of {w}"),
                             "explanationId": text(15100 + i, "CharacterData", f"profile of {w}")}
                            for i, t, w in CHARACTERS])
    lines, titles = [], []

    def scene(category, stage, speakers, what, is_story):
        """One scene: `speakers` is a list of (left, right, animation of the speaker, voice) per line."""
        titles.append({"id": len(titles) + 1, "isQuest": False, "category": category, "requirement": stage,
                       "textId": text(19000 + len(titles) + 1, "CutInTitleData", f"title: {what}")})
        for n, (left, right, animation, voice) in enumerate(speakers):
            line_id = len(lines) + 1
            lines.append({"id": line_id, "category": category, "autoNext": -1, "characterIdLeft": left,
                          "characterIdRight": right, "characterAnimationLeft": animation if n % 2 == 0 else "",
                          "characterAnimationRight": animation if n % 2 == 1 else "", "seName": voice,
                          "textId": text(20000 + line_id, "CutInData", f"{what}, line {n + 1}"),
                          "stage": stage, "isStory": is_story})

    scene(1, 0, [(1, -1, "Talk", "komibo_tutorial_01"), (1, 8, "Talk", ""), (1, 8, "Happy", ""),
                 (1, 8, "Talk", ""), (1, -1, "Happy", "komibo_tutorial_02")], "tutorial", False)
    for a in range(1, AREA_COUNT + 1):
        # A story begins with its stage, and the very first stage begins with the tutorial instead: the first
        # land's arrival comes with the second stage.
        first = max((a - 1) * STAGES_PER_AREA + 1, 2)
        guide = 2 if a % 4 else 9  # every fourth land the lord of dusk shows himself
        scene(2, first, [(1, guide, "Talk", ""), (1, guide, "Surprise" if guide == 9 else "Talk", ""),
                         (1, -1, "Happy", "")], f"arrival in area {a}", True)
    for c, (name, _, _, stage) in enumerate(COMPANIONS, start=1):
        scene(3, stage, [(1, 2 + c, "Angry", ""), (1, 2 + c, "Talk", "")], f"companion {c} ({name}) blocks the way",
              False)
        scene(6, stage, [(1, 2 + c, "Happy", ""), (1, 2 + c, "Happy", "")], f"companion {c} ({name}) joins", False)
    for area, (boss_id, template, _) in RESTRICTED_BOSSES.items():
        stage = area * STAGES_PER_AREA
        scene(3, stage, [(1, 9, "Angry", ""), (1, 9, "Talk", ""), (1, -1, "Talk", "")],
              f"before the battle with {template}", True)
    scene(6, 800, [(1, 9, "Surprise", ""), (1, 2, "Talk", ""), (1, 2, "Happy", "")], "the lord of dusk falls", True)
    scene(4, 1001, [(1, 2, "Talk", ""), (1, 8, "Happy", "")], "the second journey deepens", False)
    scene(5, 1600, [(1, 9, "Angry", ""), (2, 9, "Talk", "")], "the origin awakens", False)
    write("CutInData", lines)

    quest_lines = []
    for quest in (1, 2, 3):
        titles.append({"id": len(titles) + 1, "isQuest": True, "category": 3, "requirement": quest,
                       "textId": text(19000 + len(titles) + 1, "CutInTitleData", f"title: quest {quest}")})
        for n in range(2):
            line_id = len(quest_lines) + 1
            quest_lines.append({"id": line_id, "category": 3, "autoNext": -1, "characterIdLeft": 1,
                                "characterIdRight": 9 if quest == 3 else 2,
                                "characterAnimationLeft": "Talk" if n == 0 else "", "characterAnimationRight":
                                "Talk" if n == 1 else "", "seName": "",
                                "textId": text(21000 + line_id, "QuestCutInData", f"quest {quest}, line {n + 1}"),
                                "questId": quest})
    # Each quest's opening before the battle and its close after the boss falls (one line each).
    for quest in range(1, QUEST_COUNT + 1):
        for category, what in ((2, "opening"), (6, "after the win")):
            line_id = len(quest_lines) + 1
            quest_lines.append({"id": line_id, "category": category, "autoNext": -1, "characterIdLeft": 1,
                                "characterIdRight": -1, "characterAnimationLeft": "Happy" if category == 6 else "Talk",
                                "characterAnimationRight": "", "seName": "",
                                "textId": text(21000 + line_id, "QuestCutInData", f"quest {quest}, {what}"),
                                "questId": quest})
    write("QuestCutInData", quest_lines)
    write("CutInTitleData", titles)


def critical():
    write("CriticalData", [{"ratio": 50, "id": 1, "spriteName": "CriticalStar"},
                           {"ratio": 30, "id": 2, "spriteName": "CriticalHeart"},
                           {"ratio": 15, "id": 3, "spriteName": "CriticalFlame"},
                           {"ratio": 5, "id": 4, "spriteName": "CriticalRainbow"}])


def bonuses():
    rows = []

    def add(bonus_id, category, value):
        rows.append({"id": bonus_id, "category": category, "value": value})

    for i, v in enumerate([1, 3, 5, 10], start=1):
        add(i, 1, v)                 # points now, with magnifications
    for i, v in enumerate([1, 2, 5], start=11):
        add(i, 2, v)                 # points now, without magnifications
    for base, category in [(21, 3), (31, 4), (41, 5), (51, 6)]:
        add(base, category, 60)      # timed boosts: seconds
        add(base + 1, category, 100)
    for i, v in enumerate([5, 10, 30, 50, 100, 300], start=61):
        add(i, 7, v)                 # gems
    add(71, 8, 1)
    add(72, 8, 3)                    # bombs
    for i, v in enumerate([1, 3, 5], start=81):
        add(i, 9, v)                 # costume tickets
    add(91, 10, 1)
    add(92, 10, 2)                   # roulette wheels
    add(101, 11, 2)                  # a miss still pays a few gems, fewer than any gem sector
    add(111, 12, 0)
    add(121, 13, 0)
    add(131, 14, 0)                  # roulette costume results
    write("BonusData", rows)


def later_sheets():
    """Sheets whose rules belong to later work; valid, modest and consistent with the ids above."""
    write("DailyBonusData", [{"id": level * 14 + day + 1, "bonusDataId": b}
                             for level, days in enumerate([
                                 [1, 61, 91, 71, 2, 81, 62, 2, 61, 11, 72, 81, 12, 63],
                                 [2, 62, 91, 71, 3, 81, 63, 3, 62, 12, 72, 82, 13, 64],
                                 [3, 63, 91, 72, 4, 82, 64, 4, 63, 12, 72, 83, 92, 65]])
                             for day, b in enumerate(days)])
    regular = [(30, 1, False, 1), (20, 21, True, 1), (15, 31, True, 1), (10, 41, True, 15), (10, 51, True, 11),
               (5, 61, True, 1), (3, 71, True, 50), (2, 81, True, 20), (5, 91, True, 30)]
    write("RegularlyBonusData", [{"ratio": r, "id": i, "bonusDataId": b, "isAdOnly": ad, "stageCount": s,
                                  "nameId": text(18000 + i, "RegularlyBonusData", f"regular bonus {i} name"),
                                  "explanationId": text(18500 + i, "RegularlyBonusData",
                                                        f"regular bonus {i} explanation")}
                                 for i, (r, b, ad, s) in enumerate(regular, start=1)])
    # (category, norm, reward, first cleared stage, retired at): small norms for the first stages, the skills
    # and the first rebirths in the middle, harder norms from 400 on; every band offers more rows than the most
    # mission slots (3 and the accessory's 3).
    missions = [(1, 300, 61, 0, 100), (2, 50, 1, 0, 100), (3, 3, 61, 0, 100), (11, 600, 61, 0, 100),
                (1, 1000, 62, 0, 0), (2, 200, 2, 0, 0), (11, 1800, 62, 0, 0),
                (8, 3, 2, 10, 400), (7, 3, 2, 20, 400), (5, 2, 21, 30, 400), (4, 1, 63, 31, 400), (10, 2, 41, 40, 400),
                (6, 2, 21, 50, 400), (3, 10, 81, 30, 400), (9, 2, 62, 60, 0),
                (1, 3000, 63, 400, 0), (2, 500, 3, 400, 0), (3, 20, 82, 400, 0), (4, 2, 63, 400, 0), (8, 5, 62, 400, 0),
                (7, 5, 62, 400, 0), (5, 5, 22, 400, 0), (10, 5, 42, 400, 0), (6, 5, 22, 400, 0), (11, 3600, 63, 400, 0)]
    write("MissionData", [{"ratio": 10, "id": i, "category": c, "normaCount": n, "bonusDataId": b,
                           "clearStageMin": lo, "clearStageMax": hi}
                          for i, (c, n, b, lo, hi) in enumerate(missions, start=1)])
    # One ladder per statistic, in the order the achievement dialog lists them: (mantissa, power of ten) per rank.
    # The first taps and kills come within the first two minutes; the stage ladder ends at the last boss stage.
    gems = [61, 62, 63, 64, 65, 66]
    ladders = [
        (3, [(5, 1), (5, 2), (5, 3), (5, 4), (5, 5)], gems),                   # taps
        (6, [(1, 1), (1, 2), (1, 3), (1, 4), (1, 5)], gems),                   # enemies destroyed
        (7, [(1, 0), (1, 1), (1, 2), (1, 3)], [71, 72, 63, 64]),              # bosses destroyed
        (10, [(1, 1), (5, 1), (1, 2), (5, 2), (8, 2), (1.6, 3)], gems),        # highest stage
        (8, [(1, 0), (1, 1), (5, 1)], gems),                                   # reincarnations
        (1, [(1, 3), (1, 6), (1, 9), (1, 12), (1, 15)], gems),                 # points earned
        (2, [(1, 1), (1, 2), (1, 3), (1, 4), (1, 5)], gems),                   # prestige points earned
        (4, [(1, 1), (1, 2), (1, 3), (1, 4)], gems),                           # critical shots
        (5, [(1, 4), (1, 8), (1, 12), (1, 16), (1, 20)], gems),                # damage dealt
        (11, [(1, 1), (1, 2), (1, 3), (1, 4)], gems),                          # skills used
        (12, [(1, 3), (1, 6), (1, 9), (1, 12)], gems),                         # best damage per second
        (17, [(5, 1), (1, 2), (5, 2), (1, 3)], gems),                          # highest hero level
        (13, [(1, 0), (1, 1), (1, 2)], gems),                                  # regular bonuses
        (14, [(1, 0), (1, 1), (5, 1)], gems),                                  # ads watched
        (15, [(1, 0), (1, 1), (1, 2)], [71, 72, 72]),                          # bombs used
        (16, [(1, 0), (5, 0), (1, 1)], gems),                                  # shares
        (18, [(1, 0), (5, 0), (1, 1)], gems),                                  # relics owned
        (19, [(1, 0), (1, 1), (5, 1)], [81, 82, 83]),                          # outfit draws
        (20, [(1, 0), (1, 1), (1, 2)], gems),                                  # bonus enemies destroyed
        (21, [(1, 0), (2, 0), (3, 0)], [81, 82, 83]),                          # quests cleared
        (9, [(6, 2), (3.6, 3), (3.6, 4), (3.6, 5)], gems),                     # active play time (seconds)
        (51, [(3.6, 3), (3.6, 4), (3.6, 5)], gems),                            # time since the first start
    ]
    achievements = []
    for category, steps, rewards in ladders:
        for k, (value, index) in enumerate(steps):
            achievements.append({"id": len(achievements) + 1, "category": category, "normaValue": value,
                                 "normaIndex": index, "bonusDataId": rewards[min(k, len(rewards) - 1)]})
    write("AchievementData", achievements)
    wheels = [(1, [(20, 61, 0.15), (25, 101, 0.2), (20, 12, 0.15), (10, 62, 0.1), (10, 111, 0.1), (8, 121, 0.1),
                   (2, 131, 0.05), (5, 63, 0.15)]),
              (2, [(20, 62, 0.2), (20, 63, 0.15), (20, 111, 0.15), (20, 121, 0.2), (10, 131, 0.1), (10, 64, 0.2)])]
    roulette = []
    for group, sectors in wheels:
        for ratio, bonus, share in sectors:
            roulette.append({"ratio": ratio, "id": len(roulette) + 1, "groupId": group, "showRatio": share,
                             "bonusDataId": bonus})
    write("RouletteData", roulette)
    write("PlanterDiaryData", [{"id": level, "level": level, "plantId": 1 + (level - 1) // 4,
                                "textId": text(19500 + level, "PlanterDiaryData", f"planter diary, level {level}")}
                               for level in range(1, 21)])
    write("QuestData", [
        {"id": 1, "nameId": text(18801, "QuestData", "quest 1 name"), "explanationId": text(18901, "QuestData",
         "quest 1 explanation"), "backgroundId": 3, "stage": 80, "isInvisible": False, "questId": 0,
         "costumeId": 1005, "bossId": 1105, "bossHP": "1.8_5", "bossSpeed": 1, "miboPower": "3_3", "miboCount": 120,
         "time": 30, "critical": True, "companionsLevel": "50,0,0,0,0", "reincarnationAccessoriesId": ""},
        {"id": 2, "nameId": text(18802, "QuestData", "quest 2 name"), "explanationId": text(18902, "QuestData",
         "quest 2 explanation"), "backgroundId": 9, "stage": 150, "isInvisible": False, "questId": 1,
         "costumeId": 6, "bossId": 1117, "bossHP": "8_9", "bossSpeed": 1.2, "miboPower": "1_7", "miboCount": -1,
         "time": 40, "critical": False, "companionsLevel": "120,80,0,0,0", "reincarnationAccessoriesId": "1,2"},
        {"id": 3, "nameId": text(18803, "QuestData", "quest 3 name"), "explanationId": text(18903, "QuestData",
         "quest 3 explanation"), "backgroundId": 104, "stage": 400, "isInvisible": True, "questId": 2,
         "costumeId": 1008, "bossId": 1014, "bossHP": "5_15", "bossSpeed": 1.5, "miboPower": "2_12",
         "miboCount": 300, "time": 0, "critical": True, "companionsLevel": "400,300,200,50,0",
         "reincarnationAccessoriesId": "1,3,5"},
        # A second quest at quest 2's stage, after quest 1.
        {"id": 4, "nameId": text(18804, "QuestData", "quest 4 name"), "explanationId": text(18904, "QuestData",
         "quest 4 explanation"), "backgroundId": 9, "stage": 150, "isInvisible": False, "questId": 1,
         "costumeId": 6, "bossId": 1020, "bossHP": "4_9", "bossSpeed": 1.1, "miboPower": "8_6", "miboCount": 200,
         "time": 40, "critical": True, "companionsLevel": "100,60,0,0,0", "reincarnationAccessoriesId": "1"},
        # A second hidden one, after quest 4.
        {"id": 5, "nameId": text(18805, "QuestData", "quest 5 name"), "explanationId": text(18905, "QuestData",
         "quest 5 explanation"), "backgroundId": 104, "stage": 300, "isInvisible": True, "questId": 4,
         "costumeId": 1008, "bossId": 1025, "bossHP": "3_12", "bossSpeed": 1.3, "miboPower": "1_10",
         "miboCount": -1, "time": 0, "critical": False, "companionsLevel": "250,200,120,0,0",
         "reincarnationAccessoriesId": ""},
        # The end of the chain 1, 4, 5, 6.
        {"id": 6, "nameId": text(18806, "QuestData", "quest 6 name"), "explanationId": text(18906, "QuestData",
         "quest 6 explanation"), "backgroundId": 3, "stage": 300, "isInvisible": False, "questId": 5,
         "costumeId": 1005, "bossId": 1030, "bossHP": "6_13", "bossSpeed": 1.4, "miboPower": "4_10",
         "miboCount": 400, "time": 45, "critical": True, "companionsLevel": "300,250,200,100,50",
         "reincarnationAccessoriesId": "2,4"}])


def costumes():
    # (id, folder, isHeadgear, category, rarity, maxLevel, powerUpCategory, default, per level, sort, beginDate)
    table = [
        (1, "none", True, 0, 1, 1, 0, 0, 0, 1, ""),
        (2, "ribbon", True, 1, 1, 10, 8, 1.1, 0.05, 2, ""),
        (3, "travel", True, 1, 1, 10, 2, 1.1, 0.05, 3, ""),
        (4, "shrine_maiden", True, 1, 2, 10, 3, 1.2, 0.1, 4, ""),
        (5, "festival", True, 2, 3, 5, 1, 1.3, 0.1, 5, ""),
        (6, "owl_hood", True, 3, 2, 10, 5, 0.01, 0.005, 6, ""),
        (7, "celestial", True, 1, 3, 5, 8, 1.5, 0.2, 7, ""),
        (8, "starlight", True, 1, 3, 5, 2, 1.5, 0.2, 8, ""),
        (9, "moon_rabbit", True, 2, 3, 5, 2, 1.3, 0.1, 9, ""),
        (10, "harvest", True, 2, 2, 5, 3, 1.2, 0.1, 10, ""),
        (1001, "travel", False, 1, 1, 10, 2, 1.2, 0.1, 2, ""),
        (1002, "default", False, 0, 1, 1, 0, 0, 0, 1, ""),
        (1003, "shrine_maiden", False, 1, 2, 10, 8, 1.3, 0.1, 3, ""),
        (1004, "ninja", False, 1, 2, 10, 63, 0.05, 0.01, 4, ""),
        (1005, "knight", False, 3, 3, 5, 1, 1.5, 0.2, 5, ""),
        (1006, "festival", False, 2, 3, 5, 9, 1.5, 0.2, 6, ""),
        (1007, "winter", False, 1, 2, 10, 3, 1.3, 0.1, 7, "12-01"),
        (1008, "starlight", False, 3, 3, 5, 1, 2.0, 0.25, 8, "2024-07-07"),
        (1009, "celestial", False, 1, 3, 5, 2, 2.0, 0.25, 9, ""),
        (1010, "moon_rabbit", False, 2, 3, 5, 8, 1.5, 0.2, 10, ""),
        (1011, "harvest", False, 2, 2, 5, 1, 1.3, 0.1, 11, ""),
    ]
    rows = []
    for cid, folder, head, category, rarity, max_level, put, default, per, sort, begin in table:
        rows.append({"ratio": {1: 60, 2: 30, 3: 10}[rarity] if category in (1, 2) else 0, "id": cid, "folderName": folder,
                     "bulletName": "StarBullet" if folder == "starlight" else "", "isHeadgear": head,
                     "category": category, "rarity": rarity, "maxLevel": max_level, "powerUpCategory": put,
                     "defaultMagnification": default, "magnification": per,
                     "nameId": text(16000 + (cid if cid < 1000 else cid - 500), "CostumeData", f"{'headgear' if head else 'costume'} {folder}"), "sort": sort,
                     "beginDate": begin})
    recommended = [
        {"id": 1, "beginDate": "12-01", "endDate": "12-25", "nameId": text(16901, "RecommendCostumeData",
         "winter pick"), "headgearId": 4, "costumeId": 1007},
        {"id": 2, "beginDate": "7-01", "endDate": "8-31", "nameId": text(16902, "RecommendCostumeData",
         "summer pick"), "headgearId": 3, "costumeId": 1001},
        {"id": 3, "beginDate": "10-15", "endDate": "10-31", "nameId": text(16903, "RecommendCostumeData",
         "autumn pick"), "headgearId": 2, "costumeId": 1004}]
    check_costumes(rows, recommended)
    write("CostumeData", rows)
    write("RecommendCostumeData", recommended)


def check_costumes(rows, recommended):
    """Refuses costume sheets the gacha, the roulette or the dated banner cannot use."""
    by_id = {row["id"]: row for row in rows}
    gacha = [row for row in rows if row["category"] == 1]

    def body_of(folder):
        return next((row for row in rows if not row["isHeadgear"] and row["folderName"] == folder), None)

    for row in rows:
        if row["category"] in (1, 2) and row["ratio"] <= 0:
            raise SystemExit(f"costume {row['id']} is drawn by weight but has ratio {row['ratio']}")
        if not row["isHeadgear"]:
            continue
        body = body_of(row["folderName"])
        # The roulette gives a headgear together with the body costume of its folder.
        if row["category"] == 2 and not body:
            raise SystemExit(f"roulette headgear {row['id']} has no body costume of its folder")
        # The gacha's recommendation pairs a headgear with its folder's body, else another headgear of its rarity.
        if row["category"] == 1:
            body_partner = body and body["id"] != 1002 and body["category"] == 1
            head_partner = any(o["isHeadgear"] and o["rarity"] == row["rarity"] and o["id"] != row["id"] for o in gacha)
            if not (body_partner or head_partner):
                raise SystemExit(f"gacha headgear {row['id']} has no partner for the recommendation")
    for rec in recommended:
        for cid in (rec["headgearId"], rec["costumeId"]):
            if cid not in by_id or by_id[cid]["category"] != 1:
                raise SystemExit(f"recommendation {rec['id']} names {cid}, which is not in the gacha pool")
        begin, end = rec["beginDate"].split("-"), rec["endDate"].split("-")
        if len(begin) == 2 and len(end) == 2 and (int(begin[0]), int(begin[1])) > (int(end[0]), int(end[1])):
            raise SystemExit(f"recommendation {rec['id']} runs over New Year without a year")


def accessories():
    # (id, icon, powerUpCategory, default, per level, levelLimit, lvUpRate, lvMagnification, releaseCount, canNotSell)
    table = [
        (1, "sword", 2, 1.5, 0.5, -1, 1.2, 1, 0, False), (2, "magatama", 1, 1.2, 0.2, -1, 1.3, 1, 0, False),
        (3, "bell", 3, 1.5, 0.5, -1, 1.2, 1, 0, False), (4, "mirror", 5, 0.02, 0.005, 20, 1.5, 2, 1, False),
        (5, "rice", 8, 1.5, 0.25, -1, 1.25, 1, 1, False), (6, "lantern", 9, 1.5, 0.5, -1, 1.2, 1, 2, False),
        (7, "drum", 10, 1.5, 0.5, -1, 1.2, 1, 2, False), (8, "hourglass", 11, -0.05, -0.01, 30, 1.6, 2, 3, False),
        (9, "gourd", 12, 1.2, 0.1, -1, 1.4, 3, 3, False), (10, "fan", 28, 3, 1, 30, 1.5, 2, 4, False),
        (11, "seed", 38, 1, 1, 50, 1.5, 2, 4, False), (12, "talisman", 36, 1.5, 0.1, -1, 1.3, 1, 5, False),
        (13, "comb", 42, 1, 1, 50, 1.5, 2, 5, False), (14, "coin", 43, 1, 1, 50, 1.5, 2, 6, False),
        (15, "scroll", 55, 1, 1, 3, 3, 5, 6, True),
        (16, "fox_charm", 46, 1, 0, 1, 1, 1, 2, True), (17, "owl_charm", 47, 1, 0, 1, 1, 1, 4, True),
        (18, "turtle_charm", 48, 1, 0, 1, 1, 1, 6, True), (19, "bunny_charm", 49, 1, 0, 1, 1, 1, 8, True),
        (20, "dragon_charm", 50, 1, 0, 1, 1, 1, 10, True),
        (21, "abacus", 54, 1, 0, 1, 1, 1, 8, True), (22, "twin_arrow", 63, 0.05, 0.01, 20, 1.6, 3, 10, False),
        (23, "comet_tail", 72, 0.05, 0.01, 20, 1.6, 3, 12, False),
    ]
    write("ReincarnationAccessoryData", [
        {"ratio": 10 if rc < 6 else 5, "id": i, "iconName": icon, "powerUpCategory": put,
         "defaultMagnification": d, "magnification": m, "levelLimit": lim, "lvUpRate": up, "lvMagnification": lm,
         "nameId": text(17000 + i, "ReincarnationAccessoryData", f"accessory {icon} name"),
         "explanationId": text(17500 + i, "ReincarnationAccessoryData", f"accessory {icon} explanation"),
         "releaseCount": rc, "isCanNotSell": fixed}
        for i, icon, put, d, m, lim, up, lm, rc, fixed in table])


def text_ids():
    lines = ["# Text ids named by the master data", "",
             "Generated by tools/make_sheets.py. Every id below is a content text (the word sheets, looked up with",
             "`LanguageManager.getWord`); each needs a word in every language sheet. The description says what the",
             "text is about; the words themselves belong to the localisation sheets.", "",
             "| id | sheet | text |", "|---|---|---|"]
    seen = set()
    for text_id, sheet, what in sorted(texts):
        if text_id in seen:
            raise SystemExit(f"text id {text_id} used twice")
        seen.add(text_id)
        lines.append(f"| {text_id} | {sheet} | {what} |")
    with open(os.path.join(ROOT, "TEXT_IDS.md"), "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    os.makedirs(ROOT, exist_ok=True)
    for step in (areas, backgrounds, stages, enemies, bosses, stage_enemies, sub_enemies, companions, cut_ins,
                 critical, bonuses, costumes, accessories, later_sheets, text_ids):
        step()
