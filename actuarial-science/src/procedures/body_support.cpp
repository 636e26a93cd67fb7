/*
 * Thin wrappers that turn runtime results into raised errors, so a body stops at a failed check or
 * finish instead of passing results along.
 */
#include "procedures/body_support.hpp"

#include <string>

#include "procedures/finish_outputs.hpp"
#include "procedures/shared_checks.hpp"

namespace qv::act {

using namespace qv::body;

PyError wrong_arity(std::string_view key, std::size_t expected) {
  return PyError::type(std::string(key) + ": wrong number of inputs (expected " + std::to_string(expected) + ")");
}

// When the condition is false, unwrap raises the error that require returns, ending the body.
void require_that(bool condition, const char* message) { unwrap(require(condition, V(message))); }

bool finite(const V& x) { return static_cast<bool>(unwrap(is_finite(x))); }

// A failure of finish_outputs is raised, not returned.
V finished(std::initializer_list<std::pair<V, V>> outputs) { return unwrap(finish_outputs(dict(outputs))); }

}  // namespace qv::act
