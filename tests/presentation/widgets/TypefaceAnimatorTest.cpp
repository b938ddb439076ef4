// The damage numbers' text effect: scale and alpha over its duration from every enable, then done.
#include <gtest/gtest.h>

#include "platform/ui/UiText.h"
#include "presentation/widgets/TypefaceAnimator.h"
#include "presentation/widgets/WidgetFixture.h"

namespace qv {
namespace {

class TypefaceAnimatorTest : public testing::WidgetTest {};

TEST_F(TypefaceAnimatorTest, RunsOverItsDurationFromEveryEnableAndThenStops) {
  auto* number = Element("Damage");
  number->SetActive(false);
  auto* text = number->AddComponent<platform::Text>();
  auto* effect = number->AddComponent<TypefaceAnimator>();
  effect->duration = 0.5f;
  number->SetActive(true);
  EXPECT_FLOAT_EQ(number->transform().localScale().x, 1.5f);
  EXPECT_FLOAT_EQ(text->color().a, 1);
  Step(2, 0.125);
  EXPECT_FLOAT_EQ(number->transform().localScale().x, 1.25f);
  EXPECT_FLOAT_EQ(text->color().a, 0.5f);
  EXPECT_TRUE(effect->IsPlaying());
  Step(2, 0.125);
  EXPECT_FLOAT_EQ(number->transform().localScale().x, 1);
  EXPECT_FLOAT_EQ(text->color().a, 0);
  Step(2, 0.125);
  EXPECT_FALSE(effect->IsPlaying());

  // Back from the pool: from the beginning again.
  number->SetActive(false);
  number->SetActive(true);
  EXPECT_FLOAT_EQ(number->transform().localScale().x, 1.5f);
  EXPECT_FLOAT_EQ(text->color().a, 1);
}

}  // namespace
}  // namespace qv
