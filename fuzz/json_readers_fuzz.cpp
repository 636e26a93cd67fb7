// Any text to both JSON readers. Where the direct reader reads a text, the
// full reader must read it too, into the same value: the direct reader may
// only decline (and leave the text, and the wording of its error, to the
// full reader).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "json/direct_reader.hpp"
#include "json/json.hpp"

namespace {

[[noreturn]] void disagree(const char* what, std::string_view text) {
  std::fprintf(stderr, "json readers: %s\n%.*s\n", what, int(text.size()), text.data());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::optional<qv::JsonValue> direct = qv::json_parse_direct(text);
  const std::variant<qv::JsonValue, qv::JsonParseError> full = qv::json_parse_full(text);
  if (!direct) return 0;
  const qv::JsonValue* read = std::get_if<qv::JsonValue>(&full);
  if (read == nullptr) disagree("the direct reader read a text the full reader refuses", text);
  if (!(*read == *direct)) disagree("the two readers read different values", text);
  return 0;
}
