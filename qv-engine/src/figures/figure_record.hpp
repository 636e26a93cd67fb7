#pragma once
// A figure before and after framing, and the frame itself: the SVG document
// with its style sheet, slug, ids and caption.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/named_input.hpp"

namespace qv::figures {

// What a figure kind writes. The body may hold the placeholder "CLIPID".
struct FigureContent {
  std::string title;        // plain
  std::string body;         // SVG elements, texts already escaped
  std::string description;  // plain
};

struct Figure {
  std::string slug;
  std::string title;    // not escaped
  std::string svg;      // the whole SVG document
  std::string caption;  // not escaped
  friend bool operator==(const Figure&, const Figure&) = default;
};

inline constexpr std::size_t kMaxFigures = 4;

// The one style sheet of every figure (30 rules, 1230 characters).
std::string_view figure_style_sheet();

// The capability key with every "_" written "-".
std::string slug_base(std::string_view key);
// " Your inputs: {}." over the first 8 inputs; empty without inputs.
std::string caption_suffix(const std::vector<NamedInput>& inputs);

// Frames the content and appends it while fewer than four figures exist;
// drops it otherwise. An absent content takes no position.
void push_figure(const std::string& caption_suffix, const std::string& slug_base, std::vector<Figure>& figures,
                 std::optional<FigureContent> content);

}  // namespace qv::figures
