// A matrix typed as text. The shape, counted without limits that bind,
// must agree with the rows read_matrix_text gives.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "coerce/matrix_text.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto rows = qv::read_matrix_text(text);
  const qv::MatrixTextShape shape = qv::matrix_text_shape(text, size + 1, size + 1);
  std::size_t widest = 0;
  for (const auto& row : rows) widest = std::max(widest, row.size());
  if (shape.rows != rows.size() || shape.widest_row != widest) std::abort();
  // A limit that binds stops the count early, never past the limit plus one.
  const qv::MatrixTextShape small = qv::matrix_text_shape(text, 2, 3);
  if (small.rows > 3) std::abort();
  return 0;
}
