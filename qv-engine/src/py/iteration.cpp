/*
 * Turns values into sequences of items and iterators over them. py_collect copies a container's
 * items under its read guard; for a text these are one-character strings, and for a dict they are
 * its keys. py_iter builds a snapshot iterator over that copy, except for lists, which are walked
 * live by position.
 */
#include <string_view>

#include "py/containers.hpp"
#include "text/unicode.hpp"

namespace qv {

namespace {

PyVec text_characters(const std::string& text) {
  PyVec out;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t start = pos;
    utf8_next(text, pos);
    // Each item holds the bytes of one code point as utf8_next advances pos, so a multi-byte
    // character stays whole.
    out.push_back(py_str_new(std::string_view(text).substr(start, pos - start)));
  }
  return out;
}

PyVec copy_guarded(const PyValue& container, const PyVec& items) {
  ReadScope read(container);
  return items;
}

}  // namespace

std::size_t str_length(const PyValue& s) { return utf8_length(s.str()); }

Result<PyVec> py_collect(const PyValue& v) {
  switch (v.kind()) {
    case Kind::Str: return text_characters(v.str());
    case Kind::List: return copy_guarded(v, v.list().items);
    case Kind::Set: return copy_guarded(v, v.set().items);
    case Kind::Tuple: return PyVec(v.tuple().items);
    case Kind::Dict: {
      ReadScope read(v);
      PyVec keys;
      keys.reserve(v.dict().items.size());
      for (const auto& pair : v.dict().items) keys.push_back(pair.first);
      return keys;
    }
    default: return PyError::type("object is not iterable");
  }
}

// Lists are walked in place, so a loop sees what is appended during it.
Result<PyIter> py_iter(const PyValue& v) {
  if (v.is(Kind::List)) return PyIter::live(v);
  QV_TRY(PyVec items, py_collect(v));
  return PyIter::snapshot(std::move(items));
}

std::optional<PyValue> PyIter::next() {
  if (live_) {
    ReadScope read(list_);
    const PyVec& items = list_.list().items;
    // The size is read anew on each call, so items appended since the last call are returned.
    const std::size_t at = pos_++;
    if (at < items.size()) return items[at];
    return std::nullopt;
  }
  if (pos_ < items_.size()) return std::move(items_[pos_++]);
  return std::nullopt;
}

}  // namespace qv
