// Ordering with a multiprecision float on either side: both values are
// converted into the layer and compared exactly there.
#include "py/compare.hpp"
#include "py/mpf_convert.hpp"
#include "py/mpf_precision.hpp"

namespace qv {

Ordering mpf_cmp_values(const PyValue& a, const PyValue& b) {
  MpfExponentScope range;
  const std::optional<MpfNum> x = mpf_from_py(a);
  const std::optional<MpfNum> y = mpf_from_py(b);
  if (!x || !y || mpfr_nan_p(x->get()) || mpfr_nan_p(y->get())) return Ordering::Unordered;
  // Infinities order beyond every finite value; zeros are equal whatever their signs.
  const int c = mpfr_cmp(x->get(), y->get());
  return c < 0 ? Ordering::Less : c > 0 ? Ordering::Greater : Ordering::Equal;
}

}  // namespace qv
