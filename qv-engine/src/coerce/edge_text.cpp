/*
 * Reads typed network text into edge items. The trimmed text is split at each "," or ";" and the
 * blanks after it. Each non-blank piece is matched whole, first against the dash form and then
 * against the blank form, and its captured groups become one item. The first piece that matches
 * neither stops the reading and is returned trimmed. Any error from compiling, splitting or
 * matching becomes EdgeTextPatternFailure.
 */
#include "coerce/edge_text.hpp"

#include "pyre/regex.hpp"
#include "text/unicode.hpp"

namespace qv {

namespace {

constexpr std::string_view kSeparator = R"([;,]\s*)";
// "–" is U+2013 EN DASH, "−" U+2212 MINUS SIGN.
constexpr std::string_view kDashForm =
    "\\s*([^\\s\\-\xE2\x80\x93]+)\\s*[-\xE2\x80\x93]\\s*([^\\s\\-\xE2\x80\x93]+)"
    "(?:\\s+([-+\xE2\x88\x92]?[\\d.]+(?:[eE][-+]?\\d+)?))?\\s*";
// This form is tried second because it would also match "A-B 4", with "A-B" and "4" taken as the
// names.
constexpr std::string_view kBlankForm =
    "\\s*(\\S+)\\s+(\\S+)(?:\\s+([-+\xE2\x88\x92]?[\\d.]+(?:[eE][-+]?\\d+)?))?\\s*";

struct EdgePatterns {
  PyValue separator, dash_form, blank_form;
};

// re_translate keeps each compiled pattern in the calling thread's cache.
Result<EdgePatterns> edge_patterns() {
  QV_TRY(PyValue separator, re_translate(kSeparator, 0));
  QV_TRY(PyValue dash_form, re_translate(kDashForm, 0));
  QV_TRY(PyValue blank_form, re_translate(kBlankForm, 0));
  return EdgePatterns{std::move(separator), std::move(dash_form), std::move(blank_form)};
}

// The groups that took part, in order, of a full match; nothing when the
// piece does not match.
Result<std::optional<EdgeTextItem>> full_match_groups(const PyValue& pattern, const PyValue& piece) {
  QV_TRY(PyValue match, re_search(pattern.payload<RePattern>(), "fullmatch", piece));
  if (match.is(Kind::None)) return std::optional<EdgeTextItem>();
  const std::string& text = piece.str();
  EdgeTextItem groups;
  const std::vector<ReSpan>& spans = match.payload<ReMatch>().spans;
  // Group 0 is the whole match and is skipped. A weight group that took no part has no span, so an
  // item holds two or three texts: "A-B 4" gives A, B, 4.
  for (std::size_t g = 1; g < spans.size(); ++g)
    if (spans[g]) groups.push_back(text.substr(spans[g]->first, spans[g]->second - spans[g]->first));
  return std::optional<EdgeTextItem>(std::move(groups));
}

Result<EdgeTextResult> read_pieces(std::string_view text) {
  QV_TRY(EdgePatterns patterns, edge_patterns());
  QV_TRY(PyValue pieces, re_split(patterns.separator.payload<RePattern>(), trim_white_space(text)));
  std::vector<EdgeTextItem> items;
  for (const PyValue& piece : pieces.list().items) {
    const std::string_view trimmed = trim_white_space(piece.str());
    // This skips the empty pieces that a trailing or doubled separator leaves, as in "A-B;".
    if (trimmed.empty()) continue;
    QV_TRY(std::optional<EdgeTextItem> item, full_match_groups(patterns.dash_form, piece));
    if (!item) {
      QV_TRY(std::optional<EdgeTextItem> blank_item, full_match_groups(patterns.blank_form, piece));
      item = std::move(blank_item);
    }
    if (!item) return EdgeTextResult(EdgeTextUnreadable{std::string(trimmed)});
    items.push_back(std::move(*item));
  }
  return EdgeTextResult(std::move(items));
}

}  // namespace

EdgeTextResult read_edge_text(std::string_view text) {
  Result<EdgeTextResult> result = read_pieces(text);
  // Every pattern-layer error collapses into the same failure value; the error itself is dropped.
  if (!result) return EdgeTextPatternFailure{};
  return std::move(result).value();
}

}  // namespace qv
