#include "pages/line_breaks.hpp"

#include <array>
#include <optional>

namespace qv::app {

namespace {

// What is laid on a line as a whole: words tied together by a sign, one
// word, for a word wider than a line the part up to and with a comma (a list
// written without blanks, such as [0.5,0.25]), else one character.
enum class PieceLevel { Tied, Word, Clause, Character };

struct Piece {
  std::size_t begin = 0, end = 0;  // byte range in the paragraph
  PieceLevel level = PieceLevel::Word;
};

bool is_blank(char c) { return c == ' ' || c == '\t'; }

// A blank next to one of these keeps a symbol with its value.
constexpr std::array<std::string_view, 7> kTyingSigns = {"=", "<", ">", "\u2264", "\u2265", "\u2260", "\u2248"};

bool starts_with_sign(std::string_view word) {
  for (std::string_view sign : kTyingSigns)
    if (word.starts_with(sign)) return true;
  return false;
}

bool ends_with_sign(std::string_view word) {
  for (std::string_view sign : kTyingSigns)
    if (word.ends_with(sign)) return true;
  return false;
}

std::vector<Piece> words_between(std::string_view p, std::size_t begin, std::size_t end) {
  std::vector<Piece> words;
  std::size_t i = begin;
  while (i < end) {
    while (i < end && is_blank(p[i])) ++i;
    const std::size_t start = i;
    while (i < end && !is_blank(p[i])) ++i;
    if (i > start) words.push_back({start, i, PieceLevel::Word});
  }
  return words;
}

std::vector<Piece> tied_groups(std::string_view p) {
  std::vector<Piece> groups;
  for (const Piece& word : words_between(p, 0, p.size())) {
    const std::string_view text = p.substr(word.begin, word.end - word.begin);
    if (!groups.empty()) {
      Piece& last = groups.back();
      const std::string_view last_word = p.substr(last.begin, last.end - last.begin);
      if (ends_with_sign(last_word) || starts_with_sign(text)) {
        last.end = word.end;
        last.level = PieceLevel::Tied;
        continue;
      }
    }
    groups.push_back(word);
  }
  return groups;
}

std::vector<Piece> clauses_of(std::string_view p, const Piece& word) {
  std::vector<Piece> clauses;
  std::size_t start = word.begin;
  for (std::size_t i = word.begin; i < word.end; ++i) {
    if (p[i] != ',' || i + 1 == word.end) continue;
    clauses.push_back({start, i + 1, PieceLevel::Clause});
    start = i + 1;
  }
  clauses.push_back({start, word.end, PieceLevel::Clause});
  return clauses;
}

// A piece too wide for a line by itself, in smaller pieces: tied words
// become words, a word its clauses, a clause its characters (UTF-8
// sequences kept whole).
std::vector<Piece> split_piece(std::string_view p, const Piece& piece) {
  if (piece.level == PieceLevel::Tied) return words_between(p, piece.begin, piece.end);
  if (piece.level == PieceLevel::Word) return clauses_of(p, piece);
  std::vector<Piece> characters;
  for (std::size_t i = piece.begin; i < piece.end;) {
    std::size_t next = i + 1;
    while (next < piece.end && (static_cast<unsigned char>(p[next]) & 0xC0) == 0x80) ++next;
    characters.push_back({i, next, PieceLevel::Character});
    i = next;
  }
  return characters;
}

void break_paragraph(std::string_view p, float width, const TextMeasure& measure,
                     std::vector<std::string_view>& lines) {
  std::vector<Piece> pieces = tied_groups(p);
  if (pieces.empty()) {
    lines.push_back(p);
    return;
  }
  auto fits = [&](std::size_t begin, std::size_t end) { return measure(p.substr(begin, end - begin)) <= width; };
  const std::size_t first_line = lines.size();
  std::optional<std::size_t> line_begin;
  std::size_t line_end = 0;
  for (std::size_t i = 0; i < pieces.size();) {
    const Piece piece = pieces[i];
    if (line_begin) {
      if (fits(*line_begin, piece.end)) {
        line_end = piece.end;
        ++i;
        continue;
      }
      lines.push_back(p.substr(*line_begin, line_end - *line_begin));
      line_begin.reset();
    }
    if (piece.level != PieceLevel::Character && !fits(piece.begin, piece.end)) {
      const std::vector<Piece> smaller = split_piece(p, piece);
      pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(i));
      pieces.insert(pieces.begin() + static_cast<std::ptrdiff_t>(i), smaller.begin(), smaller.end());
      continue;
    }
    // The blanks before the first word stay, as the blanks after the last.
    line_begin = lines.size() == first_line ? 0 : piece.begin;
    line_end = piece.end;
    ++i;
  }
  if (line_begin) lines.push_back(p.substr(*line_begin));
}

}  // namespace

std::vector<std::string_view> break_lines(std::string_view text, float width, const TextMeasure& measure) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (true) {
    const std::size_t newline = text.find('\n', start);
    const std::size_t end = newline == std::string_view::npos ? text.size() : newline;
    break_paragraph(text.substr(start, end - start), width, measure, lines);
    if (newline == std::string_view::npos) break;
    start = newline + 1;
  }
  return lines;
}

std::string wrap_text(std::string_view text, float width, const TextMeasure& measure) {
  std::string out;
  for (std::string_view line : break_lines(text, width, measure)) {
    out.append(line);
    out.push_back('\n');
  }
  if (!out.empty()) out.pop_back();
  return out;
}

}  // namespace qv::app
