/*
 * Lays out a run of text as a MathBox. The width and baseline come from the text metrics, but the
 * ascent and descent are estimated from the characters in the run rather than from the font. Each
 * run becomes one Glyphs item, whose top-left sits one baseline above the box origin.
 */
#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include "math/math_layout.hpp"
#include "text/ascii_digit.hpp"

namespace qv::desk::math {

namespace {

// True when any well-formed code point satisfies pred. Malformed bytes, which U8_NEXT reports as
// negative, are skipped and never reach pred.
template <typename Pred>
bool any_char(std::string_view text, Pred pred) {
  const auto length = static_cast<std::int32_t>(text.size());
  for (std::int32_t i = 0; i < length;) {
    UChar32 c;
    U8_NEXT(text.data(), i, length, c);
    if (c >= 0 && pred(c)) return true;
  }
  return false;
}

bool in_set(UChar32 c, std::u32string_view set) { return set.find(static_cast<char32_t>(c)) != set.npos; }

}  // namespace

float glyph_ascent_em(std::string_view text) {
  const bool tall = any_char(text, [](UChar32 c) {
    return u_isUUppercase(c) || is_ascii_digit(c) || in_set(c, U"bdfhklt()[]{}|/∑∏∫√‖⌊⌋⌈⌉ℓ∂");
  });
  // In em: a run holding any listed tall character, such as "x1", reaches 0.74 of its size;
  // otherwise it reaches 0.54.
  return tall ? 0.74f : 0.54f;
}

float glyph_descent_em(std::string_view text) {
  const bool deep = any_char(text, [](UChar32 c) { return in_set(c, U"gjpqyβγζημξρφχψ()[]{}|/,;∫⌊⌋"); });
  return deep ? 0.22f : 0.02f;
}

MathBox layout_glyph_run(const MathContext& ctx, std::string_view text, std::string_view family, float size) {
  auto run = ctx.metrics.lay_out(text, family, size, ctx.colour);
  MathBox box;
  // Without a laid-out run or a reported baseline, the baseline is placed 0.93 of the size below
  // the run's top, for example 18.6 at size 20.
  const float baseline = run ? run->first_baseline().value_or(0.93f * size) : 0.93f * size;
  box.width = run ? run->width() : 0.0f;
  box.ascent = glyph_ascent_em(text) * size;
  box.descent = glyph_descent_em(text) * size;
  box.items.push_back(Glyphs{std::move(run), {0.0f, -baseline}});
  return box;
}

}  // namespace qv::desk::math
