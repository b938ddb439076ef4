#pragma once
// Small settings by key: strings, ints and floats, kept in one file ("playerprefs.txt") in the
// persistent-data folder. Changes are held in memory until Save (written atomically). Reading a key
// of another type gives the default. A changed data folder is picked up on the next access.

#include <string>
#include <string_view>

#include "platform/io/SaveWriter.h"

namespace qv::platform {

namespace PlayerPrefs {
std::string GetString(std::string_view key, std::string_view defaultValue = {});
int GetInt(std::string_view key, int defaultValue = 0);
float GetFloat(std::string_view key, float defaultValue = 0.0f);
void SetString(std::string_view key, std::string_view value);
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();
// Writes the file when anything changed; false (with a logged error) when it could not be written.
bool Save();
// The file as Save would write it now, for a save written later (SaveWriter); from then on it counts as saved.
// Should that write fail, SaveFailed logs it and makes the next Save write again.
SaveWriter::File SaveLater();
void SaveFailed(const std::exception_ptr& error);
// Drops what is held in memory (unsaved changes included) and reads the file again on next access.
void Reload();
}  // namespace PlayerPrefs

}  // namespace qv::platform
