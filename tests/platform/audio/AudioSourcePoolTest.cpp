// The sources kept from one sound to the next: nothing of a sound reaches the next one, nor does a handle taken
// while it played.
#include <gtest/gtest.h>

#include <memory>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioSourcePool.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PlayerLoop.h"
#include "platform/scene/Ref.h"

using namespace qv::platform;

namespace {

// Members are built in the order declared, before SetUp runs: engine has to come before owner,
// whose initialiser creates a GameObject. The recording device is in place before a test body
// takes its first source.
class AudioSourcePoolTest : public ::testing::Test {
 protected:
  void SetUp() override { recorder = &Audio::UseRecordingDevice(); }
  Engine engine;
  RecordingAudioDevice* recorder = nullptr;
  GameObject* owner = GameObject::Create("Sounds");
  AudioSourcePool pool;
};

TEST_F(AudioSourcePoolTest, AReturnedSourceServesTheNextSoundFromItsStartWithNothingOfTheLastOne) {
  // Each property set below differs from what a fresh source has, so anything that survives the
  // return shows up in the checks after the second Take.
  AudioSource* first = pool.Take(*owner);
  first->playOnAwake = false;
  first->clip = AudioClip::Create("se_22_beam_attack", 2.0f);
  first->outputAudioMixerGroup = std::make_shared<AudioMixerGroup>("Quiet");
  first->loop = true;
  first->SetVolume(0.3f);
  first->SetPitch(1.5f);
  first->SetMute(true);
  first->Play();
  first->PlayOneShot(AudioClip::Create("se_36_hit_effect", 1.0f));
  PlayerLoop::StepFrames(5, 0.1);
  // Five frames of 0.1 s at pitch 1.5 come to 0.75 s of clip.
  ASSERT_GT(first->time(), 0.5f);
  const Ref<AudioSource> heldWhilePlaying = first;

  // Returning stops and disables the source but does not destroy it. References taken earlier go
  // empty all the same, while the raw pointer still reaches the live component.
  pool.Return(first);
  EXPECT_FALSE(heldWhilePlaying) << "a handle of the last sound reaches nothing";
  EXPECT_TRUE(first->IsAlive());
  EXPECT_FALSE(first->enabled());
  EXPECT_FALSE(first->isPlaying());
  EXPECT_EQ(recorder->records().back().kind, AudioRecord::Kind::Stop);
  EXPECT_EQ(pool.Kept(), 1u);

  AudioSource* next = pool.Take(*owner);
  ASSERT_EQ(next, first) << "the kept source serves again";
  EXPECT_FALSE(heldWhilePlaying) << "nor does it reach the next sound";
  EXPECT_TRUE(next->enabled());
  EXPECT_FALSE(next->isPlaying()) << "neither the clip nor the one-shot plays on";
  EXPECT_EQ(next->clip, nullptr);
  EXPECT_EQ(next->outputAudioMixerGroup, nullptr);
  EXPECT_FALSE(next->loop);
  EXPECT_FLOAT_EQ(next->volume(), 1.0f);
  EXPECT_FLOAT_EQ(next->pitch(), 1.0f);
  EXPECT_FALSE(next->mute());
  EXPECT_FLOAT_EQ(next->time(), 0.0f);

  next->playOnAwake = false;
  next->clip = AudioClip::Create("se_01_button_touch", 0.5f);
  next->SetVolume(0.7f);
  next->Play();
  const AudioRecord play = recorder->Plays().back();
  EXPECT_EQ(play.clip, "se_01_button_touch");
  EXPECT_FLOAT_EQ(play.volume, 0.7f);
  EXPECT_FLOAT_EQ(play.pitch, 1.0f);
  EXPECT_FALSE(play.loop);
  EXPECT_EQ(play.group, "");
  // A pitch of 1.5 left over from the last sound would give 0.6 s here, already past the end of
  // the 0.5 s clip.
  PlayerLoop::StepFrames(4, 0.1);
  EXPECT_NEAR(next->time(), 0.4f, 1e-4f) << "played from its start";
  PlayerLoop::StepFrames(2, 0.1);
  EXPECT_FALSE(next->isPlaying()) << "ends at its own clip's length, not looping";
  // Reuse leaves a single component on the owner instead of adding one per sound.
  EXPECT_EQ(owner->GetComponents<AudioSource>().size(), 1u);
}

TEST_F(AudioSourcePoolTest, EachSourceIsKeptOnceAndDestroyedOrForeignOnesAreNotHandedOut) {
  AudioSource* a = pool.Take(*owner);
  AudioSource* b = pool.Take(*owner);
  ASSERT_NE(a, b);
  pool.Return(a);
  pool.Return(a);
  pool.Return(nullptr);
  EXPECT_EQ(pool.Kept(), 1u) << "a second return is ignored";
  EXPECT_EQ(pool.Take(*owner), a);
  // The pool is empty by now, so this makes a new source; had the double return been stored twice,
  // a would come out again.
  EXPECT_NE(pool.Take(*owner), a) << "never handed out twice";

  // A kept source destroyed meanwhile, and one of another object, are passed over.
  pool.Return(b);
  DestroyImmediate(b);
  GameObject* other = GameObject::Create("Other");
  pool.Return(pool.Take(*other));
  AudioSource* fresh = pool.Take(*owner);
  EXPECT_EQ(&fresh->gameObject(), owner);
  EXPECT_TRUE(fresh->enabled());
  // Neither of the unusable sources stays behind in the pool for a later Take.
  EXPECT_EQ(pool.Kept(), 0u);
}

}  // namespace
