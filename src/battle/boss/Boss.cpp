#include "battle/boss/Boss.h"

#include <charconv>
#include <cmath>

#include "battle/SceneInput.h"
#include "battle/bomb/BombManager.h"
#include "battle/hero/Player.h"
#include "core/save/GameDataManager.h"
#include "core/types/Const.h"
#include "growth/costume/CostumeManager.h"
#include "platform/io/Format.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "presentation/dialogs/DialogManager.h"
#include "presentation/widgets/GaugeX.h"
#include "rules/GameLogic.h"

namespace qv {

namespace {
const char* const kAttackZoneName = "AttackZone";
}

void Boss::ShowTimer(float t) {
  for (auto& gauge : bossTimerGaugeArray)
    if (auto* g = gauge.Get()) g->UpdateGauge(1 - t);
  // The text shows tenths of a second: it is written again only when they change, not in every frame. (A float
  // times 10 is exact as a double, and lround rounds halves away from zero as the format does.)
  const float left = battleTime - battleTime * t;
  const long tenths = std::lround(static_cast<double>(left) * 10);
  if (tenths == shownTenths_) return;
  shownTenths_ = tenths;
  // The tenths are the text: whole seconds, a point and one digit, written in place (a short text allocates
  // nothing). A time below zero, which the timer never shows, keeps the format's own sign.
  char digits[24];
  std::size_t n = 0;
  const bool plain = left >= 0;
  if (plain) {
    n = static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits - 2, tenths / 10).ptr - digits);
    digits[n++] = '.';
    digits[n++] = static_cast<char>('0' + tenths % 10);
  }
  for (auto& each : bossTimerTextArray)
    if (auto* t2 = each.Get()) t2->SetText(plain ? std::string(digits, n) : platform::Format("{0:F1}", left));
}

void Boss::SetBossTimer(float time, TimerGaugeArray gauges, TimerTextArray texts) {
  battleTime = time;
  bossTimerGaugeArray = std::move(gauges);
  bossTimerTextArray = std::move(texts);
  shownTenths_ = kNothingShown;
  for (auto& gauge : bossTimerGaugeArray)
    if (auto* g = gauge.Get()) g->Initialize(1);
  ShowTimer(0);
  isInvincible = true;
  HookAttackZone();
}

void Boss::HookAttackZone() {
  if (attackHooked_) return;
  attackHooked_ = true;
  if (auto* own = animator.Get()) {
    own->AddEventHandler(this, "OnAttackHit",
                         [this](const platform::AnimationEvent& event) { StrikeAt(event.floatParameter); });
    own->AddEventHandler(this, "OnEndAttack", [this](const platform::AnimationEvent&) { OnEndAttack(); });
  }
}

platform::GameObject* Boss::AttackZone() {
  for (platform::Transform* child : transform().children())
    if (child->gameObject().name() == kAttackZoneName) return &child->gameObject();
  return nullptr;
}

void Boss::StrikeAt(float drawnOffsetX) {
  platform::GameObject* zone = AttackZone();
  if (!zone) return;
  // The clip moves the picture, not the body: the zone goes where the lunge is drawn. Switched on anew, it
  // touches the hero anew.
  if (!attackZoneHome_) attackZoneHome_ = zone->transform().localPosition();
  zone->SetActive(false);
  zone->transform().SetLocalPosition(*attackZoneHome_ + platform::Vector3(drawnOffsetX, 0, 0));
  zone->SetActive(true);
}

void Boss::OnEndAttack() {
  if (platform::GameObject* zone = AttackZone()) zone->SetActive(false);
  // The attack goes on until it has reached the hero (a last-chance bomb offer holds him out of reach until
  // the player answers).
  if (isDead || IsHeroDead()) return;
  if (auto* own = animator.Get()) own->SetTrigger("Attack");
}

void Boss::BeginTimer(float bossSpeed) {
  isInvincible = false;
  if (auto* own = animator.Get()) own->speed = bossSpeed;
  elapsed_ = 0;
  timerRunning_ = true;
  ShowTimer(0);
}

void Boss::Update() {
  if (!timerRunning_) return;
  elapsed_ += platform::Time::deltaTime();
  if (elapsed_ >= battleTime) {
    elapsed_ = battleTime;
    timerRunning_ = false;
    ShowTimer(1);
    Attack();
    return;
  }
  ShowTimer(battleTime > 0 ? elapsed_ / battleTime : 1);
}

void Boss::StopTimer() { timerRunning_ = false; }

bool Boss::OffersBomb() const {
  // The offer needs the scene's bomb and one in stock.
  const bool hasBomb = Neighbour(&MainBattle::bomb) && GameDataManager::GameData().HasBomb();
  return !isQuest && !Const::CheckRestrictedBoss(Id()) && hasBomb && hpCounter < GameLogic::BombAttack(maxHp);
}

void Boss::Attack() {
  isInvincible = true;
  if (!OffersBomb()) {
    BeginAttack();
    return;
  }
  platform::Ref<Boss> self(this);
  auto offer = [self] {
    Boss* boss = self.Get();
    if (!boss) return;
    SceneInput::SetEnabled(false);
    boss->BeginAttack();
    if (Player* hero = boss->Neighbour(&MainBattle::hero)) hero->DeadPrev();
    auto waited = std::make_shared<bool>(false);
    boss->bombRoutine_ = boss->StartRoutine(platform::Routine::FromFunction([self, waited] {
      if (!*waited) {
        *waited = true;
        return platform::Yield::Seconds(1);
      }
      BombManager* bomb = self ? self->Neighbour(&MainBattle::bomb) : nullptr;
      if (!bomb) return platform::Yield::Done();
      bomb->ConfirmUseBomb(
          [self] {
            if (auto* b = self.Get())
              if (auto* a = b->animator.Get()) a->speed = 0;  // the attack freezes
          },
          [self, battle = self->battle] {
            if (auto* b = self.Get()) b->Dead();
            if (Player* hero = battle->hero.Get()) hero->RestartSkill();
          },
          [battle = self->battle] {
            // No bomb: the hero is open to the attack again.
            if (Player* hero = battle->hero.Get()) hero->ResetBeforeDead();
          });
      return platform::Yield::Done();
    }));
  };
  DialogManager::ShowDialogFastest(offer);
}

void Boss::BeginAttack() {
  if (auto* own = animator.Get()) own->SetTrigger("Attack");
  if (CostumeManager* costumes = Neighbour(&MainBattle::costumes)) costumes->Disable();
  if (beginAttackAction_) beginAttackAction_();
}

void Boss::Retreat() {
  if (auto* own = animator.Get()) {
    own->speed = 1;
    own->SetTrigger("Retreat");
  }
  isInvincible = true;
  StopTimer();
}

void Boss::Dead() {
  if (isDead) return;
  if (auto* own = animator.Get()) own->speed = 1;
  StopTimer();
  Enemy::Dead();
  if (auto* own = animator.Get()) own->SetTrigger("Dead");
}

void Boss::InstantiateDeadEffect() {
  CreateEffectHere(isCleared ? deadFastEffectTemplate.Get() : deadEffectTemplate.Get());
  isDied = true;
}

void Boss::OnEndAppear() {
  if (!isDead) Enemy::OnEndAppear();
}

void Boss::Reincarnation() {
  Enemy::Reincarnation();
  StopTimer();
}

}  // namespace qv
