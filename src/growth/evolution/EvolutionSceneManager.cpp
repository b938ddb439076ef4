/*
 * Plays the change of a companion or of the hero from the old form to the new one while the game
 * stands still. Both ShowScene calls go through Queue, which stops the time and fills the
 * hand-over cache when the scene's turn comes. Start shows the old form and listens to the clip's
 * events, which then drive the rest: the voice, the swap in OnEvolution and the closing. OnClosed
 * gives the time scale back, empties the cache and runs the caller's callback. Whatever moves here
 * has to run on unscaled time.
 */
#include "growth/evolution/EvolutionSceneManager.h"

#include <utility>

#include "core/save/LocalCacheManager.h"
#include "platform/io/Format.h"
#include "platform/io/Log.h"
#include "platform/io/Resources.h"
#include "platform/math/Random.h"
#include "platform/render/Render.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "presentation/art/ScreenParts.h"
#include "presentation/dialogs/DialogKit.h"
#include "presentation/dialogs/DialogScene.h"
#include "presentation/sound/SoundManager.h"

namespace qv {

using namespace qv::platform;

namespace {

constexpr int kHeroNameId = 22201;  // the hero's name among the UI texts (the hero row's)
constexpr const char* kDialogLayer = "Dialog";
// One name for the clip's last event and the handler in Start; if they differed, the scene would
// not close by itself.
constexpr const char* kEndEvent = "OnEnd";
constexpr float kPictureScale = 120;  // canvas units per world unit of a form's picture
constexpr float kPictureY = -10;
// Above the dialog's own order, so that the window does not cover the picture.
constexpr int kPictureSortingOrder = DialogKit::kDialogSortingOrder + 10;

using Row = std::shared_ptr<const CompanionEvolutionData>;

void ToDialogLayer(GameObject& root) {
  // A negative number means there is no such layer; the objects then keep theirs, and the sorting
  // order is still set.
  const int layer = LayerMask::NameToLayer(kDialogLayer);
  if (layer >= 0)
    for (auto* t : root.GetComponentsInChildren<Transform>(true)) t->gameObject().SetLayer(layer);
  for (auto* renderer : root.GetComponentsInChildren<Renderer>(true)) renderer->SetSortingOrder(kPictureSortingOrder);
}

// The scene runs at time scale 0, where an animator on scaled time would stand still. With
// children, the direct children are covered too, but not deeper ones.
void RunUnscaled(GameObject& root, bool withChildren) {
  if (auto* animator = root.GetComponent<Animator>()) animator->updateMode = AnimatorUpdateMode::UnscaledTime;
  if (!withChildren) return;
  for (int i = 0; i < root.transform().childCount(); ++i)
    if (auto* animator = root.transform().GetChild(i)->gameObject().GetComponent<Animator>())
      animator->updateMode = AnimatorUpdateMode::UnscaledTime;
}

// A new picture under the pivot in place of the old one: the template's copy without its behaviours (only the
// looks and their animators stay); null when the template is missing.
GameObject* ReplacePicture(Transform& pivot, const std::string& path) {
  // Each call leaves one picture under the pivot, so the first child is the old form. It goes
  // before the new template is tried, so a missing template leaves the pivot without a picture.
  if (pivot.childCount() > 0) Destroy(&pivot.GetChild(0)->gameObject());
  GameObject* copy = Resources::Instantiate(path, &pivot);
  if (!copy) {
    Log::Error("EvolutionScene: no template \"{}\"; the scene goes on without its picture", path);
    return nullptr;
  }
  copy->transform().SetLocalPosition({0, 0, 0});
  copy->transform().SetLocalScale({kPictureScale, kPictureScale, 1});
  for (auto* component : copy->GetAllComponents()) {
    if (dynamic_cast<Transform*>(component) || dynamic_cast<Renderer*>(component) || dynamic_cast<Animator*>(component))
      continue;
    Destroy(component);  // the companion's or the hero's behaviour: the scene shows only the picture
  }
  return copy;
}

// Queues the scene: when its turn comes the game pauses (the scale found is kept for the close) and the forms go
// to the hand-over cache.
void Queue(std::function<void()> store) {
  DialogScene::Show(GameScenes::EvolutionScene, [store = std::move(store)] {
    // The scale has to be saved before it is set to 0: a game running at 2 is stored as 2 and gets
    // 2 back in OnClosed. The other way round, 0 would be stored and the game would stay stopped.
    LocalCacheManager::Save(EvolutionSceneManager::TimeScaleTag, Time::timeScale());
    Time::SetTimeScale(0);
    store();
  });
}

}  // namespace

// The rows are copied into shared pointers, as the scene may wait in the queue longer than the
// caller's references live.
void EvolutionSceneManager::ShowScene(const CompanionEvolutionData& prev, const CompanionEvolutionData& next,
                                      std::function<void()> callback) {
  Queue([prev = std::make_shared<const CompanionEvolutionData>(prev),
         next = std::make_shared<const CompanionEvolutionData>(next), callback = std::move(callback)] {
    // A stored previous row is also the sign by which Start knows a companion's change from the
    // hero's.
    LocalCacheManager::Save(PrevCompanionEvolutionDataTag, Row(prev));
    LocalCacheManager::Save(NextCompanionEvolutionDataTag, Row(next));
    LocalCacheManager::Save(EvolutionCallbackTag, callback);
  });
}

// The names given here are used as whole template paths, unlike a companion's template name, which
// is put into a format first.
void EvolutionSceneManager::ShowScene(const std::string& prevMiboTemplateName, const std::string& nextMiboTemplateName,
                                      std::function<void()> callback) {
  Queue([prevMiboTemplateName, nextMiboTemplateName, callback = std::move(callback)] {
    // A companion row left in the cache would make Start take this for a companion's change, so
    // both are cleared before the names go in.
    LocalCacheManager::Remove(PrevCompanionEvolutionDataTag);
    LocalCacheManager::Remove(NextCompanionEvolutionDataTag);
    LocalCacheManager::Save(PrevMiboTemplateNameTag, prevMiboTemplateName);
    LocalCacheManager::Save(NextMiboTemplateNameTag, nextMiboTemplateName);
    LocalCacheManager::Save(EvolutionCallbackTag, callback);
  });
}

std::shared_ptr<const AnimatorController> EvolutionSceneManager::Controller() {
  // Built at the first call and then shared by all later scenes; it is constant, so sharing
  // carries no state from one scene to the next.
  static const std::shared_ptr<const AnimatorController> controller = [] {
    auto made = std::make_shared<AnimatorController>("EvolutionScene");
    auto& layer = made->AddLayer("Base Layer");
    AnimationClip change("Evolution", ClipSeconds);
    // The curve is in seconds while the events are in shares of the clip, so the swap at
    // EvolutionAt is the key at ClipSeconds * EvolutionAt. There the scale is at its lowest, 0.85,
    // after swelling to 1.15.
    change
        .Track(AnimatedProperty::Scale, AnimationCurve({{0, 1},
                                                        {ClipSeconds * EvolutionAt * 0.8f, 1.15f},
                                                        {ClipSeconds * EvolutionAt, 0.85f},
                                                        {ClipSeconds * 0.7f, 1.1f},
                                                        {ClipSeconds, 1}}))
        .Event(PlayVoiceAt, "OnPlayVoise")
        .Event(EvolutionAt, "OnEvolution")
        .Event(1, kEndEvent);
    // A resting state without events: once the clip has passed into it, the voice, swap and end
    // events do not come again.
    AnimationClip still("Done", 1, true);
    still.Track(AnimatedProperty::Scale, AnimationCurve::Constant(0, 1, 1));
    layer.AddState("Evolution", std::move(change));
    layer.AddState("Done", std::move(still));
    layer.AddTransition("Evolution", "Done").ExitTime(1);
    return made;
  }();
  return controller;
}

void EvolutionSceneManager::Start() {
  const std::string first = DialogKit::UiWord(FirstExplanationTextFormatId);
  const std::string second = DialogKit::UiWord(SecondExplanationTextFormatId);
  // Null here means the hero's change.
  const Row prev = LocalCacheManager::Load<Row>(PrevCompanionEvolutionDataTag, nullptr);
  isCompanionForm = prev != nullptr;
  std::string name;
  if (isCompanionForm) {
    name = ScreenParts::Word(prev->nameId);
    PlaceCompanion(*prev);
    // Taken out once it is used, so that it cannot decide the kind of a later scene.
    LocalCacheManager::Remove(PrevCompanionEvolutionDataTag);
  } else {
    name = DialogKit::UiWord(kHeroNameId);
    // The hero's animator gets a trigger for each half of the change, this one for the old form
    // and EndEvolution for the new.
    PlaceMibo(LocalCacheManager::Load<std::string>(PrevMiboTemplateNameTag, {}), "BeginEvolution");
  }
  Log::Info("The evolution scene shows the {} new form", isCompanionForm ? "companion's" : "hero's");
  // Every window has its own pair of lines, and the name goes into the format of each.
  for (auto& text : firstExplanationTextArray)
    if (auto* t = text.Get()) t->SetText(Format(first, name));
  for (auto& text : secondExplanationTextArray)
    if (auto* t = text.Get()) t->SetText(Format(second, name));
  if (auto* animator = evolutionAnimator.Get()) {
    animator->updateMode = AnimatorUpdateMode::UnscaledTime;
    // The handlers hold a reference that turns empty with the manager, so an event that comes late
    // does nothing.
    Ref<EvolutionSceneManager> self(this);
    // The event names must match those in Controller to the letter, the odd spelling included. The
    // ids are kept for OnDestroy.
    eventIds_.push_back(animator->AddEventHandler(this, "OnPlayVoise", [self](const AnimationEvent&) {
      if (self) self->OnPlayVoise();
    }));
    eventIds_.push_back(animator->AddEventHandler(this, "OnEvolution", [self](const AnimationEvent&) {
      if (self) self->OnEvolution();
    }));
    // The clip's end closes the scene; no button is needed.
    eventIds_.push_back(animator->AddEventHandler(this, kEndEvent, [self](const AnimationEvent&) {
      if (self) self->Hide();
    }));
  }
}

// Called for the old form in Start and for the new one in OnEvolution; ReplacePicture makes the
// second call a swap.
void EvolutionSceneManager::PlaceCompanion(const CompanionEvolutionData& row) {
  for (auto& pivot : companionPivotArray) {
    Transform* p = pivot.Get();
    if (!p) continue;
    // The pivots are built inactive, so the one for the kind not shown stays hidden.
    p->gameObject().SetActive(true);
    if (GameObject* copy = ReplacePicture(*p, Format(CompanionTemplateFormat, row.templateName))) {
      // A companion's picture may have animators on its direct children, so these are set to
      // unscaled time as well.
      RunUnscaled(*copy, true);
      ToDialogLayer(*copy);
    }
  }
}

void EvolutionSceneManager::PlaceMibo(const std::string& templateName, const char* trigger) {
  for (auto& pivot : miboPivotArray) {
    Transform* p = pivot.Get();
    if (!p) continue;
    p->gameObject().SetActive(true);
    if (GameObject* copy = ReplacePicture(*p, templateName)) {
      RunUnscaled(*copy, false);
      // A pivot in a window that is switched off is not active in the hierarchy even after the
      // call above; its animator gets no trigger.
      if (auto* animator = copy->GetComponent<Animator>(); animator && copy->activeInHierarchy())
        animator->SetTrigger(trigger);
      ToDialogLayer(*copy);
    }
  }
}

void EvolutionSceneManager::OnPlayVoise() {
  // The two kinds have separate voice lists, and the flag set in Start chooses between them.
  const auto& list = isCompanionForm ? voiceListEvolutionCompanion : voiceListEvolutionMibo;
  if (list.empty()) {
    Log::Error("EvolutionScene: no voice for the {} form", isCompanionForm ? "companion" : "hero");
    return;
  }
  // The size is passed as the upper bound and must itself not come up: with three voices the index
  // is 0, 1 or 2.
  const std::string& voice = list[static_cast<std::size_t>(Random::Range(0, static_cast<int>(list.size())))];
  if (SoundManager::ExistsInstance()) SoundManager::Instance()->PlayVoice(Format(VoicePathFormat, voice));
}

void EvolutionSceneManager::OnEvolution() {
  if (isCompanionForm) {
    // Without a next row the old form stays on show, and the scene still runs to its end.
    if (const Row next = LocalCacheManager::Load<Row>(NextCompanionEvolutionDataTag, nullptr)) PlaceCompanion(*next);
    LocalCacheManager::Remove(NextCompanionEvolutionDataTag);
  } else {
    PlaceMibo(LocalCacheManager::Load<std::string>(NextMiboTemplateNameTag, {}), "EndEvolution");
  }
}

void EvolutionSceneManager::OnChangeDeviceOrientation(DeviceOrientation) {
  // The first call is swallowed and just clears the flag; from the second on, a turn of the device
  // ends the scene at once.
  if (isFirstChangeDeviceOrientation) {
    isFirstChangeDeviceOrientation = false;
    return;
  }
  // Goes straight to OnClosed and not through Hide, so the time scale and the caller's callback
  // are still taken care of.
  OnClosed();
}

void EvolutionSceneManager::OnClosed() {
  isClosing = true;
  FinishClosing(GameScenes::EvolutionScene, [] {
    // The time runs again before the callback is called. If no scale was stored, the normal speed
    // of 1 is used.
    Time::SetTimeScale(LocalCacheManager::Load<float>(TimeScaleTag, 1.0f));
    LocalCacheManager::Remove(TimeScaleTag);
    // The callback is loaded before its entry is removed and called after all the removals, so
    // these cannot wipe anything it stores for a next scene.
    auto callback = LocalCacheManager::Load<std::function<void()>>(EvolutionCallbackTag, {});
    LocalCacheManager::Remove(EvolutionCallbackTag);
    LocalCacheManager::Remove(PrevMiboTemplateNameTag);
    LocalCacheManager::Remove(NextMiboTemplateNameTag);
    Log::Info("The evolution scene has closed");
    // May be empty when the caller wants no word of the end.
    if (callback) callback();
  });
}

void EvolutionSceneManager::OnDestroy() {
  // The animator holds the handlers, so they are taken off while it still exists; the base class's
  // own clean-up follows.
  if (auto* animator = evolutionAnimator.Get())
    for (int id : eventIds_) animator->RemoveEventHandler(id);
  DialogManagerParent::OnDestroy();
}

void BuildEvolutionScene(Scene) {
  using namespace DialogKit;
  // Title and body stay empty and there are no buttons: the view lends its windows, and the clip
  // decides when they close.
  DialogView view = Build({.name = "EvolutionScene",
                           .title = {},
                           .body = {},
                           .buttons = {},
                           .landscapeSize = {900, 600},
                           .portraitSize = {600, 820}});
  auto* object = GameObject::Create("EvolutionSceneManager");
  auto* manager = object->AddComponent<EvolutionSceneManager>();
  Attach(view, *manager);
  for (const auto& w : view.windows) {
    Transform& window = w.window->transform();
    // The change plays without a title: its two lines say who evolves, so the empty header bar goes.
    w.title->transform().parent()->gameObject().SetActive(false);
    w.body->SetText({});
    // Created empty here and filled in Start, once the name of the one who evolves is known.
    Text* first = AddText(window, "FirstExplanation", {}, 34, kBodyColor);
    first->rectTransform()->Place({0, 1}, {1, 1}, {0, -80}, {-40, 60}, {0.5f, 1});
    Text* second = AddText(window, "SecondExplanation", {}, 34, kBodyColor);
    // Anchored to the bottom edge, while the first line hangs from the top, so the picture in the
    // middle has room in both layouts.
    second->rectTransform()->Place({0, 0}, {1, 0}, {0, 60}, {-40, 60}, {0.5f, 0});
    manager->firstExplanationTextArray.emplace_back(first);
    manager->secondExplanationTextArray.emplace_back(second);
    // Each window gets both pivots at the same spot, and the name's first letter sorts them into
    // their arrays. One scene uses one kind, so the two do not overlap.
    for (const char* name : {"CompanionPivot", "MiboPivot"}) {
      auto* pivot = UiKit::Node(name, window);
      pivot->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, kPictureY}, {10, 10});
      pivot->gameObject().SetActive(false);
      (name[0] == 'C' ? manager->companionPivotArray : manager->miboPivotArray).emplace_back(&pivot->transform());
    }
  }
  // The clip has an object of its own under the manager and so goes away with it.
  auto* clip = GameObject::Create("EvolutionClip", &object->transform());
  auto* animator = clip->AddComponent<Animator>(EvolutionSceneManager::Controller());
  // The game's time stands at 0 during the scene; on scaled time the clip would not advance, and
  // no event would ever close it.
  animator->updateMode = AnimatorUpdateMode::UnscaledTime;
  // Start adds its event handlers to this animator, so the reference has to be set before Start
  // runs.
  manager->evolutionAnimator = animator;
}

}  // namespace qv
