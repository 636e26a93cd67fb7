/*
 * A reader that turns a plain document into a JsonValue, or into nothing. json_parse_plain turns
 * away texts that are too long, and document then reads one value between blanks. value looks at
 * the first byte to pick an object, array, string, literal or number, and each container goes one
 * depth further. Any refusal sets failed_ and returns a placeholder. Every caller checks the flag
 * after each nested value, so one refusal runs all the way back up and document gives nothing.
 */
#include "json/plain_reader.hpp"

#include <cstddef>
#include <string>
#include <utility>

#include "json/plain_cursor.hpp"

namespace qv {
namespace {

// Deeper documents are left to the full reader.
constexpr int kPlainDepth = 8;

class PlainReader : PlainCursor {
 public:
  explicit PlainReader(std::string_view text) : PlainCursor(text) {}

  std::optional<JsonValue> document() {
    skip_blanks();
    JsonValue root = value(0);
    skip_blanks();
    // The flag and the leftover text are both checked: "1 2" reads the value 1 but leaves "2", and
    // is turned away.
    if (failed_ || p_ != end_) return std::nullopt;
    return root;
  }

 private:
  bool take_word(std::string_view word) {
    if (std::size_t(end_ - p_) < word.size() || std::string_view(p_, word.size()) != word) return false;
    p_ += word.size();
    return true;
  }

  // Gives up: the value returned is a placeholder.
  JsonValue fail() {
    failed_ = true;
    return JsonValue();
  }

  // The value at the reader's place; values are returned, not assigned, so
  // that each is built once where it stays.
  JsonValue value(int depth) {
    if (p_ == end_) return fail();
    switch (*p_) {
      // document starts at depth 0, so a container opened at depth 8 is turned away and at most
      // eight levels nest.
      case '{': return depth < kPlainDepth ? object(depth + 1) : fail();
      case '[': return depth < kPlainDepth ? array(depth + 1) : fail();
      case '"': {
        std::string_view s;
        if (!string(s)) return fail();
        return JsonValue::string(std::string(s));
      }
      case 't': return take_word("true") ? JsonValue::boolean(true) : fail();
      case 'f': return take_word("false") ? JsonValue::boolean(false) : fail();
      case 'n': return take_word("null") ? JsonValue() : fail();
      // Any other byte, such as a stray ']' or a letter, is tried as a number, which turns it
      // away.
      default: return number();
    }
  }

  // -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?, kept as written. What
  // follows must end it: a blank, a comma, a closing bracket or the end.
  JsonValue number() {
    const char* start = p_;
    take('-');
    if (p_ == end_ || !is_digit(*p_)) return fail();
    // A leading zero ends the integer part: "01" stops after "0", and the check on the next byte
    // turns away the "1".
    if (*p_ == '0') {
      ++p_;
    } else {
      while (p_ != end_ && is_digit(*p_)) ++p_;
    }
    if (take('.')) {
      if (p_ == end_ || !is_digit(*p_)) return fail();
      while (p_ != end_ && is_digit(*p_)) ++p_;
    }
    if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
      ++p_;
      // At most one sign: "-" is tried only when no "+" was taken.
      if (!take('+')) take('-');
      if (p_ == end_ || !is_digit(*p_)) return fail();
      while (p_ != end_ && is_digit(*p_)) ++p_;
    }
    // "1x" and "1:" are turned away here, so a number never runs into a following token.
    if (p_ != end_ && !is_blank(*p_) && *p_ != ',' && *p_ != ']' && *p_ != '}') return fail();
    return JsonValue::number_text(std::string(start, std::size_t(p_ - start)));
  }

  JsonValue array(int depth) {
    ++p_;
    JsonArray items;
    skip_blanks();
    if (!take(']')) {
      for (;;) {
        skip_blanks();
        items.push_back(value(depth));
        // The nested value already set the flag, so the placeholder is passed up as it is.
        if (failed_) return JsonValue();
        skip_blanks();
        if (take(']')) break;
        if (!take(',')) return fail();
      }
    }
    return JsonValue::array(std::move(items));
  }

  JsonValue object(int depth) {
    ++p_;
    JsonObject members;
    members.reserve(4);
    skip_blanks();
    if (!take('}')) {
      for (;;) {
        skip_blanks();
        std::string_view key;
        if (!string(key)) return fail();
        // This is checked after a key is read, so a 33rd member is turned away. The repeated-key
        // search below never scans more than 32 keys.
        if (members.size() == kPlainMembers) return fail();
        for (const JsonMember& m : members)
          if (m.first == key) return fail();
        skip_blanks();
        if (!take(':')) return fail();
        skip_blanks();
        members.emplace_back(std::string(key), value(depth));
        if (failed_) return JsonValue();
        skip_blanks();
        if (take('}')) break;
        if (!take(',')) return fail();
      }
    }
    return JsonValue::object(std::move(members));
  }

  bool failed_ = false;
};

}  // namespace

// kPlainLength is 65536 bytes; a text of exactly that length is still read.
std::optional<JsonValue> json_parse_plain(std::string_view text) {
  if (text.size() > kPlainLength) return std::nullopt;
  return PlainReader(text).document();
}

}  // namespace qv
