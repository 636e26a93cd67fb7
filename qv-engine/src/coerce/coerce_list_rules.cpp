// The "vector" and "matrix" rules: lists and rows of finite numbers, from
// JSON arrays or typed text.
#include "coerce/coerce_rules.hpp"
#include "coerce/input_list.hpp"
#include "coerce/input_number.hpp"
#include "coerce/list_text.hpp"
#include "coerce/character_items.hpp"
#include "coerce/matrix_text.hpp"

namespace qv {

namespace {

std::vector<InputValue> text_items(std::vector<std::string> texts) {
  std::vector<InputValue> items;
  items.reserve(texts.size());
  for (std::string& t : texts) items.push_back(InputValue::text(std::move(t)));
  return items;
}

// Every item as a number, in order; the first refusal ends the walk.
std::variant<std::vector<double>, CoerceError> numbers_of(const InputSpec& spec, const std::vector<InputValue>& items) {
  std::vector<double> numbers;
  numbers.reserve(items.size());
  for (const InputValue& item : items) {
    auto number = input_to_number(item, spec.symbol);
    if (auto* message = std::get_if<std::string>(&number)) return CoerceError::message(std::move(*message));
    numbers.push_back(std::get<double>(number));
  }
  return numbers;
}

// The rows of a non-text matrix value; nothing when the value or a row is
// not list-like. A text row stands for its characters.
std::optional<std::vector<std::vector<InputValue>>> value_rows(const InputValue& value) {
  auto list = input_as_list(value);
  if (!list) return std::nullopt;
  std::vector<std::vector<InputValue>> rows;
  rows.reserve(list->size());
  for (const InputValue& element : *list) {
    auto row = element.is_text() ? std::optional(character_items(element.as_text())) : input_as_list(element);
    if (!row) return std::nullopt;
    rows.push_back(std::move(*row));
  }
  return rows;
}

CoerceError not_rectangular(const InputSpec& spec) {
  return refuse(spec, "expected a rectangular matrix (rows of equal length)");
}

}  // namespace

CoerceResult coerce_vector(const InputSpec& spec, const InputValue& value) {
  std::vector<InputValue> items;
  if (value.is_text()) {
    items = text_items(split_list_text(value.as_text()));
  } else if (auto list = input_as_list(value)) {
    items = std::move(*list);
  } else {
    return CoerceError::not_of_type();
  }
  auto numbers = numbers_of(spec, items);
  if (auto* refusal = std::get_if<CoerceError>(&numbers)) return std::move(*refusal);
  if (auto refusal = check_length(spec, items.size())) return *refusal;
  return CoercedValue::vector(std::get<std::vector<double>>(std::move(numbers)));
}

CoerceResult coerce_matrix(const InputSpec& spec, const InputValue& value) {
  std::vector<std::vector<InputValue>> rows;
  if (value.is_text()) {
    for (std::vector<std::string>& row : read_matrix_text(value.as_text())) rows.push_back(text_items(std::move(row)));
  } else if (auto value_rows_read = value_rows(value)) {
    rows = std::move(*value_rows_read);
  } else {
    return CoerceError::not_of_type();
  }
  CoercedValue::Matrix matrix;
  matrix.reserve(rows.size());
  for (const std::vector<InputValue>& row : rows) {
    auto numbers = numbers_of(spec, row);
    if (auto* refusal = std::get_if<CoerceError>(&numbers)) return std::move(*refusal);
    matrix.push_back(std::get<std::vector<double>>(std::move(numbers)));
  }
  if (matrix.empty() || matrix.front().empty()) return not_rectangular(spec);
  for (const std::vector<double>& row : matrix)
    if (row.size() != matrix.front().size()) return not_rectangular(spec);
  return CoercedValue::matrix(std::move(matrix));
}

}  // namespace qv
