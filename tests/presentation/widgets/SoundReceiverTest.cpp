// The receivers that play sounds: animation events by name, button, toggle and slider clicks, and the
// error rule of the first animation event.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/math/Random.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiSlider.h"
#include "platform/ui/UiToggle.h"
#include "presentation/sound/SoundFixture.h"
#include "presentation/widgets/AnimationEventReceiver.h"
#include "presentation/widgets/ButtonEventReceiver.h"
#include "presentation/widgets/SliderEventReceiver.h"
#include "presentation/widgets/ToggleEventReceiver.h"

namespace qv {
namespace {

using platform::GameObject;
using Names = std::vector<std::string>;

class SoundReceiverTest : public SoundFixture {
 protected:
  // The sound files are written before Manager() is called, and every name a test plays has to be
  // in one of these two lists.
  void SetUp() override {
    SoundFixture::SetUp();
    for (const char* name : {"se_a", "se_b", "se_c", "se_click", "se_slide"})
      WriteWav(std::string("Sounds/SE/") + name, 1);
    for (const char* name : {"v_hello", "v_bye"}) WriteWav(std::string("Sounds/Voice/") + name, 1);
    Manager();
  }
  // Keeps the order of the list and its duplicates, so a comparison checks how many copies play
  // and in which order they started.
  static Names NamesOf(const std::vector<PlayingAudio>& list) {
    Names names;
    for (const auto& p : list) names.push_back(p.Name());
    return names;
  }
  Names Effects() const { return NamesOf(manager->SeSourceList()); }
  Names Voices() const { return NamesOf(manager->VoiceSourceList()); }
  // An inactive object whose components wake when it is shown (as screens are built).
  static GameObject* Hidden(const char* name) {
    auto* go = GameObject::Create(name);
    go->SetActive(false);
    return go;
  }
};

TEST_F(SoundReceiverTest, RandomEffectsPlayOnTheVoiceChannelAndAnIndexOutsideTheListPlaysNothing) {
  auto* receiver = GameObject::Create("Mibo")->AddComponent<AnimationEventReceiver>();
  // The event's integer picks a group from the outer list, and one name is then drawn from that
  // group. Here the effects have groups 0 and 1, the voices only group 0.
  receiver->randomPlaySEFilenames = {{{"se_a"}}, {{"se_b", "se_c"}}};
  receiver->randomPlayVoiceFilenames = {{{"v_hello", "v_bye"}}};
  // The seed makes the draws repeatable. The checks below accept either name of the group, so they
  // don't depend on which ones come up.
  platform::Random::InitState(7);
  for (int i = 0; i < 6; ++i) receiver->OnPlayRandomSE(1);
  // The effects drawn at random land in the voice list: six calls give six voices and leave the
  // effect list empty.
  EXPECT_TRUE(Effects().empty());
  ASSERT_EQ(Voices().size(), 6u);
  for (const auto& name : Voices()) EXPECT_TRUE(name == "se_b" || name == "se_c") << name;
  // Indexes 2 and -1 lie outside the two effect groups and 1 lies outside the single voice group.
  // Each call must return without throwing and leave the count at 6.
  receiver->OnPlayRandomSE(2);
  receiver->OnPlayRandomSE(-1);
  receiver->OnPlayRandomVoice(1);
  EXPECT_EQ(Voices().size(), 6u);
  receiver->OnPlayRandomVoice(0);
  ASSERT_EQ(Voices().size(), 7u);
  EXPECT_TRUE(Voices().back() == "v_hello" || Voices().back() == "v_bye");
}

TEST_F(SoundReceiverTest, AnimationClipsCallTheReceiverByName) {
  auto controller = std::make_shared<platform::AnimatorController>("Effect");
  platform::AnimationClip clip("Play", 1.0f);
  // Each event carries its time, the receiver method's name, then a string, an integer and a
  // float. The integer is the copy limit in the MaxCount events and the float is the volume in the
  // Volume event.
  clip.Event(0.1f, "OnPlaySE", "se_a")
      .Event(0.2f, "OnPlaySEMaxCount", "se_a", 1)
      .Event(0.3f, "OnPlaySEVolume", "se_b", 0, 0.5f)
      .Event(0.4f, "OnPlayVoice", "v_hello")
      .Event(0.5f, "OnPlayVoiceMaxCount", "v_hello", 1)
      .Event(0.6f, "OnEvent2")
      .Event(0.9f, "DisableObject");
  controller->AddLayer("Base").AddState("Play", clip);
  auto* go = Hidden("Effect");
  go->AddComponent<platform::Animator>(controller);
  auto* receiver = go->AddComponent<AnimationEventReceiver>();
  int event2 = 0;
  // Attached while the object is still hidden, so the listener is there before the clip starts.
  receiver->onEvent2.AddListener([&] { ++event2; });
  go->SetActive(true);
  // The frames have to carry the clip past 0.9 s, where its last event deactivates the object.
  Frames(22);
  // The second se_a has a limit of one copy: it restarts the first.
  EXPECT_EQ(Effects(), (Names{"se_a", "se_b"}));
  // The limit of one holds for voices too: the second v_hello adds no entry.
  EXPECT_EQ(Voices(), Names{"v_hello"});
  // Entry 1 is se_b, the only effect whose event carried a volume.
  EXPECT_FLOAT_EQ(manager->SeSourceList()[1].uniqueVolume, 0.5f);
  EXPECT_EQ(event2, 1);
  EXPECT_FALSE(go->activeSelf());
}

TEST_F(SoundReceiverTest, DestroyObjectRemovesTheReceiversObject) {
  auto* go = GameObject::Create("Cloud");
  // The Ref can still be asked after the object is gone, when the raw pointer must no longer be
  // used. One frame is run before asking, so the removal may wait for the end of a frame.
  platform::Ref<GameObject> ref = go;
  go->AddComponent<AnimationEventReceiver>()->DestroyObject();
  Frames(1);
  EXPECT_FALSE(ref.IsAlive());
}

TEST_F(SoundReceiverTest, AnIndexErrorInTheFirstEventsListenerNamesTheObjectPath) {
  auto* canvas = GameObject::Create("Canvas");
  auto* dialog = GameObject::Create("Dialog", &canvas->transform());
  auto* receiver = GameObject::Create("Effect", &dialog->transform())->AddComponent<AnimationEventReceiver>();
  // The path runs from the root down to the receiver's own object, joined by slashes.
  EXPECT_EQ(receiver->ObjectPath(), "Canvas/Dialog/Effect");
  // at(5) on two elements throws std::out_of_range, a real index error from a listener.
  receiver->onEvent1.AddListener([] { (void)std::vector<int>{1, 2}.at(5); });
  // std::out_of_range is a logic_error and not a runtime_error, so the two handlers can't take
  // each other's case: the first catches an error that came through untouched, the second the
  // replacement.
  try {
    receiver->OnEvent1();
    FAIL() << "the error must come out";
  } catch (const std::out_of_range&) {
    FAIL() << "an index error is replaced";
  } catch (const std::runtime_error& e) {
    std::string message = e.what();
    // rfind from position 0 can match only at the start, so this means "begins with". The next
    // check asks for some text after the path.
    EXPECT_EQ(message.rfind("Canvas/Dialog/Effect ", 0), 0u) << message;
    EXPECT_GT(message.size(), std::string("Canvas/Dialog/Effect ").size());
  }
  // Other errors, and the other events, pass through unchanged.
  receiver->onEvent1.RemoveAllListeners();
  // std::invalid_argument is a logic_error just as std::out_of_range is, so this also shows that
  // the replacement goes by the index error itself and not by their common base.
  receiver->onEvent1.AddListener([] { throw std::invalid_argument("bad row"); });
  EXPECT_THROW(receiver->OnEvent1(), std::invalid_argument);
  // The same kind of error as above, but raised through the second event: only the first one
  // replaces it.
  receiver->onEvent2.AddListener([] { throw std::out_of_range("index 3"); });
  EXPECT_THROW(receiver->OnEvent2(), std::out_of_range);
}

TEST_F(SoundReceiverTest, AButtonWithAllThreeSettingsPlaysThreeSoundsOnTheirChannels) {
  auto* go = Hidden("Button");
  auto* button = go->AddComponent<platform::Button>();
  auto* receiver = go->AddComponent<ButtonEventReceiver>();
  // For a button the random names are flat lists, without the groups of the animation receiver.
  // With one name in each, the draw is certain.
  receiver->randomPlaySEFilenames = {"se_a"};
  receiver->randomPlayVoiceFilenames = {"v_bye"};
  receiver->onClickPlaySEFilename = "se_click";
  go->SetActive(true);
  button->Press();
  // The random effect goes to the voice channel, ahead of the voice itself. Only the click sound
  // reaches the effect list.
  EXPECT_EQ(Voices(), (Names{"se_a", "v_bye"}));
  EXPECT_EQ(Effects(), Names{"se_click"});

  auto* plain = Hidden("Plain");
  auto* plainButton = plain->AddComponent<platform::Button>();
  plain->AddComponent<ButtonEventReceiver>();
  plain->SetActive(true);
  // With no names set, a press plays nothing, so the total stays at the three sounds of the first
  // button.
  plainButton->Press();
  EXPECT_EQ(Effects().size() + Voices().size(), 3u);

  // A receiver removed from its button leaves the button silent.
  platform::DestroyImmediate(receiver);
  // The button outlives its receiver here, so a press must no longer reach the destroyed
  // component. The total is still 3.
  button->Press();
  EXPECT_EQ(Effects().size() + Voices().size(), 3u);
}

TEST_F(SoundReceiverTest, ATogglePlaysOnlyWhenItTurnsOn) {
  auto* go = Hidden("Toggle");
  auto* toggle = go->AddComponent<platform::Toggle>();
  // Turned on without notifying, so that the first SetIsOn below is a real change from on to off
  // and its silence means something.
  toggle->SetIsOnWithoutNotify(true);
  go->AddComponent<ToggleEventReceiver>()->onClickPlaySEFilename = "se_click";
  go->SetActive(true);
  toggle->SetIsOn(false);
  EXPECT_TRUE(Effects().empty());
  toggle->SetIsOn(true);
  EXPECT_EQ(Effects(), Names{"se_click"});
}

TEST_F(SoundReceiverTest, ASliderPlaysOncePerValueChange) {
  auto* go = Hidden("Slider");
  auto* slider = go->AddComponent<platform::Slider>();
  go->AddComponent<SliderEventReceiver>()->onClickPlaySEFilename = "se_slide";
  go->SetActive(true);
  // Four calls but three changes: the second 0.2 equals the current value and raises nothing.
  for (float v : {0.1f, 0.2f, 0.2f, 0.5f}) slider->SetValue(v);
  EXPECT_EQ(Effects(), (Names{"se_slide", "se_slide", "se_slide"}));
}

}  // namespace
}  // namespace qv
