// The pattern compiler and the text form of a compiled pattern.
#include <algorithm>

#include "py/repr.hpp"
#include "pyre/pattern_cache.hpp"
#include "pyre/re_engine.hpp"
#include "pyre/translate_pattern.hpp"

namespace qv {

namespace {

constexpr std::int64_t kKnownFlags = RE_FLAG_I | RE_FLAG_M | RE_FLAG_S | RE_FLAG_X;

std::string flag_prefix(std::int64_t flags) {
  std::string letters;
  if (flags & RE_FLAG_I) letters += 'i';
  if (flags & RE_FLAG_M) letters += 'm';
  if (flags & RE_FLAG_S) letters += 's';
  if (flags & RE_FLAG_X) letters += 'x';
  return letters.empty() ? letters : "(?" + letters + ")";
}

int re_group_count(const ReCode& code) {
  std::uint32_t n = 0;
  pcre2_pattern_info(code.get(), PCRE2_INFO_CAPTURECOUNT, &n);
  return int(n);
}

// The engine's name table is sorted by name; callers want group order.
ReGroupNames re_group_names(const ReCode& code) {
  std::uint32_t count = 0, entry_size = 0;
  PCRE2_SPTR table = nullptr;
  pcre2_pattern_info(code.get(), PCRE2_INFO_NAMECOUNT, &count);
  pcre2_pattern_info(code.get(), PCRE2_INFO_NAMEENTRYSIZE, &entry_size);
  pcre2_pattern_info(code.get(), PCRE2_INFO_NAMETABLE, &table);
  ReGroupNames names;
  for (std::uint32_t i = 0; i < count; ++i) {
    PCRE2_SPTR entry = table + std::size_t(i) * entry_size;
    const int group = (entry[0] << 8) | entry[1];
    names.emplace_back(reinterpret_cast<const char*>(entry + 2), group);
  }
  std::stable_sort(names.begin(), names.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
  return names;
}

Result<PyValue> compile_new(std::string_view pattern, std::int64_t flags) {
  const std::string prefix = flag_prefix(flags);
  QV_TRY(const std::string body, translate_pattern(pattern, flags));
  const std::string regex = prefix + body;
  // Anchored by the engine's options rather than by wrapping the text in
  // \A(?:...)\z: a verbose pattern's trailing comment would swallow the
  // closing parenthesis. The anchoring is the same, group numbers too.
  QV_TRY(ReCode search_form, re_engine_compile(regex));
  QV_TRY(ReCode match_form, re_engine_compile(regex, PCRE2_ANCHORED));
  QV_TRY(ReCode fullmatch_form, re_engine_compile(regex, PCRE2_ANCHORED | PCRE2_ENDANCHORED));
  auto* p = new RePattern;
  PyValue value = PyValue::adopt(Kind::Pattern, p);
  p->source = std::string(pattern);
  p->flags = flags;
  p->group_count = re_group_count(search_form);
  p->group_names = re_group_names(search_form);
  p->search_form = std::move(search_form);
  p->match_form = std::move(match_form);
  p->fullmatch_form = std::move(fullmatch_form);
  return value;
}

}  // namespace

std::string RePattern::repr() const { return "re.compile(" + py_repr_str(source) + ")"; }

PyResult re_translate(std::string_view pattern, std::int64_t flags) {
  if (auto cached = re_cache_lookup(pattern, flags)) return std::move(*cached);
  if (flags & ~kKnownFlags) return PyError::unsupported("re flags " + std::to_string(flags));
  QV_TRY(PyValue compiled, compile_new(pattern, flags));
  re_cache_insert(pattern, flags, compiled);
  return compiled;
}

}  // namespace qv
