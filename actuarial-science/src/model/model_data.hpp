#pragma once
// The model data document, compiled into the program from
// data/model_data.json: nothing is read from a file at run time.
#include <string_view>

namespace qv::act {

std::string_view model_data_document();

}  // namespace qv::act
