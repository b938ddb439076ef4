// The offers, the fortune, the gem shop and the purchase message in both shapes of the screen, kept in
// dialog_screenshots/ of the build folder to look at. Each shape shows its own window, once.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "goals/GoalDialogFixture.h"
#include "goals/bonus/ComebackBonusConfirmDialogManager.h"
#include "goals/bonus/RegularlyBonusConfirmDialogManager.h"
#include "goals/fortune/FortuneDialogManager.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Store.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiText.h"
#include "services/purchase/PurchaseInformationDialog.h"
#include "services/purchase/Purchaser.h"
#include "services/purchase/ShopManager.h"

using namespace qv;
using namespace qv::platform;

namespace {

// Adds a working store to the dialog fixture, along with helpers that take pictures and count the
// visible windows.
class OfferDialogShotsTest : public qv::testing::GoalDialogFixture {
 public:
  void BeforeLaunch() override {
    GoalDialogFixture::BeforeLaunch();
    // The shop's store: the game's packs on sale, set up by the shop.
    auto* services = GameObject::Create("Services");
    // Put in place before launch and kept across scene loads, because the shop is opened much
    // later and a scene change would otherwise destroy the object.
    services->AddComponent<Purchaser>();
    DontDestroyOnLoad(services);
  }
  // Writes below the current working directory and creates the folder on demand, so the test needs
  // no setup of its own.
  void Shot(const std::string& file) {
    const auto folder = std::filesystem::current_path() / "dialog_screenshots";
    std::filesystem::create_directories(folder);
    frame.reset();
    display->SaveScreenshot((folder / file).string());
    EXPECT_TRUE(std::filesystem::exists(folder / file));
  }
  // Frames with the store's answers pumped, as the persistent updater does in the game.
  void StoreFrames(int count) {
    for (int i = 0; i < count; ++i) {
      // Pumped before the frame, so that an answer delivered here can already be drawn in that
      // same frame.
      LocalStore::SharedLocal().Pump();
      Frames(1);
    }
  }
  // Counts a button to count windows: zero means the dialog shows none for this shape, two means
  // the windows for both shapes are visible at once.
  void ExpectOneShown(const std::string& scene, const std::string& button) {
    EXPECT_EQ(Visible<Button>(scene, button).size(), 1u) << scene << " " << button;
  }
};

}  // namespace

// Each dialog is closed before the next one opens. The purchase message is the exception: it is
// opened over the shop, as after a real purchase.
TEST_F(OfferDialogShotsTest, EachDialogShowsOneWindowInEitherShape) {
  struct Shape {
    const char* name;
    int width, height;
  };
  for (const Shape& shape : {Shape{"portrait", 640, 1136}, Shape{"landscape", 1136, 640}}) {
    SCOPED_TRACE(shape.name);
    // Resizes the running display instead of reopening it, so the second round also checks that
    // dialogs suit a screen that has changed shape.
    display->Resize(shape.width, shape.height);
    Frames(10);
    const std::string suffix = std::string("-") + shape.name + ".png";

    ComebackBonusConfirmDialogManager::ShowDialog([] {}, [] {});
    Frames(30);
    ExpectOneShown("ComebackBonusConfirmDialog", "YesButton");
    Shot("comeback-offer" + suffix);
    // The back key answers no, and with empty callbacks the offer closes without any effect on the
    // later pictures.
    back->PopAction(true);
    Frames(30);

    RegularlyBonusData row;
    BonusData gems;
    gems.category = 7;  // gems
    gems.value = 10;
    RegularlyBonusConfirmDialogManager::ShowDialog(
        row, gems, [] {}, [] {});
    Frames(30);
    ExpectOneShown("RegularlyBonusConfirmDialog", "YesButton");
    Shot("regular-offer" + suffix);
    back->PopAction(true);
    Frames(30);

    FortuneDialogManager::ShowDialog(InfiniteFloat(1200), [](float) {});
    // Short enough to catch the fortune still spinning. The longer wait below is for the result.
    Frames(20);
    Shot("fortune-spinning" + suffix);
    Frames(300);  // revealed and counted up
    ExpectOneShown("FortuneDialog", "CloseButton");
    Shot("fortune-result" + suffix);
    Visible<Button>("FortuneDialog", "CloseButton").front()->Press();
    Frames(60);

    ShopManager::ShowDialog();
    StoreFrames(40);
    ExpectOneShown("Shop", "CloseButton");
    EXPECT_EQ(Visible<Button>("Shop", "BuyButton").size(), 6u) << "six rows, each with its price";
    Shot("shop" + suffix);
    // Opened while the shop is still up, so its own close button has to be pressed first and the
    // shop's afterwards.
    PurchaseInformationDialog::ShowDialog(LanguageManager::Instance()->GetWordUI(Purchaser::PurchaseSucceedTextId),
                                          "Thank you for buying 540 Gems.");
    Frames(30);
    ExpectOneShown("PurchaseInformationDialog", "CloseButton");
    Shot("purchase-message" + suffix);
    Visible<Button>("PurchaseInformationDialog", "CloseButton").front()->Press();
    Frames(30);
    Visible<Button>("Shop", "CloseButton").front()->Press();
    Frames(30);
    // A shop left open here would still be on the screen when the next shape begins.
    EXPECT_FALSE(Open("Shop"));
  }
}
