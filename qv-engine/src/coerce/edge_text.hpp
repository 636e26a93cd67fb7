#pragma once
// A network typed as text: "A-B 4; B-C 2", "A B 4, B C 2", "A–B, B–C".
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace qv {

// The node names and, when given, the weight text of one edge.
using EdgeTextItem = std::vector<std::string>;

// A piece between separators that is no edge; holds the piece trimmed.
struct EdgeTextUnreadable {
  std::string piece;
  friend bool operator==(const EdgeTextUnreadable&, const EdgeTextUnreadable&) = default;
};

// The pattern layer failed (compiling, splitting or matching).
struct EdgeTextPatternFailure {
  friend bool operator==(const EdgeTextPatternFailure&, const EdgeTextPatternFailure&) = default;
};

using EdgeTextResult = std::variant<std::vector<EdgeTextItem>, EdgeTextUnreadable, EdgeTextPatternFailure>;

// Splits at ";" or "," and reads each piece as "u-v [weight]" (a hyphen or
// an en dash; names without blanks or dashes) or else "u v [weight]". The
// patterns are compiled once per thread.
EdgeTextResult read_edge_text(std::string_view text);

}  // namespace qv
