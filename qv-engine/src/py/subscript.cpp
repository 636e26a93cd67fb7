#include <algorithm>
#include <string_view>

#include "py/compare.hpp"
#include "py/containers.hpp"
#include "py/convert.hpp"
#include "py/repr.hpp"
#include "text/unicode.hpp"

namespace qv {

namespace {

// The position that key k names in a sequence of n elements: a bool or an
// int, counted from the end when negative.
Result<std::size_t> index_of(const PyValue& k, std::size_t n) {
  if (!is_small_int(k)) {
    if (k.is(Kind::BigInt)) return PyError::unsupported(kBeyond64Bits);
    return PyError::type("an integer is required");
  }
  std::int64_t i = k.small_int();
  if (i < 0) i += std::int64_t(n);
  if (i < 0 || std::uint64_t(i) >= n) return PyError::index();
  return std::size_t(i);
}

// Byte offset of code point `index` (or the end of the text).
std::size_t byte_offset(const std::string& text, std::size_t index) {
  std::size_t pos = 0;
  for (std::size_t i = 0; i < index && pos < text.size(); ++i) utf8_next(text, pos);
  return pos;
}

std::string_view code_points(const std::string& text, std::size_t begin, std::size_t end) {
  const std::size_t from = byte_offset(text, begin);
  std::size_t to = from;
  for (std::size_t i = begin; i < end && to < text.size(); ++i) utf8_next(text, to);
  return std::string_view(text).substr(from, to - from);
}

PyResult text_item(const PyValue& s, const PyValue& k) {
  QV_TRY(std::size_t i, index_of(k, str_length(s)));
  return py_str_new(code_points(s.str(), i, i + 1));
}

PyResult sequence_item(const PyValue& c, const PyVec& items, const PyValue& k) {
  ReadScope read(c);
  QV_TRY(std::size_t i, index_of(k, items.size()));
  return items[i];
}

// Position of the first pair whose key equals k, or the number of pairs.
std::size_t find_key(const PyValue& d, const PyValue& k) {
  ReadScope read(d);
  const PyPairs& pairs = d.dict().items;
  std::size_t i = 0;
  while (i < pairs.size() && !py_eq(pairs[i].first, k)) ++i;
  return i;
}

PyResult dict_item(const PyValue& d, const PyValue& k) {
  const std::size_t i = find_key(d, k);
  ReadScope read(d);
  if (i == d.dict().items.size()) return PyError::key(py_repr(k));
  return d.dict().items[i].second;
}

PyStatus set_list_item(const PyValue& list, const PyValue& k, PyValue v) {
  QV_TRY(std::size_t i, index_of(k, list.list().items.size()));
  QV_CHECK(begin_write(list));
  list.list().items[i].swap(v);  // the old element is dropped after the write ends
  end_write(list);
  return {};
}

// An equal key keeps its own value and position; a new key is appended.
PyStatus set_dict_item(const PyValue& d, const PyValue& k, PyValue v) {
  const std::size_t i = find_key(d, k);
  QV_CHECK(begin_write(d));
  PyPairs& pairs = d.dict().items;
  if (i < pairs.size())
    pairs[i].second.swap(v);
  else
    pairs.emplace_back(k, std::move(v));
  end_write(d);
  return {};
}

// Clamps a slice bound to [0, n], counting a negative bound from the end.
std::size_t slice_bound(std::int64_t b, std::size_t n) {
  const std::int64_t size = std::int64_t(n);
  if (b < 0) b += size;
  return std::size_t(std::clamp<std::int64_t>(b, 0, size));
}

}  // namespace

PyResult Object::getitem(const PyValue&, const PyValue&) const {
  return PyError::type("object is not subscriptable");
}

PyResult py_getitem(const PyValue& c, const PyValue& k) {
  switch (c.kind()) {
    case Kind::Str: return text_item(c, k);
    case Kind::List: return sequence_item(c, c.list().items, k);
    case Kind::Tuple: return sequence_item(c, c.tuple().items, k);
    case Kind::Dict: return dict_item(c, k);
    case Kind::Match: return c.payload<Object>().getitem(c, k);
    default: return PyError::type("object is not subscriptable");
  }
}

PyStatus py_setitem(const PyValue& c, const PyValue& k, PyValue v) {
  switch (c.kind()) {
    case Kind::List: return set_list_item(c, k, std::move(v));
    case Kind::Dict: return set_dict_item(c, k, std::move(v));
    default: return PyError::type("object does not support item assignment");
  }
}

PyResult py_slice(const PyValue& x, std::int64_t start, std::optional<std::int64_t> stop) {
  if (x.is(Kind::Str)) {
    const std::size_t n = str_length(x);
    const std::size_t begin = slice_bound(start, n);
    const std::size_t end = stop ? slice_bound(*stop, n) : n;
    if (begin >= end) return py_str_new("");
    return py_str_new(code_points(x.str(), begin, end));
  }
  QV_TRY(PyVec items, py_collect(x));
  const std::size_t n = items.size();
  const std::size_t begin = slice_bound(start, n);
  const std::size_t end = stop ? slice_bound(*stop, n) : n;
  PyVec taken;
  if (begin < end)
    taken.assign(std::make_move_iterator(items.begin() + std::ptrdiff_t(begin)),
                 std::make_move_iterator(items.begin() + std::ptrdiff_t(end)));
  if (x.is(Kind::Tuple)) return py_tuple_new(std::move(taken));
  return py_list_new(std::move(taken));
}

}  // namespace qv
