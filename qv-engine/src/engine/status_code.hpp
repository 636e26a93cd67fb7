#pragma once
// The outcome of a solve, as the upper-case word every caller matches on.
#include <string_view>

namespace qv::status {

inline constexpr std::string_view kSolved = "SOLVED";
inline constexpr std::string_view kNeedsInput = "NEEDS_INPUT";
inline constexpr std::string_view kInvalidInput = "INVALID_INPUT";
inline constexpr std::string_view kAmbiguous = "AMBIGUOUS";
inline constexpr std::string_view kOutOfScope = "OUT_OF_SCOPE";
inline constexpr std::string_view kInternalError = "INTERNAL_ERROR";
// The question reader and the compute hand-off answer texts they cannot read.
inline constexpr std::string_view kUnrecognizedFormat = "UNRECOGNIZED_FORMAT";

}  // namespace qv::status
