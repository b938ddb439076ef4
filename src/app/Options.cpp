/*
 * Turns the command line into either a filled Options or a text to print with an exit code. Values
 * are checked as text by validators while CLI11 parses, and the seed and window size are converted
 * only after the whole line has been accepted. Errors end with code 2 and a usage hint, help and
 * version return just their output, and the options are handed over only on full success. The
 * checks run in a fixed order, so a line with several mistakes reports the first one found.
 */
#include "app/Options.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <regex>

namespace qv::app {

namespace {

// Keeps a parser message to one line, because UsageError adds its own second line with the hint
// about --help.
std::string FirstLine(const std::string& text) {
  auto end = text.find('\n');
  return end == std::string::npos ? text : text.substr(0, end);
}

// A whole number of the given type, written in plain decimal digits, that fits.
template <typename T>
std::optional<T> ParseDecimal(const std::string& text) {
  // The digit test comes first because from_chars alone would accept a minus sign for signed types
  // and stop quietly at trailing letters. Leading zeros pass, so "007" gives 7.
  if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  T value{};
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Catches overflow: 18446744073709551616 is all digits but one above the largest 64-bit value,
  // so it gives nothing instead of a wrapped number.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Works on the typed text before CLI11 converts it, which lets it refuse notations the conversion
// might take. ".5", "5." and "1e3" have the right shape; "-1", "0x10" and "inf" don't.
CLI::Validator SecondsCheck() {
  return CLI::Validator(
      [](std::string& text) -> std::string {
        // Plain decimal only: no sign, hex, inf or nan.
        static const std::regex shape(R"((\d+\.?\d*|\.\d+)([eE][+-]?\d+)?)");
        if (std::regex_match(text, shape)) {
          // The range test also handles extremes the shape lets through: "1e400" becomes infinity
          // and exceeds the maximum, and "0.0" is not above zero.
          double value = std::strtod(text.c_str(), nullptr);
          if (value > 0 && value <= kMaxSeconds) return "";
        }
        return "expected a number of seconds greater than 0 and at most 1e9, got " + text;
      },
      "");
}

// Uses the same ParseDecimal that later converts the seed, so a seed that passes here can't fail
// to convert afterwards.
CLI::Validator SeedCheck() {
  return CLI::Validator(
      [](std::string& text) -> std::string {
        if (ParseDecimal<std::uint64_t>(text)) return "";
        return fmt::format("expected a whole number from 0 to {}, got {}", std::numeric_limits<std::uint64_t>::max(),
                           text);
      },
      "");
}

// Accepts two digit runs joined by a lowercase x, with nothing around them, and then tests each
// side's range.
CLI::Validator WindowCheck() {
  return CLI::Validator(
      [](std::string& text) -> std::string {
        static const std::regex shape(R"((\d+)x(\d+))");
        std::smatch m;
        if (std::regex_match(text, m, shape)) {
          auto w = ParseDecimal<int>(m[1]), h = ParseDecimal<int>(m[2]);
          // A side too large for int arrives as an empty optional, so presence is tested before
          // the value is read. "99999999999x600" matches the shape but is refused here.
          auto fits = [](std::optional<int> side) {
            return side && *side >= kMinWindowSide && *side <= kMaxWindowSide;
          };
          if (fits(w) && fits(h)) return "";
        }
        return fmt::format("expected WxH with each side from {} to {} pixels, got {}", kMinWindowSide, kMaxWindowSide,
                           text);
      },
      "");
}

std::string UsageError(const std::string& message) {
  return "quorvane: " + message + "\nRun 'quorvane --help' for the list of options.\n";
}

// The first "--flag=value" among the arguments for a flag of the app (the parser would read the value as the
// flag's own count or truth), or nothing.
std::optional<std::string> FlagGivenAValue(const CLI::App& app, std::vector<std::string>::const_iterator begin,
                                           std::vector<std::string>::const_iterator end) {
  // Must see the raw arguments before parsing, since afterwards "--headless=false" would be only a
  // count or truth value. There the equals sign is at index 10, so the name is the 8 characters
  // after the dashes, "headless". "--seed=5" passes, as that option takes a value.
  for (auto arg = begin; arg != end; ++arg) {
    const std::size_t equals = arg->find('=');
    if (!arg->starts_with("--") || equals == std::string::npos) continue;
    const std::string name = arg->substr(2, equals - 2);
    for (const CLI::Option* option : app.get_options()) {
      if (option->get_expected_max() != 0) continue;  // takes values
      const auto& names = option->get_lnames();
      if (std::find(names.begin(), names.end(), name) != names.end())
        return fmt::format("--{} takes no value, got {}", name, *arg);
    }
  }
  return std::nullopt;
}

}  // namespace

// Expects the arguments without the program name, which would otherwise be reported as an
// unexpected argument.
ParseResult ParseOptions(const std::vector<std::string>& args) {
  Options options;
  CLI::App app{"Quorvane: an idle shooting game.", "quorvane"};
  app.set_version_flag("--version", QV_APP_VERSION);
  app.add_flag("--headless", options.headless, "Run without a window (the same game loop on a virtual clock)");
  app.add_option("--seconds", options.seconds,
                 "Game seconds to run headless, more than 0 and at most 1e9 (default 120)")
      ->check(SecondsCheck())
      ->option_text("S");
  app.add_flag("--autoplay", options.autoplay,
               "Let the game play itself with a player's taps: it skips the story, starts from the title, takes the "
               "download, offered rewards and the bomb, declines other dialogs, and holds a finger on the enemy in "
               "reach");
  app.add_option("--data-dir", options.dataDir,
                 "Folder for saves and settings, created when missing (default: $XDG_DATA_HOME/quorvane, else "
                 "~/.local/share/quorvane)")
      ->option_text("DIR");
  // Seed and window are read into local strings, so an absent option can be told from a given one
  // after parsing.
  std::string seed;
  app.add_option("--seed", seed,
                 fmt::format("Seed of the game's random generator, for replayable runs: a whole number from 0 to {}",
                             std::numeric_limits<std::uint64_t>::max()))
      ->check(SeedCheck())
      ->option_text("N");
  app.add_option("--language", options.language, "Text language")
      ->check(CLI::IsMember({"ja", "en", "zh-Hant", "zh-Hans"}));
  app.add_option("--orientation", options.orientation,
                 "Screen orientation; swaps the --window sides when they have the other shape (default: the shape of "
                 "--window)")
      ->check(CLI::IsMember({"portrait", "landscape"}))
      ->option_text("portrait|landscape");
  std::string window;
  app.add_option("--window", window,
                 fmt::format("Window size in pixels, each side {} to {} (default 640x1136), scaled down only to fit "
                             "the screen; also the headless frame's size",
                             kMinWindowSide, kMaxWindowSide))
      ->check(WindowCheck())
      ->option_text("WxH");
  app.add_option(
         "--screenshot", options.screenshot,
         "Write the last frame to this PNG file and exit (in a window the first frame); a screen still covered by "
         "a fade then is written once it has faded in")
      ->option_text("FILE.png");
  app.add_option("--server-dir", options.serverDir,
                 "Folder of the stand-in servers' files (cloud store and game backend); two data folders that share "
                 "one play two devices of one player (default: the data folder)")
      ->option_text("DIR");
  app.add_flag("--hold-receipt-check", options.holdReceiptCheck,
               "Test aid: the stand-in game backend holds every receipt check unanswered, so a purchase stays "
               "unconfirmed at the store until a later run without this flag");
  app.add_flag("--transfer-upload", options.transferUpload,
               "With --autoplay: open the data transfer from the settings once, upload and print the code and pass");
  app.add_option("--transfer-code", options.transferCode,
                 "With --autoplay and --transfer-pass: download this code's data from the title's data transfer")
      ->check(CLI::Validator(
          [](std::string& v) {
            // The code is handled as text, so leading zeros count: "012345" is valid, "12345" is
            // not.
            return v.size() == 6 && v.find_first_not_of("0123456789") == std::string::npos
                       ? std::string()
                       : std::string("a code is 6 digits");
          },
          "6 DIGITS"))
      ->option_text("CODE");
  app.add_option("--transfer-pass", options.transferPass, "The pass that goes with --transfer-code")
      ->option_text("PASS");
  app.add_option("--gift-code", options.giftCode,
                 "With --autoplay: type this gift code into the data transfer once, from the settings")
      ->option_text("CODE");
  app.add_option(
         "--operator-gift", options.operatorGifts,
         "Operator: make a gift on the cloud server (CODE=CATEGORY_VALUE, e.g. PR1=7_100), print its id and exit")
      ->option_text("CODE=GIFT");
  app.add_option("--operator-flag", options.operatorFlags,
                 "Operator: set a transfer record's download flag on the cloud server (OBJECTID=-1 or -2) and exit")
      ->option_text("ID=FLAG");
  app.allow_extras();  // reported below, in the order given

  // "--" ends the options; the game takes no other arguments, so anything after it is unexpected.
  auto end = std::find(args.begin(), args.end(), std::string("--"));
  // With "--seed 5 -- x" this holds "5", "--seed"; the "x" is left for the check on extra
  // arguments.
  std::vector<std::string> reversed(std::make_reverse_iterator(end), args.rend());  // CLI11 takes them reversed
  ParseResult result;
  if (auto error = FlagGivenAValue(app, args.begin(), end)) {
    result.exitCode = 2;
    result.error = UsageError(*error);
    return result;
  }
  // Help and version arrive as exceptions derived from ParseError, so their handlers must precede
  // the general one or both would end as usage errors.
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
    result.error = UsageError(FirstLine(e.what()));
    return result;
  }
  std::vector<std::string> extras = app.remaining();
  // Unknown options are reported ahead of stray words: "foo --bogus" names only --bogus. A lone
  // "-" counts as a word.
  for (const auto& arg : extras)
    if (arg.size() > 1 && arg[0] == '-') {
      result.exitCode = 2;
      result.error = UsageError("unknown option " + arg);
      return result;
    }
  // Added after the loop above, so a dashed word behind "--" is called an unexpected argument, not
  // an unknown option. A trailing "--" with nothing behind it is accepted.
  if (end != args.end()) extras.insert(extras.end(), end + 1, args.end());
  if (!extras.empty()) {
    result.exitCode = 2;
    result.error =
        UsageError(fmt::format("unexpected argument{} {}", extras.size() > 1 ? "s" : "", fmt::join(extras, " ")));
    return result;
  }
  // True when exactly one of the two is present; both or neither pass.
  if (options.transferCode.empty() != options.transferPass.empty()) {
    result.exitCode = 2;
    result.error = UsageError("--transfer-code and --transfer-pass go together");
    return result;
  }
  // Testing the text, not the number, keeps "--seed 0" distinct from no seed at all.
  if (!seed.empty()) options.seed = ParseDecimal<std::uint64_t>(seed);
  // WindowCheck has already proved the shape and range, so the x is found and stoi can't throw.
  // "640x1136" splits at index 3 into 640 and 1136; without the option both fields keep their
  // defaults.
  if (!window.empty()) {
    auto x = window.find('x');
    options.windowWidth = std::stoi(window.substr(0, x));
    options.windowHeight = std::stoi(window.substr(x + 1));
  }
  result.options = options;
  return result;
}

}  // namespace qv::app
