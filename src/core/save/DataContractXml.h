#pragma once
// Records as data-contract XML: the stored text form of the save record and the wallet.
//
// Form written:
//   <Root xmlns="<contract namespace>" xmlns:i="<XML Schema instance namespace>"> one child element per member,
//   in ordinal (byte-wise) order of the member names, no XML declaration, UTF-8.
//   int, long: decimal. bool: true / false. float: shortest text that reads back to the same value, with an
//   exponent for very large or small values; INF, -INF, NaN. string: escaped text. enum: the member name.
//   InfiniteFloat: <index> then <value>. Arrays of entry rows: one element per row, named after the row type,
//   holding <Key> then <Value>. int[], long[], string lists: the member declares xmlns:d2p1 (array namespace)
//   and holds d2p1:int / d2p1:long / d2p1:string items. An absent reference member: <Name i:nil="true"/>.
//
// Reading: members are expected in that order; elements with other names are ignored, and so is a member that
// comes after a later one; a missing member keeps the zero value of its type. The reader takes outside text
// (a transferred record): it refuses a DOCTYPE, never expands entities, and refuses texts above a size limit.
// Every failure raises DataContractXml::Error, and no partly read record ever reaches the caller.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <pugixml.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/numbers/InfiniteFloat.h"
#include "core/types/EnumNames.h"

namespace qv::DataContractXml {

// The default contract namespace of the records and the array namespace of the serialiser.
inline constexpr const char* kContractNamespace = "urn:quorvane:data-contract";
inline constexpr const char* kArrayNamespace = "urn:quorvane:data-contract:arrays";
inline constexpr const char* kInstanceNamespace = "http://www.w3.org/2001/XMLSchema-instance";

// The largest text the reader accepts. A full record with every statistic and every story seen is a few
// hundred kilobytes; anything far larger is not a record of ours.
inline constexpr std::size_t kMaxXmlBytes = 8 * 1024 * 1024;

class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A record type's stored form. Specialised per record with
//   static std::string Write(const T&);  static T Read(std::string_view);
template <class T>
struct DataContract;

// The data-contract XML of a record. `isShorten` has no effect; it is there for the callers' sake.
template <class T>
std::string DataToXML(const T& data, bool isShorten = false) {
  (void)isShorten;
  return DataContract<T>::Write(data);
}

// The record read from its data-contract XML; raises Error when the text cannot be read as one.
template <class T>
T XMLToData(std::string_view xml) {
  return DataContract<T>::Read(xml);
}

// ---- Value texts ----

// Shortest text that reads back to the same float: "123.4", "-0", "1E+20", "1.5E-05", "INF", "-INF", "NaN".
std::string FloatToText(float value);
// The reverse; also accepts surrounding white space, a leading '+', either exponent letter. Raises Error.
float ParseFloat(std::string_view text);
std::int32_t ParseInt32(std::string_view text);
std::int64_t ParseInt64(std::string_view text);
// "true" / "false" (and the schema's "1" / "0").
bool ParseBool(std::string_view text);

// ---- Element helpers ----

// The name of an element without its prefix.
std::string_view LocalName(pugi::xml_node element);
// True when the element carries i:nil="true".
bool IsNil(pugi::xml_node element);
void SetNil(pugi::xml_node element);
void SetText(pugi::xml_node element, std::string_view text);
// The element's text (all its text and CDATA children); an element child in it is an error.
std::string ElementText(pugi::xml_node element);

// The member-name table of an enumeration (see core/EnumNames.h), specialised per enumeration with
//   static constexpr const auto& kNames = <its EnumNameTable>;
template <class E>
struct EnumMembers;

// Entry rows of stored maps (Key then Value), specialised per row type with `static constexpr const char*
// kName`, the element name of one row.
template <class Row>
struct RowName;

namespace detail {

template <class T>
struct IsOptionalVector : std::false_type {};
template <class T>
struct IsOptionalVector<std::optional<std::vector<T>>> : std::true_type {
  using Item = T;
};

template <class T>
constexpr const char* ArrayItemName() {
  if constexpr (std::is_same_v<T, std::int32_t>) {
    return "d2p1:int";
  } else if constexpr (std::is_same_v<T, std::int64_t>) {
    return "d2p1:long";
  } else if constexpr (std::is_same_v<T, std::string>) {
    return "d2p1:string";
  } else {
    return nullptr;
  }
}

template <class E, std::size_t N>
std::optional<std::string_view> EnumMemberName(E value, const EnumNameTable<E, N>& names) {
  for (const auto& [member, name] : names) {
    if (member == value) return name;
  }
  return std::nullopt;
}

// Raised while reading one member; the record reader adds the member's name.
[[noreturn]] void Fail(std::string message);
pugi::xml_node AppendChild(pugi::xml_node parent, const char* name);
void DeclareArrayNamespace(pugi::xml_node element);
void ReadInfiniteFloat(pugi::xml_node element, InfiniteFloat& out);
void WriteInfiniteFloat(pugi::xml_node element, const InfiniteFloat& value);

// Walks the element children of `element` for the members named `names` (in their stored order), calling
// read(i, child) for each member found; elements of other names, or out of order, are skipped.
template <class ReadMember>
void ReadInOrder(pugi::xml_node element, std::initializer_list<std::string_view> names, ReadMember&& read) {
  std::size_t next = 0;
  for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
    if (child.type() != pugi::node_element) continue;
    const std::string_view name = LocalName(child);
    std::size_t i = next;
    const auto* begin = names.begin();
    while (i < names.size() && begin[i] != name) ++i;
    if (i < names.size()) {
      read(i, child);
      next = i + 1;
    }
  }
}

}  // namespace detail

template <class T>
void WriteValue(pugi::xml_node element, const T& value);
template <class T>
void ReadValue(pugi::xml_node element, T& out);

template <class T>
void WriteValue(pugi::xml_node element, const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    SetText(element, value ? "true" : "false");
  } else if constexpr (std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int64_t>) {
    SetText(element, std::to_string(value));
  } else if constexpr (std::is_same_v<T, float>) {
    SetText(element, FloatToText(value));
  } else if constexpr (std::is_same_v<T, std::string>) {
    SetText(element, value);
  } else if constexpr (std::is_enum_v<T>) {
    const std::optional<std::string_view> name = detail::EnumMemberName(value, EnumMembers<T>::kNames);
    if (!name) throw Error("the value " + std::to_string(static_cast<long long>(value)) + " has no member name");
    SetText(element, *name);
  } else if constexpr (std::is_same_v<T, InfiniteFloat>) {
    detail::WriteInfiniteFloat(element, value);
  } else if constexpr (detail::IsOptionalVector<T>::value) {
    using Item = typename detail::IsOptionalVector<T>::Item;
    if (!value) {
      SetNil(element);
      return;
    }
    if constexpr (detail::ArrayItemName<Item>() != nullptr) {
      detail::DeclareArrayNamespace(element);
      for (const Item& item : *value) WriteValue(detail::AppendChild(element, detail::ArrayItemName<Item>()), item);
    } else {
      for (const Item& row : *value) {
        pugi::xml_node rowElement = detail::AppendChild(element, RowName<Item>::kName);
        WriteValue(detail::AppendChild(rowElement, "Key"), row.Key);
        WriteValue(detail::AppendChild(rowElement, "Value"), row.Value);
      }
    }
  } else {
    static_assert(sizeof(T) == 0, "no data-contract form for this type");
  }
}

template <class T>
void ReadValue(pugi::xml_node element, T& out) {
  if constexpr (detail::IsOptionalVector<T>::value) {
    using Item = typename detail::IsOptionalVector<T>::Item;
    if (IsNil(element)) {
      out.reset();
      return;
    }
    std::vector<Item> items;
    const std::string_view itemName = [] {
      if constexpr (detail::ArrayItemName<Item>() != nullptr) {
        return std::string_view(detail::ArrayItemName<Item>()).substr(5);  // without "d2p1:"
      } else {
        return std::string_view(RowName<Item>::kName);
      }
    }();
    for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
      if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
        if (std::string_view(child.value()).find_first_not_of(" \t\r\n") != std::string_view::npos) {
          detail::Fail("text where array items were expected");
        }
        continue;
      }
      if (child.type() != pugi::node_element) continue;
      if (LocalName(child) != itemName) {
        detail::Fail("unexpected element '" + std::string(LocalName(child)) + "' in an array of " +
                     std::string(itemName));
      }
      Item& item = items.emplace_back();
      if constexpr (detail::ArrayItemName<Item>() != nullptr) {
        if constexpr (std::is_same_v<Item, std::string>) {
          if (IsNil(child)) continue;  // a null text in a list reads as an empty one
        }
        ReadValue(child, item);
      } else {
        if (IsNil(child)) detail::Fail(std::string(itemName) + " row is nil");
        detail::ReadInOrder(child, {"Key", "Value"}, [&](std::size_t i, pugi::xml_node member) {
          if (i == 0) {
            ReadValue(member, item.Key);
          } else {
            ReadValue(member, item.Value);
          }
        });
      }
    }
    out = std::move(items);
  } else {
    if (IsNil(element)) {
      if constexpr (std::is_same_v<T, std::string>) {
        out.clear();
        return;
      } else {
        detail::Fail("nil where a value is required");
      }
    }
    if constexpr (std::is_same_v<T, InfiniteFloat>) {
      detail::ReadInfiniteFloat(element, out);
    } else {
      const std::string text = ElementText(element);
      if constexpr (std::is_same_v<T, bool>) {
        out = ParseBool(text);
      } else if constexpr (std::is_same_v<T, std::int32_t>) {
        out = ParseInt32(text);
      } else if constexpr (std::is_same_v<T, std::int64_t>) {
        out = ParseInt64(text);
      } else if constexpr (std::is_same_v<T, float>) {
        out = ParseFloat(text);
      } else if constexpr (std::is_same_v<T, std::string>) {
        out = text;
      } else if constexpr (std::is_enum_v<T>) {
        const std::optional<T> value = EnumFromName(std::string_view(text), EnumMembers<T>::kNames);
        if (!value) detail::Fail("'" + text + "' is not a member of the enumeration");
        out = *value;
      } else {
        static_assert(sizeof(T) == 0, "no data-contract form for this type");
      }
    }
  }
}

// ---- Records from a table of members ----

template <class Record>
struct Member {
  const char* name;
  void (*write)(pugi::xml_node element, const Record& record);
  void (*read)(pugi::xml_node element, Record& record);
  // Run instead of `read` when the member is missing or nil; null keeps the zero value.
  void (*whenAbsent)(Record& record) = nullptr;
};

namespace detail {
template <class T>
struct MemberPointer;
template <class C, class T>
struct MemberPointer<T C::*> {
  using Class = C;
  using Type = T;
};
}  // namespace detail

// One member of a record's table, stored under `name`: Field<&Record::field>("Name").
template <auto Pointer>
Member<typename detail::MemberPointer<decltype(Pointer)>::Class> Field(
    const char* name, void (*whenAbsent)(typename detail::MemberPointer<decltype(Pointer)>::Class&) = nullptr) {
  using Record = typename detail::MemberPointer<decltype(Pointer)>::Class;
  return {name, [](pugi::xml_node element, const Record& record) { WriteValue(element, record.*Pointer); },
          [](pugi::xml_node element, Record& record) { ReadValue(element, record.*Pointer); }, whenAbsent};
}

// A record's stored form: its root element name and its members, kept in ordinal order of the names.
template <class Record>
class Contract {
 public:
  Contract(const char* rootName, std::vector<Member<Record>> members)
      : rootName_(rootName), members_(std::move(members)) {
    std::sort(members_.begin(), members_.end(),
              [](const Member<Record>& a, const Member<Record>& b) { return std::string_view(a.name) < b.name; });
    for (std::size_t i = 1; i < members_.size(); ++i) {
      if (std::string_view(members_[i - 1].name) == members_[i].name) {
        throw std::logic_error(std::string("member stored twice: ") + members_[i].name);
      }
    }
  }

  const char* RootName() const { return rootName_; }
  const std::vector<Member<Record>>& Members() const { return members_; }

  std::string Write(const Record& record) const;
  // Reads into `record`, which holds the zero values of the record type.
  void Read(std::string_view xml, Record& record) const;

 private:
  const char* rootName_;
  std::vector<Member<Record>> members_;
};

namespace detail {
// A parsed record text whose root element has been checked (name, namespace, not nil).
class ParsedRecord {
 public:
  ParsedRecord(std::string_view xml, const char* rootName);
  pugi::xml_node Root() const { return root_; }

 private:
  pugi::xml_document document_;
  pugi::xml_node root_;
};

pugi::xml_node NewRecordRoot(pugi::xml_document& document, const char* rootName);
std::string SaveDocument(const pugi::xml_document& document);
[[noreturn]] void FailMember(const char* rootName, const char* memberName, const std::exception& error);
}  // namespace detail

template <class Record>
std::string Contract<Record>::Write(const Record& record) const {
  pugi::xml_document document;
  pugi::xml_node root = detail::NewRecordRoot(document, rootName_);
  for (const Member<Record>& member : members_) {
    member.write(detail::AppendChild(root, member.name), record);
  }
  return detail::SaveDocument(document);
}

template <class Record>
void Contract<Record>::Read(std::string_view xml, Record& record) const {
  const detail::ParsedRecord parsed(xml, rootName_);
  std::vector<bool> present(members_.size(), false);
  std::size_t next = 0;
  for (pugi::xml_node child = parsed.Root().first_child(); child; child = child.next_sibling()) {
    if (child.type() != pugi::node_element) continue;
    const std::string_view name = LocalName(child);
    const auto found = std::lower_bound(members_.begin() + static_cast<std::ptrdiff_t>(next), members_.end(), name,
                                        [](const Member<Record>& m, std::string_view n) { return m.name < n; });
    if (found == members_.end() || found->name != name) continue;
    const std::size_t i = static_cast<std::size_t>(found - members_.begin());
    next = i + 1;
    if (found->whenAbsent != nullptr && IsNil(child)) continue;
    try {
      found->read(child, record);
    } catch (const std::exception& error) {
      detail::FailMember(rootName_, found->name, error);
    }
    present[i] = true;
  }
  for (std::size_t i = 0; i < members_.size(); ++i) {
    if (!present[i] && members_[i].whenAbsent != nullptr) members_[i].whenAbsent(record);
  }
}

}  // namespace qv::DataContractXml
