/*
 * Covers the queue, dictionary, list and array helpers and the SimpleObjectPool. The pool tests
 * follow an instance through Rent and Return: it is cloned from an inactive template, switched on
 * when rented, switched off when returned, and handed out again before a new clone is made. The
 * pool also has to cope with instances destroyed while idle and with returns it should not accept.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/extensions/CollectionExtensions.h"
#include "core/extensions/SimpleObjectPool.h"
#include "platform/io/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/PlayerLoop.h"

using namespace qv;
using namespace qv::platform;

namespace {

TEST(CollectionExtensions, QueueAndDictionary) {
  std::queue<std::string> q;
  QueueExtensions::EnqueueEnd(q, std::string("x"));
  EXPECT_EQ(q.front(), "x");
  q.push("a");
  q.pop();
  q.push("b");
  q.push("c");
  // Despite its name, EnqueueEnd puts the item at the front. The queue holds a, b, c at this point
  // and becomes x, a, b, c.
  QueueExtensions::EnqueueEnd(q, std::string("x"));
  std::vector<std::string> order;
  while (!q.empty()) {
    order.push_back(q.front());
    q.pop();
  }
  EXPECT_EQ(order, (std::vector<std::string>{"x", "a", "b", "c"}));

  std::map<int, int> m{{1, 10}};
  EXPECT_EQ(DictionaryExtensions::GetOrDefault(m, 1, 0), 10);
  // A missing key yields the fallback without being inserted, unlike operator[], so the map keeps
  // its single entry.
  EXPECT_EQ(DictionaryExtensions::GetOrDefault(m, 2, -1), -1);
  EXPECT_EQ(m.size(), 1u);
}

TEST(CollectionExtensions, DrawsAndShuffle) {
  std::vector<int> list{1, 2, 3, 4, 5, 6, 7, 8};
  // Only repeatability is checked: the same seed, negative ones included, must pick the same
  // element.
  for (int seed : {0, 7, -3})
    EXPECT_EQ(ListExtensions::RandomChoose(list, seed), ListExtensions::RandomChoose(list, seed));
  Xoshiro256 a(42), b(42);
  auto copy1 = list, copy2 = list;
  EXPECT_EQ(ListExtensions::Shuffle(copy1, a), ListExtensions::Shuffle(copy2, b));
  // Sorting back to the original list shows that the shuffle loses and repeats nothing.
  std::sort(copy1.begin(), copy1.end());
  EXPECT_EQ(copy1, list);
  std::vector<int> empty;
  EXPECT_THROW(ListExtensions::RandomChoose(empty, 1), std::out_of_range);
  EXPECT_THROW(ListExtensions::Back(empty), std::out_of_range);
  EXPECT_TRUE(ListExtensions::Empty(empty));
  EXPECT_EQ(ListExtensions::Front(list), 1);
  EXPECT_EQ(ListExtensions::Back(list), 8);
  Random::InitState(5);
  int arr[] = {4, 5, 6};
  int v = ArrayExtensions::RandomChoose(arr);
  // The draw uses the global generator, so only membership is checked, not a particular value.
  EXPECT_TRUE(v >= 4 && v <= 6);
}

struct Bullet : Component {
  int power = 3;
};

TEST(SimpleObjectPool, RentsClonesUnderTheParentAndReusesReturnedOnes) {
  Engine engine;
  auto* templ = GameObject::Create("Bullet");
  templ->transform().SetLocalPosition({1, 2, 0});
  templ->AddComponent<Bullet>()->power = 7;
  templ->SetActive(false);
  auto* parent = GameObject::Create("Bullets");
  // The parent is moved away from the origin to tell local from world placement: the clone must
  // keep the template's local (1, 2, 0) beneath it.
  parent->transform().SetPosition({100, 0, 0});
  SimpleObjectPool<Bullet> pool(templ->GetComponent<Bullet>(), &parent->transform());
  Bullet* b = pool.Rent();
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->power, 7);
  EXPECT_EQ(b->gameObject().name(), "Bullet(Clone)");
  EXPECT_EQ(b->transform().parent(), &parent->transform());
  EXPECT_EQ(b->transform().localPosition(), (Vector3{1, 2, 0}));
  EXPECT_TRUE(b->gameObject().activeInHierarchy());
  pool.Return(b);
  EXPECT_FALSE(b->gameObject().activeSelf());
  EXPECT_EQ(pool.Rent(), b);
  EXPECT_THROW(pool.Return(nullptr), std::invalid_argument);
  pool.Return(b);
  // Destroys the object while the pool still holds it as idle. From here b may only be compared as
  // an address, never dereferenced.
  DestroyImmediate(&b->gameObject());
  Bullet* fresh = pool.Rent();  // the destroyed one is skipped
  ASSERT_NE(fresh, nullptr);
  EXPECT_NE(fresh, b);
}

TEST(SimpleObjectPool, IgnoresASecondReturnAndAnInstanceItNeverRented) {
  Engine engine;
  auto* templ = GameObject::Create("Bullet");
  templ->AddComponent<Bullet>();
  templ->SetActive(false);
  SimpleObjectPool<Bullet> pool(templ->GetComponent<Bullet>(), nullptr);
  LogCapture log;
  Bullet* a = pool.Rent();
  pool.Return(a);
  // Accepting this would store one bullet twice, and two later rents would share it.
  pool.Return(a);  // from its lifetime wait and again from its hit
  EXPECT_EQ(pool.Count(), 1);
  pool.Return(templ->GetComponent<Bullet>());  // never rented from this pool
  EXPECT_EQ(pool.Count(), 1);
#ifndef NDEBUG
  // The warning is checked only in builds without NDEBUG; the counts above hold in both. The
  // second return and the template each account for one.
  EXPECT_EQ(
      log.Count(LogLevel::Warning, "ObjectPool::Return: ignored an instance that is not out on rent (returned twice?)"),
      2u);
#endif
  // One instance is idle, so the first rent reuses it and the second has to clone.
  Bullet* first = pool.Rent();
  Bullet* second = pool.Rent();
  EXPECT_EQ(first, a);
  EXPECT_NE(second, a);
  pool.Return(second);
  pool.Return(first);
  EXPECT_EQ(pool.Count(), 2);  // each rent comes back once
}

}  // namespace
