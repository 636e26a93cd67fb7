// Placeholder until formula capabilities are built: a relation key is
// answered as a defect of the engine.
#include "engine/error_answers.hpp"
#include "engine/solve_relation.hpp"

namespace qv {

Answer solve_relation(const Pack&, const Relation&, const std::vector<NamedInput>&,
                      const std::optional<std::string>&) {
  return internal_error_answer();
}

}  // namespace qv
