#pragma once
// A text cut to a width with "…" at its end, for one-line labels that must
// show they go on (the whole text is then shown on hover).
#include <string>
#include <string_view>

#include "pages/line_breaks.hpp"

namespace qv::app {

// `text` itself when it fits `width`; otherwise its longest beginning that
// fits with "…" after it (blanks before the "…" dropped, UTF-8 sequences kept
// whole), or "…" alone when nothing more fits.
std::string shorten_to_width(std::string_view text, float width, const TextMeasure& measure);

}  // namespace qv::app
