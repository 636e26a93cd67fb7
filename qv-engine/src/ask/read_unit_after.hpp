#pragma once
// The unit written right after a number: "10 m/s", "5%", "20 °C".
#include <cstddef>
#include <optional>
#include <span>
#include <string>

#include "ask/token.hpp"
#include "units/unit.hpp"

namespace qv::ask {

struct UnitAfter {
  std::string text;        // the joined raw texts
  std::size_t tokens = 0;  // how many tokens it spans, 1 to 7
  Unit unit;
};

// The longest unit text that reads, joined from at most seven tokens after
// the number at `number`; a unit of several tokens is written without blanks.
std::optional<UnitAfter> read_unit_after(std::span<const Token> tokens, std::size_t number);

}  // namespace qv::ask
