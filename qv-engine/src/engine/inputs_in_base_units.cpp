/*
 * Lists a formula's given inputs in the order of names, each with the unit of the kind its
 * relation symbol has.
 */
#include "engine/inputs_in_base_units.hpp"

#include "pack/kind_unit.hpp"

namespace qv {

std::vector<AnswerInput> inputs_in_base_units(const std::vector<RelationSymbol>& symbols, const QuantityKinds& kinds,
                                              const std::vector<std::string>& names, const SymbolValues& values,
                                              const GivenTexts& texts) {
  std::vector<AnswerInput> out;
  out.reserve(names.size());
  for (const std::string& name : names) {
    const RelationSymbol* symbol = find_relation_symbol(symbols, name);
    const auto text = texts.find(name);
    // A name with no relation symbol gets an empty unit; the value comes from a find whose result
    // is not checked.
    out.push_back(AnswerInput{name, std::string(symbol ? kind_unit(kinds, symbol->kind) : std::string_view()),
                              values.find(name)->second, text == texts.end() ? std::string() : text->second});
  }
  return out;
}

}  // namespace qv
