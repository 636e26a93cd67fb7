// A list typed as text, read by the input reader (split_list_text and its
// count) and by the question reader (parse_list_text). The count must agree
// with the items the split gives.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "ask/list_text.hpp"
#include "coerce/list_text.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (qv::count_list_items(text) != qv::split_list_text(text).size()) std::abort();
  if (auto list = qv::ask::parse_list_text(text)) (void)qv::ask::list_depth(*list);
  return 0;
}
