/*
 * Describes script lines, the characters in them and the scene titles. CutInBaseData carries what
 * a line shows; its two derived rows add the place it belongs to, a stage or a quest, and a Check
 * that tests category and place together. Each row type's static Fields() pairs column names with
 * members, and a derived table starts from its base's, so a new column needs both a member and an
 * entry there.
 */
#pragma once
// Master-data rows of the story cut-ins: characters, script lines and scene titles.

#include <span>
#include <string>

#include "core/masterdata/JsonFields.h"
#include "core/masterdata/MasterRow.h"
#include "core/types/Const.h"

namespace qv {

// Rows hold these numbers as plain integers and Check compares by value, so renumbering an
// enumerator changes which rows match.
enum class CutInCategory : int {
  Tutorial = 1,
  BeginStage = 2,
  BeginBoss = 3,
  BeginStageExtra = 4,
  BeginBossExtra = 5,
  EndBoss = 6,
};

struct CharacterData : MasterRow {
  int id = 0;
  std::string templateName;  // the resource "CutInCharacters/{0}"
  int nameId = 0;
  int explanationId = 0;

  // The table is built on the first call and shared by later ones, so callers can keep the
  // reference.
  static const FieldTable<CharacterData>& Fields() {
    static const FieldTable<CharacterData> table{{"id", &CharacterData::id},
                                                 {"templateName", &CharacterData::templateName},
                                                 {"nameId", &CharacterData::nameId},
                                                 {"explanationId", &CharacterData::explanationId}};
    return table;
  }
};

// One line of a cut-in script.
struct CutInBaseData : MasterRow {
  int id = 0;
  int category = 0;        // a CutInCategory
  float autoNext = -1.0f;  // seconds after which the line starts by itself; -1: wait for a tap
  int characterIdLeft = 0;
  int characterIdRight = 0;
  std::string characterAnimationLeft;
  std::string characterAnimationRight;
  std::string seName;
  int textId = 0;

  // Replaces one character by another: CharacterIdNeko comes back as CharacterIdMibokami, and
  // other ids come back unchanged.
  static int getCharacterId(int checkId) {
    return checkId == Const::CharacterIdNeko ? Const::CharacterIdMibokami : checkId;
  }
  // Goes through the replacement, so the result can differ from characterIdLeft, which keeps the
  // id as loaded.
  int getCharcterIdLeft() const { return getCharacterId(characterIdLeft); }
  int getCharacterIdRight() const { return getCharacterId(characterIdRight); }

  static const FieldTable<CutInBaseData>& Fields() {
    static const FieldTable<CutInBaseData> table{{"id", &CutInBaseData::id},
                                                 {"category", &CutInBaseData::category},
                                                 {"autoNext", &CutInBaseData::autoNext},
                                                 {"characterIdLeft", &CutInBaseData::characterIdLeft},
                                                 {"characterIdRight", &CutInBaseData::characterIdRight},
                                                 {"characterAnimationLeft", &CutInBaseData::characterAnimationLeft},
                                                 {"characterAnimationRight", &CutInBaseData::characterAnimationRight},
                                                 {"seName", &CutInBaseData::seName},
                                                 {"textId", &CutInBaseData::textId}};
    return table;
  }

 protected:
  // Protected, so that a line can be created only as part of a derived row, which says where it
  // belongs.
  CutInBaseData() = default;
};

struct CutInData : CutInBaseData {
  int stage = 0;
  bool isStory = false;  // counts toward the hint of the next story stage

  // At the first entry of `categories` equal to the row's category: whether the row's stage is `stage`.
  bool Check(int stage, std::span<const CutInCategory> categories) const {
    // A row of category 3 and stage 10, checked for stage 10 against {BeginStage, BeginBoss},
    // passes over 2, matches 3 and gives true; for stage 11 it gives false. Repeated categories
    // change nothing, as the stage compared stays the same.
    for (CutInCategory c : categories) {
      // The parameter hides the member of the same name, so this-> is needed to reach the row's
      // own stage.
      if (static_cast<int>(c) == category) return this->stage == stage;
    }
    // Reached when the row's category is not listed, as with an empty list.
    return false;
  }

  static const FieldTable<CutInData>& Fields() {
    // CutInBaseData's table goes in first; without it the shared columns, such as id and category,
    // would be missing from this row.
    static const FieldTable<CutInData> table(CutInBaseData::Fields(),
                                             {{"stage", &CutInData::stage}, {"isStory", &CutInData::isStory}});
    return table;
  }
};

struct QuestCutInData : CutInBaseData {
  int questId = 0;

  // Works like CutInData::Check with the quest id in place of the stage; an unlisted category
  // gives false even when the quest matches.
  bool Check(int quest, std::span<const CutInCategory> categories) const {
    for (CutInCategory c : categories) {
      if (static_cast<int>(c) == category) return questId == quest;
    }
    return false;
  }

  static const FieldTable<QuestCutInData>& Fields() {
    static const FieldTable<QuestCutInData> table(CutInBaseData::Fields(), {{"questId", &QuestCutInData::questId}});
    return table;
  }
};

struct CutInTitleData : MasterRow {
  int id = 0;
  bool isQuest = false;
  int category = 0;     // a CutInCategory
  int requirement = 0;  // the stage, or the quest id, the scene belongs to
  int textId = 0;

  static const FieldTable<CutInTitleData>& Fields() {
    static const FieldTable<CutInTitleData> table{{"id", &CutInTitleData::id},
                                                  {"isQuest", &CutInTitleData::isQuest},
                                                  {"category", &CutInTitleData::category},
                                                  {"requirement", &CutInTitleData::requirement},
                                                  {"textId", &CutInTitleData::textId}};
    return table;
  }
};

}  // namespace qv
