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
      if (it->first == symbol) return it;
    return entries_.end();
  }
  iterator find(std::string_view symbol) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it)
      if (it->first == symbol) return it;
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
  std::size_t erase(std::string_view symbol) {
    const auto it = find(symbol);
    if (it == end()) return 0;
    entries_.erase(it);
    return 1;
  }

  friend bool operator==(const NativeArgs&, const NativeArgs&) = default;

 private:
  // The symbol is built in its place, not built and then moved there.
  template <class Value>
  void append(std::string_view symbol, Value&& value) {
    entries_.emplace_back(std::piecewise_construct, std::forward_as_tuple(symbol),
                          std::forward_as_tuple(std::forward<Value>(value)));
  }

  std::vector<value_type> entries_;
};

}  // namespace qv
