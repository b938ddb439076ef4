/*
 * Drives the sound manager through a recording device and checks its source lists, volumes,
 * callbacks and stored settings. Time moves only when a test steps frames, 0.05 s each unless
 * another length is given, so clip lengths and frame counts together decide what has ended. A test
 * first stores files or settings if it needs them, then calls Manager, which creates the manager
 * on its first call and hands out the same one later. Finished sounds are collected in the late
 * update, where their callbacks run and their sources are disabled and kept for the next sound.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/save/OlderStorage.h"
#include "core/save/VorelStorageManager.h"
#include "presentation/sound/SoundFixture.h"

using namespace qv;
using qv::platform::AudioRecord;
using qv::platform::AudioSource;

namespace {

using SoundManagerTest = SoundFixture;

// At the limit a further copy does not get a source of its own: the playing one starts over and
// keeps its first callback, while the second callback is dropped.
TEST_F(SoundManagerTest, MaxCountOneRestartsTheFirstCopyAndDropsTheSecondCallback) {
  auto& sound = Manager();
  auto hit = Clip("se_36_hit_effect", 0.5f);
  std::vector<std::string> ended;
  sound.PlaySE(
      hit, [&] { ended.push_back("first"); }, 1);
  Frames(4);  // 0.2 s in
  AudioSource* first = sound.SeSourceList().front().audioSource.Get();
  // Makes sure the copy has moved on, so the zero expected after the restart means something.
  EXPECT_GT(first->time(), 0.1f);
  sound.PlaySE(
      hit, [&] { ended.push_back("second"); }, 1);
  ASSERT_EQ(sound.SeSourceList().size(), 1u);
  EXPECT_EQ(sound.SeSourceList().front().audioSource.Get(), first);
  EXPECT_FLOAT_EQ(first->time(), 0.0f) << "restarted from its start";
  EXPECT_EQ(SourceCount(), 1);
  // The restart counts as a play of its own in the recorder, although there is still one source.
  EXPECT_EQ(recorder->Plays().size(), 2u);

  // Twelve frames are 0.6 s, past the 0.5 s clip counted from its restart.
  Frames(12);
  EXPECT_EQ(ended, std::vector<std::string>{"first"});
  EXPECT_TRUE(sound.SeSourceList().empty());
  EXPECT_EQ(SourceCount(), 0) << "an ended effect's source is given back";
}

// The limit is counted per clip: two coins and one tick make three voices, although each was
// played with a limit of two. The default of zero sets no limit, so five ticks overlap, and five
// effects plus three voices give eight sources.
TEST_F(SoundManagerTest, MaxCountCountsCopiesOfTheSameClipOnlyAndZeroOverlapsWithoutLimit) {
  auto& sound = Manager();
  auto tick = Clip("se_01_button_touch", 1.0f), coin = Clip("se_04_get_soul", 1.0f);
  for (int i = 0; i < 5; ++i) sound.PlaySE(tick);
  EXPECT_EQ(sound.SeSourceList().size(), 5u);
  sound.PlayVoice(coin, 2);
  sound.PlayVoice(tick, 2);
  sound.PlayVoice(coin, 2);
  sound.PlayVoice(coin, 2);  // a third coin restarts the oldest coin
  EXPECT_EQ(sound.VoiceSourceList().size(), 3u);
  EXPECT_EQ(SourceCount(), 8);
}

TEST_F(SoundManagerTest, PlayBGMWithTheSamePathOrAContainedPartIsANoOp) {
  WriteWav("Sounds/BGM/Main", 2.0f);
  WriteWav("Sounds/BGM/Boss", 2.0f);
  auto& sound = Manager();
  sound.PlayBGM("Sounds/BGM/Main", 0.5f);
  ASSERT_NE(sound.BgmSource(), nullptr);
  EXPECT_TRUE(sound.BgmSource()->isPlaying());
  EXPECT_TRUE(sound.BgmSource()->loop);
  EXPECT_FLOAT_EQ(sound.BgmSource()->volume(), 0.5f);
  // Moves the track off its start, so that a restart would show in the time checked below.
  Frames(3);
  // A request that is part of the current path counts as the same track, so "Main" and "BGM/"
  // leave it running. The play count stays at one.
  for (const char* again : {"Sounds/BGM/Main", "Main", "BGM/", ""}) sound.PlayBGM(again);
  EXPECT_EQ(recorder->Plays().size(), 1u);
  EXPECT_GT(sound.BgmSource()->time(), 0.0f) << "the track went on";

  // This path is not contained in the current one, so the track changes.
  sound.PlayBGM("Sounds/BGM/Boss");
  EXPECT_EQ(recorder->Plays().size(), 2u);
  EXPECT_EQ(recorder->Plays().back().clip, "Boss");
  EXPECT_EQ(sound.BgmFilePath(), "Sounds/BGM/Boss");
  EXPECT_EQ(recorder->Plays().back().group, "BGM");

  // A bare name gets the music folder.
  sound.StopBGM();
  EXPECT_EQ(sound.BgmFilePath(), "");
  sound.PlayBGM("Main");
  EXPECT_EQ(recorder->Plays().back().clip, "Main");
  EXPECT_EQ(SourceCount(), 1) << "one music source for every track";
}

// The interval is split in two: over 2 s the old track fades out for 1 s, then the new one rises
// for 1 s to its own volume. With no track playing there is nothing to fade, so the first one
// starts at full volume.
TEST_F(SoundManagerTest, ChangeFadeBGMCrossFadesOverTheIntervalAndStartsAtOnceWithNoTrack) {
  WriteWav("Sounds/BGM/Main", 5.0f);
  WriteWav("Sounds/BGM/Boss", 5.0f);
  auto& sound = Manager();
  sound.ChangeFadeBGM("Sounds/BGM/Main", 2.0f);
  EXPECT_EQ(recorder->Plays().size(), 1u);
  EXPECT_FLOAT_EQ(sound.BgmSource()->volume(), 1.0f) << "no track before: no fade";

  sound.ChangeFadeBGM("Sounds/BGM/Boss", 2.0f, 0.8f);
  Frames(10, 0.05);  // half of the fade-out
  EXPECT_EQ(sound.BgmFilePath(), "Sounds/BGM/Main");
  EXPECT_LT(sound.BgmSource()->volume(), 1.0f);
  // Now 1.25 s in: the tracks have been swapped, and the new one is still rising towards 0.8.
  Frames(15, 0.05);
  EXPECT_EQ(sound.BgmFilePath(), "Sounds/BGM/Boss");
  EXPECT_LT(sound.BgmSource()->volume(), 0.8f);
  // Reaches 2.75 s, well past the end of the interval.
  Frames(30, 0.05);
  EXPECT_FLOAT_EQ(sound.BgmSource()->volume(), 0.8f);
  EXPECT_TRUE(sound.BgmSource()->loop);
}

// Going to the background pauses the music at volume zero, and coming back starts a wait counted
// in frames. During it effects and voices are refused, but a voice's callback still runs at once,
// so a caller waiting for the voice to end is not left hanging.
TEST_F(SoundManagerTest, RequestsInTheTwentyFramesAfterResumeAreDroppedAndVoicesCallBackAtOnce) {
  auto& sound = Manager();
  sound.PlayBGM(Clip("Main", 30.0f), 0.5f);
  sound.OnApplicationPause(true);
  EXPECT_FALSE(sound.BgmSource()->isPlaying());
  EXPECT_FLOAT_EQ(sound.BgmSource()->volume(), 0.0f);
  sound.OnApplicationPause(false);

  int voiceEnded = 0;
  // One round fewer than the wait, so the manager is still pausing when the loop ends.
  for (int frame = 0; frame < SoundManager::ResumeWaitFrames - 1; ++frame) {
    sound.PlaySE(Clip("se_01_button_touch", 0.2f));
    sound.PlayVoice(Clip("1_112_voice", 0.2f), [&] { ++voiceEnded; });
    EXPECT_EQ(voiceEnded, frame + 1) << "frame " << frame;
    Frames(1);
  }
  EXPECT_TRUE(sound.SeSourceList().empty());
  EXPECT_TRUE(sound.VoiceSourceList().empty());
  EXPECT_TRUE(sound.IsPausing());
  EXPECT_FALSE(sound.BgmSource()->isPlaying());

  // Two more frames pass the end of the wait. The music plays again and fades in, and new sounds
  // are accepted.
  Frames(2);
  EXPECT_FALSE(sound.IsPausing());
  EXPECT_TRUE(sound.BgmSource()->isPlaying());
  Frames(30);  // the one-second fade-in
  EXPECT_FLOAT_EQ(sound.BgmSource()->volume(), 0.5f);
  sound.PlaySE(Clip("se_01_button_touch", 0.2f));
  EXPECT_EQ(sound.SeSourceList().size(), 1u);
}

// Without a track the pause and the resume start no wait, so the effect at the end is accepted at
// once. The music calls between them have to cope with there being no music source.
TEST_F(SoundManagerTest, BackgroundPauseWithoutMusicDoesNothing) {
  auto& sound = Manager();
  sound.OnApplicationPause(true);
  sound.OnApplicationPause(false);
  EXPECT_FALSE(sound.IsPausing());
  sound.PauseBGM();
  sound.UnPauseTimeBGM();
  sound.ReplayBGM();
  sound.StopBGM();
  sound.PlaySE(Clip("se_01_button_touch", 0.2f));
  EXPECT_EQ(sound.SeSourceList().size(), 1u);
}

TEST_F(SoundManagerTest, AMissingClipRunsAVoiceCallbackAtOnceAndIsCached) {
  auto& sound = Manager();
  int ended = 0;
  // No clip can be loaded, so the voice counts as ended during the call itself, before any frame
  // is stepped.
  sound.PlayVoice("Sounds/VOICE/not_made", [&] { ++ended; });
  EXPECT_EQ(ended, 1);
  sound.PlaySE("not_made");  // silently nothing
  EXPECT_EQ(SourceCount(), 0);
  EXPECT_TRUE(recorder->Plays().empty());

  // The failed load is remembered: the file turning up later does not change the answer.
  WriteWav("Sounds/Voice/not_made", 0.3f);
  // Empties the platform's cache, so the null below can only come from the manager's own memory of
  // the failed load.
  platform::Audio::ClearClipCache();
  EXPECT_EQ(sound.LoadAudioClip("Sounds/VOICE/not_made", SoundType::Voice), nullptr);
  // The folder's case does not matter, and a bare name finds its channel's folder.
  WriteWav("Sounds/Voice/1_112_voice", 0.3f);
  auto clip = sound.LoadAudioClip("Sounds/VOICE/1_112_voice", SoundType::Voice);
  ASSERT_NE(clip, nullptr);
  // The same pointer comes back, so the second request is answered from what was loaded before.
  EXPECT_EQ(sound.LoadAudioClip("Sounds/VOICE/1_112_voice", SoundType::Voice), clip);
  EXPECT_NE(sound.LoadAudioClip("1_112_voice", SoundType::Voice), nullptr);
  // A bare name is looked up in the folder of the channel asked for, so the clip just found as a
  // voice does not exist as an effect.
  EXPECT_EQ(sound.LoadAudioClip("1_112_voice", SoundType::SE), nullptr);
}

// A source's volume is the volume of the call times that of its channel times the fade. The fade
// has to be the same number for all four kinds of source.
TEST_F(SoundManagerTest, FadesScaleEveryChannelByTheSameFactor) {
  auto& sound = Manager();
  sound.ChangeVolumeBGM(0.8f);
  sound.ChangeVolumeSE(0.5f);
  sound.ChangeVolumeVoice(0.25f);
  sound.PlayBGM(Clip("Main", 30.0f), 0.5f);
  sound.PlaySE(Clip("se_22_beam_attack", 30.0f), 0, 0.6f);
  AudioSource* loop = sound.PlaySELoop("Sounds/SE/se_20_machinegun_loop", 0.4f);
  sound.PlayVoice(Clip("1_130_voice", 30.0f), 0, 0.5f);
  AudioSource* bgm = sound.BgmSource();
  AudioSource* se = sound.SeSourceList().front().audioSource.Get();
  AudioSource* voice = sound.VoiceSourceList().front().audioSource.Get();
  // Divides each volume by its unfaded value, for the music 0.5 * 0.8 = 0.4, so that only the fade
  // factor is left.
  auto factors = [&] {
    return std::vector<float>{bgm->volume() / (0.5f * 0.8f), se->volume() / (0.6f * 0.5f),
                              loop->volume() / (0.4f * 0.5f), voice->volume() / (0.5f * 0.25f)};
  };
  EXPECT_EQ(factors(), std::vector<float>(4, 1.0f));

  bool faded = false;
  sound.FadeOut(1.0f, [&] { faded = true; });
  // 0.4 s into a fade of one second, so each factor lies between the ends.
  Frames(8, 0.05);
  auto mid = factors();
  EXPECT_GT(mid[0], 0.0f);
  EXPECT_LT(mid[0], 1.0f);
  for (float f : mid) EXPECT_NEAR(f, mid[0], 1e-5f);
  Frames(20, 0.05);
  EXPECT_TRUE(faded);
  EXPECT_EQ(factors(), std::vector<float>(4, 0.0f));
  // A fade to silence leaves the sources running; that is what lets the fade-in below bring the
  // same sounds back.
  EXPECT_TRUE(bgm->isPlaying() && se->isPlaying() && loop->isPlaying() && voice->isPlaying()) << "nothing stops";

  sound.FadeIn(0.5f);
  // 0.2 s of the 0.5 s fade-in; the ten frames further down take it past its end.
  Frames(4, 0.05);
  auto rising = factors();
  EXPECT_GT(rising[0], 0.0f);
  EXPECT_LT(rising[0], 1.0f);
  for (float f : rising) EXPECT_NEAR(f, rising[0], 1e-5f);
  Frames(10, 0.05);
  for (float f : factors()) EXPECT_NEAR(f, 1.0f, 1e-6f);
}

// With t as the part of the time gone, the volume falls as 1 - t * t and rises as t * t. At a
// quarter of the time that gives 0.9375 on the way out and 0.0625 on the way in.
TEST_F(SoundManagerTest, TheFadeCurvesAreSquares) {
  auto& sound = Manager();
  sound.PlayBGM(Clip("Main", 30.0f));
  sound.FadeOut(1.0f);
  Frames(1, 0.25);  // the smoothed step of the first frame is its whole length
  EXPECT_NEAR(sound.BgmSource()->volume(), 1 - 0.25f * 0.25f, 1e-5f);
  // Completes the fade-out, so the fade-in starts from silence.
  Frames(10, 0.25);
  sound.FadeIn(1.0f);
  Frames(1, 0.25);
  // The wider tolerance leaves room for a smoothed step that need not equal the frame's length
  // here.
  EXPECT_NEAR(sound.BgmSource()->volume(), 0.25f * 0.25f, 0.03f);
}

// A value is taken from the current store if it is there, then from the older one, then from the
// default. So the music gets 0.3, the effects get 0.6 although the older store says 0.1, and the
// voices get 1. All of it is saved before Manager, because the manager has to find it on its
// creation.
TEST_F(SoundManagerTest, VolumesAndFlagsAreReadThroughTheStoreGenerationsAndSavedToTheCurrentStore) {
  DataManager::Save<float>(SoundManager::VolumeBGMTag, 0.3f);
  DataManager::Save<bool>(SoundManager::EnabledBGMTag, false);
  VorelStorageManager::Save<float>(VorelStorageFilename::Settings_Data, SoundManager::VolumeSETag, 0.6f);
  DataManager::Save<float>(SoundManager::VolumeSETag, 0.1f);  // older, shadowed by the current store
  auto& sound = Manager();
  EXPECT_FLOAT_EQ(sound.GetVolume(SoundType::BGM), 0.3f);
  EXPECT_FLOAT_EQ(sound.GetVolume(SoundType::SE), 0.6f);
  EXPECT_FLOAT_EQ(sound.GetVolume(SoundType::Voice), 1.0f);
  EXPECT_FALSE(sound.IsEnabled(SoundType::BGM));
  EXPECT_TRUE(sound.IsEnabled(SoundType::SE));
  EXPECT_TRUE(sound.IsEnabled(SoundType::Voice));
  EXPECT_FALSE(VorelStorageManager::Exists(VorelStorageFilename::Settings_Data, SoundManager::VolumeBGMTag))
      << "values of an older store are not written back";

  sound.PlayBGM(Clip("Main", 30.0f), 0.5f);
  EXPECT_TRUE(sound.BgmSource()->mute());
  // 0.5 from the call times 0.3 from the channel. The mute is kept apart from the volume, so a
  // muted source still carries the right one.
  EXPECT_FLOAT_EQ(sound.BgmSource()->volume(), 0.15f);
  // The save calls do two things: they write the setting and apply it to the track already
  // playing.
  sound.SaveVolumeBGM(0.0f);
  EXPECT_FLOAT_EQ(sound.BgmSource()->volume(), 0.0f);
  sound.SaveEnabledBGM(true);
  EXPECT_FALSE(sound.BgmSource()->mute());
  // Changing alters the value in memory only; the save without an argument then writes that value.
  sound.ChangeVolumeVoice(0.4f);
  sound.SaveVolumeVoice();

  // The next run reads what was saved.
  Destroy(&manager->gameObject());
  // Makes Manager create a new one instead of returning the destroyed one.
  manager = nullptr;
  Frames(1);
  // Empties the caches, so the values below have to come from what was really written.
  ResetCaches();
  auto& next = Manager();
  EXPECT_FLOAT_EQ(next.GetVolume(SoundType::BGM), 0.0f);
  EXPECT_FLOAT_EQ(next.GetVolume(SoundType::Voice), 0.4f);
  EXPECT_TRUE(next.IsEnabled(SoundType::BGM));
}

// The start-up call silences the voices only while no voice volume is stored. Once 0.7 is saved,
// the same call leaves it alone.
TEST_F(SoundManagerTest, AFreshInstallStartsWithSilentVoicesAStoredVoiceVolumeHolds) {
  auto& sound = Manager();
  sound.ApplyStartUpVoiceVolume();
  EXPECT_FLOAT_EQ(sound.GetVolume(SoundType::Voice), 0.0f);
  EXPECT_FALSE(VorelStorageManager::Exists(VorelStorageFilename::Settings_Data, SoundManager::VolumeVoiceTag))
      << "in memory only";
  sound.SaveVolumeVoice(0.7f);
  sound.ApplyStartUpVoiceVolume();
  EXPECT_FLOAT_EQ(sound.GetVolume(SoundType::Voice), 0.7f);
}

// Text stands where a number is expected, so the load fails and the default of 1 stays.
TEST_F(SoundManagerTest, AnUnreadableStoredVolumeKeepsTheDefault) {
  VorelStorageManager::Save<std::string>(VorelStorageFilename::Settings_Data, SoundManager::VolumeSETag, "loud");
  auto& sound = Manager();
  EXPECT_FLOAT_EQ(sound.GetVolume(SoundType::SE), 1.0f);
}

// EnabledSound sets only the flag, which a source takes over when it starts. Sources already
// playing follow when UpdateMute runs, or at once when the flag is set through a save call.
TEST_F(SoundManagerTest, FlagsMuteNewSourcesAndUpdateMuteReappliesThem) {
  auto& sound = Manager();
  sound.EnabledSound(SoundType::SE, false);
  sound.PlaySE(Clip("se_01_button_touch", 5.0f));
  EXPECT_TRUE(sound.SeSourceList().front().audioSource->mute());
  sound.EnabledSound(SoundType::Voice, false);
  sound.PlayVoice(Clip("1_112_voice", 5.0f));
  sound.EnabledSound(SoundType::Voice, true);
  EXPECT_TRUE(sound.VoiceSourceList().front().audioSource->mute()) << "setting a flag changes no playing source";
  sound.UpdateMute();
  EXPECT_FALSE(sound.VoiceSourceList().front().audioSource->mute());
  sound.SaveEnabledSE(true);
  EXPECT_FALSE(sound.SeSourceList().front().audioSource->mute());
}

// Each list is walked from its end, effects before voices, so the order of the callbacks does not
// follow the order in which the sounds were started.
TEST_F(SoundManagerTest, OneShotsEndInLateUpdateEffectsFirstNewestFirst) {
  auto& sound = Manager();
  std::vector<std::string> ended;
  sound.PlayVoice(Clip("v1", 0.1f), [&] { ended.push_back("voice old"); });
  sound.PlaySE(Clip("s1", 0.1f), [&] { ended.push_back("se old"); });
  sound.PlayVoice(Clip("v2", 0.1f), [&] { ended.push_back("voice new"); });
  sound.PlaySE(Clip("s2", 0.1f), [&] { ended.push_back("se new"); });
  sound.PlaySE(Clip("long", 5.0f), [&] { ended.push_back("long"); });
  Frames(2, 0.06);  // the clips run out in the audio step of the second frame
  EXPECT_TRUE(ended.empty());
  // The late update of the second frame came before its audio step, so the ended clips are
  // collected one frame later.
  Frames(1, 0.06);
  EXPECT_EQ(ended, (std::vector<std::string>{"se new", "se old", "voice new", "voice old"}));
  EXPECT_EQ(sound.SeSourceList().size(), 1u);
  EXPECT_EQ(SourceCount(), 1);
}

// An ended sound's source serves the next sound: from its start, with its own clip, volume, pitch and callback,
// and what a caller kept of the last sound reaches nothing.
TEST_F(SoundManagerTest, AnEndedSoundsSourceServesTheNextSoundAsANewOne) {
  auto& sound = Manager();
  sound.ChangeVolumeSE(0.5f);
  std::vector<std::string> ended;
  sound.PlaySE(
      Clip("se_22_beam_attack", 0.1f), [&] { ended.push_back("beam"); }, 0, 0.6f, 1.5f);
  // A copy, like one a caller might keep. Its handle has to go dead when the sound ends, even
  // though the source component lives on.
  const PlayingAudio last = sound.SeSourceList().front();
  // The raw pointer is kept to show below that the very same component is used again.
  AudioSource* source = last.audioSource.Get();
  Frames(3, 0.06);
  ASSERT_EQ(ended, std::vector<std::string>{"beam"});
  EXPECT_FALSE(last.audioSource) << "the ended sound's handle reaches nothing";

  sound.PlaySE(
      Clip("se_01_button_touch", 0.5f), [&] { ended.push_back("touch"); }, 0);
  ASSERT_EQ(sound.SeSourceList().size(), 1u);
  EXPECT_EQ(sound.SeSourceList().front().audioSource.Get(), source) << "the source serves again";
  EXPECT_FALSE(last.audioSource) << "nor does it reach the next sound";
  EXPECT_FALSE(last.IsPlaying());
  const AudioRecord play = recorder->Plays().back();
  EXPECT_EQ(play.clip, "se_01_button_touch");
  // The recorder notes the volume after the mixer group: channel 0.5 times the group's own. The
  // 0.6 of the last sound must not carry over.
  EXPECT_FLOAT_EQ(play.volume, 0.5f * SoundManager::EffectsGroupVolume);
  EXPECT_FLOAT_EQ(play.pitch, 1.0f);
  EXPECT_FLOAT_EQ(source->time(), 0.0f);
  Frames(5, 0.06);
  // Five frames of 0.06 s make 0.3 s at pitch 1; the last sound's pitch of 1.5 would have given
  // 0.45.
  EXPECT_NEAR(source->time(), 0.3f, 1e-4f) << "from its start, at its own pitch";
  Frames(5, 0.06);
  EXPECT_EQ(ended, (std::vector<std::string>{"beam", "touch"})) << "each sound ends with its own callback";

  // Sounds played together take a source each; afterwards the sources kept are as many as played at once.
  for (int round = 0; round < 5; ++round) {
    for (const char* name : {"s1", "s2", "s3"}) sound.PlaySE(Clip(name, 0.1f));
    // 0.18 s ends all three clips of 0.1 s, so the next round finds three free sources. Fifteen
    // sounds therefore need just three components.
    Frames(3, 0.06);
  }
  EXPECT_EQ(SourceCount(), 0);
  EXPECT_EQ(SourceComponents(), 3);
}

// The callbacks run while the ended voices are being collected, so stopping and starting sounds in
// them must not disturb that walk. The chained voice has to end exactly once, and no source may
// stay in use.
TEST_F(SoundManagerTest, ACallbackMayPlayAndStopSoundsWhileOneShotsEnd) {
  auto& sound = Manager();
  int chained = 0;
  sound.PlayVoice(Clip("v1", 0.05f), [&] {
    sound.StopVoice();
    sound.PlayVoice(Clip("v2", 0.05f), [&] { ++chained; });
  });
  sound.PlayVoice(Clip("v3", 0.05f), [&] { sound.PlaySE(Clip("s", 0.05f)); });
  Frames(6, 0.05);
  EXPECT_EQ(chained, 1);
  Frames(3, 0.05);
  EXPECT_EQ(SourceCount(), 0);
}

TEST_F(SoundManagerTest, StoppingDropsCallbacksAndGivesTheSourcesBack) {
  auto& sound = Manager();
  int ended = 0;
  sound.PlaySE(Clip("se_01_button_touch", 5.0f), [&] { ++ended; });
  sound.PlayVoice(Clip("1_113_voice", 5.0f), [&] { ++ended; });
  sound.PlaySELoop("Sounds/SE/se_20_machinegun_loop");
  AudioSource* roulette = sound.PlaySELoop("Sounds/SE/se_44_roulette_loop");
  // Asking for a loop that already runs hands back its source, so the count below is four: an
  // effect, a voice and two loops.
  EXPECT_EQ(sound.PlaySELoop("Sounds/SE/se_44_roulette_loop"), roulette) << "one loop per path";
  Frames(1);
  EXPECT_EQ(SourceCount(), 4);
  sound.StopSELoop("Sounds/SE/se_44_roulette_loop");
  sound.StopSE();
  sound.StopVoice();
  Frames(1);
  // The loop that was not named by the stop call goes on; stopping the effects does not touch the
  // loops.
  EXPECT_EQ(SourceCount(), 1);
  sound.StopSELoop();
  Frames(3);
  EXPECT_EQ(SourceCount(), 0);
  // A stopped sound does not count as ended, so neither callback has run.
  EXPECT_EQ(ended, 0);
}

TEST_F(SoundManagerTest, AHundredStopAllFadeCallsLeaveNoSourceBehind) {
  auto& sound = Manager();
  sound.PlayBGM(Clip("Main", 30.0f));
  // A hundred fades are requested without a frame between them, and every tenth round adds new
  // sounds. The loops use three paths in turn.
  for (int i = 0; i < 100; ++i) {
    if (i % 10 == 0) {
      sound.PlaySE(Clip("se_10_throw_action", 10.0f));
      sound.PlayVoice(Clip("1_130_voice", 10.0f));
      sound.PlaySELoop("Sounds/SE/loop_" + std::to_string(i % 3));
    }
    sound.StopAllFade(0.5f);
  }
  // One second, twice the length of the fade, so everything started above has to be stopped by
  // then.
  Frames(20, 0.05);
  EXPECT_EQ(SourceCount(), 1) << "only the music source stays";
  EXPECT_FALSE(sound.BgmSource()->isPlaying());
  EXPECT_EQ(sound.BgmFilePath(), "");
  EXPECT_TRUE(sound.SeSourceList().empty());
  EXPECT_TRUE(sound.SeLoopSourceDic().empty());
  EXPECT_TRUE(sound.VoiceSourceList().empty());
}

// The ten frames play about a second. The position must not move during the five paused frames;
// resuming goes on from it, while replaying goes back to zero.
TEST_F(SoundManagerTest, PauseTimeRemembersThePositionAndReplayStartsOver) {
  auto& sound = Manager();
  sound.PlayBGM(Clip("Main", 30.0f));
  Frames(10, 0.1);
  sound.PauseTimeBGM();
  float at = sound.BgmSource()->time();
  EXPECT_GT(at, 0.5f);
  Frames(5, 0.1);
  sound.UnPauseTimeBGM();
  EXPECT_FLOAT_EQ(sound.BgmSource()->time(), at);
  EXPECT_TRUE(sound.BgmSource()->isPlaying());
  sound.ReplayBGM();
  EXPECT_FLOAT_EQ(sound.BgmSource()->time(), 0.0f);
  EXPECT_TRUE(sound.BgmSource()->isPlaying());
}

TEST_F(SoundManagerTest, TheMusicCanBeRoutedToAnotherGroupAndBack) {
  auto& sound = Manager();
  sound.PlayBGM(Clip("Main", 30.0f));
  auto quiet = std::make_shared<platform::AudioMixerGroup>("Quiet");
  quiet->volume = 0.5f;
  sound.ChangeBGMAudioMixerGroup(quiet);
  EXPECT_EQ(sound.BgmSource()->outputAudioMixerGroup, quiet);
  // The new group's volume reaches the track while it plays: 1 for the track times 0.5 for the
  // group.
  EXPECT_FLOAT_EQ(recorder->records().back().volume, 0.5f);
  sound.ResetBGMAudioMixerGroup();
  EXPECT_EQ(sound.BgmSource()->outputAudioMixerGroup, sound.DefaultBGMAudioMixer());
}

TEST_F(SoundManagerTest, ASecondManagerDestroysItself) {
  auto& sound = Manager();
  // Held by a Ref because it turns empty when its object is destroyed, where a raw pointer would
  // be left dangling. The frame below gives the destruction time to happen.
  platform::Ref<SoundManager> second = platform::GameObject::Create("Other")->AddComponent<SoundManager>();
  Frames(1);
  EXPECT_FALSE(second);
  EXPECT_EQ(SoundManager::Instance(), &sound);
}

}  // namespace
