/*
 * Runs the quest hero from quest row to defeat or clear. Awake loads the row, Start dresses him
 * and works out his power, and BeginBattle hands out the throws; until then both Update and the
 * shot button refuse to throw. Taps and the button share one tracker, one cooldown and one throw
 * counter, where a negative count means no limit and zero means spent. The flags isDead,
 * isBattling and isRetreating gate the throwing.
 */
#include "battle/hero/QuestPlayer.h"

#include <algorithm>
#include <string>

#include "battle/enemy/Enemy.h"
#include "battle/quest/QuestManager.h"
#include "core/save/LocalCacheManager.h"
#include "goals/quest/QuestRules.h"
#include "goals/statistics/StatisticsManager.h"
#include "platform/input/Input.h"

namespace qv {

using namespace qv::platform;

using PlayerShots::CameraTrigger;
using PlayerShots::PlayVoice;

void QuestPlayer::Awake() {
  if (CheckInstance()) return;
  taps.cooldownTime = cooldownTime;
  taps.cooldownTimer = cooldownTime;
  questData = LocalCacheManager::Load<std::shared_ptr<const QuestData>>(Const::QuestDataTag, nullptr);
  // The rest of the class reads questData without a null check, so an empty row must stand in when
  // none was cached.
  if (!questData) {
    Log::Error("The quest hero found no quest row; he throws with the power of 1 and no limit");
    questData = std::make_shared<const QuestData>();
  }
  SetIsCriticalable(questData->critical);
}

void QuestPlayer::Start() {
  // Has to run: the base loads the critical rows and sets isInitialized, without which neither
  // taps nor the button would throw.
  PlayerParent<QuestPlayer>::Start();
  WearDefaultCostume();
  if (mibo) mibo->Upgrade(MiboState::Default, false);
  const auto base = QuestRules::ParseHuge(questData->miboPower);
  if (!base) Log::Error("The quest {} has no hero power \"{}\"; it counts as 1", questData->id, questData->miboPower);
  power = GameLogic::PlayerAttack(base.value_or(InfiniteFloat::One()));
  for (auto& text : bulletCounterTextArray)
    if (text && text->transform().parent()) text->transform().parent()->gameObject().SetActive(false);
}

void QuestPlayer::WearDefaultCostume() {
  for (const auto& row : SpreadsheetDataManager::Instance().GetBaseDataList<CostumeData>(Const::CostumeDataSheet)) {
    if (row->id != Const::DefaultCostumeId) continue;
    const std::string path = Format("Costumes/{0}/jk_Overall", row->folderName);
    if (Resources::HasTemplate(path)) InstantiateCostumeBody(path);
    // The row is kept even when its body template does not exist; only the visible body depends on
    // that.
    costumeData = row;
    return;
  }
}

bool QuestPlayer::IsActionableCompanion() const { return !isDead && isBattling && !isRetreating && isInitialized; }

bool QuestPlayer::IsActionable() const { return IsActionableCompanion() && bulletCounter != 0; }

void QuestPlayer::Update() {
  if (isDead || !isBattling || !isInitialized) return;
  const auto& touches = Input::Touches();
  // Tested before the retreat check, so a tap with nothing left still gives the warning while he
  // retreats. Nothing below runs once the throws are spent.
  if (bulletCounter == 0) {
    for (const Touch& touch : touches)
      if (touch.phase == TouchPhase::Began && CheckShotTap(touch.position)) EmptyBullet();
    return;
  }
  if (isRetreating) return;
  const float dt = Time::deltaTime();
  // ShotAnimation passes this to the animator as the time since the last shot and resets it;
  // counting stops once it reaches 1.
  if (shotIntervalTimer < 1) shotIntervalTimer += dt;
  taps.Tick(dt);
  for (const Touch& touch : touches) {
    if (touch.phase == TouchPhase::Began && CheckShotTap(touch.position)) {
      if (!taps.Began(touch.fingerId)) continue;
      FreeShot(power, {touch.position.x, touch.position.y, 0});
      SubBulletCounter();
      // The last throw may go while more fingers are waiting in the same frame: with one left and
      // two new taps, only the first throws.
      if (bulletCounter == 0) break;
    } else if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
      taps.Ended(touch.fingerId);
    }
  }
}

void QuestPlayer::OnDownShot() {
  auto& list = taps.tapFingerIdList;
  // The button is entered as a held finger once at most, and before the state checks, so a press
  // that throws nothing is still recorded until OnUpShot ends it.
  if (std::find(list.begin(), list.end(), TapTracker::ShotButtonFingerId) == list.end())
    list.push_back(TapTracker::ShotButtonFingerId);
  if (isDead || !isBattling || !isInitialized || isRetreating) return;
  if (bulletCounter == 0) {
    EmptyBullet();
    return;
  }
  if (!taps.TryCooldown()) return;
  RandomShot(power);
  SubBulletCounter();
}

void QuestPlayer::OnUpShot() { taps.Ended(TapTracker::ShotButtonFingerId); }

void QuestPlayer::BeginBattle() {
  isBattling = true;
  bulletCounter = questData->miboCount;
  // A quest without a limit has a negative count, so the counter that Start hid stays hidden.
  if (bulletCounter > 0) ShowCounter();
}

void QuestPlayer::ShowCounter() {
  const std::string shown = std::to_string(std::max(bulletCounter, 0));
  for (auto& text : bulletCounterTextArray) {
    if (!text) continue;
    if (Transform* parent = text->transform().parent()) parent->gameObject().SetActive(true);
    text->SetText(shown);
  }
}

void QuestPlayer::SubBulletCounter() {
  // Stopping at zero matters: one more step would give -1, which the other checks read as
  // unlimited. A negative count stays as it is for the same reason.
  if (bulletCounter <= 0) return;
  --bulletCounter;
  ShowCounter();
}

void QuestPlayer::EmptyBullet() {
  ++emptyWarnings_;
  for (auto& animator : bulletEmptyAnimatorArray) {
    if (!animator) continue;
    Transform* parent = animator->transform().parent();
    // An animator under an inactive parent is not on screen and is left alone. For the others, the
    // first warning switches the object on and later ones retrigger it.
    if (parent && !parent->gameObject().activeInHierarchy()) continue;
    if (animator->gameObject().activeSelf())
      animator->SetTrigger("Refresh");
    else
      animator->gameObject().SetActive(true);
  }
}

void QuestPlayer::BeginRetreat() {
  PlayerShots::PlaySE(PlayerShots::DashSE);
  PlayVoice(voiceListRetreat);
  isRetreating = true;
  taps.Reset();
  if (spriteAnimator) spriteAnimator->SetTrigger("Retreat");
}

void QuestPlayer::Dead() {
  PlayVoice(voiceListDamage);
  isDead = true;
  taps.Reset();
  if (spriteAnimator) spriteAnimator->SetTrigger("Hit");
  CameraTrigger("Shake");
}

// Dead only marks and animates the hit; this later step is what tells the quest manager that the
// battle is lost.
void QuestPlayer::OnEndDefeat() {
  PlayerShots::PlaySE(PlayerDownSE);
  CameraTrigger("Pitching");
  if (QuestManager* quest = Neighbour(battle, &MainBattle::quest)) quest->EndDefeat();
}

void QuestPlayer::OnClear() {
  if (spriteAnimator) spriteAnimator->SetTrigger("Glad");
  PlayVoice(voiceListClear);
}

void QuestPlayer::OnTriggerEnter2D(Collider2D& other) {
  // The collider may sit on a child of the enemy, so its parents are searched too. The isDead test
  // keeps a second contact from repeating the hit effect and voice.
  if (isDead || !other.gameObject().GetComponentInParent<Enemy>()) return;
  InstantiateBossAttackHitEffect(other);
  Dead();
}

// The quest scene has no statistics of its own: its counts go to the scene singleton's, when there is one.
void QuestPlayer::AddStatistics(StatisticsCategory category) {
  if (StatisticsManager::ExistsInstance()) StatisticsManager::Instance()->AddStatistics(category, InfiniteFloat::One());
}

}  // namespace qv
