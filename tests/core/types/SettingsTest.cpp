/*
 * Checks where Settings takes its values from: the cipher key from the environment, then the
 * config file, then a built-in default, and the network-time values from the config file or their
 * defaults. The fixture gives each test an empty data folder and an unset variable, and the tests
 * then add sources step by step. Settings is asked again after every change without any reload
 * call, so its getters must see the current file and environment.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/types/Settings.h"
#include "platform/io/Log.h"
#include "platform/scene/Application.h"

namespace fs = std::filesystem;
using namespace qv;
using platform::LogCapture;

namespace {
// A data folder of its own and no key in the environment, both put back afterwards.
class CipherKeySources : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running at the same time out of each other's folder.
    folder_ = fs::temp_directory_path() / ("qv-settings-" + std::to_string(::getpid()));
    fs::create_directories(folder_);
    platform::Application::SetPersistentDataPath(folder_);
    // Copied into a string before the variable is removed, since the pointer from getenv may not
    // survive a change to the environment.
    if (const char* value = std::getenv(Variable().c_str())) previousVariable_ = value;
    ::unsetenv(Variable().c_str());
  }
  void TearDown() override {
    if (previousVariable_) {
      ::setenv(Variable().c_str(), previousVariable_->c_str(), 1);
    } else {
      ::unsetenv(Variable().c_str());
    }
    // The path is moved back before the folder is deleted, so the application never points at a
    // folder that is gone.
    platform::Application::SetPersistentDataPath(platform::Application::DefaultDataFolder());
    fs::remove_all(folder_);
  }
  static std::string Variable() { return std::string(Settings::CipherKeyEnvironmentVariable); }
  // Replaces the whole file. The temporary stream closes at the end of the statement, so the
  // content is on disk before the next Settings call.
  void WriteConfig(const std::string& content) { std::ofstream(folder_ / Settings::ConfigFileName) << content; }

  fs::path folder_;
  // Empty means the variable was not set, which differs from set to an empty string; TearDown
  // needs the difference to restore it.
  std::optional<std::string> previousVariable_;
};
}  // namespace

TEST_F(CipherKeySources, EnvironmentBeatsConfigFileWhichBeatsTheDefault) {
  EXPECT_EQ(Settings::CipherKey(), "plumTreeHorizonX");

  // The key line has spaces before the name and around the value and ends in a carriage return;
  // all of that must be stripped for the 16 characters to match.
  WriteConfig("# keys of this install\nother = value\n  cipher_key =  fileKeyOf16Bytes \r\n");
  EXPECT_EQ(Settings::CipherKey(), "fileKeyOf16Bytes");

  ::setenv(Variable().c_str(), "environmentKey16", 1);
  EXPECT_EQ(Settings::CipherKey(), "environmentKey16");

  ::setenv(Variable().c_str(), "", 1);  // set but empty counts as not set
  EXPECT_EQ(Settings::CipherKey(), "fileKeyOf16Bytes");
}

TEST_F(CipherKeySources, ConfigFileWithoutTheKeyLeavesTheDefault) {
  // Neither line may count: one name merely begins with the key's name, the other line is
  // commented out.
  WriteConfig("cipher_key_old = abcdefghijklmnopq\n#cipher_key = abcdefghijklmnopq\n");
  EXPECT_EQ(Settings::CipherKey(), "plumTreeHorizonX");
}

TEST_F(CipherKeySources, ShortKeysAreRefusedWithoutShowingThemOrFallingBack) {
  LogCapture capture;
  WriteConfig("cipher_key = shortSecret\n");
  // A plain try block instead of EXPECT_THROW, because the message itself is examined: it must
  // name the source of the bad key but not contain the key.
  try {
    Settings::CipherKey();
    FAIL() << "a short key from the file was accepted";
  } catch (const std::invalid_argument& error) {
    EXPECT_NE(std::string(error.what()).find(Settings::ConfigFileName), std::string::npos) << error.what();
    EXPECT_EQ(std::string(error.what()).find("shortSecret"), std::string::npos) << error.what();
  }
  ::setenv(Variable().c_str(), "tinySecret", 1);
  // The file still holds its short key here, so finding the variable's name in the message shows
  // that the environment was judged first.
  try {
    Settings::CipherKey();
    FAIL() << "a short key from the environment was accepted";
  } catch (const std::invalid_argument& error) {
    EXPECT_NE(std::string(error.what()).find(Variable()), std::string::npos) << error.what();
    EXPECT_EQ(std::string(error.what()).find("tinySecret"), std::string::npos) << error.what();
  }
  ::setenv(Variable().c_str(), "environmentKey16", 1);
  // A good key from the environment wins even though the file's short key is still there.
  EXPECT_EQ(Settings::CipherKey(), "environmentKey16");
  for (const auto& line : capture.Lines()) {
    // Both refused keys contain this word, so one search covers them.
    EXPECT_EQ(line.text.find("Secret"), std::string::npos) << line.text;
    EXPECT_EQ(line.text.find("environmentKey16"), std::string::npos) << line.text;
  }
}

// The network-time lines: two servers or none, whole seconds of offset; anything else warns and keeps the default.
TEST_F(CipherKeySources, TheTimeServersAndClockOffsetsComeFromTheConfigFile) {
  EXPECT_TRUE(Settings::NtpServersSetting().empty());
  EXPECT_EQ(Settings::DeviceClockOffsetSecondsSetting(), 0);
  EXPECT_EQ(Settings::LocalTimeServerOffsetSecondsSetting(), 0);

  // Spaces around the comma are dropped, a port stays part of the server's text, and offsets may
  // be negative: -86400 is one day back.
  WriteConfig(
      "ntp_servers = 127.0.0.1:12300 , time.example\ndevice_clock_offset_seconds = -86400\n"
      "local_time_server_offset_seconds = 360\n");
  EXPECT_EQ(Settings::NtpServersSetting(), (std::vector<std::string>{"127.0.0.1:12300", "time.example"}));
  EXPECT_EQ(Settings::DeviceClockOffsetSecondsSetting(), -86400);
  EXPECT_EQ(Settings::LocalTimeServerOffsetSecondsSetting(), 360);

  // One server, three servers, an empty second and an empty first entry: each fails the rule of
  // exactly two.
  for (const char* servers : {"one.example", "a, b, c", "a,", ", b"}) {
    LogCapture log;
    WriteConfig(std::string("ntp_servers = ") + servers + "\ndevice_clock_offset_seconds = a day\n");
    EXPECT_TRUE(Settings::NtpServersSetting().empty()) << servers;
    EXPECT_EQ(Settings::DeviceClockOffsetSecondsSetting(), 0);
    // One warning for the server line and one for the offset that is no number. The capture is
    // created anew in each round, so counts don't add up.
    EXPECT_EQ(log.Texts(platform::LogLevel::Warning).size(), 2u) << servers;
  }
}
