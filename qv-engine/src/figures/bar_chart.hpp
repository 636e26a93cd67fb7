#pragma once
// Bars of one or more series over named categories.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace qv::figures {

struct BarSeries {
  std::string name;
  std::vector<std::optional<double>> values;  // entry i belongs to category i
};

// The SVG body; empty when there is no category or no value.
std::string bar_chart(const std::vector<std::string>& categories, const std::vector<BarSeries>& series,
                      const std::vector<std::size_t>& highlighted, const std::string& x_title,
                      const std::string& y_title, const std::string& note);
// One series, with one highlighted category or none.
std::string single_series_bars(const std::vector<std::string>& categories,
                               const std::vector<std::optional<double>>& values,
                               std::optional<std::size_t> highlighted, const std::string& x_title,
                               const std::string& y_title, const std::string& note);

}  // namespace qv::figures
