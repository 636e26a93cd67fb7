#pragma once
// The special doubles by name.
#include <limits>

namespace qv {

inline constexpr double kInf = std::numeric_limits<double>::infinity();
inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

}  // namespace qv
