#pragma once
// The declared type of a procedure's input: which rule reads a request's
// value for it. The model data names it ("number", "integer", ...); the
// loader reads the name once, so a name no type has stops the load.
#include <cstdint>
#include <optional>
#include <string_view>

namespace qv {

enum class InputType : std::uint8_t {
  Number,  // read by the solver: a plain number, or a quantity with its unit
  Integer,
  Vector,
  Matrix,
  Choice,
  Text,
  Boolean,
  Edges,
};

// The name the model data writes for the type.
std::string_view input_type_name(InputType type);

// The type a declared name stands for; the empty name is Number. Nothing for
// a name that is no type (case counts).
std::optional<InputType> input_type_named(std::string_view name);

}  // namespace qv
