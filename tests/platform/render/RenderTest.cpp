/*
 * Draws small scenes on a headless screen and reads pixels back to check what ends up on top and
 * in which colour. The fixture puts a camera over the world origin, and Square adds plain sprites
 * whose pixel positions follow from 100 px per unit. Other tests cover the turn the camera view
 * keeps, materials, overlay passes and the sprite cache. Sorting layers, the resource root and the
 * placeholder names outlive a single test's objects, so the tests that change them also put them
 * back or clear them.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <bit>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/HeadlessScreen.h"
#include "platform/io/Resources.h"
#include "platform/render/Camera.h"
#include "platform/render/Render.h"
#include "platform/scene/Application.h"
#include "platform/scene/GameObject.h"

namespace qv::platform {
namespace {

using testing::Near;
using testing::SolidTexture;

class WorldRendering : public testing::HeadlessScreen {
 protected:
  void SetUp() override {
    // Landscape: 100 px per unit, the world origin at the screen centre (568, 320).
    Open(1136, 640);
    auto* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform().SetLocalPosition({0, 0, -10});
    camera = cameraObject->AddComponent<Camera>();
    // Black makes an uncovered pixel easy to tell, and leaves half transparent colours at exactly
    // half their value.
    camera->SetBackgroundColor(Color::Black());
    camera->FitWorldWidth();
  }
  SpriteRenderer* Square(const char* name, Color color, Vector3 position, int order = 0,
                         const std::string& layer = "Default") {
    auto* go = GameObject::Create(name);
    go->transform().SetLocalPosition(position);
    auto* r = go->AddComponent<SpriteRenderer>();
    r->SetSprite(Sprite::Create(SolidTexture(100, 100, color)));
    r->SetSortingOrder(order);
    r->SetSortingLayerName(layer);
    return r;
  }
  Camera* camera = nullptr;
};

// The view keeps the turn it read from the camera's rotation; whatever turns the camera, its own node or one
// above, the view's turn is the one read afresh, to the bit.
TEST_F(WorldRendering, ViewTurnFollowsEveryRotationOfTheCamera) {
  auto* holder = GameObject::Create("Holder");
  auto* other = GameObject::Create("Other");
  other->transform().SetLocalEulerAngles({0, 0, 45});
  Transform& node = camera->transform();
  // The changes build on one another: each starts from the rotation and parent left by the one
  // before, so their order matters.
  const struct {
    const char* what;
    std::function<void()> make;
  } changes[] = {
      {"the camera turns",
       [&] {
         node.SetLocalEulerAngles({0, 0, 30});
       }},
      {"it turns back",
       [&] {
         node.SetLocalEulerAngles({0, 0, 0});
       }},
      {"a turn of minus zero",
       [&] {
         // -0.0f equals 0.0f in a comparison, so a kept turn that is checked with == would miss
         // this change.
         node.SetLocalRotation({0, 0, -0.0f, 1});
       }},
      {"it hangs under a still node", [&] { node.SetParent(&holder->transform(), false); }},
      {"that node turns",
       [&] {
         // The camera's own local rotation stays as it was; only its parent turns, so watching the
         // camera's node alone is not enough.
         holder->transform().SetLocalEulerAngles({0, 0, -20});
       }},
      {"it moves under a turned node", [&] { node.SetParent(&other->transform(), false); }},
      {"a turn about another axis",
       [&] {
         node.SetLocalEulerAngles({10, 0, 5});
       }},
      {"looking straight down",
       [&] {
         // At 90 degrees about x the turns about y and z fall together, so the z read back need
         // not be 15. That is why the node's own reading is the measure, not the number set here.
         node.SetLocalEulerAngles({90, 0, 15});
       }},
      {"a root again", [&] { node.SetParent(nullptr, true); }},
  };
  for (const auto& change : changes) {
    static_cast<void>(camera->View());  // the turn is kept before the change
    change.make();
    const float plain = node.eulerAngles().z;
    // Comparing the bits also tells -0.0f from 0.0f, which a float comparison would treat as
    // equal.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(camera->View().rotationZ), std::bit_cast<std::uint32_t>(plain))
        << change.what;
  }
}

TEST_F(WorldRendering, SortingLayerThenOrderThenDepthDecideWhatIsOnTop) {
  EXPECT_EQ(Camera::main(), camera);
  SortingLayer::SetLayers({"Background", "Default", "Front"});
  Square("A", Color::Red(), {0, 0, 0}, 5);
  // Created later but with the lower order, so B would win if creation order decided.
  Square("B", Color::Green(), {0, 0, 0}, 1);
  Redraw();
  EXPECT_TRUE(Near(PixelAt(568, 320), Color::Red()));  // higher order in the same layer
  Square("C", Color::Blue(), {0, 0, 0}, -10, "Front");
  Redraw();
  EXPECT_TRUE(Near(PixelAt(568, 320), Color::Blue()));  // a later layer beats any order
  // D is 15 units from the camera at z = -10 and E is 5, with equal layer and order. Three units
  // to the right is pixel 568 + 300 = 868.
  Square("D", Color::White(), {3, 0, 5});
  Square("E", Color(1, 1, 0), {3, 0, -5});
  Redraw();
  EXPECT_TRUE(Near(PixelAt(868, 320), Color(1, 1, 0)));  // nearer the camera on top
  // The layer list is shared, so it is set back for the tests that follow.
  SortingLayer::SetLayers({"Default"});
}

TEST_F(WorldRendering, ColourFlipScaleAndCullingMaskShapeTheSprite) {
  // The left five columns are red and the right five blue, all opaque, so a flip swaps the
  // colours.
  std::vector<std::uint8_t> rgba;
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x)
      for (int c : {x < 5 ? 255 : 0, 0, x < 5 ? 0 : 255, 255}) rgba.push_back(static_cast<std::uint8_t>(c));
  auto* go = GameObject::Create("Half");
  auto* r = go->AddComponent<SpriteRenderer>();
  r->SetSprite(Sprite::Create(Texture::FromRgba(10, 10, rgba), {0.5f, 0.5f}, 10));  // 1 unit square
  Redraw();
  // One unit covers x from 518 to 618, so 540 lies in the left half and 596 in the right.
  EXPECT_TRUE(Near(PixelAt(540, 320), Color::Red()));
  EXPECT_TRUE(Near(PixelAt(596, 320), Color::Blue()));
  r->SetFlipX(true);
  Redraw();
  EXPECT_TRUE(Near(PixelAt(540, 320), Color::Blue()));
  r->SetFlipX(false);
  r->SetColor(Color(1, 1, 1, 0.5f));
  go->transform().SetLocalScale({2, 1, 1});
  Redraw();
  // Doubled in width the sprite spans 468 to 668, so pixel 480 is covered only because of the
  // scale. Red at alpha 0.5 over black gives 0.5.
  EXPECT_TRUE(Near(PixelAt(480, 320), Color(0.5f, 0, 0), 0.03f));  // 2 units wide, half transparent
  go->SetLayer(5);
  // Clears bit 5 alone, so the camera leaves out the sprite's layer and draws the others.
  camera->SetCullingMask(~(1 << 5));
  Redraw();
  EXPECT_TRUE(Near(PixelAt(480, 320), Color::Black()));
}

TEST_F(WorldRendering, ACrossFadingMaterialBlendsTowardsItsSubTexture) {
  auto* r = Square("Sky", Color::Red(), {0, 0, 0});
  auto shared = std::make_shared<Material>(Shader::Find("Custom/TexLerp"));
  r->SetSharedMaterial(shared);
  // Asking for material() gives the renderer a copy of the shared one, so it has to come after
  // SetSharedMaterial; the checks at the end show that the shared material kept its values.
  auto& own = r->material();
  EXPECT_NE(own, shared);  // the renderer's own copy
  own->SetTexture("_SubTex", SolidTexture(8, 8, Color::Blue()));
  // Set by id here and by name further down: both must reach the same property.
  own->SetFloat(Material::PropertyToID("_TexLerp"), 0.5f);
  Redraw();
  // Halfway from red (1, 0, 0) to blue (0, 0, 1) is (0.5, 0, 0.5).
  EXPECT_TRUE(Near(PixelAt(568, 320), Color(0.5f, 0, 0.5f), 0.03f));
  own->SetFloat("_TexLerp", 1);
  Redraw();
  EXPECT_TRUE(Near(PixelAt(568, 320), Color::Blue()));
  EXPECT_TRUE(Near(PixelAt(568 + 60, 320), Color::Black()));  // the sub texture takes the sprite's size
  EXPECT_EQ(shared->GetFloat("_TexLerp"), 0);
  EXPECT_EQ(Shader::Find("Hidden/Nothing"), nullptr);
  EXPECT_FALSE(shared->HasProperty("_SubTex"));
}

TEST_F(WorldRendering, OverlayPassesDrawOnTopUntilTheirOwnerIsGone) {
  Square("A", Color::Red(), {0, 0, 0});
  auto* owner = GameObject::Create("Fade");
  auto* component = owner->AddComponent<SpriteRenderer>();
  // The pass is tied to the component and is never removed by hand; destroying the owner has to
  // end it.
  Gui::AddPass(component, [] { Gui::FillRect(Rect{0, 0, 1136, 640}, Color(0, 0, 0, 1)); });
  Redraw();
  EXPECT_TRUE(Near(PixelAt(568, 320), Color::Black()));
  Destroy(owner);
  Frames(1);
  Redraw();
  EXPECT_TRUE(Near(PixelAt(568, 320), Color::Red()));
}

TEST_F(WorldRendering, SpritesComeFromTheResourcesOrAsPlaceholders) {
  auto root = std::filesystem::temp_directory_path() / ("qv-sprites-" + std::to_string(::getpid()));
  std::filesystem::create_directories(root / "Enemies");
  auto png = SolidTexture(20, 10, Color::Green())->EncodeToPng();
  ASSERT_FALSE(png.empty());
  std::ofstream(root / "Enemies" / "slime.png", std::ios::binary)
      .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  Resources::SetRoot(root);
  // Clears names counted by earlier tests, as the list is compared whole below.
  Sprite::ForgetPlaceholders();
  auto slime = Sprite::Find("Enemies/slime");
  ASSERT_TRUE(slime);
  EXPECT_FALSE(slime->placeholder);
  // 20 x 10 pixels at 100 pixels per unit.
  EXPECT_EQ(slime->Size(), Vector2(0.2f, 0.1f));
  EXPECT_EQ(Sprite::Find("Enemies/slime"), slime);  // kept
  // Find reports missing art with null and does not count it; only FindOrPlaceholder makes a box
  // and notes the name.
  EXPECT_EQ(Sprite::Find("Enemies/bat"), nullptr);
  auto bat = Sprite::FindOrPlaceholder("Enemies/bat");
  ASSERT_TRUE(bat);
  EXPECT_TRUE(bat->placeholder);
  Sprite::FindOrPlaceholder("Enemies/slime");
  // Only the missing art is counted, once, and stays counted when its box is unloaded.
  EXPECT_EQ(Sprite::PlaceholderNames(), std::vector<std::string>{"Enemies/bat"});
  // The test's own references must go first, or the two sprites would still be in use and
  // UnloadUnused would not return 2.
  slime.reset();
  bat.reset();
  EXPECT_EQ(Sprite::UnloadUnused(), 2);
  EXPECT_EQ(Sprite::PlaceholderNames(), std::vector<std::string>{"Enemies/bat"});
  Sprite::ForgetPlaceholders();
  EXPECT_TRUE(Sprite::PlaceholderNames().empty());
  Sprite::FindOrPlaceholder("Enemies/bat");
  EXPECT_EQ(Sprite::PlaceholderNames(), std::vector<std::string>{"Enemies/bat"});
  Sprite::UnloadUnused();
  // The root is shared too, so it is pointed back at the real assets before the temporary folder
  // is deleted.
  Resources::SetRoot(Application::ResourceRoot() / "assets");
  std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace qv::platform
