#pragma once
// The project's JSON value: objects keep their keys in insertion order and
// numbers keep their decimal text until a number is asked for.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace qv {

class JsonValue;
class JsonTreeBuilder;
using JsonArray = std::vector<JsonValue>;
using JsonMember = std::pair<std::string, JsonValue>;
using JsonObject = std::vector<JsonMember>;

enum class JsonType : std::uint8_t { Null, Bool, Number, String, Array, Object };

class JsonValue {
 public:
  JsonValue() = default;  // null
  // Copying, comparing, writing and destroying walk the tree with an explicit
  // stack, so a deeply nested value cannot exhaust the call stack.
  JsonValue(const JsonValue& other);
  JsonValue(JsonValue&&) noexcept = default;
  JsonValue& operator=(const JsonValue& other);
  JsonValue& operator=(JsonValue&&) noexcept = default;
  ~JsonValue();

  static JsonValue null() { return JsonValue(); }
  static JsonValue boolean(bool b);
  // A number from its JSON text, kept as written (the caller vouches that it
  // is a valid JSON number).
  static JsonValue number_text(std::string text);
  // The same from the first `length` chars at `text`, copied straight into
  // the value's own text.
  static JsonValue number_text(const char* text, std::size_t length);
  // A finite double, written by json_number_text; a non-finite one gives null.
  static JsonValue number(double d);
  static JsonValue integer(std::int64_t i);
  static JsonValue string(std::string s);
  static JsonValue array(JsonArray items = {});
  static JsonValue object(JsonObject members = {});

  JsonType type() const { return static_cast<JsonType>(data_.index()); }
  bool is_null() const { return type() == JsonType::Null; }
  bool is_bool() const { return type() == JsonType::Bool; }
  bool is_number() const { return type() == JsonType::Number; }
  bool is_string() const { return type() == JsonType::String; }
  bool is_array() const { return type() == JsonType::Array; }
  bool is_object() const { return type() == JsonType::Object; }

  bool as_bool() const { return std::get<1>(data_); }
  const std::string& number_text() const { return std::get<2>(data_).text; }
  // The number as a double (an out-of-range text gives an infinity or zero,
  // as a correctly rounding reader does); nothing for a non-number.
  std::optional<double> as_double() const;
  // The number as a signed 64-bit integer when its text is an integer literal
  // that fits; nothing otherwise.
  std::optional<std::int64_t> as_i64() const;
  const std::string& as_string() const { return std::get<3>(data_); }
  const JsonArray& as_array() const { return std::get<4>(data_); }
  JsonArray& as_array() { return std::get<4>(data_); }
  const JsonObject& as_object() const { return std::get<5>(data_); }
  JsonObject& as_object() { return std::get<5>(data_); }

  // Object member lookup; nullptr when absent or when this is not an object.
  const JsonValue* find(std::string_view key) const;
  // Sets a member of an object: replaces the value of an existing key in
  // place, otherwise appends. A linear search: build large objects with
  // JsonObjectBuilder.
  void set(std::string key, JsonValue value);

  friend bool operator==(const JsonValue& a, const JsonValue& b);

 private:
  // The direct reader builds each node in place.
  friend class JsonTreeBuilder;

  bool has_nested_container() const;
  void move_nested_children(std::vector<JsonValue>& out);

  struct Number {
    Number() = default;
    explicit Number(std::string t) : text(std::move(t)) {}
    Number(const char* t, std::size_t length) : text(t, length) {}
    std::string text;
    friend bool operator==(const Number&, const Number&) = default;
  };
  std::variant<std::monostate, bool, Number, std::string, JsonArray, JsonObject> data_;
};

// A JSON number's text as a double or as a signed 64-bit integer, as
// JsonValue::as_double and JsonValue::as_i64 read it.
std::optional<double> json_number_double(std::string_view text);
std::optional<std::int64_t> json_number_i64(std::string_view text);

struct JsonParseError {
  std::string message;  // the reader's own description
  std::size_t line = 0;  // 1-based; 0 when the reader has no position
  std::size_t column = 0;
};

inline constexpr std::size_t kJsonMaxDepth = 128;

// Reads exactly one JSON value (surrounding white space allowed). Duplicate
// object keys: the later value replaces the earlier one in its position.
// Nesting deeper than kJsonMaxDepth is refused.
std::variant<JsonValue, JsonParseError> json_parse(std::string_view text);

// Compact text: no white space, keys in order, numbers as their kept text,
// strings escaped as JSON requires (non-ASCII written as UTF-8).
std::string json_write(const JsonValue& v);
// The same text appended to `out`, for writers that reuse one buffer.
void json_write_to(std::string& out, const JsonValue& v);
// A string as json_write writes it (quoted, escaped, invalid UTF-8 repaired),
// appended to `out`.
void json_write_string_to(std::string& out, std::string_view s);

// The JSON writer's text of a finite double: shortest round-trip digits,
// positional for decimal exponents -5..15 ("1.0", "0.00001",
// "1000000000000000.0"), else exponent form with a signed exponent ("1e+16",
// "1.5e-7"); -0.0 is written "-0.0". A non-finite double gives "null".
std::string json_number_text(double d);
// The same text appended to `out`, without allocating on its own.
void json_write_number_to(std::string& out, double d);
// The same text put in `room`, which holds kJsonNumberRoom chars; its length
// returned. For writers that gather their output before appending it.
inline constexpr std::size_t kJsonNumberRoom = 32;
std::size_t json_number_chars(double d, char* room);

}  // namespace qv
