// The JSON reader: RapidJSON's SAX reader drives a handler that builds the
// value. The reader is iterative, so only the handler's own depth limit bounds
// the nesting of user text.
//
// RapidJSON refuses numbers beyond the double range even when it hands numbers
// over as text. When it does, the number is taken from the text here and the
// reader starts again just after it, fed first a replay of the open brackets
// so it resumes in the same state; each such number costs a replay of at most
// the nesting limit, not a re-read of the document.
#include <rapidjson/error/en.h>
#include <rapidjson/reader.h>

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "json/direct_reader.hpp"
#include "json/json.hpp"
#include "json/json_object_builder.hpp"
#include "text/unicode.hpp"

namespace qv {
namespace {

constexpr unsigned kParseFlags = rapidjson::kParseIterativeFlag | rapidjson::kParseNumbersAsStringsFlag |
                                 rapidjson::kParseValidateEncodingFlag;

// The document from some offset, optionally preceded by a replay text that is
// not part of it. Offsets are the document's; inside the replay they are the
// offset the document resumes at.
class ResumableStream {
 public:
  using Ch = char;

  explicit ResumableStream(std::string_view text) : text_(text) { resume(0, {}); }

  // Reads `replay` and then the document from `offset`; `replay` must outlive the reading.
  void resume(std::size_t offset, std::string_view replay) {
    offset_ = offset;
    if (replay.empty()) {
      read_document();
      return;
    }
    in_replay_ = true;
    p_ = replay.data();
    end_ = p_ + replay.size();
  }

  Ch Peek() const { return p_ == end_ ? '\0' : *p_; }
  Ch Take() {
    if (p_ == end_) return '\0';
    const Ch c = *p_++;
    if (p_ == end_ && in_replay_) read_document();
    return c;
  }
  std::size_t Tell() const { return in_replay_ ? offset_ : static_cast<std::size_t>(p_ - text_.data()); }

  // Only for in-place parsing, which is not used.
  Ch* PutBegin() { RAPIDJSON_ASSERT(false); return nullptr; }
  void Put(Ch) { RAPIDJSON_ASSERT(false); }
  void Flush() { RAPIDJSON_ASSERT(false); }
  std::size_t PutEnd(Ch*) { RAPIDJSON_ASSERT(false); return 0; }

 private:
  void read_document() {
    in_replay_ = false;
    p_ = text_.data() + offset_;
    end_ = text_.data() + text_.size();
  }

  std::string_view text_;
  std::size_t offset_ = 0;
  bool in_replay_ = false;
  const Ch* p_ = nullptr;
  const Ch* end_ = nullptr;
};

// The end of the number that starts at `i` and that RapidJSON found too big,
// so it has read a valid integer part; or, for a fraction or exponent without
// digits, the error RapidJSON gives there and its offset.
struct NumberExtent {
  std::size_t end = 0;
  rapidjson::ParseErrorCode error = rapidjson::kParseErrorNone;
};

NumberExtent number_extent(std::string_view t, std::size_t i) {
  auto is = [&](std::size_t k, std::string_view chars) { return k < t.size() && chars.find(t[k]) != chars.npos; };
  constexpr std::string_view digits = "0123456789";
  auto skip_digits = [&](std::size_t k) {
    while (is(k, digits)) ++k;
    return k;
  };
  if (is(i, "-")) ++i;
  if (!is(i, digits)) return {i, rapidjson::kParseErrorValueInvalid};
  i = skip_digits(i);
  if (is(i, ".")) {
    if (!is(++i, digits)) return {i, rapidjson::kParseErrorNumberMissFraction};
    i = skip_digits(i);
  }
  if (is(i, "eE")) {
    if (is(++i, "+-")) ++i;
    if (!is(i, digits)) return {i, rapidjson::kParseErrorNumberMissExponent};
    i = skip_digits(i);
  }
  return {i, rapidjson::kParseErrorNone};
}

// An open array or object.
struct Frame {
  bool is_object = false;
  JsonArray items;
  JsonObjectBuilder members;
  std::string key;  // of the member whose value comes next
};

class BuildHandler {
 public:
  explicit BuildHandler(const ResumableStream& in) : in_(in) { stack_.reserve(kFramesAtFirst); }

  bool Null() { return replaying() || add(JsonValue()); }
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
    if (replaying()) return true;
    if (!valid_text(s, n)) return false;
    stack_.back().key.assign(s, n);
    return true;
  }

  bool StartArray() { return replaying() || open(false); }
  bool StartObject() { return replaying() || open(true); }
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

  // A number the reader refused, as the next value.
  void add_number(std::string_view text) { add(JsonValue::number_text(std::string(text))); }

  // Text that brings a fresh reader to the state after the value just added:
  // the open brackets, a placeholder key in objects and a placeholder value.
  // Its events are swallowed. A placeholder of letters, unlike a number,
  // cannot run on into the text that follows it.
  std::string replay_after_value() {
    std::string text;
    replay_ = 1;
    for (const Frame& f : stack_) {
      text += f.is_object ? "{\"\":" : "[";
      replay_ += f.is_object ? 2 : 1;
    }
    return text + "null";
  }

  JsonValue take_root() { return std::move(root_); }
  // Why the handler stopped the reader, and where.
  const char* refusal() const { return refusal_; }
  std::size_t refusal_offset() const { return refusal_offset_; }

 private:
  bool replaying() {
    if (replay_ == 0) return false;
    --replay_;
    return true;
  }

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
  // A request nests its inputs two or three levels deep: the frames it needs
  // are allocated once.
  static constexpr std::size_t kFramesAtFirst = 4;

  const ResumableStream& in_;
  std::vector<Frame> stack_;  // at most kJsonMaxDepth frames
  std::size_t replay_ = 0;  // replayed events still to swallow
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

// The direct reader first, for any well-formed text. It gives up on what
// it does not read exactly as the full reader does, which then reads the
// text and words any error. On the compute stream it reads a request in
// about 3.9k instructions against the full reader's 9.3k, of about 23.6k
// that engine_compute spends on the request (engine_compute_bench under
// callgrind: GeneratedRequestRead and GeneratedRequestReadFullReader; CPU
// time 614 ns against 1292 ns, GeneratedRequestStream 4.2 us, on a loaded
// machine): a fifth of the stream's cost.
std::variant<JsonValue, JsonParseError> json_parse(std::string_view text) {
  if (std::optional<JsonValue> direct = json_parse_direct(text)) return std::move(*direct);
  return json_parse_full(text);
}

std::variant<JsonValue, JsonParseError> json_parse_full(std::string_view text) {
  ResumableStream in(text);
  BuildHandler handler(in);
  rapidjson::Reader reader;
  std::string replay;
  for (;;) {
    const rapidjson::ParseResult r = reader.Parse<kParseFlags>(in, handler);
    if (r.Code() == rapidjson::kParseErrorNumberTooBig) {
      const NumberExtent n = number_extent(text, r.Offset());
      if (n.error != rapidjson::kParseErrorNone) return error_at(text, rapidjson::GetParseError_En(n.error), n.end);
      handler.add_number(text.substr(r.Offset(), n.end - r.Offset()));
      replay = handler.replay_after_value();
      in.resume(n.end, replay);
      continue;
    }
    if (r.IsError()) {
      if (r.Code() == rapidjson::kParseErrorTermination && handler.refusal())
        return error_at(text, handler.refusal(), handler.refusal_offset());
      return error_at(text, rapidjson::GetParseError_En(r.Code()), r.Offset());
    }
    break;
  }
  // The stream reads a NUL byte as the end of the text; anything after one is
  // still text that is not part of the value.
  if (in.Tell() != text.size())
    return error_at(text, rapidjson::GetParseError_En(rapidjson::kParseErrorDocumentRootNotSingular), in.Tell());
  return handler.take_root();
}

}  // namespace qv
