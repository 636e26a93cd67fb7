#include "pack/record_readers.hpp"

#include <optional>

#include "pack/json_fields.hpp"
#include "units/rational_text.hpp"

namespace qv {

Result<QuantityKind> read_kind(std::string name, JsonNode record) {
  QuantityKind kind;
  // The texts of "dim" in order, other elements skipped. Exponents past the
  // eighth are not read at all, so a bad one there is no fault; missing ones
  // stay 0.
  std::size_t i = 0;
  for (const JsonNode item : field_or_null(record, "dim").elements()) {
    if (i == kBaseQuantityCount) break;
    if (!item.is_string()) continue;
    const std::optional<Ratio> r = parse_rational(item.as_string());
    if (!r) return PyError::value("bad dimension of " + name);
    kind.dim.exponents[i++] = *r;
  }
  kind.unit = text_field(record, "unit");
  kind.difference = flag_field(record, "difference");
  kind.name = std::move(name);
  return kind;
}

}  // namespace qv
