/*
 * Builds six DejaVu font files into the program's read-only data and hands them out as byte views.
 * Each QV_EMBED_FONT use places one file between a start label and an end label. font_bytes turns
 * a label pair into a string_view over the file's bytes, and font_file_name gives the file name
 * embedded for each face. The switches and the macro uses must name the same files.
 */
#include "fonts/embedded_fonts.hpp"

// The font files are pulled into the read-only data of this object by the
// assembler; QV_DEJAVU_DIR names their folder at build time.
#define QV_EMBED_FONT(symbol, file)                                        \
  __asm__(".section .rodata\n"                                             \
          ".balign 16\n"                                                   \
          ".global " #symbol "\n" #symbol ":\n"                            \
          ".incbin \"" QV_DEJAVU_DIR "/" file "\"\n"                       \
          ".global " #symbol "_end\n" #symbol "_end:\n"                    \
          ".previous\n");                                                  \
  extern "C" const unsigned char symbol[];                                 \
  extern "C" const unsigned char symbol##_end[];

// The extern "C" declarations let C++ refer to the unmangled labels the assembler defines; the end
// label sits right after the included bytes, so end minus start is the file's size.
QV_EMBED_FONT(qv_font_sans_book, "DejaVuSans.ttf")
QV_EMBED_FONT(qv_font_sans_bold, "DejaVuSans-Bold.ttf")
QV_EMBED_FONT(qv_font_sans_mono, "DejaVuSansMono.ttf")
QV_EMBED_FONT(qv_font_serif_book, "DejaVuSerif.ttf")
QV_EMBED_FONT(qv_font_serif_italic, "DejaVuSerif-Italic.ttf")
QV_EMBED_FONT(qv_font_serif_bold, "DejaVuSerif-Bold.ttf")

namespace qv::desk {

namespace {

std::string_view span_of(const unsigned char* begin, const unsigned char* end) {
  // The pointer difference is the byte count; the bytes have static storage, so the view stays
  // valid for the whole run.
  return {reinterpret_cast<const char*>(begin), static_cast<std::size_t>(end - begin)};
}

}  // namespace

std::string_view font_bytes(FontFace face) {
  switch (face) {
    case FontFace::SansBook: return span_of(qv_font_sans_book, qv_font_sans_book_end);
    case FontFace::SansBold: return span_of(qv_font_sans_bold, qv_font_sans_bold_end);
    case FontFace::SansMono: return span_of(qv_font_sans_mono, qv_font_sans_mono_end);
    case FontFace::SerifBook: return span_of(qv_font_serif_book, qv_font_serif_book_end);
    case FontFace::SerifItalic: return span_of(qv_font_serif_italic, qv_font_serif_italic_end);
    case FontFace::SerifBold: return span_of(qv_font_serif_bold, qv_font_serif_bold_end);
  }
  // Reached only for a value outside the six faces, and gives an empty view.
  return {};
}

std::string_view font_file_name(FontFace face) {
  switch (face) {
    case FontFace::SansBook: return "DejaVuSans.ttf";
    case FontFace::SansBold: return "DejaVuSans-Bold.ttf";
    case FontFace::SansMono: return "DejaVuSansMono.ttf";
    case FontFace::SerifBook: return "DejaVuSerif.ttf";
    case FontFace::SerifItalic: return "DejaVuSerif-Italic.ttf";
    case FontFace::SerifBold: return "DejaVuSerif-Bold.ttf";
  }
  return {};
}

}  // namespace qv::desk
