#pragma once
// The multiprecision float kind: one binary floating-point value of MPFR
// held in a shared payload. The value keeps its own precision; operations
// build new payloads and never change one in place.
#include <mpfr.h>

#include <string>
#include <utility>

#include "py/value.hpp"

namespace qv {

// An owned MPFR value for the layer's intermediate results.
class MpfNum {
 public:
  explicit MpfNum(mpfr_prec_t bits) { mpfr_init2(v_, bits); }
  MpfNum(const MpfNum&) = delete;
  MpfNum& operator=(const MpfNum&) = delete;
  // The limbs are not inside the struct, so a move copies the fields and
  // leaves the source owning nothing.
  MpfNum(MpfNum&& o) noexcept {
    v_[0] = o.v_[0];
    o.owned_ = false;
  }
  MpfNum& operator=(MpfNum&&) = delete;
  ~MpfNum() { if (owned_) mpfr_clear(v_); }

  mpfr_ptr get() { return v_; }
  mpfr_srcptr get() const { return v_; }

 private:
  mpfr_t v_;
  bool owned_ = true;
};

struct MpfObj final : Object {
  explicit MpfObj(MpfNum&& x) : num(std::move(x)) {}
  std::string repr() const override;
  // Zero is false; NaN and the infinities are true.
  bool truthy() const override { return !mpfr_zero_p(num.get()); }
  MpfNum num;
};

// A multiprecision float value taking over x.
PyValue py_mpf_new(MpfNum&& x);

inline mpfr_srcptr mpf_of(const PyValue& v) { return v.payload<MpfObj>().num.get(); }

}  // namespace qv
