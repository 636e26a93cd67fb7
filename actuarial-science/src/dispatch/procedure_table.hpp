#pragma once
// The model's procedures as the native entry finds them: the rows of every
// topic's table, in one list by key.
#include <span>
#include <string_view>

#include "runner/procedure_entry.hpp"

namespace qv::act {

// Every procedure of the model, in key order.
std::span<const ProcedureEntry> procedure_table();

// The entry of exactly this key (bytes compared, case included), or nullptr.
// The key's length picks the few entries compared.
const ProcedureEntry* find_procedure(std::string_view key);

}  // namespace qv::act
