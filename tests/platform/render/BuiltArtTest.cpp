// The art the build rasterised from assets/art/: every image decodes, is not blank, and all of them are laid out
// on one contact sheet (build/<preset>/art-contact-sheet.png) for looking at the style as a whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "platform/io/Resources.h"
#include "platform/render/RenderText.h"
#include "platform/render/Sprite.h"

namespace qv::platform {
namespace {
namespace fs = std::filesystem;

// Worn parts that are empty on purpose: no headgear, and the default body (the plain hero).
const std::set<std::string> kEmptyOnPurpose = {"Costumes/none/none_hed", "Costumes/default/jk_Overall"};

struct Sheet {
  int cell = 112, label = 16, columns = 16;
  int width = 0, height = 0;
  int clipTop = 0, clipBottom = 1 << 30;  // rows drawn into
  std::vector<std::uint8_t> rgba;

  void Begin(std::size_t count) {
    int rows = static_cast<int>((count + columns - 1) / columns);
    width = columns * cell;
    height = rows * (cell + label);
    rgba.assign(static_cast<std::size_t>(width) * height * 4, 0);
    for (int y = 0; y < height; ++y)  // a soft checker, so both light and dark art shows
      for (int x = 0; x < width; ++x) {
        bool dark = ((x / 16) + (y / 16)) % 2 == 0;
        Put(x, y, dark ? Color(0.78f, 0.84f, 0.9f, 1) : Color(0.86f, 0.9f, 0.95f, 1));
      }
  }
  void Put(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    auto* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    float a = c.a;
    auto blend = [a](std::uint8_t under, float over) {
      return Color::ToByte(over * a + (static_cast<float>(under) / 255.0f) * (1 - a));
    };
    p[0] = blend(p[0], c.r);
    p[1] = blend(p[1], c.g);
    p[2] = blend(p[2], c.b);
    p[3] = 255;
  }
  // Draws the texture scaled (nearest pixel) with its top-left at (ox, oy); true when any drawn pixel shows.
  bool Draw(const Texture& texture, int ox, int oy, float scale) {
    int w = std::max(1, static_cast<int>(texture.Width() * scale));
    int h = std::max(1, static_cast<int>(texture.Height() * scale));
    bool visible = false;
    for (int y = std::max(0, std::max(clipTop, 0) - oy); y < h && oy + y < std::min(height, clipBottom); ++y)
      for (int x = std::max(0, -ox); x < w && ox + x < width; ++x) {
        Color c = texture.GetPixel(static_cast<int>((x + 0.5f) / scale), static_cast<int>((y + 0.5f) / scale));
        if (c.a > 0.05f) visible = true;
        Put(ox + x, oy + y, c);
      }
    return visible;
  }
  // Scales the texture into cell `index`, keeping its aspect.
  bool Place(int index, const Texture& texture) {
    int cx = (index % columns) * cell, cy = (index / columns) * (cell + label);
    float scale =
        std::min(1.0f, static_cast<float>(cell - 8) / static_cast<float>(std::max(texture.Width(), texture.Height())));
    int w = static_cast<int>(texture.Width() * scale), h = static_cast<int>(texture.Height() * scale);
    return Draw(texture, cx + (cell - w) / 2, cy + (cell - h) / 2, scale);
  }
  void Label(int index, const std::string& text) {
    TextStyle style;
    style.pixelSize = 10;
    style.alignment = TextAnchor::MiddleCenter;
    style.richText = false;
    auto layout = LayoutText(text, style, static_cast<float>(cell - 4), static_cast<float>(label));
    auto image = RasterizeText(layout, style, Color(0.15f, 0.12f, 0.2f, 1));
    if (!image) return;
    int cx = (index % columns) * cell + (cell - image->Width()) / 2, cy = (index / columns) * (cell + label) + cell;
    for (int y = 0; y < image->Height(); ++y)
      for (int x = 0; x < image->Width(); ++x) Put(cx + x, cy + y, image->GetPixel(x, y));
  }
};

TEST(BuiltArt, EveryImageDecodesShowsSomethingAndLandsOnTheContactSheet) {
  const fs::path root = Resources::BuiltRoot();
  ASSERT_TRUE(fs::is_directory(root)) << root.string();
  std::vector<std::string> paths;
  for (const auto& entry : fs::recursive_directory_iterator(root))
    if (entry.is_regular_file() && entry.path().extension() == ".png")
      paths.push_back(fs::relative(entry.path(), root).replace_extension().generic_string());
  std::sort(paths.begin(), paths.end());
  ASSERT_GT(paths.size(), 100u);

  Sheet sheet;
  sheet.Begin(paths.size());
  for (std::size_t i = 0; i < paths.size(); ++i) {
    SCOPED_TRACE(paths[i]);
    auto texture = Texture::Load(root / (paths[i] + ".png"));
    ASSERT_TRUE(texture);
    EXPECT_GE(std::min(texture->Width(), texture->Height()), 32);
    bool visible = sheet.Place(static_cast<int>(i), *texture);
    EXPECT_EQ(visible, !kEmptyOnPurpose.contains(paths[i]));
    sheet.Label(static_cast<int>(i), paths[i].substr(paths[i].find_last_of('/') + 1));
  }
  auto png = Texture::FromRgba(sheet.width, sheet.height, sheet.rgba, "art-contact-sheet")->EncodeToPng();
  ASSERT_FALSE(png.empty());
  std::ofstream(root.parent_path() / "art-contact-sheet.png", std::ios::binary)
      .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

// Three areas as a landscape stage would stack them (sky, far ground, ground, the hero, a companion, an enemy,
// shots, a hit and points),
// written to build/<preset>/art-stage-preview.png: the layers must meet and the figures must read in front.
TEST(BuiltArt, StagePreviewStacksTheLayers) {
  const fs::path root = Resources::BuiltRoot();
  struct Area {
    const char* sky;
    const char* theme;
    const char* enemy;
  };
  const Area areas[] = {{"sky_a_a", "meadow", "Puffball"},
                        {"sky_b_volcano", "volcano", "Emberling"},
                        {"sky_e_starfield", "starfield", "Comet"}};
  const int frameW = 1136, frameH = 640;
  Sheet sheet;
  sheet.width = frameW;
  sheet.height = frameH * 3;
  sheet.rgba.assign(static_cast<std::size_t>(sheet.width) * sheet.height * 4, 0);
  auto load = [&root](const std::string& path) {
    auto texture = Texture::Load(root / (path + ".png"));
    EXPECT_TRUE(texture) << path;
    return texture;
  };
  for (int i = 0; i < 3; ++i) {
    const Area& area = areas[i];
    const int top = i * frameH, groundTop = top + frameH - 220;
    std::vector<std::pair<std::string, std::pair<int, int>>> layers = {
        {std::string("Backgrounds/Skys/") + area.sky, {0, groundTop + 140 - 1400}},
        {std::string("Backgrounds/Grounds/groundfar_") + area.theme, {0, groundTop + 100 - 480}},
        {std::string("Backgrounds/Grounds/ground_") + area.theme, {0, groundTop}},
        {"Companions/FoxKit", {150, groundTop + 52 - 128}},
        {"MiboSprites/MiboDefault", {260, groundTop + 56 - 160}},
        {std::string("Enemies/") + area.enemy, {800, groundTop + 56 - 160}},
        // A moment of the fight: the hero's and the fox's shots on the way, one landing, points flying home.
        {"Bullets/MiboBullet", {470, groundTop - 90}},
        {"Bullets/CompanionFox", {400, groundTop - 170}},
        {"Effects/HitEffect", {760, groundTop - 110}},
        {"Points/PointEffect", {640, groundTop - 200}},
        {"Points/PointEffectSmall", {560, groundTop - 240}}};
    if (i == 0) {
      layers.insert(layers.begin() + 1, {"Backgrounds/Skys/sky_a_b", {0, groundTop + 140 - 1400}});
      layers.insert(layers.begin() + 2, {"Backgrounds/Skys/sky_a_c", {0, groundTop + 140 - 1400}});
    }
    for (const auto& [path, at] : layers) {
      auto texture = load(path);
      if (!texture) continue;
      sheet.clipTop = top;  // only the rows of this frame
      sheet.clipBottom = top + frameH;
      sheet.Draw(*texture, at.first, at.second, 1.0f);
    }
  }
  auto png = Texture::FromRgba(sheet.width, sheet.height, sheet.rgba, "art-stage-preview")->EncodeToPng();
  ASSERT_FALSE(png.empty());
  std::ofstream(root.parent_path() / "art-stage-preview.png", std::ios::binary)
      .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

// Skies and grounds scroll as strips of repeated tiles: the last column must run on into the first.
TEST(BuiltArt, BackgroundTilesMeetSeamlessly) {
  const fs::path folder = Resources::BuiltRoot() / "Backgrounds";
  int checked = 0;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".png") continue;
    SCOPED_TRACE(entry.path().filename().string());
    auto texture = Texture::Load(entry.path());
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Width(), 1136);  // one tile of the scrolling strip
    // A seam is a jump across the tile edge where both sides run smoothly up to it (spiky detail such as
    // grass changes from column to column anyway).
    auto step = [&texture](int x0, int x1, int y) {
      Color p = texture->GetPixel(x0, y), q = texture->GetPixel(x1, y);
      return std::max({std::abs(p.r * p.a - q.r * q.a), std::abs(p.g * p.a - q.g * q.a),
                       std::abs(p.b * p.a - q.b * q.a), std::abs(p.a - q.a)});
    };
    const int last = texture->Width() - 1;
    int rows = 0, seams = 0;
    for (int y = 0; y < texture->Height(); y += 2, ++rows)
      if (step(last, 0, y) > 0.2f && step(last - 1, last, y) < 0.1f && step(0, 1, y) < 0.1f) ++seams;
    EXPECT_LE(seams * 100, rows * 3) << seams << " of " << rows << " rows break at the tile edge";
    ++checked;
  }
  EXPECT_GE(checked, 60);
}

// The screen pieces cut in nine: inside its border every row (and every column) repeats its neighbour, so the
// middle and the edges stretch without smearing a detail.
TEST(BuiltArt, SlicedPiecesRepeatInsideTheirBorders) {
  const fs::path root = Resources::BuiltRoot();
  const std::pair<const char*, int> pieces[] = {
      {"UI/Dialog/Frame", 48},          {"UI/Dialog/Header", 36},        {"UI/Dialog/ListWell", 32},
      {"UI/Buttons/ButtonYes", 32},     {"UI/Buttons/ButtonNo", 32},     {"UI/Buttons/ButtonBlue", 32},
      {"UI/Buttons/ButtonOrange", 32},  {"UI/Gauges/GaugeFrame", 26},    {"UI/Gauges/GaugeFillHp", 18},
      {"UI/Gauges/GaugeFillSkill", 18}, {"UI/Gauges/GaugeFillTime", 18}, {"UI/Gauges/GaugeFillStage", 18}};
  auto same = [](Color p, Color q) {
    return std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b), std::abs(p.a - q.a)}) < 0.02f;
  };
  for (const auto& [path, border] : pieces) {
    SCOPED_TRACE(path);
    auto texture = Texture::Load(root / (std::string(path) + ".png"));
    ASSERT_TRUE(texture);
    const int w = texture->Width(), h = texture->Height();
    ASSERT_GT(w, 2 * border);
    int columns = 0, rows = 0;
    for (int x = border + 1; x < w - border; ++x)
      for (int y = 0; y < h; ++y)
        if (!same(texture->GetPixel(x, y), texture->GetPixel(border, y))) {
          ++columns;
          break;
        }
    if (h > 2 * border)
      for (int y = border + 1; y < h - border; ++y)
        for (int x = 0; x < w; ++x)
          if (!same(texture->GetPixel(x, y), texture->GetPixel(x, border))) {
            ++rows;
            break;
          }
    EXPECT_EQ(columns, 0) << "columns inside the border differ";
    EXPECT_EQ(rows, 0) << "rows inside the border differ";
  }
}

TEST(BuiltArt, ResourcesFindTheBuiltImages) {
  auto file = Resources::SpritePath("enemies/puffball");  // any case, like every resource path
  ASSERT_TRUE(file);
  EXPECT_EQ(file->parent_path().parent_path(), Resources::BuiltRoot());
  auto sprite = Sprite::Find("Enemies/Puffball");
  ASSERT_TRUE(sprite);
  EXPECT_FALSE(sprite->placeholder);
  EXPECT_NEAR(sprite->Size().x, 1.6f, 1e-4f);  // 160 px at 100 px per unit
  sprite.reset();
  Sprite::UnloadUnused();  // the kept sprites are shared by every test of the program
}

}  // namespace
}  // namespace qv::platform
