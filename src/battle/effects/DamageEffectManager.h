#pragma once
// The floating damage numbers: a pooled number (normal or critical) over the world point of a hit, on the back
// UI layer of the canvas in use, for as long as its text animation runs. In a language written with Chinese
// characters the number is written in myriad units marked "A" to "L" (which the number's font draws as the unit
// marks), elsewhere with unit suffixes.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/extensions/SceneSingleton.h"
#include "core/extensions/SimpleObjectPool.h"
#include "core/numbers/InfiniteFloat.h"
#include "platform/math/Math.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/ui/Ui.h"

namespace qv {

class DamageEffectManager final : public SceneSingleton<DamageEffectManager> {
 public:
  static constexpr std::array<std::string_view, 13> unit{"",  "A", "B", "C", "D", "E", "F",
                                                         "G", "H", "I", "J", "K", "L"};
  static constexpr std::string_view lastUnit = "L";

  // Set in the scene: the number templates (each with a DamageNumberText and a TypefaceAnimator below it).
  platform::Ref<platform::RectTransform> damageEffectTemplate;
  platform::Ref<platform::RectTransform> criticalDamageEffectTemplate;

  // Seconds a number lives: the templates' text animation durations, read when the manager wakes.
  float duration = 0;
  float durationCritical = 0;

  void Awake() override;

  void AddEffect(const InfiniteFloat& damage, platform::Vector3 position, bool isCritical);
  // Puts the number under the parent, at the canvas point over the world point.
  void UpdatePosition(const platform::Canvas* canvas, platform::Transform* parent, platform::RectTransform* number,
                      platform::Vector3 position) const;
  // Places every living number again over its world point (the scene calls it after the view changed).
  void OnUpdateEffectPositions();

  // The number's text in either script.
  static std::string DamageText(const InfiniteFloat& damage, bool isChineseCharacters);

  // The living numbers and their world points.
  const std::vector<std::pair<platform::Ref<platform::RectTransform>, platform::Vector3>>& EffectList();

 private:
  static float TextDuration(const platform::RectTransform* numberTemplate);

  // A number waiting for its end, with the pool it goes back to. The records are reused (the wait holds only the
  // record's place), so showing a number allocates nothing once the first ones have ended.
  struct NumberEnd {
    platform::Ref<platform::RectTransform> number;
    SimpleObjectPool<platform::RectTransform>* pool = nullptr;
    platform::RoutineHandle wait;
    std::uint64_t serial = 0;  // of its entry in the list of living numbers
    bool waiting = false;
  };
  std::uint32_t TakeNumberEnd();
  void EndNumber(std::uint32_t slot);
  // Drops the entries of the numbers that ended (marked in their serials), keeping the others' order.
  void DropEndedEntries();

  std::vector<std::pair<platform::Ref<platform::RectTransform>, platform::Vector3>> effectList;
  // Each entry's serial, rising with the list's order, so an ending number finds its entry without a scan; an
  // ended number's entry is marked and dropped with others later, so the list is not shifted for each one.
  static constexpr std::uint64_t kEnded = 1ull << 63;
  std::vector<std::uint64_t> effectSerials;
  std::uint64_t nextSerial = 0;
  std::size_t endedEntries = 0;
  std::unique_ptr<SimpleObjectPool<platform::RectTransform>> effectPool;
  std::unique_ptr<SimpleObjectPool<platform::RectTransform>> criticalEffectPool;
  std::vector<NumberEnd> numberEnds;
  std::vector<std::uint32_t> freeNumberEnds;
};

}  // namespace qv
