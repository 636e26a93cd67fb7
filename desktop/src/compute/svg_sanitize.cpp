/*
 * Cleans the geometry numbers of SVG text before rendering. sanitize_svg walks the text from one
 * `="` to the next and rewrites the quoted value of a listed geometry attribute that has a space
 * before it. A "d" value goes through path_value; any other listed value goes through
 * sanitize_svg_numbers, which clamps each number token with svg_number. path_value keeps a path of
 * only M and L commands as written while every coordinate is within 3000, and otherwise clips it
 * through clip_path_data and clip_line. All other text is copied byte for byte.
 */
#include "compute/svg_sanitize.hpp"

#include <array>
#include <cmath>
#include <optional>

#include "num/decimal_double.hpp"
#include "num/number_print.hpp"
#include "text/ascii_digit.hpp"
#include "text/unicode.hpp"

namespace qv::desk {

namespace {

// Single numbers up to kClamp pass unchanged. A plain path is clipped only when some coordinate's
// magnitude exceeds kClipAbove, and then against the rectangle kLeft..kRight by kTop..kBottom.
constexpr double kClamp = 100000.0;
constexpr double kClipAbove = 3000.0;
constexpr double kLeft = -4000.0, kRight = 4520.0, kTop = -4000.0, kBottom = 4340.0;

bool is_listed(std::string_view name) {
  static constexpr std::array<std::string_view, 15> kNames = {
      "d", "x", "y", "r", "cx", "cy", "rx", "ry", "x1", "y1", "x2", "y2", "width", "height", "points"};
  for (auto n : kNames) {
    if (n == name) return true;
  }
  return false;
}

bool is_name_char(char c) { return is_ascii_letter(c) || is_ascii_digit(c) || c == '-' || c == '_'; }

// Appends the number `token` to the last command; false when it is not a
// number or there is no command yet.
bool add_number(std::string_view token, std::vector<PathCommand>& commands) {
  // read_decimal_double decides what counts as a number. A token before the first letter, such as
  // the 5 in "5 M0,0", fails here because no command exists to hold it.
  const std::optional<double> v = read_decimal_double(token);
  if (!v || commands.empty()) return false;
  commands.back().values.push_back(*v);
  return true;
}

// The commands of a path, or nothing when the path is not plain: only "M"
// and "L", each with pairs of readable numbers.
std::optional<std::vector<PathCommand>> plain_path(std::string_view d) {
  std::vector<PathCommand> commands;
  std::string token;
  bool plain = true;
  auto finish = [&] {
    if (token.empty()) return;
    plain = plain && add_number(token, commands);
    token.clear();
  };
  for (char c : d) {
    // Every letter but e or E starts a command, including lowercase and curve letters, which are
    // rejected after the scan; e stays inside a number as its exponent.
    if (is_ascii_letter(c) && c != 'e' && c != 'E') {
      finish();
      commands.push_back({c, {}});
    } else if (c == ' ' || c == ',') {
      finish();
    } else if (c == '-') {
      // A minus begins a new number unless it opens a token or follows an exponent, so "10-20"
      // reads as 10 and -20, while "1e-5" stays one token.
      if (token.empty() || token.back() == 'e' || token.back() == 'E') {
        token += c;
      } else {
        finish();  // leaves the token empty
        token.push_back('-');
      }
    } else {
      token += c;
    }
  }
  finish();
  if (!plain) return std::nullopt;
  for (const auto& cmd : commands) {
    // A command with no numbers passes, since zero is even; clip_path_data then writes nothing for
    // it.
    if ((cmd.letter != 'M' && cmd.letter != 'L') || cmd.values.size() % 2 != 0) return std::nullopt;
  }
  return commands;
}

std::string path_value(std::string_view d) {
  auto commands = plain_path(d);
  if (!commands) return sanitize_svg_numbers(d);
  // One coordinate beyond 3000 in magnitude sends the whole path to clipping. Otherwise the
  // original text is returned untouched, with its own spacing and digits.
  for (const auto& cmd : *commands) {
    for (double v : cmd.values) {
      // A non-finite value counts as far outside: clipping writes it as 0.
      if (!(std::fabs(v) <= kClipAbove)) return clip_path_data(*commands);
    }
  }
  return std::string(d);
}

struct Point {
  double x = 0.0, y = 0.0;
  bool operator==(const Point&) const = default;
};

bool inside(Point p) { return p.x >= kLeft && p.x <= kRight && p.y >= kTop && p.y <= kBottom; }

void write_point(std::string& out, char letter, Point p) {
  out += letter;
  out += short_decimal(p.x);
  out += ',';
  out += short_decimal(p.y);
  out += ' ';
}

// Liang-Barsky: the parameters of the visible part of P..Q, or nothing.
std::optional<std::pair<double, double>> clip_line(Point p, Point q) {
  const double dx = q.x - p.x, dy = q.y - p.y;
  // Each row pairs the direction term with the distance to one edge: left, right, top, bottom. t0
  // and t1 narrow the segment's parameter range from 0..1.
  const double edges[4][2] = {{-dx, p.x - kLeft}, {dx, kRight - p.x}, {-dy, p.y - kTop}, {dy, kBottom - p.y}};
  double t0 = 0.0, t1 = 1.0;
  for (const auto& e : edges) {
    const double pe = e[0], qe = e[1];
    // A segment parallel to an edge is rejected only when it lies beyond that edge.
    if (pe == 0.0) {
      if (qe < 0.0) return std::nullopt;
    } else if (pe < 0.0) {
      const double r = qe / pe;
      if (r > t1) return std::nullopt;
      if (r > t0) t0 = r;
    } else {
      const double r = qe / pe;
      if (r < t0) return std::nullopt;
      if (r < t1) t1 = r;
    }
  }
  // Example: from (0,0) to (10000,0), the right edge gives t1 = 4520 / 10000 = 0.452, so the
  // visible part ends at (4520,0).
  return std::pair{t0, t1};
}

}  // namespace

std::string short_decimal(double d) {
  // Two fixed decimals are then trimmed, so 12.50 becomes 12.5 and 100000.00 becomes 100000.
  std::string s = format_fixed(d, 2);
  while (!s.empty() && s.back() == '0') s.pop_back();
  while (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

void svg_number(std::string_view token, std::string& out) {
  if (token.empty()) return;
  auto v = read_decimal_double(token);
  // Text the reader rejects is copied as it stands. Only a readable number beyond 100000 in
  // magnitude changes: 250000 becomes 100000 and -1e9 becomes -100000.
  if (!v || std::fabs(*v) <= kClamp) {
    out += token;
  } else if (!std::isfinite(*v)) {
    out += '0';
  } else {
    out += short_decimal(*v > kClamp ? kClamp : -kClamp);
  }
}

std::string sanitize_svg_numbers(std::string_view value) {
  std::string out;
  out.reserve(value.size());
  std::string token;
  auto finish = [&] {
    svg_number(token, out);
    token.clear();
  };
  for (char c : value) {
    // Digits and points build a token. e joins a token only after it has started, so a letter in a
    // name or unit ends the token instead.
    if (is_ascii_digit(c) || c == '.') {
      token += c;
    } else if (c == '+' || c == '-') {
      if (token.empty() || token.back() == 'e' || token.back() == 'E') {
        token += c;
      } else {
        // A sign after digits closes the number and is copied as is, so the next number is read
        // unsigned: 5-200000 becomes 5-100000.
        finish();
        out += c;
      }
    } else if ((c == 'e' || c == 'E') && !token.empty()) {
      token += c;
    } else {
      finish();
      out += c;
    }
  }
  finish();
  return out;
}

std::string clip_path_data(const std::vector<PathCommand>& commands) {
  std::string out;
  std::optional<Point> prev;
  bool has_pen = false;  // the pen: the last point written
  Point pen;
  for (const auto& cmd : commands) {
    for (std::size_t k = 0; k + 1 < cmd.values.size(); k += 2) {
      // A non-finite coordinate has no place on the canvas; it is drawn at 0
      // rather than written as "nan" or "inf".
      auto finite = [](double v) { return std::isfinite(v) ? v : 0.0; };
      const Point q{finite(cmd.values[k]), finite(cmd.values[k + 1])};
      // After an M's first pair, further pairs are implicit lines. So a segment is drawn from the
      // previous point for every L pair and for every M pair past the first.
      const bool line = prev && (cmd.letter == 'L' || k > 0);
      if (!line) {
        // A move writes M only when its point is inside. Otherwise nothing is written, but the
        // point still becomes prev, so the next line is clipped from it.
        has_pen = false;
        if (inside(q)) {
          write_point(out, 'M', q);
          has_pen = true;
          pen = q;
        }
      } else if (auto t = clip_line(*prev, q)) {
        const Point p = *prev;
        const Point a{p.x + t->first * (q.x - p.x), p.y + t->first * (q.y - p.y)};
        const Point b{p.x + t->second * (q.x - p.x), p.y + t->second * (q.y - p.y)};
        // A fresh M is written only when the visible part does not start at the pen, so a chain of
        // inside segments stays one run of L commands.
        if (!has_pen || !(pen == a)) write_point(out, 'M', a);
        write_point(out, 'L', b);
        has_pen = true;
        pen = b;
      }
      prev = q;
    }
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  // A path with nothing visible becomes M0,0, so the attribute still holds a path.
  return out.empty() ? std::string("M0,0") : out;
}

std::string sanitize_svg(std::string_view svg) {
  std::string out;
  out.reserve(svg.size());
  std::size_t pos = 0;
  for (;;) {
    const std::size_t eq = svg.find("=\"", pos);
    if (eq == std::string_view::npos) break;
    // The attribute name is the run of letters, digits, '-' and '_' just before `="`. It never
    // reaches back past the end of the previous value.
    std::size_t name_start = eq;
    while (name_start > pos && is_name_char(svg[name_start - 1])) --name_start;
    const std::size_t value_start = eq + 2;
    const std::size_t close = svg.find('"', value_start);
    // With no closing quote the scan stops, and the rest is copied unchanged below.
    if (close == std::string_view::npos) break;
    out.append(svg.substr(pos, value_start - pos));
    const std::string_view name = svg.substr(name_start, eq - name_start);
    const std::string_view value = svg.substr(value_start, close - value_start);
    // Only a listed name with a space right before it is rewritten. A name after a newline, a tab
    // or a colon, as the x in xlink:x, is copied as it stands.
    if (is_listed(name) && name_start != pos && svg[name_start - 1] == ' ') {
      out += name == "d" ? path_value(value) : sanitize_svg_numbers(value);
    } else {
      out.append(value);
    }
    out += '"';
    // Scanning resumes after the closing quote, so a `="` inside a value is never taken for a new
    // attribute.
    pos = close + 1;
  }
  out.append(svg.substr(pos));
  return out;
}

}  // namespace qv::desk
