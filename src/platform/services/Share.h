#pragma once
// The share sheet and direct posting, as a desktop stand-in: every request is recorded (tests read them back),
// and the text with its link is put on the clipboard when a window is open, so the player can paste it.

#include <functional>
#include <string>
#include <vector>

namespace qv::platform::Share {

enum class Kind { Sheet, Twitter, Facebook };

struct Request {
  Kind kind = Kind::Sheet;
  std::string text;
  std::string link;
  std::string imagePath;
};

// Opens the share sheet (here: records the request and fills the clipboard).
void OpenSheet(const std::string& text, const std::string& link, const std::string& imagePath);
// Posts directly; the result arrives on a later frame through the result handler as "0" (done) or "1".
void Post(Kind kind, const std::string& text, const std::string& imagePath);
// Where direct-post results go (the share manager's entry).
void SetResultHandler(std::function<void(const std::string& result)> handler);
// Delivers the pending results (called once per frame by the share manager).
void DeliverResults();

const std::vector<Request>& Recorded();
void ClearRecorded();
// The text last put on the clipboard (also kept when no window is open).
const std::string& LastClipboardText();

}  // namespace qv::platform::Share
