#pragma once
// Where a text breaks into lines of a given width. The toolkit's own word
// wrap may break after a full stop or a comma, and so inside numbers such as
// 0.95 or 181.3; here a line breaks only at blanks, and never at a blank
// that ties a symbol to its value ("p = 0.95"). Only what is wider than a
// whole line by itself is cut elsewhere: a word after its commas, and a part
// still too wide between its characters.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace qv::app {

// The width of a piece of text as it is drawn.
using TextMeasure = std::function<float(std::string_view)>;

// The lines of `text`, each no wider than `width` unless a single character
// is; the blanks at a break are dropped (those before the first word and
// after the last stay) and "\n" always breaks.
std::vector<std::string_view> break_lines(std::string_view text, float width, const TextMeasure& measure);

// The same lines joined with "\n", ready to be drawn without wrapping.
std::string wrap_text(std::string_view text, float width, const TextMeasure& measure);

}  // namespace qv::app
