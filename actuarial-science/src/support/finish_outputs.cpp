#include "support/finish_outputs.hpp"

#include <bit>
#include <charconv>
#include <cstdint>
#include <string_view>
#include <cmath>
#include <utility>

#include "num/powers_of_ten.hpp"
#include "py/work.hpp"

namespace qv::act {

using namespace qv::body;

namespace {

V clean(const V& x);

V clean_sequence(const V& xs) {
  // A list may hold itself; its walk must end in an error, not overflow.
  DepthScope depth;
  if (depth.too_deep()) raise(recursion_error());
  PyVec out;
  for (V x : iterate(xs)) out.push_back(clean(x).get());
  return V(py_list_new(std::move(out)));
}

V clean_float(const V& x) { return finished_double(x.get().as_float()); }

V clean(const V& x) {
  switch (x.kind()) {
    case Kind::Bool:
    case Kind::Str:
    case Kind::None:
    case Kind::Int:
    case Kind::BigInt: return x;
    case Kind::List:
    case Kind::Tuple: return clean_sequence(x);
    case Kind::Float: return clean_float(x);
    default: break;
  }
  if (x == 0) return 0.0;
  if (!isfinite(x)) return x;
  V digits(format(x, ".12g"));
  return float_(digits) + 0.0;
}

}  // namespace

namespace {

// The last doubles finished on this thread: a body's re-run finishes the
// same values again. Each double has one slot, chosen by all its bits, so a
// look-up reads one entry; two doubles of one slot take turns in it, which
// costs only a finishing again. An entry not yet filled holds +0.0 finished
// as 0.0, which is what finishing +0.0 gives, so it needs no mark of its own.
class RecentFinishes {
 public:
  bool find(double x, double& finished) const {
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(x);
    const Entry& e = entries_[slot_of(bits)];
    if (e.bits != bits) return false;
    finished = e.finished;
    return true;
  }
  void add(double x, double finished) {
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(x);
    entries_[slot_of(bits)] = {bits, finished};
  }

 private:
  static constexpr int kSlotBits = 8;
  static std::size_t slot_of(std::uint64_t bits) { return (bits * 0x9E3779B97F4A7C15ULL) >> (64 - kSlotBits); }

  struct Entry {
    std::uint64_t bits = 0;  // +0.0
    double finished = 0.0;
  };
  Entry entries_[std::size_t{1} << kSlotBits];
};

thread_local RecentFinishes t_recent_finishes;

// The decimal exponents whose 12-digit rounding the plain steps below do
// exactly: the scale to 12 integer digits, 10^(11-e), is an exact double.
constexpr int kMinExp = -11, kMaxExp = 32;

// The exact product a*b as a double and the error of its rounding.
struct Product {
  double rounded, error;
};
Product exact_product(double a, double b) {
  const double rounded = a * b;
  return {rounded, std::fma(a, b, -rounded)};
}

// The sign of x - (p.rounded + p.error), exactly: p.rounded is the double
// nearest the product, so an x above or below it as a double lies beyond
// the product too.
int compare(double x, const Product& p) {
  if (x != p.rounded) return x > p.rounded ? 1 : -1;
  return (p.error < 0) - (p.error > 0);
}

// Whether a >= 10^n, exactly, for n from kMinExp to kMaxExp + 1.
bool at_least_pow10(double a, int n) {
  if (n < 0) return compare(1.0, exact_product(a, kExactPowersOfTen[-n])) <= 0;
  if (n <= kMostExactPowerOfTen) return a >= kExactPowersOfTen[n];
  return compare(a, exact_product(kExactPowersOfTen[11], kExactPowersOfTen[n - 11])) >= 0;
}

// floor(b log10 2), within one below the decimal exponent of a double of
// binary exponent b.
int floor_log10_pow2(int b) { return (b * 78913) >> 18; }

// The binary exponent of a normal double, as ilogb gives it.
int binary_exponent(double a) { return int((std::bit_cast<std::uint64_t>(a) >> 52) & 0x7FF) - 1023; }

// floor(y) of a positive y below 2^63: its truncation, without the library
// call std::floor needs on a processor without a rounding instruction.
double floor_positive(double y) { return static_cast<double>(static_cast<std::int64_t>(y)); }

// The integer nearest to y = f + 0.5 + side-of-the-half, ties to even.
double round_half(double f, int side) {
  if (side != 0) return side > 0 ? f + 1 : f;
  return (static_cast<std::int64_t>(f) & 1) == 0 ? f : f + 1;
}

// The twelve digits of a (positive, finite), nearest to its exact value,
// ties to even, as an integer from 10^11 to 10^12, and the decimal exponent
// of a. False outside kMinExp..kMaxExp: there the text is needed.
bool twelve_digits(double a, double& digits, int& exp) {
  if (!std::isnormal(a)) return false;
  // a lies in [2^b, 2^(b+1)), so its decimal exponent is e or e + 1.
  int e = floor_log10_pow2(binary_exponent(a));
  if (e < kMinExp || e > kMaxExp) return false;
  if (at_least_pow10(a, e + 1)) ++e;
  if (e > kMaxExp) return false;
  if (e <= 11) {
    // y = a 10^(11-e) exactly, as a product; compared with f + 1/2.
    const Product y = exact_product(a, kExactPowersOfTen[11 - e]);
    const double f = floor_positive(y.rounded);
    const double half = f + 0.5;
    const int side = y.rounded != half ? (y.rounded > half ? 1 : -1) : (y.error > 0) - (y.error < 0);
    digits = round_half(f, side);
  } else {
    // y = a / 10^(e-11): a compared with (f + 1/2) 10^(e-11) exactly.
    const double scale = kExactPowersOfTen[e - 11];
    const double f = floor_positive(a / scale);
    digits = round_half(f, compare(a, exact_product(f + 0.5, scale)));
  }
  exp = e;
  return true;
}

// The finishing of a double within kMinExp..kMaxExp in exact double steps:
// the 12-digit integer, then one multiplication or division by an exact
// power of ten, which rounds as reading the decimal text back does.
bool finish_in_double_steps(double x, double& back) {
  double digits = 0.0;
  int exp = 0;
  if (!twelve_digits(std::fabs(x), digits, exp)) return false;
  const double magnitude = exp <= 11 ? digits / kExactPowersOfTen[11 - exp] : digits * kExactPowersOfTen[exp - 11];
  back = std::copysign(magnitude, x);
  return true;
}

}  // namespace

double finished_double(double d) {
  if (d == 0.0) return 0.0;
  if (!std::isfinite(d)) return d;
  const double rounded = finish_float(d);
  if (!work_tick_ok()) raise(work_limit_error());
  return rounded + 0.0;
}

namespace {

// finish_float of a double not among the recent finishes. Kept out of line,
// so that a look-up that finds its double pays nothing for this.
[[gnu::noinline]] double finish_afresh(double x) {
  double back = 0.0;
  if (finish_in_double_steps(x, back)) {
    t_recent_finishes.add(x, back);
    return back;
  }
  // to_chars with a precision rounds the exact binary value, ties to even, as
  // the ".12g" format does; from_chars reads the nearest double back.
  char buf[32];
  const auto written = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, 11);
  std::from_chars(buf, written.ptr, back, std::chars_format::scientific);
  t_recent_finishes.add(x, back);
  return back;
}

}  // namespace

double finish_float(double x) {
  double back = 0.0;
  if (t_recent_finishes.find(x, back)) return back;
  return finish_afresh(x);
}

PyResult clean_output_value(const V& x) {
  return run_body([&] { return clean(x); });
}

V finished_value(const V& x) { return clean(x); }

PyResult finish_outputs(const V& outputs) {
  return run_body([&] {
    PyPairs finished;
    if (outputs.kind() == Kind::Dict) {
      // Finishing reads the dict and never changes it: walked in place.
      ReadScope reading(outputs.get());
      const PyPairs& items = outputs.get().dict().items;
      finished.reserve(items.size());
      for (const auto& [key, value] : items) finished.emplace_back(key, clean(V(value)).get());
    } else {
      for (V item : iterate(method(outputs, "items"))) {
        V key = item[0];
        finished.emplace_back(key.get(), clean(item[1]).get());
      }
    }
    return V(py_dict_new(std::move(finished)));
  });
}

}  // namespace qv::act
