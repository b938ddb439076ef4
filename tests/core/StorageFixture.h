/*
 * Points the application at a folder unique to the process and test, and resets the stores both
 * before the test and after it, so nothing cached crosses from one test to another.
 */
#pragma once
// A fresh, empty data folder for each test, with every store cache forgotten.

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>

#include "core/save/OlderStorage.h"
#include "core/save/VorelStorageManager.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/scene/Application.h"

class StorageFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    static std::atomic<int> counter{0};
    folder = std::filesystem::temp_directory_path() /
             ("qv-store-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    qv::platform::Application::SetPersistentDataPath(folder);
    // Comes after the path change, so that PlayerPrefs reloads from the new folder.
    ResetCaches();
  }
  void TearDown() override {
    ResetCaches();
    std::filesystem::remove_all(folder);
  }
  static void ResetCaches() {
    qv::VorelStorageManager::Reset();
    qv::DataManager::Reset();
    qv::platform::PlayerPrefs::Reload();
  }
  std::filesystem::path folder;
};
