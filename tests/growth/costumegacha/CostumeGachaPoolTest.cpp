// The costume gacha's rules without a screen: the draw pool, the bonus counter's way through a rare-only draw,
// the recommended pairs and their order, and the dated banner.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/save/GameData.h"
#include "growth/costumegacha/CostumeGachaDraw.h"
#include "growth/costumegacha/CostumeGachaPool.h"
#include "platform/math/Random.h"

namespace qv {
namespace {

namespace Pool = CostumeGachaPool;
using namespace std::chrono;

// Draws scripted as fractions of the range: Next(n) gives floor(f × n), NextDouble gives f.
class ScriptedRandom final : public platform::RandomSource {
 public:
  // A fraction of 0 picks the first entry of a range and 0.99 the last one of a short range:
  // floor(0.99 × 3) = 2. Keep f below 1, because at 1 Next(n) would return n, one past the end.
  explicit ScriptedRandom(double f = 0) : f_(f) {}
  std::uint64_t NextUInt64() override { return 0; }
  double NextDouble() override { return f_; }
  // An empty or negative range gives 0, so a draw over no entries still returns a number and the
  // caller has to check for emptiness itself.
  int Next(int maxExclusive) override { return maxExclusive <= 0 ? 0 : static_cast<int>(f_ * maxExclusive); }

 private:
  double f_;
};

// The defaults describe a plain gacha row of rarity 1 with no begin date, so a test spells out
// only what matters to it. The rows are written positionally, so changing the order of the fields
// changes the meaning of the tables below.
struct RowSpec {
  int id;
  std::string folder;
  bool headgear;
  int rarity = 1;
  int maxLevel = 10;
  float ratio = 10;
  std::string beginDate = "";
  int category = static_cast<int>(CostumeCategory::Gacha);
};

Pool::Row Make(const RowSpec& s) {
  auto row = std::make_shared<CostumeData>();
  row->id = s.id;
  row->folderName = s.folder;
  row->isHeadgear = s.headgear;
  row->rarity = s.rarity;
  row->maxLevel = s.maxLevel;
  row->ratio = s.ratio;
  row->beginDate = s.beginDate;
  row->category = s.category;
  return row;
}

// The order of the specs is kept. The tests rely on it, since they compare ids in sequence and a
// scripted fraction picks by position.
Pool::Rows MakeRows(const std::vector<RowSpec>& specs) {
  Pool::Rows rows;
  for (const auto& s : specs) rows.push_back(Make(s));
  return rows;
}

std::vector<int> Ids(const Pool::Rows& rows) {
  std::vector<int> ids;
  for (const auto& row : rows) ids.push_back(row->id);
  return ids;
}

// 2030-06-15, noon, local.
const local_seconds kNow = local_days{year{2030} / June / 15} + hours{12};

// An id that is left out of the list counts as not owned, which differs from being owned at a low
// level.
OrderedMap<int, int> Levels(const std::vector<std::pair<int, int>>& pairs) {
  OrderedMap<int, int> levels;
  for (auto [id, level] : pairs) levels.Set(id, level);
  return levels;
}

// kNow is noon on 15 June, so a begin date of that day has already passed at midnight while the
// next day's has not. A date without a year, such as "6-01", is read in the current year.
TEST(CostumeGachaPool, ThePoolHoldsTheGachaRowsOnSaleNotAtTheirHighestLevel) {
  const auto rows = MakeRows({{1, "a", true, 1, 10},
                              {2, "b", true, 1, 10},                    // at its highest level
                              {3, "c", true, 1, 10, 10, "2030-06-15"},  // on sale from today
                              {4, "d", true, 1, 10, 10, "2030-06-16"},  // from tomorrow
                              {5, "e", true, 1, 10, 10, "", 2},         // another category
                              {6, "f", false, 3, 5},                    // owned below its highest level
                              {7, "g", false, 3, 5, 10, "6-01"}});      // a date of this year
  const auto levels = Levels({{2, 10}, {6, 4}});
  // Row 2 drops out at level 10 of 10, row 4 starts tomorrow and row 5 has another category. Row 6
  // stays because it is at level 4 of 5.
  EXPECT_EQ(Ids(Pool::Choosable(rows, levels, kNow, false)), (std::vector<int>{1, 3, 6, 7}));
  // With the last argument true, only the rarity 3 rows of the same pool remain.
  EXPECT_EQ(Ids(Pool::Choosable(rows, levels, kNow, true)), (std::vector<int>{6, 7}));
  // No rarity 3 left: the rare-only pool is the whole pool.
  EXPECT_EQ(Ids(Pool::Choosable(rows, Levels({{2, 10}, {6, 5}, {7, 5}}), kNow, true)), (std::vector<int>{1, 3}));
  // Enabled takes no levels, so row 2 is back although it can rise no further. The date and the
  // category still keep rows 4 and 5 out.
  EXPECT_EQ(Ids(Pool::Enabled(rows, kNow)), (std::vector<int>{1, 2, 3, 6, 7}));
}

// Five headgears give four pairs, because headgear 3 has neither a body in its folder nor another
// headgear of rarity 2. The order is decided first by whether something is not owned, then by
// rarity, then by the kind of partner.
TEST(CostumeGachaPool, PairsTakeTheFolderPartnerElseAHeadgearOfTheRarityAndAreSorted) {
  const auto rows = MakeRows({{1, "ribbon", true, 1},   // no body of its folder: another rarity-1 headgear
                              {2, "travel", true, 1},   // its folder's body costume
                              {3, "lonely", true, 2},   // no partner at all: no pair
                              {4, "default", true, 1},  // its body is the default costume: another headgear
                              {5, "star", true, 3},
                              {1001, "travel", false, 1},
                              {1002, "default", false, 1},
                              {1005, "star", false, 3}});
  // The random source matters only where a headgear partner has to be chosen. A partner from the
  // same folder is fixed.
  ScriptedRandom first(0);
  // Everything owned but the star pair: it comes first; then rarity (all 1), headgear partners first.
  const auto pairs = Pool::Pairs(rows, Levels({{1, 1}, {2, 1}, {4, 1}, {1001, 1}, {1002, 1}}), first);
  ASSERT_EQ(pairs.size(), 4u);
  EXPECT_EQ(pairs[0].headgear->id, 5);
  EXPECT_EQ(pairs[0].partner->id, 1005);
  EXPECT_TRUE(pairs[0].headgearNew && pairs[0].partnerNew);
  EXPECT_EQ(pairs[1].headgear->id, 1);
  // The candidates for headgear 1 are 2 and 4, as a headgear is never its own partner. Next(2)
  // gives 0 here and so picks 2.
  EXPECT_EQ(pairs[1].partner->id, 2);  // the first other headgear of rarity 1
  EXPECT_EQ(pairs[2].headgear->id, 4);
  // Headgear 1 already leads the pair before this one, so the same costume may appear in more than
  // one pair.
  EXPECT_EQ(pairs[2].partner->id, 1);
  EXPECT_EQ(pairs[3].headgear->id, 2);
  EXPECT_EQ(pairs[3].partner->id, 1001);
  EXPECT_FALSE(pairs[3].AnyNew());

  // Now Next(2) = floor(1.98) = 1 picks the second candidate. With nothing owned every pair is
  // new, yet rarity 3 still leads and headgear 1 keeps index 1.
  ScriptedRandom last(0.99);
  EXPECT_EQ(Pool::Pairs(rows, {}, last)[1].partner->id, 4);  // the last other headgear of rarity 1 for headgear 1
}

// Each folder holds one headgear and one body, so the partners are fixed and the fraction affects
// only the starting index.
TEST(CostumeGachaPool, TheFirstPairIsOneWithSomethingNotOwned) {
  const auto rows =
      MakeRows({{1, "a", true}, {2, "b", true}, {3, "c", true}, {11, "a", false}, {12, "b", false}, {13, "c", false}});
  struct Case {
    OrderedMap<int, int> levels;
    double f;
    int expected;
  };
  // With nothing owned all three pairs are new and floor(0.99 × 3) = 2. With only the third folder
  // missing, its pair sorts to the front and is the one candidate, so the index is 0. A draw over
  // all three pairs would have given 2. With everything owned the index is 0 as well.
  for (const Case& c : {Case{{}, 0.99, 2}, Case{Levels({{1, 1}, {11, 1}, {2, 1}, {12, 1}}), 0.99, 0},
                        Case{Levels({{1, 1}, {11, 1}, {2, 1}, {12, 1}, {3, 1}, {13, 1}}), 0.99, 0}}) {
    ScriptedRandom random(c.f);
    const auto pairs = Pool::Pairs(rows, c.levels, random);
    EXPECT_EQ(Pool::StartIndex(pairs, random), c.expected);
  }
  ScriptedRandom random;
  EXPECT_TRUE(Pool::Pairs(MakeRows({{1001, "a", false}}), {}, random).empty());  // no headgear: no pair
  // An empty list also gives 0, so the index alone does not show that there is a pair to read.
  EXPECT_EQ(Pool::StartIndex({}, random), 0);
}

TEST(CostumeGachaPool, TheBannerIsTheLastRecommendationOfTodayWithItsPiecesOnSale) {
  // These are the only pieces counted as on sale. A recommendation needs both its headgear and its
  // body in this list.
  const auto enabled = MakeRows({{4, "s", true, 2}, {1007, "w", false, 2}, {3, "t", true}, {1001, "t", false}});
  // The name id is 100 plus the row's id, which lets a case tell from the banner which
  // recommendation won.
  auto recommend = [](int id, std::string begin, std::string end, int head, int body) {
    auto row = std::make_shared<RecommendCostumeData>();
    row->id = id;
    row->beginDate = std::move(begin);
    row->endDate = std::move(end);
    row->nameId = 100 + id;
    row->headgearId = head;
    row->costumeId = body;
    return std::shared_ptr<const RecommendCostumeData>(row);
  };
  struct Case {
    std::vector<std::shared_ptr<const RecommendCostumeData>> rows;
    std::optional<int> nameId;
  };
  // The begin is inclusive and the end exclusive, both at midnight. When the later row names a
  // piece that is not on sale, the choice falls back to the earlier row instead of giving no
  // banner.
  const Case cases[] = {
      {{recommend(1, "6-01", "6-30", 4, 1007)}, 101},
      {{recommend(1, "6-01", "6-30", 4, 1007), recommend(2, "6-10", "6-20", 3, 1001)}, 102},  // the last one
      {{recommend(1, "6-01", "6-15", 4, 1007)}, std::nullopt},  // ends at midnight at the start of today
      {{recommend(1, "6-15", "6-30", 4, 1007)}, 101},           // begins at midnight today
      {{recommend(1, "6-01", "6-30", 4, 1007), recommend(2, "6-01", "6-30", 9, 1001)}, 101},  // 9 not on sale
      {{}, std::nullopt},
  };
  for (const Case& c : cases) {
    const auto banner = Pool::DatedBanner(c.rows, enabled, kNow);
    // The assertion stops the test before a missing value could be dereferenced below.
    ASSERT_EQ(banner.has_value(), c.nameId.has_value()) << c.rows.size();
    if (banner) {
      EXPECT_EQ(banner->nameId, *c.nameId);
    }
  }
}

// The draw, with every step recorded in the order it ran.
class CostumeGachaDrawTest : public ::testing::Test {
 protected:
  // Every effect of the draw goes through a callback. Replacing them all with recorders lets a
  // test check the order of the steps as well as their outcome.
  void SetUp() override {
    draw.ownGameMoney = [this] { return gems; };
    draw.ownTickets = [this] { return tickets; };
    draw.addCostume = [this](const CostumeData& row) {
      steps.push_back("add " + std::to_string(row.id));
      // Ownership has to be read before the level is written, since afterwards the id is present
      // in either case. A first copy gives level 1 and each further copy adds one.
      const bool isNew = !data.costumeLevelDictionary.Contains(row.id);
      data.costumeLevelDictionary.Set(row.id, isNew ? 1 : data.costumeLevelDictionary[row.id] + 1);
      // A costume below rarity 3 adds one to the counter. A rare one takes off ten but never goes
      // below zero: 10 becomes 0, and 4 would also become 0.
      if (row.rarity < 3)
        ++data.costumeGachaBonusCounter;
      else
        data.costumeGachaBonusCounter = std::max(0, data.costumeGachaBonusCounter - 10);
      return isNew;
    };
    draw.addStatistic = [this] { steps.push_back("statistic"); };
    draw.subTicket = [this] {
      --tickets;
      steps.push_back("ticket");
    };
    draw.saveData = [this] { steps.push_back("save"); };
    // The step is recorded before the check, so a refused payment also leaves its mark. When the
    // gems are too few, the balance stays as it was.
    draw.spendGameMoney = [this](int count) {
      steps.push_back("spend " + std::to_string(count));
      if (gems < count) return false;
      gems -= count;
      return true;
    };
    draw.report = [this](bool useTicket) { steps.push_back(useTicket ? "report ticket" : "report gems"); };
  }
  std::optional<CostumeGachaDraw::Result> Run(CostumeGachaPayment payment) {
    return draw.Run(payment, rows, data, kNow, random);
  }

  CostumeGachaDraw draw;
  GameData data;
  // With a fraction of 0 an ordinary draw takes row 1 and a rare-only draw takes row 2, so the id
  // in the result shows which pool was used.
  Pool::Rows rows = MakeRows({{1, "a", true, 1}, {2, "b", true, 3, 5}});
  ScriptedRandom random{0};
  int gems = 0, tickets = 0;
  std::vector<std::string> steps;
};

// The two payments differ in their order: gems are spent after the save, while a ticket is taken
// off before it.
TEST_F(CostumeGachaDrawTest, TheRecordIsSavedBeforeTheWalletSpends) {
  gems = 500;
  const auto result = Run(CostumeGachaPayment::GameMoney);
  ASSERT_TRUE(result);
  EXPECT_TRUE(result->isNew);
  EXPECT_EQ(steps, (std::vector<std::string>{"add 1", "statistic", "save", "spend 500", "report gems"}));
  EXPECT_EQ(gems, 0);

  // The gems are used up by now, so the second draw is paid by the ticket alone. It draws the same
  // costume again and raises it to level 2.
  steps.clear();
  tickets = 1;
  ASSERT_TRUE(Run(CostumeGachaPayment::CostumeTicket));
  EXPECT_EQ(steps, (std::vector<std::string>{"add 1", "statistic", "ticket", "save", "report ticket"}));
  EXPECT_EQ(tickets, 0);
  EXPECT_EQ(data.costumeLevelDictionary[1], 2);
}

TEST_F(CostumeGachaDrawTest, WithoutThePriceOrAPoolNothingChanges) {
  struct Case {
    CostumeGachaPayment payment;
    int gems, tickets;
    bool maxed;
    bool draws;
  };
  // The cases stand on both sides of each price, 500 gems or one ticket. Neither currency replaces
  // the other: five tickets do not help with 499 gems, nor do 5000 gems without a ticket.
  const Case cases[] = {{CostumeGachaPayment::GameMoney, 499, 5, false, false},
                        {CostumeGachaPayment::GameMoney, 500, 0, false, true},
                        {CostumeGachaPayment::CostumeTicket, 5000, 0, false, false},
                        {CostumeGachaPayment::CostumeTicket, 0, 1, false, true},
                        {CostumeGachaPayment::GameMoney, 500, 1, true, false},
                        {CostumeGachaPayment::CostumeTicket, 500, 1, true, false}};
  for (const Case& c : cases) {
    data = GameData{};
    // Levels 10 and 5 are the highest of the two rows, which leaves nothing to draw.
    if (c.maxed) {
      data.costumeLevelDictionary.Set(1, 10);
      data.costumeLevelDictionary.Set(2, 5);
    }
    gems = c.gems, tickets = c.tickets;
    steps.clear();
    // CanPay looks at the price alone. In the last two cases it is true and the draw still does
    // not happen, so the empty pool has to be noticed before anything is paid.
    EXPECT_EQ(draw.CanPay(c.payment), c.payment == CostumeGachaPayment::GameMoney ? c.gems >= 500 : c.tickets >= 1);
    EXPECT_EQ(Run(c.payment).has_value(), c.draws) << c.gems << " " << c.tickets;
    // An unsuccessful run must leave no step at all, not even a save or a report.
    if (!c.draws) {
      EXPECT_TRUE(steps.empty());
      EXPECT_EQ(gems, c.gems);
      EXPECT_EQ(tickets, c.tickets);
    }
  }
}

// The counter is judged as it stands before the draw. At 9 the draw is an ordinary one and brings
// it to 10; the next draw finds 10, takes from rarity 3 only and brings it back to 0.
TEST_F(CostumeGachaDrawTest, TheBonusCounterLeadsToOneRareOnlyDraw) {
  tickets = 3;
  data.costumeGachaBonusCounter = 9;
  auto result = Run(CostumeGachaPayment::CostumeTicket);  // the first row, rarity 1
  ASSERT_TRUE(result);
  EXPECT_FALSE(result->isRareOnly);
  EXPECT_EQ(data.costumeGachaBonusCounter, 10);
  result = Run(CostumeGachaPayment::CostumeTicket);  // from rarity 3 only
  ASSERT_TRUE(result);
  EXPECT_TRUE(result->isRareOnly);
  EXPECT_EQ(result->costume->id, 2);
  EXPECT_EQ(data.costumeGachaBonusCounter, 0);
}

// The costume is already saved when the wallet answers, so a refusal does not undo it. Run still
// returns a result and the report still follows.
TEST_F(CostumeGachaDrawTest, AWalletThatRefusesAfterTheSaveKeepsTheDrawAndReportsIt) {
  gems = 500;
  draw.spendGameMoney = [this](int) {
    steps.push_back("refused");
    return false;
  };
  ASSERT_TRUE(Run(CostumeGachaPayment::GameMoney));
  EXPECT_EQ(steps, (std::vector<std::string>{"add 1", "statistic", "save", "refused", "report gems"}));
}

}  // namespace
}  // namespace qv
