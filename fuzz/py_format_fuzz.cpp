// The format builtin: a value made from the first bytes and a fuzzed format
// text. The first byte picks the kind of the value:
//   0 int, 1 float, 2 big int, 3 fraction, 4 str, 5 bool, 6 complex, 7 None
// the bytes after it give the value (eight per number; for a str, a length
// byte and that many bytes) and the rest is the format text.
#include <gmpxx.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "pyfmt/format.hpp"
#include "py/value.hpp"

namespace {

struct Bytes {
  const std::uint8_t* data;
  std::size_t size;

  std::uint64_t take64() {
    std::uint64_t v = 0;
    const std::size_t n = size < 8 ? size : 8;
    std::memcpy(&v, data, n);
    data += n;
    size -= n;
    return v;
  }
  std::uint8_t take8() {
    if (size == 0) return 0;
    --size;
    return *data++;
  }
  double take_double() {
    const std::uint64_t bits = take64();
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
  }
  std::string_view take_text(std::size_t n) {
    if (n > size) n = size;
    std::string_view t(reinterpret_cast<const char*>(data), n);
    data += n;
    size -= n;
    return t;
  }
};

mpz_class from_int64(std::int64_t i) {
  mpz_class z;
  mpz_import(z.get_mpz_t(), 1, 1, sizeof i, 0, 0, &i);
  if (i < 0) {
    // mpz_import reads the bits as unsigned; keep the sign of the int.
    const std::uint64_t magnitude = 0 - static_cast<std::uint64_t>(i);
    mpz_import(z.get_mpz_t(), 1, 1, sizeof magnitude, 0, 0, &magnitude);
    z = -z;
  }
  return z;
}

qv::PyValue value_of(Bytes& in) {
  switch (in.take8() % 8) {
    case 0: return qv::PyValue::integer(static_cast<std::int64_t>(in.take64()));
    case 1: return qv::PyValue::flt(in.take_double());
    case 2: {
      const unsigned shift = in.take8();
      mpz_class z = from_int64(static_cast<std::int64_t>(in.take64()));
      z <<= shift;
      return qv::py_int_from_bigint(z);
    }
    case 3: {
      mpz_class n = from_int64(static_cast<std::int64_t>(in.take64()));
      mpz_class d = from_int64(static_cast<std::int64_t>(in.take64()));
      if (d == 0) d = 1;
      mpq_class q(n, d);
      q.canonicalize();
      if (q.get_den() == 1) return qv::py_int_from_bigint(q.get_num());
      return qv::py_fraction_new(q);
    }
    case 4: return qv::py_str_new(in.take_text(in.take8()));
    case 5: return qv::PyValue::boolean(in.take8() & 1);
    case 6: {
      const double re = in.take_double();
      return qv::PyValue::complex(re, in.take_double());
    }
    default: return qv::PyValue::none();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Bytes in{data, size};
  const qv::PyValue value = value_of(in);
  const std::string_view spec(reinterpret_cast<const char*>(in.data), in.size);
  (void)qv::parse_format_spec(spec);
  (void)qv::py_format(value, spec);
  return 0;
}
