#include <algorithm>
#include <utility>

#include "py/compare.hpp"

namespace qv {

namespace {

// py_cmp as a "less" predicate: a failed comparison counts as not less and
// leaves its error in the slot, and the sort runs on to its end.
class SortLess {
 public:
  explicit SortLess(std::optional<PyError>& error) : error_(error) {}
  bool operator()(const PyValue& a, const PyValue& b) const {
    auto o = py_cmp(a, b);
    if (!o) {
      error_ = std::move(o).error();
      return false;
    }
    return o.value() == Ordering::Less;
  }

 private:
  std::optional<PyError>& error_;
};

constexpr std::size_t kInsertionRun = 16;

// Moves v[end - 1] back past every value of v[begin, end - 1) that it is less than.
void py_sort_insert_tail(PyVec& v, std::size_t begin, std::size_t end, const SortLess& less) {
  for (std::size_t j = end - 1; j > begin && less(v[j], v[j - 1]); --j) std::swap(v[j], v[j - 1]);
}

void insertion_sort(PyVec& v, std::size_t begin, std::size_t end, const SortLess& less) {
  for (std::size_t i = begin + 2; i <= end; ++i) py_sort_insert_tail(v, begin, i, less);
}

// Stable merge of the sorted runs [lo, mid) and [mid, hi) through `buf`.
void merge_runs(PyVec& v, PyVec& buf, std::size_t lo, std::size_t mid, std::size_t hi, const SortLess& less) {
  std::size_t i = lo, j = mid, k = lo;
  while (i < mid && j < hi) buf[k++] = less(v[j], v[i]) ? std::move(v[j++]) : std::move(v[i++]);
  while (i < mid) buf[k++] = std::move(v[i++]);
  while (j < hi) buf[k++] = std::move(v[j++]);
  for (std::size_t m = lo; m < hi; ++m) v[m] = std::move(buf[m]);
}

}  // namespace

void py_sort_values(PyVec& v, std::optional<PyError>& error) {
  const SortLess less(error);
  const std::size_t n = v.size();
  for (std::size_t lo = 0; lo < n; lo += kInsertionRun) insertion_sort(v, lo, std::min(n, lo + kInsertionRun), less);
  if (n <= kInsertionRun) return;
  PyVec buf(n);
  for (std::size_t width = kInsertionRun; width < n; width *= 2)
    for (std::size_t lo = 0; lo + width < n; lo += 2 * width)
      merge_runs(v, buf, lo, lo + width, std::min(n, lo + 2 * width), less);
}

Result<PyVec> py_sorted(PyVec v, bool descending) {
  std::optional<PyError> error;
  py_sort_values(v, error);
  if (error) return std::move(*error);
  // Reversed as a whole, so equal values come in the reverse of their given order.
  if (descending) std::reverse(v.begin(), v.end());
  return v;
}

}  // namespace qv
