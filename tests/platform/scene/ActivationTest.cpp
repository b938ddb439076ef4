// Switching objects on and off and moving them between parents, in a random mix, against a model that works out
// every object's state from its own switch and its parent's: the states, and the enable and disable calls in tree
// order (the activation visits only the part of a subtree whose state changes).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

using namespace qv::platform;

namespace {

std::vector<std::string>* gCalls = nullptr;

struct Tracked : Component {
  int id = 0;
  void OnEnable() override { Note("enable "); }
  void OnDisable() override { Note("disable "); }
  void Note(const char* what) const {
    if (gCalls) gCalls->push_back(what + std::to_string(id));
  }
};

// The calls made while it lives (the engine, made after it, goes first).
struct CallLog {
  std::vector<std::string> calls;
  CallLog() { gCalls = &calls; }
  ~CallLog() { gCalls = nullptr; }
};

TEST(Activation, StatesAndCallsFollowARandomMixOfSwitchesAndMoves) {
  CallLog log;
  std::vector<std::string>& calls = log.calls;
  Engine engine;
  std::mt19937 random(21);
  auto pick = [&](std::size_t n) { return random() % n; };

  std::vector<GameObject*> objects;
  for (int i = 0; i < 40; ++i) {
    Transform* parent = objects.empty() || pick(4) == 0 ? nullptr : &objects[pick(objects.size())]->transform();
    objects.push_back(GameObject::Create("O" + std::to_string(i), parent));
    for (int k = 0; k < 2; ++k) objects.back()->AddComponent<Tracked>()->id = i * 10 + k;
  }
  auto modelActive = [](const GameObject* go) {
    for (const Transform* t = &go->transform(); t; t = t->parent())
      if (!t->gameObject().activeSelf()) return false;
    return true;
  };
  // The calls a change below `root` owes, in tree order, given each object's state before it.
  std::function<void(GameObject*, const std::vector<bool>&, std::vector<std::string>&)> owed =
      [&](GameObject* go, const std::vector<bool>& before, std::vector<std::string>& out) {
        const std::size_t index =
            static_cast<std::size_t>(std::find(objects.begin(), objects.end(), go) - objects.begin());
        const bool now = modelActive(go);
        if (now != before[index])
          for (Tracked* t : go->GetComponents<Tracked>())
            out.push_back((now ? "enable " : "disable ") + std::to_string(t->id));
        for (Transform* child : go->transform().children()) owed(&child->gameObject(), before, out);
      };

  for (int op = 0; op < 2000; ++op) {
    std::vector<bool> before;
    for (GameObject* go : objects) before.push_back(go->activeInHierarchy());
    GameObject* go = objects[pick(objects.size())];
    calls.clear();
    if (pick(3) == 0) {  // moved under another object (never under its own subtree) or to the top
      GameObject* parent = objects[pick(objects.size())];
      go->transform().SetParent(pick(5) == 0 ? nullptr : &parent->transform());
    } else {
      go->SetActive(!go->activeSelf());
    }
    std::vector<std::string> expected;
    owed(go, before, expected);
    ASSERT_EQ(calls, expected) << "operation " << op;
    for (GameObject* o : objects)
      ASSERT_EQ(o->activeInHierarchy(), modelActive(o)) << o->name() << ", operation " << op;
  }
}

}  // namespace
