#pragma once
// Numbers as figures write them into SVG attributes and texts.
#include <string>

namespace qv::figures {

std::string fixed1(double x);         // "{:.1}": fixed notation, one decimal
std::string fixed2(double x);         // "{:.2}": fixed notation, two decimals
std::string shortest_number(double x);  // shortest round-trip, "14" not "14.0"
std::string fs4(double x);            // four significant digits, as every figure text

}  // namespace qv::figures
