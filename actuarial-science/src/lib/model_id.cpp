// The built-in model's identity; registration and loading come beside it.
namespace qv::act {
extern const char* const kModelId;
const char* const kModelId = "actuarial_science";
}  // namespace qv::act
