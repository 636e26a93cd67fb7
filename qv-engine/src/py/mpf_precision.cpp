#include "py/mpf_precision.hpp"

#include <cassert>
#include <cstdint>
#include <limits>

namespace qv {

namespace {

thread_local unsigned t_precision = 53;

// MPFR keeps its constants and integer pool in thread-local storage that only
// an explicit call releases; this record makes that call when its thread ends
// so that no thread leaves them behind.
struct ConstantsCache {
  bool made = false;
  bool borrowed = false;
  ~ConstantsCache() {
    if (made) mpfr_free_cache2(MPFR_FREE_LOCAL_CACHE);
  }
};

ConstantsCache& constants_cache() {
  thread_local ConstantsCache cache;
  return cache;
}

}  // namespace

unsigned mpf_precision() { return t_precision; }

MpfConstantsBorrow::MpfConstantsBorrow() {
  ConstantsCache& c = constants_cache();
  assert(!c.borrowed && "the constants cache is never re-entered");
  c.made = true;
  c.borrowed = true;
}

MpfConstantsBorrow::~MpfConstantsBorrow() { constants_cache().borrowed = false; }

MpfExponentScope::MpfExponentScope() : emin_(mpfr_get_emin()), emax_(mpfr_get_emax()) {
  mpfr_set_emin(std::numeric_limits<std::int32_t>::min());
  mpfr_set_emax(std::numeric_limits<std::int32_t>::max());
}

MpfExponentScope::~MpfExponentScope() {
  mpfr_set_emin(emin_);
  mpfr_set_emax(emax_);
}

ScopedMpfPrecisionForTests::ScopedMpfPrecisionForTests(unsigned bits) : saved_(t_precision) { t_precision = bits; }
ScopedMpfPrecisionForTests::~ScopedMpfPrecisionForTests() { t_precision = saved_; }

}  // namespace qv
