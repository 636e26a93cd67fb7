#include "ask/capability_kind.hpp"

namespace qv::ask {

std::string_view capability_kind_name(CapabilityKind kind) {
  switch (kind) {
    case CapabilityKind::Formula: return "formula";
    case CapabilityKind::Procedure: return "procedure";
  }
  return "procedure";  // not reached: every enumerator is listed above
}

}  // namespace qv::ask
