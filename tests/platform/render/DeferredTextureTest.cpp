// The art's pictures are decoded (or made) only when their pixels are needed, and let go again once the renderer
// holds a copy: what is drawn and read stays the same picture.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/HeadlessScreen.h"
#include "platform/render/Camera.h"
#include "platform/render/Render.h"
#include "platform/scene/GameObject.h"

namespace qv::platform {
namespace {

using testing::Near;

namespace fs = std::filesystem;

// Four pixels of different colours in a 2 x 2 image: a decoder that mixes up rows, columns or channels shows.
std::shared_ptr<Texture> Checker() {
  // Row y = 0 comes first, two pixels of four channels each; the last alpha of 128 shows whether
  // partial transparency survives.
  const std::vector<std::uint8_t> rgba = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 128};
  return Texture::FromRgba(2, 2, rgba, "checker");
}

// Gives each test a 200 x 200 screen and a folder of its own for picture files. The process id in
// the folder's name keeps test processes that run side by side apart.
class DeferredTexture : public testing::HeadlessScreen {
 protected:
  void SetUp() override {
    Open(200, 200);
    fs::create_directories(folder);
  }
  void TearDown() override {
    // The screen goes first and the files last, since a deferred texture may still go back to its
    // file for pixels.
    HeadlessScreen::TearDown();
    fs::remove_all(folder);
  }
  fs::path Write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    fs::path file = folder / name;
    // The stream is a temporary, so it is flushed and closed at the end of this statement, and the
    // file is complete before its path is returned.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return file;
  }
  static void ExpectChecker(const Texture& t) {
    EXPECT_EQ(t.GetPixel(0, 0), Color(1, 0, 0, 1));
    EXPECT_EQ(t.GetPixel(1, 0), Color(0, 1, 0, 1));
    EXPECT_EQ(t.GetPixel(0, 1), Color(0, 0, 1, 1));
    EXPECT_EQ(t.GetPixel(1, 1), Color(1, 1, 1, 128 / 255.0f));
  }
  fs::path folder = fs::temp_directory_path() / ("qv-deferred-" + std::to_string(::getpid()));
};

TEST_F(DeferredTexture, APngIsDecodedWhenItsPixelsAreFirstRead) {
  auto texture = Texture::LoadWhenNeeded(Write("checker.png", Checker()->EncodeToPng()));
  ASSERT_TRUE(texture);
  // Size and name must be known without decoding, which is why they are asked for before Decoded()
  // is checked; the first GetPixel in ExpectChecker is what triggers it.
  EXPECT_EQ(texture->Width(), 2);
  EXPECT_EQ(texture->Height(), 2);
  EXPECT_EQ(texture->Name(), "checker");
  EXPECT_FALSE(texture->Decoded());
  ExpectChecker(*texture);
  EXPECT_TRUE(texture->Decoded());
}

TEST_F(DeferredTexture, ADrawnPictureLetsItsPixelsGoAndReadsThemAgainWhenAsked) {
  auto texture = Texture::LoadWhenNeeded(Write("red.png", testing::SolidTexture(50, 50, Color::Red())->EncodeToPng()));
  ASSERT_TRUE(texture);
  auto* cameraObject = GameObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  // With the camera over the origin, the sprite at the origin lands on the middle of the 200 x 200
  // screen, pixel (100, 100).
  cameraObject->transform().SetLocalPosition({0, 0, -10});
  cameraObject->AddComponent<Camera>()->FitWorldWidth();
  GameObject::Create("Red")->AddComponent<SpriteRenderer>()->SetSprite(Sprite::Create(texture));
  Redraw();
  EXPECT_TRUE(Near(PixelAt(100, 100), Color::Red()));
  EXPECT_FALSE(texture->Decoded());  // the renderer holds the copy that is drawn
  // A second frame has to draw from the renderer's copy, as the texture no longer holds its
  // pixels.
  Redraw();
  EXPECT_TRUE(Near(PixelAt(100, 100), Color::Red()));
  // Reading a pixel now needs the file again, so it must still be in the folder.
  EXPECT_EQ(texture->GetPixel(10, 10), Color::Red());
}

TEST_F(DeferredTexture, FilesThatAreNoPictureOrBreakOffGiveNoneOrATransparentOne) {
  const std::vector<std::uint8_t> png = Checker()->EncodeToPng();
  // Guards the slices below, which take the first 33 bytes and drop the last 20.
  ASSERT_GT(png.size(), 40u);
  std::vector<std::uint8_t> zeroWide = png;
  // In a PNG the width is the four bytes at offset 16, after the 8 byte signature and the length
  // and type of the header chunk.
  zeroWide[16] = zeroWide[17] = zeroWide[18] = zeroWide[19] = 0;
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
    bool loads;
  };
  // The text is 25 bytes, long enough to reach past the width and height fields, so length alone
  // cannot turn it away. 33 bytes are the signature (8) plus the whole header chunk (25): the size
  // is readable but no pixels follow. Dropping 20 bytes removes the 12 byte end chunk and 8 bytes
  // before it.
  const std::vector<Case> cases = {
      {"text",
       {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!', '!',
        '!', '!', '!', '!', '!', '!', '!', '!', '!', '!', '!', '!'},
       false},
      {"a header only", {png.begin(), png.begin() + 33}, true},
      {"a body cut short", {png.begin(), png.end() - 20}, true},
      {"no width", zeroWide, false},
      {"empty", {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto texture = Texture::LoadWhenNeeded(Write("bad.png", c.bytes));
    ASSERT_EQ(texture != nullptr, c.loads);
    if (!texture) continue;
    // A file with a good header keeps its stated size even though its pixels cannot be decoded.
    EXPECT_EQ(texture->Width(), 2);
    EXPECT_EQ(texture->GetPixel(0, 0).a, 0);  // transparent, and said so in the log
    EXPECT_EQ(texture->GetPixel(1, 1).a, 0);
  }
}

TEST_F(DeferredTexture, IsMadeOnceWhenFirstNeededAndTransparentWhenTheMakingFails) {
  int made = 0;
  auto texture = Texture::Deferred(2, 2, [&] {
    ++made;
    return Checker();
  });
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->Width(), 2);
  EXPECT_EQ(made, 0);
  ExpectChecker(*texture);
  // The second reading must be served from the picture already made, so the count stays at 1.
  ExpectChecker(*texture);
  EXPECT_EQ(made, 1);

  struct Case {
    const char* what;
    std::function<std::shared_ptr<Texture>()> make;
  };
  // A maker can fail by returning null or by returning a picture that is not the promised 2 x 2;
  // both must end the same way.
  const std::vector<Case> failures = {
      {"nothing made", [] { return nullptr; }},
      {"another size", [] { return testing::SolidTexture(3, 2, Color::Red()); }},
  };
  for (const Case& c : failures) {
    SCOPED_TRACE(c.what);
    int calls = 0;
    auto failed = Texture::Deferred(2, 2, [&] {
      ++calls;
      return c.make();
    });
    EXPECT_EQ(failed->GetPixel(0, 0), Color::Clear());
    EXPECT_EQ(failed->GetPixel(1, 1), Color::Clear());
    EXPECT_EQ(calls, 1);  // never tried again
  }
  // A size without area is refused at once with null, rather than giving a texture that fails
  // later.
  EXPECT_EQ(Texture::Deferred(0, 2, [] { return Checker(); }), nullptr);
}

}  // namespace
}  // namespace qv::platform
