/*
 * Builds the window title, the program's name and decimal numbers with thousands separators.
 */
#include "app_texts.hpp"

#include "model/model_entry.hpp"

namespace qv::app {

std::string app_title_from(const std::vector<qv::desk::IndexModel>& index) {
  // Without that model in the index the title is the bare brand.
  if (const auto* model = qv::desk::find_index_model(index, "actuarial_science")) return "TELVOR " + model->display;
  return "TELVOR";
}

std::string app_title() { return app_title_from(qv::desk::load_index()); }

std::string program_name() {
  std::string name = "telvor-";
  for (char c : act::actuarial_science_entry().id) name += c == '_' ? '-' : c;
  return name;
}

std::string group_thousands(std::uint64_t n) {
  const std::string digits = std::to_string(n);
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A comma goes before each digit with a multiple of three digits after it: 1234567 becomes
    // "1,234,567".
    if (i != 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

}  // namespace qv::app
