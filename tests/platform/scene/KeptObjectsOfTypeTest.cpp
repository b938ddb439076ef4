// The kept lookup finds what FindObjectsOfType finds, in the same order, as components come, go (the world's list
// closing its holes at the frame's end) and their objects are hidden, shown and moved between scenes.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/KeptObjectsOfType.h"
#include "platform/scene/PlayerLoop.h"
#include "platform/scene/SceneManager.h"

namespace qv::platform {
namespace {

struct Marker : Component {};
// Derived from Marker, so a search for Marker has to return these too, while a search for
// OtherMarker must leave plain Markers out.
struct OtherMarker : Marker {};
struct Unrelated : Component {};

// Both lookups run after each change in the same world, so the kept one has to bring an earlier
// answer up to date rather than start afresh.
TEST(KeptObjectsOfType, FindsWhatTheWholeSearchFindsAsComponentsComeAndGo) {
  Engine engine;
  std::vector<GameObject*> objects;
  for (int i = 0; i < 4; ++i) {
    objects.push_back(GameObject::Create("Object"));
    objects.back()->AddComponent<Marker>();
    objects.back()->AddComponent<Unrelated>();
  }
  struct Change {
    const char* what;
    std::function<void()> make;
  };
  // The order matters: each change works on the state the ones before it left. The first does
  // nothing, so the lookups also run on the untouched world.
  const std::vector<Change> changes = {
      {"nothing", [] {}},
      {"a component of a derived type is added", [&] { objects[1]->AddComponent<OtherMarker>(); }},
      {"an object is hidden", [&] { objects[0]->SetActive(false); }},
      {"and shown", [&] { objects[0]->SetActive(true); }},
      {"a component is destroyed at the frame's end, others added after it",
       [&] {
         Destroy(objects[2]->GetComponent<Marker>());
         // Destroy takes effect at the frame's end, so the step has to come before the additions
         // for them to follow the removal.
         PlayerLoop::StepFrames(1, 1.0 / 60);
         objects[3]->AddComponent<Marker>();
         objects[0]->AddComponent<Unrelated>();
       }},
      {"objects are destroyed after others were added, the list's holes closed",
       [&] {
         objects.push_back(GameObject::Create("Late"));
         objects.back()->AddComponent<Marker>();
         // Both pointers stay in the vector after their objects are gone, so later changes must
         // not use index 1 or the "Late" entry.
         Destroy(objects[1]);
         Destroy(objects.back());
         PlayerLoop::StepFrames(1, 1.0 / 60);
         objects.push_back(GameObject::Create("Later"));
         objects.back()->AddComponent<Marker>();
       }},
      {"a component is switched off (it is found all the same)",
       [&] { objects[3]->GetComponent<Marker>()->SetEnabled(false); }},
      {"an object goes to the persistent scene", [&] { DontDestroyOnLoad(objects[0]); }},
  };
  for (const Change& change : changes) {
    change.make();
    EXPECT_EQ(FindKeptObjectsOfType<Marker>(), FindObjectsOfType<Marker>()) << change.what;
    EXPECT_EQ(FindKeptObjectsOfType<OtherMarker>(), FindObjectsOfType<OtherMarker>()) << change.what;
  }
  // One Marker is left on objects[0], two on objects[3] (one of them switched off) and one on
  // "Later". objects[1] went with both of its own, and objects[2] lost its only one.
  EXPECT_EQ(FindKeptObjectsOfType<Marker>().size(), 4u);
}

}  // namespace
}  // namespace qv::platform
