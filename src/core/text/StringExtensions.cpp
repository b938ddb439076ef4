/*
 * Parses and compares version texts, tests whether text fits Shift_JIS, and packs text into
 * line-broken base64 and back. CompareVersion splits both texts at their dots and reads each part
 * through ToInt, so its errors are those of ToInt. Compression and DeCompression are a pair and
 * must agree on the raw deflate format. The functions keep no state between calls apart from one
 * compiled pattern.
 */
#include "core/text/StringExtensions.h"

#include <iconv.h>
#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>
#include <regex>
#include <stdexcept>
#include <vector>

#include "core/masterdata/Base64.h"

namespace qv::StringExtensions {

namespace {

// Empty parts are kept: "1..2" gives "1", "" and "2", and an empty text gives one empty part. The
// parts are views into the text and must not outlive it.
std::vector<std::string_view> SplitAtDots(std::string_view text) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (;;) {
    auto dot = text.find('.', start);
    parts.push_back(text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
    if (dot == std::string_view::npos) return parts;
    start = dot + 1;
  }
}

// The cast matters because isspace is undefined for negative values, which the bytes of non-ASCII
// text can be.
std::string WithoutWhiteSpace(std::string_view text) {
  std::string compact;
  for (char c : text)
    if (!std::isspace(static_cast<unsigned char>(c))) compact.push_back(c);
  return compact;
}

}  // namespace

int ToInt(std::string_view str) {
  auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!str.empty() && isSpace(str.front())) str.remove_prefix(1);
  while (!str.empty() && isSpace(str.back())) str.remove_suffix(1);
  std::string_view digits = str;
  // from_chars accepts a minus but no plus, so the plus is removed by hand.
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  int value = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // Reaching the end rules out "12a", the error code rules out numbers beyond int, and the last
  // test rules out "+-5", which would otherwise read as -5.
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() ||
      (str.front() == '+' && digits.front() == '-'))
    throw std::invalid_argument("\"" + std::string(str) + "\" is not an integer");
  return value;
}

// Parts compare as numbers, so "1.10" against "1.9" gives 1, and "1.0" equals "1.00". Reading
// stops at the first difference, so later parts may be anything. Identical texts return 0 without
// being parsed.
int CompareVersion(std::string_view a, std::string_view b) {
  if (a == b) return 0;
  auto partsA = SplitAtDots(a);
  auto partsB = SplitAtDots(b);
  for (std::size_t i = 0; i < std::max(partsA.size(), partsB.size()); ++i) {
    // Length decides only once all the shared parts have proved equal.
    if (i >= partsA.size()) return 1;
    if (i >= partsB.size()) return -1;
    int x = ToInt(partsA[i]);
    int y = ToInt(partsB[i]);
    // The difference, kept in range so that far-apart parts never wrap to the wrong sign.
    if (x != y)
      return static_cast<int>(std::clamp<long long>(static_cast<long long>(x) - y, std::numeric_limits<int>::min(),
                                                    std::numeric_limits<int>::max()));
  }
  return 0;
}

// A search rather than a full match, so "v1.2.3-beta" passes too. The pattern is compiled once, on
// the first call.
bool IsVersion(std::string_view str) {
  static const std::regex pattern("[0-9]+\\.[0-9]+\\.[0-9]+");
  return std::regex_search(str.begin(), str.end(), pattern);
}

bool CheckPictograph(std::string_view text) {
  iconv_t toSjis = iconv_open("SHIFT_JIS", "UTF-8");
  if (toSjis == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("no Shift_JIS converter on this system");
  std::string input(text);
  // Shift_JIS needs at most two bytes per character, so the conversion cannot fail for lack of
  // room, and -1 points to the input. Malformed UTF-8 therefore also gives true.
  std::string output(input.size() * 2 + 16, '\0');
  char* in = input.data();
  std::size_t inLeft = input.size();
  char* out = output.data();
  std::size_t outLeft = output.size();
  std::size_t result = iconv(toSjis, &in, &inLeft, &out, &outLeft);
  iconv_close(toSjis);
  // A character Shift_JIS has no code for stops the conversion (or is counted as an irreversible one).
  return result == static_cast<std::size_t>(-1) || result > 0;
}

std::string Compression(std::string_view str) {
  z_stream stream{};
  // Negative window bits mean raw deflate without header or checksum; DeCompression has to pass
  // the same.
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
    throw std::runtime_error("deflate could not start");
  // deflateBound gives the worst-case size, which lets a single deflate call with Z_FINISH do all
  // the work.
  std::string compressed(deflateBound(&stream, static_cast<uLong>(str.size())), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(str.data()));
  stream.avail_in = static_cast<uInt>(str.size());
  stream.next_out = reinterpret_cast<Bytef*>(compressed.data());
  stream.avail_out = static_cast<uInt>(compressed.size());
  int result = deflate(&stream, Z_FINISH);
  compressed.resize(stream.total_out);
  deflateEnd(&stream);
  if (result != Z_STREAM_END) throw std::runtime_error("deflate failed");

  auto base64 = Base64::Encode(compressed);
  std::string lines;
  // Breaks go between lines only: 100 characters become 76, CR LF and 24, with nothing after the
  // last line.
  for (std::size_t i = 0; i < base64.size(); i += 76) {
    if (i > 0) lines += "\r\n";
    lines += base64.substr(i, 76);
  }
  return lines;
}

std::string DeCompression(std::string_view str) {
  // Takes out the line breaks that Compression put in, along with other white space.
  auto compressed = Base64::Decode(WithoutWhiteSpace(str));
  z_stream stream{};
  if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) throw std::runtime_error("inflate could not start");
  stream.next_in = reinterpret_cast<Bytef*>(compressed.data());
  stream.avail_in = static_cast<uInt>(compressed.size());
  std::string out;
  char buffer[16384];
  int result = Z_OK;
  while (result != Z_STREAM_END) {
    stream.next_out = reinterpret_cast<Bytef*>(buffer);
    stream.avail_out = sizeof buffer;
    result = inflate(&stream, Z_NO_FLUSH);
    if (result != Z_OK && result != Z_STREAM_END) {
      inflateEnd(&stream);
      throw std::invalid_argument("not a compressed text");
    }
    out.append(buffer, sizeof buffer - stream.avail_out);
    // Input used up while the buffer still has room means the stream stopped before its end mark.
    // With a full buffer there may be more output waiting, so the loop goes round again.
    if (result == Z_OK && stream.avail_in == 0 && stream.avail_out != 0) {
      inflateEnd(&stream);
      throw std::invalid_argument("compressed text is truncated");
    }
  }
  inflateEnd(&stream);
  return out;
}

}  // namespace qv::StringExtensions
