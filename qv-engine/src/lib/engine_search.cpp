#include "lib/engine_search.hpp"

#include <new>

#include "ask/capability_search.hpp"
#include "ask/shared_reader_index.hpp"

namespace qv {

std::string engine_search(const Pack& model, std::string_view query, std::size_t limit) {
  try {
    const auto index = ask::shared_reader_index(model);
    return ask::search_capabilities(*index, query, limit);
  } catch (const std::bad_alloc&) {
    return "[]";  // no memory to search with: nothing found
  }
}

}  // namespace qv
