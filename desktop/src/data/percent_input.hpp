#pragma once
// Percentages typed into a form field. A label such as "annual effective
// interest rate (5% or 0.05)" offers the percent form, so "5%" typed there
// means 0.05, as it does in a typed question; the engine itself reads a
// request's "5%" as no number, so the form sends the fraction.
#include <optional>
#include <string>
#include <string_view>

#include "data/input_form.hpp"

namespace qv::desk {

// Whether a label offers the percent form: a digit right before a "%".
bool offers_percent(std::string_view label);

// A decimal number followed by "%" (blanks allowed between) as the same
// fraction in decimal text: "95%" gives "0.95", "-12.5 %" gives "-0.125";
// none for any other text.
std::optional<std::string> percent_as_fraction(std::string_view text);

// The value a field sends for its trimmed text: the fraction of a percentage
// where the field's label offers the percent form, else the text itself.
std::string sent_value(const FormField& field, std::string_view trimmed);

}  // namespace qv::desk
