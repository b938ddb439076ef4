#include "app/autoplay/AutoPlayer.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <exception>
#include <set>

#include "app/autoplay/ScreenTargets.h"
#include "battle/album/AlbumManager.h"
#include "battle/bonus/ComebackBonusManager.h"
#include "battle/bonus/RegularlyBonusManager.h"
#include "battle/camera/MainCameraManager.h"
#include "battle/enemy/EnemyManager.h"
#include "battle/enemy/EnemyParent.h"
#include "battle/skill/Skill.h"
#include "battle/stage/StageManager.h"
#include "core/masterdata/SpreadsheetDataManager.h"
#include "core/save/GameDataManager.h"
#include "core/types/Const.h"
#include "goals/achievements/AchievementButton.h"
#include "goals/album/AlbumNode.h"
#include "goals/missions/MissionButton.h"
#include "goals/missions/MissionNode.h"
#include "goals/roulette/RouletteDialogManager.h"
#include "goals/tutorial/TutorialManager.h"
#include "goals/vip/VipManager.h"
#include "growth/accessory/ReincarnationAccessoryTradeDialogManager.h"
#include "growth/closet/ClosetDialogManager.h"
#include "growth/costume/CostumeManager.h"
#include "growth/costume/CostumeTicketManager.h"
#include "growth/costumegacha/CostumeGachaDialogManager.h"
#include "growth/costumegacha/CostumeGachaResultManager.h"
#include "growth/upgrade/UpgradeNode.h"
#include "growth/upgrade/UpgradeParent.h"
#include "platform/input/Input.h"
#include "platform/io/Log.h"
#include "platform/render/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/KeptObjectsOfType.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Time.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiInputField.h"
#include "platform/ui/UiScrollRect.h"
#include "platform/ui/UiText.h"
#include "presentation/cutin/CutInManager.h"
#include "presentation/menu/MainScreenClips.h"
#include "presentation/menu/MenuManager.h"
#include "services/backend/Gs2RequestManager.h"
#include "services/purchase/Purchaser.h"
#include "services/purchase/ShopManager.h"
#include "services/transfer/InheritanceDialogManager.h"
#include "services/wallet/GameMoneyWalletManager.h"

namespace qv::autoplay {

using namespace platform;

namespace {

// Dialogs whose offer a sensible player takes: downloads, rewards, the bomb, retries.
const std::set<std::string, std::less<>> kAccepted = {
    "DownloadConfirmDialog",
    "AssetBundleDownloadFailedDialog",
    "AssetBundleLoadFailedDialog",
    "DetonatingTagConfirmDialog",
    "ComebackBonusConfirmDialog",
    "RegularlyBonusConfirmDialog",
    "VipDialog",
    "DailyBonusDialog",
    "PresentDialog",
    "PresentCostumeDialog",
    "TimeValidateDialog",
    "NewArea",
};

// Buttons a player who wants to go on playing leaves alone: quitting, starting over, leaving the game.
const std::set<std::string, std::less<>> kNeverPressed = {"QuitButton",   "StartOverButton", "MailButton",
                                                          "ShareButton",  "TitleButton",     "InheritanceButton",
                                                          "UpdateButton", "SellButton"};

// Full screens that move on by themselves.
const std::set<std::string, std::less<>> kWaiting = {"TransitionManager", "AssetBundleDownload"};

Vector2 ScreenMiddle() {
  return {static_cast<float>(Screen::Width()) * 0.5f, static_cast<float>(Screen::Height()) * 0.5f};
}

}  // namespace

AutoPlayer* AutoPlayer::Install(std::uint64_t seed) {
  auto* object = GameObject::Create("AutoPlayer");
  DontDestroyOnLoad(object);
  auto* player = object->AddComponent<AutoPlayer>();
  player->random_ = std::make_unique<Xoshiro256>(seed);
  return player;
}

std::vector<std::string> AutoPlayer::DialogAnswers(const std::string& sceneName) {
  if (kAccepted.contains(sceneName)) return {"YesButton", "CloseButton"};
  return {"CloseButton", "NoButton", "StayButton", "LaterButton"};
}

void AutoPlayer::Update() {
  if (holdAt_) heldFor_ += Time::unscaledDeltaTime();
  stalledFor_ += Time::deltaTime();
  untilShopping_ -= Time::unscaledDeltaTime();
  untilRevenge_ -= Time::unscaledDeltaTime();
  untilStatistics_ -= Time::unscaledDeltaTime();
  untilAchievements_ -= Time::unscaledDeltaTime();
  untilQuest_ -= Time::deltaTime();
  untilPlanter_ -= Time::unscaledDeltaTime();
  untilAlbum_ -= Time::unscaledDeltaTime();
  untilThink_ -= Time::unscaledDeltaTime();
  if (untilThink_ > 0) return;
  untilThink_ = ThinkSeconds;
  Think();
}

void AutoPlayer::OnDestroy() { ReleaseHold(); }

bool AutoPlayer::Think() {
  const int count = SceneManager::sceneCount();
  if (count == 0) return false;
  const Scene top = SceneManager::GetSceneAt(count - 1);
  if (!top.isLoaded()) return false;
  const std::string& name = top.name();
  ReportTransfer(name);
  if (name == "Main") return PlayBattle(top);
  ReleaseHold();
  if (name == "Quest") return PlayQuest(top);
  if (name == "QuestDialog") return ChooseQuest(top);
  if (kWaiting.contains(name)) return false;
  if (name == "CutIn") return ReadCutIn(top);
  if (name == "MissionDialog") return ClaimMissions(top);
  if (name == "Title" && !errands_.code.empty() && !transferOpened_) {
    // The download errand: the title's transfer button, before the tap that starts the game.
    if (!PressIfTappable(FindTappable(top, "InheritanceButton"))) return false;
    transferOpened_ = true;
    return true;
  }
  if (name == "Story" || name == "Ending" || name == "Title") {
    if (Button* skip = FindTappable(top, "SkipButton")) {
      Tap(*ScreenCenter(*skip->gameObject().GetComponent<RectTransform>()));
      return true;
    }
    Tap(ScreenMiddle());
    return true;
  }
  return AnswerDialog(top);
}

bool AutoPlayer::AnswerDialog(Scene scene) {
  if (scene.name() == "InheritanceDialog" && errands_.Any() && RunTransfer(scene)) return true;
  if (scene.name() == "SettingsDialog" && transferAsked_ && !transferOpened_ &&
      PressIfTappable(FindTappable(scene, "InheritanceButton"))) {
    transferOpened_ = true;
    return true;
  }
  if (scene.name() == "ReincarnationConfirmDialog" && reincarnationAsked_) return AnswerReincarnation(scene);
  if (scene.name() == "ReincarnationAccessoryTradeDialog") return TakeAccessory(scene);
  if (scene.name() == "ClosetDialog") return HangInCloset(scene);
  if (scene.name() == "RouletteDialog") return PlayRoulette(scene);
  if (scene.name() == "CostumeGachaDialog" && DrawCostume(scene)) return true;
  if (scene.name() == "CostumeGachaResult" && !CostumeRevealed(scene)) return false;
  if (scene.name() == "Shop" && BuyGems(scene)) return true;
  if (scene.name() == "AchievementDialog" && AnswerAchievements(scene)) return true;
  if (scene.name() == "QuestDescriptionDialog" && scene.handle() != stuckScene_)
    Log::Info("autoplay: reads the quest description");
  if (scene.name() == "PlanterDialog") return TendPlanter(scene);
  if ((scene.name() == "AlbumDialog" || scene.name() == "SettingsDialog") && AnswerAlbum(scene)) return true;
  // The hero's and a relic's details are read a moment before they are closed.
  if (scene.name() == "PlayerDetailsDialog" || scene.name() == "ReincarnationAccessoryDetailsDialog") {
    if (ReadingFor(scene) < ReadSeconds) return false;
  }
  // The statistics are looked at once: asked for in the settings, read, closed.
  if (scene.name() == "StatisticsDialog" && !statisticsSeen_) {
    statisticsSeen_ = true;
    Log::Info("autoplay: reads the statistics");
  }
  if (scene.name() == "SettingsDialog" && statisticsAsked_ && !statisticsSeen_ &&
      PressIfTappable(FindTappable(scene, "StatisticsButton")))
    return true;
  for (const std::string& answer : DialogAnswers(scene.name()))
    if (PressIfTappable(FindTappable(scene, answer))) return true;
  // A dialog with none of the usual answers: after a while any button that leaves it harmlessly.
  if (scene.handle() != stuckScene_) {
    stuckScene_ = scene.handle();
    stuckFor_ = 0;
  }
  stuckFor_ += ThinkSeconds;
  if (stuckFor_ < StuckSeconds) return false;
  for (Button* button : TappableButtons(scene))
    if (!kNeverPressed.contains(button->gameObject().name()) && PressIfTappable(button)) return true;
  return false;
}

bool AutoPlayer::TakeAccessory(Scene scene) {
  // The roulette is waited out; then the first offer is taken, or the dialog closed when it offers nothing.
  for (ReincarnationAccessoryTradeDialogManager* dialog :
       FindKeptObjectsOfType<ReincarnationAccessoryTradeDialogManager>()) {
    if (dialog->gameObject().scene() != scene) continue;
    if (dialog->IsRouletting() || dialog->isClosing) return false;
    const auto& first = dialog->nodeListArray.empty() ? nullptr : dialog->nodeListArray[0];
    bool offered = false;
    if (first)
      for (const auto& node : first->NodeList())
        if (node && node->gameObject().activeInHierarchy() && node->IconImage() &&
            node->IconImage()->sprite() != dialog->clearDotSprite)
          offered = true;
    if (offered && PressIfTappable(FindTappable(scene, "Slot0"))) return true;
    return PressIfTappable(FindTappable(scene, "CloseButton"));
  }
  return false;
}

bool AutoPlayer::PlayRoulette(Scene scene) {
  // The wheel is spun, the offer taken, the spin waited out and the result closed, each once, in its step.
  struct Step {
    RouletteState state;
    const char* button;
    const char* what;
  };
  for (RouletteDialogManager* dialog : FindKeptObjectsOfType<RouletteDialogManager>()) {
    if (dialog->gameObject().scene() != scene || dialog->IsWaitingForVideo()) continue;
    for (const Step& step : {Step{RouletteState::Begin, "SpinButton", "spins the roulette"},
                             Step{RouletteState::AdWindowBegin, "YesButton", "takes the roulette's offer"},
                             Step{RouletteState::ResultBegin, "CloseButton", "closes the roulette's result"}})
      if (dialog->state == step.state && PressIfTappable(FindTappable(scene, step.button))) {
        Log::Info("autoplay: {}", step.what);
        return true;
      }
  }
  return false;
}

float AutoPlayer::ReadingFor(Scene scene) {
  if (scene.handle() != readScene_) {
    readScene_ = scene.handle();
    readFor_ = 0;
  }
  readFor_ += ThinkSeconds;
  return readFor_;
}

bool AutoPlayer::ReadCutIn(Scene scene) {
  // A replay in the album is skipped: the scene was read when it first came.
  if (AlbumManager::ExistsInstance() && PressIfTappable(FindTappable(scene, "SkipButton"))) return true;
  if (ReadingFor(scene) < ReadSeconds) return false;
  // The line read to its end: the scene shows its mark to go on.
  bool waiting = false;
  for (CutInManager* cutIn : FindKeptObjectsOfType<CutInManager>())
    if (cutIn->gameObject().scene() == scene)
      for (const auto& icon : cutIn->nextIconArray)
        if (icon && icon->activeInHierarchy()) waiting = true;
  if (!waiting && readFor_ < ReadSeconds + StuckSeconds) return false;
  if (PressIfTappable(FindTappable(scene, "SkipButton"))) return true;
  Tap(ScreenMiddle());
  return true;
}

void AutoPlayer::ReportTransfer(const std::string& topScene) {
  if (!errands_.Any() || topScene == "InheritanceDialog") return;
  if (!errands_.giftCode.empty() && transferStep_ >= 3) {
    Log::Info("autoplay: the gift was taken");
    errands_ = {};
  } else if (!errands_.code.empty() && transferStep_ >= 5 && topScene == "Main") {
    Log::Info("autoplay: plays the transferred data: {}", DataText());
    errands_ = {};
  }
}

std::string AutoPlayer::DataText() {
  const std::string account = Gs2RequestManager::ExistsInstance() ? Gs2RequestManager::Instance()->Gs2UserId() : "";
  return fmt::format("stage {} gems {} account {}", GameDataManager::GameData().stageCount,
                     GameMoneyWalletManager::OwnGameMoney(), account.empty() ? "-" : account);
}

bool AutoPlayer::OpenTransfer(Scene scene) {
  const bool fromSettings = errands_.upload || !errands_.giftCode.empty();
  if (!fromSettings || transferAsked_ || untilTransfer_ > 0) return false;
  if (!PressIfTappable(FindTappable(scene, "SettingsButton"))) return false;
  transferAsked_ = true;
  return true;
}

bool AutoPlayer::TapField(Scene scene, const std::string& name) {
  for (InputField* field : FindKeptObjectsOfType<InputField>()) {
    if (field->gameObject().scene() != scene || field->gameObject().name() != name ||
        !field->gameObject().activeInHierarchy())
      continue;
    const auto center = ScreenCenter(*field->gameObject().GetComponent<RectTransform>());
    if (!center) return false;
    Tap(*center);
    return true;
  }
  return false;
}

bool AutoPlayer::RunTransfer(Scene scene) {
  InheritanceDialogManager* dialog = nullptr;
  for (InheritanceDialogManager* d : FindKeptObjectsOfType<InheritanceDialogManager>())
    if (d->gameObject().scene() == scene) dialog = d;
  if (!dialog || dialog->isClosing) return false;
  auto press = [&](const char* name) { return PressIfTappable(FindTappable(scene, name)); };
  auto close = [&] {
    errands_ = {};
    return press("CloseButton");
  };
  auto blocked = [&] {
    const auto& blocker = dialog->graphicRaycasterArray[static_cast<std::size_t>(dialog->orientation == 0 ? 0 : 1)];
    return blocker && blocker->activeInHierarchy();
  };
  if (!errands_.code.empty()) {
    // The download: the code, the pass, the button; then the restart, or the failure shown.
    const int step = transferStep_;
    if (step == 0 && TapField(scene, "CodeInputField")) return ++transferStep_, true;
    if (step == 1) return Input::InjectText(errands_.code), ++transferStep_, true;
    if (step == 2 && TapField(scene, "PassInputField")) return ++transferStep_, true;
    if (step == 3) return Input::InjectText(errands_.pass), ++transferStep_, true;
    if (step == 4 && press("InheritanceButton")) {
      Log::Info("autoplay: downloads the transfer code {}", errands_.code);
      return ++transferStep_, true;
    }
    const auto& failed = dialog->failedWindowArray[static_cast<std::size_t>(dialog->orientation == 0 ? 0 : 1)];
    if (step == 5 && !blocked() && failed && failed->activeInHierarchy()) {
      Log::Info("autoplay: the transfer download failed");
      return close();
    }
    return step >= 5;
  }
  if (!errands_.giftCode.empty()) {
    const int step = transferStep_;
    if (step == 0 && TapField(scene, "UploadCodeInputField")) return ++transferStep_, true;
    if (step == 1) return Input::InjectText(errands_.giftCode), ++transferStep_, true;
    if (step == 2 && press("InheritanceUploadButton")) {
      Log::Info("autoplay: enters the gift code {}", errands_.giftCode);
      return ++transferStep_, true;
    }
    // Taken: the dialog closes by itself. Not taken: the data was uploaded instead.
    if (step == 3 && !blocked() && !dialog->ShownCode().empty()) {
      Log::Info("autoplay: the gift code was not taken");
      return close();
    }
    return step >= 3;
  }
  if (errands_.upload) {
    if (transferStep_ == 0) {
      if (!press("InheritanceUploadButton")) {
        Log::Info("autoplay: the transfer upload is locked");
        return close();
      }
      return ++transferStep_, true;
    }
    if (blocked()) return true;
    if (dialog->ShownCode().empty()) {
      Log::Info("autoplay: the transfer upload failed");
      return close();
    }
    Log::Info("autoplay: transfer code {} pass {} of {}", dialog->ShownCode(), dialog->ShownPass(), DataText());
    return close();
  }
  return false;
}

bool AutoPlayer::PressIfTappable(Button* button) {
  if (!button || !IsTappable(*button)) return false;
  const auto* rect = button->gameObject().GetComponent<RectTransform>();
  const auto center = rect ? ScreenCenter(*rect) : std::nullopt;
  if (!center) return false;
  Tap(*center);
  return true;
}

bool AutoPlayer::PlayBattle(Scene scene) {
  WatchProgress();
  untilTransfer_ -= ThinkSeconds;  // battle time looked at
  if (CollectBonus(scene) || FollowGuide() || OpenTransfer(scene) || OpenMissions() || OpenGoals(scene) ||
      VisitGemShop(scene) || OpenQuest(scene) || UseSkill() || Shop() || Reincarnate() || Revenge()) {
    ReleaseHold();
    return true;
  }
  // The field: hold a finger on the enemy in reach; a held finger fires on its own. Now and then the finger
  // lifts and taps, as a player does.
  auto* enemies = EnemyManager::ExistsInstance() ? EnemyManager::Instance() : nullptr;
  auto* cameras = MainCameraManager::ExistsInstance() ? MainCameraManager::Instance() : nullptr;
  Camera* camera = cameras ? cameras->Camera() : nullptr;
  EnemyParent* enemy = enemies ? enemies->GetAttackableEnemy(Vector3::Zero()) : nullptr;
  if (!enemy || !camera) {
    ReleaseHold();
    return false;
  }
  const auto target = ReachablePoint(*camera, enemy->gameObject());
  if (!target) {
    ReleaseHold();
    return false;
  }
  if (holdAt_ && heldFor_ > 3 + static_cast<float>(random_->NextDouble()) * 2) ReleaseHold();
  Hold(*target);
  return true;
}

bool AutoPlayer::FollowGuide() {
  constexpr int MostFollowsOfAStep = 5;
  if (!TutorialManager::ExistsInstance()) return false;
  TutorialManager* tutorial = TutorialManager::Instance();
  const int step = static_cast<int>(tutorial->Type());
  if (step < 0 || step >= static_cast<int>(guideFollows_.size()) ||
      guideFollows_[static_cast<std::size_t>(step)] >= MostFollowsOfAStep)
    return false;
  for (int layout : {0, 1}) {
    GameObject* arrow = tutorial->CurrentGuid(layout);
    if (!arrow || !arrow->activeInHierarchy() || !arrow->transform().parent()) continue;
    if (!PressIfTappable(arrow->transform().parent()->gameObject().GetComponent<Button>())) continue;
    ++guideFollows_[static_cast<std::size_t>(step)];
    Log::Info("autoplay: follows the guide of {}", ToString(static_cast<TutorialType>(step)));
    return true;
  }
  return false;
}

bool AutoPlayer::CollectBonus(Scene) {
  if (ComebackBonusManager::ExistsInstance())
    for (const auto& button : ComebackBonusManager::Instance()->comebackBonusButtonArray)
      if (PressIfTappable(button.Get())) return true;
  // The VIP button, whenever its hour has passed (the offer is then taken).
  for (VipManager* vip : FindKeptObjectsOfType<VipManager>())
    if (!vip->isCooldowning)
      for (const auto& button : vip->vipButtonArray)
        if (PressIfTappable(button.Get())) {
          Log::Info("autoplay: opens the VIP offer");
          return true;
        }
  // The regular-bonus visitor walks on the field: a tap on him collects.
  auto* cameras = MainCameraManager::ExistsInstance() ? MainCameraManager::Instance() : nullptr;
  auto* regular = RegularlyBonusManager::ExistsInstance() ? RegularlyBonusManager::Instance() : nullptr;
  if (!cameras || !cameras->Camera() || !regular || !regular->IsCharacterShown() || !regular->bonusCharacterAnimator)
    return false;
  const auto at = WorldToScreen(*cameras->Camera(), regular->bonusCharacterAnimator->transform().position());
  if (!at || IsScreenPointOverUi(*at)) return false;
  Tap(*at);
  return true;
}

bool AutoPlayer::OpenMissions() {
  // Not while shopping: the open menu may cover the button.
  if (shoppingTab_ >= 0) return false;
  for (MissionButton* mission : FindKeptObjectsOfType<MissionButton>()) {
    if (!mission->animator || !mission->animator->GetBool("HasNotification")) continue;
    if (PressIfTappable(mission->gameObject().GetComponent<Button>())) return true;
  }
  return false;
}

bool AutoPlayer::VisitGemShop(Scene scene) {
  // Once a run: the gem shop is opened from its button, the cheapest pack is bought (BuyGems) and the shop closed.
  if (gemShopSeen_ || shoppingTab_ >= 0) return false;
  if (!PressIfTappable(FindTappable(scene, "ShopButton"))) return false;
  gemShopSeen_ = true;
  gemsBoughtThisVisit_ = false;
  Log::Info("autoplay: opens the gem shop");
  return true;
}

bool AutoPlayer::TurnListDown(Scene scene) {
  // The mouse wheel over the first list of the scene on screen.
  for (ScrollRect* list : FindKeptObjectsOfType<ScrollRect>()) {
    const auto* rect = list->gameObject().GetComponent<RectTransform>();
    const auto at = rect && list->gameObject().scene() == scene ? ScreenCenter(*rect) : std::nullopt;
    if (!at) continue;
    Input::SetMousePosition(*at);
    Input::InjectScroll({0, -2});
    return true;
  }
  return false;
}

bool AutoPlayer::BuyGems(Scene scene) {
  // The cheapest pack, one purchase a visit. (Not the special pack: its hour of automatic taps outlasts a
  // reincarnation, and the seeded runs are measured without it.) The shop is waited for while the store sets up
  // (a while at most); during the purchase its buttons take no taps, so the message that answers it comes next,
  // and the shop is closed after it.
  if (gemsBoughtThisVisit_) return false;
  for (ShopManager* shop : FindKeptObjectsOfType<ShopManager>()) {
    if (shop->gameObject().scene() != scene || shop->IsPurchasing()) continue;
    for (const ProductUISet& row : shop->productUISets)
      if (row.itemId == qv::ProductType::Gem1 && PressIfTappable(row.button.Get())) {
        gemsBoughtThisVisit_ = true;
        Log::Info("autoplay: buys {} in the gem shop ({} gems owned)", ToString(row.itemId),
                  GameMoneyWalletManager::OwnGameMoney());
        return true;
      }
  }
  const bool settingUp = Purchaser::ExistsInstance() && Purchaser::Instance()->IsInitializing();
  return settingUp && ReadingFor(scene) < StuckSeconds;
}

bool AutoPlayer::ClaimMissions(Scene scene) {
  bool hiding = false;
  for (MissionNode* node : FindKeptObjectsOfType<MissionNode>())
    if (node->gameObject().scene() == scene && node->isHiding && node->gameObject().activeInHierarchy()) hiding = true;
  if (hiding) return false;  // the row taken last is still going
  if (PressIfTappable(FindTappable(scene, "ClaimButton"))) {
    ++missionsClaimed_;
    return true;
  }
  return PressIfTappable(FindTappable(scene, "CloseButton"));
}

bool AutoPlayer::AnswerAchievements(Scene scene) {
  // Every reward that can be claimed is claimed, the list turned down to those below the rows in view; then the
  // dialog is closed. A look that claimed nothing leaves the badge alone for a while.
  if (scene.handle() != achievementScene_) {
    achievementScene_ = scene.handle();
    claimed_ = false;
    scrolls_ = 0;
  }
  if (PressIfTappable(FindTappable(scene, "ClaimButton"))) {
    Log::Info("autoplay: claims an achievement");
    claimed_ = true;
    return true;
  }
  bool hidden = false;
  for (Button* button : FindKeptObjectsOfType<Button>())
    if (button->gameObject().scene() == scene && button->gameObject().name() == "ClaimButton" &&
        button->gameObject().activeInHierarchy() && button->IsInteractable())
      hidden = true;
  if (hidden && scrolls_ < AchievementScrolls && TurnListDown(scene)) {
    ++scrolls_;
    return true;
  }
  if (!claimed_) untilAchievements_ = AchievementsAgainSeconds;
  return false;
}

bool AutoPlayer::OpenGoals(Scene scene) {
  // The badge as shown: the lit mark on the achievement button of the layout on screen.
  for (AchievementButton* button : FindKeptObjectsOfType<AchievementButton>()) {
    if (untilAchievements_ > 0) break;
    if (!button->animator || !button->animator->GetBool(MainScreenClips::HasNotificationParameter)) continue;
    if (PressIfTappable(button->gameObject().GetComponent<Button>())) return true;
  }
  if (!albumAsked_ && untilAlbum_ <= 0 && PressIfTappable(FindTappable(scene, "SettingsButton"))) {
    albumAsked_ = true;
    untilAlbum_ = AlbumEverySeconds;
    return true;
  }
  if (statisticsAsked_ || untilStatistics_ > 0) return false;
  // Once a run, before the statistics, the hero's details are looked at (and closed as every dialog is).
  if (!heroDetailsSeen_) {
    if (!PressIfTappable(FindTappable(scene, "PlayerDetailsButton"))) return false;
    heroDetailsSeen_ = true;
    Log::Info("autoplay: looks at the hero's details");
    return true;
  }
  if (!PressIfTappable(FindTappable(scene, "SettingsButton"))) return false;
  statisticsAsked_ = true;
  return true;
}

bool AutoPlayer::TendPlanter(Scene scene) {
  if (scene.handle() != planterScene_) {
    planterScene_ = scene.handle();
    planterFor_ = 0;
    planterPressed_ = false;
  }
  planterFor_ += ThinkSeconds;
  if (!planterPressed_ && PressIfTappable(FindTappable(scene, "LevelUpButton"))) {
    planterPressed_ = true;
    ++planterLevels_;
    Log::Info("autoplay: grows the planter");
    return true;
  }
  // A look: the clock check answers and a bought level's growth plays out before the dialog is closed.
  if (planterFor_ < PlanterLookSeconds) return false;
  Button* close = FindTappable(scene, "CloseButton");
  if (!close) return false;
  // What the player saw before leaving: the level, the diary's length and the waiting panel.
  {
    std::string level = "?", waiting = "none";
    int diary = 0;
    for (Text* text : FindKeptObjectsOfType<Text>()) {
      if (text->gameObject().scene() != scene || !text->gameObject().activeInHierarchy()) continue;
      const std::string& name = text->gameObject().name();
      if (name == "LevelText") level = text->text();
      if (name == "Date") ++diary;
      if (name == "LockText") waiting = text->text();
    }
    Log::Info("autoplay: sees the planter at {} with {} diary entries, waiting: {}", level, diary, waiting);
  }
  return PressIfTappable(close);
}

bool AutoPlayer::AnswerAlbum(Scene scene) {
  if (scene.name() == "SettingsDialog") {
    if (!albumAsked_ || !PressIfTappable(FindTappable(scene, "AlbumButton"))) return false;
    albumAsked_ = false;
    return true;
  }
  // Back from a replay: close the album (to the main scene).
  if (albumReplaying_ || AlbumManager::ExistsInstance()) {
    if (!PressIfTappable(FindTappable(scene, "CloseButton"))) return false;
    albumReplaying_ = false;
    return true;
  }
  // The first boss scene reached, in view; without one the album is closed again.
  AlbumNode* chosen = nullptr;
  bool below = false;  // a reached boss scene further down the list
  for (AlbumNode* node : FindKeptObjectsOfType<AlbumNode>()) {
    if (node->gameObject().scene() != scene || !node->titleText || !node->bossIcon || !node->bossIcon->activeSelf())
      continue;
    if (!node->button || !IsTappable(*node->button)) {
      if (node->gameObject().activeInHierarchy()) below = true;
      continue;
    }
    chosen = node;
    break;
  }
  if (!chosen && below && albumScrolls_ < AlbumScrolls && TurnListDown(scene)) {
    ++albumScrolls_;
    return true;
  }
  albumScrolls_ = 0;
  if (!chosen || !PressIfTappable(chosen->button.Get())) return PressIfTappable(FindTappable(scene, "CloseButton"));
  albumReplaying_ = true;
  ++albumReplays_;
  Log::Info("autoplay: replays the album scene \"{}\"", chosen->titleText->text());
  return true;
}

bool AutoPlayer::Revenge() {
  // Beaten by a boss: after a while of growing stronger on the stage, challenge it again.
  if (!StageManager::ExistsInstance()) return false;
  const auto& buttons = StageManager::Instance()->revengeButtonArray;
  const bool offered = std::any_of(buttons.begin(), buttons.end(),
                                   [](const auto& b) { return b && b->gameObject().activeInHierarchy(); });
  if (!offered) {
    untilRevenge_ = RevengeEverySeconds;  // the while starts with the defeat
    return false;
  }
  if (untilRevenge_ > 0) return false;
  for (const auto& button : buttons)
    if (PressIfTappable(button.Get())) {
      untilRevenge_ = RevengeEverySeconds;
      return true;
    }
  return false;
}

void AutoPlayer::WatchProgress() {
  if (!StageManager::ExistsInstance()) return;
  StageManager& stage = *StageManager::Instance();
  const int now = stage.StageCount();
  // A new highest stage, or a new run far below the last one (after a reincarnation): progress.
  if (now > bestStage_ || now + 5 < bestStage_) {
    bestStage_ = now;
    stalledFor_ = 0;
    defeats_ = 0;
    reincarnationAsked_ = false;
  }
  const bool offered = std::any_of(stage.revengeButtonArray.begin(), stage.revengeButtonArray.end(),
                                   [](const auto& b) { return b && b->gameObject().activeInHierarchy(); });
  if (offered && !revengeOffered_) ++defeats_;
  revengeOffered_ = offered;
}

bool AutoPlayer::Reincarnate() {
  if (!StageManager::ExistsInstance()) return false;
  if (stalledFor_ < StalledSeconds && defeats_ < DefeatsBeforeReincarnation) return false;
  for (const auto& parent : StageManager::Instance()->reincarnationButtonArray) {
    if (!parent || !parent->activeInHierarchy()) continue;
    if (PressIfTappable(parent->GetComponentInChildren<Button>())) {
      reincarnationAsked_ = true;
      stalledFor_ = 0;  // declined or not, the next try waits as long again
      defeats_ = 0;
      return true;
    }
  }
  return false;
}

bool AutoPlayer::AnswerReincarnation(Scene scene) {
  if (PressIfTappable(FindTappable(scene, "StageSkipUpgradeButton"))) return true;
  for (const char* choice : {"AdReincarnationButton", "ReincarnationButton"})
    if (PressIfTappable(FindTappable(scene, choice))) {
      reincarnationAsked_ = false;
      return true;
    }
  return false;
}

bool AutoPlayer::UseSkill() {
  for (Skill* skill : FindKeptObjectsOfType<Skill>()) {
    if (!skill->IsInitialized() || !skill->IsInteractable() || skill->IsCooldowning() || skill->IsUsingBuff()) continue;
    for (const auto& button : skill->buttonArray)
      if (PressIfTappable(button.Get())) return true;
  }
  return false;
}

bool AutoPlayer::Shop() {
  auto* menu = MenuManager::ExistsInstance() ? MenuManager::Instance() : nullptr;
  if (!menu) return false;
  // The tabs with rows to buy (the hero, the skills, the relics, locked until the first reincarnation, the
  // companions) and the outfits to put on.
  static constexpr int kOutfitsTab = 4;
  static constexpr std::array<int, 5> kShopTabs{0, 1, 2, 3, kOutfitsTab};
  const bool portrait = Screen::Height() > Screen::Width();
  auto tabButton = [&](int tab) -> Button* {
    const auto& tabs = portrait ? menu->portraitTabButtonArray : menu->landscapeTabButtonArray;
    return tab >= 0 && static_cast<std::size_t>(tab) < tabs.size() ? tabs[static_cast<std::size_t>(tab)].Get()
                                                                   : nullptr;
  };
  if (shoppingTab_ < 0) {
    if (untilShopping_ > 0) return false;
    // A tab that shows its lock (the relics before the first reincarnation) is passed over.
    for (std::size_t tried = 0; tried < kShopTabs.size() && shoppingTab_ < 0; ++tried) {
      const int tab = kShopTabs[nextShopTab_++ % kShopTabs.size()];
      const Button* button = tabButton(tab);
      if (!button || button->IsInteractable()) shoppingTab_ = tab;
    }
    if (shoppingTab_ < 0) {
      untilShopping_ = ShopEverySeconds;
      return false;
    }
    buysThisRound_ = 0;
    outfitStep_ = 0;
    costumeGachaThisRound_ = false;
  }
  const bool open = menu->IsOpen() && menu->OpenIndex() == shoppingTab_;
  if (!open) {
    if (!portrait && !menu->IsOpen()) return PressIfTappable(menu->landscapeMenuButton.Get());
    if (PressIfTappable(tabButton(shoppingTab_))) return true;
    shoppingTab_ = -1;  // the tab cannot be reached now: shop another time
    untilShopping_ = ShopEverySeconds;
    return false;
  }
  // In the relics tab a new relic comes first: the gacha button, when it takes a tap.
  if (shoppingTab_ == static_cast<int>(MenuManager::ReincarnationAccessoryTabIndex) && buysThisRound_ < BuysPerRound &&
      PressIfTappable(FindTappable(menu->gameObject().scene(), "GachaButton"))) {
    ++buysThisRound_;
    return true;
  }
  // There too, now and then, the planter.
  if (shoppingTab_ == static_cast<int>(MenuManager::ReincarnationAccessoryTabIndex) && untilPlanter_ <= 0 &&
      PressIfTappable(FindTappable(menu->gameObject().scene(), "PlanterButton"))) {
    untilPlanter_ = PlanterEverySeconds;
    return true;
  }
  if (shoppingTab_ == kOutfitsTab && !costumeGachaThisRound_ &&
      (CanPayCostumeGacha(false) || CanPayCostumeGacha(true))) {
    costumeGachaThisRound_ = true;
    if (PressIfTappable(FindTappable(menu->gameObject().scene(), "CostumeGachaButton"))) return true;
  }
  if (shoppingTab_ == kOutfitsTab && ChangeOutfit()) return true;
  // Once a run each, a companion's and a relic's details are looked at from a row's face (the relic's information
  // mark); the dialog's close button ends the look, and a relic is never sold.
  static constexpr int kCompanionsTab = 3;
  const bool companions = shoppingTab_ == kCompanionsTab;
  const bool relics = shoppingTab_ == static_cast<int>(MenuManager::ReincarnationAccessoryTabIndex);
  bool* detailsSeen = companions ? &companionDetailsSeen_ : relics ? &accessoryDetailsSeen_ : nullptr;
  if (detailsSeen && !*detailsSeen)
    for (UpgradeParent* row : FindKeptObjectsOfType<UpgradeParent>()) {
      if (!row->IsUpgradable()) continue;
      for (const auto& node : row->UpgradeNodeArray())
        if (node && PressIfTappable(node->button.Get())) {
          *detailsSeen = true;
          Log::Info("autoplay: looks at a {}'s details", companions ? "companion" : "relic");
          return true;
        }
    }
  // The cheapest row the points pay for, among the rows shown.
  Button* cheapest = nullptr;
  InfiniteFloat lowest;
  if (buysThisRound_ < BuysPerRound)
    for (UpgradeParent* row : FindKeptObjectsOfType<UpgradeParent>()) {
      if (!row->IsUpgradable()) continue;
      for (const auto& node : row->UpgradeNodeArray()) {
        Button* buy = node ? node->UpgradeButton() : nullptr;
        if (!buy || !IsTappable(*buy)) continue;
        const InfiniteFloat price = row->Price();
        if (!cheapest || price < lowest) cheapest = buy, lowest = price;
      }
    }
  if (cheapest && PressIfTappable(cheapest)) {
    ++buysThisRound_;
    return true;
  }
  // Nothing more to buy here: close the menu again and go back to the battle.
  shoppingTab_ = -1;
  untilShopping_ = ShopEverySeconds;
  if (portrait) return PressIfTappable(tabButton(menu->OpenIndex()));
  return PressIfTappable(FindTappable(menu->gameObject().scene(), "CloseButton"));
}

bool AutoPlayer::CanPayCostumeGacha(bool withGems) {
  if (withGems) {
    // Once the closet opens, the gems its hangers still for sale cost are kept for them.
    const GameData& data = GameDataManager::GameData();
    int kept = CostumeGachaGemReserve;
    if (data.clearedStageCount >= Const::ClosetReleaseStageCount - 1)
      for (int h = data.purchasedClosetHangerCount + 1; h <= Const::ClosetHangerCount; ++h)
        kept += Const::GetClosetHangerPrice(h);
    return GameMoneyWalletManager::OwnGameMoney() >= kept;
  }
  return CostumeTicketManager::ExistsInstance() && CostumeTicketManager::Instance()->OwnCount() >= 1;
}

bool AutoPlayer::CostumeRevealed(Scene scene) {
  // The piece is watched coming out of its box before the result is tapped away (for a while at most).
  if (ReadingFor(scene) >= StuckSeconds) return true;
  for (const CostumeGachaResultManager* result : FindKeptObjectsOfType<CostumeGachaResultManager>())
    if (result->gameObject().scene() == scene && !result->Revealed()) return false;
  return true;
}

bool AutoPlayer::DrawCostume(Scene scene) {
  // A dialog that has drawn is closing: its buttons no longer draw, so nothing is pressed while it goes.
  for (const CostumeGachaDialogManager* dialog : FindKeptObjectsOfType<CostumeGachaDialogManager>())
    if (dialog->isClosing) return true;
  // A ticket first; gems only above the reserve; else the dialog is closed.
  if (CanPayCostumeGacha(false) && PressIfTappable(FindTappable(scene, "GachaCostumeTicketButton"))) {
    Log::Info("autoplay: draws a costume with a ticket");
    return true;
  }
  if (CanPayCostumeGacha(true) && PressIfTappable(FindTappable(scene, "GachaGameMoneyButton"))) {
    Log::Info("autoplay: draws a costume with gems");
    return true;
  }
  return PressIfTappable(FindTappable(scene, "CloseButton"));
}

bool AutoPlayer::ChangeOutfit() {
  if (outfitStep_ > 2 || !CostumeManager::ExistsInstance()) return false;
  if (outfitStep_ == 2) return OpenCloset(*CostumeManager::Instance());
  CostumeManager* costumes = CostumeManager::Instance();
  Scene scene = costumes->gameObject().scene();
  const bool headgear = outfitStep_ == 1;
  const CostumeTabState wanted = headgear ? CostumeTabState::Headgear : CostumeTabState::Costume;
  if (costumes->TabState() != wanted) {
    if (PressIfTappable(FindTappable(scene, headgear ? "HeadgearButton" : "CostumeButton"))) return true;
    outfitStep_ = 3;  // the tab cannot be reached now
    return false;
  }
  // The best piece as the list shows it: rarity first, then level. The worn one reads "in use".
  const bool portrait = Screen::Height() > Screen::Width();
  auto better = [](const CostumeNode& a, const CostumeNode* b) {
    if (!b) return true;
    if (a.Data()->rarity != b->Data()->rarity) return a.Data()->rarity > b->Data()->rarity;
    return a.Level() > b->Level();
  };
  const CostumeNode* worn = nullptr;
  CostumeNode* best = nullptr;
  for (const auto& ref : costumes->CostumeNodeLists()[portrait ? 1 : 0]) {
    CostumeNode* node = ref.Get();
    if (!node || !node->Data() || !node->button) continue;
    if (!node->Interactable())
      worn = node;
    else if (IsTappable(*node->button) && better(*node, best))
      best = node;
  }
  ++outfitStep_;
  if (best && better(*best, worn) && PressIfTappable(best->button.Get())) return true;
  return outfitStep_ <= 2;
}

bool AutoPlayer::OpenCloset(CostumeManager& costumes) {
  const GameData& data = GameDataManager::GameData();
  const bool released = data.clearedStageCount >= Const::ClosetReleaseStageCount - 1;
  const int bought = data.purchasedClosetHangerCount;
  const bool forSale = bought < Const::ClosetHangerCount &&
                       GameMoneyWalletManager::OwnGameMoney() >= Const::GetClosetHangerPrice(bought + 1);
  if (!released || (!forSale && !NextHanging(data) && data.selectClosetNumber == 1)) {
    outfitStep_ = 3;
    return false;
  }
  Scene scene = costumes.gameObject().scene();
  if (costumes.TabState() != CostumeTabState::Closet) {
    if (PressIfTappable(FindTappable(scene, "ClosetButton"))) return true;
    outfitStep_ = 3;
    return false;
  }
  const auto& nodes = costumes.ClosetNodeLists()[Screen::Height() > Screen::Width() ? 1 : 0];
  ClosetNode* first = nodes.empty() ? nullptr : nodes.front().Get();
  if (first && data.selectClosetNumber != 1 && PressIfTappable(first->button.Get())) return true;
  outfitStep_ = 3;
  if (!first || (!forSale && !NextHanging(data))) return false;
  return PressIfTappable(first->transitionButton.Get());
}

std::optional<AutoPlayer::Hanging> AutoPlayer::NextHanging(const GameData& data) {
  std::vector<std::shared_ptr<const CostumeData>> rows;
  try {
    rows = SpreadsheetDataManager::Instance().GetBaseDataList<CostumeData>(Const::CostumeDataSheet);
  } catch (const std::exception&) {
    return std::nullopt;
  }
  for (bool headgear : {false, true}) {
    bool hung = false;
    int free = 0;
    for (int h = 1; h <= data.purchasedClosetHangerCount; ++h) {
      const int id = data.GetClosetHanger(1, h, headgear);
      if (id > 0 && id != Const::DefaultCostumeHeadgearId)
        hung = true;
      else if (free == 0)
        free = h;
    }
    if (hung || free == 0) continue;
    const int worn = headgear ? data.costumeHeadgearId : data.costumeId;
    for (const auto& row : rows)
      if (row->isHeadgear == headgear && row->powerUpCategory > 0 && row->id != worn &&
          data.costumeLevelDictionary.Contains(row->id))
        return Hanging{free, headgear};
  }
  return std::nullopt;
}

bool AutoPlayer::HangInCloset(Scene scene) {
  ClosetDialogManager* dialog = nullptr;
  for (ClosetDialogManager* found : FindKeptObjectsOfType<ClosetDialogManager>())
    if (found->gameObject().scene() == scene) dialog = found;
  if (!dialog || dialog->isClosing) return false;
  if (PressIfTappable(FindTappable(scene, "DescriptionClose"))) return true;
  for (int h = 1; h <= Const::ClosetHangerCount; ++h)
    if (PressIfTappable(FindTappable(scene, "Buy" + std::to_string(h)))) {
      Log::Info("autoplay: buys closet hanger {}", h);
      return true;
    }
  const GameData& data = GameDataManager::GameData();
  if (const auto next = dialog->ClosetNumber() == 1 ? NextHanging(data) : std::nullopt) {
    if (dialog->SelectHangerNumber() != next->hanger || dialog->IsHeadgear() != next->headgear) {
      const int slot = 2 * next->hanger + (next->headgear ? 1 : 0);
      if (PressIfTappable(FindTappable(scene, "Slot" + std::to_string(slot)))) return true;
    } else {
      const auto& list = dialog->NodeLists()[Screen::Height() > Screen::Width() ? 1 : 0];
      CostumeNode* best = nullptr;
      for (const auto& ref : list) {
        CostumeNode* node = ref.Get();
        if (!node || !node->Data() || !node->button || !node->Interactable()) continue;
        if (node->CostumeID() <= 0 || node->Data()->powerUpCategory <= 0) continue;  // the none row, no effect
        if (!best || node->Data()->rarity > best->Data()->rarity ||
            (node->Data()->rarity == best->Data()->rarity && node->Level() > best->Level()))
          best = node;
      }
      if (best && PressIfTappable(best->button.Get())) {
        Log::Info("autoplay: hangs costume {} on hanger {}", best->CostumeID(), next->hanger);
        return true;
      }
      if (list.empty()) return false;  // the list comes a moment after the first hanger
    }
  }
  return PressIfTappable(FindTappable(scene, "CloseButton"));
}

void AutoPlayer::Tap(Vector2 screen) {
  Input::InjectTap(screen, TapFinger);
  ++taps_;
}

void AutoPlayer::Hold(Vector2 screen) {
  if (holdAt_) {
    if ((*holdAt_ - screen).Magnitude() > 8) {
      Input::InjectTouch(HoldFinger, TouchPhase::Moved, screen);
      holdAt_ = screen;
    }
    return;
  }
  Input::InjectTouch(HoldFinger, TouchPhase::Began, screen);
  holdAt_ = screen;
  heldFor_ = 0;
}

void AutoPlayer::ReleaseHold() {
  if (!holdAt_) return;
  Input::InjectTouch(HoldFinger, TouchPhase::Ended, *holdAt_);
  holdAt_.reset();
  heldFor_ = 0;
}

}  // namespace qv::autoplay
