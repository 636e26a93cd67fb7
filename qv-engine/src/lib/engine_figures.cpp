/*
 * Answers a figures request. The parsed request's cache key is compared with the thread's last
 * solved answer, which is offered to the drawer when they match. The request's solve arguments are
 * then taken out and passed on, with a work budget from "budget" and a time limit from "ms". The
 * drawn figures come back as a JSON array of objects with slug, title, svg and caption. Unparsable
 * text or running out of memory gives "[]".
 */
#include "lib/engine_figures.hpp"

#include <cmath>
#include <limits>
#include <new>
#include <utility>
#include <variant>

#include "engine/request_values.hpp"
#include "figures/draw_figures.hpp"
#include "json/json.hpp"
#include "lib/engine_compute.hpp"
#include "py/work.hpp"
#include "text/ascii_digit.hpp"

namespace qv {

namespace {

// Inputs beyond this count are cut from the end before drawing; the first 64 are kept.
constexpr std::size_t kMaxFigureInputs = 64;

// Digits only, with an optional "+", fitting 64 bits.
std::optional<std::uint64_t> read_budget(const JsonValue* v) {
  // Any number that is not a plain unsigned integer, such as "1.5", "-3" or "1e3", gives no
  // budget.
  if (!v || !v->is_number()) return std::nullopt;
  std::string_view text = v->number_text();
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (char c : text) {
    if (!is_ascii_digit(c)) return std::nullopt;
    const auto digit = static_cast<std::uint64_t>(c - '0');
    // This passes exactly when value * 10 + digit fits. "18446744073709551615" is read, but
    // "18446744073709551616" fails at its last digit, since 1844674407370955161 > (max - 6) / 10 =
    // 1844674407370955160.
    if (value > (std::numeric_limits<std::uint64_t>::max() - digit) / 10) return std::nullopt;
    value = value * 10 + digit;
  }
  return value;
}

std::optional<double> read_ms(const JsonValue* v) {
  if (!v || !v->is_number()) return std::nullopt;
  const std::optional<double> d = v->as_double();
  // Zero, negative and infinite values give no time limit.
  if (!d || !std::isfinite(*d) || !(*d > 0)) return std::nullopt;
  return d;
}

std::string figure_array(const std::vector<figures::Figure>& figures) {
  JsonArray items;
  for (const figures::Figure& f : figures) {
    JsonObject members;
    members.emplace_back("slug", JsonValue::string(f.slug));
    members.emplace_back("title", JsonValue::string(f.title));
    members.emplace_back("svg", JsonValue::string(f.svg));
    members.emplace_back("caption", JsonValue::string(f.caption));
    items.push_back(JsonValue::object(std::move(members)));
  }
  return json_write(JsonValue::array(std::move(items)));
}

}  // namespace

std::string engine_figures(const Pack& model, std::string_view request_text, figures::SamplerHooks hooks) {
  start_unlimited_work();
  try {
    auto parsed = json_parse(request_text);
    if (std::holds_alternative<JsonParseError>(parsed)) return "[]";
    JsonValue& request = std::get<JsonValue>(parsed);
    std::optional<figures::CachedAnswer> cached;
    const std::optional<LastSolved>& slot = last_solved();
    const std::optional<std::string> cache_key = request_cache_key(request);
    // With an empty slot, no key, or a different key, nothing is cached and the drawer solves
    // anew.
    if (slot && cache_key && slot->request_key == *cache_key) cached = figures::CachedAnswer{slot->answer, slot->steps};

    // The key is written: the inputs can leave the request.
    SolveArguments args = take_request_arguments(request);
    if (args.inputs.size() > kMaxFigureInputs) args.inputs.resize(kMaxFigureInputs);

    const std::vector<figures::Figure> figures =
        figures::draw_figures(model, args.key, args.inputs, args.target, read_budget(request.find("budget")),
                              read_ms(request.find("ms")), cached, std::move(hooks));
    return figure_array(figures);
  } catch (const std::bad_alloc&) {
    return "[]";
  }
}

}  // namespace qv
