/*
 * Shows a banner with a new area's name over its scenery and closes it without a button.
 * ShowDialog leaves the area, the background id and a callback in the local cache and loads the
 * scene directly, past the dialog queue. BuildNewArea makes a banner per layout and collects their
 * images and texts in the manager's arrays, which Awake fills from the cache and the background
 * rows. The clip's event or a rotation leads to OnClosed, which runs the callback and unloads the
 * scene.
 */
#include "presentation/dialogs/NewAreaManager.h"

#include <utility>

#include "core/device/DeviceOrientationChecker.h"
#include "core/masterdata/SpreadsheetDataManager.h"
#include "core/save/LocalCacheManager.h"
#include "core/time/SceneTimerExtensions.h"
#include "core/types/Const.h"
#include "platform/io/Log.h"
#include "platform/scene/GameObject.h"
#include "presentation/art/ScreenParts.h"
#include "presentation/scenes/TransitionManager.h"
#include "presentation/widgets/UiKit.h"

namespace qv {

using namespace qv::platform;

namespace {

// Source and Rows hold replaceable functions for the whole run. While one is empty, the sprite
// files or the master data sheet are used instead.
NewAreaManager::SpriteSource& Source() {
  static NewAreaManager::SpriteSource source;
  return source;
}
NewAreaManager::BackgroundRows& Rows() {
  static NewAreaManager::BackgroundRows rows;
  return rows;
}

// A source that is set has the last word, even when it returns null. Otherwise "Sky" looks in
// Backgrounds/Skys/, while "GroundFar" and "Ground" share Backgrounds/Grounds/.
SpritePtr FindSprite(const std::string& kind, const std::string& name) {
  if (Source()) return Source()(kind, name);
  return Sprite::Find((kind == "Sky" ? "Backgrounds/Skys/" : "Backgrounds/Grounds/") + name);
}

void SetAll(const std::vector<Ref<Image>>& images, const std::string& kind, const std::string& name) {
  SpritePtr sprite = FindSprite(kind, name);
  if (!sprite) Log::Error("The new-area overlay has no {} picture \"{}\"; it shows without it", kind, name);
  for (const auto& image : images) {
    if (!image) continue;
    image->SetSprite(sprite);
    // Without a sprite the image's object is switched off, so the frame's own colour shows there
    // instead of a blank image.
    image->gameObject().SetActive(sprite != nullptr);
  }
}

const Color kBannerInk(0.23f, 0.18f, 0.29f);
const Color kNameColor(1, 1, 1);
const Color kLabelColor(1.0f, 0.85f, 0.45f);

}  // namespace

void NewAreaManager::SetSpriteSource(SpriteSource source) { Source() = std::move(source); }
void NewAreaManager::SetBackgroundRows(BackgroundRows rows) { Rows() = std::move(rows); }

void NewAreaManager::ShowDialog(const AreaData& areaData, const StageData& stageData, std::function<void()> callback) {
  LocalCacheManager::Save(AreaDataTag, areaData);
  LocalCacheManager::Save(BackgroundIdTag, stageData.backgroundId);
  // Written on every call, with an empty function when none is given, so a callback left by an
  // earlier showing cannot run for this one.
  LocalCacheManager::Save(CallbackTag, callback ? std::move(callback) : std::function<void()>([] {}));
  if (TransitionManager::ExistsInstance())
    TransitionManager::Instance()->LoadSceneAdditive(GameScenes::NewArea, SceneType::Default);
}

void NewAreaManager::Awake() {
  AreaData area = LocalCacheManager::Load<AreaData>(AreaDataTag, AreaData{});
  int backgroundId = LocalCacheManager::Load<int>(BackgroundIdTag, 0);
  std::shared_ptr<const BackgroundData> row;
  // A failed read leaves row null and ends in the same branch as an unknown id: the pictures are
  // hidden, but the area name below is still set.
  try {
    // The first pair of parentheses fetches the stored function, the second calls it.
    auto rows = Rows() ? Rows()()
                       : SpreadsheetDataManager::Instance().GetBaseDataList<BackgroundData>(Const::BackgroundDataSheet);
    for (const auto& candidate : rows)
      if (candidate && candidate->id == backgroundId) {
        // The first row with the id wins; later duplicates are not looked at.
        row = candidate;
        break;
      }
  } catch (const std::exception& e) {
    Log::Error("The new-area overlay could not read the background rows: {}", e.what());
  }
  if (row) {
    SetAll(skyImageArray, "Sky", row->skyName);
    SetAll(groundFarImageArray, "GroundFar", row->groundFarName);
    SetAll(groundImageArray, "Ground", row->groundName);
  } else {
    Log::Error("The new-area overlay has no background row {}; it shows without pictures", backgroundId);
    for (const auto* list : {&skyImageArray, &groundFarImageArray, &groundImageArray})
      for (const auto& image : *list)
        if (image) image->gameObject().SetActive(false);
  }
  std::string name = ScreenParts::Word(area.nameId);
  for (const auto& text : areaNameTextArray)
    if (text) text->SetText(name);
}

void NewAreaManager::OnChangeDeviceOrientation(DeviceOrientation) {
  if (isFirstChangeDeviceOrientation) {
    isFirstChangeDeviceOrientation = false;
    return;
  }
  // The first report only clears the flag. Any later turn of the screen closes the overlay early
  // rather than laying it out again.
  OnClosed();
}

void NewAreaManager::OnClosed() {
  // The end of the animation and a turn of the screen may both come: the overlay closes once.
  if (closed_) return;
  // Set before the one-frame wait, so a second call within that frame cannot schedule the callback
  // and the unload again.
  closed_ = true;
  SceneTimerExtensions::CallWaitForOneFrame(this, [] {
    // The callback comes from the cache, not from a member, and runs before the unload is
    // requested, so the overlay's scene is still loaded around it.
    auto callback = LocalCacheManager::Load<std::function<void()>>(CallbackTag, {});
    if (callback) callback();
    if (TransitionManager::ExistsInstance()) TransitionManager::Instance()->UnloadScene(GameScenes::NewArea);
  });
}

void BuildNewArea(Scene) {
  using namespace ScreenParts;
  auto* root = GameObject::Create("NewArea");
  auto* manager = root->AddComponent<NewAreaManager>();
  auto* checker = root->AddComponent<DeviceOrientationChecker>();
  // The Ref turns an orientation report that arrives after the manager is gone into a no-op.
  checker->OnChangeDeviceOrientation().AddListener([self = Ref<NewAreaManager>(manager)](DeviceOrientation o) {
    if (self) self->OnChangeDeviceOrientation(o);
  });

  // One layout per screen shape; only the one that fits the screen now is active.
  for (int layout : {UiKit::kLandscape, UiKit::kPortrait}) {
    bool portrait = layout == UiKit::kPortrait;
    Canvas* canvas = FullCanvas(portrait ? "NewAreaPortrait" : "NewAreaLandscape", 90);
    canvas->SetReferenceResolution(UiKit::CanvasSize(portrait));
    checker->canvasScalerArray.push_back(canvas);
    auto* banner = GameObject::Create("Banner", &canvas->transform());
    // Across the canvas.
    Vector2 size = portrait ? Vector2(UiKit::kPortraitCanvas.x, 300) : Vector2(UiKit::kLandscapeCanvas.x, 260);
    banner->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, portrait ? 80.0f : 40.0f}, size);
    auto* frame = Picture("Frame", banner->transform(), nullptr, kBannerInk);
    frame->rectTransform()->Stretch();
    frame->gameObject().AddComponent<RectMask2D>();
    // The anchors span the frame's bottom edge, so a width of 0 means full width, and the bottom
    // pivot lets the picture grow upwards. The far ground takes 0.6 of the banner's height and the
    // near one 0.35: 156 and 91 of 260 in landscape, 180 and 105 of 300 in portrait.
    auto place = [&](Image* image, float bottom, float height) {
      image->rectTransform()->Place({0, 0}, {1, 0}, {0, bottom}, {0, height}, {0.5f, 0});
    };
    Image* sky = Picture("Sky", frame->transform(), nullptr);
    sky->rectTransform()->Place({0, 0}, {1, 1}, {0, 0}, {0, 0});
    Image* far = Picture("GroundFar", frame->transform(), nullptr);
    place(far, 0, size.y * 0.6f);
    Image* ground = Picture("Ground", frame->transform(), nullptr);
    place(ground, 0, size.y * 0.35f);
    manager->skyImageArray.push_back(sky);
    manager->groundFarImageArray.push_back(far);
    manager->groundImageArray.push_back(ground);

    // The words stand on plates over the scenery, whose sky and clouds are as light as they are.
    const Vector2 labelAt{0, -36}, labelSize{600, 44}, nameAt{0, -10}, nameSize{size.x - 40, 90};
    UiKit::Box("LabelPlate", banner->transform(), UiKit::kPlate)
        ->rectTransform()
        ->Place({0.5f, 1}, {0.5f, 1}, labelAt, {labelSize.x / 2, labelSize.y});
    UiKit::Box("NamePlate", banner->transform(), UiKit::kPlate)
        ->rectTransform()
        ->Place({0.5f, 0.5f}, {0.5f, 0.5f}, nameAt, nameSize);
    Text* label = Label("NewAreaLabel", banner->transform(), UiWord(NewAreaManager::NewAreaTextId), 30, kLabelColor);
    label->SetFontStyle(FontStyle::Bold);
    label->rectTransform()->Place({0.5f, 1}, {0.5f, 1}, labelAt, labelSize);
    Text* name = Label("AreaName", banner->transform(), "", portrait ? 52 : 60, kNameColor);
    name->SetFontStyle(FontStyle::Bold);
    name->rectTransform()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, nameAt, nameSize);
    // The text is still empty; Awake writes the area's name into every text collected here.
    manager->areaNameTextArray.push_back(name);

    AnimationClip show("Show", NewAreaManager::ShowSeconds);
    show.Track(AnimatedProperty::Alpha, ShownBetween(0, NewAreaManager::ShowSeconds, 0.35f));
    // The banner unfolds in height from a fifth, overshoots by 5% and settles: in landscape 52,
    // then 273, then 260 units.
    show.Track(AnimatedProperty::ScaleY, AnimationCurve({{0, 0.2f}, {0.3f, 1.05f}, {0.45f, 1}}));
    show.Event(1.0f, "OnClosed");
    Animator* animator = PlayClip(*banner, show);
    // Both layouts' animators report to the one manager, whose OnClosed accepts the first call
    // only.
    animator->AddEventHandler(manager, "OnClosed", [manager](const AnimationEvent&) { manager->OnClosed(); });
    // The comparison holds for exactly one of the two passes, so one canvas starts active.
    canvas->gameObject().SetActive(portrait == IsPortrait());
  }
}

}  // namespace qv
