// Build step: makes every sound clip of the game from the recipes in a clip list.
//
//   synth_sounds <clip list> <asset folder>
//
// Each line of the list is "<resource path> <recipe> [name=value ...]"; the clip is written as the 16-bit mono
// WAV "<asset folder>/<resource path>.wav". Blank lines and lines starting with '#' are skipped. An unknown recipe
// or a malformed setting is an error that names the line. Every clip is made from a fixed seed, so a build makes
// the same files every time.
//
// Recipes (settings in brackets have defaults):
//   tick      a short button click                       freq [1900], len [0.06]
//   cancel    two falling blips                          freq [900], len [0.16]
//   chime     a rising arpeggio of bells                 notes, step [0.06], len [0.8], bright [0]
//   coin      bright square-wave pickups                 notes, step [0.06], len [0.35], jingle [0]
//   sweep     a gliding tone                             from, to, len, shimmer [0], wobble [0]
//   whoosh    a band of air moving past                  from, to, len, body [0]
//   rattle    a seamless loop of rapid shots             rate [13], len [1]
//   beam      a humming energy beam                      freq [220], len [1]
//   hit       a punchy impact                            freq [150], len [0.2], crack [0.6], ouch [0]
//   flash     a sparkling flash                          notes, len [0.4]
//   roulette  a seamless loop of wheel ticks             rate [12], len [1]
//   voice     a short babbled vocal cue                  pitch [300], vowels [a], len [0.7], rise [0]
//   music     a seamless loop of a whole tune            style (main|boss|story), tempo, root, mode (major|minor),
//                                                        prog (chord degrees, one per bar), bars, seed

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <numbers>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Samples per second for every clip. All times in the recipes are seconds and become buffer
// lengths through SampleCount.
constexpr int kRate = 44100;
constexpr double kTau = 2 * std::numbers::pi;

using Wave = std::vector<float>;

// ---- the clip list ---------------------------------------------------------------------------------------------

struct Recipe {
  std::string path, kind;
  // Values stay text until a recipe asks for them, so a malformed number is reported when the clip
  // is made. A name given twice on a line keeps its last value.
  std::map<std::string, std::string> settings;

  // std::stod stops at the first character it cannot use, so the used length is compared with the
  // whole text: "12ms" uses 2 of 4 characters and is refused. The throw inside the try joins
  // std::stod's own errors, and all of them leave as one message that names the setting.
  double Num(const std::string& name, double fallback) const {
    auto it = settings.find(name);
    if (it == settings.end()) return fallback;
    try {
      size_t used = 0;
      double v = std::stod(it->second, &used);
      if (used != it->second.size()) throw std::invalid_argument(name);
      return v;
    } catch (const std::exception&) {
      throw std::runtime_error("setting " + name + " is not a number: " + it->second);
    }
  }
  // For settings without a default. Presence is checked first, so the 0 passed on is never the
  // result.
  double Num(const std::string& name) const {
    if (!settings.contains(name)) throw std::runtime_error("setting " + name + " is missing");
    return Num(name, 0);
  }
  std::string Text(const std::string& name, const std::string& fallback) const {
    auto it = settings.find(name);
    return it == settings.end() ? fallback : it->second;
  }
  // Splits at commas and skips empty items, so "a,,i" gives a and i. The result holds at least one
  // item, which Voice relies on when it divides the clip length by the number of vowels.
  std::vector<std::string> List(const std::string& name, const std::string& fallback) const {
    std::vector<std::string> out;
    std::stringstream in(Text(name, fallback));
    for (std::string item; std::getline(in, item, ',');)
      if (!item.empty()) out.push_back(item);
    if (out.empty()) throw std::runtime_error("setting " + name + " is empty");
    return out;
  }
  std::vector<double> Numbers(const std::string& name) const {
    // Checked before List, which would otherwise call a setting that is not there empty instead of
    // missing.
    if (!settings.contains(name)) throw std::runtime_error("setting " + name + " is missing");
    std::vector<double> out;
    for (const auto& item : List(name, "")) {
      try {
        out.push_back(std::stod(item));
      } catch (const std::exception&) {
        throw std::runtime_error("setting " + name + " holds a non-number: " + item);
      }
    }
    return out;
  }
};

std::vector<Recipe> ReadList(const fs::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  std::vector<Recipe> out;
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    // Counts skipped lines too, so the number in an error is the one an editor shows.
    ++number;
    // The carriage return counts as blank, so an empty line of a file with Windows line ends is
    // skipped as well.
    auto start = line.find_first_not_of(" \t\r");
    if (start == std::string::npos || line[start] == '#') continue;
    std::stringstream words(line);
    Recipe r;
    words >> r.path >> r.kind;
    if (r.kind.empty()) throw std::runtime_error(file.string() + ":" + std::to_string(number) + ": no recipe");
    // Any ".." is refused, even inside a name such as "a..b". A leading slash matters because
    // joining an absolute path onto the asset folder would drop the folder altogether. The path
    // has a first character here, since a kind was read after it.
    if (r.path.find("..") != std::string::npos || r.path.front() == '/')
      throw std::runtime_error(file.string() + ":" + std::to_string(number) + ": path leaves the asset folder");
    for (std::string word; words >> word;) {
      auto eq = word.find('=');
      if (eq == std::string::npos || eq == 0)
        throw std::runtime_error(file.string() + ":" + std::to_string(number) + ": not name=value: " + word);
      // The split is at the first equals sign, so "a=b=c" sets a to "b=c".
      r.settings[word.substr(0, eq)] = word.substr(eq + 1);
    }
    out.push_back(std::move(r));
  }
  return out;
}

// ---- building blocks -------------------------------------------------------------------------------------------

class Random {
 public:
  // The added 1 makes seed 0 start from state 1. From state 0 the shifts and XORs in Next would
  // give 0 for ever. Each recipe makes a generator with its own seed, so a clip does not depend on
  // which others come before it in the list.
  explicit Random(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}
  uint64_t Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    return state_;
  }
  // Keeps the top 53 bits, as many as a double holds exactly, and divides by 2 to the 53rd, so the
  // result cannot round up to 1.
  double Uniform() { return static_cast<double>(Next() >> 11) / 9007199254740992.0; }  // [0, 1)
  double Noise() { return Uniform() * 2 - 1; }
  // Gives 0 to n - 1; n must be above 0, because it is the divisor.
  int Below(int n) { return static_cast<int>(Next() % static_cast<uint64_t>(n)); }

 private:
  uint64_t state_;
};

// Note 69 is 440 Hz and twelve notes double the pitch, so 81 gives 880 Hz. Fractions of a note
// work too.
double MidiToHz(double note) { return 440.0 * std::pow(2.0, (note - 69) / 12); }
// Never less than 1, even for zero or negative seconds, so no buffer made with it is empty and
// lengths can be used as divisors. 0.06 s gives 2646 samples. Used for a position, time 0 gives
// sample 1.
int SampleCount(double seconds) { return std::max(1, static_cast<int>(std::lround(seconds * kRate))); }

// A second-order filter (the cookbook forms).
class Biquad {
 public:
  enum class Type { LowPass, HighPass, BandPass };
  Biquad(Type type, double freq, double q = 0.707) { Set(type, freq, q); }
  // Changes the coefficients but keeps the remembered samples, so a sweeping recipe can call it in
  // the middle of a clip without restarting the filter. q is a divisor and must be above 0.
  void Set(Type type, double freq, double q) {
    // Holds the frequency between 10 and 19845 Hz. Above half the sample rate sin(w) turns
    // negative, and the filter would no longer settle.
    freq = std::clamp(freq, 10.0, kRate * 0.45);
    double w = kTau * freq / kRate, c = std::cos(w), alpha = std::sin(w) / (2 * q);
    double a0 = 1 + alpha;
    switch (type) {
      case Type::LowPass:
        b0_ = (1 - c) / 2, b1_ = 1 - c, b2_ = (1 - c) / 2;
        break;
      case Type::HighPass:
        b0_ = (1 + c) / 2, b1_ = -(1 + c), b2_ = (1 + c) / 2;
        break;
      case Type::BandPass:
        b0_ = alpha, b1_ = 0, b2_ = -alpha;
        break;
    }
    // All coefficients are divided by a0, so Run can leave that factor out. The b values are
    // divided on the next line, after the switch has set them.
    a1_ = -2 * c / a0, a2_ = (1 - alpha) / a0;
    b0_ /= a0, b1_ /= a0, b2_ /= a0;
  }
  double Run(double x) {
    double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    // The older samples move down before the newer ones replace them; in the other order both
    // places would hold the same value. This memory is why each sound needs a filter object of its
    // own.
    x2_ = x1_, x1_ = x, y2_ = y1_, y1_ = y;
    return y;
  }

 private:
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0, x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// A small room: four combs and two all-passes. With `loop` the buffer is run twice and the second pass kept, so
// the tail of the end rings on into the start and a looping clip has no seam.
void Reverb(Wave& s, double wet, double roomSeconds = 0.03, double feedback = 0.78, bool loop = false) {
  // Ratios that are not whole keep the echoes of the four combs from falling together. For a room
  // of 0.03 s the delays are 1323, 1504, 1697 and 1875 samples.
  const double combs[] = {1.0, 1.137, 1.283, 1.417};
  const double passes[] = {0.0051, 0.0017};
  std::vector<std::vector<double>> comb(4), pass(2);
  std::vector<size_t> ci(4, 0), pi(2, 0);
  std::vector<double> damp(4, 0);
  for (int i = 0; i < 4; ++i) comb[i].assign(SampleCount(roomSeconds * combs[i]), 0);
  for (int i = 0; i < 2; ++i) pass[i].assign(SampleCount(passes[i]), 0);
  Wave dry = s;
  int passesOver = loop ? 2 : 1;
  for (int round = 0; round < passesOver; ++round) {
    for (size_t n = 0; n < dry.size(); ++n) {
      double x = dry[n], y = 0;
      for (int i = 0; i < 4; ++i) {
        double out = comb[i][ci[i]];
        // Averages the echo with the one before it, so high frequencies die away sooner than low
        // ones on every trip round the comb. Steady input passes this step at full level, so
        // feedback has to stay below 1 or the tail would grow instead of fading.
        damp[i] = out * 0.6 + damp[i] * 0.4;
        // The oldest sample was read from this slot just above, so the slot can take the new one.
        // Reading after writing would lose the delay.
        comb[i][ci[i]] = x + damp[i] * feedback;
        ci[i] = (ci[i] + 1) % comb[i].size();
        y += out;
      }
      y *= 0.25;
      // The two short stages blur the separate comb echoes into a denser tail.
      for (int i = 0; i < 2; ++i) {
        double buffered = pass[i][pi[i]];
        double out = -y + buffered;
        pass[i][pi[i]] = y + buffered * 0.5;
        pi[i] = (pi[i] + 1) % pass[i].size();
        y = out;
      }
      // With loop the first round only fills the delay lines and its output is thrown away. The
      // clip never gets longer: a one-shot's tail is cut where the buffer ends, so its len has to
      // leave time for it.
      if (round == passesOver - 1) s[n] = static_cast<float>(dry[n] + wet * y);
    }
  }
}

// Scales the clip to a peak and, for one-shots, softens the first and last milliseconds so nothing clicks.
void Finish(Wave& s, double peak, bool loop) {
  double top = 0;
  for (float v : s) top = std::max(top, static_cast<double>(std::fabs(v)));
  // A silent clip has a top of 0 and is left as it is, which avoids dividing by zero. Otherwise a
  // clip that reaches 1.6 with a wanted peak of 0.8 is halved.
  if (top > 0)
    for (auto& v : s) v = static_cast<float>(v * peak / top);
  // A fade at the ends of a looping clip would be heard as a dip at every repeat.
  if (loop) return;
  // The fades are 22 and 176 samples, but at most a quarter of the clip each, so they cannot meet.
  // A clip of 40 samples gets 10 and 10. The first and the last sample are scaled to exactly 0.
  int in = std::min<int>(SampleCount(0.0005), static_cast<int>(s.size()) / 4);
  int out = std::min<int>(SampleCount(0.004), static_cast<int>(s.size()) / 4);
  for (int i = 0; i < in; ++i) s[i] = static_cast<float>(s[i] * i / in);
  for (int i = 0; i < out; ++i) s[s.size() - 1 - i] = static_cast<float>(s[s.size() - 1 - i] * i / out);
}

// Adds `part` into `s` from sample `at`; with `wrap` what runs past the end continues at the start.
void Mix(Wave& s, const Wave& part, long at, double gain, bool wrap) {
  // Signed, because positions are compared with 0 and wrapped below; an unsigned size would turn a
  // negative position into a huge one.
  long size = static_cast<long>(s.size());
  for (size_t i = 0; i < part.size(); ++i) {
    long n = at + static_cast<long>(i);
    // The remainder in C++ keeps the sign of the left side, so the size is added and the remainder
    // taken again. With 100 samples, 105 becomes 5 and -3 becomes 97.
    if (wrap) n = ((n % size) + size) % size;
    // Without wrap, whatever falls outside is dropped, so callers may place parts that run past
    // the end.
    if (n < 0 || n >= size) continue;
    s[n] += static_cast<float>(part[i] * gain);
  }
}

// A struck bell or music-box tone: inharmonic partials that die away, the higher ones faster.
Wave Bell(double hz, double seconds, double bright) {
  Wave out(SampleCount(seconds));
  const double ratios[] = {1, 2, 3.01, 4.17, 5.43};
  // Brightness lifts only the two highest partials: at 1 they rise to 0.32 and 0.20.
  const double levels[] = {1, 0.45, 0.22, 0.12 + 0.2 * bright, 0.05 + 0.15 * bright};
  for (size_t n = 0; n < out.size(); ++n) {
    double t = static_cast<double>(n) / kRate, v = 0;
    // The decay rate grows by 4 with each partial. The lowest falls to about a third of its level
    // in 1/3 s, the highest in 1/19 s.
    for (int k = 0; k < 5; ++k) v += levels[k] * std::sin(kTau * hz * ratios[k] * t) * std::exp(-t * (3 + 4 * k));
    // A rise over 2 ms, since a sudden start would click. It also makes sample 0 silent, so a bell
    // given no time at all, which is still one sample long, adds nothing.
    double attack = std::min(1.0, t / 0.002);
    out[n] = static_cast<float>(v * attack);
  }
  return out;
}

// A plucked tone from a few harmonics of a pulse; `shape` 0 is nearly a sine, 1 a bright square.
Wave Pluck(double hz, double seconds, double decay, double shape, double vibrato = 0) {
  Wave out(SampleCount(seconds));
  double phase = 0;
  // Leaves out harmonics above about 6000 Hz and stops at the ninth. At 440 Hz the limit is 9, at
  // 1000 Hz it is 6, so the third and fifth sound, and at 3000 Hz only the sine is left.
  int harmonics = std::max(1, std::min(9, static_cast<int>(6000 / hz)));
  for (size_t n = 0; n < out.size(); ++n) {
    double t = static_cast<double>(n) / kRate;
    // The phase is summed from sample to sample, so a changing pitch bends the wave without jumps.
    // The vibrato grows over the first quarter second, which leaves short notes nearly steady.
    phase += kTau * hz * (1 + vibrato * std::sin(kTau * 5.5 * t) * std::min(1.0, t / 0.25)) / kRate;
    double v = std::sin(phase);
    for (int k = 3; k <= harmonics; k += 2) v += shape * std::sin(phase * k) / k;
    double env = std::min(1.0, t / 0.004) * std::exp(-t / decay);
    // Falls to 0 over the last 20 ms, because the exponential decay alone would still be above 0
    // where the buffer ends.
    double release = std::min(1.0, (seconds - t) / 0.02);
    out[n] = static_cast<float>(v * env * std::max(0.0, release));
  }
  return out;
}

// ---- effects ---------------------------------------------------------------------------------------------------

Wave Tick(const Recipe& r) {
  double f = r.Num("freq", 1900), len = r.Num("len", 0.06);
  Wave out(SampleCount(len));
  Random rnd(1);
  Biquad click(Biquad::Type::HighPass, 3000);
  for (size_t n = 0; n < out.size(); ++n) {
    double t = static_cast<double>(n) / kRate;
    double tone =
        std::sin(kTau * f * t) * std::exp(-t / 0.012) + 0.35 * std::sin(kTau * f * 1.5 * t) * std::exp(-t / 0.006);
    double noise = click.Run(rnd.Noise()) * std::exp(-t / 0.002);
    out[n] = static_cast<float>(tone + 0.5 * noise);
  }
  return out;
}

Wave Cancel(const Recipe& r) {
  double f = r.Num("freq", 900), len = r.Num("len", 0.16);
  Wave out(SampleCount(len));
  Mix(out, Pluck(f, len * 0.45, 0.03, 0.5), 0, 1, false);
  // Starts at 40% of the clip while the first blip runs to 45%, so the two overlap a little and
  // the second ends at 95%. The factor lowers the pitch by about five semitones: 900 Hz is
  // followed by 674 Hz.
  Mix(out, Pluck(f * 0.7491, len * 0.55, 0.035, 0.5), SampleCount(len * 0.4), 1, false);
  return out;
}

Wave Chime(const Recipe& r) {
  auto notes = r.Numbers("notes");
  double step = r.Num("step", 0.06), len = r.Num("len", 0.8), bright = r.Num("bright", 0);
  Wave out(SampleCount(len));
  for (size_t i = 0; i < notes.size(); ++i) {
    double start = step * static_cast<double>(i);
    bool last = i + 1 == notes.size();
    // Every bell rings from its own start to the end of the clip, so the notes pile up into a
    // chord. The last one is louder and closes the figure.
    Mix(out, Bell(MidiToHz(notes[i]), len - start, bright), SampleCount(start), last ? 1.0 : 0.75, false);
    if (bright > 0) Mix(out, Bell(MidiToHz(notes[i] + 12), len - start, 1), SampleCount(start), 0.3 * bright, false);
  }
  Reverb(out, 0.35);
  return out;
}

Wave Coin(const Recipe& r) {
  auto notes = r.Numbers("notes");
  double step = r.Num("step", 0.06), len = r.Num("len", 0.35);
  Wave out(SampleCount(len));
  for (size_t i = 0; i < notes.size(); ++i) {
    double start = step * static_cast<double>(i);
    bool last = i + 1 == notes.size();
    // All notes but the last are cut off when the next begins. Their slow decay of 0.5 s keeps
    // them nearly level for one step, while the last fades within the rest of the clip.
    double length = last ? len - start : step;
    Mix(out, Pluck(MidiToHz(notes[i]), length, last ? 0.12 : 0.5, 0.9), SampleCount(start), 1, false);
  }
  if (r.Num("jingle", 0) > 0) {
    // Coins dropping into a wooden box: a dull knock, then a scatter of small metallic rings.
    Random rnd(5);
    Wave knock(SampleCount(0.12));
    for (size_t n = 0; n < knock.size(); ++n) {
      double t = static_cast<double>(n) / kRate;
      // The pitch falls as it sounds, from 140 Hz at the start to about 92 Hz after 0.12 s,
      // because the slope counts twice once multiplied by t.
      knock[n] = static_cast<float>(std::sin(kTau * (140 - 200 * t) * t) * std::exp(-t / 0.03));
    }
    Mix(out, knock, SampleCount(step * static_cast<double>(notes.size())), 0.8, false);
    for (int i = 0; i < 7; ++i) {
      // The rings start at least 0.03 s after the notes, spread over the next 45% of len. Mix
      // drops what runs past the end.
      double at = step * static_cast<double>(notes.size()) + 0.03 + rnd.Uniform() * (len * 0.45);
      double hz = 2600 + rnd.Uniform() * 2400;
      Wave ring(SampleCount(0.09));
      for (size_t n = 0; n < ring.size(); ++n) {
        double t = static_cast<double>(n) / kRate;
        ring[n] =
            static_cast<float>((std::sin(kTau * hz * t) + 0.5 * std::sin(kTau * hz * 2.76 * t)) * std::exp(-t / 0.018));
      }
      Mix(out, ring, SampleCount(at), 0.25 + 0.15 * rnd.Uniform(), false);
    }
  }
  Reverb(out, 0.2, 0.02);
  return out;
}

Wave Sweep(const Recipe& r) {
  double from = r.Num("from"), to = r.Num("to"), len = r.Num("len");
  bool shimmer = r.Num("shimmer", 0) > 0, wobble = r.Num("wobble", 0) > 0;
  Wave out(SampleCount(len));
  double phase = 0, phase2 = 0;
  Random rnd(9);
  for (size_t n = 0; n < out.size(); ++n) {
    double t = static_cast<double>(n) / kRate, u = t / len;
    // Glides by equal ratios and not by equal steps in Hz, as the ear hears pitch: from 200 to 800
    // the middle is 400 and not 500. Both ends must be above 0 for this.
    double hz = from * std::pow(to / from, u);
    if (wobble) hz *= 1 + 0.06 * std::sin(kTau * 7 * t);
    phase += kTau * hz / kRate;
    // A second voice 0.6% higher, which drifts against the first and makes a slow beating.
    phase2 += kTau * hz * 1.006 / kRate;
    // The arcsine of a sine is a triangle wave; the factor brings it to the range -1 to 1.
    double tri = 2 / std::numbers::pi * std::asin(std::sin(phase));
    double v = 0.6 * tri + 0.4 * std::sin(phase2);
    double env = std::min(1.0, t / 0.02) * std::pow(1 - u, wobble ? 0.7 : 1.6);
    if (shimmer) v += 0.25 * std::sin(phase * 3) * (0.5 + 0.5 * std::sin(kTau * 18 * t));
    out[n] = static_cast<float>(v * env);
  }
  if (shimmer) {
    for (int i = 0; i < 8; ++i) {
      // Eight bells at 10% to 80% of the clip. The same fraction is used in the pitch, so each
      // rings at four times the frequency the glide has reached at that moment.
      double at = len * (0.1 + 0.1 * i);
      Mix(out, Bell(from * 4 * std::pow(to / from, 0.1 + 0.1 * i), len - at, 0.5), SampleCount(at), 0.12, false);
    }
  }
  Reverb(out, shimmer ? 0.35 : 0.15);
  return out;
}

Wave Whoosh(const Recipe& r) {
  double from = r.Num("from"), to = r.Num("to"), len = r.Num("len");
  bool body = r.Num("body", 0) > 0;
  Wave out(SampleCount(len));
  Random rnd(3);
  Biquad band(Biquad::Type::BandPass, from, 2.5), low(Biquad::Type::LowPass, 400);
  for (size_t n = 0; n < out.size(); ++n) {
    double t = static_cast<double>(n) / kRate, u = t / len;
    // Retuned every 32 samples, which is under a millisecond: often enough to sound smooth,
    // without the sines and powers for every sample.
    if (n % 32 == 0) band.Set(Biquad::Type::BandPass, from * std::pow(to / from, u), 2.5);
    double noise = rnd.Noise();
    double v = band.Run(noise) * 2.5;
    // Both filters hear the same noise, so the low part swells and moves together with the band.
    if (body) v += low.Run(noise) * 1.2;
    // The power shifts the peak forward: the curve is highest where u to the 0.6 is 0.5, at about
    // 32% of the clip. It is 0 at both ends, so no other fade is needed.
    double env = std::pow(std::sin(std::numbers::pi * std::pow(u, 0.6)), 2);
    out[n] = static_cast<float>(v * env);
  }
  return out;
}

// One shot of a rapid-fire gun: a sharp crack, a low punch and the clack of the mechanism.
Wave Shot(Random& rnd, double seconds) {
  Wave out(SampleCount(seconds));
  // New filters for every shot, so nothing of one shot rings on in the next. The noise comes from
  // the caller's generator, which makes each shot a little different.
  Biquad crack(Biquad::Type::BandPass, 2200, 0.9), punch(Biquad::Type::LowPass, 700);
  for (size_t n = 0; n < out.size(); ++n) {
    double t = static_cast<double>(n) / kRate;
    double noise = rnd.Noise();
    double v = crack.Run(noise) * 2.2 * std::exp(-t / 0.012) + punch.Run(noise) * 1.8 * std::exp(-t / 0.025) +
               0.9 * std::sin(kTau * (95 - 300 * t) * t) * std::exp(-t / 0.03);
    // The clack comes 35 ms after the crack and lasts 10 ms.
    if (t > 0.035 && t < 0.045) v += 0.4 * std::sin(kTau * 3100 * t) * std::exp(-(t - 0.035) / 0.003);
    out[n] = static_cast<float>(v);
  }
  return out;
}

Wave Rattle(const Recipe& r) {
  double rate = r.Num("rate", 13);
  // The length is rounded to a whole number of shots, so the gap over the seam equals the others.
  // A rate of 13 with len 0.5 gives 7 shots and a clip of 7/13 s. The rate must be above 0.
  int shots = std::max(1, static_cast<int>(std::lround(r.Num("len", 1) * rate)));
  Wave out(SampleCount(shots / rate));
  Random rnd(4);
  for (int i = 0; i < shots; ++i) {
    double jitter = (rnd.Uniform() - 0.5) * 0.004;
    // A shot lasts 0.09 s, longer than the gap at the default rate, so shots overlap, and the last
    // one runs on into the start of the loop.
    Mix(out, Shot(rnd, 0.09), SampleCount(i / rate + jitter), 0.85 + 0.15 * rnd.Uniform(), true);
  }
  Reverb(out, 0.18, 0.025, 0.7, true);
  return out;
}

Wave Beam(const Recipe& r) {
  double f = r.Num("freq", 220), len = r.Num("len", 1);
  Wave out(SampleCount(len));
  Random rnd(6);
  Biquad tone(Biquad::Type::LowPass, 600, 2.5), hiss(Biquad::Type::BandPass, 4000, 1.2);
  double phase = 0, phase2 = 0;
  for (size_t n = 0; n < out.size(); ++n) {
    double t = static_cast<double>(n) / kRate, u = t / len;
    // The cutoff opens to about 3560 Hz in the first quarter and then sinks to 2250 Hz at the end.
    if (n % 32 == 0) tone.Set(Biquad::Type::LowPass, 500 + 3500 * std::min(1.0, u * 4) * (1 - 0.5 * u), 2.5);
    // The pitch climbs by half during the first sixth of the clip, so 220 Hz becomes 330 Hz, with
    // a fast tremble of 1.2% on top.
    double hz = f * (1 + 0.5 * std::min(1.0, u * 6)) * (1 + 0.012 * std::sin(kTau * 31 * t));
    // Counted in whole cycles and not in radians, because the sawtooth below is made from the
    // fraction of the cycle.
    phase += hz / kRate;
    phase2 += hz * 2.003 / kRate;
    double saw = 2 * (phase - std::floor(phase)) - 1, saw2 = 2 * (phase2 - std::floor(phase2)) - 1;
    double v = tone.Run(saw + 0.6 * saw2) + 0.25 * hiss.Run(rnd.Noise()) +
               0.5 * std::sin(kTau * hz * 4 * t) * (0.5 + 0.5 * std::sin(kTau * 12 * t));
    double env = std::min(1.0, t / 0.03) * std::min(1.0, (len - t) / 0.35);
    out[n] = static_cast<float>(v * env);
  }
  Reverb(out, 0.2);
  return out;
}

Wave Hit(const Recipe& r) {
  double f = r.Num("freq", 150), len = r.Num("len", 0.2), crackLevel = r.Num("crack", 0.6);
  Wave out(SampleCount(len));
  Random rnd(2);
  Biquad crack(Biquad::Type::BandPass, 2500, 0.8), body(Biquad::Type::LowPass, 900);
  double phase = 0;
  for (size_t n = 0; n < out.size(); ++n) {
    double t = static_cast<double>(n) / kRate;
    // Starts at three times the frequency and drops within a few hundredths of a second: 450 Hz
    // falling to 150 Hz for the default. This drop is what gives the impact its punch.
    phase += kTau * f * (1 + 2 * std::exp(-t / 0.015)) / kRate;
    double noise = rnd.Noise();
    double v = std::sin(phase) * std::exp(-t / (len * 0.3)) + crackLevel * 2 * crack.Run(noise) * std::exp(-t / 0.015) +
               0.8 * body.Run(noise) * std::exp(-t / 0.04);
    out[n] = static_cast<float>(v);
  }
  if (r.Num("ouch", 0) > 0) {
    Wave ouch(SampleCount(len * 0.6));
    double ph = 0;
    for (size_t n = 0; n < ouch.size(); ++n) {
      double t = static_cast<double>(n) / kRate, u = t / (len * 0.6);
      // Slides from 620 Hz down to 55% of it, 341 Hz, over 60% of the clip's length.
      ph += kTau * 620 * std::pow(0.55, u) / kRate;
      ouch[n] = static_cast<float>((std::sin(ph) + 0.3 * std::sin(3 * ph)) * (1 - u) * std::min(1.0, t / 0.005));
    }
    Mix(out, ouch, SampleCount(0.02), 0.45, false);
  }
  return out;
}

Wave Flash(const Recipe& r) {
  auto notes = r.Numbers("notes");
  double len = r.Num("len", 0.4);
  Wave out(SampleCount(len));
  Random rnd(8);
  Biquad air(Biquad::Type::HighPass, 6000);
  for (size_t n = 0; n < out.size(); ++n) {
    double t = static_cast<double>(n) / kRate;
    // Assigned and not added, so this loop has to come before the bells are mixed in.
    out[n] = static_cast<float>(0.4 * air.Run(rnd.Noise()) * std::exp(-t / 0.05));
  }
  for (size_t i = 0; i < notes.size(); ++i) {
    double at = 0.035 * static_cast<double>(i);
    Mix(out, Bell(MidiToHz(notes[i]), len - at, 1), SampleCount(at), 0.8, false);
  }
  Reverb(out, 0.3, 0.02);
  return out;
}

Wave Roulette(const Recipe& r) {
  double rate = r.Num("rate", 12);
  // Whole ticks only, so that the loop closes evenly. The two tick pitches take turns, and an even
  // count such as the default 12 keeps the turn over the seam.
  int ticks = std::max(1, static_cast<int>(std::lround(r.Num("len", 1) * rate)));
  Wave out(SampleCount(ticks / rate));
  Random rnd(10);
  for (int i = 0; i < ticks; ++i) {
    double hz = i % 2 == 0 ? 2300 : 1750;
    Wave tick(SampleCount(0.05));
    Biquad click(Biquad::Type::HighPass, 2500);
    for (size_t n = 0; n < tick.size(); ++n) {
      double t = static_cast<double>(n) / kRate;
      tick[n] = static_cast<float>(std::sin(kTau * hz * t) * std::exp(-t / 0.008) +
                                   0.6 * click.Run(rnd.Noise()) * std::exp(-t / 0.002));
    }
    Mix(out, tick, SampleCount(i / rate), 1, true);
  }
  Reverb(out, 0.15, 0.02, 0.7, true);
  return out;
}

// ---- voices ----------------------------------------------------------------------------------------------------

struct Vowel {
  double f1, f2, f3;
};

Vowel VowelOf(const std::string& name) {
  static const std::map<std::string, Vowel> vowels = {{"a", {850, 1350, 2900}},
                                                      {"i", {330, 2700, 3300}},
                                                      {"u", {380, 1300, 2700}},
                                                      {"e", {520, 2250, 3000}},
                                                      {"o", {520, 950, 2750}}};
  auto it = vowels.find(name);
  // Voice looks up all its vowels before making a sample, so a misspelt one stops the clip at
  // once.
  if (it == vowels.end()) throw std::runtime_error("unknown vowel " + name + " (a, i, u, e, o)");
  return it->second;
}

double Resonance(double hz, double centre, double width) {
  // 1 at the centre, a half at one width to either side and a fifth at two widths.
  double d = (hz - centre) / width;
  return 1 / (1 + d * d);
}

// Babble in the character's voice: a voiced source whose harmonics are shaped by the formants of each vowel in
// turn, with a pitch contour, a little vibrato and soft breaks between the syllables.
Wave Voice(const Recipe& r) {
  double pitch = r.Num("pitch", 300), len = r.Num("len", 0.7), rise = r.Num("rise", 0);
  std::vector<Vowel> vowels;
  for (const auto& v : r.List("vowels", "a")) vowels.push_back(VowelOf(v));
  Wave out(SampleCount(len));
  Random rnd(12);
  Biquad breath(Biquad::Type::BandPass, 3500, 1.0);
  double syllable = len / static_cast<double>(vowels.size());
  double phase = 0;
  for (size_t n = 0; n < out.size(); ++n) {
    double t = static_cast<double>(n) / kRate, u = t / len;
    double pos = t / syllable;
    // Kept within the list, because rounding may place the last samples at or just past the end of
    // the last syllable.
    size_t index = std::min(vowels.size() - 1, static_cast<size_t>(pos));
    double within = pos - static_cast<double>(index);
    const Vowel& a = vowels[index];
    const Vowel& b = vowels[std::min(vowels.size() - 1, index + 1)];
    // The vowel holds for 70% of the syllable and then moves to the next one; at 85% it is
    // halfway. The last vowel has itself as its neighbour and so stays put.
    double glide = std::clamp((within - 0.7) / 0.3, 0.0, 1.0);
    Vowel v{a.f1 + (b.f1 - a.f1) * glide, a.f2 + (b.f2 - a.f2) * glide, a.f3 + (b.f3 - a.f3) * glide};
    // A small bow of pitch in each syllable, up by 6% in the first, third and so on, and down by
    // 3% in the others.
    double lilt = 0.06 * std::sin(std::numbers::pi * within) * (index % 2 == 0 ? 1 : -0.5);
    double f0 = pitch * (1 + rise * u + lilt) * (1 + 0.015 * std::sin(kTau * 5.8 * t));
    phase += kTau * f0 / kRate;
    double s = 0;
    // Sums the harmonics below 5000 Hz; a voice of 300 Hz has 16 of them. The pitch must stay
    // above 0, also after rise is applied, or k * f0 would never reach the limit.
    for (int k = 1; k * f0 < 5000; ++k) {
      double hz = k * f0;
      double shape = Resonance(hz, v.f1, 90) + 0.7 * Resonance(hz, v.f2, 130) + 0.35 * Resonance(hz, v.f3, 200);
      // Every harmonic takes its angle from the one summed phase, so they stay in step while the
      // pitch moves.
      s += shape * std::sin(phase * k) / std::sqrt(static_cast<double>(k));
    }
    // Reaches 0 at about 91% of the syllable, which leaves a soft gap before the next. The 0.35
    // added below keeps the voice from stopping altogether there.
    double syllableEnv = std::pow(std::sin(std::numbers::pi * std::clamp(within * 1.1, 0.0, 1.0)), 0.6);
    double whole = std::min(1.0, t / 0.02) * std::min(1.0, (len - t) / 0.08);
    // A puff of breath in the first 8% of each syllable but the first. Random numbers are drawn
    // only then.
    double consonant = within < 0.08 && index > 0 ? 0.3 * breath.Run(rnd.Noise()) : 0;
    out[n] = static_cast<float>((s * (0.35 + 0.65 * syllableEnv) + consonant) * whole);
  }
  Reverb(out, 0.12, 0.02);
  return out;
}

// ---- music -----------------------------------------------------------------------------------------------------

struct Tune {
  std::string style;
  double beat = 0.5;  // seconds
  int root = 60, bars = 8;
  std::vector<int> scale, prog;
  // Whole samples, so all bars are equally long and the loop is exactly bars times this.
  long barSamples = 0;
  Wave mix, dry;  // reverbed instruments, and those kept dry (bass, kick)

  // The note of a scale degree (0-based, any octave) above the root.
  int Degree(int d) const {
    int size = static_cast<int>(scale.size());
    // Rounds down for negative degrees too, where plain division would round towards 0. In a major
    // scale of 7 notes, degree -1 gives octave -1 and scale entry 6, one semitone below the root;
    // degree 9 gives octave 1 and entry 2, 16 semitones above it.
    int octave = d >= 0 ? d / size : -((-d + size - 1) / size);
    return root + 12 * octave + scale[((d % size) + size) % size];
  }
  // The chords repeat when there are more bars than entries. The list counts from 1, Degree from
  // 0.
  int ChordDegree(int bar) const { return prog[bar % prog.size()] - 1; }
  // Counts from the start of the bar in samples, so rounding errors do not add up over the tune.
  long At(int bar, double beats) const { return bar * barSamples + SampleCount(beats * beat); }
};

Wave Kick(double seconds) {
  Wave out(SampleCount(seconds));
  double phase = 0;
  for (size_t n = 0; n < out.size(); ++n) {
    double t = static_cast<double>(n) / kRate;
    // Falls from 160 Hz towards 50 Hz, most of it in the first 0.1 s.
    phase += kTau * (50 + 110 * std::exp(-t / 0.03)) / kRate;
    out[n] = static_cast<float>(std::sin(phase) * std::exp(-t / 0.12));
  }
  return out;
}

// The filter is taken by value, so each hit starts with a copy that has no memory of earlier ones.
Wave NoiseHit(Random& rnd, double seconds, double decay, Biquad filter) {
  Wave out(SampleCount(seconds));
  for (size_t n = 0; n < out.size(); ++n) {
    double t = static_cast<double>(n) / kRate;
    out[n] = static_cast<float>(filter.Run(rnd.Noise()) * std::exp(-t / decay));
  }
  return out;
}

// A held chord tone: two slightly detuned voices that swell in and fade out.
Wave Pad(double hz, double seconds, double warmth) {
  Wave out(SampleCount(seconds));
  Biquad soft(Biquad::Type::LowPass, 900 + 1500 * warmth);
  double p1 = 0, p2 = 0;
  for (size_t n = 0; n < out.size(); ++n) {
    double t = static_cast<double>(n) / kRate;
    p1 += hz / kRate;
    p2 += hz * 1.004 / kRate;
    // Each sawtooth runs from 0 to 1, so taking 1 off the sum centres the pair around 0.
    double saw = (p1 - std::floor(p1)) + (p2 - std::floor(p2)) - 1;
    double env = std::min(1.0, t / 0.25) * std::min(1.0, (seconds - t) / 0.3);
    out[n] = static_cast<float>(soft.Run(saw) * std::max(0.0, env));
  }
  return out;
}

// The melody: a walk over the scale that lands on chord tones at the strong beats. Bars come in four-bar phrases,
// and the second phrase of a pair repeats the first with a new ending, so the tune is easy to remember; the last
// note of the loop comes home to the root.
std::vector<std::pair<double, int>> Melody(const Tune& tune, Random& rnd, double busy) {
  static const std::vector<std::vector<double>> rhythms = {{0, 1, 2, 3},           {0, 1.5, 2, 3}, {0, 0.5, 1, 2, 3},
                                                           {0, 1, 1.5, 2, 2.5, 3}, {0, 2, 3},      {0, 1.5, 3}};
  std::vector<std::pair<double, int>> notes;  // (beat from the loop's start, note)
  std::vector<std::pair<double, int>> phrase;
  // Degree 7 is the root one octave up, so the walk starts at home in the middle of its range.
  int degree = 7;
  for (int bar = 0; bar < tune.bars; ++bar) {
    int inPhrase = bar % 8;
    // Within eight bars, 0 to 3 are new and remembered, 4 to 6 repeat 0 to 2, and bar 7 is new
    // again as the changed ending. A repeated bar draws no random numbers and leaves the walk
    // where it was.
    bool repeat = inPhrase >= 4 && inPhrase < 7 && !phrase.empty();
    if (inPhrase == 0) phrase.clear();
    if (repeat) {
      // The phrase is stored in beats from its own start, so the bar's offset is taken off and the
      // new one put on. For bar 5 the beats 4 to 8 are copied, and a note at 5.5 lands at 5 * 4 +
      // 5.5 - 4 = 21.5.
      for (const auto& [beat, note] : phrase)
        if (beat >= (inPhrase - 4) * 4 && beat < (inPhrase - 3) * 4)
          notes.push_back({bar * 4 + beat - (inPhrase - 4) * 4, note});
      continue;
    }
    int pick = rnd.Below(static_cast<int>(rhythms.size()));
    // A calm tune uses only the last two rhythms, which have three notes to the bar.
    if (busy < 0.5) pick = pick % 2 == 0 ? 4 : 5;
    const auto& rhythm = rhythms[pick];
    int chord = tune.ChordDegree(bar);
    for (size_t i = 0; i < rhythm.size(); ++i) {
      bool strong = rhythm[i] == 0 || rhythm[i] == 2;
      degree += rnd.Below(5) - 2;
      // Keeps the walk in a narrow range around the upper root, so it cannot drift away over many
      // bars.
      degree = std::clamp(degree, 4, 12);
      if (strong) {
        // Snap to the nearest tone of the chord.
        int best = degree, bestDistance = 99;
        for (int octave = 0; octave <= 14; octave += 7)
          for (int c : {0, 2, 4}) {
            int candidate = chord + c + octave;
            // A tie keeps the tone found first, which is the lower one. For chord 0 and degree 8
            // both 7 and 9 are one step away, and 7 is taken.
            if (std::abs(candidate - degree) < bestDistance)
              best = candidate, bestDistance = std::abs(candidate - degree);
          }
        degree = best;
      }
      bool finalNote = bar == tune.bars - 1 && i + 1 == rhythm.size();
      int note = finalNote ? tune.Degree(7) : tune.Degree(degree);
      notes.push_back({bar * 4 + rhythm[i], note});
      // Only the first four bars are remembered, with the note already worked out, so the repeat
      // sounds the same over other chords.
      if (inPhrase < 4) phrase.push_back({inPhrase * 4 + rhythm[i], note});
    }
  }
  return notes;
}

Wave Music(const Recipe& r) {
  Tune tune;
  tune.style = r.Text("style", "main");
  if (tune.style != "main" && tune.style != "boss" && tune.style != "story")
    throw std::runtime_error("unknown style " + tune.style + " (main, boss, story)");
  // The tempo is in beats per minute: 120 gives 0.5 s, and so a bar of 88200 samples.
  tune.beat = 60.0 / r.Num("tempo");
  tune.root = static_cast<int>(r.Num("root"));
  tune.bars = std::max(1, static_cast<int>(r.Num("bars")));
  std::string mode = r.Text("mode", "major");
  if (mode == "major")
    tune.scale = {0, 2, 4, 5, 7, 9, 11};
  else if (mode == "minor")
    tune.scale = {0, 2, 3, 5, 7, 8, 10};
  else
    throw std::runtime_error("unknown mode " + mode + " (major, minor)");
  for (double d : r.Numbers("prog")) {
    // Checked here because ChordDegree takes 1 off and would pass a 0 on as a step below the root.
    if (d < 1 || d > 7) throw std::runtime_error("chord degrees run from 1 to 7");
    tune.prog.push_back(static_cast<int>(d));
  }
  Random rnd(static_cast<uint64_t>(r.Num("seed", 1)));
  tune.barSamples = SampleCount(4 * tune.beat);
  long total = tune.barSamples * tune.bars;
  // Both buffers get their full length first, because Mix adds into existing samples and never
  // grows them.
  tune.mix.assign(total, 0);
  tune.dry.assign(total, 0);
  const bool boss = tune.style == "boss", story = tune.style == "story";

  for (int bar = 0; bar < tune.bars; ++bar) {
    int chord = tune.ChordDegree(bar);
    double barSeconds = 4 * tune.beat;
    // Harmony: the chord held as a pad (the story tune) or a soft bed under the arpeggio.
    for (int c : {0, 2, 4}) {
      // The chord's root stays in its octave while the third and fifth go one octave down, which
      // puts them close beneath it.
      double hz = MidiToHz(tune.Degree(chord + c) - 12 + (c == 0 ? 12 : 0));
      // Held 0.3 s beyond the bar, exactly the time Pad takes to fade, so one chord fades while
      // the next swells. The last one wraps to the first bar.
      Mix(tune.mix, Pad(hz, barSeconds + 0.3, story ? 0.2 : 0.5), tune.At(bar, 0), story ? 0.16 : 0.08, true);
    }
    // Bass.
    int bassNote = tune.Degree(chord) - 24;
    if (story) {
      Mix(tune.dry, Pluck(MidiToHz(bassNote), barSeconds, 1.2, 0.1), tune.At(bar, 0), 0.5, true);
    } else {
      double step = boss ? 0.5 : 1.0;
      for (double b = 0; b < 4; b += step) {
        // Outside the boss style the second and fourth beats jump up an octave, which makes the
        // bass bounce.
        int note = bassNote + (!boss && static_cast<int>(b) % 2 == 1 ? 12 : 0);
        Mix(tune.dry, Pluck(MidiToHz(note), step * tune.beat * 0.95, boss ? 0.12 : 0.25, boss ? 0.5 : 0.25),
            tune.At(bar, b), 0.5, true);
      }
    }
    // Arpeggio over the chord.
    double arpStep = boss ? 0.25 : 0.5;
    // Steps above the chord's root, 7 being its octave. The boss tune plays sixteen notes to the
    // bar and so goes through the pattern twice, the others once.
    const int pattern[] = {0, 2, 4, 7, 4, 2, 0, 4};
    for (int i = 0; i * arpStep < 4; ++i) {
      int note = tune.Degree(chord + pattern[i % 8]) + (boss ? 0 : 0);
      double at = i * arpStep;
      if (story)
        Mix(tune.mix, Bell(MidiToHz(note + 12), 1.2, 0.1), tune.At(bar, at), 0.16, true);
      else
        Mix(tune.mix, Pluck(MidiToHz(note), arpStep * tune.beat, boss ? 0.06 : 0.1, boss ? 0.8 : 0.6), tune.At(bar, at),
            boss ? 0.12 : 0.1, true);
    }
    // Drums.
    if (!story) {
      for (int b = 0; b < 4; ++b) {
        // The boss tune has a kick on every beat, the main tune on the first and third. The noise
        // hits fall on the beats between.
        if (boss || b % 2 == 0) Mix(tune.dry, Kick(0.3), tune.At(bar, b), boss ? 0.7 : 0.6, true);
        if (b % 2 == 1)
          Mix(tune.mix, NoiseHit(rnd, 0.2, 0.06, Biquad(Biquad::Type::BandPass, 1800, 0.7)), tune.At(bar, b),
              boss ? 0.5 : 0.3, true);
      }
      if (boss) Mix(tune.dry, Kick(0.3), tune.At(bar, 3.5), 0.5, true);
      double hatStep = boss ? 0.25 : 0.5;
      // The drums draw their noise from the same generator as the melody, which is written after
      // them. Adding or dropping a hit therefore changes the melody of every tune with drums, even
      // with the same seed.
      for (int i = 0; i * hatStep < 4; ++i)
        Mix(tune.mix, NoiseHit(rnd, 0.06, 0.012, Biquad(Biquad::Type::HighPass, 7000)), tune.At(bar, i * hatStep),
            (i % 2 == 0 ? 0.16 : 0.1) * (boss ? 1.2 : 1), true);
    }
  }
  // The tune on top.
  auto melody = Melody(tune, rnd, story ? 0.3 : 1.0);
  for (size_t i = 0; i < melody.size(); ++i) {
    double start = melody[i].first;
    // A note lasts until the next one starts, and the last until the loop ends.
    double next = i + 1 < melody.size() ? melody[i + 1].first : tune.bars * 4.0;
    double seconds = (next - start) * tune.beat;
    long at = SampleCount(start * tune.beat);
    double hz = MidiToHz(melody[i].second);
    if (story)
      Mix(tune.mix, Pluck(hz, seconds + 0.2, 0.9, 0.15, 0.006), at, 0.3, true);
    else if (boss)
      Mix(tune.mix, Pluck(hz, seconds, 0.5, 0.9, 0.004), at, 0.26, true);
    else
      Mix(tune.mix, Pluck(hz, seconds, 0.35, 0.45, 0.005), at, 0.26, true);
  }
  Reverb(tune.mix, story ? 0.45 : 0.3, story ? 0.04 : 0.03, story ? 0.82 : 0.75, true);
  Wave out(total);
  // The tanh bends loud sums smoothly and keeps them within -1 and 1, where a hard cut would
  // crackle: a sum of 1 becomes about 0.83. Bass and kick join only here, after the reverb, which
  // would blur them.
  for (long n = 0; n < total; ++n) out[n] = static_cast<float>(std::tanh(1.2 * (tune.mix[n] + tune.dry[n])));
  return out;
}

// ---- output ----------------------------------------------------------------------------------------------------

void WriteWav(const fs::path& file, const Wave& s) {
  fs::create_directories(file.parent_path());
  fs::path temporary = file;
  // Written under a temporary name and renamed when complete, so a build stopped halfway leaves no
  // broken clip under the final name. The inner block closes the stream before the rename.
  temporary += ".part";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error("cannot write " + file.string());
    // Puts the low byte first, as WAV wants it, whatever order the machine uses.
    auto u32 = [&](uint32_t v) {
      for (int i = 0; i < 4; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    auto u16 = [&](uint16_t v) {
      out.put(static_cast<char>(v & 0xFF));
      out.put(static_cast<char>(v >> 8));
    };
    uint32_t bytes = static_cast<uint32_t>(s.size() * 2);
    out.write("RIFF", 4);
    // The size counts what follows this field: 4 bytes for WAVE, 24 for the format chunk and 8 for
    // the data chunk's head make 36, plus the samples.
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(kRate);
    // Bytes per second, at two bytes for each sample; the next value is that sample size again.
    u32(kRate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    // Clamped before scaling, since a value outside the 16-bit range would turn into a wrong one
    // when cast. A peak of 0.8 becomes 26214.
    for (float v : s) u16(static_cast<uint16_t>(static_cast<int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767))));
    if (!out) throw std::runtime_error("cannot write " + file.string());
  }
  fs::rename(temporary, file);
}

Wave Make(const Recipe& r, bool& loop) {
  // These are the recipes that wrap their parts and run the reverb in loop mode. A new looping
  // recipe has to be added here too, or Finish would fade its ends.
  loop = r.kind == "rattle" || r.kind == "roulette" || r.kind == "music";
  if (r.kind == "tick") return Tick(r);
  if (r.kind == "cancel") return Cancel(r);
  if (r.kind == "chime") return Chime(r);
  if (r.kind == "coin") return Coin(r);
  if (r.kind == "sweep") return Sweep(r);
  if (r.kind == "whoosh") return Whoosh(r);
  if (r.kind == "rattle") return Rattle(r);
  if (r.kind == "beam") return Beam(r);
  if (r.kind == "hit") return Hit(r);
  if (r.kind == "flash") return Flash(r);
  if (r.kind == "roulette") return Roulette(r);
  if (r.kind == "voice") return Voice(r);
  if (r.kind == "music") return Music(r);
  throw std::runtime_error("unknown recipe " + r.kind);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: synth_sounds <clip list> <asset folder>\n";
    return 2;
  }
  try {
    auto recipes = ReadList(argv[1]);
    // Compared in lower case, because two paths that differ only in case name the same file on
    // some systems. The whole list is checked before the first clip is written.
    std::map<std::string, int> seen;
    for (const auto& r : recipes) {
      std::string key = r.path;
      std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
      if (seen[key]++) throw std::runtime_error("clip listed twice: " + r.path);
    }
    for (const auto& r : recipes) {
      try {
        bool loop = false;
        Wave s = Make(r, loop);
        // Music gets a lower peak than the effects, so that they stand out over it.
        Finish(s, r.kind == "music" ? 0.6 : 0.8, loop);
        WriteWav(fs::path(argv[2]) / (r.path + ".wav"), s);
      } catch (const std::exception& e) {
        // Puts the clip's path in front, since recipe errors name only the setting. The first
        // failure ends the run, and clips already written stay.
        throw std::runtime_error(r.path + ": " + e.what());
      }
    }
  } catch (const std::exception& e) {
    std::cerr << "synth_sounds: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
