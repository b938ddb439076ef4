#include "app/Options.h"

#include <CLI/CLI.hpp>

#include <regex>
#include <sstream>

namespace qv::app {

namespace {

std::string FirstLine(const std::string& text) {
  auto end = text.find('\n');
  return end == std::string::npos ? text : text.substr(0, end);
}

}  // namespace

ParseResult ParseOptions(const std::vector<std::string>& args) {
  Options options;
  CLI::App app{"Quorvane: an idle shooting game.", "quorvane"};
  app.set_version_flag("--version", QV_APP_VERSION);
  app.add_flag("--headless", options.headless, "Run without a window (the same game loop on a virtual clock)");
  app.add_option("--seconds", options.seconds, "Game seconds to run headless")
      ->check(CLI::Validator(
          [](std::string& text) -> std::string {
            try {
              std::size_t used = 0;
              double v = std::stod(text, &used);
              if (used == text.size() && v > 0 && v <= 1e9) return "";
            } catch (const std::exception&) {
            }
            return "expected a positive number of seconds, got " + text;
          },
          "SECONDS"))
      ->default_val(120);
  app.add_flag("--autoplay", options.autoplay, "Let the game play itself (taps, upgrades, bosses)");
  app.add_option("--data-dir", options.dataDir, "Folder for saves and settings (default: $XDG_DATA_HOME/quorvane)");
  std::uint64_t seed = 0;
  auto* seedOption = app.add_option("--seed", seed, "Seed of the game's random generator, for replayable runs");
  app.add_option("--language", options.language, "Text language")
      ->check(CLI::IsMember({"ja", "en", "zh-Hant", "zh-Hans"}));
  app.add_option("--orientation", options.orientation, "Screen orientation")
      ->check(CLI::IsMember({"portrait", "landscape"}));
  std::string window;
  auto* windowOption = app.add_option("--window", window, "Window size in pixels, WxH (default 640x1136)")
                           ->check(CLI::Validator(
                               [](std::string& text) -> std::string {
                                 static const std::regex shape("([1-9][0-9]{1,4})x([1-9][0-9]{1,4})");
                                 return std::regex_match(text, shape) ? "" : "expected WxH, e.g. 640x1136";
                               },
                               "WxH"));
  app.add_option("--screenshot", options.screenshot, "Write the last frame to this PNG file and exit");

  std::vector<std::string> reversed(args.rbegin(), args.rend());
  ParseResult result;
  try {
    app.parse(reversed);
  } catch (const CLI::CallForHelp&) {
    result.output = app.help();
    return result;
  } catch (const CLI::CallForVersion&) {
    result.output = std::string("quorvane ") + QV_APP_VERSION + "\n";
    return result;
  } catch (const CLI::ParseError& e) {
    result.exitCode = 2;
    result.error = "quorvane: " + FirstLine(e.what()) + "\n" + app.help();
    return result;
  }
  if (*seedOption) options.seed = seed;
  if (*windowOption) {
    auto x = window.find('x');
    options.windowWidth = std::stoi(window.substr(0, x));
    options.windowHeight = std::stoi(window.substr(x + 1));
  }
  result.options = options;
  return result;
}

}  // namespace qv::app
