#include "coerce/number_item_text.hpp"

#include "num/float_text.hpp"

namespace qv {

namespace {
constexpr std::string_view kMinusSign = "\xE2\x88\x92";  // U+2212
}

std::string replace_minus_signs(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    if (text.substr(i, kMinusSign.size()) == kMinusSign) {
      out += '-';
      i += kMinusSign.size();
    } else {
      out += text[i++];
    }
  }
  return out;
}

std::optional<double> parse_number_item_text(std::string_view text) {
  if (text.find(',') == text.npos && text.find(kMinusSign) == text.npos) return parse_float_text(text);
  std::string w = replace_minus_signs(text);
  std::erase(w, ',');
  return parse_float_text(w);
}

}  // namespace qv
