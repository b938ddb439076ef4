// The scene "Quest": the main scene's camera, landscape, canvases, enemy displays and bullets, the quest hero with
// his shot button, the quest's companions, the field placed in either shape as the main battle's, and in both
// layouts a band with the quest's name, the throws left (with the empty warning) and the retreat button; the
// opening banner brings the boss, the clear banner ends the quest.

#include <array>
#include <memory>
#include <string>

#include "battle/MainScene.h"
#include "battle/background/BackgroundManager.h"
#include "battle/camera/MainCameraManager.h"
#include "battle/companion/CompanionTemplates.h"
#include "battle/companion/QuestCompanionManager.h"
#include "battle/enemy/EnemyManager.h"
#include "battle/hero/HeroClips.h"
#include "battle/hero/QuestPlayer.h"
#include "battle/hero/ShotButton.h"
#include "battle/quest/QuestManager.h"
#include "battle/stage/StageClips.h"
#include "core/save/LocalCacheManager.h"
#include "core/types/Const.h"
#include "platform/animation/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "presentation/dialogs/DialogKit.h"
#include "presentation/localization/LanguageManager.h"
#include "presentation/widgets/UiKit.h"

namespace qv {

using namespace qv::platform;

namespace {

using namespace UiKit;

constexpr int kThrowsTextId = 49010, kLeaveTextId = 49011, kEmptyTextId = 49012, kClearTextId = 49014;
// Index 0 is landscape and index 1 portrait, as in every per-layout pair here; the portrait band
// is taller because its name may take two lines.
constexpr std::array<float, 2> kBandHeight{96, 112};
constexpr Vector2 kLeaveSize{170, 64};
constexpr Vector2 kCounterSize{140, 64};
// The name wraps onto a second line, smaller, in the narrow portrait band.
constexpr std::array<int, 2> kNameSize{30, 26};
constexpr int kCountSize = 30, kLabelSize = 20, kLeaveTextSize = 24, kEmptySize = 28;
constexpr float kOpeningSeconds = 1.6f;
constexpr float kClearSeconds = 2.4f;
constexpr float kEmptySeconds = 0.9f;
// Each name is handed to its banner in React as the event that marks the end of that banner; the
// presentation's end action then calls the driver.
constexpr std::string_view kEndOpeningEvent = "OnEndEffect";
constexpr std::string_view kEndClearEvent = "OnEndStageClear";
const std::vector<std::string> kDamageVoices{"Sounds/Voice/1_140_voice", "Sounds/Voice/1_141_voice",
                                             "Sounds/Voice/1_142_voice"};
const std::vector<std::string> kRetreatVoices{"Sounds/Voice/1_170_voice", "Sounds/Voice/1_171_voice"};
const std::vector<std::string> kClearVoices{"Sounds/Voice/1_180_voice", "Sounds/Voice/1_181_voice"};

// The empty warning: it fades out once shown; "Refresh" plays it again from its start.
std::shared_ptr<const AnimatorController> EmptyWarningController() {
  // Built on the first call and shared afterwards: both layouts' warnings run on the same
  // controller, so it must not be changed for one of them.
  static const auto controller = [] {
    auto made = std::make_shared<AnimatorController>("QuestEmptyWarning");
    made->AddTrigger("Refresh");
    auto& layer = made->AddLayer("Base Layer");
    AnimationClip show("Show", kEmptySeconds);
    // The text fades from opaque to clear over the whole 0.9 seconds, while its scale settles from
    // 1.15 to 1 within the first 0.27 seconds, a short pop at the start.
    show.Track(AnimatedProperty::Alpha, AnimationCurve::EaseInOut(0, 1, kEmptySeconds, 0));
    show.Track(AnimatedProperty::Scale, AnimationCurve::EaseInOut(0, 1.15f, kEmptySeconds * 0.3f, 1));
    show.Event(1, "OnHidden");
    layer.AddState("Show", show);
    // A transition from any state also leaves "Show" itself, so a second empty throw during the
    // fade restarts it instead of being ignored.
    layer.AddAnyStateTransition("Show").If("Refresh");
    return made;
  }();
  return controller;
}

// Carries the widgets that React switches on and off from the steps that build or find them. A
// slot stays null when its layout lacks the widget, so readers test each one.
struct QuestHud {
  std::array<GameObject*, 2> bossTimers{};
  std::array<Button*, 2> retreatButtons{};
};

// Builds one band per layout and gives the hero the counter text and the warning animator under
// the same layout index. A layout without a canvas is skipped, which leaves its slots in the
// hero's arrays and in hud untouched.
void BuildBand(MainScreen& screen, QuestPlayer& hero, QuestManager& manager, const std::string& questName,
               QuestHud& hud) {
  for (std::size_t l = 0; l < 2; ++l) {
    Canvas* canvas = screen.canvases[l];
    if (!canvas) continue;
    auto* band = Node("QuestBand", canvas->transform());
    // Anchored across the whole top edge, so the width of 0 adds nothing to the canvas width and
    // only the height counts.
    band->Place({0, 1}, {1, 1}, {0, 0}, {0, kBandHeight[l]}, {0.5f, 1});
    band->gameObject().AddComponent<Image>()->SetColor(kBand);
    Text* name = Label("QuestName", band->transform(), kNameSize[l], kGold, TextAnchor::MiddleLeft);
    name->SetText(questName);
    name->rectTransform()->SetOffsetMin({20, 0});
    // The right inset is 170 + 140 + 40 = 350. The counter below reaches 340 from the right edge,
    // so the name stops 10 short of it; a change to either size moves the name along.
    name->rectTransform()->SetOffsetMax({-kLeaveSize.x - kCounterSize.x - 40, 0});

    // The throws left, hidden until the battle begins (the text's parent).
    auto* counter = Node("BulletCounter", band->transform());
    // The counter's right edge lies 200 from the band's right edge and the retreat button's left
    // edge at 16 + 170 = 186, which leaves a gap of 14 between them.
    counter->Place({1, 0.5f}, {1, 0.5f}, {-kLeaveSize.x - 30, 0}, kCounterSize, {1, 0.5f});
    Text* label = Label("Label", counter->transform(), kLabelSize, Color::White(), TextAnchor::UpperCenter);
    label->SetText(UiWord(kThrowsTextId));
    Text* count = Label("Count", counter->transform(), kCountSize, kMint, TextAnchor::LowerCenter);
    hero.bulletCounterTextArray[l] = count;
    counter->gameObject().SetActive(false);

    Text* empty = Label("BulletEmpty", screen.backUI[l]->transform(), kEmptySize, kCoral);
    empty->SetText(UiWord(kEmptyTextId));
    empty->rectTransform()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, -120}, {480, 60});
    auto* warning = empty->gameObject().AddComponent<Animator>(EmptyWarningController());
    // Unscaled time keeps the fade at its own speed whatever the time scale is, the driver's slow
    // motion included.
    warning->updateMode = AnimatorUpdateMode::UnscaledTime;
    Animator* warningRef = warning;
    // The handler is called by the very animator it captures, so a plain pointer is enough here,
    // where the callbacks that cross objects hold a Ref.
    warning->AddEventHandler(warning, "OnHidden",
                             [warningRef](const AnimationEvent&) { warningRef->gameObject().SetActive(false); });
    // Hidden from the start; the "OnHidden" handler brings it back to this state after each
    // showing, so it has to be activated again for the next one.
    empty->gameObject().SetActive(false);
    hero.bulletEmptyAnimatorArray[l] = warning;

    Button* leave = DialogKit::CaptionButton(band->transform(), "RetreatButton", UiWord(kLeaveTextId),
                                             DialogKit::ButtonRole::Destructive, kLeaveTextSize);
    leave->GetComponent<RectTransform>()->Place({1, 0.5f}, {1, 0.5f}, {-16, 0}, kLeaveSize, {1, 0.5f});
    // The Ref is tested at the click, so a button that outlives the driver does nothing.
    leave->onClick().AddListener([ref = Ref<QuestManager>(&manager)] {
      if (ref) ref->OnRetreat();
    });
    hud.retreatButtons[l] = leave;
  }
}

// Puts a QuestPlayer on the hero body the main scene's builder makes and wires it to the screen.
// It needs the camera, the bullet templates and the battle context in screen, so it runs after
// those have been built.
QuestPlayer* BuildQuestHero(MainScreen& screen) {
  const MainSceneBuilder::HeroBody body = MainSceneBuilder::BuildHeroBody();
  auto* hero = body.root->AddComponent<QuestPlayer>();
  hero->spriteAnimator = body.spriteAnimator;
  hero->mibo = body.mibo;
  hero->mainCamera = screen.camera;
  hero->speedUpEffectArray = {body.speedUpEffect};
  MainSceneBuilder::SetThrow(hero->bulletInitializeInfoNormal);
  hero->bulletTemplate = screen.bulletTemplates.miboBullet;
  hero->bossAttackHitEffectTemplate = HeroClips::EffectTemplate("Effects/BossAttackHitEffect", 0.4f);
  hero->voiceListDamage = kDamageVoices;
  hero->voiceListRetreat = kRetreatVoices;
  hero->voiceListClear = kClearVoices;
  hero->battle = screen.battle;
  Ref<QuestPlayer> ref(hero);
  // The defeat presentation ends with this event of the sprite animation and not with a timer, so
  // a defeat clip without the event would never report its end to the hero.
  body.spriteAnimator->AddEventHandler(hero, std::string(HeroClips::EndDefeatEvent), [ref](const AnimationEvent&) {
    if (ref) ref->OnEndDefeat();
  });
  // The buttons of both layouts drive the same hero, and press and release are passed on
  // separately. A layout without a button gives a null entry.
  for (ShotButton* button : MainSceneBuilder::BuildShotButtons(screen)) {
    if (!button) continue;
    button->onDown = [ref] {
      if (ref) ref->OnDownShot();
    };
    button->onUp = [ref] {
      if (ref) ref->OnUpShot();
    };
  }
  return hero;
}

// The scene's reactions to the driver's events.
void React(MainScreen& screen, QuestManager& manager, const std::string& name, const QuestHud& hud) {
  Ref<QuestManager> ref(&manager);
  // One presentation gathers the banners of both layouts, so a single Show and a single end action
  // serve the pair. The listeners below hold it by shared pointer, which keeps it alive after this
  // function returns.
  auto opening = std::make_shared<MainSceneBuilder::Presentation>();
  auto clear = std::make_shared<MainSceneBuilder::Presentation>();
  for (std::size_t l = 0; l < 2; ++l) {
    if (!screen.backUI[l]) continue;
    MainSceneBuilder::Banner("QuestOpening", *screen.backUI[l], name, kOpeningSeconds, kEndOpeningEvent, opening);
    MainSceneBuilder::Banner("QuestClear", *screen.backUI[l], UiWord(kClearTextId), kClearSeconds, kEndClearEvent,
                             clear);
  }
  opening->end = [ref] {
    if (ref) ref->OnEndEffect();
  };
  clear->end = [ref] {
    if (ref) ref->OnEndStageClear();
  };
  // The listeners outlive hud, a local of BuildQuestScene, so they take their own copies. Null
  // slots are dropped here, and the Ref covers widgets destroyed later.
  std::vector<Ref<GameObject>> timers;
  for (GameObject* timer : hud.bossTimers)
    if (timer) timers.emplace_back(timer);
  std::vector<Ref<Button>> retreats;
  for (Button* button : hud.retreatButtons)
    if (button) retreats.emplace_back(button);
  auto showTimers = [timers](bool shown) {
    for (const auto& timer : timers)
      if (timer) timer->SetActive(shown);
  };
  // The timers stay hidden through the opening and the boss's entrance, until onEndAppearBoss
  // shows them.
  showTimers(false);
  manager.onBeginBoss.AddListener([opening] { opening->Show(); });
  manager.onEndAppearBoss.AddListener([showTimers] { showTimers(true); });
  // From the boss's fall on, the quest is won: no retreat can lose it.
  manager.onDeadBoss.AddListener([showTimers, retreats] {
    showTimers(false);
    for (const auto& button : retreats)
      if (button) button->gameObject().SetActive(false);
  });
  manager.onClearStage.AddListener([clear] { clear->Show(); });
}

}  // namespace

// Fills one MainScreen step by step, later steps reading what earlier ones stored, so the order of
// the calls matters. The driver is created next, then the companions and the hero it refers to,
// and last the band and the reactions, which need all of them.
void BuildQuestScene(Scene) {
  using namespace MainSceneBuilder;
  MainScreen screen;
  BuildCamera(screen);
  BackgroundManager* landscape = BuildLandscape(*screen.camera);
  screen.background = landscape;
  screen.battle->background = landscape;
  BuildCanvases(screen);
  BuildEnemies(screen, false);
  BuildBullets(screen);
  BuildDisplayAdjustment(screen);
  BuildOrientation(screen);

  // The driver first: it reads the quest row and registers the accessories before anything computes a power.
  auto* managerObject = GameObject::Create("QuestManager");
  // Inactive while its references are still empty; it is switched on below once they are set, so
  // its start-up code finds the player, the managers and the battle context in place.
  managerObject->SetActive(false);
  auto* manager = managerObject->AddComponent<QuestManager>();

  auto* companions = GameObject::Create("QuestCompanionManager")->AddComponent<QuestCompanionManager>();
  companions->companionPositionsTransform = &BuildCompanionPositions()->transform();
  companions->battle = screen.battle;

  QuestPlayer* hero = BuildQuestHero(screen);
  companions->hero = hero;

  QuestHud hud;
  // The timers are looked up by path among the enemy displays, so renaming those nodes would leave
  // the slots null and the timers would no longer follow the boss.
  for (std::size_t l = 0; l < 2; ++l)
    if (auto* timer = screen.backUI[l] ? screen.backUI[l]->transform().Find("EnemyHud/BossTimer") : nullptr)
      hud.bossTimers[l] = &timer->gameObject();
  manager->player = hero;
  manager->backgroundManager = screen.background;
  manager->enemyManager = screen.enemies;
  manager->companionManager = companions;
  screen.battle->quest = manager;
  // Without a camera manager the animator reference simply stays empty.
  if (MainCameraManager::ExistsInstance()) manager->cameraAnimator = MainCameraManager::Instance()->CameraAnimator();
  managerObject->SetActive(true);
  // The quest row comes from the local cache, with null when none is stored. Without a row or a
  // language manager the name is empty and the scene is still built.
  const auto row = LocalCacheManager::Load<std::shared_ptr<const QuestData>>(Const::QuestDataTag, nullptr);
  const std::string name =
      LanguageManager::ExistsInstance() && row ? LanguageManager::Instance()->getWord(row->nameId) : std::string();
  BuildBand(screen, *hero, *manager, name, hud);
  // Runs after BuildBand, which fills hud.retreatButtons; React copies the buttons, so any added
  // later would not be hidden when the boss falls.
  React(screen, *manager, name, hud);
  // The field lies over the play area of either shape as the main battle's does.
  BuildBattlefieldPlacement(screen, &hero->transform(), companions->companionPositionsTransform.Get());
}

}  // namespace qv
