#include "pyre/translate_pattern.hpp"

#include <algorithm>

#include "pyre/re_engine.hpp"
#include "text/ascii_digit.hpp"

namespace qv {

namespace {

bool all_digits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), is_ascii_digit);
}

// {m}, {m,}, {m,n} and {,n}; anything else is a literal brace.
bool is_quantifier_body(std::string_view body) {
  const std::size_t comma = body.find(',');
  if (comma == std::string_view::npos) return all_digits(body);
  const std::string_view lo = body.substr(0, comma), hi = body.substr(comma + 1);
  if (lo.empty()) return all_digits(hi);
  return all_digits(lo) && (hi.empty() || all_digits(hi));
}

class Translator {
 public:
  Translator(std::string_view p, bool multiline) : p_(p), multiline_(multiline) {}

  Result<std::string> run() {
    while (i_ < p_.size()) {
      if (p_[i_] == '\\') {
        QV_CHECK(escape());
      } else if (in_class_) {
        class_member();
      } else {
        outside_class();
      }
    }
    return std::move(out_);
  }

 private:
  PyStatus escape() {
    if (i_ + 1 == p_.size()) return re_error("bad escape (end of pattern)");
    // Python's \Z is the very end of the text, the engine's \z.
    if (!in_class_ && p_[i_ + 1] == 'Z') out_ += "\\z";
    else out_.append(p_.substr(i_, 2));
    i_ += 2;
    return {};
  }

  void class_member() {
    const char c = p_[i_++];
    if (c == '[') {
      out_ += "\\[";
    } else {
      out_ += c;
      if (c == ']') in_class_ = false;
    }
  }

  void outside_class() {
    const char c = p_[i_];
    switch (c) {
      case '$':
        // End of the text, or just before a line feed that ends it.
        out_ += multiline_ ? "$" : "(?:\\z|(?=\\n\\z))";
        ++i_;
        break;
      case '[': open_class(); break;
      case '{': brace(); break;
      case '}': out_ += "\\}"; ++i_; break;
      default: out_ += c; ++i_; break;
    }
  }

  // A "]" first in a class is a member, as in Python; the engine would need it escaped.
  void open_class() {
    out_ += '[';
    ++i_;
    if (i_ < p_.size() && p_[i_] == '^') { out_ += '^'; ++i_; }
    if (i_ < p_.size() && p_[i_] == ']') { out_ += "\\]"; ++i_; }
    in_class_ = true;
  }

  void brace() {
    const std::size_t close = p_.find('}', i_ + 1);
    if (close != std::string_view::npos) {
      const std::string_view body = p_.substr(i_ + 1, close - i_ - 1);
      if (is_quantifier_body(body)) {
        out_ += '{';
        if (body.front() == ',') out_ += '0';
        out_.append(body);
        out_ += '}';
        i_ = close + 1;
        return;
      }
    }
    out_ += "\\{";
    ++i_;
  }

  std::string_view p_;
  bool multiline_;
  std::size_t i_ = 0;
  bool in_class_ = false;
  std::string out_;
};

}  // namespace

Result<std::string> translate_pattern(std::string_view pattern, std::int64_t flags) {
  return Translator(pattern, (flags & RE_FLAG_M) != 0).run();
}

}  // namespace qv
