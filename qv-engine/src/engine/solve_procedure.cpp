#include "engine/solve_procedure.hpp"

#include <optional>
#include <utility>

#include "engine/procedure_steps.hpp"

namespace qv {
namespace {

// The working state of a call, kept by the thread from one call to the
// next so that its lists keep their room. A call made while the thread's state is in use (from
// within a native entry) gets a fresh state of its own.
thread_local ProcedureWork t_work;
thread_local bool t_work_in_use = false;

class ReusedWork {
 public:
  ReusedWork() : borrowed_(!t_work_in_use) {
    if (borrowed_)
      t_work_in_use = true;
    else
      own_.emplace();
  }
  // The room made for a request of many inputs is not kept.
  [[gnu::always_inline]] ~ReusedWork() {
    if (!borrowed_) return;
    if (t_work.read.si.capacity() > kKeptInputs) [[unlikely]]
      drop_room();
    t_work_in_use = false;
  }
  ReusedWork(const ReusedWork&) = delete;
  ReusedWork& operator=(const ReusedWork&) = delete;

  ProcedureWork& work() { return borrowed_ ? t_work : *own_; }

 private:
  [[gnu::noinline]] static void drop_room() { t_work = ProcedureWork(); }

  static constexpr std::size_t kKeptInputs = 16;
  bool borrowed_;
  std::optional<ProcedureWork> own_;
};

// Each input read into `work`, or the first refusal.
std::optional<Answer> read_inputs(const Pack& model, const Procedure& procedure, std::string_view key,
                                  const std::vector<NamedInput>& inputs, ProcedureWork& work) {
  work.clear();
  work.read.si.reserve(inputs.size());
  work.args.reserve(inputs.size());
  for (const NamedInput& input : inputs)
    if (std::optional<Answer> refusal = read_procedure_input(model, procedure, key, input, work)) return refusal;
  return std::nullopt;
}

}  // namespace

void solve_found_procedure(Answer& out, const Pack& model, const Procedure& procedure, std::string_view key,
                           const std::vector<NamedInput>& inputs) {
  ReusedWork reused;
  ProcedureWork& work = reused.work();
  auto refused = [&out](std::optional<Answer>&& refusal) {
    if (!refusal) return false;
    out = std::move(*refusal);
    return true;
  };
  if (refused(read_inputs(model, procedure, key, inputs, work))) return;
  // An entry for every declared input leaves none missing.
  if (work.args.size() < procedure.inputs.size() && refused(missing_inputs_answer(procedure, key, work))) return;
  if (refused(check_inputs(procedure, work))) return;
  if (procedure.native)
    compute_native(out, model, procedure, key, work);
  else
    out = compute_expressions(model, procedure, work);
}

}  // namespace qv
