/*
 * Converts single values, elements and whole documents between program types and strict
 * data-contract XML, as the base on which the header's templates read and write records. When
 * writing, NewRecordRoot opens the document, WriteValue fills it through the helpers here, and
 * SaveDocument turns it into one string. When reading, ParsedRecord checks size, syntax and root
 * element before a member is looked at, and the Parse functions then turn element text into
 * values. Bad input is reported by throwing Error.
 */
#include "core/save/DataContractXml.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <system_error>

namespace qv::DataContractXml {

namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n";

// The result is a view into the argument and must not outlive its text. Blank text gives an empty
// view, which the number parsers then refuse.
std::string_view Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kWhiteSpace);
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(kWhiteSpace);
  return text.substr(first, last - first + 1);
}

std::string Quoted(std::string_view text) {
  constexpr std::size_t kShown = 40;
  std::string shown(text.substr(0, kShown));
  if (text.size() > kShown) shown += "...";
  return "'" + shown + "'";
}

// Accepts one optional sign and then decimal digits, with white space around them: ' +42 ' gives
// 42, while '+-5', '-', '1.0' and blank text are refused.
template <class Int>
Int ParseInteger(std::string_view text, const char* typeName) {
  std::string_view digits = Trim(text);
  const bool plus = !digits.empty() && digits.front() == '+';
  if (plus) digits.remove_prefix(1);
  // from_chars takes a '-' but no '+', and nothing after the sign but digits.
  const std::size_t signLength = (!plus && !digits.empty() && digits.front() == '-') ? 1 : 0;
  if (digits.size() == signLength || digits[signLength] < '0' || digits[signLength] > '9') {
    throw Error(Quoted(text) + " is not " + typeName);
  }
  Int value = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (ec == std::errc::result_out_of_range) throw Error(Quoted(text) + " is out of the range of " + typeName);
  // from_chars stops at the first character it cannot use, so for '12a' it reports success with
  // end at the 'a'. Comparing end with the end of the text refuses such input.
  if (ec != std::errc() || end != digits.data() + digits.size()) throw Error(Quoted(text) + " is not " + typeName);
  return value;
}

}  // namespace

std::string FloatToText(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
  if (value == 0) return std::signbit(value) ? "-0" : "0";

  // The shortest digits that read back to the same float, as d.ddde±x.
  char buffer[32];
  // The buffer cannot run out: at most 9 digits, two signs, a point, the e and a two-digit
  // exponent make 15 characters, so the error code is not looked at.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  const std::string_view scientific(buffer, static_cast<std::size_t>(result.ptr - buffer));
  const std::size_t e = scientific.find('e');
  const bool negative = scientific.front() == '-';
  std::string digits;
  // Sign and point are dropped, leaving bare digits with the point implied after the first: 123.4
  // arrives as 1.234e+02 and becomes digits 1234 with exponent 2.
  for (char c : scientific.substr(negative ? 1 : 0, e - (negative ? 1 : 0))) {
    if (c != '.') digits += c;
  }
  int exponent = 0;
  std::from_chars(scientific.data() + e + 1 + (scientific[e + 1] == '+' ? 1 : 0), scientific.data() + scientific.size(),
                  exponent);

  std::string text = negative ? "-" : "";
  // 1E+14 is still written as 100000000000000 and 1E+15 in exponent form; at the lower end 0.00015
  // stays plain and 0.000015 becomes 1.5E-05.
  if (exponent >= -4 && exponent < 15) {
    // Plain decimal form.
    if (exponent < 0) {
      text += "0.";
      text.append(static_cast<std::size_t>(-exponent - 1), '0');
      text += digits;
    } else if (static_cast<std::size_t>(exponent) + 1 >= digits.size()) {
      text += digits;
      // 1500 has digits 15 and exponent 3, so 3 + 1 - 2 = 2 zeros are added.
      text.append(static_cast<std::size_t>(exponent) + 1 - digits.size(), '0');
    } else {
      text += digits.substr(0, static_cast<std::size_t>(exponent) + 1);
      text += '.';
      text += digits.substr(static_cast<std::size_t>(exponent) + 1);
    }
    return text;
  }
  // Exponent form: 1E+20, 1.5E-06, 3.4028235E+38.
  text += digits.front();
  if (digits.size() > 1) {
    text += '.';
    text += digits.substr(1);
  }
  text += exponent < 0 ? "E-" : "E+";
  const int magnitude = exponent < 0 ? -exponent : exponent;
  if (magnitude < 10) text += '0';
  text += std::to_string(magnitude);
  return text;
}

float ParseFloat(std::string_view text) {
  std::string_view number = Trim(text);
  if (number == "INF" || number == "+INF") return std::numeric_limits<float>::infinity();
  if (number == "-INF") return -std::numeric_limits<float>::infinity();
  if (number == "NaN") return std::numeric_limits<float>::quiet_NaN();
  const bool plus = !number.empty() && number.front() == '+';
  if (plus) number.remove_prefix(1);
  // Only digits, a point, a sign and an exponent: from_chars would also take "inf", "nan" and the like.
  const std::size_t start = (!plus && !number.empty() && number.front() == '-') ? 1 : 0;
  if (number.size() == start || !(std::isdigit(static_cast<unsigned char>(number[start])) || number[start] == '.') ||
      number.find_first_not_of("0123456789.eE+-") != std::string_view::npos) {
    throw Error(Quoted(text) + " is not a float");
  }
  float value = 0;
  const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (ec == std::errc::result_out_of_range) throw Error(Quoted(text) + " is out of the range of a float");
  if (ec != std::errc() || end != number.data() + number.size()) throw Error(Quoted(text) + " is not a float");
  return value;
}

std::int32_t ParseInt32(std::string_view text) { return ParseInteger<std::int32_t>(text, "an int"); }
std::int64_t ParseInt64(std::string_view text) { return ParseInteger<std::int64_t>(text, "a long"); }

bool ParseBool(std::string_view text) {
  const std::string_view value = Trim(text);
  if (value == "true" || value == "1") return true;
  if (value == "false" || value == "0") return false;
  throw Error(Quoted(text) + " is not a bool");
}

// Prefixes are ignored, so a:Data1 and Data1 name the same member. The view points at the name
// kept by the document and lasts no longer than it.
std::string_view LocalName(pugi::xml_node element) {
  const std::string_view name = element.name();
  const std::size_t colon = name.find(':');
  return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

// Any prefix is accepted for nil, not just the i that SetNil writes, and it is not resolved to its
// namespace. xmlns:nil is left out because it declares a prefix called nil. The first match
// decides.
bool IsNil(pugi::xml_node element) {
  for (pugi::xml_attribute attribute = element.first_attribute(); attribute; attribute = attribute.next_attribute()) {
    const std::string_view name = attribute.name();
    const std::size_t colon = name.find(':');
    if (colon != std::string_view::npos && name.substr(colon + 1) == "nil" && name.substr(0, colon) != "xmlns") {
      const std::string_view value = Trim(attribute.value());
      return value == "true" || value == "1";
    }
  }
  return false;
}

// The prefix i is the one NewRecordRoot declares on the root; without that declaration the
// attribute's prefix would be unbound.
void SetNil(pugi::xml_node element) { element.append_attribute("i:nil").set_value("true"); }

void SetText(pugi::xml_node element, std::string_view text) {
  // An element without a text child reads back through ElementText as empty text, so nothing is
  // lost.
  if (text.empty()) return;
  element.append_child(pugi::node_pcdata).set_value(text.data(), text.size());
}

// Text can come in several nodes, for example 12 and 3 on either side of a comment; they are
// joined to 123. White space is kept for string values, and the number parsers trim it themselves.
std::string ElementText(pugi::xml_node element) {
  std::string text;
  for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
    switch (child.type()) {
      case pugi::node_pcdata:
      case pugi::node_cdata:
        text += child.value();
        break;
      case pugi::node_element:
        detail::Fail("element '" + std::string(LocalName(child)) + "' where a value was expected");
      default:
        break;
    }
  }
  return text;
}

namespace detail {

void Fail(std::string message) { throw Error(std::move(message)); }

pugi::xml_node AppendChild(pugi::xml_node parent, const char* name) { return parent.append_child(name); }

// The prefix must stay the d2p1 that ArrayItemName puts in front of item names.
void DeclareArrayNamespace(pugi::xml_node element) {
  element.append_attribute("xmlns:d2p1").set_value(kArrayNamespace);
}

// The casts pick the branch of WriteValue, which chooses the form by exact type. index goes first
// because ReadInfiniteFloat looks for the members in that order.
void WriteInfiniteFloat(pugi::xml_node element, const InfiniteFloat& value) {
  WriteValue(AppendChild(element, "index"), static_cast<std::int64_t>(value.Index()));
  WriteValue(AppendChild(element, "value"), static_cast<float>(value.Value()));
}

void ReadInfiniteFloat(pugi::xml_node element, InfiniteFloat& out) {
  // A missing member keeps its zero, and index is skipped if it comes after value.
  std::int64_t index = 0;
  float value = 0;
  ReadInOrder(element, {"index", "value"}, [&](std::size_t i, pugi::xml_node member) {
    if (i == 0) {
      ReadValue(member, index);
    } else {
      ReadValue(member, value);
    }
  });
  // The fields exactly as stored, as the writer took them from the number.
  out = InfiniteFloat::FromFields(value, index);
}

ParsedRecord::ParsedRecord(std::string_view xml, const char* rootName) {
  if (xml.size() > kMaxXmlBytes) {
    throw Error(std::string(rootName) + ": the text is too large (" + std::to_string(xml.size()) + " bytes, at most " +
                std::to_string(kMaxXmlBytes) + ")");
  }
  // No end-of-line normalisation, so that a carriage return inside a text comes back as it went out; the
  // DOCTYPE is parsed only so that it can be refused, and text around the root only so that it can be refused. Entities
  // other than the five predefined ones and character references are never expanded.
  constexpr unsigned kOptions = pugi::parse_cdata | pugi::parse_escapes | pugi::parse_wconv_attribute |
                                pugi::parse_ws_pcdata | pugi::parse_doctype | pugi::parse_fragment;
  // load_buffer parses a copy of its own, so the nodes do not depend on the caller's text after
  // the constructor.
  const pugi::xml_parse_result result = document_.load_buffer(xml.data(), xml.size(), kOptions, pugi::encoding_utf8);
  if (!result) {
    throw Error(std::string(rootName) + ": malformed XML at offset " + std::to_string(result.offset) + ": " +
                result.description());
  }
  for (pugi::xml_node node = document_.first_child(); node; node = node.next_sibling()) {
    switch (node.type()) {
      case pugi::node_doctype:
        throw Error(std::string(rootName) + ": a DOCTYPE is not allowed");
      case pugi::node_element:
        if (root_) throw Error(std::string(rootName) + ": more than one root element");
        root_ = node;
        break;
      case pugi::node_pcdata:
      case pugi::node_cdata:
        if (!Trim(node.value()).empty()) throw Error(std::string(rootName) + ": text outside the root element");
        break;
      default:
        break;
    }
  }
  // parse_fragment lets a text without an element parse successfully, so the lack of a root is
  // found here.
  if (!root_) throw Error(std::string(rootName) + ": no root element");
  if (LocalName(root_) != rootName) {
    throw Error(std::string(rootName) + ": the root element is '" + root_.name() + "'");
  }
  const std::string_view name = root_.name();
  const std::size_t colon = name.find(':');
  // Which declaration applies depends on the root's own prefix: GameData looks for xmlns,
  // a:GameData for xmlns:a. A missing one reads as empty text and fails the comparison below.
  const std::string declaration =
      colon == std::string_view::npos ? std::string("xmlns") : "xmlns:" + std::string(name.substr(0, colon));
  const std::string_view ns = root_.attribute(declaration.c_str()).value();
  if (ns != kContractNamespace) {
    throw Error(std::string(rootName) + ": the root element is in the namespace " + Quoted(ns) + ", not " +
                Quoted(kContractNamespace));
  }
  if (IsNil(root_)) throw Error(std::string(rootName) + ": the record is nil");
}

pugi::xml_node NewRecordRoot(pugi::xml_document& document, const char* rootName) {
  pugi::xml_node root = document.append_child(rootName);
  root.append_attribute("xmlns").set_value(kContractNamespace);
  root.append_attribute("xmlns:i").set_value(kInstanceNamespace);
  return root;
}

std::string SaveDocument(const pugi::xml_document& document) {
  struct StringWriter : pugi::xml_writer {
    std::string text;
    void write(const void* data, std::size_t size) override { text.append(static_cast<const char*>(data), size); }
  } writer;
  document.save(writer, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
  return std::move(writer.text);
}

// Called from the catch block of Contract::Read, so that a bad stage count reads as
// GameData.Data3: 'abc' is not an int. Other standard exceptions raised by a member become Error
// here as well.
void FailMember(const char* rootName, const char* memberName, const std::exception& error) {
  throw Error(std::string(rootName) + "." + memberName + ": " + error.what());
}

}  // namespace detail

}  // namespace qv::DataContractXml
