/*
 * Implements +, * and - for texts, lists, tuples and sets. Each entry point returns nullopt for a
 * pair of operands it does not handle, which leaves that pair to the caller. Every result's size
 * is checked against kMaxSequenceBytes before anything is allocated. Lists are read under a
 * ReadScope while their items are copied, and every text result is adopted as it is, without
 * re-checking.
 */
#include "py/sequence_arith.hpp"

#include <algorithm>

#include "py/compare.hpp"

namespace qv {

namespace {

PyError too_large() { return PyError::other("result too large"); }

// Divides the limit rather than multiplying the count, so the test cannot overflow. With a unit of
// 1, up to 2^28 bytes fit.
bool fits(std::size_t count, std::size_t unit_bytes) { return count <= kMaxSequenceBytes / unit_bytes; }

// Concatenations and repetitions of valid UTF-8 are valid UTF-8: the text
// is adopted as it is.
PyValue str_adopt(std::string text) {
  auto* o = new StrObj;
  o->text = std::move(text);
  return PyValue::adopt(Kind::Str, o);
}

PyResult concat_items(const PyVec& x, const PyVec& y, Kind kind) {
  // The combined length is checked before the reserve, so an oversized result fails without
  // allocating.
  if (!fits(x.size() + y.size(), sizeof(PyValue))) return too_large();
  PyVec out;
  out.reserve(x.size() + y.size());
  out.insert(out.end(), x.begin(), x.end());
  out.insert(out.end(), y.begin(), y.end());
  return kind == Kind::List ? py_list_new(std::move(out)) : py_tuple_new(std::move(out));
}

PyResult repeat_str(const std::string& s, std::int64_t n) {
  // A count of zero or less, or an empty text, gives an empty text. So "ab" * -3 is "".
  if (n < 1 || s.empty()) return str_adopt({});
  // Comparing n with limit / size avoids computing the product: a 3-byte text allows at most
  // 89478485 copies.
  if (!fits(s.size(), 1) || std::uint64_t(n) > kMaxSequenceBytes / s.size()) return too_large();
  std::string out;
  out.reserve(s.size() * std::size_t(n));
  for (std::int64_t i = 0; i < n; ++i) out += s;
  return str_adopt(std::move(out));
}

PyResult repeat_list(const PyValue& list, std::int64_t n) {
  ReadScope read(list);
  const PyVec& items = list.list().items;
  if (n < 1 || items.empty()) return py_list_new({});
  // The limit is divided by both the element size and the length, so the product that reserve
  // takes cannot overflow.
  if (std::uint64_t(n) > kMaxSequenceBytes / sizeof(PyValue) / items.size()) return too_large();
  PyVec out;
  out.reserve(items.size() * std::size_t(n));
  for (std::int64_t i = 0; i < n; ++i) out.insert(out.end(), items.begin(), items.end());
  return py_list_new(std::move(out));
}

// Callers pass only lists or sets, as checked by is_collection.
const PyVec& collection_items(const PyValue& v) { return v.is(Kind::List) ? v.list().items : v.set().items; }
bool is_collection(const PyValue& v) { return v.is(Kind::List) || v.is(Kind::Set); }

}  // namespace

std::optional<PyResult> sequence_concat(const PyValue& a, const PyValue& b) {
  // Mixed kinds such as str + list, and kinds other than these three, give nullopt.
  if (a.kind() != b.kind()) return std::nullopt;
  switch (a.kind()) {
    case Kind::Str: {
      const std::string& x = a.str();
      const std::string& y = b.str();
      if (!fits(x.size() + y.size(), 1)) return PyResult(too_large());
      std::string out;
      out.reserve(x.size() + y.size());
      out.append(x).append(y);
      return PyResult(str_adopt(std::move(out)));
    }
    case Kind::List: {
      ReadScope ra(a), rb(b);
      return concat_items(a.list().items, b.list().items, Kind::List);
    }
    case Kind::Tuple: return concat_items(a.tuple().items, b.tuple().items, Kind::Tuple);
    default: return std::nullopt;
  }
}

std::optional<PyResult> sequence_repeat(const PyValue& a, const PyValue& b) {
  // The count is taken from the right when b is an Int, otherwise from the left. So 3 * "ab" gives
  // "ababab". For int * int the sequence is itself an Int, which matches neither branch and gives
  // nullopt.
  const bool count_right = b.is(Kind::Int);
  const PyValue& seq = count_right ? a : b;
  const PyValue& count = count_right ? b : a;
  if (!count.is(Kind::Int)) return std::nullopt;
  if (seq.is(Kind::Str)) return repeat_str(seq.str(), count.as_int());
  if (seq.is(Kind::List)) return repeat_list(seq, count.as_int());
  return std::nullopt;
}

// The element tests use py_eq in quadratic scans, and kept removes duplicates. So [1, 2, 2, 3] -
// {2} gives {1, 3}, and [1, 1] - [] gives {1}.
std::optional<PyResult> collection_difference(const PyValue& a, const PyValue& b) {
  if (!is_collection(a) || !is_collection(b)) return std::nullopt;
  ReadScope ra(a), rb(b);
  const PyVec& right = collection_items(b);
  PyVec kept;
  for (const PyValue& x : collection_items(a)) {
    const auto equals_x = [&x](const PyValue& y) { return py_eq(y, x); };
    if (std::any_of(right.begin(), right.end(), equals_x)) continue;
    if (std::any_of(kept.begin(), kept.end(), equals_x)) continue;
    kept.push_back(x);
  }
  // kept holds pairwise unequal values, which py_set_from_unique takes as they are.
  return PyResult(py_set_from_unique(std::move(kept)));
}

}  // namespace qv
