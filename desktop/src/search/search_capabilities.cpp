/*
 * Ranks capabilities for a query: the engine's search over the model's pack becomes catalogue
 * hits, sorted by hit_before and cut to the limit, and the last query, limit and result are kept
 * in a single mutex-guarded entry. The lock is not held during the search, so concurrent callers
 * may search the same query and the last to finish overwrites the entry.
 */
#include "search/search_capabilities.hpp"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>
#include <optional>
#include <string>

#include "json/json.hpp"
#include "lib/engine_search.hpp"
#include "model/model.hpp"
#include "text/unicode.hpp"

namespace qv::desk {

namespace {

struct CacheEntry {
  std::string query;
  std::size_t limit = 0;
  std::vector<SearchHit> hits;
};

std::mutex cache_mutex;
std::optional<CacheEntry> cache;
std::atomic<std::size_t> searches{0};

// Only leading white space goes, so "loss" and "loss " are separate cache keys and separate
// searches.
std::string_view trim_leading(std::string_view s) {
  std::size_t pos = 0;
  while (pos < s.size()) {
    std::size_t next = pos;
    if (!is_white_space(utf8_next(s, next))) break;
    pos = next;
  }
  return s.substr(pos);
}

// A missing score, one with no double value, NaN or infinity all become 0, so these hits never
// carry a non-finite score.
float score_of(const JsonValue& element) {
  const JsonValue* s = element.find("score");
  const std::optional<double> d = s ? s->as_double() : std::nullopt;
  if (!d || !std::isfinite(*d)) return 0.0f;
  return static_cast<float>(*d);
}

std::string text_of(const JsonValue& element, std::string_view key) {
  const JsonValue* v = element.find(key);
  return v && v->is_string() ? v->as_string() : std::string();
}

std::vector<SearchHit> run_search(std::string_view query, std::size_t limit) {
  const Pack& pack = act::model_accessor().pack;
  // Counted before the call, so a reply that fails to parse still counts.
  ++searches;
  auto parsed = json_parse(engine_search(pack, query, limit));
  std::vector<SearchHit> hits;
  const auto* array = std::get_if<JsonValue>(&parsed);
  if (!array || !array->is_array()) return hits;
  for (const auto& element : array->as_array()) {
    const JsonValue* key = element.find("key");
    if (!key || !key->is_string()) continue;
    hits.push_back(catalogue_hit("actuarial_science", key->as_string(), text_of(element, "name"),
                                 text_of(element, "topic"), score_of(element)));
  }
  return hits;
}

}  // namespace

bool hit_before(const SearchHit& a, const SearchHit& b) {
  if (a.score > b.score) return true;
  if (a.score < b.score) return false;
  // Equal scores, or a score that is not a number, fall to the ids;
  // std::string compares its bytes as unsigned characters.
  if (*a.model != *b.model) return *a.model < *b.model;
  return a.capability < b.capability;
}

std::vector<SearchHit> search_capabilities(std::string_view query, std::size_t limit) {
  const std::string_view asked = trim_leading(query);
  // A blank query returns empty without searching or touching the cache.
  if (trim_white_space(asked).empty()) return {};
  {
    std::lock_guard lock(cache_mutex);
    if (cache && cache->query == asked && cache->limit == limit) return cache->hits;
  }
  auto hits = run_search(asked, limit);
  // The engine was given the limit too; sorting and cutting again fix the order and length
  // whatever it returns.
  std::stable_sort(hits.begin(), hits.end(), hit_before);
  if (hits.size() > limit) hits.resize(limit);
  {
    std::lock_guard lock(cache_mutex);
    cache = CacheEntry{std::string(asked), limit, hits};
  }
  return hits;
}

std::size_t engine_search_count() { return searches.load(); }

}  // namespace qv::desk
