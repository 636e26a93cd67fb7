// Methods of texts. Every result is a new text (or the receiver itself when
// nothing changes); lengths and positions count code points.
#include <optional>
#include <string>

#include "py/convert.hpp"
#include "py/method_families.hpp"
#include "text/unicode.hpp"

namespace qv {

namespace {

// Padding is refused beyond this many code points, so that a width typed by
// mistake cannot ask for gigabytes.
constexpr std::int64_t kMaxPaddedWidth = 16777216;

using StrFn = PyResult (*)(const PyValue& s, const PyVec& args);

// The pointer refers to the text held inside v, so it stays valid only as long as v does.
Result<const std::string*> text_arg(const PyValue& v) {
  if (!v.is(Kind::Str)) return PyError::type("a str is required");
  return &v.str();
}

// Turns UTF-8 into code points so that stripping can test and cut whole characters.
std::u32string decode(std::string_view s) {
  std::u32string out;
  std::size_t pos = 0;
  while (pos < s.size()) out += utf8_next(s, pos);
  return out;
}

std::string encode(std::u32string_view cps) {
  std::string out;
  for (char32_t cp : cps) utf8_append(out, cp);
  return out;
}

PyResult upper(const PyValue& s, const PyVec&) { return py_str_new(to_upper_full(s.str())); }
PyResult lower(const PyValue& s, const PyVec&) { return py_str_new(to_lower_full(s.str())); }

// utf8_next moves first_end past the first code point. That code point is upper-cased in full,
// which may lengthen it, and the rest is lower-cased.
std::string title_word(std::string_view word) {
  if (word.empty()) return {};
  std::size_t first_end = 0;
  utf8_next(word, first_end);
  return to_upper_full(word.substr(0, first_end)) + to_lower_full(word.substr(first_end));
}

// Words are separated by the space character alone, and every run of spaces
// survives.
PyResult title(const PyValue& s, const PyVec&) {
  // An empty piece between two spaces stays empty, so "hello  world" becomes "Hello  World". When
  // no space is left, the substr runs to the end of the text.
  const std::string_view text = s.str();
  std::string out;
  std::size_t begin = 0;
  for (;;) {
    const std::size_t space = text.find(' ', begin);
    out += title_word(text.substr(begin, space - begin));
    if (space == std::string_view::npos) break;
    out += ' ';
    begin = space + 1;
  }
  return py_str_new(out);
}

// Bit flags: Both is Start | End, so strip_by can test each end with &.
enum Ends { Start = 1, End = 2, Both = 3 };

template <class Pred>
std::string strip_by(std::string_view text, Ends ends, Pred strip) {
  const std::u32string cps = decode(text);
  std::size_t begin = 0, end = cps.size();
  if (ends & Start)
    while (begin < end && strip(cps[begin])) ++begin;
  if (ends & End)
    while (end > begin && strip(cps[end - 1])) --end;
  return encode(std::u32string_view(cps).substr(begin, end - begin));
}

PyResult strip_with(const PyValue& s, const PyVec& args, Ends ends) {
  // With no argument the White_Space characters are stripped. Otherwise each code point of the
  // argument is a character to strip, not a prefix or suffix: "xyhixy".strip("yx") gives "hi".
  if (args.empty()) return py_str_new(strip_by(s.str(), ends, is_white_space));
  QV_TRY(const std::string* chars, text_arg(args[0]));
  const std::u32string set = decode(*chars);
  return py_str_new(strip_by(s.str(), ends, [&](char32_t cp) { return set.find(cp) != set.npos; }));
}

PyResult strip(const PyValue& s, const PyVec& args) { return strip_with(s, args, Both); }
PyResult lstrip(const PyValue& s, const PyVec& args) { return strip_with(s, args, Start); }
PyResult rstrip(const PyValue& s, const PyVec& args) { return strip_with(s, args, End); }

// The maximal runs of characters that are not White_Space.
PyVec split_blank(std::string_view text) {
  PyVec pieces;
  // run holds the byte where the current non-blank run starts, or npos between runs. So "  a b "
  // gives ["a", "b"], with no empty pieces at either end.
  std::size_t pos = 0, run = std::string_view::npos;
  while (pos < text.size()) {
    const std::size_t at = pos;
    const bool blank = is_white_space(utf8_next(text, pos));
    if (blank && run != std::string_view::npos) {
      pieces.push_back(py_str_new(text.substr(run, at - run)));
      run = std::string_view::npos;
    } else if (!blank && run == std::string_view::npos) {
      run = at;
    }
  }
  if (run != std::string_view::npos) pieces.push_back(py_str_new(text.substr(run)));
  return pieces;
}

// An empty separator cuts before and after every character.
PyVec split_each(std::string_view text) {
  // "ab" gives ["", "a", "b", ""].
  PyVec pieces{py_str_new("")};
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t at = pos;
    utf8_next(text, pos);
    pieces.push_back(py_str_new(text.substr(at, pos - at)));
  }
  pieces.push_back(py_str_new(""));
  return pieces;
}

// Both texts are valid UTF-8, so a byte match of sep starts on a character.
PyVec split_at(std::string_view text, std::string_view sep) {
  PyVec pieces;
  std::size_t begin = 0;
  for (;;) {
    // Each occurrence ends a piece, so "a,,b" split at "," gives ["a", "", "b"], and a separator
    // at the end leaves a final empty piece.
    const std::size_t at = text.find(sep, begin);
    if (at == std::string_view::npos) break;
    pieces.push_back(py_str_new(text.substr(begin, at - begin)));
    begin = at + sep.size();
  }
  pieces.push_back(py_str_new(text.substr(begin)));
  return pieces;
}

PyResult split(const PyValue& s, const PyVec& args) {
  if (args.empty()) return py_list_new(split_blank(s.str()));
  QV_TRY(const std::string* sep, text_arg(args[0]));
  if (sep->empty()) return py_list_new(split_each(s.str()));
  return py_list_new(split_at(s.str(), *sep));
}

Result<const std::string*> required_text(const PyVec& args) {
  if (args.empty()) return PyError::type("missing argument");
  return text_arg(args[0]);
}

PyResult index(const PyValue& s, const PyVec& args) {
  QV_TRY(const std::string* sub, required_text(args));
  const std::string_view text = s.str();
  const std::size_t at = text.find(*sub);
  if (at == std::string_view::npos) return PyError::value("substring not found");
  // The byte offset of the first match becomes a code-point position by measuring the text before
  // it.
  return PyValue::integer(std::int64_t(utf8_length(text.substr(0, at))));
}

PyResult count(const PyValue& s, const PyVec& args) {
  QV_TRY(const std::string* sub, required_text(args));
  const std::string_view text = s.str();
  // An empty needle counts once per gap between characters, which is the length plus one.
  if (sub->empty()) return PyValue::integer(std::int64_t(utf8_length(text)) + 1);
  std::int64_t n = 0;
  // The search resumes after each match, so matches do not overlap: "aaaa" counts "aa" twice.
  for (std::size_t at = text.find(*sub); at != std::string_view::npos; at = text.find(*sub, at + sub->size())) ++n;
  return PyValue::integer(n);
}

// The number of code points that bring s to the width given as the first
// argument: 0 when s is already that wide.
Result<std::size_t> padding(const PyValue& s, const PyVec& args, const char* missing) {
  if (args.empty()) return PyError::type(missing);
  QV_TRY(const std::int64_t width, py_to_i64(args[0]));
  const std::size_t length = utf8_length(s.str());
  // A width no greater than the length, including any negative width, needs no padding and is
  // accepted before the cap is checked.
  if (width <= std::int64_t(length)) return std::size_t(0);
  if (width > kMaxPaddedWidth) return PyError::unsupported("a width beyond " + std::to_string(kMaxPaddedWidth));
  return std::size_t(width) - length;
}

PyResult zfill(const PyValue& s, const PyVec& args) {
  QV_TRY(const std::size_t zeros, padding(s, args, "zfill"));
  if (zeros == 0) return s;
  const std::string& text = s.str();
  // A leading sign stays in front of the zeros, so "-42" padded to width 5 gives "-0042".
  const bool signed_text = !text.empty() && (text[0] == '+' || text[0] == '-');
  const std::size_t digits_from = signed_text ? 1 : 0;
  std::string out = text.substr(0, digits_from);
  out.append(zeros, '0');
  out.append(text, digits_from);
  return py_str_new(out);
}

PyResult padded(const PyValue& s, std::size_t left, std::size_t right) {
  std::string out(left, ' ');
  out += s.str();
  out.append(right, ' ');
  return py_str_new(out);
}

PyResult ljust(const PyValue& s, const PyVec& args) {
  QV_TRY(const std::size_t pad, padding(s, args, "width"));
  return pad == 0 ? PyResult(s) : padded(s, 0, pad);
}

PyResult rjust(const PyValue& s, const PyVec& args) {
  QV_TRY(const std::size_t pad, padding(s, args, "width"));
  return pad == 0 ? PyResult(s) : padded(s, pad, 0);
}

// The odd space goes left when the width is odd too, right otherwise.
PyResult center(const PyValue& s, const PyVec& args) {
  QV_TRY(const std::size_t pad, padding(s, args, "width"));
  if (pad == 0) return s;
  // For "ab" at width 5, pad is 3 and the width is odd, so 2 spaces go left and 1 goes right. For
  // "abc" at width 6, 1 space goes left and 2 go right.
  const bool width_odd = (utf8_length(s.str()) + pad) % 2 == 1;
  const std::size_t left = pad / 2 + ((pad % 2 == 1 && width_odd) ? 1 : 0);
  return padded(s, left, pad - left);
}

struct StrMethod {
  std::string_view name;
  StrFn fn;
};

constexpr StrMethod kStrMethods[] = {
    {"upper", upper}, {"lower", lower}, {"title", title},   {"strip", strip}, {"lstrip", lstrip},
    {"rstrip", rstrip}, {"split", split}, {"index", index}, {"count", count}, {"zfill", zfill},
    {"ljust", ljust}, {"rjust", rjust},  {"center", center},
};

}  // namespace

// Looks the name up in kStrMethods in order; a name that is not listed is reported through
// unknown_method.
PyResult str_method(const PyValue& s, std::string_view name, const PyVec& args) {
  for (const StrMethod& m : kStrMethods)
    if (m.name == name) return m.fn(s, args);
  return unknown_method("str.", name);
}

}  // namespace qv
