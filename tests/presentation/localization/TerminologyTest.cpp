// The shipped sheets call each thing by the one word docs/glossary.md gives it in each language: the variants a
// rewrite replaced do not come back, the Chinese sheets carry no Japanese script or punctuation, the HUD's counters
// read alike in both layouts, and English dialog titles share one case style.
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ShippedWords.h"
#include "currency/GameMoneyManager.h"

using namespace qv;

namespace {

enum Lang { Ja = 0, En = 1, Zh = 2 };

struct Row {
  int id;
  std::string word;
};

class Terminology : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    const auto& shipped = qv::testing::ShippedWords::Get();
    for (int i = 0; i < 3; ++i) {
      for (const auto* table : {&shipped.content[i], &shipped.ui[i]})
        for (const auto& [id, word] : *table) rows_[i].push_back({id, word});
      for (const auto& [id, word] : shipped.ui[i]) ui_[i].push_back({id, word});
    }
  }
  static inline std::vector<Row> rows_[3];  // content and UI words together
  static inline std::vector<Row> ui_[3];
};

void Erase(std::string& text, const std::string& phrase) {
  for (auto at = text.find(phrase); at != std::string::npos; at = text.find(phrase)) text.erase(at, phrase.size());
}

// A variant that must not be used, with the phrases in which its letters are right (a relic's name, the chosen
// term that contains it): those are taken out before the search.
struct Variant {
  Lang lang;
  const char* chosen;
  const char* forbidden;
  std::vector<std::string> allowedIn;
};

const std::vector<Variant>& Variants() {
  static const std::vector<Variant> table = {
      {Ja, "仲間", "お供", {}},
      {Ja, "仲間", "なかま", {}},
      {Ja, "ジェム", "勾玉", {"翡翠の勾玉"}},
      {Ja, "ボム", "爆弾", {}},
      {Ja, "ボム", "お札", {}},
      {Ja, "神器", "アクセサリー", {}},
      {Ja, "きせかえ", "着せかえ", {}},
      {Ja, "魔物", "モンスター", {}},
      {Ja, "きせかえ", "コスチューム", {}},
      {Ja, "帽子", "ヘッドギア", {}},
      {Ja, "きせかえチケット", "衣装チケット", {}},
      {Ja, "霊験石", "ポイント", {"転生ポイント"}},
      {Ja, "ミボ", "ミーボ", {}},
      {Ja, "クリティカル率", "会心率", {}},
      {Ja, "データ再取得", "キャッシュ", {}},
      {Ja, "データ再取得", "再ダウンロード", {}},
      {Ja, "特別な敵", "サブ敵", {}},
      {Ja, "おかえりボーナス", "カムバック", {}},
      {Ja, "ボク", "ぼく", {}},
      {En, "Gems", "Magatama", {}},
      {En, "Gems", "gems", {}},
      {En, "Spirit Stones", "Stone", {"Spirit Stone", "The First Stone"}},
      {En, "Spirit Stones", "Points", {"Rebirth Points"}},
      {En, "Spirit Stones", "points", {}},
      {En, "Spirit Up", "Point Up", {}},
      {En, "rebirth", "eincarnat", {}},
      {En, "friends", "ompanion", {}},
      {En, "friends", "llies", {}},
      {En, "friends", "party", {"blossom party"}},
      {En, "relics", "ccessor", {}},
      {En, "Bomb", "Blast Charm", {}},
      {En, "outfits", "ostume", {}},
      {En, "hats", "eadgear", {}},
      {En, "outfit draw", "acha", {}},
      {En, "Laser", "Laser Beam", {}},
      {En, "Team Power", "All Attack", {}},
      {En, "Power", "ttack power", {}},
      {En, "special enemy", "ub-enemy", {}},
      {En, "welcome-back bonus", "omeback", {}},
      {En, "color", "colour", {}},
      {En, "armor", "rmour", {}},
      {En, "favor", "avour", {}},
      {En, "leveling", "levell", {}},
      {En, "canceled", "ancelled", {}},
      {En, "center", "centre", {}},
      {Zh, "頭目", "首領", {}},
      {Zh, "米波", "米寶", {}},
      {Zh, "寶石", "勾玉", {"翡翠勾玉"}},
      {Zh, "轉蛋", "扭蛋", {}},
      {Zh, "力量提升", "攻擊強化", {}},
      {Zh, "暴擊提升", "暴擊強化", {}},
      {Zh, "靈驗石提升", "靈驗石強化", {}},
      {Zh, "靈驗石", "點數", {"轉生點數"}},
      {Zh, "飛刃", "迴旋刃", {}},
      {Zh, "雷射", "雷射光束", {}},
      {Zh, "神器", "飾品", {}},
      {Zh, "炸彈", "爆炸符", {}},
      {Zh, "暴擊", "爆擊", {}},
      {Zh, "花盆", "盆栽", {}},
      {Zh, "冒險", "任務關卡", {}},
      {Zh, "冒險：", "任務：", {}},
      {Zh, "資料轉移", "資料移轉", {}},
      {Zh, "過關了", "關卡通過", {}},
      {Zh, "借力給", "之力給", {}},
      {Zh, "特殊敵人", "副敵人", {}},
      {Zh, "魔物", "怪物", {}},
  };
  return table;
}

TEST_F(Terminology, EachTermIsWrittenOnlyInItsChosenForm) {
  for (const Variant& v : Variants()) {
    for (const Row& row : rows_[v.lang]) {
      std::string text = row.word;
      for (const std::string& phrase : v.allowedIn) Erase(text, phrase);
      EXPECT_EQ(text.find(v.forbidden), std::string::npos)
          << row.id << " says \"" << v.forbidden << "\" where the glossary has \"" << v.chosen << "\": " << row.word;
    }
  }
}

// Kana (U+3040 to U+30FF, UTF-8 E3 81 80 to E3 83 BF, the Japanese middle dot and long-vowel mark among them) and the
// half-width middle dot U+FF65 (EF BD A5) belong to Japanese; Traditional Chinese writes neither.
TEST_F(Terminology, TraditionalChineseCarriesNoJapaneseScriptOrPunctuation) {
  for (const Row& row : rows_[Zh]) {
    const std::string& w = row.word;
    bool japanese = false;
    for (std::size_t i = 0; i + 2 < w.size() && !japanese; ++i) {
      const auto b0 = static_cast<unsigned char>(w[i]), b1 = static_cast<unsigned char>(w[i + 1]),
                 b2 = static_cast<unsigned char>(w[i + 2]);
      japanese = (b0 == 0xE3 && b1 >= 0x81 && b1 <= 0x83) || (b0 == 0xEF && b1 == 0xBD && b2 == 0xA5);
    }
    EXPECT_FALSE(japanese) << row.id << ": " << row.word;
  }
}

// The Chinese trail off with the doubled ellipsis "……", never a lone "…".
TEST_F(Terminology, TraditionalChineseTrailsOffWithTheDoubledEllipsis) {
  const std::string ellipsis = "…";
  for (const Row& row : rows_[Zh]) {
    const std::string& w = row.word;
    for (auto at = w.find(ellipsis); at != std::string::npos; at = w.find(ellipsis, at)) {
      std::size_t run = 0;
      for (; w.compare(at, ellipsis.size(), ellipsis) == 0; at += ellipsis.size()) ++run;
      EXPECT_EQ(run % 2, 0u) << row.id << ": " << row.word;
    }
  }
}

// The HUD's gem count stands after its gem mark in both layouts, so, like the points, it shows the bare number in
// both: a landscape "Gems 12" beside a portrait "12" reads as two different counters.
TEST_F(Terminology, TheGemCountReadsAlikeInBothLayouts) {
  const auto& shipped = qv::testing::ShippedWords::Get();
  for (int i = 0; i < 3; ++i) {
    const std::string& landscape = shipped.ui[i].at(GameMoneyManager::OwnCountTextLandscapeFormatId);
    const std::string& portrait = shipped.ui[i].at(GameMoneyManager::OwnCountTextPortraitFormatId);
    EXPECT_EQ(landscape, "{0}") << "language " << i;
    EXPECT_EQ(portrait, "{0}") << "language " << i;
  }
}

// A notice that sends the player to a button or tab calls it by the caption it has.
TEST_F(Terminology, NoticesNameButtonsByTheirCaptions) {
  const struct {
    int notice, caption;
  } cases[] = {
      {60022, 26014},   // the load failure names the title's data button
      {26174, 127005},  // the ticket present names the Outfits tab
      {26174, 127016},  // and its draw button
  };
  const auto& shipped = qv::testing::ShippedWords::Get();
  for (int i = 0; i < 3; ++i)
    for (const auto& c : cases) {
      const std::string& notice = shipped.ui[i].at(c.notice);
      const std::string& caption = shipped.ui[i].at(c.caption);
      EXPECT_NE(notice.find(caption), std::string::npos) << c.notice << " lacks \"" << caption << "\": " << notice;
    }
}

// Dialog and screen titles are in sentence case: after the first word only names keep a capital.
TEST_F(Terminology, EnglishDialogTitlesAreInSentenceCase) {
  const std::set<int> titles = {8002,   26101,  26111,  26121,  26131,  26141,  26151,  26171,  26173,  28004,  28009,
                                30007,  30009,  30019,  37004,  38101,  38115,  38116,  38117,  38119,  45001,  50002,
                                57101,  60004,  60011,  60015,  60019,  60021,  71101,  71201,  72001,  72005,  127013,
                                128011, 128013, 128014, 128015, 128016, 128018, 128019, 128021, 128022, 128023, 128024,
                                128025, 128026, 128027, 128028, 128035, 128036, 128038, 128040, 128041, 128043, 128046,
                                128047, 128049, 128052, 128053, 128054, 128055, 128056, 128057};
  const std::set<std::string> names = {"Mibo", "VIP", "Quorvane", "Gems", "Spirit", "Stones", "Rebirth", "Points"};
  std::set<int> seen;
  for (const Row& row : ui_[En]) {
    if (!titles.count(row.id)) continue;
    seen.insert(row.id);
    std::istringstream words(row.word);
    std::string word;
    words >> word;  // the first word keeps its capital
    while (words >> word) {
      while (!word.empty() && std::ispunct(static_cast<unsigned char>(word.back()))) word.pop_back();
      if (word.empty()) continue;
      const bool capital = std::isupper(static_cast<unsigned char>(word[0]));
      EXPECT_TRUE(!capital || names.count(word)) << row.id << ": " << row.word;
    }
  }
  EXPECT_EQ(seen, titles) << "a title id has no English word";
}

}  // namespace
