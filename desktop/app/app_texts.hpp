#pragma once
// Texts the console side and the window share.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/catalogue_index.hpp"

namespace qv::app {

inline constexpr std::string_view kVersion = "1.2.0";

// "TELVOR " and the catalogue's display name of the model, or "TELVOR".
std::string app_title();
std::string app_title_from(const std::vector<qv::desk::IndexModel>& index);

// "telvor-actuarial-science".
std::string program_name();

// 1234567 gives "1,234,567".
std::string group_thousands(std::uint64_t n);

}  // namespace qv::app
