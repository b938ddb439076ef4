// What the frame loop visits: only the components whose type has its own per-step callback (wherever in the
// type's bases it is declared), in creation order; the start pass as a scan in creation order would run it; and
// the remembered component casts, which must answer as dynamic_cast does.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PlayerLoop.h"

using namespace qv::platform;

namespace {

std::vector<std::string>* gLog = nullptr;
void Note(const std::string& s) {
  if (gLog) gLog->push_back(s);
}

// Nothing per step of its own.
class Quiet : public Component {
 public:
  void Start() override { Note("quiet.Start"); }
};

// Declares Update in a base; the derived type adds nothing.
class UpdatingBase : public Component {
 public:
  explicit UpdatingBase(std::string id = "base") : id(std::move(id)) {}
  void Update() override { Note(id + ".Update"); }
  std::string id;
};
class InheritsUpdate : public UpdatingBase {
 public:
  InheritsUpdate() : UpdatingBase("inherits") {}
};

// Its callbacks are private: the loop cannot tell and visits it.
class PrivateCallbacks : public Component {
  void FixedUpdate() override { Note("private.FixedUpdate"); }
  void LateUpdate() override { Note("private.LateUpdate"); }
};

// Starts another object during its own Start.
class Activator : public Component {
 public:
  GameObject* target = nullptr;
  std::string id;
  void Start() override {
    Note(id + ".Start");
    if (target) target->SetActive(true);
  }
};

class FrameVisits : public ::testing::Test {
 protected:
  void SetUp() override { gLog = &log; }
  void TearDown() override { gLog = nullptr; }
  std::vector<std::string> Frame() {
    log.clear();
    PlayerLoop::StepFrame(0.02);
    return log;
  }
  Engine engine;
  std::vector<std::string> log;
};

TEST_F(FrameVisits, CallbacksDeclaredAnywhereInTheTypeRunInCreationOrder) {
  auto* a = GameObject::Create("A");
  a->AddComponent<PrivateCallbacks>();
  a->AddComponent<Quiet>();
  auto* b = GameObject::Create("B");
  b->AddComponent<InheritsUpdate>();
  b->AddComponent<UpdatingBase>("plain");
  EXPECT_EQ(Frame(), (std::vector<std::string>{"quiet.Start", "private.FixedUpdate", "inherits.Update", "plain.Update",
                                               "private.LateUpdate"}));
  // A copy is visited as its original is, after it; a destroyed one no more, the others still in order.
  Instantiate(b);
  Destroy(b->GetComponent<InheritsUpdate>());
  const std::vector<std::string> withCopy{"private.FixedUpdate", "plain.Update", "inherits.Update", "plain.Update",
                                          "private.LateUpdate"};
  EXPECT_EQ(Frame(), withCopy);
  EXPECT_EQ(Frame(), withCopy);
}

TEST_F(FrameVisits, AStartThatActivatesOthersStartsTheLaterOnesInTheSamePass) {
  // Created in the order early, starter, later; early and later wait inactive until the starter runs.
  auto* earlyObject = GameObject::Create("Early");
  earlyObject->SetActive(false);
  auto* early = earlyObject->AddComponent<Activator>();
  early->id = "early";
  auto* starter = GameObject::Create("Starter")->AddComponent<Activator>();
  starter->id = "starter";
  auto* laterObject = GameObject::Create("Later");
  laterObject->SetActive(false);
  auto* later = laterObject->AddComponent<Activator>();
  later->id = "later";
  // The starter wakes both: a scan in creation order has passed "early" already, so it starts in the next pass
  // (before this frame's updates); "later" is still ahead and starts at once.
  starter->target = laterObject;
  later->target = earlyObject;
  EXPECT_EQ(Frame(), (std::vector<std::string>{"starter.Start", "later.Start", "early.Start"}));
  EXPECT_TRUE(Frame().empty());
}

TEST_F(FrameVisits, AComponentDisabledBeforeItsStartStartsWhenEnabled) {
  auto* go = GameObject::Create("X");
  auto* quiet = go->AddComponent<Quiet>();
  quiet->SetEnabled(false);
  EXPECT_TRUE(Frame().empty());
  EXPECT_TRUE(Frame().empty());
  quiet->SetEnabled(true);
  EXPECT_EQ(Frame(), (std::vector<std::string>{"quiet.Start"}));
  // Destroyed while waiting: nothing is left behind to start.
  auto* waiting = go->AddComponent<Quiet>();
  waiting->SetEnabled(false);
  Frame();
  DestroyImmediate(waiting);
  EXPECT_TRUE(Frame().empty());
}

// A second, unrelated interface the cast must find across the hierarchy.
struct Tagged {
  virtual ~Tagged() = default;
  int tag = 7;
};
class TaggedUpdater : public UpdatingBase, public Tagged {};

TEST_F(FrameVisits, RememberedCastsAnswerAsDynamicCast) {
  auto* go = GameObject::Create("X");
  go->AddComponent<Quiet>();
  auto* tagged = go->AddComponent<TaggedUpdater>();
  go->AddComponent<InheritsUpdate>();
  for (int round = 0; round < 2; ++round) {  // the first round works the answers out, the second remembers them
    EXPECT_EQ(go->GetComponent<Tagged>(), static_cast<Tagged*>(tagged));
    EXPECT_EQ(go->GetComponent<Tagged>()->tag, 7);
    EXPECT_EQ(go->GetComponent<UpdatingBase>(), static_cast<UpdatingBase*>(tagged));
    EXPECT_EQ(go->GetComponents<UpdatingBase>().size(), 2u);
    EXPECT_NE(go->GetComponent<Quiet>(), nullptr);
    EXPECT_EQ(go->GetComponent<Activator>(), nullptr);
    EXPECT_EQ(go->GetComponents<Component>().size(), 4u);  // the transform too
  }
}

// Logs each of its callbacks and runs the change queued for it once.
class Actor : public Component {
 public:
  std::string id;
  std::function<void()> onStart, onFixed, onUpdate, onLate;
  void Start() override { Run("Start", onStart); }
  void FixedUpdate() override { Run("Fixed", onFixed); }
  void Update() override { Run("Update", onUpdate); }
  void LateUpdate() override { Run("Late", onLate); }

 private:
  void Run(const char* what, std::function<void()>& change) {
    Note(id + "." + what);
    if (auto once = std::exchange(change, nullptr)) once();
  }
};

// Every way the frame's lists change while they are walked: components enabled, disabled and destroyed ahead of
// the walk and behind it, objects activated and deactivated (a pooled object among them), components added and
// objects copied. The order is the one a walk over every component in creation order gives, checking each one as
// it comes to it.
TEST_F(FrameVisits, ChangesDuringTheWalksKeepThePlainOrder) {
  auto make = [](const std::string& id, bool active = true) {
    auto* go = GameObject::Create(id);
    if (!active) go->SetActive(false);
    auto* actor = go->AddComponent<Actor>();
    actor->id = id;
    return actor;
  };
  Actor* a = make("a");
  Actor* b = make("b");
  Actor* c = make("c");
  Actor* d = make("d");
  Actor* e = make("e");
  Actor* p = make("p");
  p->gameObject().SetActive(false);  // awoken, then put back in the pool before its start
  Actor* q = make("q", false);       // not awoken yet
  Actor* x = make("x");
  x->SetEnabled(false);  // awoken, waits disabled
  Actor* n = nullptr;
  Actor* copy = nullptr;

  // The start pass wakes, adds and enables components ahead of it, and deactivates one.
  a->onStart = [&] { e->gameObject().SetActive(false); };
  b->onStart = [&] { q->gameObject().SetActive(true); };
  c->onStart = [&] {
    n = b->gameObject().AddComponent<Actor>();
    n->id = "n";
  };
  d->onStart = [&] { x->SetEnabled(true); };
  EXPECT_EQ(Frame(), (std::vector<std::string>{"a.Start",  "b.Start",  "c.Start",  "d.Start",  "q.Start",  "x.Start",
                                               "a.Fixed",  "b.Fixed",  "c.Fixed",  "d.Fixed",  "q.Fixed",  "x.Fixed",
                                               "n.Start",  "a.Update", "b.Update", "c.Update", "d.Update", "q.Update",
                                               "x.Update", "n.Update", "a.Late",   "b.Late",   "c.Late",   "d.Late",
                                               "q.Late",   "x.Late",   "n.Late"}));

  // Each walk switches components ahead of it off and on again, and ones behind it.
  a->onFixed = [&] { d->SetEnabled(false); };
  b->onFixed = [&] { d->SetEnabled(true); };
  c->onFixed = [&] { x->gameObject().SetActive(false); };
  d->onFixed = [&] { x->gameObject().SetActive(true); };
  a->onUpdate = [&] {
    c->SetEnabled(false);
    e->gameObject().SetActive(true);
  };
  b->onUpdate = [&] { a->SetEnabled(false); };
  d->onUpdate = [&] { Destroy(&q->gameObject()); };
  x->onUpdate = [&] { c->SetEnabled(true); };
  n->onUpdate = [&] {
    copy = Instantiate(d);
    copy->id = "copy";
  };
  b->onLate = [&] { a->SetEnabled(true); };
  c->onLate = [&] { p->gameObject().SetActive(true); };
  EXPECT_EQ(Frame(), (std::vector<std::string>{"a.Fixed", "b.Fixed", "c.Fixed", "d.Fixed", "q.Fixed", "x.Fixed",
                                               "n.Fixed", "a.Update", "b.Update", "d.Update", "x.Update", "n.Update",
                                               "b.Late", "c.Late", "d.Late", "x.Late", "n.Late"}));

  // The woken ones start; one of them sends the pooled one back before its turn, and the walk destroys one at once.
  e->onStart = [&] { p->gameObject().SetActive(false); };
  a->onUpdate = [&] { p->gameObject().SetActive(true); };
  b->onUpdate = [&] { DestroyImmediate(c); };
  EXPECT_EQ(Frame(),
            (std::vector<std::string>{"e.Start",  "copy.Start", "a.Fixed",  "b.Fixed",    "c.Fixed",     "d.Fixed",
                                      "e.Fixed",  "x.Fixed",    "n.Fixed",  "copy.Fixed", "a.Update",    "b.Update",
                                      "d.Update", "e.Update",   "x.Update", "n.Update",   "copy.Update", "a.Late",
                                      "b.Late",   "d.Late",     "e.Late",   "x.Late",     "n.Late",      "copy.Late"}));
  EXPECT_EQ(Frame(), (std::vector<std::string>{"p.Start",  "a.Fixed",     "b.Fixed",  "d.Fixed",    "e.Fixed",
                                               "p.Fixed",  "x.Fixed",     "n.Fixed",  "copy.Fixed", "a.Update",
                                               "b.Update", "d.Update",    "e.Update", "p.Update",   "x.Update",
                                               "n.Update", "copy.Update", "a.Late",   "b.Late",     "d.Late",
                                               "e.Late",   "p.Late",      "x.Late",   "n.Late",     "copy.Late"}));
  // A component destroyed ahead of the walk (at the frame's end) is passed over from then on.
  a->onUpdate = [&] { Destroy(x); };
  EXPECT_EQ(Frame(),
            (std::vector<std::string>{"a.Fixed",  "b.Fixed",    "d.Fixed",     "e.Fixed",  "p.Fixed",  "x.Fixed",
                                      "n.Fixed",  "copy.Fixed", "a.Update",    "b.Update", "d.Update", "e.Update",
                                      "p.Update", "n.Update",   "copy.Update", "a.Late",   "b.Late",   "d.Late",
                                      "e.Late",   "p.Late",     "n.Late",      "copy.Late"}));
}

// A crowd of pooled components between the few that work: one woken far ahead during the walk is still visited
// in its turn, one sent back far ahead no more.
TEST_F(FrameVisits, ChangesFarAheadInALongIdleListAreSeen) {
  std::vector<Actor*> crowd;
  for (int i = 0; i < 9000; ++i) {
    auto* actor = GameObject::Create("crowd")->AddComponent<Actor>();
    actor->id = std::to_string(i);
    crowd.push_back(actor);
  }
  Frame();
  for (int i = 1; i < 9000; ++i)
    if (i != 4100 && i != 8999) crowd[i]->gameObject().SetActive(false);
  crowd[0]->onUpdate = [&] {
    crowd[7000]->gameObject().SetActive(true);
    crowd[8999]->gameObject().SetActive(false);
  };
  EXPECT_EQ(Frame(), (std::vector<std::string>{"0.Fixed", "4100.Fixed", "8999.Fixed", "0.Update", "4100.Update",
                                               "7000.Update", "0.Late", "4100.Late", "7000.Late"}));
}

}  // namespace
