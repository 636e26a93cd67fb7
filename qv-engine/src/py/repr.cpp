/*
 * Builds the repr and str texts of runtime values by appending to one growing string. py_repr
 * calls append_repr, which switches on the value's kind. Scalars are written directly, texts are
 * quoted and escaped, and lists, tuples, dicts and sets go through append_container, which calls
 * append_repr again for each element. A thread-local stack of containers being printed, kept by
 * PrintingScope, turns a container met inside itself into its elided form, and a depth guard does
 * the same for nesting that is too deep.
 */
#include "py/repr.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "num/number_print.hpp"
#include "text/unicode.hpp"

namespace qv {

namespace {

// The containers whose repr is being written on this thread: one met again
// inside itself prints as "[...]", "{...}" or "set(...)" instead of recursing.
thread_local std::vector<const Object*> t_printing;

// Pushes the container when built and pops it when destroyed, so the stack follows the nesting of
// append_container calls on every return path. Copying is deleted so that one push cannot be
// popped twice.
class PrintingScope {
 public:
  explicit PrintingScope(const Object* obj) { t_printing.push_back(obj); }
  ~PrintingScope() { t_printing.pop_back(); }
  PrintingScope(const PrintingScope&) = delete;
  PrintingScope& operator=(const PrintingScope&) = delete;
};

// Compares addresses only, so only the very same object counts as already being printed, not a
// merely equal one.
bool being_printed(const Object* obj) {
  return std::find(t_printing.begin(), t_printing.end(), obj) != t_printing.end();
}

void append_repr(std::string& out, const PyValue& v);

// Writes \x and two lowercase hex digits of the low byte: cp 0x1b gives \x1b. Callers pass only
// code points below 128.
void append_hex_escape(std::string& out, char32_t cp) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += "\\x";
  out += kHex[(cp >> 4) & 0xf];
  out += kHex[cp & 0xf];
}

// The text is quoted with " only when it holds a ' and no ". So it's gives "it's", and a text
// holding both kinds of quote gets ' quotes with its ' escaped.
void append_repr_str(std::string& out, std::string_view t) {
  const bool has_single = t.find('\'') != std::string_view::npos;
  const bool has_double = t.find('"') != std::string_view::npos;
  const char quote = has_single && !has_double ? '"' : '\'';
  out += quote;
  for (std::size_t pos = 0; pos < t.size();) {
    const char32_t cp = utf8_next(t, pos);
    switch (cp) {
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\\': out += "\\\\"; break;
      default:
        // Only the chosen quote character is escaped; the other one is written as it is.
        if (cp == char32_t(quote)) {
          out += '\\';
          out += quote;
        } else if (cp < 32 || cp == 127) {
          append_hex_escape(out, cp);
        } else {
          utf8_append(out, cp);
        }
    }
  }
  out += quote;
}

// A real part of exactly +0.0 is dropped, giving the imaginary part followed by j. Any other real
// part gives the (re+imj) form.
void append_complex(std::string& out, double re, double im) {
  const std::string t = complex_part_repr(im);
  // signbit tells -0.0 from 0.0, so a negative-zero real part keeps the parenthesized form.
  if (re == 0.0 && !std::signbit(re)) {
    out += t;
    out += 'j';
    return;
  }
  out += '(';
  out += complex_part_repr(re);
  // The imaginary part's sign comes from its own text, so + is added only when that text does not
  // already start with -.
  if (t.front() != '-') out += '+';
  out += t;
  out += "j)";
}

void append_bigint(std::string& out, const mpz_class& z) {
  // If int_to_decimal fails, a placeholder giving the bit length is written instead, so repr of a
  // big integer never fails here.
  Result<std::string> text = int_to_decimal(z);
  if (text.ok()) {
    out += text.value();
    return;
  }
  out += "<int of " + std::to_string(mpz_sizeinbase(z.get_mpz_t(), 2)) + " bits>";
}

void append_items(std::string& out, const PyVec& items) {
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) out += ", ";
    append_repr(out, items[i]);
  }
}

void append_pairs(std::string& out, const PyPairs& pairs) {
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    if (i > 0) out += ", ";
    append_repr(out, pairs[i].first);
    out += ": ";
    append_repr(out, pairs[i].second);
  }
}

// Lists, tuples, dicts and sets. A container met again inside itself, or a
// nesting too deep for the stack, is shown by its elided form.
void append_container(std::string& out, const PyValue& v) {
  const Kind k = v.kind();
  // The elided text is chosen before the guards so that either guard can use it.
  const char* elided = k == Kind::List ? "[...]" : k == Kind::Tuple ? "(...)" : k == Kind::Dict ? "{...}" : "set(...)";
  DepthScope depth;
  // The depth guard is tested before anything is pushed, so a nesting that is too deep returns
  // without touching the printing stack.
  if (depth.too_deep() || being_printed(v.object())) {
    out += elided;
    return;
  }
  PrintingScope printing(v.object());
  // The read scope stays open while the items are walked and printed.
  ReadScope read(v);
  switch (k) {
    case Kind::List:
      out += '[';
      append_items(out, v.list().items);
      out += ']';
      break;
    case Kind::Tuple: {
      const PyVec& items = v.tuple().items;
      out += '(';
      append_items(out, items);
      // A one-element tuple needs the trailing comma, as in (1,), to tell it from a parenthesized
      // value.
      out += items.size() == 1 ? ",)" : ")";
      break;
    }
    case Kind::Dict:
      out += '{';
      append_pairs(out, v.dict().items);
      out += '}';
      break;
    default:
      // The kinds that reach this branch are sets. An empty set prints as set() because {} is the
      // empty dict's text.
      if (v.set().items.empty()) {
        out += "set()";
        break;
      }
      out += '{';
      append_items(out, v.set().items);
      out += '}';
  }
}

// Each kind maps to its own text. Pattern, match and the symbolic and multiprecision kinds print
// through their object's own repr.
void append_repr(std::string& out, const PyValue& v) {
  switch (v.kind()) {
    case Kind::None: out += "None"; break;
    case Kind::Bool: out += v.as_bool() ? "True" : "False"; break;
    case Kind::Int: out += std::to_string(v.as_int()); break;
    case Kind::BigInt: append_bigint(out, v.bigint()); break;
    case Kind::Float: out += float_repr(v.as_float()); break;
    case Kind::Complex: append_complex(out, v.re(), v.im()); break;
    case Kind::Fraction:
      out += "Fraction(" + v.fraction().get_num().get_str() + ", " + v.fraction().get_den().get_str() + ")";
      break;
    case Kind::Str: append_repr_str(out, v.str()); break;
    case Kind::List:
    case Kind::Tuple:
    case Kind::Dict:
    case Kind::Set: append_container(out, v); break;
    case Kind::Function: out += "<function>"; break;
    case Kind::Pattern:
    case Kind::Match:
    case Kind::Sym:
    case Kind::Poly:
    case Kind::Mpf: out += v.object()->repr(); break;
  }
}

}  // namespace

std::string py_repr(const PyValue& v) {
  std::string out;
  append_repr(out, v);
  return out;
}

// Texts are returned unquoted. Fractions print as 3/4, or as 5 when the denominator is 1. Every
// other kind prints as its repr.
std::string py_str(const PyValue& v) {
  switch (v.kind()) {
    case Kind::Str: return v.str();
    case Kind::Fraction: {
      const mpq_class& q = v.fraction();
      if (q.get_den() == 1) return q.get_num().get_str();
      return q.get_num().get_str() + "/" + q.get_den().get_str();
    }
    default: return py_repr(v);
  }
}

std::string py_repr_str(std::string_view text) {
  std::string out;
  // Two extra bytes are reserved for the quotes; escapes can still grow the string.
  out.reserve(text.size() + 2);
  append_repr_str(out, text);
  return out;
}

std::vector<std::string> py_repr_items(const PyVec& values) {
  std::vector<std::string> out;
  out.reserve(values.size());
  for (const PyValue& v : values) out.push_back(py_repr(v));
  return out;
}

}  // namespace qv
