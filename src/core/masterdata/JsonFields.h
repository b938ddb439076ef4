#pragma once
// Field tables: how a row class reads from and writes to JSON by its public field names.
//
// Each row class lists its fields once, in declaration order:
//   static const FieldTable<AreaData>& Fields() {
//     static const FieldTable<AreaData> table{{"id", &AreaData::id}, {"nameId", &AreaData::nameId}};
//     return table;
//   }
// A derived row starts from its base's table: FieldTable<BossData>(EnemyData::Fields(), {{"magnification", ...}}).
// Defaults are the member initialisers of the class: reading starts from a default-constructed row, assigns the
// keys present, ignores keys that match no field and keeps the defaults of missing ones. Enum fields are stored as
// their integers. A value of the wrong type is an error (JsonFieldError) naming the field.

#include <cmath>
#include <concepts>
#include <functional>
#include <initializer_list>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace qv {

class JsonFieldError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace json_fields {

// A short, flat quotation of a value for an error message: scalars as JSON text, containers by their kind and
// size, everything cut to a few dozen characters. Never walks into a nested value, however deep it goes.
inline std::string Quote(const nlohmann::json& value) {
  constexpr std::size_t kMaxChars = 48;
  std::string text;
  if (value.is_array()) {
    text = "an array of " + std::to_string(value.size()) + " items";
  } else if (value.is_object()) {
    text = "an object of " + std::to_string(value.size()) + " members";
  } else {
    text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  }
  if (text.size() > kMaxChars) {
    std::size_t cut = kMaxChars;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;  // whole UTF-8 characters
    text = text.substr(0, cut) + "...";
  }
  return text;
}

template <class M, bool = std::is_enum_v<M>>
struct IntegerOf {
  using type = M;
};
template <class M>
struct IntegerOf<M, true> {
  using type = std::underlying_type_t<M>;
};

template <class M>
void ReadValue(M& target, const nlohmann::json& value, const std::string& name) {
  const auto fail = [&](const char* expected) {
    throw JsonFieldError("field \"" + name + "\" expects " + expected + ", got " + Quote(value));
  };
  if constexpr (std::is_same_v<M, bool>) {
    if (!value.is_boolean()) fail("true or false");
    target = value.get<bool>();
  } else if constexpr (std::is_same_v<M, std::string>) {
    if (!value.is_string()) fail("a string");
    target = value.get<std::string>();
  } else if constexpr (std::is_floating_point_v<M>) {
    if (!value.is_number()) fail("a number");
    target = static_cast<M>(value.get<double>());
  } else if constexpr (std::is_integral_v<M> || std::is_enum_v<M>) {
    using Int = typename IntegerOf<M>::type;
    double number = 0;
    if (value.is_number_integer() || value.is_number_unsigned()) {
      if (value.is_number_unsigned() &&
          value.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<Int>::max()))
        fail("an integer in range");
      if (value.is_number_unsigned()) {
        target = static_cast<M>(static_cast<Int>(value.get<std::uint64_t>()));
        return;
      }
      const auto whole = value.get<std::int64_t>();
      if (whole < static_cast<std::int64_t>(std::numeric_limits<Int>::min()) ||
          whole > static_cast<std::int64_t>(std::numeric_limits<Int>::max()))
        fail("an integer in range");
      target = static_cast<M>(static_cast<Int>(whole));
      return;
    }
    if (!value.is_number_float()) fail("an integer");
    number = value.get<double>();  // 3.0 is accepted, 3.5 is not
    if (!std::isfinite(number) || std::trunc(number) != number ||
        number < static_cast<double>(std::numeric_limits<Int>::min()) ||
        number > static_cast<double>(std::numeric_limits<Int>::max()))
      fail("an integer");
    target = static_cast<M>(static_cast<Int>(number));
  } else {
    static_assert(sizeof(M) == 0, "unsupported field type");
  }
}

template <class M>
nlohmann::json WriteValue(const M& value) {
  if constexpr (std::is_enum_v<M>) {
    return static_cast<std::underlying_type_t<M>>(value);
  } else {
    return value;
  }
}

}  // namespace json_fields

template <class Row>
class Field {
 public:
  // `member` may belong to a base class of Row.
  template <class Owner, class M>
  requires std::is_base_of_v<Owner, Row> Field(std::string name, M Owner::*member) : name_(std::move(name)) {
    M Row::*own = member;
    read_ = [own, n = name_](Row& row, const nlohmann::json& value) { json_fields::ReadValue(row.*own, value, n); };
    write_ = [own](const Row& row) { return json_fields::WriteValue(row.*own); };
  }

  // A field whose value must also pass `check`, which raises std::invalid_argument saying what is wrong.
  template <class Owner, class M>
  requires std::is_base_of_v<Owner, Row> Field(std::string name, M Owner::*member,
                                               std::type_identity_t<std::function<void(const M&)>> check)
      : Field(std::move(name), member) {
    M Row::*own = member;
    read_ = [own, n = name_, check = std::move(check)](Row& row, const nlohmann::json& value) {
      json_fields::ReadValue(row.*own, value, n);
      try {
        check(row.*own);
      } catch (const std::invalid_argument& error) {
        throw JsonFieldError("field \"" + n + "\" " + error.what());
      }
    };
  }

  // Lifts a base class's field to a derived row.
  template <class Base>
  requires(std::is_base_of_v<Base, Row> && !std::is_same_v<Base, Row>) explicit Field(const Field<Base>& base)
      : name_(base.Name()) {
    read_ = [base](Row& row, const nlohmann::json& value) { base.Read(static_cast<Base&>(row), value); };
    write_ = [base](const Row& row) { return base.Write(static_cast<const Base&>(row)); };
  }

  const std::string& Name() const { return name_; }
  void Read(Row& row, const nlohmann::json& value) const { read_(row, value); }
  nlohmann::json Write(const Row& row) const { return write_(row); }

 private:
  std::string name_;
  std::function<void(Row&, const nlohmann::json&)> read_;
  std::function<nlohmann::json(const Row&)> write_;
};

template <class Row>
class FieldTable {
 public:
  FieldTable(std::initializer_list<Field<Row>> fields) : fields_(fields) {}

  // The base's fields first, then the derived row's own.
  template <class Base>
  requires(std::is_base_of_v<Base, Row> && !std::is_same_v<Base, Row>)
      FieldTable(const FieldTable<Base>& base, std::initializer_list<Field<Row>> own) {
    for (const auto& field : base.Fields()) fields_.emplace_back(field);
    fields_.insert(fields_.end(), own.begin(), own.end());
  }

  const std::vector<Field<Row>>& Fields() const { return fields_; }

  // Assigns every key of `object` that names a field; other keys are ignored.
  void Read(Row& row, const nlohmann::json& object) const {
    if (!object.is_object()) throw JsonFieldError("a row must be a JSON object, got " + json_fields::Quote(object));
    for (const auto& field : fields_) {
      if (auto found = object.find(field.Name()); found != object.end()) field.Read(row, *found);
    }
  }

  nlohmann::json Write(const Row& row) const {
    nlohmann::json object = nlohmann::json::object();
    for (const auto& field : fields_) object[field.Name()] = field.Write(row);
    return object;
  }

 private:
  std::vector<Field<Row>> fields_;
};

// A type whose JSON form is given by a field table.
template <class T>
concept HasFieldTable = requires {
  { T::Fields() } -> std::convertible_to<const FieldTable<T>&>;
};

// JSON of one value: field-table rows by their table, everything else through nlohmann's own conversions.
template <class T>
nlohmann::json ToJsonValue(const T& value) {
  if constexpr (HasFieldTable<T>) {
    return T::Fields().Write(value);
  } else {
    return nlohmann::json(value);
  }
}

template <class T>
T FromJsonValue(const nlohmann::json& json) {
  if constexpr (HasFieldTable<T>) {
    T value{};
    T::Fields().Read(value, json);
    return value;
  } else {
    return json.get<T>();
  }
}

}  // namespace qv
