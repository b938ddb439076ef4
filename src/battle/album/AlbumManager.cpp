/*
 * Replays the story scene chosen in the album, going from step to step through callbacks. Start
 * reads the chosen title from the local cache and waits one frame, Replay resolves the staging and
 * asks for the background's sprites, and Update polls until they have settled, then places the
 * figure and starts the cut-in. The cut-in's end opens the album dialog, whose callback fades out
 * and loads the main scene. The title stays in the cache until that load. BuildAlbumScene creates
 * the objects and fills the references the manager works on.
 */
#include "battle/album/AlbumManager.h"

#include <string>
#include <vector>

#include "battle/MainScene.h"
#include "battle/background/BackgroundManager.h"
#include "battle/camera/CameraSizeFitter.h"
#include "battle/enemy/DamageTrigger.h"
#include "battle/enemy/EnemyParent.h"
#include "battle/enemy/EnemyTemplates.h"
#include "battle/hero/HeroClips.h"
#include "battle/hero/Mibo.h"
#include "core/masterdata/EnemyRows.h"
#include "core/masterdata/GoalRows.h"
#include "core/masterdata/SpreadsheetDataManager.h"
#include "core/masterdata/StageRows.h"
#include "core/save/GameDataManager.h"
#include "core/save/LocalCacheManager.h"
#include "core/time/SceneTimerExtensions.h"
#include "core/types/Const.h"
#include "goals/album/AlbumDialogManager.h"
#include "goals/album/AlbumRules.h"
#include "platform/animation/Animator.h"
#include "platform/io/Log.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "presentation/cutin/CutInManager.h"
#include "presentation/scenes/FadeManager.h"
#include "presentation/scenes/TransitionManager.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/widgets/AnimationEventReceiver.h"
#include "services/ads/AdManager.h"

namespace qv {

using namespace platform;

namespace {

// The hero stands left of the centre and the boss right of it. Both are at z 0, ten units in front
// of the camera rig at z -10.
constexpr Vector3 kHeroPosition{-2.3f, -0.75f, 0};
constexpr Vector3 kBossPosition{1.8f, 0.5f, 0};

// A sheet that cannot be read gives an empty list, so the lookups built on it end in their "not
// found" warnings instead of an exception leaving the replay.
template <class T>
std::vector<std::shared_ptr<const T>> Rows(const std::string& sheet) {
  try {
    return GameDataManager::Sheets().GetBaseDataList<T>(sheet);
  } catch (const std::exception& e) {
    Log::Error("The album could not read the sheet {}: {}", sheet, e.what());
    return {};
  }
}

// The first row with the id wins. The shared pointer keeps the row alive after the local list is
// gone; null means that no row matched.
template <class T>
std::shared_ptr<const T> ById(const std::string& sheet, int id) {
  for (const auto& row : Rows<T>(sheet))
    if (row && row->id == id) return row;
  return nullptr;
}

}  // namespace

// A quest's row holds both ids itself, while a stage's title takes the background from the stage
// sheet and the boss from the stage-enemy sheet. A failed stage lookup leaves only its own field
// unset, so a boss can still stand without a background, and the other way round. A missing quest
// leaves both unset.
AlbumManager::Staging AlbumManager::StagingOf(const CutInTitleData& title) {
  Staging staging;
  int bossId = 0;
  if (title.isQuest) {
    const auto quest = ById<QuestData>(Const::QuestDataSheet, title.requirement);
    if (!quest) {
      Log::Warning("The album's scene {} names the quest {}, which the quest sheet does not hold", title.id,
                   title.requirement);
      return staging;
    }
    staging.backgroundId = quest->backgroundId;
    bossId = quest->bossId;
  } else {
    const auto stage =
        AlbumRules::RowOfStage(Rows<StageData>(Const::StageDataSheet), title.requirement, &StageData::stageCount);
    if (stage)
      staging.backgroundId = stage->backgroundId;
    else
      Log::Warning("The album finds no stage row for the stage {}", title.requirement);
    if (AlbumRules::ShowsBoss(title)) {
      const auto enemies = AlbumRules::RowOfStage(Rows<StageEnemyData>(Const::StageEnemyDataSheet), title.requirement,
                                                  &StageEnemyData::stage);
      if (enemies)
        bossId = enemies->ChooseBossId(0);
      else
        Log::Warning("The album finds no stage-enemy row for the stage {}", title.requirement);
    }
  }
  // The quest branch takes bossId without asking whether the scene shows a boss, so the question
  // is put here for both branches. The empty template name that remains makes ShowFigure stand the
  // hero.
  if (!AlbumRules::ShowsBoss(title)) return staging;
  if (const auto boss = ById<BossData>(Const::BossDataSheet, bossId))
    staging.bossTemplate = boss->templateName;
  else
    Log::Warning("The album's scene {} names the boss {}, which the boss sheet does not hold", title.id, bossId);
  return staging;
}

void AlbumManager::Awake() { CheckInstance(); }

void AlbumManager::Start() {
  // Without the cached title title_ stays null, and Replay and PlayCutIn dereference it, so the
  // routine must not be started on this path.
  if (!LocalCacheManager::Exists(Const::AlbumCutInTitleTag)) {
    Log::Error("The album scene opened without a chosen scene: back to the main scene");
    ReturnToMain();
    return;
  }
  title_ = std::make_shared<const CutInTitleData>(LocalCacheManager::Load<CutInTitleData>(Const::AlbumCutInTitleTag));
  routine_ = SceneTimerExtensions::CallWaitForOneFrame(this, [this] { Replay(); });
}

// The waiting callback holds a bare this, so it is stopped before the manager goes.
void AlbumManager::OnDestroy() { SceneTimerExtensions::SafeStopRoutine(routine_); }

void AlbumManager::Replay() {
  staging_ = StagingOf(*title_);
  backgroundId_ = staging_.backgroundId;
  // The request comes before the wait: loading a new sprite clears the background manager's
  // initialized state, which Update then polls.
  if (backgroundManager && backgroundId_) backgroundManager->LoadSprite(*backgroundId_);
  waitingBackground_ = true;
  // Called directly so that sprites which are already loaded cost no further frame.
  Update();
}

void AlbumManager::Update() {
  // Frame by frame until the background's sprites have settled.
  if (!waitingBackground_) return;
  // With no background manager or no id there is nothing to wait for, and the replay goes straight
  // on.
  if (backgroundManager && backgroundId_ && !backgroundManager->IsInitialized()) return;
  // Cleared before the steps below, which must run once per replay; later updates return at the
  // top.
  waitingBackground_ = false;
  if (backgroundManager && backgroundId_) backgroundManager->UpdateBackground(*backgroundId_);
  ShowFigure(staging_);
  PlayCutIn();
}

void AlbumManager::ShowFigure(const Staging& staging) {
  GameObject* figure = staging.bossTemplate.empty() || !enemyPivot
                           ? nullptr
                           : EnemyTemplates::Instantiate(EnemyTemplates::Kind::Boss, staging.bossTemplate);
  // The hero is the fallback for three cases: no template name, no pivot to stand on, or a
  // template that could not be instantiated.
  if (!figure) {
    if (player) player->SetActive(true);
    if (mibo) mibo->Upgrade(MiboState::Default, false);
    return;
  }
  if (player) player->SetActive(false);
  figure->transform().SetParent(enemyPivot.Get(), false);
  figure->transform().SetLocalPosition({});
  figure->AddComponent<AlbumBoss>();
  // A still figure: no hit zones, no animation events, no boss behaviour.
  for (auto* zone : figure->GetComponentsInChildren<DamageTrigger>(true)) DestroyImmediate(&zone->gameObject());
  // Runs over a copy of the child list, because destroying a child changes the parent's own list
  // during the loop.
  for (Transform* child : std::vector<Transform*>(figure->transform().children()))
    if (child->gameObject().name() == "AttackZone") DestroyImmediate(&child->gameObject());
  for (auto* receiver : figure->GetComponentsInChildren<AnimationEventReceiver>(true)) DestroyImmediate(receiver);
  for (auto* collider : figure->GetComponentsInChildren<Collider2D>(true)) DestroyImmediate(collider);
  if (auto* animator = figure->GetComponent<Animator>()) {
    // Held in its standing pose (not the entrance's first frame, which is off to the right and clear).
    animator->Play("Idle", 0, 0);
    // A step of zero seconds applies the pose that Play has chosen without moving on in time. It
    // has to come before the animator is switched off, since a disabled one would not apply it.
    animator->Update(0);
    animator->SetEnabled(false);
  }
  for (auto* enemy : figure->GetComponents<EnemyParent>()) DestroyImmediate(enemy);
  boss_ = figure;
}

void AlbumManager::PlayCutIn() {
  const auto category = static_cast<CutInCategory>(title_->category);
  // The cut-in and the dialog call back later, so both callbacks hold a Ref and test it instead of
  // relying on the manager still being there.
  Ref<AlbumManager> self(this);
  auto ended = [self] {
    if (self) self->OnEndCutIn();
  };
  if (title_->isQuest)
    CutInManager::ShowSceneAlbumQuest(category, title_->requirement, ended);
  else
    CutInManager::ShowSceneAlbum(category, title_->requirement, ended);
  // The fade in comes last, when the background and the figure are in place and the cut-in has
  // been started.
  if (FadeManager::ExistsInstance()) FadeManager::Instance()->FadeIn(FadeSeconds);
}

void AlbumManager::OnEndCutIn() {
  Ref<AlbumManager> self(this);
  AlbumDialogManager::ShowDialogFromAlbum([self] {
    if (self) self->ReturnToMain();
  });
  if (AdManager::ExistsInstance())
    AdManager::Instance()->ShowInterstitial();
  else
    Log::Info("The album's replay has ended: no ad service for the interstitial");
}

void AlbumManager::ReturnToMain() {
  // Both the missing title in Start and the dialog's callback lead here; the flag lets only the
  // first call start the fade and the load.
  if (returning_) return;
  returning_ = true;
  if (SoundManager::ExistsInstance()) SoundManager::Instance()->StopAllFade(FadeSeconds);
  // Captures nothing, so it does not depend on the manager when the fade out ends. Without a fade
  // manager it runs at once.
  auto load = [] {
    LocalCacheManager::Remove(Const::AlbumCutInTitleTag);
    if (TransitionManager::ExistsInstance()) TransitionManager::Instance()->LoadScene(GameScenes::Main);
  };
  if (FadeManager::ExistsInstance())
    FadeManager::Instance()->FadeOut(FadeSeconds, load);
  else
    load();
}

// ---- The scene ----

void BuildAlbumScene(Scene) {
  auto* rig = GameObject::Create("CameraRig");
  rig->transform().SetLocalPosition({0, 0, -10});
  auto* cameraObject = GameObject::Create("Main Camera", &rig->transform());
  cameraObject->SetTag("MainCamera");
  auto* camera = cameraObject->AddComponent<Camera>();
  camera->SetBackgroundColor(Color(0.18f, 0.176f, 0.322f));
  camera->FitWorldWidth();
  cameraObject->AddComponent<CameraSizeFitter>();

  auto* manager = GameObject::Create("AlbumManager")->AddComponent<AlbumManager>();
  manager->backgroundManager = MainSceneBuilder::BuildLandscape(*camera);

  HeroClips::RegisterLookTemplates();
  auto* hero = GameObject::Create("Player");
  hero->transform().SetLocalPosition(kHeroPosition);
  auto* sprite = GameObject::Create("Sprite", &hero->transform());
  sprite->AddComponent<Animator>(HeroClips::SpriteController());
  auto* miboObject = GameObject::Create("Mibo", &sprite->transform());
  manager->mibo = miboObject->AddComponent<Mibo>();
  manager->player = hero;
  // Starts hidden, so that the hero does not show while the background loads; ShowFigure switches
  // him on if no boss stands.
  hero->SetActive(false);

  auto* pivot = GameObject::Create("EnemyPivot");
  pivot->transform().SetLocalPosition(kBossPosition);
  manager->enemyPivot = &pivot->transform();
}

}  // namespace qv
