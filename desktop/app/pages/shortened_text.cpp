#include "pages/shortened_text.hpp"

#include <vector>

namespace qv::app {

namespace {

constexpr std::string_view kEllipsis = "\u2026";

bool continues_sequence(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

std::string with_ellipsis(std::string_view text, std::size_t end) {
  while (end > 0 && (text[end - 1] == ' ' || text[end - 1] == '\t')) --end;
  std::string out(text.substr(0, end));
  out.append(kEllipsis);
  return out;
}

}  // namespace

std::string shorten_to_width(std::string_view text, float width, const TextMeasure& measure) {
  if (text.empty() || measure(text) <= width) return std::string(text);
  // The places where a character begins; the beginnings grow wider with
  // their length, so the longest that fits is found by halving.
  std::vector<std::size_t> cuts;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (!continues_sequence(text[i])) cuts.push_back(i);
  std::size_t low = 0, high = cuts.size() - 1;  // at worst "…" alone
  while (low < high) {
    const std::size_t mid = (low + high + 1) / 2;
    if (measure(with_ellipsis(text, cuts[mid])) <= width)
      low = mid;
    else
      high = mid - 1;
  }
  return with_ellipsis(text, cuts[low]);
}

}  // namespace qv::app
