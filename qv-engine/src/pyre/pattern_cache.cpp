/*
 * Caches compiled pattern values per thread, keyed by pattern text and flags. Hash and equality
 * are transparent, so a lookup with a KeyView over the caller's string_view finds an entry without
 * building a std::string, while an insert copies the text into an owned Key. Both functors reduce
 * either key type to the same text and flags, so owned and borrowed keys hash and compare alike.
 */
#include "pyre/pattern_cache.hpp"

#include <functional>
#include <string>
#include <unordered_map>

namespace qv {

namespace {

struct Key {
  std::string text;
  std::int64_t flags;
};

struct KeyView {
  std::string_view text;
  std::int64_t flags;
};

struct KeyHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text, std::int64_t flags) const {
    return std::hash<std::string_view>{}(text) ^ (std::size_t(flags) * 0x9E3779B97F4A7C15ull);
  }
  std::size_t operator()(const Key& k) const { return (*this)(k.text, k.flags); }
  std::size_t operator()(const KeyView& k) const { return (*this)(k.text, k.flags); }
};

struct KeyEq {
  using is_transparent = void;
  static KeyView view(const Key& k) { return {k.text, k.flags}; }
  static KeyView view(const KeyView& k) { return k; }
  template <class A, class B>
  bool operator()(const A& a, const B& b) const {
    return view(a).text == view(b).text && view(a).flags == view(b).flags;
  }
};

using Cache = std::unordered_map<Key, PyValue, KeyHash, KeyEq>;

// Patterns are shared by plain reference counts, so each thread keeps its own.
Cache& cache() {
  thread_local Cache c;
  return c;
}

}  // namespace

std::optional<PyValue> re_cache_lookup(std::string_view pattern, std::int64_t flags) {
  Cache& c = cache();
  const auto it = c.find(KeyView{pattern, flags});
  if (it == c.end()) return std::nullopt;
  return it->second;
}

void re_cache_insert(std::string_view pattern, std::int64_t flags, const PyValue& compiled) {
  // insert_or_assign replaces the stored value when the same text and flags are already cached.
  cache().insert_or_assign(Key{std::string(pattern), flags}, compiled);
}

}  // namespace qv
