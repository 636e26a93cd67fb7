#pragma once
// The model data document, compiled into the program: data/model.json with
// every topic's procedures and forms (data/<topic>.json) merged in at build
// time. Nothing is read from a file at run time.
#include <string_view>

namespace qv::act {

std::string_view model_data_document();

}  // namespace qv::act
