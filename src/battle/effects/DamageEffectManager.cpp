/*
 * Shows damage numbers taken from a normal and a critical pool, and returns them when their wait
 * ends. AddEffect places and labels a number, lists it with its battlefield position and starts a
 * wait on a numberEnds record; EndNumber unlists it and gives it back. effectList and
 * effectSerials run in parallel and must change together. Finished entries are first only marked,
 * then dropped in bulk, and OnUpdateEffectPositions places the listed numbers again from their
 * stored positions.
 */
#include "battle/effects/DamageEffectManager.h"

#include <algorithm>

#include "battle/effects/DamageNumberText.h"
#include "core/time/SceneTimerExtensions.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "presentation/display/CanvasManager.h"
#include "presentation/localization/LanguageManager.h"
#include "presentation/widgets/TypefaceAnimator.h"

namespace qv {

using platform::RectTransform;
using platform::Vector3;

// Searches inactive children too, as the template may be switched off. Without a template or
// animator the result is 0, which AddEffect then uses as the wait.
float DamageEffectManager::TextDuration(const RectTransform* numberTemplate) {
  if (!numberTemplate) return 0;
  auto* animator = numberTemplate->gameObject().GetComponentInChildren<TypefaceAnimator>(true);
  return animator ? animator->duration : 0;
}

void DamageEffectManager::Awake() {
  // On this early return the pools stay null, and AddEffect then does nothing.
  if (CheckInstance()) return;
  duration = TextDuration(damageEffectTemplate.Get());
  durationCritical = TextDuration(criticalDamageEffectTemplate.Get());
  effectPool = std::make_unique<SimpleObjectPool<RectTransform>>(damageEffectTemplate.Get(), nullptr);
  criticalEffectPool = std::make_unique<SimpleObjectPool<RectTransform>>(criticalDamageEffectTemplate.Get(), nullptr);
}

std::string DamageEffectManager::DamageText(const InfiniteFloat& damage, bool isChineseCharacters) {
  return isChineseCharacters ? damage.ToChineseNumeralsInt(unit, lastUnit) : damage.ToStringInt(1, 3);
}

void DamageEffectManager::UpdatePosition(const platform::Canvas* canvas, platform::Transform* parent,
                                         RectTransform* number, Vector3 position) const {
  if (!number) return;
  // Only a change of parent reorders the number, so a mere position update leaves the order of the
  // numbers alone.
  if (number->transform().parent() != parent) {
    number->transform().SetParent(parent, false);
    // Under the rest of the layer: the enemy's name and life and the controls stay readable over the numbers.
    number->transform().SetAsFirstSibling();
  }
  platform::Camera* main = platform::Camera::main();
  platform::Camera* canvasCamera = canvas && canvas->worldCamera() ? canvas->worldCamera() : main;
  if (main && canvasCamera) {
    // Screen coordinates link the two cameras: the point is projected where the main camera shows
    // it, then mapped into the canvas camera's world. The local z is set to 0 afterwards to keep
    // the number in the layer's plane.
    Vector3 world = canvasCamera->ScreenToWorldPoint(main->WorldToScreenPoint(position));
    number->transform().SetPosition(world);
  }
  Vector3 local = number->transform().localPosition();
  local.z = 0;
  number->transform().SetLocalPosition(local);
  number->transform().SetLocalScale(Vector3::One());
}

void DamageEffectManager::AddEffect(const InfiniteFloat& damage, Vector3 position, bool isCritical) {
  SimpleObjectPool<RectTransform>* pool = isCritical ? criticalEffectPool.get() : effectPool.get();
  if (!pool) return;
  RectTransform* number = pool->Rent();
  if (!number) return;
  const float lifetime = isCritical ? durationCritical : duration;

  const platform::Canvas* canvas = nullptr;
  platform::Transform* layer = nullptr;
  if (CanvasManager::ExistsInstance()) {
    const CanvasManager* canvases = CanvasManager::Instance();
    canvas = canvases->ActiveCanvas();
    if (RectTransform* backUI = canvases->ActiveBackUIRectTransform()) layer = &backUI->transform();
  }
  UpdatePosition(canvas, layer, number, position);

  const bool isChineseCharacters =
      LanguageManager::ExistsInstance() && LanguageManager::Instance()->IsChineseCharacters();
  if (auto* unitText = number->gameObject().GetComponentInChildren<DamageNumberText>()) {
    unitText->drawsUnitLetters = isChineseCharacters;
    unitText->SetText(DamageText(damage, isChineseCharacters));
  } else if (auto* text = number->gameObject().GetComponentInChildren<platform::Text>()) {
    text->SetText(DamageText(damage, isChineseCharacters));
  }

  // Serials only grow, so effectSerials stays sorted for the binary search in EndNumber.
  effectList.emplace_back(number, position);
  effectSerials.push_back(++nextSerial);
  const std::uint32_t slot = TakeNumberEnd();
  numberEnds[slot].number = number;
  numberEnds[slot].serial = nextSerial;
  numberEnds[slot].pool = pool;
  // The wait keeps the slot's index rather than a pointer, because numberEnds can grow in the
  // meantime.
  numberEnds[slot].wait = SceneTimerExtensions::CallWaitForSeconds(this, lifetime, [this, slot] { EndNumber(slot); });
}

std::uint32_t DamageEffectManager::TakeNumberEnd() {
  std::uint32_t slot = 0;
  if (!freeNumberEnds.empty()) {
    slot = freeNumberEnds.back();
    freeNumberEnds.pop_back();
  } else {
    // A record whose wait was stopped (the manager was switched off) serves again; else a new one.
    const auto stale = std::find_if(numberEnds.begin(), numberEnds.end(),
                                    [](const NumberEnd& end) { return end.waiting && !end.wait.IsRunning(); });
    // When nothing is stale the index equals the old size, which is the record emplace_back adds
    // next: with 3 records, slot 3.
    slot = static_cast<std::uint32_t>(stale - numberEnds.begin());
    if (stale == numberEnds.end()) numberEnds.emplace_back();
  }
  numberEnds[slot].waiting = true;
  return slot;
}

void DamageEffectManager::EndNumber(std::uint32_t slot) {
  NumberEnd& end = numberEnds[slot];
  RectTransform* ended = end.number.Get();
  SimpleObjectPool<RectTransform>* pool = end.pool;
  const std::uint64_t serial = end.serial;
  end = NumberEnd{};
  freeNumberEnds.push_back(slot);
  // A number is listed once (it goes back to its pool only here); one destroyed meanwhile takes every entry of a
  // destroyed number along, as a scan for it would.
  const auto at = std::lower_bound(effectSerials.begin(), effectSerials.end(), serial,
                                   [](std::uint64_t entry, std::uint64_t s) { return (entry & ~kEnded) < s; });
  if (ended && at != effectSerials.end() && *at == serial) {
    // The entry is only marked, which keeps the indexes and spares shifting the tail. The search
    // masks the mark out, so the order holds. With 5 entries the third ended one triggers the
    // cleanup, since 6 is more than 5.
    effectList[static_cast<std::size_t>(at - effectSerials.begin())].first.Reset();
    *at |= kEnded;
    if (++endedEntries * 2 > effectList.size()) DropEndedEntries();
  } else {
    // Marked entries go first, since their references are empty too and erasing them below would
    // leave endedEntries too high.
    DropEndedEntries();
    for (std::size_t i = effectList.size(); i-- > 0;)
      if (effectList[i].first.Get() == ended) {
        effectList.erase(effectList.begin() + static_cast<std::ptrdiff_t>(i));
        effectSerials.erase(effectSerials.begin() + static_cast<std::ptrdiff_t>(i));
      }
  }
  if (ended) pool->Return(ended);
}

void DamageEffectManager::DropEndedEntries() {
  if (endedEntries == 0) return;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < effectList.size(); ++i) {
    // Survivors move forward in order: serials 1, 2 (ended) and 3 become 1 and 3, and both lists
    // shrink to 2.
    if (effectSerials[i] & kEnded) continue;
    if (kept != i) {
      effectList[kept] = std::move(effectList[i]);
      effectSerials[kept] = effectSerials[i];
    }
    ++kept;
  }
  effectList.resize(kept);
  effectSerials.resize(kept);
  endedEntries = 0;
}

const std::vector<std::pair<platform::Ref<RectTransform>, Vector3>>& DamageEffectManager::EffectList() {
  DropEndedEntries();
  return effectList;
}

void DamageEffectManager::OnUpdateEffectPositions() {
  // Compacting first spares the loop the entries whose number has already gone back to its pool.
  DropEndedEntries();
  if (!CanvasManager::ExistsInstance()) return;
  const CanvasManager* canvases = CanvasManager::Instance();
  RectTransform* backUI = canvases->ActiveBackUIRectTransform();
  for (const auto& [number, position] : effectList)
    UpdatePosition(canvases->ActiveCanvas(), backUI ? &backUI->transform() : nullptr, number.Get(), position);
}

}  // namespace qv
