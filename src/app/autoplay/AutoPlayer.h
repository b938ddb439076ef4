#pragma once
// The game playing itself (--autoplay): it looks at the screen a few times a second and answers it with the
// input a player would give, injected as touches. It reads what is shown to decide, and never calls the game's
// own operations: a tap that would not reach a button (covered, switched off, off the screen) is never made.
//
// Outside the battle it skips the story, starts from the title, answers dialogs (takes offered rewards, the
// bomb and the first relic offered, declines everything else) and reads each story scene for the same while in every
// language before it skips it. In the battle it is given a BattlePlay, the battle's part of the policy. When the
// mission badge is lit it opens the missions from their button, takes each reward that is ready and closes the
// dialog again.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/math/Math.h"
#include "platform/math/Random.h"
#include "platform/scene/Component.h"
#include "platform/scene/Scene.h"

namespace qv {
class GameData;
class CostumeManager;
}  // namespace qv

namespace qv::platform {
class Button;
}

namespace qv::autoplay {

class AutoPlayer : public platform::Component {
 public:
  // Seconds of unscaled time between two looks at the screen.
  static constexpr float ThinkSeconds = 0.2f;
  // Seconds between two shopping rounds, and the most rows bought in one.
  static constexpr float ShopEverySeconds = 6;
  static constexpr int BuysPerRound = 4;
  // Gems are spent on the costume gacha only while this many are owned, besides the price of the closet's hangers
  // still for sale once the closet is open.
  static constexpr int CostumeGachaGemReserve = 1000;
  // Seconds of growing stronger between two challenges of a boss that won.
  static constexpr float RevengeEverySeconds = 120;
  // Seconds of game time without reaching a new stage after which a player with the reincarnation button gives
  // up the run, and the boss defeats that make him give it up at once.
  static constexpr float StalledSeconds = 600;
  static constexpr int DefeatsBeforeReincarnation = 2;
  // Seconds a dialog without the usual answers waits before another harmless button is pressed.
  static constexpr float StuckSeconds = 5;
  // Seconds a story scene is read before it is skipped: longer than any line of any language takes to type, so a
  // seeded run leaves the scene at the same moment in every language (a line still typing is waited for).
  static constexpr float ReadSeconds = 3;
  // Seconds before a lit achievement badge is opened again after a look that found nothing to claim, and the most
  // wheel turns down the achievement list in one look.
  static constexpr float AchievementsAgainSeconds = 60;
  static constexpr int AchievementScrolls = 8;
  // Seconds of battle before the player looks once at the statistics (through the settings).
  static constexpr float StatisticsAfterSeconds = 45;
  // Seconds between two looks at the planter (from the relics tab) while its button is shown, and how long a look
  // waits in its dialog for the clock check and the growth before it closes it.
  static constexpr float PlanterEverySeconds = 90;
  static constexpr float PlanterLookSeconds = 4;
  // Seconds of battle before the first replay of an album scene, and between two replays.
  static constexpr float AlbumAfterSeconds = 150;
  static constexpr float AlbumEverySeconds = 900;
  static constexpr int AlbumScrolls = 40;
  // The finger that holds down on the field for automatic fire; taps use another.
  static constexpr int HoldFinger = 1;
  static constexpr int TapFinger = 0;
  // Game seconds between two visits of the quest list (a quest that waits out its 12 hours stays shut meanwhile).
  static constexpr float QuestAgainSeconds = 600;

  // Seconds of battle before the player runs an errand on the data transfer.
  static constexpr float TransferAfterSeconds = 90;

  // What the player does on the data transfer when a run asks: upload once from the settings, type a gift code
  // there, or download a code and pass from the title. Without one the transfer is left alone.
  struct TransferErrands {
    bool upload = false;
    std::string giftCode;
    std::string code, pass;
    bool Any() const { return upload || !giftCode.empty() || !code.empty(); }
  };

  // Puts the player on the persistent object, its choices drawn from the seed.
  static AutoPlayer* Install(std::uint64_t seed);
  void SetTransferErrands(TransferErrands errands) { errands_ = std::move(errands); }

  void Update() override;
  void OnDestroy() override;

  // The answer a dialog scene gets: the name of the button to press first, in order of preference.
  static std::vector<std::string> DialogAnswers(const std::string& sceneName);

  int TapsMade() const { return taps_; }
  int PlanterLevelsBought() const { return planterLevels_; }
  int AlbumReplays() const { return albumReplays_; }
  int MissionsClaimed() const { return missionsClaimed_; }

 private:
  // One look at the screen; true when it made a move.
  bool Think();
  bool AnswerDialog(platform::Scene scene);
  // Seconds this think step has spent on the scene on top, counted afresh for each new scene.
  float ReadingFor(platform::Scene scene);
  bool ReadCutIn(platform::Scene scene);
  // The relic offer: waits out its roulette, then takes the first slot (never sells).
  // The roulette: takes the ad offer, spins, closes the result.
  bool PlayRoulette(platform::Scene scene);
  bool TakeAccessory(platform::Scene scene);
  bool PlayBattle(platform::Scene scene);
  // The battle's moves besides shooting, in order: collect a bonus, use a ready skill, shop.
  bool CollectBonus(platform::Scene scene);
  // A guide arrow of the tutorial on screen: tap the button it points at, as a new player does (a few times a
  // step at the most, so a guide whose next step has no arrow yet does not hold the player).
  bool FollowGuide();
  // The mission badge lit: open the missions from their button.
  bool OpenMissions();
  bool VisitGemShop(platform::Scene scene);
  bool BuyGems(platform::Scene scene);
  // Turns the wheel down over the scene's list on screen; false when it shows none.
  bool TurnListDown(platform::Scene scene);
  // In the missions dialog: take each reward that is ready, wait for its row to go, then close.
  bool ClaimMissions(platform::Scene scene);
  // The goals: a lit achievement badge is opened; once a run the hero's details, then the statistics, are looked at.
  bool OpenGoals(platform::Scene scene);
  bool AnswerAchievements(platform::Scene scene);
  // In the planter dialog: grow the plant once when the button takes a tap, then close after a short look.
  bool TendPlanter(platform::Scene scene);
  // The album, now and then: asked for in the settings; in its dialog the first boss scene reached is replayed (its
  // cut-in skipped), or the album closed without one; the dialog that comes back after a replay is closed.
  bool AnswerAlbum(platform::Scene scene);
  bool UseSkill();
  bool Shop();
  // In the Outfits tab: the body costumes, then the headgear; puts on the best piece shown when it beats the worn one.
  // True while it has a move to make; false when the round there is over.
  bool ChangeOutfit();
  // After the pieces: the Closet tab once a round when there is a hanger to buy, a piece to hang or closet 1 to
  // select; it selects closet 1 and opens its dialog.
  bool OpenCloset(CostumeManager& costumes);
  // In the closet dialog: buys the next hanger the gems cover, hangs the best unworn body and headgear on the
  // lowest free place of closet 1, then closes.
  bool HangInCloset(platform::Scene scene);
  struct Hanging {
    int hanger = 0;
    bool headgear = false;
  };
  // The place of closet 1 the player fills next: per kind, while none of that kind hangs there, the lowest free
  // place when an owned piece with an effect is not worn.
  static std::optional<Hanging> NextHanging(const GameData& data);
  // The costume gacha: opened from the Outfits tab while a ticket, or gems enough to keep a reserve, can pay.
  static bool CanPayCostumeGacha(bool withGems);
  bool CostumeRevealed(platform::Scene scene);
  bool DrawCostume(platform::Scene scene);
  bool Revenge();
  // The quest mode (QuestPlay.cpp): the quest button while a quest waits, the list's first quest that can be
  // started, then in the quest the boss tapped throw by throw; the retreat is asked for once and answered No.
  bool OpenQuest(platform::Scene scene);
  bool ChooseQuest(platform::Scene scene);
  bool PlayQuest(platform::Scene scene);
  // Progress stalled with the reincarnation button shown: tap it. In the dialog asked for, buy the stage-skip
  // level when on sale, take the video when offered, else reincarnate.
  bool Reincarnate();
  void WatchProgress();
  bool AnswerReincarnation(platform::Scene scene);
  // The errands on the data transfer: the settings opened for it, its button there, the steps in its dialog.
  bool OpenTransfer(platform::Scene scene);
  bool RunTransfer(platform::Scene scene);
  // Once the errand's dialog is gone: what came of it, in the log.
  void ReportTransfer(const std::string& topScene);
  // The stage, the gems and the backend account the player has now.
  static std::string DataText();
  // Focuses a text field of the scene by a tap and types into it on the next look.
  bool TapField(platform::Scene scene, const std::string& name);
  bool PressIfTappable(platform::Button* button);
  void Tap(platform::Vector2 screen);
  void Hold(platform::Vector2 screen);
  void ReleaseHold();

  std::unique_ptr<platform::Xoshiro256> random_;
  float untilThink_ = 0;
  std::optional<platform::Vector2> holdAt_;
  int taps_ = 0;
  int missionsClaimed_ = 0;
  // How often each tutorial step's arrow was followed.
  std::array<int, 16> guideFollows_{};
  float heldFor_ = 0;
  // Shopping: the menu tab being shopped in (-1: none) and the time until the next round.
  int shoppingTab_ = -1;
  std::size_t nextShopTab_ = 0;
  float untilShopping_ = 0;
  int buysThisRound_ = 0;
  // The Outfits round: 0 the body costumes, 1 the headgear, 2 the closet, 3 done.
  int outfitStep_ = 0;
  bool costumeGachaThisRound_ = false;
  float untilRevenge_ = RevengeEverySeconds;
  // The run's progress: its highest stage, the game time since it was reached, the boss defeats there, and
  // whether the reincarnation was asked for.
  int bestStage_ = 0;
  float stalledFor_ = 0;
  int defeats_ = 0;
  bool revengeOffered_ = false;
  bool reincarnationAsked_ = false;
  float untilStatistics_ = StatisticsAfterSeconds;
  float untilAchievements_ = 0;
  // The achievement dialog being looked at: what was claimed and how far it was scrolled.
  int achievementScene_ = 0;
  bool claimed_ = false;
  int scrolls_ = 0;
  // The statistics: asked for in the settings, then seen.
  bool statisticsAsked_ = false;
  bool statisticsSeen_ = false;
  bool gemShopSeen_ = false;          // the gem shop was opened once
  bool gemsBoughtThisVisit_ = false;  // a pack was bought in the open shop
  float untilPlanter_ = 0;
  int planterScene_ = 0;
  float planterFor_ = 0;
  bool planterPressed_ = false;
  int planterLevels_ = 0;
  float untilAlbum_ = AlbumAfterSeconds;
  bool albumAsked_ = false;      // the album button is to be pressed in the settings
  bool albumReplaying_ = false;  // a scene was chosen: the dialog that comes back is closed
  int albumReplays_ = 0;
  int albumScrolls_ = 0;  // wheel turns down the album's list in search of a boss scene
  bool heroDetailsSeen_ = false;
  // A companion's and a relic's details: each looked at once a run.
  bool companionDetailsSeen_ = false;
  bool accessoryDetailsSeen_ = false;
  // A dialog that none of the usual answers closes: how long it has been on top.
  int stuckScene_ = 0;
  float stuckFor_ = 0;
  TransferErrands errands_;
  float untilTransfer_ = TransferAfterSeconds;
  bool transferAsked_ = false;   // the settings were opened for the errand
  bool transferOpened_ = false;  // the transfer dialog was asked for
  int transferStep_ = 0;         // the step reached in the dialog
  // The quest mode: the time until the next visit of the list, the list looked at and for how long, and the quest
  // scene whose retreat was asked for.
  float untilQuest_ = 0;
  int questListScene_ = 0;
  float questListFor_ = 0;
  int retreatAskedScene_ = 0;
  int questGivenUpScene_ = 0;  // the list whose quest could not be started: it is closed
  // The story scene being read and for how long.
  int readScene_ = 0;
  float readFor_ = 0;
};

}  // namespace qv::autoplay
