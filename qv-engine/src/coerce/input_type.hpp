#pragma once
// The declared type of a procedure's input: which rule reads a request's
// value for it. The model data names it ("number", "integer", ...); the
// loader reads the name once. A name no type has still loads, as Unknown:
// coercion then refuses every value for that input by the name written.
#include <cstdint>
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
  Unknown,  // a name that is no type; the input spec keeps the name written
};

// The name the model data writes for the type; Unknown has none (empty).
std::string_view input_type_name(InputType type);

// The type a declared name stands for; the empty name is Number, and a name
// that is no type (case counts) is Unknown.
InputType input_type_named(std::string_view name);

}  // namespace qv
