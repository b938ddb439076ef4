/*
 * Shows the outcome of a draw in its own dialog scene. ShowDialog leaves the costume and two flags
 * in the local cache, BuildCostumeGachaResult reads them back under the same tags and builds a
 * landscape and a portrait window around one manager component. Start then restores the reveal
 * speed, Update sets the animators going a frame later, and the animation's show event leads to
 * OnShow. Both layouts share the manager's speed and flags, so a change made in one has to reach
 * the other.
 */
#include "growth/costumegacha/CostumeGachaResultManager.h"

#include <cmath>
#include <limits>

#include "core/save/GameDataManager.h"
#include "core/save/LocalCacheManager.h"
#include "core/save/OlderStorage.h"
#include "core/save/VorelStorageManager.h"
#include "growth/costume/CostumeManager.h"
#include "growth/costumegacha/CostumeGachaClips.h"
#include "platform/io/Format.h"
#include "platform/io/Log.h"
#include "platform/math/Random.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Time.h"
#include "platform/ui/UiImage.h"
#include "presentation/dialogs/DialogKit.h"
#include "presentation/dialogs/DialogScene.h"
#include "presentation/localization/LanguageManager.h"
#include "presentation/sound/SoundManager.h"

namespace qv {

using namespace platform;

namespace {

constexpr GameScenes kScene = GameScenes::CostumeGachaResult;
constexpr int kFastTextId = 37011;
constexpr int kTapTextId = 37012;
constexpr int kNewTextId = 37010;
// The stars are placed at -230 / 2 - 34 = -149 from the picture's centre. Being 50 high, they
// begin at -124, which is 9 below the picture's lower edge at -115.
constexpr float kPictureSize = 230;
constexpr Vector2 kRaritySize{150, 50};
constexpr const char* kBoxSprite = "UI/CostumeGacha/Box";
constexpr const char* kRaritySprite = "UI/CostumeGacha/Rarity";

// A picture centred at `position` in `parent`, kept in its shape, not taking taps.
Image* Picture(Transform& parent, const std::string& name, Vector2 position, Vector2 size, SpritePtr sprite) {
  auto* node = UiKit::PlacedNode(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
  auto* image = node->gameObject().AddComponent<Image>();
  // Without a sprite the image node is still made, so the reveal animator has an object to sit on
  // even when there is no costume.
  if (sprite) image->SetSprite(std::move(sprite));
  image->SetPreserveAspect(true);
  image->SetRaycastTarget(false);
  return image;
}

// Gives an empty name when no LanguageManager exists, so the texts can still be formatted.
std::string Word(int nameId) {
  return LanguageManager::ExistsInstance() ? LanguageManager::Instance()->getWord(nameId) : std::string();
}

}  // namespace

void CostumeGachaResultManager::ShowDialog(CostumeGachaPool::Row costumeData, bool isLevelUp, bool isRareOnly) {
  // The values are captured by value because they are written by the callback handed to
  // DialogScene::Show, not by this function. Tags and types must match the loads in
  // BuildCostumeGachaResult.
  DialogScene::Show(kScene, [costumeData = std::move(costumeData), isLevelUp, isRareOnly] {
    LocalCacheManager::Save(CostumeDataTag, costumeData);
    LocalCacheManager::Save(IsLevelUpTag, isLevelUp);
    LocalCacheManager::Save(IsRareOnlyTag, isRareOnly);
  });
}

std::optional<float> CostumeGachaResultManager::StoredSpeed() {
  // NaN serves as the default, so a missing value fails the same finite test that turns away a
  // damaged one.
  float stored = std::numeric_limits<float>::quiet_NaN();
  try {
    stored = LoadFromAnyGeneration<float>(VorelStorageFilename::Settings_Data, StorageFilename::SettingsData,
                                          CostumeGachaResultChangeSpeedTag, stored);
  } catch (const std::exception& e) {
    Log::Warning("The reveal speed could not be read, the normal speed is used: {}", e.what());
  }
  if (!std::isfinite(stored) || stored <= 0) return std::nullopt;
  return stored;
}

SpritePtr CostumeGachaResultManager::RarityPicture(int rarity) {
  // The number becomes part of the sprite name, as in "UI/CostumeGacha/Rarity3", so it is checked
  // before the name is built.
  if (rarity < 1 || rarity > 3) {
    Log::Error("The rarity {} has no picture", rarity);
    return nullptr;
  }
  return Sprite::FindOrPlaceholder(std::string(kRaritySprite) + std::to_string(rarity));
}

void CostumeGachaResultManager::Start() {
  RegisterBackAction();
  // Update compares against this frame: if Start runs in frame 100, the reveal is set going in
  // frame 101 at the earliest.
  startFrame = Time::frameCount();
  // A rare-only draw ignores the stored speed and hides the toggles below, so it plays at
  // NormalSpeed. The stored setting itself stays as it was.
  std::optional<float> stored = isRareOnly ? std::nullopt : StoredSpeed();
  for (std::size_t l = 0; l < 2; ++l) {
    if (changeSpeedObjectArray[l]) changeSpeedObjectArray[l]->SetActive(!isRareOnly);
    if (auto& toggle = changeSpeedToggleArray[l]) {
      // A stored 3 shows the toggle on; a stored 1 or no value shows it off. It is set without
      // notifying, so that showing the state does not write it back to the settings.
      toggle->SetIsOnWithoutNotify(stored && *stored > NormalSpeed);
      toggle->onValueChanged().AddListener([self = Ref<CostumeGachaResultManager>(this)](bool on) {
        if (self) self->ChangeSpeed(on);
      });
    }
  }
  // The argument is a float, so this picks the overload that only applies the speed and saves
  // nothing.
  if (stored) ChangeSpeed(*stored);
}

void CostumeGachaResultManager::Update() {
  // One frame after the scene is made, the reveal learns what it shows.
  if (revealStarted || Time::frameCount() <= startFrame) return;
  // Set before the animators are touched, so the parameters and the rare trigger are sent in one
  // frame only.
  revealStarted = true;
  const bool rare = costumeData && costumeData->rarity > 2;
  for (const auto* animators : {&animatorArray, &boxAnimatorArray})
    for (const auto& animator : *animators) {
      // The level-up flag and the trigger go only to animators active in the scene; unset
      // references are passed over.
      if (!animator || !animator->gameObject().activeInHierarchy()) continue;
      animator->SetBool(CostumeGachaClips::IsLevelUpBool, isLevelUp);
      if (rare) animator->SetTrigger(CostumeGachaClips::IsRareTrigger);
    }
}

void CostumeGachaResultManager::ChangeSpeed(bool isFast) {
  const float value = isFast ? FastSpeed : NormalSpeed;
  // A failed save is only logged. The speed still applies to this reveal, but the next one will
  // not find it in the settings.
  try {
    VorelStorageManager::Save<float>(VorelStorageFilename::Settings_Data, CostumeGachaResultChangeSpeedTag, value);
  } catch (const std::exception& e) {
    Log::Warning("The reveal speed could not be stored: {}", e.what());
  }
  // Passing a float calls the other overload, which sets the animators; a bool here would call
  // this method again without end.
  ChangeSpeed(value);
  // The toggle that was tapped is active and already has its new state, so only the hidden
  // layout's toggle is updated. Not notifying it keeps ChangeSpeed from running a second time.
  for (auto& toggle : changeSpeedToggleArray)
    if (toggle && !toggle->gameObject().activeInHierarchy()) toggle->SetIsOnWithoutNotify(isFast);
}

void CostumeGachaResultManager::ChangeSpeed(float value) {
  if (!std::isfinite(value) || value <= 0) {
    Log::Error("The reveal speed {} is refused; it stays {}", value, speed);
    return;
  }
  // The value is kept as well as applied, so Speed() answers even when no animator is set.
  speed = value;
  for (const auto* animators : {&animatorArray, &boxAnimatorArray})
    for (const auto& animator : *animators)
      if (animator) animator->speed = value;
}

void CostumeGachaResultManager::OnShow() {
  // Marked before the early returns, so Revealed() turns true even without a costume, a sound
  // manager or a voice to play.
  revealed = true;
  if (!costumeData || !SoundManager::ExistsInstance()) return;
  const auto& list = costumeData->rarity >= 3 ? voiceListRare : voiceList;
  // Both lists are public and can be emptied; picking an index needs at least one entry.
  if (list.empty()) return;
  SoundManager::Instance()->PlayVoice(list[static_cast<std::size_t>(Random::Range(0, static_cast<int>(list.size())))],
                                      0, 1.0f, 1.0f);
}

// Closes the same scene that ShowDialog opened, which is why both use kScene.
void CostumeGachaResultManager::OnClosed() { FinishClosing(kScene); }

// Builds the scene from what ShowDialog cached. With nothing cached, the costume is null and both
// flags are false; the dialog is still built, with empty texts and no stars, so it can be closed.
void BuildCostumeGachaResult(Scene) {
  using namespace DialogKit;
  auto costume = LocalCacheManager::Load<CostumeGachaPool::Row>(CostumeGachaResultManager::CostumeDataTag, nullptr);
  const bool isLevelUp = LocalCacheManager::Load<bool>(CostumeGachaResultManager::IsLevelUpTag, false);
  const bool isRareOnly = LocalCacheManager::Load<bool>(CostumeGachaResultManager::IsRareOnlyTag, false);
  std::string title, body;
  if (costume) {
    title = Format(UiWord(CostumeGachaResultManager::ResultTextFormatId), Word(costume->nameId));
    // The level shown comes from the save record at this moment, not from the cache; 1 stands in
    // when the record has no entry.
    const int* level = GameDataManager::GameData().costumeLevelDictionary.Find(costume->id);
    if (isLevelUp)
      body = Format(UiWord(CostumeGachaResultManager::LevelUpTextFormatId), Word(costume->nameId), level ? *level : 1);
    else
      body = UiWord(kNewTextId);
  } else {
    Log::Error("CostumeGachaResult: shown without a costume");
  }
  DialogView view = Build({.name = "CostumeGachaResult",
                           .title = title,
                           .body = body,
                           .landscapeSize = {640, 560},
                           .portraitSize = {560, 640}});
  auto* dialog = GameObject::Create("CostumeGachaResultManager")->AddComponent<CostumeGachaResultManager>();
  // These are filled in while the scene is built because Start reads isRareOnly to decide on the
  // toggles, and Update and OnShow read the costume.
  dialog->costumeData = costume;
  dialog->isLevelUp = isLevelUp;
  dialog->isRareOnly = isRareOnly;
  Attach(view, *dialog);
  // Each pass fills one layout, and its index must match the manager's arrays: 0 for landscape, 1
  // for portrait.
  for (std::size_t l = 0; l < 2; ++l) {
    const DialogWindow& w = view.windows[l];
    // Only the height of the body text changes; its width is read back and kept.
    w.body->rectTransform()->SetSizeDelta({w.body->rectTransform()->sizeDelta().x, 60});
    // The piece's picture appears out of the box over it.
    Transform& window = w.window->transform();
    Image* image = Picture(window, "CostumeIconPivot", {0, -10}, {kPictureSize, kPictureSize},
                           costume ? CostumeManager::LoadImage(*costume) : nullptr);
    Animator* reveal = CostumeGachaClips::AddAnimator(image->gameObject(), CostumeGachaClips::RevealController());
    // The handler holds a Ref and tests it, since the event arrives later, when the manager may be
    // gone.
    reveal->AddEventHandler(dialog, std::string(CostumeGachaClips::ShowEvent),
                            [self = Ref<CostumeGachaResultManager>(dialog)](const AnimationEvent&) {
                              if (self) self->OnShow();
                            });
    dialog->animatorArray[l] = reveal;
    // Made after the picture, in the same place and size, so that it covers the piece until the
    // reveal.
    Image* box = Picture(window, "Box", {0, -10}, {kPictureSize, kPictureSize}, Sprite::FindOrPlaceholder(kBoxSprite));
    dialog->boxAnimatorArray[l] = CostumeGachaClips::AddAnimator(box->gameObject(), CostumeGachaClips::BoxController());
    // The stars come out with the piece.
    if (costume)
      Picture(image->transform(), "Rarity", {0, -kPictureSize / 2 - 34}, kRaritySize,
              CostumeGachaResultManager::RarityPicture(costume->rarity));
    // A tap anywhere on the window closes it; the fast toggle lies over it.
    auto* tap = UiKit::Node("CloseButton", w.window->transform());
    tap->Stretch();
    auto* face = tap->gameObject().AddComponent<Image>();
    // Alpha 0 hides the face, yet the image stays as the surface on which the button takes taps.
    face->SetColor({1, 1, 1, 0});
    UiKit::ButtonOn(*tap, *face)->onClick().AddListener([dialog] { dialog->OnClose(); });
    auto* hint = UiKit::PlacedNode("TapText", w.window->transform(), {0.5f, 0}, {0.5f, 0}, {0, 40}, {400, 40});
    UiKit::TextOn(*hint, 24, kBodyColor)->SetText(UiWord(kTapTextId));
    // Made after CloseButton so that it lies on top; in the reverse order the close button would
    // cover it and a tap on the toggle would close the dialog.
    auto* strip = UiKit::PlacedNode("ChangeSpeed", w.window->transform(), {1, 0}, {1, 0}, {-105, 90}, {150, 50});
    auto* back = strip->gameObject().AddComponent<Image>();
    back->SetColor(kNoColor);
    auto* check = UiKit::Node("Checkmark", strip->transform());
    check->Stretch();
    auto* mark = check->gameObject().AddComponent<Image>();
    mark->SetColor(UiKit::kOrange);
    // The mark leaves taps to the strip's background behind it.
    mark->SetRaycastTarget(false);
    UiKit::Label("Label", strip->transform(), 24, kButtonTextColor)->SetText(UiWord(kFastTextId));
    auto* toggle = strip->gameObject().AddComponent<Toggle>();
    toggle->SetTargetGraphic(back);
    toggle->SetGraphic(mark);
    toggle->SetToggleTransition(Toggle::ToggleTransition::None);
    dialog->changeSpeedToggleArray[l] = toggle;
    // Start shows or hides the whole strip through this reference, and the label and mark go with
    // it as its children.
    dialog->changeSpeedObjectArray[l] = &strip->gameObject();
  }
}

}  // namespace qv
