#include "engine/plain_request.hpp"

#include <cstddef>
#include <cstring>
#include <optional>
#include <utility>

#include "engine/quick_number.hpp"
#include "engine/reused_text.hpp"
#include "json/plain_cursor.hpp"

namespace qv {
namespace {

constexpr std::string_view kNull = "null";

// Reads a usual request within the quick JSON reader's limits, so that
// nothing is read here that it would leave to the full reader.
class RequestReader : PlainCursor {
 public:
  RequestReader(std::string_view text, PlainRequest& out) : PlainCursor(text), out_(out) {}

  bool read() {
    out_.args.key.clear();
    out_.args.target.reset();
    skip_blanks();
    if (!take('{')) return false;
    skip_blanks();
    if (!take('}')) {
      for (;;) {
        if (!member()) return false;
        skip_blanks();
        if (take('}')) break;
        if (!take(',')) return false;
        skip_blanks();
      }
    }
    skip_blanks();
    if (p_ != end_) return false;
    if (!seen_inputs_) out_.args.inputs.clear();
    write_cache_key();
    return true;
  }

 private:
  bool at(char c) const { return p_ != end_ && *p_ == c; }

  // A JSON number, scanned once for both its grammar and its quick reading.
  bool number(std::string_view& out, ScannedNumber& scanned) {
    const char* start = p_;
    if (!scan_json_number(p_, end_, scanned)) return false;
    out = std::string_view(start, std::size_t(p_ - start));
    return true;
  }

  // One member of the request; each of the three at most once, no other.
  bool member() {
    std::string_view name;
    if (!string(name)) return false;
    skip_blanks();
    if (!take(':')) return false;
    skip_blanks();
    if (same_text(name, "key")) return once(seen_key_) && key();
    if (same_text(name, "inputs")) return once(seen_inputs_) && inputs();
    if (same_text(name, "target")) return once(seen_target_) && target();
    return false;
  }

  // A repeated member is left to the full reader, whose later value wins.
  static bool once(bool& seen) {
    if (seen) return false;
    seen = true;
    return true;
  }

  bool key() {
    const char* start = p_;
    std::string_view text;
    if (!string(text)) return false;
    reuse_text(out_.args.key, text);
    key_text_ = std::string_view(start, std::size_t(p_ - start));
    return true;
  }

  bool target() {
    if (p_ != end_ && *p_ == 'n') {
      if (std::size_t(end_ - p_) < kNull.size() || std::string_view(p_, kNull.size()) != kNull) return false;
      p_ += kNull.size();
      return true;
    }
    const char* start = p_;
    std::string_view text;
    if (!string(text)) return false;
    reuse_text(out_.args.target, text);
    target_text_ = std::string_view(start, std::size_t(p_ - start));
    return true;
  }

  // The slot of the k-th input, reusing the storage of the last request's.
  NamedInput& slot(std::size_t k) {
    std::vector<NamedInput>& inputs = out_.args.inputs;
    if (k == inputs.size()) inputs.push_back({std::string(), InputValue::integer(0)});
    return inputs[k];
  }

  bool known_name(std::size_t count, std::string_view name) const {
    for (std::size_t k = 0; k < count; ++k)
      if (same_text(out_.args.inputs[k].name, name)) return true;
    return false;
  }

  bool input_value(NamedInput& input) {
    std::string_view text;
    if (at('"')) {
      if (!string(text)) return false;
      if (auto* kept = std::get_if<std::string>(&input.value.data))
        kept->assign(text);
      else
        input.value = InputValue::text(std::string(text));
      return true;
    }
    ScannedNumber scanned;
    if (!number(text, scanned)) return false;
    // The usual number is set in place; any other is read as
    // json_to_input_value reads it.
    const QuickNumber quick = quick_number_of(scanned);
    if (quick.form == QuickNumber::Form::Integer) {
      input.value.data = quick.integer;
    } else if (quick.form == QuickNumber::Form::Decimal) {
      json_note_number_text(quick.value, text);  // the answer writes it back
      input.value.data = quick.value;
    } else {
      std::optional<InputValue> value = number_input_value(text);
      if (!value) return false;  // kept as JSON by the full path
      input.value = std::move(*value);
    }
    return true;
  }

  bool inputs() {
    if (!take('{')) return false;
    std::size_t count = 0;
    skip_blanks();
    if (!take('}')) {
      for (;;) {
        const char* name_start = p_;
        std::string_view name;
        if (!string(name) || count == kPlainMembers || known_name(count, name)) return false;
        const std::string_view quoted_name(name_start, std::size_t(p_ - name_start));
        skip_blanks();
        if (!take(':')) return false;
        skip_blanks();
        NamedInput& input = slot(count);
        reuse_text(input.name, name);
        const char* value_start = p_;
        if (!input_value(input)) return false;
        member_texts_[count] = {quoted_name.data(), quoted_name.size(), value_start, std::size_t(p_ - value_start)};
        ++count;
        skip_blanks();
        if (take('}')) break;
        if (!take(',')) return false;
        skip_blanks();
      }
    }
    std::vector<NamedInput>& inputs = out_.args.inputs;
    if (inputs.size() > count) inputs.erase(inputs.begin() + std::ptrdiff_t(count), inputs.end());
    return true;
  }

  // [key, inputs, target] in compact JSON: the key's and the target's texts
  // and each input's name and value as written, without the blanks between.
  void write_cache_key() {
    const std::size_t count = seen_inputs_ ? out_.args.inputs.size() : 0;
    std::size_t length = key_text_.size() + target_text_.size() + 4;
    if (seen_inputs_) {
      length += 2 + (count ? count - 1 : 0);
      for (std::size_t k = 0; k < count; ++k) length += member_texts_[k].name_size + 1 + member_texts_[k].value_size;
    } else {
      length += kNull.size();
    }
    std::string& key = out_.cache_key;
    key.resize(length);
    char* q = key.data();
    auto put = [&q](std::string_view text) {
      std::memcpy(q, text.data(), text.size());
      q += text.size();
    };
    *q++ = '[';
    put(key_text_);
    *q++ = ',';
    if (seen_inputs_) {
      *q++ = '{';
      for (std::size_t k = 0; k < count; ++k) {
        if (k) *q++ = ',';
        put({member_texts_[k].name, member_texts_[k].name_size});
        *q++ = ':';
        put({member_texts_[k].value, member_texts_[k].value_size});
      }
      *q++ = '}';
    } else {
      put(kNull);
    }
    *q++ = ',';
    put(target_text_);
    *q++ = ']';
  }

  // The texts of an input as written: its name with the quotes, its value.
  // Left uninitialised until an input is read: the list is long and most
  // requests use three places.
  struct MemberText {
    const char* name;
    std::size_t name_size;
    const char* value;
    std::size_t value_size;
  };

  PlainRequest& out_;
  bool seen_key_ = false, seen_inputs_ = false, seen_target_ = false;
  std::string_view key_text_ = kNull, target_text_ = kNull;
  MemberText member_texts_[kPlainMembers];
};

}  // namespace

bool read_plain_request(std::string_view text, PlainRequest& out) {
  if (text.size() > kPlainLength) return false;
  return RequestReader(text, out).read();
}

}  // namespace qv
