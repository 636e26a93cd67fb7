#pragma once
// Readers of the model data's records, one record at a time. Each returns
// the record, or the load's failure text as a Value error.
#include <string>

#include "json/json_index.hpp"
#include "pack/quantity_kind.hpp"
#include "pack/procedure.hpp"
#include "pack/relation.hpp"
#include "base/result.hpp"

namespace qv {

Result<QuantityKind> read_kind(std::string name, JsonNode record);
Result<Relation> read_relation(JsonNode record);
Result<Procedure> read_procedure(JsonNode record);

}  // namespace qv
