#pragma once
// The reading index of a loaded model from the process-wide cache: built on
// the first request for a model's content, shared read-only afterwards.
#include <cstdint>
#include <memory>

#include "ask/reader_index.hpp"
#include "pack/pack.hpp"

namespace qv::ask {

// Models the cache keeps; the oldest entry makes way for a new one.
inline constexpr std::size_t kReaderIndexCacheSize = 64;

// Never fails. Any thread may call it; the index is never built under the
// cache lock, so two threads that miss at once both build one.
std::shared_ptr<const ReaderIndex> shared_reader_index(const Pack& model);

// The content fingerprint the cache tells models apart by: the model id,
// version, count of documented questions, formula keys, and each
// procedure's key, name, template count and input count.
std::uint64_t reader_index_fingerprint(const Pack& model);

}  // namespace qv::ask
