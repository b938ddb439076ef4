/*
 * Keeps typed settings in one in-memory map backed by a text file with one tab-separated line per
 * key. Access by key goes through Loaded, which reads the file when nothing is held yet or the
 * data folder has moved, so no caller has to load first. Changes set a dirty flag; Save clears it
 * after a successful write, SaveLater as soon as it hands out the snapshot, and SaveFailed sets it
 * again. The shared state has no lock, so calls must not overlap across threads.
 */
#include "platform/io/PlayerPrefs.h"

#include <fmt/format.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <variant>

#include "platform/io/FileIO.h"
#include "platform/io/Log.h"
#include "platform/scene/Application.h"

namespace qv::platform::PlayerPrefs {

namespace {
namespace fs = std::filesystem;
using Value = std::variant<std::string, int, float>;

struct State {
  bool loaded = false;
  bool dirty = false;
  // The path the values were read from; Loaded compares it with the current one to notice a
  // changed folder.
  fs::path file;
  std::map<std::string, Value, std::less<>> values;
};
State& S() {
  static State s;
  return s;
}

// Tabs separate the fields and newlines end the records, so neither may appear raw inside a key or
// text. The backslash is escaped too, or a literal backslash followed by t would read back as a
// tab.
std::string Escape(std::string_view s) {
  std::string out;
  for (char c : s) {
    if (c == '\\')
      out += "\\\\";
    else if (c == '\t')
      out += "\\t";
    else if (c == '\n')
      out += "\\n";
    else if (c == '\r')
      out += "\\r";
    else
      out += c;
  }
  return out;
}

bool Unescape(std::string_view s, std::string& out) {
  out.clear();
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '\\') {
      out += s[i];
      continue;
    }
    // A backslash at the very end has nothing to escape, so the text is rejected. On failure `out`
    // may hold a partial result.
    if (++i >= s.size()) return false;
    switch (s[i]) {
      case '\\':
        out += '\\';
        break;
      case 't':
        out += '\t';
        break;
      case 'n':
        out += '\n';
        break;
      case 'r':
        out += '\r';
        break;
      default:
        return false;
    }
  }
  return true;
}

State& Loaded() {
  State& s = S();
  fs::path file = Application::PersistentDataPath() / "playerprefs.txt";
  if (s.loaded && s.file == file) return s;
  // Values of an earlier file must go before the new one is read, or they would mix. Unsaved
  // changes go with them.
  s.values.clear();
  s.dirty = false;
  s.loaded = true;
  s.file = file;
  RemoveStaleTemporaryFiles(file);
  std::ifstream in(file, std::ios::binary);
  // A file that cannot be opened, as on a first run, leaves an empty but loaded set, so it is not
  // tried again on each access.
  if (!in) return s;
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (line.empty()) continue;
    auto t1 = line.find('\t');
    auto t2 = t1 == std::string::npos ? t1 : line.find('\t', t1 + 1);
    std::string key, text;
    // The type is one character, so the first tab must be at index 1. In "i<tab>volume<tab>7" the
    // tabs are at 1 and 8, which gives the key 6 characters from index 2 and the text from index
    // 9.
    if (t2 == std::string::npos || t1 != 1 || !Unescape(std::string_view(line).substr(t1 + 1, t2 - t1 - 1), key) ||
        !Unescape(std::string_view(line).substr(t2 + 1), text)) {
      Log::Warning("PlayerPrefs: line {} of {} is malformed and was skipped", number, file.string());
      continue;
    }
    char type = line[0];
    if (type == 's') {
      // Assignment lets a later line for the same key win.
      s.values[key] = text;
    } else if (type == 'i' || type == 'f') {
      bool ok = false;
      if (type == 'i') {
        int v = 0;
        auto r = std::from_chars(text.data(), text.data() + text.size(), v);
        // The whole text must be consumed: "12x" parses as 12 but stops early, and a number out of
        // range sets an error code, so both are skipped.
        ok = r.ec == std::errc() && r.ptr == text.data() + text.size();
        if (ok) s.values[key] = v;
      } else {
        float v = 0;
        auto r = std::from_chars(text.data(), text.data() + text.size(), v);
        ok = r.ec == std::errc() && r.ptr == text.data() + text.size();
        if (ok) s.values[key] = v;
      }
      if (!ok) Log::Warning("PlayerPrefs: line {} of {} has a bad number and was skipped", number, file.string());
    } else {
      Log::Warning("PlayerPrefs: line {} of {} is malformed and was skipped", number, file.string());
    }
  }
  return s;
}

template <class T>
T Get(std::string_view key, T fallback) {
  State& s = Loaded();
  auto it = s.values.find(key);
  if (it == s.values.end()) return fallback;
  // The stored type must match exactly; an int of 1 read as a float gives the fallback, without
  // conversion.
  if (auto* v = std::get_if<T>(&it->second)) return *v;
  return fallback;
}

void Set(std::string_view key, Value value) {
  State& s = Loaded();
  auto it = s.values.find(key);
  if (it == s.values.end())
    s.values.emplace(std::string(key), std::move(value));
  else
    it->second = std::move(value);
  s.dirty = true;
}
}  // namespace

std::string GetString(std::string_view key, std::string_view defaultValue) {
  return Get<std::string>(key, std::string(defaultValue));
}
int GetInt(std::string_view key, int defaultValue) { return Get<int>(key, defaultValue); }
float GetFloat(std::string_view key, float defaultValue) { return Get<float>(key, defaultValue); }
void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
void SetInt(std::string_view key, int value) { Set(key, value); }
void SetFloat(std::string_view key, float value) { Set(key, value); }
bool HasKey(std::string_view key) { return Loaded().values.count(key) > 0; }
void DeleteKey(std::string_view key) {
  State& s = Loaded();
  if (auto it = s.values.find(key); it != s.values.end()) {
    s.values.erase(it);
    s.dirty = true;
  }
}
void DeleteAll() {
  State& s = Loaded();
  s.values.clear();
  s.dirty = true;
}

namespace {
// The map is ordered by key, so equal contents give identical text. Floats are formatted in the
// shortest form that parses back to the same value, such as 0.1.
std::string Body(const State& s) {
  std::string body;
  for (const auto& [key, value] : s.values) {
    if (auto* str = std::get_if<std::string>(&value))
      body += "s\t" + Escape(key) + "\t" + Escape(*str) + "\n";
    else if (auto* i = std::get_if<int>(&value))
      body += "i\t" + Escape(key) + "\t" + std::to_string(*i) + "\n";
    else
      body += "f\t" + Escape(key) + "\t" + fmt::format("{}", std::get<float>(value)) + "\n";
  }
  return body;
}
}  // namespace

bool Save() {
  State& s = Loaded();
  if (!s.dirty) return true;
  try {
    // WriteNow lets queued saves finish first, so an older snapshot from SaveLater cannot land on
    // top of this newer text.
    SaveWriter::WriteNow(s.file, Body(s));
  } catch (const FileError& e) {
    Log::Error("PlayerPrefs: cannot write {}: {}", s.file.string(), e.what());
    // The dirty flag stays set, so the next Save tries again.
    return false;
  }
  s.dirty = false;
  return true;
}

SaveWriter::File SaveLater() {
  State& s = Loaded();
  s.dirty = false;
  return {s.file, Body(s)};
}

void SaveFailed(const std::exception_ptr& error) {
  if (!error) return;
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    Log::Error("PlayerPrefs: cannot write {}: {}", S().file.string(), e.what());
  } catch (...) {
    Log::Error("PlayerPrefs: cannot write {}", S().file.string());
  }
  // Uses S rather than Loaded, so reporting a failure never triggers a reload that would discard
  // the values still to be written.
  S().dirty = true;
}

void Reload() { S().loaded = false; }

}  // namespace qv::platform::PlayerPrefs
