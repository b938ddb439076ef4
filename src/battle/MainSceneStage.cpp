// The main scene's stage band: in each layout's stage slot of the top band, the stage label over the phase gauge
// with its fraction text, the area bar under it, and on the playfield the boss battle's controls (revenge, rebirth
// and retreat buttons, the revenge hint) and the stage's presentations (stage clear, the boss's approach). The stage
// manager is bound to the scene's context and wired to the story player and the driver here.
#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/GameManager.h"
#include "battle/MainScene.h"
#include "battle/SceneInput.h"
#include "battle/background/BackgroundManager.h"
#include "battle/hero/Mibo.h"
#include "battle/hero/Player.h"
#include "battle/stage/AreaProgress.h"
#include "battle/stage/StageClips.h"
#include "battle/stage/StageManager.h"
#include "core/save/GameDataManager.h"
#include "growth/closet/ClosetDialogManager.h"
#include "growth/reincarnation/ReincarnationConfirmDialogManager.h"
#include "growth/reincarnation/ReincarnationMibo.h"
#include "platform/render/Render.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "presentation/cutin/CutInHooks.h"
#include "presentation/dialogs/DialogKit.h"
#include "presentation/localization/LanguageManager.h"
#include "presentation/widgets/TextWithCountUpFloat.h"
#include "presentation/widgets/UiKit.h"

namespace qv {

using namespace qv::platform;

namespace {

using namespace UiKit;

constexpr float kGaugeBarHeight = 22;
constexpr int kStageTextSize = 26, kGaugeTextSize = 16;
constexpr float kLandscapeStageShare = 0.5f;  // of the landscape stage slot's width, for the stage's name

// ---- Texts ----
constexpr int kStageClearId = 15004, kBossAppearId = 15005, kRevengeId = 15006, kRebirthId = 15007, kRetreatId = 15008,
              kRevengeHintId = 15009;
const std::array<const char*, 2> kRevengeVoices{"Sounds/Voice/1_120_voice", "Sounds/Voice/1_121_voice"};

// ---- Places, in canvas units (landscape, portrait) ----
// Heights of the top band and of the telop band below it (the enemy HUD starts under both).
constexpr std::array<float, 2> kHudTop{96 + 48 + 8, 112 + 56 + 8};
// The revenge button stands on the battle controls' lower edge in the middle, clear of the shot button (bottom
// right).
constexpr Vector2 kRevengeSize{210, 76}, kRetreatSize{132, 44};
constexpr float kRebirthPicture = 60;  // the hero's picture on the reincarnation button, square
// The retreat button's centre from the middle of the HUD's top: in landscape beside the enemy's HP gauge, clear
// of the boss's figure below it (the field is low there); in portrait beside its timer, right of where it stands.
constexpr std::array<Vector2, 2> kRetreatPlace{{{296, -62}, {230, -100}}};
constexpr Vector2 kBannerSize{600, 120};
constexpr float kHintWidth = 420;
constexpr int kButtonTextSize = 28, kBannerTextSize = 54, kHintTextSize = 20;
// The area bar in the top band's lower row.
constexpr float kIconSize = 18, kIconStep = 26, kMarkerSize = 26;
constexpr Vector2 kAreaBarPlace{16, 22};
// The retreat's dust cloud beside the hero (world units).
constexpr Vector3 kRetreatEffectPosition{-2.6f, -0.4f, 0};

// The gauge's fill follows the fraction its text shows while counting.
class PhaseGaugeFill final : public Component {
 public:
  Ref<TextWithCountUpFloat> text;
  Ref<Image> fill;
  void LateUpdate() override {
    if (text && fill) fill->SetFillAmount(text->Value());
  }
};

// A button drawn with the game's button art of its role, with its caption.
Button* CaptionButton(const std::string& name, Transform& parent, Vector2 anchor, Vector2 position, Vector2 size,
                      DialogKit::ButtonRole role, const std::string& caption) {
  auto* rect = Node(name, parent);
  rect->Place(anchor, anchor, position, size);
  auto* image = rect->gameObject().AddComponent<Image>();
  DialogKit::StyleButton(*image, role);
  auto* face = Node("Face", rect->transform());
  face->Stretch();
  face->SetOffsetMin({4, 4});
  face->SetOffsetMax({-4, -4});
  auto* button = ButtonOn(*rect, *image);
  TextOn(*face, kButtonTextSize, kInk)->SetText(caption);
  return button;
}

}  // namespace

namespace MainSceneBuilder {

void Presentation::Show() {
  pending = true;
  for (auto& banner : banners)
    if (banner) banner->SetActive(true);
}

void Presentation::Ended() {
  if (!pending) return;
  pending = false;
  for (auto& banner : banners)
    if (banner) banner->SetActive(false);
  if (end) end();
}

// A banner across the playfield that plays its clip whenever it is shown.
Text* Banner(const std::string& name, RectTransform& area, const std::string& caption, float seconds,
             std::string_view endEvent, const std::shared_ptr<Presentation>& presentation) {
  auto* rect = Node(name, area.transform());
  rect->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 60}, kBannerSize);
  // A passing notice: the buttons it crosses still take their touches.
  Image* plate = rect->gameObject().AddComponent<Image>();
  plate->SetColor(WithAlpha(kNight, 0.85f));
  plate->SetRaycastTarget(false);
  auto* textRect = Node("Text", rect->transform());
  textRect->Stretch();
  auto* text = TextOn(*textRect, kBannerTextSize, kGold);
  text->SetRaycastTarget(false);
  text->SetText(caption);
  auto* animator =
      rect->gameObject().AddComponent<Animator>(StageClips::BannerController(name, seconds, std::string(endEvent)));
  animator->AddEventHandler(animator, std::string(endEvent),
                            [presentation](const AnimationEvent&) { presentation->Ended(); });
  rect->gameObject().SetActive(false);
  presentation->banners.emplace_back(&rect->gameObject());
  return text;
}

}  // namespace MainSceneBuilder

namespace {

using MainSceneBuilder::Banner;
using MainSceneBuilder::Presentation;

// The ten stage icons of an area and the marker on the current one, in the top band's lower row.
void AreaBar(RectTransform& band, AreaProgress& progress, std::size_t layout) {
  auto* bar = Node("AreaProgress", band.transform());
  bar->Place({0, 0}, {0, 0}, {kAreaBarPlace.x + kIconStep * 5, kAreaBarPlace.y}, {kIconStep * 10, kMarkerSize},
             {0.5f, 0.5f});
  // The marker first, so it frames the icon it sits under.
  auto* marker = Node("ProgressIcon", bar->transform());
  marker->Place({0, 0.5f}, {0, 0.5f}, {kIconStep / 2, 0}, {kMarkerSize, kMarkerSize});
  marker->gameObject().AddComponent<Image>()->SetColor(Color::White());
  auto* icons = Node("StageIcons", bar->transform());
  icons->Stretch();
  for (int i = 0; i < AreaProgress::StagesPerArea; ++i) {
    auto* icon = Node("Stage" + std::to_string(i + 1), icons->transform());
    icon->Place({0, 0.5f}, {0, 0.5f}, {kIconStep / 2 + kIconStep * static_cast<float>(i), 0}, {kIconSize, kIconSize});
    icon->gameObject().AddComponent<Image>()->SetColor(progress.nonClearedColor);
  }
  progress.stageIconsArray[layout] = &icons->transform();
  progress.progressIcon[layout] = marker;
}

// The story player, the driver's opening sequence and the driver's input switch reach the stage.
void WireStage(StageManager& stage) {
  CutInHooks::Get().beginCutIn = [ref = Ref<StageManager>(&stage)] {
    if (ref) ref->BeginCutIn();
  };

  // The event system outlives the scene: a new main scene takes touches whatever the last one left (the
  // reincarnation turns them off before it reloads the scene).
  SceneInput::SetEnabled(true);
}

// The reincarnation confirmation opens over this scene: it reads the stage, follows its changes and saves
// through the driver.
void LinkReincarnationConfirm(StageManager& stage, GameManager& driver) {
  auto& links = ReincarnationConfirmDialogManager::links();
  Ref<StageManager> ref(&stage);
  links.stageCount = [ref] { return ref ? ref->StageCount() : GameDataManager::GameData().stageCount; };
  links.listenNewStage = [ref](std::function<void(int)> listener) -> std::function<void()> {
    if (!ref) return [] {};
    const int id = ref->onUpdateStage.AddListener(std::move(listener));
    return [ref, id] {
      if (ref) ref->onUpdateStage.RemoveListener(id);
    };
  };
  links.saveData = [self = Ref<GameManager>(&driver)] {
    if (self) self->SaveData(false);
  };
}

// The closet dialog saves a bought hanger through the driver before the gems are taken.
void LinkClosetDialog(GameManager& driver) {
  ClosetDialogManager::links().saveData = [self = Ref<GameManager>(&driver)] {
    if (self) self->SaveData(false);
  };
}

// The hero's picture at the left end of a reincarnation button, growing through the hero's forms; the button's
// caption moves right of it. One view holds both layouts' pictures.
void AddReincarnationPicture(MainScreen& screen, Button& button) {
  if (!screen.reincarnationMibo) {
    auto* view = GameObject::Create("ReincarnationMibo")->AddComponent<ReincarnationMibo>();
    for (const Player::SkillSlot& slot : Player::SkillSlots())
      view->paramArray.push_back(
          {slot.threshold, Sprite::FindOrPlaceholder(std::string("MiboSprites/") +
                                                     Mibo::DefaultTemplateNames[static_cast<std::size_t>(slot.look)])});
    std::sort(view->paramArray.begin(), view->paramArray.end(),
              [](const auto& a, const auto& b) { return a.level < b.level; });
    screen.reincarnationMibo = view;
    screen.battle->reincarnationMibo = view;
  }
  ReincarnationMibo& view = *screen.reincarnationMibo;
  Transform& face = button.transform();
  if (auto* caption = face.Find("Text"))
    if (auto* rect = caption->gameObject().GetComponent<RectTransform>()) rect->SetOffsetMin({kRebirthPicture, 0});
  Image* picture = Box("ReincarnationMiboImage", face, Color::White());
  picture->SetSprite(Sprite::FindOrPlaceholder(std::string("MiboSprites/") + Mibo::DefaultTemplateNames[0]));
  picture->SetPreserveAspect(true);
  picture->rectTransform()->Place({0, 0.5f}, {0, 0.5f}, {6, 0}, {kRebirthPicture - 8, kRebirthPicture - 8}, {0, 0.5f});
  auto* pictureAnimator = picture->gameObject().AddComponent<Animator>(ReincarnationMibo::PictureController());
  pictureAnimator->updateMode = AnimatorUpdateMode::UnscaledTime;
  // The picture's reincarnation clip ends the run through the context's driver.
  pictureAnimator->AddEventHandler(ReincarnationMibo::HarvestEvent, [battle = screen.battle](const AnimationEvent&) {
    if (GameManager* driver = battle->driver.Get()) driver->OnEndReincarnationHarvest();
  });
  pictureAnimator->AddEventHandler(ReincarnationMibo::EndEvent, [battle = screen.battle](const AnimationEvent&) {
    if (GameManager* driver = battle->driver.Get()) driver->OnEndReincarnation();
  });
  Image* mask = Box("DarkMask", face, Color(0, 0, 0, 0.55f));
  mask->rectTransform()->Stretch();
  auto* maskAnimator = mask->gameObject().AddComponent<Animator>(ReincarnationMibo::DarkMaskController());
  maskAnimator->updateMode = AnimatorUpdateMode::UnscaledTime;
  mask->gameObject().SetActive(false);
  view.miboImageArray.emplace_back(picture);
  view.animatorArray.emplace_back(pictureAnimator);
  view.darkMaskAnimatorArray.emplace_back(maskAnimator);
}

// Both layouts' boss-battle controls on the playfield.
void BuildBattleControls(MainScreen& screen, StageManager& stage, std::size_t l,
                         const std::shared_ptr<Presentation>& stageClear,
                         const std::shared_ptr<Presentation>& bossApproach) {
  RectTransform& area = *screen.backUI[l];
  const float bottom = BattleControls::Bottom[l];
  Button* revenge = CaptionButton("RevengeButton", area.transform(), {0.5f, 0}, {0, bottom + kRevengeSize.y / 2},
                                  kRevengeSize, DialogKit::ButtonRole::Close, UiWord(kRevengeId));
  stage.revengeButtonArray.emplace_back(revenge);
  auto* hint = Node("RevengeGuide", area.transform());
  hint->Place({0.5f, 0}, {0.5f, 0}, {0, bottom + kRevengeSize.y + 34}, {kHintWidth, 44});
  hint->gameObject().AddComponent<Image>()->SetColor(kPaper);
  auto* hintRect = Node("Text", hint->transform());
  hintRect->Stretch();
  auto* hintText = TextOn(*hintRect, kHintTextSize, kInk);
  hintText->SetText(UiWord(kRevengeHintId));
  stage.revengeGuideArray.emplace_back(&hint->gameObject());

  auto* rebirthParent = Node("ReincarnationButtonParent", area.transform());
  rebirthParent->Stretch();
  Button* rebirth = CaptionButton(
      "ReincarnationButton", rebirthParent->transform(), {0, 0},
      {BattleControls::Left + BattleControls::RebirthSize.x / 2, bottom + BattleControls::RebirthSize.y / 2},
      BattleControls::RebirthSize, DialogKit::ButtonRole::Other, UiWord(kRebirthId));
  rebirth->onClick().AddListener([battle = screen.battle] {
    if (GameManager* driver = battle->driver.Get()) driver->OnReincarnation();
  });
  stage.reincarnationButtonArray.emplace_back(&rebirthParent->gameObject());
  AddReincarnationPicture(screen, *rebirth);

  Button* retreat =
      CaptionButton("RetreatButton", area.transform(), {0.5f, 1}, kRetreatPlace[l] - Vector2{0, kHudTop[l]},
                    kRetreatSize, DialogKit::ButtonRole::No, UiWord(kRetreatId));
  retreat->onClick().AddListener([ref = Ref<StageManager>(&stage)] {
    if (ref) ref->OnBeginRetreat();
  });
  stage.retreatButtonArray.emplace_back(retreat);

  RectTransform& bannerArea = screen.bannerLayer[l] ? *screen.bannerLayer[l] : area;
  Banner("StageClear", bannerArea, UiWord(kStageClearId), StageClips::StageClearSeconds, StageClips::EndStageClearEvent,
         stageClear);
  Banner("BossAppear", bannerArea, UiWord(kBossAppearId), StageClips::BossAppearSeconds, StageClips::EndBossAppearEvent,
         bossApproach);
}

}  // namespace

namespace MainSceneBuilder {

void BuildStageBand(MainScreen& screen) {
  if (!screen.stage) screen.stage = GameObject::Create("StageManager")->AddComponent<StageManager>();
  StageManager* stage = screen.stage;
  screen.battle->stage = stage;
  stage->battle = screen.battle;
  for (std::size_t l = 0; l < 2; ++l) {
    RectTransform* slot = screen.topBandSlots[l][0];
    if (!slot) continue;
    // Portrait stacks the stage's name over its gauge; the lower landscape band sets them side by side, each on
    // the slot's full height, so the taller lines of the CJK faces fit.
    const bool landscape = l == static_cast<std::size_t>(kLandscape);
    auto* label = Node("StageText", slot->transform());
    label->Place({0, landscape ? 0.0f : 0.4f}, {landscape ? kLandscapeStageShare : 1.0f, 1}, {0, 0}, {0, 0});
    auto* stageText = TextOn(*label, kStageTextSize, Color::White(), TextAnchor::MiddleLeft);
    stage->stageTextArray.push_back(stageText);

    auto* gauge = Node("PhaseGauge", slot->transform());
    if (landscape)
      gauge->Place({kLandscapeStageShare, 0.5f}, {1, 0.5f}, {0, 0}, {0, kGaugeBarHeight}, {0.5f, 0.5f});
    else
      gauge->Place({0, 0}, {1, 0}, {0, 0}, {0, kGaugeBarHeight}, {0.5f, 0});
    // Light track, coral fill, ink text: the count reads over the filled and the empty part alike.
    gauge->gameObject().AddComponent<Image>()->SetColor(kTrack);
    auto* fillRect = Node("Fill", gauge->transform());
    fillRect->Stretch();
    fillRect->SetOffsetMin({2, 2});
    fillRect->SetOffsetMax({-2, -2});
    auto* fill = fillRect->gameObject().AddComponent<Image>();
    fill->SetColor(kCoral);
    fill->SetType(Image::Type::Filled);
    fill->SetFillMethod(Image::FillMethod::Horizontal);
    fill->SetFillOrigin(0);
    fill->SetFillAmount(0);
    fill->SetRaycastTarget(false);
    auto* textRect = Node("EnemyCountText", gauge->transform());
    textRect->Stretch();
    textRect->SetOffsetMin({8, 0});
    auto* count = TextOn<TextWithCountUpFloat>(*textRect, kGaugeTextSize, kInk, TextAnchor::MiddleLeft);
    auto* follower = gauge->gameObject().AddComponent<PhaseGaugeFill>();
    follower->text = count;
    follower->fill = fill;
    stage->enemyCountTextArray.push_back(count);
  }

  // The area bar, the boss battle's controls and the stage's presentations.
  auto* progress = stage->gameObject().AddComponent<AreaProgress>();
  stage->areaProgress = progress;
  Ref<StageManager> ref(stage);
  auto stageClear = std::make_shared<Presentation>();
  stageClear->end = [ref] {
    if (ref) ref->OnEndStageClear();
  };
  auto bossApproach = std::make_shared<Presentation>();
  bossApproach->end = [ref] {
    if (ref) ref->OnEndBossAppear();
  };
  for (std::size_t l = 0; l < 2; ++l) {
    if (screen.topBand[l]) AreaBar(*screen.topBand[l], *progress, l);
    if (screen.backUI[l]) BuildBattleControls(screen, *stage, l, stageClear, bossApproach);
  }
  stage->onClearStage.AddListener([stageClear] { stageClear->Show(); });
  stage->onBeginNewBoss.AddListener([bossApproach](int) { bossApproach->Show(); });
  for (const char* voice : kRevengeVoices) stage->voiceListRevenge.emplace_back(voice);
  auto* dust = GameObject::Create("RetreatEffect");
  dust->transform().SetLocalPosition(kRetreatEffectPosition);
  dust->transform().SetLocalScale({2.2f, 2.2f, 1});
  auto* cloud = dust->AddComponent<SpriteRenderer>();
  cloud->SetSprite(Sprite::FindOrPlaceholder("Effects/DeadFastEffect"));
  cloud->SetSortingOrder(40);
  stage->retreatEffect = dust;
  if (screen.camera) stage->cameraAnimator = screen.camera->GetComponent<Animator>();

  GameManager& driver = Driver(screen);
  WireStage(*stage);
  LinkReincarnationConfirm(*stage, driver);
  LinkClosetDialog(driver);
}

}  // namespace MainSceneBuilder

}  // namespace qv
