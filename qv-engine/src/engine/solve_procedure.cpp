#include "engine/solve_procedure.hpp"

#include <utility>

#include "engine/error_answers.hpp"
#include "text/echo_text.hpp"
#include "engine/procedure_steps.hpp"
#include "engine/outcome.hpp"

namespace qv {
namespace {

const Procedure* find_procedure(const Pack& model, std::string_view key) {
  for (const Procedure& p : model.procedures)
    if (p.key == key) return &p;
  return nullptr;
}

// The working state of a call, in the storage of the thread's last one:
// its lists keep their room from one call to the next.
thread_local ProcedureWork t_spare_work;

struct ReusedWork {
  ProcedureWork work = std::move(t_spare_work);
  ReusedWork() {
    work.read.si.clear();
    work.read.text_inputs.clear();
    work.args.clear();
  }
  // The room made for a request of many inputs is not kept.
  ~ReusedWork() {
    if (work.read.si.capacity() <= kKeptInputs) t_spare_work = std::move(work);
  }
  static constexpr std::size_t kKeptInputs = 16;
  ReusedWork(const ReusedWork&) = delete;
  ReusedWork& operator=(const ReusedWork&) = delete;
};

}  // namespace

Answer solve_procedure(const Pack& model, std::string_view key, const std::vector<NamedInput>& inputs,
                       const std::optional<std::string>& /*target*/) {
  const Procedure* procedure = find_procedure(model, key);
  if (procedure == nullptr) {
    std::string message = "unknown capability '";
    message.append(shorten_echo(key)).append("'");
    return make_error_answer(Outcome::InvalidInput, message);
  }

  ReusedWork reused;
  ProcedureWork& work = reused.work;
  work.read.si.reserve(inputs.size());
  work.args.reserve(inputs.size());
  for (const NamedInput& input : inputs)
    if (auto refusal = read_procedure_input(model, *procedure, key, input, work)) return std::move(*refusal);
  if (auto refusal = missing_inputs_answer(*procedure, key, work)) return std::move(*refusal);

  if (auto refusal = check_inputs(*procedure, work)) return std::move(*refusal);
  return procedure->native ? compute_native(model, *procedure, key, work)
                           : compute_expressions(model, *procedure, work);
}

}  // namespace qv
