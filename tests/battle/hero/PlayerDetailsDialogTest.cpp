/*
 * Builds a player details dialog by hand, lets it run one frame and reads back what it has put
 * under its nodes. The fixture wires a single layout, so after Open the tests find everything
 * through the content, current and next nodes. One test takes the hero through three forms and
 * looks at the pair of form nodes; the other records accessory levels and looks at the icons.
 * Whatever the dialog is to show has to exist before Open, since no frame runs between Open and
 * the checks.
 */
#include <gtest/gtest.h>

#include "battle/hero/Mibo.h"
#include "battle/hero/PlayerDetailsDialogManager.h"
#include "core/device/BackButtonManager.h"
#include "growth/accessory/AccessoryFixture.h"
#include "presentation/widgets/UiKit.h"

namespace qv::testing {
namespace {

using D = PlayerDetailsDialogManager;

class PlayerDetailsFixture : public AccessoryFixture {
 protected:
  // The dialog with one layout's forms and icon list, created and past its first frame.
  D* Open() {
    platform::GameObject::Create("BackButtonManager")->AddComponent<BackButtonManager>();
    auto* object = platform::GameObject::Create("PlayerDetailsDialogManager");
    // The object stays inactive until the template and arrays are filled, so the dialog does not
    // start with half of its fields set.
    object->SetActive(false);
    object->AddComponent<platform::RectTransform>();
    auto* dialog = object->AddComponent<D>();
    auto* node = UiKit::Node("Node", object->transform());
    node->gameObject().AddComponent<platform::Image>();
    node->gameObject().AddComponent<ReincarnationAccessoryIconNode>();
    node->gameObject().SetActive(false);
    // The template hangs under the dialog and not under the content, so it is not among the icons
    // counted there.
    dialog->nodeTemplate = &node->gameObject();
    content = UiKit::PlacedNode("Content", object->transform(), {0, 0}, {0, 0}, {0, 0}, {400, 300});
    dialog->contentArray.emplace_back(content);
    // The two forms stand mirrored about the centre, at x -90 and 90. A form standing alone is
    // expected at x 0 with its height of 5 kept.
    current = UiKit::PlacedNode("Mibo", object->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {-90, 5}, {100, 100});
    next = UiKit::PlacedNode("NextMibo", object->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {90, 5}, {100, 100});
    dialog->miboObjectArray.emplace_back(&current->gameObject());
    dialog->miboPivotArray.emplace_back(current);
    dialog->nextMiboObjectArray.emplace_back(&next->gameObject());
    dialog->nextMiboPivotArray.emplace_back(next);
    object->SetActive(true);
    Frames(1);
    return dialog;
  }

  platform::RectTransform* content = nullptr;
  platform::RectTransform* current = nullptr;
  platform::RectTransform* next = nullptr;
};

TEST_F(PlayerDetailsFixture, TheNextFormIsASilhouetteUntilTheLastFormWhichStandsCentredAlone) {
  struct Case {
    const char* name;
    MiboState state;
    bool nextShown;
  };
  const Case cases[] = {{"the first form", MiboState::Default, true},
                        {"the form before the last", MiboState::PointUp, true},
                        {"the last form", MiboState::Cutter, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* mibo = platform::GameObject::Create("Mibo")->AddComponent<Mibo>();
    mibo->Upgrade(c.state, false);
    ASSERT_EQ(mibo->State(), c.state);
    D* dialog = Open();
    EXPECT_EQ(next->gameObject().activeSelf(), c.nextShown);
    EXPECT_FLOAT_EQ(current->anchoredPosition().x, c.nextShown ? -90.0f : 0.0f);
    EXPECT_FLOAT_EQ(current->anchoredPosition().y, 5.0f);
    if (c.nextShown) {
      ASSERT_EQ(next->transform().childCount(), 1);
      auto* form = next->transform().GetChild(0)->gameObject().GetComponent<platform::Image>();
      ASSERT_NE(form, nullptr);
      EXPECT_EQ(form->color(), platform::Color::Black());
    } else {
      EXPECT_EQ(next->transform().childCount(), 0) << "no next form is cloned after the last";
    }
    // Each case opens a dialog of its own, so this one and its hero are gone before the next Open
    // replaces the three node pointers.
    platform::Destroy(&dialog->gameObject());
    platform::Destroy(&mibo->gameObject());
    Frames(1);
  }
}

TEST_F(PlayerDetailsFixture, AnAccessoryInTheLevelMapIsOwnedEvenAtLevelZero) {
  // Being in the map is what counts, not the level: the entry at level 0 gives a white icon just
  // like the one at level 2, and the two accessories without an entry stay black.
  Own(kSword, 0);
  Own(kAbacus, 2);
  Open();
  // One icon per sheet row, in sheet order.
  ASSERT_EQ(content->transform().childCount(), 4);
  const platform::Color expected[] = {platform::Color::White(), platform::Color::White(), platform::Color::Black(),
                                      platform::Color::Black()};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    auto* icon = content->transform().GetChild(i)->gameObject().GetComponent<platform::Image>();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->color(), expected[i]);
  }
}

}  // namespace
}  // namespace qv::testing
