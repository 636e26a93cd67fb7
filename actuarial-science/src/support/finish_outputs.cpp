#include "support/finish_outputs.hpp"

#include <bit>
#include <charconv>
#include <cstdint>
#include <string_view>
#include <cmath>
#include <utility>

#include "json/json.hpp"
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

// A float as the runtime finishes it: the equality with the int 0, the
// finiteness test, the 12-digit text read back, and the addition of 0.0,
// which counts its work step like any addition.
V clean_float(const V& x) {
  const double d = x.get().as_float();
  if (d == 0.0) return 0.0;
  if (!std::isfinite(d)) return x;
  const double rounded = finish_float(d);
  if (!work_tick_ok()) raise(work_limit_error());
  return rounded + 0.0;
}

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
  if (!math("isfinite", x)) return x;
  V digits(format(x, ".12g"));
  return float_(digits) + 0.0;
}

}  // namespace

namespace {

// The 12 digits read back are the shortest that do: within one unit of the
// last of 12 digits lie many doubles, so no shorter decimal, and no other of
// 12 digits, reads back as the same normal double. The JSON writer is told
// them. `text` is "-d.ddddddddddde+XX".
void note_digits(double finished, std::string_view text) {
  if (text.starts_with('-')) text.remove_prefix(1);
  const std::size_t e = text.find('e');
  if (e != 13 || text[1] != '.') return;
  char digits[12];
  digits[0] = text[0];
  for (std::size_t k = 1; k < 12; ++k) digits[k] = text[k + 1];
  std::size_t n = 12;
  while (n > 1 && digits[n - 1] == '0') --n;
  int exp = 0;
  const char* from = text.data() + e + 1;
  if (*from == '+') ++from;
  const auto [end, ec] = std::from_chars(from, text.data() + text.size(), exp);
  if (ec != std::errc() || end != text.data() + text.size()) return;
  json_note_number_digits(finished, std::string_view(digits, n), exp);
}

// The last doubles finished on this thread: a body's re-run finishes the
// same values again.
class RecentFinishes {
 public:
  bool find(double x, double& finished) const {
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(x);
    for (const Entry& e : entries_)
      if (e.used && e.bits == bits) {
        finished = e.finished;
        return true;
      }
    return false;
  }
  void add(double x, double finished) {
    entries_[next_] = {std::bit_cast<std::uint64_t>(x), finished, true};
    next_ = (next_ + 1) % kEntries;
  }

 private:
  static constexpr std::size_t kEntries = 8;
  struct Entry {
    std::uint64_t bits = 0;
    double finished = 0.0;
    bool used = false;
  };
  Entry entries_[kEntries];
  std::size_t next_ = 0;
};

thread_local RecentFinishes t_recent_finishes;

}  // namespace

double finish_float(double x) {
  double back = 0.0;
  if (t_recent_finishes.find(x, back)) return back;
  // to_chars with a precision rounds the exact binary value, ties to even, as
  // the ".12g" format does; from_chars reads the nearest double back.
  char buf[32];
  const auto written = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, 11);
  std::from_chars(buf, written.ptr, back, std::chars_format::scientific);
  t_recent_finishes.add(x, back);
  note_digits(back, std::string_view(buf, std::size_t(written.ptr - buf)));
  return back;
}

PyResult clean_output_value(const V& x) {
  return run_body([&] { return clean(x); });
}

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
