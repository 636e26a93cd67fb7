// The "vector" and "matrix" rules: lists and rows of finite numbers, from
// JSON arrays or typed text.
#include "coerce/coerce_rules.hpp"

#include <algorithm>

#include "text/unicode.hpp"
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

// The number of items of a list-like value, or nothing when it is not one.
std::optional<std::size_t> list_size(const InputValue& value) {
  if (!value.is_json()) return std::nullopt;
  const JsonValue& j = value.as_json();
  if (j.is_array()) return j.as_array().size();
  if (j.is_object()) return j.as_object().size();
  return std::nullopt;
}

// A list longer than its input allows is refused before any item is copied
// or read, so that the refusal costs one pass over the value at most.
std::optional<CoerceError> check_max_length_first(const InputSpec& spec, const InputValue& value) {
  if (!spec.max_length) return std::nullopt;
  const std::optional<std::size_t> count = value.is_text() ? count_list_items(value.as_text()) : list_size(value);
  if (!count || *count <= *spec.max_length) return std::nullopt;
  return check_length(spec, *count);
}

// The matrix's shape as read, counted without copying any cell: text rows
// and items (up to the first that passes a limit), or the elements of a
// list-like value and of each of its rows.
// A row that is not list-like counts as empty; the reading refuses it later.
MatrixTextShape matrix_shape(const InputValue& value) {
  if (value.is_text()) return matrix_text_shape(value.as_text(), kMaxMatrixRows, kMaxMatrixColumns);
  MatrixTextShape shape;
  if (!value.is_json()) return shape;
  const JsonValue& j = value.as_json();
  if (j.is_object()) return {j.as_object().size(), 0};
  if (!j.is_array()) return shape;
  shape.rows = j.as_array().size();
  for (const JsonValue& row : j.as_array()) {
    std::size_t width = 0;
    if (row.is_string()) width = utf8_length(row.as_string());
    else if (row.is_array()) width = row.as_array().size();
    else if (row.is_object()) width = row.as_object().size();
    shape.widest_row = std::max(shape.widest_row, width);
  }
  return shape;
}

std::optional<CoerceError> check_matrix_shape(const InputSpec& spec, const InputValue& value) {
  const MatrixTextShape shape = matrix_shape(value);
  if (shape.rows > kMaxMatrixRows)
    return refuse(spec, "allows at most " + std::to_string(kMaxMatrixRows) + " rows");
  if (shape.widest_row > kMaxMatrixColumns)
    return refuse(spec, "allows at most " + std::to_string(kMaxMatrixColumns) + " entries in a row");
  return std::nullopt;
}

CoerceError not_rectangular(const InputSpec& spec) {
  return refuse(spec, "expected a rectangular matrix (rows of equal length)");
}

}  // namespace

CoerceResult coerce_vector(const InputSpec& spec, const InputValue& value) {
  if (auto refusal = check_max_length_first(spec, value)) return *refusal;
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
  if (auto refusal = check_matrix_shape(spec, value)) return *refusal;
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
