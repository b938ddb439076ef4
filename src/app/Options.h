#pragma once
// Command-line options of the quorvane executable.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qv::app {

// Limits of the option values.
inline constexpr double kMaxSeconds = 1e9;  // the help and the error say "1e9"
inline constexpr int kMinWindowSide = 160;
inline constexpr int kMaxWindowSide = 8192;

struct Options {
  bool headless = false;
  double seconds = 120.0;  // game seconds to run headless
  bool autoplay = false;
  std::string dataDir;  // empty: the user's data folder
  std::optional<std::uint64_t> seed;
  std::string language;     // empty: from the settings / system
  std::string orientation;  // empty: free
  int windowWidth = 640;    // --orientation, when given, swaps the sides to match
  int windowHeight = 1136;
  std::string screenshot;  // write the last frame here and exit
  std::string serverDir;   // the stand-in servers' files; empty: in the data folder
  // The stand-in backend never answers a receipt check (a purchase stays unconfirmed until a later run).
  bool holdReceiptCheck = false;
  // The autoplayer's errands on the data-transfer dialog.
  bool transferUpload = false;
  std::string transferCode, transferPass;
  std::string giftCode;
  // The operator's commands on the cloud server (the program runs them and exits).
  std::vector<std::string> operatorGifts;  // "CODE=CATEGORY_VALUE"
  std::vector<std::string> operatorFlags;  // "OBJECTID=FLAG"
};

struct ParseResult {
  std::optional<Options> options;  // set when the program should run
  int exitCode = 0;                // otherwise exit with this code
  std::string output;              // text for stdout (help, version)
  std::string error;               // text for stderr
};

ParseResult ParseOptions(const std::vector<std::string>& args);

}  // namespace qv::app
