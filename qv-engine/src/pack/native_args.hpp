#pragma once
// The coerced inputs of one native call, by symbol. A call has a handful of
// inputs, so they are kept in one vector in the order first given and
// searched linearly: one allocation per call instead of a node per input.
#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

#include "coerce/coerced_value.hpp"

namespace qv {

class NativeArgs {
 public:
  using value_type = std::pair<std::string, CoercedValue>;
  using iterator = std::vector<value_type>::iterator;
  using const_iterator = std::vector<value_type>::const_iterator;

  NativeArgs() = default;
  // A symbol named twice keeps its first place and its last value.
  NativeArgs(std::initializer_list<value_type> entries) {
    for (const value_type& e : entries) insert_or_assign(e.first, e.second);
  }

  void reserve(std::size_t n) { entries_.reserve(n); }
  void clear() { entries_.clear(); }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }
  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }

  const_iterator find(std::string_view symbol) const {
    for (auto it = entries_.begin(); it != entries_.end(); ++it)
      if (same_symbol(it->first, symbol)) return it;
    return entries_.end();
  }
  iterator find(std::string_view symbol) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it)
      if (same_symbol(it->first, symbol)) return it;
    return entries_.end();
  }
  bool contains(std::string_view symbol) const { return find(symbol) != end(); }
  std::size_t count(std::string_view symbol) const { return contains(symbol) ? 1 : 0; }
  const CoercedValue& at(std::string_view symbol) const {
    const auto it = find(symbol);
    if (it == end()) throw std::out_of_range("no native argument of that symbol");
    return it->second;
  }

  // Replaces the value of a symbol already present, else appends it.
  template <class Value>
  std::pair<iterator, bool> insert_or_assign(std::string_view symbol, Value&& value) {
    if (auto it = find(symbol); it != end()) {
      it->second = std::forward<Value>(value);
      return {it, false};
    }
    append(symbol, std::forward<Value>(value));
    return {entries_.end() - 1, true};
  }
  // Adds a symbol not yet present; an existing one is left as it is.
  std::pair<iterator, bool> emplace(std::string_view symbol, CoercedValue value) {
    if (auto it = find(symbol); it != end()) return {it, false};
    append(symbol, std::move(value));
    return {entries_.end() - 1, true};
  }
  // Sets the n-th entry of arguments being written anew in order, reusing
  // the storage left there by an earlier call: the n entries before it are
  // the ones written so far, and `symbol` is none of them. keep_first(n)
  // then drops what is left of the earlier entries.
  void set_nth(std::size_t n, std::string_view symbol, CoercedValue&& value) {
    if (n == entries_.size()) return append(symbol, std::move(value));
    value_type& entry = entries_[n];
    if (!same_symbol(entry.first, symbol)) entry.first.assign(symbol);
    entry.second = std::move(value);
  }
  // The same for a Number, set in place when the entry holds one.
  void set_nth_number(std::size_t n, std::string_view symbol, double value) {
    if (n < entries_.size() && same_symbol(entries_[n].first, symbol))
      if (double* kept = std::get_if<double>(&entries_[n].second.data)) {
        *kept = value;
        return;
      }
    set_nth(n, symbol, CoercedValue::number(value));
  }
  void keep_first(std::size_t n) {
    if (n < entries_.size()) entries_.erase(entries_.begin() + std::ptrdiff_t(n), entries_.end());
  }

  std::size_t erase(std::string_view symbol) {
    const auto it = find(symbol);
    if (it == end()) return 0;
    entries_.erase(it);
    return 1;
  }

  friend bool operator==(const NativeArgs&, const NativeArgs&) = default;

 private:
  // Symbols are a few letters: compared by a short loop rather than a call.
  static bool same_symbol(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t k = 0; k < a.size(); ++k)
      if (a[k] != b[k]) return false;
    return true;
  }

  // The symbol is built in its place, not built and then moved there.
  template <class Value>
  void append(std::string_view symbol, Value&& value) {
    entries_.emplace_back(std::piecewise_construct, std::forward_as_tuple(symbol),
                          std::forward_as_tuple(std::forward<Value>(value)));
  }

  std::vector<value_type> entries_;
};

}  // namespace qv
