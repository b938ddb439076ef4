#include "layout/LayoutCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <sstream>

#include "platform/render/AnimatedLook.h"
#include "platform/render/Render.h"
#include "platform/render/RenderText.h"
#include "platform/render/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiSelectable.h"
#include "platform/ui/UiText.h"

namespace qv::testing {

using namespace qv::platform;

namespace {

// A box in output pixels, top-left origin.
struct Box {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  float width() const { return x1 - x0; }
  float height() const { return y1 - y0; }
  bool Empty() const { return x1 <= x0 || y1 <= y0; }
  Box Intersect(const Box& o) const {
    return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
  }
  bool Within(const Box& o, float slack) const {
    return x0 >= o.x0 - slack && y0 >= o.y0 - slack && x1 <= o.x1 + slack && y1 <= o.y1 + slack;
  }
};

Box Bounds(std::initializer_list<Vector2> points) {
  Box b{1e9f, 1e9f, -1e9f, -1e9f};
  for (Vector2 p : points) {
    b.x0 = std::min(b.x0, p.x);
    b.y0 = std::min(b.y0, p.y);
    b.x1 = std::max(b.x1, p.x);
    b.y1 = std::max(b.y1, p.y);
  }
  return b;
}

Box ScreenBox() { return {0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())}; }

// The rect of an element in output pixels (top-left origin).
std::optional<Box> RectBox(const RectTransform& rt) {
  Vector2 c[4];
  if (!rt.GetScreenCorners(c)) return std::nullopt;
  const float h = static_cast<float>(Screen::Height());
  return Bounds({{c[0].x, h - c[0].y}, {c[1].x, h - c[1].y}, {c[2].x, h - c[2].y}, {c[3].x, h - c[3].y}});
}

std::string PathOf(const GameObject& object) {
  std::string path = object.name();
  for (Transform* t = object.transform().parent(); t; t = t->parent()) path = t->gameObject().name() + "/" + path;
  return path;
}

bool IsUnder(const GameObject& object, const GameObject& ancestor) {
  for (const Transform* t = &object.transform(); t; t = t->parent())
    if (&t->gameObject() == &ancestor) return true;
  return false;
}

std::string Hex(Color c) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x", Color::ToByte(c.r), Color::ToByte(c.g), Color::ToByte(c.b));
  return buffer;
}

std::string Number(double value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.1f", value);
  return buffer;
}

double Luminance(Color c) {
  auto channel = [](float v) {
    double s = std::clamp(static_cast<double>(v), 0.0, 1.0);
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

// What the walk down a canvas carries, as the canvas pass does.
struct Walk {
  float alpha = 1;
  AnimatedLook look;
  bool blocks = true;
  std::optional<Box> clip;
  std::string clipPath;
};

// A panel or box drawn over the screen in solid colour: whatever it covers and was drawn before it is hidden.
struct SeenCover {
  const GameObject* object = nullptr;
  Box box;
  int order = 0;
};

struct SeenText {
  Text* text = nullptr;
  int order = 0;
  const Canvas* canvas = nullptr;
  std::string path;
  Box rect, ink, visible;
  Color color;  // as drawn, alpha included
  std::vector<Color> runColors;
  int pixelSize = 0;
  bool large = false;
  bool shadow = false;  // a copy of a later text drawn a little off it, as its drop shadow
};

struct SeenControl {
  Selectable* control = nullptr;
  int order = 0;
  std::string path;
  Box rect, visible;
  bool seeThrough = false;  // a tap area with a clear face: what lies under it still shows
};

struct Collector {
  Display& display;
  std::vector<LayoutFault>& faults;
  std::vector<SeenText> texts;
  std::vector<SeenControl> controls;
  std::vector<SeenCover> covers;
  int order = 0;  // graphics in drawing order

  void Add(std::string check, std::string path, std::string detail) {
    faults.push_back({std::move(check), std::move(path), std::move(detail)});
  }

  void Visit(Transform& t, const Canvas& canvas, Walk walk) {
    GameObject& go = t.gameObject();
    if (!go.activeSelf()) return;
    auto* rt = go.GetComponent<RectTransform>();
    go.ForEachComponent<CanvasGroup>([&walk](CanvasGroup* g) {
      if (!g->enabled()) return;
      walk.alpha = g->ignoreParentGroups() ? g->alpha() : walk.alpha * g->alpha();
      walk.blocks = g->ignoreParentGroups() ? g->blocksRaycasts() : walk.blocks && g->blocksRaycasts();
    });
    walk.look = AnimatedLook::Compose(walk.look, go);
    if (auto* mask = go.GetComponent<RectMask2D>(); mask && mask->enabled() && rt)
      if (auto box = RectBox(*rt)) {
        walk.clip = walk.clip ? walk.clip->Intersect(*box) : *box;
        walk.clipPath = PathOf(go);
      }
    if (rt && walk.alpha * walk.look.tint.a > 0.05f) {
      go.ForEachComponent<Graphic>([&](Graphic* g) {
        ++order;
        auto* image = dynamic_cast<Image*>(g);
        if (!image || !image->enabled()) return;
        auto box = RectBox(*rt);
        if (!box) return;
        // A modal's shade (it takes the touches of the whole screen) leaves what it dims behind the modal, out of
        // the check, as the dialogs' own shades leave the screen under them.
        if (image->raycastTarget() && walk.blocks && ScreenBox().Within(*box, 2)) {
          covers.push_back({&go, *box, order});
          return;
        }
        if (image->color().a * walk.alpha * walk.look.tint.a < 0.9f) return;
        if (image->sprite() && image->type() != Image::Type::Sliced) return;  // a picture's corners may be clear
        covers.push_back({&go, walk.clip ? box->Intersect(*walk.clip) : *box, order});
      });
      if (auto* text = go.GetComponent<Text>(); text && text->enabled()) SeeText(*text, *rt, canvas, walk);
      if (auto* control = go.GetComponent<Selectable>(); control && control->enabled() && walk.blocks)
        SeeControl(*control, *rt, walk);
    }
    for (Transform* child : t.children()) Visit(*child, canvas, walk);
  }

  void SeeText(Text& text, RectTransform& rt, const Canvas& canvas, const Walk& walk) {
    if (text.text().find_first_not_of(" \n\t") == std::string::npos) return;
    auto rect = RectBox(rt);
    if (!rect) return;
    Box shown = walk.clip ? rect->Intersect(*walk.clip) : *rect;
    if (shown.Intersect(ScreenBox()).Empty()) return;  // scrolled or slid out of sight
    const float scale = canvas.scaleFactor() > 0 ? canvas.scaleFactor() : 1;
    TextStyle style;
    style.font = text.font();
    style.pixelSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(text.fontSize()) * scale)));
    style.fontStyle = text.fontStyle();
    style.lineSpacing = text.lineSpacing();
    style.richText = text.supportRichText();
    style.horizontalOverflow = text.horizontalOverflow();
    style.verticalOverflow = text.verticalOverflow();
    style.alignment = text.alignment();
    const Rect r = rt.rect();
    const float maxWidth = r.width * scale, maxHeight = r.height * scale;
    const TextLayout drawn = LayoutText(text.text(), style, maxWidth, maxHeight);
    TextStyle whole = style;
    whole.verticalOverflow = VerticalWrapMode::Overflow;
    const TextLayout all = LayoutText(text.text(), whole, maxWidth, 0);
    const std::string path = PathOf(text.gameObject());

    // Fit: every line shown, none wider than the rect it wraps in, none taller than the rect.
    if (drawn.lines.size() < all.lines.size())
      Add("fit", path,
          "shows " + std::to_string(drawn.lines.size()) + " of " + std::to_string(all.lines.size()) + " lines: \"" +
              text.text() + "\"");
    if (style.horizontalOverflow == HorizontalWrapMode::Wrap && all.width > maxWidth + 1.5f)
      Add("fit", path,
          "a word is " + Number((all.width - maxWidth) / scale) + " wider than its rect: \"" + text.text() + "\"");
    const float padding = 0.3f * static_cast<float>(style.pixelSize);  // the line box's space above and below ink
    if (style.verticalOverflow == VerticalWrapMode::Truncate && drawn.height - padding > maxHeight + 1.5f)
      Add("fit", path,
          "its lines are " + Number((drawn.height - maxHeight) / scale) + " taller than its rect: \"" + text.text() +
              "\"");

    // Where the drawn lines land, placed in the rect as the text places them.
    const float w = drawn.width / scale, h = drawn.height / scale;
    const int column = static_cast<int>(style.alignment) % 3, row = static_cast<int>(style.alignment) / 3;
    const float x = column == 0 ? r.x : column == 1 ? r.x + (r.width - w) / 2 : r.xMax() - w;
    const float y = row == 0 ? r.yMax() - h : row == 1 ? r.y + (r.height - h) / 2 : r.y;
    UiDrawContext context{display, canvas, 1, nullptr, scale, nullptr};
    const Vector2 a = context.ToPixels(rt, {x, y}), b = context.ToPixels(rt, {x + w, y + h});
    Box ink = Bounds({a, b});
    // The line box holds space above the capitals and below the descenders: the ink is a little smaller.
    const float trim = std::min(0.2f * static_cast<float>(style.pixelSize), ink.height() / 4);
    ink.y0 += trim;
    ink.y1 -= trim;

    const bool scrolled = walk.clip && !rect->Within(*walk.clip, 1.5f);  // a list's row partly out of its view
    if (!scrolled && !ink.Within(ScreenBox(), 1.5f))
      Add("clip", path, "runs past the screen's edge: \"" + text.text() + "\"");
    if (walk.clip && !scrolled && !ink.Within(*walk.clip, 1.5f))
      Add("clip", path, "cut by the mask of " + walk.clipPath + ": \"" + text.text() + "\"");

    SeenText seen;
    seen.text = &text;
    seen.order = order;
    seen.canvas = &canvas;
    seen.path = path;
    seen.rect = *rect;
    seen.ink = ink;
    seen.visible = (walk.clip ? ink.Intersect(*walk.clip) : ink).Intersect(ScreenBox());
    Color tint = walk.look.tint * text.tintColor();
    seen.color = text.color() * tint;
    seen.color.a *= walk.alpha;
    for (const auto& line : drawn.lines)
      for (const auto& run : line.runs)
        if (run.hasColor) {
          Color c = run.color * tint;
          c.a = run.color.a * seen.color.a;
          seen.runColors.push_back(c);
        }
    seen.pixelSize = style.pixelSize;
    const bool bold = style.fontStyle == FontStyle::Bold || style.fontStyle == FontStyle::BoldAndItalic;
    seen.large = text.fontSize() >= 24 || (bold && text.fontSize() >= 19);
    if (!seen.visible.Empty()) texts.push_back(std::move(seen));
  }

  void SeeControl(Selectable& control, RectTransform& rt, const Walk& walk) {
    if (!control.IsInteractable()) return;
    Graphic* face = control.targetGraphic();
    if (!face || !face->enabled() || !face->raycastTarget() || !face->gameObject().activeInHierarchy()) return;
    auto rect = RectBox(rt);
    if (!rect) return;
    Box visible = (walk.clip ? rect->Intersect(*walk.clip) : *rect).Intersect(ScreenBox());
    if (visible.Empty()) return;
    controls.push_back({&control, order, PathOf(control.gameObject()), *rect, visible, face->color().a <= 0.0f});
  }
};

// Whether a solid box drawn later than `order` covers the centre of `box` (the element's own children aside).
bool Hidden(const std::vector<SeenCover>& covers, const Box& box, int order, const GameObject& owner) {
  const float x = (box.x0 + box.x1) / 2, y = (box.y0 + box.y1) / 2;
  return std::any_of(covers.begin(), covers.end(), [&](const SeenCover& c) {
    return c.order > order && x >= c.box.x0 && x <= c.box.x1 && y >= c.box.y0 && y <= c.box.y1 &&
           !IsUnder(*c.object, owner);
  });
}

bool OnScreen(const Canvas& canvas, const LayoutCheckOptions& options) {
  if (options.scenes.empty()) return true;
  const std::string& scene = canvas.gameObject().scene().name();
  return std::find(options.scenes.begin(), options.scenes.end(), scene) != options.scenes.end();
}

// A text drawn under a copy of itself a few pixels off is that copy's shadow: it belongs to what lies behind.
void MarkShadows(std::vector<SeenText>& texts) {
  for (std::size_t i = 0; i < texts.size(); ++i)
    for (std::size_t j = i + 1; j < texts.size() && !texts[i].shadow; ++j) {
      const SeenText &a = texts[i], &b = texts[j];
      const float reach = std::max(3.0f, 0.15f * static_cast<float>(b.pixelSize));
      texts[i].shadow = a.canvas == b.canvas && a.text->text() == b.text->text() && a.pixelSize == b.pixelSize &&
                        std::fabs(a.ink.x0 - b.ink.x0) <= reach && std::fabs(a.ink.y0 - b.ink.y0) <= reach;
    }
}

void CheckOverlaps(const std::vector<SeenText>& texts, std::vector<LayoutFault>& faults) {
  for (std::size_t i = 0; i < texts.size(); ++i)
    for (std::size_t j = i + 1; j < texts.size(); ++j) {
      if (texts[i].canvas != texts[j].canvas || texts[i].shadow || texts[j].shadow) continue;
      Box both = texts[i].visible.Intersect(texts[j].visible);
      if (both.width() > 2 && both.height() > 2)
        faults.push_back(
            {"overlap", texts[j].path,
             "\"" + texts[j].text->text() + "\" over " + texts[i].path + " \"" + texts[i].text->text() + "\""});
    }
}

void CheckControls(const std::vector<SeenControl>& controls, std::vector<LayoutFault>& faults) {
  const Box screen = ScreenBox();
  for (const SeenControl& seen : controls) {
    const float h = static_cast<float>(Screen::Height());
    const Vector2 centre{(seen.visible.x0 + seen.visible.x1) / 2, h - (seen.visible.y0 + seen.visible.y1) / 2};
    auto hits = RaycastUi(centre);
    if (hits.empty() || !hits.front().gameObject) continue;
    const GameObject& top = *hits.front().gameObject;
    if (IsUnder(top, seen.control->gameObject())) continue;
    // A blocker over the whole screen (a dialog's shade) holds everything below on purpose.
    if (auto* rt = top.GetComponent<RectTransform>())
      if (auto box = RectBox(*rt); box && screen.Within(*box, 2)) continue;
    faults.push_back({"covered", seen.path, "its centre's touch goes to " + PathOf(top)});
  }
}

// A text the player reads with a control drawn over a part of it (a button lying on a name plate, say). A text a
// panel hides (its middle under a solid box that is no part of the control) is not read there at all, a control
// over the whole screen (a dialog's shade), a clear tap area over a window and a text on the control itself are
// meant so.
void CheckTextsUnderControls(const std::vector<SeenText>& texts, const std::vector<SeenControl>& controls,
                             const std::vector<SeenCover>& covers, std::vector<LayoutFault>& faults) {
  const Box screen = ScreenBox();
  for (const SeenText& seen : texts) {
    if (seen.shadow) continue;
    const GameObject& owner = seen.text->gameObject();
    const float x = (seen.visible.x0 + seen.visible.x1) / 2, y = (seen.visible.y0 + seen.visible.y1) / 2;
    for (const SeenControl& control : controls) {
      const GameObject& button = control.control->gameObject();
      if (seen.order > control.order || control.seeThrough || screen.Within(control.rect, 2) || IsUnder(owner, button))
        continue;
      const bool hiddenElsewhere = std::any_of(covers.begin(), covers.end(), [&](const SeenCover& c) {
        return c.order > seen.order && x >= c.box.x0 && x <= c.box.x1 && y >= c.box.y0 && y <= c.box.y1 &&
               !IsUnder(*c.object, owner) && !IsUnder(*c.object, button);
      });
      const Box both = seen.visible.Intersect(control.visible);
      if (!hiddenElsewhere && both.width() > 2 && both.height() > 2)
        faults.push_back({"under", seen.path, "\"" + seen.text->text() + "\" lies under the control " + control.path});
    }
  }
}

// The share of the area behind a text that must reach the ratio: a few pixels of a busy picture may fall short.
constexpr double kContrastQuantile = 0.2;

void CheckContrast(const std::vector<SeenText>& texts, const Texture& behind, std::vector<LayoutFault>& faults) {
  for (const SeenText& seen : texts) {
    if (seen.shadow) continue;
    const int x0 = std::max(0, static_cast<int>(seen.visible.x0)),
              x1 = std::min(behind.Width(), static_cast<int>(std::ceil(seen.visible.x1))),
              y0 = std::max(0, static_cast<int>(seen.visible.y0)),
              y1 = std::min(behind.Height(), static_cast<int>(std::ceil(seen.visible.y1)));
    if (x1 <= x0 || y1 <= y0) continue;
    const int step = std::max(1, static_cast<int>(std::sqrt((x1 - x0) * (y1 - y0) / 1500.0)));
    std::vector<Color> colors{seen.color};
    colors.insert(colors.end(), seen.runColors.begin(), seen.runColors.end());
    const double needed = seen.large ? 3.0 : 4.5;
    for (Color fg : colors) {
      std::vector<std::pair<double, Color>> ratios;
      for (int y = y0; y < y1; y += step)
        for (int x = x0; x < x1; x += step) {
          Color bg = behind.GetPixel(x, y);
          Color over(fg.r * fg.a + bg.r * (1 - fg.a), fg.g * fg.a + bg.g * (1 - fg.a), fg.b * fg.a + bg.b * (1 - fg.a),
                     1);
          ratios.emplace_back(ContrastRatio(over, bg), bg);
        }
      if (ratios.empty()) continue;
      auto at = ratios.begin() + static_cast<std::ptrdiff_t>(kContrastQuantile * static_cast<double>(ratios.size()));
      std::nth_element(ratios.begin(), at, ratios.end(),
                       [](const auto& a, const auto& b) { return a.first < b.first; });
      if (at->first < needed)
        faults.push_back({"contrast", seen.path,
                          Number(at->first) + ":1 (needs " + Number(needed) + ":1), " + Hex(fg) + " at alpha " +
                              Number(fg.a) + " on " + Hex(at->second) + ": \"" + seen.text->text() + "\""});
    }
  }
}

}  // namespace

double ContrastRatio(Color a, Color b) {
  double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::vector<LayoutFault> CheckLayout(Display& display, const LayoutCheckOptions& options) {
  std::vector<LayoutFault> faults;
  Canvas::ForceUpdateCanvases();
  Collector collector{display, faults, {}, {}, {}};
  for (Canvas* canvas : Canvas::ActiveRootCanvases())
    if (OnScreen(*canvas, options)) collector.Visit(canvas->transform(), *canvas, Walk{});
  std::erase_if(collector.controls, [&](const SeenControl& c) {
    return Hidden(collector.covers, c.visible, c.order, c.control->gameObject());
  });
  // Before the texts a cover hides go: a control's own face may be what hides one.
  CheckTextsUnderControls(collector.texts, collector.controls, collector.covers, faults);
  std::erase_if(collector.texts,
                [&](const SeenText& t) { return Hidden(collector.covers, t.visible, t.order, t.text->gameObject()); });
  MarkShadows(collector.texts);
  CheckOverlaps(collector.texts, faults);
  CheckControls(collector.controls, faults);

  // What lies behind the texts: the same frame drawn without them.
  for (const SeenText& seen : collector.texts)
    if (!seen.shadow) seen.text->SetEnabled(false);
  RenderSystem::RenderFrame();
  auto behind = display.ReadPixels();
  for (const SeenText& seen : collector.texts)
    if (!seen.shadow) seen.text->SetEnabled(true);
  RenderSystem::RenderFrame();
  if (behind) CheckContrast(collector.texts, *behind, faults);
  return faults;
}

std::string Describe(const std::vector<LayoutFault>& faults) {
  std::ostringstream out;
  for (const LayoutFault& f : faults) out << "  [" << f.check << "] " << f.path << ": " << f.detail << "\n";
  return out.str();
}

}  // namespace qv::testing
