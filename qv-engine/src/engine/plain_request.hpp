#pragma once
// The usual request read straight into the solver's arguments, without a
// JSON tree: one object of at most "key" (a string), "inputs" (an object of
// names to numbers or strings) and "target" (a string or null), its strings
// of printable ASCII without escapes. Such a request is what a program
// writes. Anything else, or anything the reader is not sure of, is left to
// the JSON reader.
#include <string>
#include <string_view>

#include "engine/request_shape.hpp"
#include "engine/request_values.hpp"

namespace qv {

struct PlainRequest {
  SolveArguments args;    // as take_request_arguments reads the same text
  std::string cache_key;  // as write_request_cache_key writes it
  RequestShape shape;     // of the request `args` hold
};

// False when the text is not such a request; `out` is then of no use. Its
// lists keep their room from one request to the next, and a request of the
// same shape as the last one is read through the shape.
bool read_plain_request(std::string_view text, PlainRequest& out);

}  // namespace qv
