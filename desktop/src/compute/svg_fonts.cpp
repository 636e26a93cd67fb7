#include "compute/svg_fonts.hpp"

#include <fontconfig/fontconfig.h>
#include <sys/mman.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <mutex>
#include <string>
#include <string_view>

#include "fonts/embedded_fonts.hpp"

namespace qv::desk {

namespace {

// Figures name "serif", "sans-serif", "monospace" or nothing; all of them,
// and the renderer's own default family, resolve to the faces we carry.
constexpr std::string_view kFamilyRules = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <alias binding="same"><family>sans-serif</family><prefer><family>DejaVu Sans</family></prefer></alias>
  <alias binding="same"><family>serif</family><prefer><family>DejaVu Sans</family></prefer></alias>
  <alias binding="same"><family>system-ui</family><prefer><family>DejaVu Sans</family></prefer></alias>
  <alias binding="same"><family>monospace</family><prefer><family>DejaVu Sans Mono</family></prefer></alias>
  <alias binding="same"><family>ui-monospace</family><prefer><family>DejaVu Sans Mono</family></prefer></alias>
  <match target="pattern">
    <edit name="family" mode="append_last"><string>DejaVu Sans</string></edit>
  </match>
</fontconfig>
)";

constexpr std::array<FontFace, 3> kFigureFaces = {FontFace::SansBook, FontFace::SansBold, FontFace::SansMono};

bool write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// The face as an anonymous in-memory file; fontconfig and FreeType open it
// by its /proc path whenever they need it, so the descriptor stays open.
void add_face(FcConfig* config, FontFace face) {
  const int fd = ::memfd_create(std::string(font_file_name(face)).c_str(), MFD_CLOEXEC);
  if (fd < 0 || !write_all(fd, font_bytes(face))) {
    std::fprintf(stderr, "cannot hold the font %s in memory\n", std::string(font_file_name(face)).c_str());
    return;
  }
  const std::string path = "/proc/self/fd/" + std::to_string(fd);
  FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(path.c_str()));
}

void build_svg_fonts() {
  // A fresh configuration has no font folder, so no system face is scanned.
  FcConfig* config = FcConfigCreate();
  FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(kFamilyRules.data()), FcTrue);
  for (FontFace face : kFigureFaces) add_face(config, face);
  // Held for the life of the process, on purpose: never destroyed.
  FcConfigSetCurrent(config);
}

}  // namespace

void ensure_svg_fonts() {
  static std::once_flag once;
  std::call_once(once, build_svg_fonts);
}

}  // namespace qv::desk
