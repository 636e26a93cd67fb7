#pragma once
// The fontconfig set-up the SVG renderer draws its text with: the program's
// own DejaVu Sans Book, Bold and Mono, and no system font.

namespace qv::desk {

// Builds the set-up on the first call and makes it current; later calls,
// from any thread, wait for the first and then return at once. The set-up
// lives until the process ends (detached workers may still draw).
void ensure_svg_fonts();

}  // namespace qv::desk
