#pragma once
// The model's overview page (a header card and a grid of topic cards) and
// the About window's text.
#include <string>
#include <vector>

#include "data/catalogue_index.hpp"

namespace qv::app {

// Topic cards per grid row: width / 360 rounded down, from 1 to 3.
int overview_columns(float available_width);

// "91 capabilities in 15 topics · version 1.0.0".
std::string header_counts_line(const qv::desk::IndexModel& entry);

// The About window's counts line for the catalogue.
std::string about_counts_line(const std::vector<qv::desk::IndexModel>& index);

inline constexpr const char* kMakerAddress = "https://telvor.example";
inline constexpr const char* kSupportAddress = "support@telvor.example";
inline constexpr const char* kContactAddress = "hello@telvor.example";

}  // namespace qv::app
