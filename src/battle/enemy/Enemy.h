#pragma once
// The stage enemy (and, through Boss, every boss): its HP gauges and HP texts in both layouts.

#include <array>
#include <memory>

#include "battle/enemy/EnemyParent.h"
#include "core/masterdata/EnemyRows.h"
#include "platform/scene/Ref.h"

namespace qv {

class GaugeX;
class TextWithCountUpInfiniteFloatLocalize;

class Enemy : public EnemyParent {
 public:
  using GaugeArray = std::array<platform::Ref<GaugeX>, 2>;
  using HpTextArray = std::array<platform::Ref<TextWithCountUpInfiniteFloatLocalize>, 2>;

  static inline const std::string BombSEName = "Sounds/SE/se_36_hit_effect";

  using EnemyParent::Initialize;
  void Initialize(std::shared_ptr<const EnemyData> enemyData, EnemyType enemyType, InfiniteFloat hp,
                  GaugeArray hpGaugeArray, HpTextArray hpTextArray, Action endAppearAction, Action deadCallback,
                  Action destroyCallback);

  void ChangeHP(float magnification) override;
  bool AddDamage(BulletOwner bulletOwner, InfiniteFloat damage, HitCallback hitCallback, bool isBomb) override;
  void AddSubEnemyBombDamage() override;
  virtual void Reincarnation();
  // The bomb's hit: a tenth of the bomb's attack on this enemy's maximum HP.
  void AddBombDamage();

  int Id() const { return enemyData ? enemyData->id : 0; }
  const std::shared_ptr<const EnemyData>& Data() const { return enemyData; }

 protected:
  // The gauges show the share of the HP left and the texts the HP, both at once.
  void ShowHP();

  GaugeArray hpGaugeArray;
  HpTextArray hpTextArray;
  std::shared_ptr<const EnemyData> enemyData;
};

}  // namespace qv
