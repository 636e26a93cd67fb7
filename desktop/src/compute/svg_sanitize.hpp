#pragma once
// Rewrites the numbers of a figure's geometry before the SVG renderer sees
// it: magnitudes above 100000 are clamped, non-finite numbers become 0, and a
// straight-line path reaching far outside the figure is clipped to the
// figure frame widened by 4000 on every side.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qv::desk {

struct PathCommand {
  char letter = 'M';
  std::vector<double> values;
};

std::string sanitize_svg(std::string_view svg);
// One attribute value with every number token passed through svg_number.
std::string sanitize_svg_numbers(std::string_view value);
// Appends the sanitised form of a finished number token.
void svg_number(std::string_view token, std::string& out);
// The clipped text of a path of "M" and "L" commands.
std::string clip_path_data(const std::vector<PathCommand>& commands);
// The double with at most two decimals, trailing zeros and point dropped.
std::string short_decimal(double d);

}  // namespace qv::desk
