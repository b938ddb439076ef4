#pragma once
// The hero controller shared by the main-stage hero and the quest hero (T is the concrete controller): the taps
// that are shots, the ballistic throw towards a tapped point, the button's and the held shots with their spread,
// one shot's bullets (critical, double and third), the shot's animation and voice, the speed cues and the effect
// where a boss's attack touches the hero. The sums of the shots are pure (ShotGeometry); this is where they meet
// the engine.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/MainBattle.h"
#include "battle/bullet/Bullet.h"
#include "battle/bullet/BulletInitializeInfo.h"
#include "battle/bullet/BulletManager.h"
#include "battle/effects/HitEffectManager.h"
#include "battle/enemy/EnemyManager.h"
#include "battle/enemy/EnemyParent.h"
#include "battle/hero/Costume.h"
#include "battle/hero/Mibo.h"
#include "battle/hero/ShotGeometry.h"
#include "core/extensions/SceneSingleton.h"
#include "core/masterdata/BonusRows.h"
#include "core/masterdata/ChooseData.h"
#include "core/masterdata/CostumeRows.h"
#include "core/masterdata/GoalRows.h"
#include "core/masterdata/SpreadsheetDataManager.h"
#include "core/types/Const.h"
#include "goals/missions/MissionManager.h"
#include "growth/enhancement/EnhancementManager.h"
#include "platform/animation/Animator.h"
#include "platform/io/Format.h"
#include "platform/io/Log.h"
#include "platform/io/Resources.h"
#include "platform/math/Random.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Render.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Time.h"
#include "platform/ui/Ui.h"
#include "presentation/sound/SoundManager.h"
#include "rules/PlayerFormulas.h"
#include "rules/PowerUpMagnifications.h"

namespace qv {

// What the hero's shots need that does not depend on which hero throws them.
namespace PlayerShots {
inline constexpr const char* ThrowSE = "Sounds/SE/se_10_throw_action";
inline constexpr const char* DashSE = "Sounds/SE/se_11_dash";
inline constexpr const char* CriticalSpritePathFormat = "CriticalBullets/{0}";
inline constexpr const char* StickName = "miboBou";
// A voice drawn uniformly from the list (empty for an empty list).
std::string RandomVoice(const std::vector<std::string>& voiceList);
void PlaySE(const std::string& path, int maxCount = 0);
// A voice drawn from the list, when there is one.
void PlayVoice(const std::vector<std::string>& voiceList);
// A trigger of the main camera's animator (Shake, Pitching, ...).
void CameraTrigger(const char* trigger);
// Whether a touch beginning at the screen point is a shot: not over the UI, not on the hero's stick.
bool IsShotTap(platform::Vector2 screen, const platform::Camera* camera, std::vector<platform::RaycastResult>& results);
// The first child of the bullet with a sprite renderer shows the sprite.
void SetCriticalLook(Bullet& bullet, const platform::SpritePtr& sprite);
}  // namespace PlayerShots

template <class T>
class PlayerParent : public SceneSingleton<T> {
 public:
  // Set by the scene.
  std::vector<std::string> voiceListShot, voiceListCriticalShot, voiceListDamage, voiceListRetreat, voiceListClear;
  BulletInitializeInfo bulletInitializeInfoNormal;
  platform::Ref<Bullet> bulletTemplate;
  platform::Ref<Bullet> criticalBulletTemplate;
  platform::Ref<platform::GameObject> bossAttackHitEffectTemplate;
  platform::Ref<platform::Camera> mainCamera;
  platform::Ref<platform::Animator> spriteAnimator;
  platform::Ref<Mibo> mibo;
  std::vector<platform::Ref<platform::GameObject>> speedUpEffectArray;
  // The scene's context (bound when the scene is built: the main scene's, or the quest's made from the same
  // pieces); the hero reaches the parts around him through it.
  std::shared_ptr<MainBattle> battle;

 protected:
  // The hero of the scene (Player, QuestPlayer) reaches the parts around it through its own scene's context.
  T& Self() { return static_cast<T&>(*this); }

 public:
  platform::Animator* SpriteAnimator() const { return spriteAnimator.Get(); }
  bool IsInitialized() const { return isInitialized; }
  void SetIsCriticalable(bool value) { isCriticalable = value; }
  Bullet* CostumeBulletTemplate() const { return costumeBulletTemplate.Get(); }
  const std::map<int, platform::SpritePtr>& CriticalSpriteDictionary() const { return criticalSpliteDictionary; }
  // The random source of the critical look's weighted choice (seeded in tests).
  void SetRandom(std::unique_ptr<platform::RandomSource> source) { random = std::move(source); }

  void Start() override {
    criticalDataList = SpreadsheetDataManager::Instance().GetBaseDataList<CriticalData>(Const::CriticalDataSheet);
    for (const auto& row : criticalDataList)
      criticalSpliteDictionary[row->id] =
          platform::Sprite::FindOrPlaceholder(platform::Format(PlayerShots::CriticalSpritePathFormat, row->spriteName));
    CheckLoadCounter();
  }

  void OnApplicationPause(bool) override { isPlayingShotVoice = false; }

  virtual void ResetSleep() {}

  void CheckLoadCounter() {
    if (loadCounter <= 0) isInitialized = true;
  }

  bool CheckShotTap(platform::Vector2 position) {
    return PlayerShots::IsShotTap(position, mainCamera.Get(), raycastResults);
  }

  // The world point of a screen point, by the main camera.
  platform::Vector3 ScreenToWorld(platform::Vector3 screen) const {
    return mainCamera ? mainCamera->ScreenToWorldPoint(screen) : screen;
  }

  // Where a thrown bullet starts.
  platform::Vector2 LaunchPoint() const {
    platform::Vector3 s = this->transform().position() + bulletInitializeInfoNormal.instantiatePivot;
    return {s.x, s.y};
  }

  // The velocity of a throw towards a screen point before its spread and the spread; none when out of reach.
  std::optional<std::pair<platform::Vector2, float>> FreeShotVelocity(platform::Vector3 screen) const {
    platform::Vector3 w = ScreenToWorld(screen);
    std::optional<float> enemyX;
    if (w.x < 0 && battle && battle->enemies)
      if (EnemyParent* enemy = battle->enemies->GetAttackableEnemy(this->transform().position()))
        enemyX = enemy->transform().position().x;
    ShotGeometry::FreeShotAim aim = ShotGeometry::AimOfTap({w.x, w.y}, enemyX);
    auto v = ShotGeometry::BallisticVelocity(bulletInitializeInfoNormal.velocity.Magnitude(), LaunchPoint(), aim.aim,
                                             platform::Physics2D::gravity().y);
    if (!v) return std::nullopt;
    return std::make_pair(*v, aim.spread);
  }

  void FreeShot(InfiniteFloat power, platform::Vector3 position) {
    auto solved = FreeShotVelocity(position);
    if (!solved) {
      platform::Log::Error("Short of power.");
      return;
    }
    platform::Vector2 v = ShotGeometry::Spread(solved->first, solved->second, platform::Random::Shared());
    Shot(power, v, GameLogic::DoubleShotPercentage());
    CountTapAttack();
  }

  void RandomShot(InfiniteFloat power) {
    platform::Vector2 v = ShotGeometry::RandomShotVelocity(bulletInitializeInfoNormal.velocity, Const::ShotRandomRotate,
                                                           Const::ShotRandomAngle, platform::Random::Shared());
    Shot(power, v, GameLogic::DoubleShotPercentage());
  }

  void LongTapShot(InfiniteFloat power) {
    platform::Vector2 v =
        ShotGeometry::RandomShotVelocity(bulletInitializeInfoNormal.velocity, Const::ShotRandomRotate,
                                         GameLogic::LongTapShotRandomAngle(), platform::Random::Shared());
    platform::Vector3 fast = GameLogic::LongTapBulletVelocity({v.x, v.y, 0});
    Shot(GameLogic::LongTapShotPower(power), {fast.x, fast.y}, GameLogic::DoubleRandomShotPercentage());
  }

  void Shot(InfiniteFloat power, platform::Vector2 velocity, float doublePercentage) {
    ShotAnimation();
    bool fullAngle = bulletInitializeInfoNormal.randomAngle == Const::ShotRandomAngle;
    ShotGeometry::ShotRolls rolls = ShotGeometry::RollShot(GameLogic::CriticalPercentage(), isCriticalable,
                                                           doublePercentage, fullAngle, platform::Random::Shared());
    platform::Vector3 at = this->transform().position();
    platform::Vector3 v{velocity.x, velocity.y, 0};
    if (!rolls.isCritical) {
      PlayShotVoice(voiceListShot);
      if (Bullet* b = CreateBullet(NormalTemplate(), at)) b->Initialize(power, bulletInitializeInfoNormal, v, false);
    } else {
      PlayShotVoice(voiceListCriticalShot);
      Self().AddStatistics(StatisticsCategory::Critical);
      // Without a critical bullet of its own a critical still flies, as the plain one.
      Bullet* b = CreateBullet(criticalBulletTemplate ? criticalBulletTemplate.Get() : NormalTemplate(), at);
      auto row = RandomChooseRatio(criticalDataList, *random);
      power = GameLogic::CriticalMagnification(power);
      if (b) {
        if (row) {
          auto sprite = criticalSpliteDictionary.find((*row)->id);
          if (sprite != criticalSpliteDictionary.end()) PlayerShots::SetCriticalLook(*b, sprite->second);
        }
        b->Initialize(power, bulletInitializeInfoNormal, v, true);
      }
    }
    if (rolls.isDouble)
      if (Bullet* b = CreateBullet(NormalTemplate(), at + platform::Vector3(0, ShotGeometry::DoubleShotRise, 0)))
        b->Initialize(power, bulletInitializeInfoNormal, v, false);
    if (IsDoubleMibo()) {
      platform::Vector2 turned = ShotGeometry::Rotate(velocity, rolls.thirdShotRotate);
      if (Bullet* b = CreateBullet(NormalTemplate(), at))
        b->Initialize(power, bulletInitializeInfoNormal, {turned.x, turned.y, 0}, false);
    }
    ++shotCount;
    lastShot = {power, velocity, rolls};
  }

  void ShotAnimation() {
    PlayerShots::PlaySE(PlayerShots::ThrowSE, 1);
    ResetSleep();
    if (spriteAnimator) {
      spriteAnimator->SetFloat("ShotInterval", shotIntervalTimer);
      spriteAnimator->SetTrigger("Shot");
    }
    shotIntervalTimer = 0;
  }

  void PlayShotVoice(const std::vector<std::string>& voiceList) {
    if (isPlayingShotVoice || voiceList.empty() || !SoundManager::ExistsInstance()) return;
    isPlayingShotVoice = true;
    platform::Ref<PlayerParent> self(this);
    SoundManager::Instance()->PlayVoice(PlayerShots::RandomVoice(voiceList), [self] {
      if (self) self->isPlayingShotVoice = false;
    });
  }

  void InstantiateBossAttackHitEffect(platform::Collider2D& collider) {
    if (!bossAttackHitEffectTemplate) return;
    platform::Vector3 at = (this->transform().position() + collider.transform().position()) * 0.5f;
    if (HitEffectManager* effects = Neighbour(battle, &MainBattle::hitEffects)) {
      effects->CreateEffect(bossAttackHitEffectTemplate.Get(), at);
    } else if (platform::GameObject* effect = platform::Instantiate(bossAttackHitEffectTemplate.Get())) {
      effect->transform().SetPosition(at);
    }
  }

  void SpeedUp(bool isFastEnemyDestroyed) {
    if (!isFastEnemyDestroyed) PlayerShots::PlaySE(PlayerShots::DashSE);
    SetSpeedLook(true);
  }
  void SpeedDown() { SetSpeedLook(false); }

  // What the last shot was (for the shot's tests and the bullets' absence in a bare scene).
  struct ShotRecord {
    InfiniteFloat power;
    platform::Vector2 velocity;
    ShotGeometry::ShotRolls rolls;
  };
  // One count of a mission's kind, into the scene's missions.
  void AddMissionCount(MissionCategory category) {
    if (battle && battle->missions) battle->missions->AddMissionCount(category);
  }
  // The enhancement that adds a third bullet to every shot is in force.
  bool IsDoubleMibo() const {
    return battle && battle->enhancements && battle->enhancements->CheckEnhancement(EnhancementCategory::DoubleMibo);
  }

  int ShotCount() const { return shotCount; }
  const ShotRecord& LastShot() const { return lastShot; }

 protected:
  Bullet* NormalTemplate() const { return costumeBulletTemplate ? costumeBulletTemplate.Get() : bulletTemplate.Get(); }

  // A bullet of the scene's pool at a position; none without a bullet keeper or a template.
  Bullet* CreateBullet(Bullet* bulletTemplate, platform::Vector3 position) const {
    if (!bulletTemplate || !battle || !battle->bullets) return nullptr;
    return battle->bullets->CreateBullet(bulletTemplate, position);
  }

  // The body template at `path` under the sprite, worn as the costume; the sprite shows again.
  void InstantiateCostumeBody(const std::string& path) {
    if (!spriteAnimator) return;
    platform::GameObject* body = platform::Resources::Instantiate(path, &spriteAnimator->transform());
    if (body) {
      std::string name = body->name();
      if (name.ends_with("(Clone)")) body->SetName(name.substr(0, name.size() - 7));
      costume = body->GetComponent<Costume>();
    }
    spriteAnimator->gameObject().SetActive(true);
  }

  void CountTapAttack() {
    Self().AddStatistics(StatisticsCategory::TapAttack);
    AddMissionCount(MissionCategory::TapAttack);
  }

  void SetSpeedLook(bool fast) {
    if (spriteAnimator) spriteAnimator->SetBool("SpeedUp", fast);
    if (mibo) mibo->AnimationSpeedUp(fast);
    for (auto& effect : speedUpEffectArray)
      if (effect) effect->SetActive(fast);
  }

  bool isInitialized = false;
  int loadCounter = 0;
  bool isPlayingShotVoice = false;
  float shotIntervalTimer = 0;
  std::vector<platform::RaycastResult> raycastResults;
  platform::Ref<Bullet> costumeBulletTemplate;
  std::unique_ptr<platform::RandomSource> random = platform::MakeClockSeededRandom();
  std::vector<std::shared_ptr<const CriticalData>> criticalDataList;
  std::map<int, platform::SpritePtr> criticalSpliteDictionary;
  platform::Ref<Costume> costume;
  std::shared_ptr<const CostumeData> costumeData;
  std::shared_ptr<const CostumeData> headgearData;
  bool isCriticalable = true;
  int shotCount = 0;
  ShotRecord lastShot;
};

}  // namespace qv
