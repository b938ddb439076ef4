#pragma once
// A sound manager on a fresh engine, with its own data folder and resource folder, playing into the recording
// device.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/StorageFixture.h"
#include "platform/audio/Audio.h"
#include "platform/io/Resources.h"
#include "platform/scene/Application.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PlayerLoop.h"
#include "presentation/sound/SoundManager.h"

class SoundFixture : public StorageFixture {
 protected:
  void SetUp() override {
    StorageFixture::SetUp();
    // The engine first: the resource folder and the audio device are part of its state.
    engine = std::make_unique<qv::platform::Engine>();
    assets = folder / "assets";
    std::filesystem::create_directories(assets);
    qv::platform::Resources::SetRoot(assets);
    qv::platform::Audio::ClearClipCache();
    recorder = &qv::platform::Audio::UseRecordingDevice();
  }
  void TearDown() override {
    engine.reset();
    qv::platform::Audio::ClearClipCache();
    qv::platform::Resources::SetRoot(qv::platform::Application::ResourceRoot() / "assets");
    StorageFixture::TearDown();
  }

  // The manager on the object that carries it through the run.
  qv::SoundManager& Manager() {
    if (!manager) manager = qv::platform::GameObject::Create("DontDestroyObject")->AddComponent<qv::SoundManager>();
    return *manager;
  }
  static std::shared_ptr<const qv::platform::AudioClip> Clip(const std::string& name, float seconds) {
    return qv::platform::AudioClip::Create(name, seconds);
  }
  // A silent WAV under the resource folder.
  void WriteWav(const std::string& path, float seconds) const {
    auto file = assets / (path + ".wav");
    std::filesystem::create_directories(file.parent_path());
    const std::uint32_t rate = 8000, samples = static_cast<std::uint32_t>(seconds * rate), bytes = samples * 2;
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    out.write(std::string(bytes, '\0').data(), bytes);
  }
  // The sources in use (those the manager keeps between sounds are disabled).
  int SourceCount() const {
    int inUse = 0;
    for (auto* source : manager->gameObject().GetComponents<qv::platform::AudioSource>()) inUse += source->enabled();
    return inUse;
  }
  // Every source component of the manager's object, the kept ones too.
  int SourceComponents() const {
    return static_cast<int>(manager->gameObject().GetComponents<qv::platform::AudioSource>().size());
  }
  static void Frames(int count, double seconds = 0.05) { qv::platform::PlayerLoop::StepFrames(count, seconds); }

  std::filesystem::path assets;
  qv::platform::RecordingAudioDevice* recorder = nullptr;
  std::unique_ptr<qv::platform::Engine> engine;
  qv::SoundManager* manager = nullptr;
};
