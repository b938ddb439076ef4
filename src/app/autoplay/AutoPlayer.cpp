#include "app/autoplay/AutoPlayer.h"

#include <algorithm>
#include <array>
#include <set>

#include "app/autoplay/ScreenTargets.h"
#include "battle/bonus/ComebackBonusManager.h"
#include "battle/bonus/RegularlyBonusManager.h"
#include "battle/camera/MainCameraManager.h"
#include "battle/enemy/EnemyManager.h"
#include "battle/enemy/EnemyParent.h"
#include "battle/skill/Skill.h"
#include "battle/stage/StageManager.h"
#include "growth/costume/CostumeManager.h"
#include "growth/upgrade/UpgradeNode.h"
#include "growth/upgrade/UpgradeParent.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Time.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiButton.h"
#include "presentation/cutin/CutInManager.h"
#include "presentation/menu/MenuManager.h"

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
    "DailyBonusDialog",
    "PresentDialog",
    "PresentCostumeDialog",
    "TimeValidateDialog",
    "NewArea",
};

// Buttons a player who wants to go on playing leaves alone: quitting, starting over, leaving the game.
const std::set<std::string, std::less<>> kNeverPressed = {
    "QuitButton", "StartOverButton", "MailButton", "ShareButton", "TitleButton", "InheritanceButton", "UpdateButton"};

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
  untilShopping_ -= Time::unscaledDeltaTime();
  untilRevenge_ -= Time::unscaledDeltaTime();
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
  if (name == "Main") return PlayBattle(top);
  ReleaseHold();
  if (kWaiting.contains(name)) return false;
  if (name == "CutIn") return ReadCutIn(top);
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

bool AutoPlayer::ReadCutIn(Scene scene) {
  if (scene.handle() != readScene_) {
    readScene_ = scene.handle();
    readFor_ = 0;
  }
  readFor_ += ThinkSeconds;
  if (readFor_ < ReadSeconds) return false;
  // The line read to its end: the scene shows its mark to go on.
  bool waiting = false;
  for (CutInManager* cutIn : FindObjectsOfType<CutInManager>())
    if (cutIn->gameObject().scene() == scene)
      for (const auto& icon : cutIn->nextIconArray)
        if (icon && icon->activeInHierarchy()) waiting = true;
  if (!waiting && readFor_ < ReadSeconds + StuckSeconds) return false;
  if (PressIfTappable(FindTappable(scene, "SkipButton"))) return true;
  Tap(ScreenMiddle());
  return true;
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
  if (CollectBonus(scene) || UseSkill() || Shop() || Revenge()) {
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

bool AutoPlayer::CollectBonus(Scene) {
  if (ComebackBonusManager::ExistsInstance())
    for (const auto& button : ComebackBonusManager::Instance()->comebackBonusButtonArray)
      if (PressIfTappable(button.Get())) return true;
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

bool AutoPlayer::UseSkill() {
  for (Skill* skill : FindObjectsOfType<Skill>()) {
    if (!skill->IsInitialized() || !skill->IsInteractable() || skill->IsCooldowning() || skill->IsUsingBuff()) continue;
    for (const auto& button : skill->buttonArray)
      if (PressIfTappable(button.Get())) return true;
  }
  return false;
}

bool AutoPlayer::Shop() {
  auto* menu = MenuManager::ExistsInstance() ? MenuManager::Instance() : nullptr;
  if (!menu) return false;
  // The tabs with rows to buy (the hero, the skills, the companions) and the outfits to put on.
  static constexpr int kOutfitsTab = 4;
  static constexpr std::array<int, 4> kShopTabs{0, 1, 3, kOutfitsTab};
  const bool portrait = Screen::Height() > Screen::Width();
  auto tabButton = [&](int tab) -> Button* {
    const auto& tabs = portrait ? menu->portraitTabButtonArray : menu->landscapeTabButtonArray;
    return tab >= 0 && static_cast<std::size_t>(tab) < tabs.size() ? tabs[static_cast<std::size_t>(tab)].Get()
                                                                   : nullptr;
  };
  if (shoppingTab_ < 0) {
    if (untilShopping_ > 0) return false;
    shoppingTab_ = kShopTabs[nextShopTab_++ % kShopTabs.size()];
    buysThisRound_ = 0;
    outfitStep_ = 0;
  }
  const bool open = menu->IsOpen() && menu->OpenIndex() == shoppingTab_;
  if (!open) {
    if (!portrait && !menu->IsOpen()) return PressIfTappable(menu->landscapeMenuButton.Get());
    if (PressIfTappable(tabButton(shoppingTab_))) return true;
    shoppingTab_ = -1;  // the tab cannot be reached now: shop another time
    untilShopping_ = ShopEverySeconds;
    return false;
  }
  if (shoppingTab_ == kOutfitsTab && ChangeOutfit()) return true;
  // The cheapest row the points pay for, among the rows shown.
  Button* cheapest = nullptr;
  InfiniteFloat lowest;
  if (buysThisRound_ < BuysPerRound)
    for (UpgradeParent* row : FindObjectsOfType<UpgradeParent>()) {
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

bool AutoPlayer::ChangeOutfit() {
  if (outfitStep_ > 1 || !CostumeManager::ExistsInstance()) return false;
  CostumeManager* costumes = CostumeManager::Instance();
  Scene scene = costumes->gameObject().scene();
  const bool headgear = outfitStep_ == 1;
  const CostumeTabState wanted = headgear ? CostumeTabState::Headgear : CostumeTabState::Costume;
  if (costumes->TabState() != wanted) {
    if (PressIfTappable(FindTappable(scene, headgear ? "HeadgearButton" : "CostumeButton"))) return true;
    outfitStep_ = 2;  // the tab cannot be reached now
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
  return outfitStep_ <= 1;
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
