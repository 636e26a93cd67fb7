#pragma once
// The catalogue index document, compiled into the program from
// data/catalogue_index.json with the model's topics written in from the model
// data at build time. Nothing is read from a file at run time.
#include <string_view>

namespace qv::desk {

std::string_view catalogue_index_document();

}  // namespace qv::desk
