#pragma once
// Support for the figure tests: a well-formedness check of SVG text, a
// hand-set clock, and a small model whose native procedures answer with the
// kinds of values each figure kind draws.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "test_support/engine_test_support.hpp"
#include "figures/figure_sampler.hpp"
#include "py/work.hpp"
#include "text/unicode.hpp"

namespace qv::figure_test {

// Whether the text is a well-formed XML document: valid UTF-8 of allowed
// characters, balanced and properly nested tags, quoted attributes without
// "<", and only the predefined or numeric entity references.
inline std::string xml_problem(std::string_view s) {
  if (!utf8_valid(s)) return "invalid UTF-8";
  for (std::size_t pos = 0; pos < s.size();) {
    const char32_t cp = utf8_next(s, pos);
    if ((cp < 0x20 && cp != 0x9 && cp != 0xA && cp != 0xD) || cp == 0xFFFE || cp == 0xFFFF)
      return "forbidden character " + std::to_string(static_cast<unsigned>(cp));
  }
  std::vector<std::string> open;
  bool root_seen = false;
  std::size_t i = 0;
  const auto entity_ok = [&](std::size_t at) {
    const std::size_t semi = s.find(';', at);
    if (semi == std::string_view::npos) return false;
    const std::string_view name = s.substr(at + 1, semi - at - 1);
    if (name == "amp" || name == "lt" || name == "gt" || name == "quot" || name == "apos") return true;
    return name.size() > 1 && name[0] == '#';
  };
  while (i < s.size()) {
    if (s[i] == '&') {
      if (!entity_ok(i)) return "bad entity at " + std::to_string(i);
      ++i;
      continue;
    }
    if (s[i] == '>') return "stray > at " + std::to_string(i);
    if (s[i] != '<') {
      if (open.empty() && s[i] != ' ' && s[i] != '\n') return "text outside the root at " + std::to_string(i);
      ++i;
      continue;
    }
    const bool closing = i + 1 < s.size() && s[i + 1] == '/';
    std::size_t j = i + (closing ? 2 : 1);
    const std::size_t name_start = j;
    while (j < s.size() && (std::isalnum(static_cast<unsigned char>(s[j])) || s[j] == '-' || s[j] == ':')) ++j;
    const std::string name(s.substr(name_start, j - name_start));
    if (name.empty()) return "empty tag name at " + std::to_string(i);
    bool self_closing = false;
    while (true) {
      while (j < s.size() && s[j] == ' ') ++j;
      if (j >= s.size()) return "unterminated tag " + name;
      if (s[j] == '>') break;
      if (s[j] == '/' && j + 1 < s.size() && s[j + 1] == '>') {
        self_closing = true;
        ++j;
        break;
      }
      if (closing) return "attribute in a closing tag " + name;
      const std::size_t eq = s.find('=', j);
      if (eq == std::string_view::npos || eq + 1 >= s.size() || s[eq + 1] != '"') return "unquoted attribute in " + name;
      const std::size_t end_quote = s.find('"', eq + 2);
      if (end_quote == std::string_view::npos) return "unterminated attribute in " + name;
      const std::string_view value = s.substr(eq + 2, end_quote - eq - 2);
      if (value.find('<') != std::string_view::npos) return "< inside an attribute of " + name;
      for (std::size_t k = value.find('&'); k != std::string_view::npos; k = value.find('&', k + 1))
        if (!entity_ok(eq + 2 + k)) return "bad entity in an attribute of " + name;
      j = end_quote + 1;
    }
    if (closing) {
      if (open.empty() || open.back() != name) return "mismatched </" + name + ">";
      open.pop_back();
    } else if (!self_closing) {
      if (open.empty() && root_seen) return "second root " + name;
      root_seen = true;
      open.push_back(name);
    } else if (open.empty()) {
      return "self-closing root";
    }
    i = j + 1;
  }
  if (!open.empty()) return "unclosed <" + open.back() + ">";
  if (!root_seen) return "no root";
  return std::string();
}

// A clock the test moves by hand, and sampler hooks that read it.
struct ManualClock {
  std::shared_ptr<std::uint64_t> now = std::make_shared<std::uint64_t>(1000000);
  void advance(std::uint64_t us) const { *now += us; }
  figures::SamplerHooks hooks() const {
    figures::SamplerHooks h = figures::SamplerHooks::thread_defaults();
    auto t = now;
    h.now_us = [t] { return *t; };
    return h;
  }
};

// Spends n work steps on the calling thread, as a procedure body would; false
// when the thread's limit stopped it.
inline bool spend_work(std::uint64_t n) {
  for (std::uint64_t k = 0; k < n; ++k)
    if (!work_tick_ok()) return false;
  return true;
}

inline NamedInput text_input(std::string name, std::string text) {
  return {std::move(name), InputValue::text(std::move(text))};
}

// Whether `needle` occurs in `haystack`.
inline bool contains(const std::string& haystack, const std::string& needle) {
  return haystack.find(needle) != std::string::npos;
}

// A JSON document of a test's table.
inline JsonValue J(std::string_view text) { return engine_test::parse_json(text); }

}  // namespace qv::figure_test
