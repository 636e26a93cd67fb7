#include "json/json_index.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <limits>
#include <utility>

#include "text/ascii_digit.hpp"
#include "text/unicode.hpp"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace qv {
namespace {

// Sixteen bytes at once: a mask of those that end a run of a string's plain
// bytes (a quote, a backslash, a control character or a byte of a
// multi-byte character), and of those that are not blanks. Bit i stands for
// byte i.
#if defined(__SSE2__)
std::uint32_t string_stops16(const char* p) {
  const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  const __m128i quote = _mm_cmpeq_epi8(x, _mm_set1_epi8('"'));
  const __m128i backslash = _mm_cmpeq_epi8(x, _mm_set1_epi8('\\'));
  // As signed bytes, those below 0x20 are the control characters and every
  // byte of 0x80 or more.
  const __m128i low = _mm_cmplt_epi8(x, _mm_set1_epi8(0x20));
  return std::uint32_t(_mm_movemask_epi8(_mm_or_si128(_mm_or_si128(quote, backslash), low)));
}

std::uint32_t non_blanks16(const char* p) {
  const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  const __m128i spaces = _mm_or_si128(_mm_cmpeq_epi8(x, _mm_set1_epi8(' ')), _mm_cmpeq_epi8(x, _mm_set1_epi8('\n')));
  const __m128i others = _mm_or_si128(_mm_cmpeq_epi8(x, _mm_set1_epi8('\r')), _mm_cmpeq_epi8(x, _mm_set1_epi8('\t')));
  return ~std::uint32_t(_mm_movemask_epi8(_mm_or_si128(spaces, others))) & 0xFFFFu;
}
#else
bool is_string_stop(unsigned char c) { return c < 0x20 || c >= 0x80 || c == '"' || c == '\\'; }
bool is_blank_byte(unsigned char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

template <class Marks>
std::uint32_t mask16(const char* p, Marks marks) {
  std::uint32_t m = 0;
  for (int i = 0; i < 16; ++i) m |= std::uint32_t(marks(static_cast<unsigned char>(p[i]))) << i;
  return m;
}
std::uint32_t string_stops16(const char* p) { return mask16(p, is_string_stop); }
std::uint32_t non_blanks16(const char* p) { return mask16(p, [](unsigned char c) { return !is_blank_byte(c); }); }
#endif

// The length of the well-formed UTF-8 character that starts `rest` with a
// byte of 0x80 or more, or 0 for an ill-formed one: utf8_next gives a
// replacement character of one byte for those.
std::size_t utf8_char_length(std::string_view rest) {
  std::size_t length = 0;
  return utf8_next(rest, length) == 0xFFFD && length == 1 ? 0 : length;
}

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Four hex digits at `p` (which has room for them) as a number, or -1.
int hex4(const char* p) {
  int unit = 0;
  for (int i = 0; i < 4; ++i) {
    const int d = hex_digit(p[i]);
    if (d < 0) return -1;
    unit = unit * 16 + d;
  }
  return unit;
}

bool is_high_surrogate(int unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool is_low_surrogate(int unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

bool is_container(const JsonNote& n) { return n.kind == JsonNote::Array || n.kind == JsonNote::Object; }

// Checks the text and notes every value. The open containers are kept on a
// stack of the indexer's own rather than by recursion, so that each value
// costs a few steps of one loop.
class JsonIndexer {
 public:
  JsonIndexer(std::string_view text, std::vector<JsonNote>& notes)
      : begin_(text.data()), p_(text.data()), end_(text.data() + text.size()), notes_(notes) {}

  // Notes the whole text; false where json_parse reads it otherwise, or
  // refuses it.
  bool index() {
    skip_blanks();
    for (;;) {
      bool opened = false;
      if (!value(opened)) return false;
      // A container's first element, or its first member's value, follows.
      if (opened) continue;
      if (!finish_value()) return false;
      if (depth_ == 0) break;
    }
    skip_blanks();
    return p_ == end_;
  }

 private:
  // An open container: its note, its values so far, whether it is an
  // object, and for an object its last key so far and whether its keys
  // have been plain and ascending so far. Left uninitialised until a
  // container opens: most documents use a few of the frames.
  struct Frame {
    std::size_t note;
    std::size_t count;
    bool object;
    bool ascending;
    std::size_t last_key;
  };

  static bool is_blank(char c) {
    const unsigned char u = static_cast<unsigned char>(c);
    return u <= ' ' && ((std::uint64_t(1) << u) & kBlanks) != 0;
  }
  static constexpr std::uint64_t kBlanks =
      (std::uint64_t(1) << ' ') | (std::uint64_t(1) << '\n') | (std::uint64_t(1) << '\r') | (std::uint64_t(1) << '\t');
  static bool is_plain_byte(unsigned char c) { return c >= 0x20 && c < 0x80 && c != '"' && c != '\\'; }

  // Most places hold no blank, or a line end and its indentation.
  void skip_blanks() {
    if (p_ != end_ && static_cast<unsigned char>(*p_) > ' ') return;
    skip_blank_run();
  }
  void skip_blank_run() {
    while (end_ - p_ >= 16) {
      if (const std::uint32_t others = non_blanks16(p_)) {
        p_ += std::countr_zero(others);
        return;
      }
      p_ += 16;
    }
    while (p_ != end_ && is_blank(*p_)) ++p_;
  }

  void skip_digits() {
    while (p_ != end_ && is_ascii_digit(*p_)) ++p_;
  }
  bool take(char c) {
    if (p_ == end_ || *p_ != c) return false;
    ++p_;
    return true;
  }

  void add(JsonNote::Kind kind, const char* at, std::size_t size) {
    notes_.push_back(JsonNote{std::uint32_t(at - begin_), std::uint32_t(size), kind});
  }
  bool add_word(JsonNote::Kind kind, std::string_view word) {
    if (std::size_t(end_ - p_) < word.size() || std::memcmp(p_, word.data(), word.size()) != 0) return false;
    add(kind, p_, word.size());
    p_ += word.size();
    return true;
  }

  // The value at the reader's place; `opened` tells a container that is
  // not yet complete.
  bool value(bool& opened) {
    if (p_ == end_) return false;
    switch (*p_) {
      case '{': return open(true, opened);
      case '[': return open(false, opened);
      case '"': return string();
      case 't': return add_word(JsonNote::True, "true");
      case 'f': return add_word(JsonNote::False, "false");
      case 'n': return add_word(JsonNote::Null, "null");
      default: return number();
    }
  }

  bool open(bool object, bool& opened) {
    if (depth_ == kJsonMaxDepth) return false;
    frames_[depth_++] = Frame{notes_.size(), 0, object, true, 0};
    add(object ? JsonNote::Object : JsonNote::Array, p_, 0);
    ++p_;
    skip_blanks();
    if (take(object ? '}' : ']')) return close(frames_[depth_ - 1]);
    opened = true;
    return !object || key(frames_[depth_ - 1]);
  }

  // After a complete value: counts it in its container, then moves on to
  // the next value, closing every container that ends on the way.
  bool finish_value() {
    while (depth_ > 0) {
      Frame& f = frames_[depth_ - 1];
      ++f.count;
      skip_blanks();
      if (take(',')) {
        skip_blanks();
        return !f.object || key(f);
      }
      if (!take(f.object ? '}' : ']') || !close(f)) return false;
    }
    return true;
  }

  bool close(const Frame& f) {
    JsonNote& n = notes_[f.note];
    n.offset = std::uint32_t(f.count);
    n.size = std::uint32_t(notes_.size());
    // json_parse keeps a repeated key's later value in the earlier place.
    if (f.object && !f.ascending && repeats_a_key(f.note)) return false;
    --depth_;
    return true;
  }

  // A member's key and its colon, up to its value.
  bool key(Frame& f) {
    if (p_ == end_ || *p_ != '"' || !string()) return false;
    const std::size_t k = notes_.size() - 1;
    // Keys in ascending order, as a program that sorts them writes them,
    // repeat none.
    f.ascending = f.ascending && notes_[k].kind == JsonNote::String &&
                  (k == f.note + 1 || precedes(raw(notes_[f.last_key]), raw(notes_[k])));
    f.last_key = k;
    skip_blanks();
    if (!take(':')) return false;
    skip_blanks();
    return true;
  }

  // -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?, kept as written. What may
  // follow it is the container's business (or the document's end).
  bool number() {
    const char* start = p_;
    take('-');
    if (p_ == end_ || !is_ascii_digit(*p_)) return false;
    if (!take('0')) skip_digits();
    if (take('.')) {
      if (p_ == end_ || !is_ascii_digit(*p_)) return false;
      skip_digits();
    }
    if (take('e') || take('E')) {
      if (!take('+')) take('-');
      if (p_ == end_ || !is_ascii_digit(*p_)) return false;
      skip_digits();
    }
    add(JsonNote::Number, start, std::size_t(p_ - start));
    return true;
  }

  std::string_view raw(const JsonNote& n) const { return std::string_view(begin_ + n.offset, n.size); }

  static bool precedes(std::string_view a, std::string_view b) {
    if (!a.empty() && !b.empty() && a[0] != b[0]) return static_cast<unsigned char>(a[0]) < static_cast<unsigned char>(b[0]);
    return a < b;
  }

  // Whether two keys of an object are the same text, their escapes
  // replaced. A few keys without escapes are compared as written.
  bool repeats_a_key(std::size_t object) {
    constexpr std::size_t kFewKeys = 8;
    if (notes_[object].offset <= kFewKeys) {
      std::string_view few[kFewKeys];
      std::size_t n = 0;
      for (std::size_t k = object + 1; k < notes_[object].size; k = end_of(k + 1)) {
        if (notes_[k].kind != JsonNote::String) return sorted_keys_repeat(object);
        few[n++] = raw(notes_[k]);
      }
      for (std::size_t a = 0; a < n; ++a)
        for (std::size_t b = a + 1; b < n; ++b)
          if (few[a] == few[b]) return true;
      return false;
    }
    return sorted_keys_repeat(object);
  }

  // The keys unescaped and sorted, a repeat next to its first.
  bool sorted_keys_repeat(std::size_t object) {
    keys_.clear();
    for (std::size_t k = object + 1; k < notes_[object].size; k = end_of(k + 1)) {
      const JsonNote& key = notes_[k];
      keys_.push_back(key.kind == JsonNote::String ? std::string(raw(key)) : json_unescape(raw(key)));
    }
    std::sort(keys_.begin(), keys_.end());
    return std::adjacent_find(keys_.begin(), keys_.end()) != keys_.end();
  }

  std::size_t end_of(std::size_t i) const { return is_container(notes_[i]) ? notes_[i].size : i + 1; }

  // Moves to the first byte that ends a run of a string's plain bytes, or
  // to the end of the text.
  void skip_plain_bytes() {
    while (end_ - p_ >= 16) {
      if (const std::uint32_t stops = string_stops16(p_)) {
        p_ += std::countr_zero(stops);
        return;
      }
      p_ += 16;
    }
    while (p_ != end_ && is_plain_byte(static_cast<unsigned char>(*p_))) ++p_;
  }

  // The string that starts at the reader's place (a quote).
  bool string() {
    ++p_;
    const char* start = p_;
    bool escaped = false;
    for (;;) {
      skip_plain_bytes();
      if (p_ == end_) return false;
      const unsigned char c = static_cast<unsigned char>(*p_);
      if (c == '"') break;
      if (c == '\\') {
        if (!escape()) return false;
        escaped = true;
        continue;
      }
      if (c < 0x80) return false;  // a control character
      const std::size_t n = utf8_char_length(std::string_view(p_, std::size_t(end_ - p_)));
      if (n == 0) return false;
      p_ += n;
    }
    add(escaped ? JsonNote::EscapedString : JsonNote::String, start, std::size_t(p_ - start));
    ++p_;
    return true;
  }

  // An escape at the reader's place. A lone surrogate is left to the full
  // reader, which words the error.
  bool escape() {
    ++p_;
    if (p_ == end_) return false;
    switch (*p_++) {
      case '"': case '\\': case '/': case 'b': case 'f': case 'n': case 'r': case 't': return true;
      case 'u': break;
      default: return false;
    }
    if (end_ - p_ < 4) return false;
    const int unit = hex4(p_);
    p_ += 4;
    if (unit < 0 || is_low_surrogate(unit)) return false;
    if (!is_high_surrogate(unit)) return true;
    if (end_ - p_ < 6 || p_[0] != '\\' || p_[1] != 'u') return false;
    const int low = hex4(p_ + 2);
    p_ += 6;
    return is_low_surrogate(low);
  }

  const char* begin_;
  const char* p_;
  const char* end_;
  std::vector<JsonNote>& notes_;
  std::array<Frame, kJsonMaxDepth> frames_;
  std::size_t depth_ = 0;
  std::vector<std::string> keys_;  // of an object searched for a repeat
};

}  // namespace

std::string json_unescape(std::string_view raw) {
  std::string out;
  out.reserve(raw.size());
  for (std::size_t i = 0; i < raw.size();) {
    if (raw[i] != '\\') {
      out += raw[i++];
      continue;
    }
    const char e = raw[i + 1];
    i += 2;
    switch (e) {
      case 'b': out += '\b'; break;
      case 'f': out += '\f'; break;
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      case 't': out += '\t'; break;
      case 'u': {
        const int unit = hex4(raw.data() + i);
        i += 4;
        char32_t cp = char32_t(unit);
        if (is_high_surrogate(unit)) {
          cp = 0x10000 + ((cp - 0xD800) << 10) + (char32_t(hex4(raw.data() + i + 2)) - 0xDC00);
          i += 6;
        }
        utf8_append(out, cp);
        break;
      }
      default: out += e;  // the quote, the backslash and the slash
    }
  }
  return out;
}

std::optional<JsonIndex> JsonIndex::read(std::string_view text) {
  // Offsets, sizes, counts and note indices all fit 32 bits.
  if (text.size() >= std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
  std::vector<JsonNote> notes;
  // About one value in a dozen bytes of a typical document: one allocation.
  notes.reserve(text.size() / 10 + 4);
  if (!JsonIndexer(text, notes).index()) return std::nullopt;
  return JsonIndex(text, std::move(notes));
}

JsonNode JsonIndex::root() const { return JsonNode(this, 0); }

JsonType JsonNode::type() const {
  if (missing()) return JsonType::Null;
  switch (note().kind) {
    case JsonNote::Null: return JsonType::Null;
    case JsonNote::False:
    case JsonNote::True: return JsonType::Bool;
    case JsonNote::Number: return JsonType::Number;
    case JsonNote::String:
    case JsonNote::EscapedString: return JsonType::String;
    case JsonNote::Array: return JsonType::Array;
    case JsonNote::Object: return JsonType::Object;
  }
  return JsonType::Null;
}

std::optional<double> JsonNode::as_double() const {
  if (!is_number()) return std::nullopt;
  return json_number_double(raw_text());
}

std::optional<std::int64_t> JsonNode::as_i64() const {
  if (!is_number()) return std::nullopt;
  return json_number_i64(raw_text());
}

std::string JsonNode::as_string() const {
  const JsonNote& n = note();
  return n.kind == JsonNote::EscapedString ? json_unescape(index_->raw_text(n)) : std::string(index_->raw_text(n));
}

bool JsonNode::string_equals(std::string_view s) const {
  if (missing()) return false;
  const JsonNote& n = note();
  if (n.kind == JsonNote::String) return index_->raw_text(n) == s;
  return n.kind == JsonNote::EscapedString && json_unescape(index_->raw_text(n)) == s;
}

// Records are searched often and hold few members: their keys are compared
// by length and first byte before the bytes are.
JsonNode JsonNode::find(std::string_view key) const {
  if (!is_object()) return JsonNode();
  const std::string_view text = index_->text();
  for (std::size_t k = at_ + 1, end = note().size; k < end; k = index_->end_of(k + 1)) {
    const JsonNote& n = index_->note(k);
    if (n.kind == JsonNote::String) {
      if (n.size == key.size() && (key.empty() || text[n.offset] == key[0]) &&
          std::memcmp(text.data() + n.offset, key.data(), key.size()) == 0)
        return JsonNode(index_, k + 1);
    } else if (json_unescape(index_->raw_text(n)) == key) {
      return JsonNode(index_, k + 1);
    }
  }
  return JsonNode();
}

JsonNode::Elements JsonNode::elements() const {
  if (!is_array()) return Elements(nullptr, 0, 0);
  return Elements(index_, at_ + 1, note().size);
}

JsonNode::Members JsonNode::members() const {
  if (!is_object()) return Members(nullptr, 0, 0);
  return Members(index_, at_ + 1, note().size);
}

}  // namespace qv
