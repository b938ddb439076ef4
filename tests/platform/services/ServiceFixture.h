#pragma once
// A fresh, empty data folder for each test of a service stand-in, with the network reachable.

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>

#include "platform/scene/Application.h"
#include "platform/services/Reachability.h"

class ServiceFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    static std::atomic<int> counter{0};
    folder = std::filesystem::temp_directory_path() /
             ("qv-services-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    qv::platform::Application::SetPersistentDataPath(folder);
  }
  void TearDown() override {
    qv::platform::Reachability::Set(qv::platform::NetworkReachability::ReachableViaLocalAreaNetwork);
    std::filesystem::remove_all(folder);
  }
  std::filesystem::path folder;
};
