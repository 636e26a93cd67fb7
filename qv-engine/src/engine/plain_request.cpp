#include "engine/plain_request.hpp"

#include <cstddef>
#include <cstring>

#include "engine/request_number.hpp"
#include "engine/reused_text.hpp"
#include "json/plain_cursor.hpp"

namespace qv {
namespace {

constexpr std::string_view kNull = "null";

// Reads a usual request within the quick JSON reader's limits, so that
// nothing is read here that it would leave to the full reader.
class RequestReader : PlainCursor {
 public:
  RequestReader(std::string_view text, PlainRequest& out) : PlainCursor(text), text_(text), out_(out) {}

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
    out_.shape.keep(text_, out_.cache_key, numbers_, number_count_);
    return true;
  }

 private:
  bool at(char c) const { return p_ != end_ && *p_ == c; }

  // One member of the request; each of the three at most once, no other.
  bool member() {
    std::string_view name;
    if (!string(name)) return false;
    skip_blanks();
    if (!take(':')) return false;
    skip_blanks();
    if (name == "key") return once(seen_key_) && key();
    if (name == "inputs") return once(seen_inputs_) && inputs();
    if (name == "target") return once(seen_target_) && target();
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
      if (out_.args.inputs[k].name == name) return true;
    return false;
  }

  bool input_value(NamedInput& input) {
    if (at('"')) {
      std::string_view text;
      if (!string(text)) return false;
      if (auto* kept = std::get_if<std::string>(&input.value.data))
        kept->assign(text);
      else
        input.value = InputValue::text(std::string(text));
      return true;
    }
    // A number is a hole in the request's shape.
    numbers_[number_count_] = {input_count_, std::size_t(p_ - text_.data()), 0, 0};
    const char* const start = p_;
    if (!read_request_number(p_, end_, input.value)) return false;
    numbers_[number_count_++].size = std::size_t(p_ - start);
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
        input_count_ = count;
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
      std::size_t number = 0;
      for (std::size_t k = 0; k < count; ++k) {
        if (k) *q++ = ',';
        put({member_texts_[k].name, member_texts_[k].name_size});
        *q++ = ':';
        if (number < number_count_ && numbers_[number].input == k) numbers_[number++].key_at = std::size_t(q - key.data());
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

  std::string_view text_;
  PlainRequest& out_;
  bool seen_key_ = false, seen_inputs_ = false, seen_target_ = false;
  std::string_view key_text_ = kNull, target_text_ = kNull;
  MemberText member_texts_[kPlainMembers];
  // The number values, for the request's shape; likewise uninitialised.
  RequestShape::Number numbers_[kPlainMembers];
  std::size_t number_count_ = 0, input_count_ = 0;
};

}  // namespace

bool read_plain_request(std::string_view text, PlainRequest& out) {
  if (out.shape.read(text, out.args, out.cache_key)) return true;
  if (text.size() <= kPlainLength && RequestReader(text, out).read()) return true;
  out.shape.forget();
  return false;
}

}  // namespace qv
