/*
 * Compares a vector item's unit with a given one. An item with no matching output or spec keeps
 * the empty unit, so it matches only an empty `unit`.
 */
#include "figures/plane_items.hpp"

namespace qv::figures {

bool same_unit(const FigureContext& context, const std::string& unit, const VectorItem& item) {
  std::string item_unit;
  if (item.answer) {
    for (const FigureOutput& o : context.outputs)
      if (o.name == item.name) {
        item_unit = o.unit;
        break;
      }
  } else if (const FigureInputSpec* spec = context.spec_of(item.name)) {
    item_unit = spec->unit;
  }
  return item_unit == unit;
}

}  // namespace qv::figures
