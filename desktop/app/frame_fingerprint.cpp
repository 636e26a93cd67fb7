/*
 * Reduces a frame's ImDrawData to one 64-bit value, so that FrameSettling can tell whether two
 * frames drew the same. The display rectangle and scale go in first, then, for each draw list, its
 * vertex and index buffers as raw bytes, its command count and each command field by field. Runs
 * of bytes pass through the standard string hash and are folded in as one word.
 */
#include "frame_fingerprint.hpp"

#include <imgui.h>

#include <bit>
#include <functional>
#include <string_view>

namespace qv::app {
namespace {

class Hash {
 public:
  template <class T>
  void add_bytes(const T* data, std::size_t count) {
    add(std::hash<std::string_view>{}(std::string_view(reinterpret_cast<const char*>(data), count * sizeof(T))));
  }
  // Xor, then multiply by a fixed odd constant, so the order of words changes the result.
  void add(std::uint64_t word) { value_ = (value_ ^ word) * 0x100000001b3ull; }
  // Hashes the float's bit pattern, so 0.0 and -0.0 count as different.
  void add(float x) { add(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(x))); }
  std::uint64_t value() const { return value_; }

 private:
  std::uint64_t value_ = 0xcbf29ce484222325ull;
};

// Field by field: the command struct has padding whose bytes are undefined.
void add_command(Hash& hash, const ImDrawCmd& cmd) {
  for (float x : {cmd.ClipRect.x, cmd.ClipRect.y, cmd.ClipRect.z, cmd.ClipRect.w}) hash.add(x);
  hash.add(reinterpret_cast<std::uintptr_t>(cmd.TextureId));
  // Vertex offset in the high 32 bits and index offset in the low 32 bits, as one word.
  hash.add((std::uint64_t{cmd.VtxOffset} << 32) | cmd.IdxOffset);
  hash.add(std::uint64_t{cmd.ElemCount});
  hash.add(reinterpret_cast<std::uintptr_t>(cmd.UserCallback));
  hash.add(reinterpret_cast<std::uintptr_t>(cmd.UserCallbackData));
}

}  // namespace

std::uint64_t frame_fingerprint(const ImDrawData& draw) {
  Hash hash;
  for (float x : {draw.DisplayPos.x, draw.DisplayPos.y, draw.DisplaySize.x, draw.DisplaySize.y,
                  draw.FramebufferScale.x, draw.FramebufferScale.y})
    hash.add(x);
  for (int i = 0; i < draw.CmdListsCount; ++i) {
    const ImDrawList& list = *draw.CmdLists[i];
    static_assert(sizeof(ImDrawVert) == 5 * 4, "a vertex of floats and a packed colour, without padding");
    hash.add_bytes(list.VtxBuffer.Data, static_cast<std::size_t>(list.VtxBuffer.Size));
    hash.add_bytes(list.IdxBuffer.Data, static_cast<std::size_t>(list.IdxBuffer.Size));
    hash.add(static_cast<std::uint64_t>(list.CmdBuffer.Size));
    for (const ImDrawCmd& cmd : list.CmdBuffer) add_command(hash, cmd);
  }
  return hash.value();
}

}  // namespace qv::app
