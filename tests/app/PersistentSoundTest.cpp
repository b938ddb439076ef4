/*
 * Checks that the persistent object made at start-up carries the sound manager, and which volumes
 * that manager begins with. The storage fixture supplies the settings store, the recording device
 * takes the place of a sound card, and CreatePersistentObjects then builds the object, so anything
 * stored must be saved before that call.
 */
#include <gtest/gtest.h>

#include "app/StartUp.h"
#include "core/StorageFixture.h"
#include "core/save/VorelStorageManager.h"
#include "platform/audio/Audio.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PlayerLoop.h"
#include "platform/scene/SceneManager.h"
#include "presentation/sound/SoundManager.h"

using namespace qv;
using namespace qv::platform;

namespace {

using PersistentSound = StorageFixture;

TEST_F(PersistentSound, TheSoundManagerRidesThePersistentObjectAndVoicesStartSilentOnAFreshInstall) {
  Engine engine;
  Audio::UseRecordingDevice();
  GameObject* kept = app::CreatePersistentObjects();
  ASSERT_NE(kept, nullptr);
  SoundManager* sound = kept->GetComponent<SoundManager>();
  ASSERT_NE(sound, nullptr);
  EXPECT_EQ(SoundManager::Instance(), sound);
  EXPECT_FLOAT_EQ(sound->GetVolume(SoundType::Voice), 0.0f);
  EXPECT_FLOAT_EQ(sound->GetVolume(SoundType::BGM), 1.0f);

  // The music goes on across a scene change.
  sound->PlayBGM(AudioClip::Create("Main", 60.0f));
  SceneManager::RegisterScene("NextRoom", [](Scene) { GameObject::Create("Floor"); });
  SceneManager::LoadSceneAsync("NextRoom");
  // Five frames of 0.1 advance half a second, enough for the load to run and far short of the
  // clip's 60, so the music cannot have ended by itself.
  PlayerLoop::StepFrames(5, 0.1);
  ASSERT_NE(sound->BgmSource(), nullptr);
  EXPECT_TRUE(sound->BgmSource()->isPlaying());
}

TEST_F(PersistentSound, AStoredVoiceVolumeIsKeptAtStartUp) {
  // Saved before the object exists, because the manager must find 0.5 at creation instead of the
  // silent default of a fresh install.
  VorelStorageManager::Save<float>(VorelStorageFilename::Settings_Data, SoundManager::VolumeVoiceTag, 0.5f);
  Engine engine;
  Audio::UseRecordingDevice();
  GameObject* kept = app::CreatePersistentObjects();
  ASSERT_NE(kept, nullptr);
  EXPECT_FLOAT_EQ(kept->GetComponent<SoundManager>()->GetVolume(SoundType::Voice), 0.5f);
}

}  // namespace
