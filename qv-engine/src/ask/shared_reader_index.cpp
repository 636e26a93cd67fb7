/*
 * Keeps a process-wide cache of reading indexes, keyed by the model's address and a SipHash-1-3
 * fingerprint of part of its content. shared_reader_index computes the fingerprint, looks it up
 * under the lock, builds on a miss outside the lock, then stores the result. At most
 * kReaderIndexCacheSize entries are kept, dropping the oldest first. Once a store throws, the
 * cache is marked broken and every later call builds a fresh index.
 */
#include "ask/shared_reader_index.hpp"

#include <deque>
#include <mutex>
#include <string>

#include "ask/build_reader_index.hpp"
#include "ask/siphash.hpp"

namespace qv::ask {

namespace {

struct CacheEntry {
  const Pack* model;
  std::uint64_t fingerprint;
  std::shared_ptr<const ReaderIndex> index;
};

struct ReaderIndexCache {
  std::mutex lock;
  std::deque<CacheEntry> entries;  // oldest first
  // Set when a holder of the lock failed half-way: the list may be damaged,
  // so it is no longer read or written.
  bool broken = false;
};

ReaderIndexCache& cache() {
  // Never destroyed: detached workers may still search while the program exits.
  static auto* c = new ReaderIndexCache;
  return *c;
}

void append_text(std::string& bytes, const std::string& text) {
  bytes += text;
  // The separator keeps neighbouring texts apart, so "ab","c" and "a","bc" give different bytes.
  bytes += '\xFF';
}

void append_count(std::string& bytes, std::uint64_t n) {
  char little_endian[8];
  // The count is written as 8 little-endian bytes, whatever the host's byte order.
  for (int i = 0; i < 8; ++i) little_endian[i] = char((n >> (8 * i)) & 0xFF);
  bytes.append(little_endian, 8);
}

std::shared_ptr<const ReaderIndex> cached(ReaderIndexCache& c, const Pack& model, std::uint64_t fingerprint) {
  std::lock_guard guard(c.lock);
  if (c.broken) return nullptr;
  for (const CacheEntry& e : c.entries)
    if (e.model == &model && e.fingerprint == fingerprint) return e.index;
  return nullptr;
}

void remember(ReaderIndexCache& c, const Pack& model, std::uint64_t fingerprint,
              const std::shared_ptr<const ReaderIndex>& index) {
  std::lock_guard guard(c.lock);
  if (c.broken) return;
  try {
    // Two threads that missed at once both append, so one model may hold two entries.
    if (c.entries.size() >= kReaderIndexCacheSize) c.entries.pop_front();
    c.entries.push_back({&model, fingerprint, index});
  } catch (...) {
    c.broken = true;
  }
}

}  // namespace

std::uint64_t reader_index_fingerprint(const Pack& model) {
  // Sized once: every search and question computes this.
  std::size_t size = model.model.size() + model.version.size() + 10 + 32 * model.procedures.size();
  for (const Relation& r : model.relations) size += r.key.size() + 1;
  for (const Procedure& p : model.procedures) size += p.key.size() + p.name.size() + 2;
  std::string bytes;
  bytes.reserve(size);
  append_text(bytes, model.model);
  append_text(bytes, model.version);
  append_count(bytes, model.forms.size());
  for (const Relation& r : model.relations) append_text(bytes, r.key);
  for (const Procedure& p : model.procedures) {
    append_text(bytes, p.key);
    append_text(bytes, p.name);
    append_count(bytes, p.templates.size());
    append_count(bytes, p.inputs.size());
  }
  return siphash13(bytes);
}

std::shared_ptr<const ReaderIndex> shared_reader_index(const Pack& model) {
  const std::uint64_t fingerprint = reader_index_fingerprint(model);
  ReaderIndexCache& c = cache();
  if (std::shared_ptr<const ReaderIndex> hit = cached(c, model, fingerprint)) return hit;
  // Built outside the lock, so a slow build blocks no other lookup.
  auto index = std::make_shared<const ReaderIndex>(build_reader_index(model));
  remember(c, model, fingerprint, index);
  return index;
}

}  // namespace qv::ask
