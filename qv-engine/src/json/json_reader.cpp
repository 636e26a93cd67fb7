// The JSON reader: RapidJSON's SAX reader drives a handler that builds the
// value. The reader is iterative, so only the handler's own depth limit bounds
// the nesting of user text.
#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include <variant>
#include <vector>

#include "json/json.hpp"
#include "json/json_object_builder.hpp"
#include "text/unicode.hpp"

namespace qv {
namespace {

constexpr unsigned kParseFlags = rapidjson::kParseIterativeFlag | rapidjson::kParseNumbersAsStringsFlag |
                                 rapidjson::kParseValidateEncodingFlag;

// An open array or object.
struct Frame {
  bool is_object = false;
  JsonArray items;
  JsonObjectBuilder members;
  std::string key;  // of the member whose value comes next
};

class BuildHandler {
 public:
  explicit BuildHandler(const rapidjson::MemoryStream& in) : in_(in) {}

  bool Null() { return add(JsonValue()); }
  bool Bool(bool b) { return add(JsonValue::boolean(b)); }
  // Numbers arrive as their text only (kParseNumbersAsStringsFlag).
  bool Int(int) { return false; }
  bool Uint(unsigned) { return false; }
  bool Int64(std::int64_t) { return false; }
  bool Uint64(std::uint64_t) { return false; }
  bool Double(double) { return false; }
  bool RawNumber(const char* s, rapidjson::SizeType n, bool) { return add(JsonValue::number_text(std::string(s, n))); }

  bool String(const char* s, rapidjson::SizeType n, bool) {
    if (!valid_text(s, n)) return false;
    return add(JsonValue::string(std::string(s, n)));
  }
  bool Key(const char* s, rapidjson::SizeType n, bool) {
    if (!valid_text(s, n)) return false;
    stack_.back().key.assign(s, n);
    return true;
  }

  bool StartArray() { return open(false); }
  bool StartObject() { return open(true); }
  bool EndArray(rapidjson::SizeType) {
    JsonArray items = std::move(stack_.back().items);
    stack_.pop_back();
    return add(JsonValue::array(std::move(items)));
  }
  bool EndObject(rapidjson::SizeType) {
    JsonObject members = std::move(stack_.back().members).take();
    stack_.pop_back();
    return add(JsonValue::object(std::move(members)));
  }

  JsonValue take_root() { return std::move(root_); }
  // Why the handler stopped the reader, and where.
  const char* refusal() const { return refusal_; }
  std::size_t refusal_offset() const { return refusal_offset_; }

 private:
  bool add(JsonValue v) {
    if (stack_.empty()) {
      root_ = std::move(v);
    } else if (Frame& f = stack_.back(); !f.is_object) {
      f.items.push_back(std::move(v));
    } else {
      f.members.set(std::move(f.key), std::move(v));
      f.key.clear();
    }
    return true;
  }

  bool open(bool is_object) {
    if (stack_.size() >= kJsonMaxDepth) {
      refuse(kTooDeep, in_.Tell());  // the reader calls before taking the bracket
      return false;
    }
    stack_.emplace_back().is_object = is_object;
    return true;
  }

  // RapidJSON lets a lone low surrogate escape (\udc00) through as a UTF-8
  // encoded surrogate, which is not valid UTF-8.
  bool valid_text(const char* s, rapidjson::SizeType n) {
    if (utf8_valid(std::string_view(s, n))) return true;
    refuse(rapidjson::GetParseError_En(rapidjson::kParseErrorStringUnicodeSurrogateInvalid), in_.Tell());
    return false;
  }

  void refuse(const char* why, std::size_t offset) {
    refusal_ = why;
    refusal_offset_ = offset;
  }

  static constexpr const char* kTooDeep = "The value is nested too deeply.";

  const rapidjson::MemoryStream& in_;
  std::vector<Frame> stack_;  // at most kJsonMaxDepth frames
  JsonValue root_;
  const char* refusal_ = nullptr;
  std::size_t refusal_offset_ = 0;
};

// 1-based line and column of a byte offset; the column counts characters.
JsonParseError error_at(std::string_view text, std::string message, std::size_t offset) {
  offset = std::min(offset, text.size());
  std::size_t line = 1, column = 1;
  for (std::size_t i = 0; i < offset; ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '\n') {
      ++line;
      column = 1;
    } else if ((c & 0xC0) != 0x80) {
      ++column;
    }
  }
  return JsonParseError{std::move(message), line, column};
}

}  // namespace

std::variant<JsonValue, JsonParseError> json_parse(std::string_view text) {
  rapidjson::MemoryStream mem(text.data(), text.size());
  BuildHandler handler(mem);
  rapidjson::Reader reader;
  const rapidjson::ParseResult r = reader.Parse<kParseFlags>(mem, handler);
  if (r.IsError()) {
    if (r.Code() == rapidjson::kParseErrorTermination && handler.refusal())
      return error_at(text, handler.refusal(), handler.refusal_offset());
    return error_at(text, rapidjson::GetParseError_En(r.Code()), r.Offset());
  }
  // The stream reads a NUL byte as the end of the text; anything after one is
  // still text that is not part of the value.
  if (mem.Tell() != text.size())
    return error_at(text, rapidjson::GetParseError_En(rapidjson::kParseErrorDocumentRootNotSingular), mem.Tell());
  return handler.take_root();
}

}  // namespace qv
