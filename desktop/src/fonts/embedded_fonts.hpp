#pragma once
// The DejaVu faces the program carries inside itself, so that neither the
// figures nor the window ever read a font file from the system.
#include <array>
#include <string_view>

namespace qv::desk {

enum class FontFace {
  SansBook,
  SansBold,
  SansMono,
  SerifBook,
  SerifItalic,
  SerifBold,
};

inline constexpr std::array<FontFace, 6> kAllFontFaces = {
    FontFace::SansBook,  FontFace::SansBold,    FontFace::SansMono,
    FontFace::SerifBook, FontFace::SerifItalic, FontFace::SerifBold,
};

// The face's TrueType file, as built into the program; static storage.
std::string_view font_bytes(FontFace face);

// The face's file name, for messages and the fontconfig registration.
std::string_view font_file_name(FontFace face);

}  // namespace qv::desk
