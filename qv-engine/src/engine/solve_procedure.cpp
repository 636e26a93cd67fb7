#include "engine/solve_procedure.hpp"

#include <utility>

#include "engine/error_answers.hpp"
#include "text/echo_text.hpp"
#include "engine/procedure_steps.hpp"
#include "engine/outcome.hpp"
#include "engine/spent_answer.hpp"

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

void solve_procedure_into(Answer& out, const Pack& model, std::string_view key,
                          const std::vector<NamedInput>& inputs) {
  const Procedure* procedure = find_procedure(model, key);
  if (procedure == nullptr) {
    std::string message = "unknown capability '";
    message.append(shorten_echo(key)).append("'");
    out = make_error_answer(Outcome::InvalidInput, message);
    return;
  }
  solve_found_procedure(out, model, *procedure, key, inputs);
}

void solve_found_procedure(Answer& out, const Pack& model, const Procedure& procedure, std::string_view key,
                           const std::vector<NamedInput>& inputs) {
  ReusedWork reused;
  ProcedureWork& work = reused.work;
  work.read.si.reserve(inputs.size());
  work.args.reserve(inputs.size());
  auto refused = [&out](std::optional<Answer>&& refusal) {
    if (!refusal) return false;
    out = std::move(*refusal);
    return true;
  };
  for (const NamedInput& input : inputs)
    if (refused(read_procedure_input(model, procedure, key, input, work))) return;
  if (refused(missing_inputs_answer(procedure, key, work))) return;
  if (refused(check_inputs(procedure, work))) return;
  if (procedure.native)
    compute_native(out, model, procedure, key, work);
  else
    out = compute_expressions(model, procedure, work);
}

Answer solve_procedure(const Pack& model, std::string_view key, const std::vector<NamedInput>& inputs,
                       const std::optional<std::string>& /*target*/) {
  Answer answer = take_spent_answer();
  solve_procedure_into(answer, model, key, inputs);
  return answer;
}

}  // namespace qv
