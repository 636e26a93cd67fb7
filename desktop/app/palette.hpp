#pragma once
// The ten colours of the current theme, chosen anew every frame from the
// theme flag and handed to the panel contents.
#include <cstdint>

namespace qv::app {

// An opaque colour, 8 bits per channel.
struct Colour {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;
  friend bool operator==(const Colour&, const Colour&) = default;
};

struct Palette {
  Colour background;  // fill of the central area
  Colour panel;       // fill of the top bar and the side panel
  Colour card;        // raised surfaces of the page contents
  Colour border;      // the outline of the top bar and the side panel
  Colour text;        // main text
  Colour muted;       // secondary text
  Colour accent;
  Colour success;     // a solved answer
  Colour error;       // an answer that is not solved, failures
  Colour field;       // background of text fields
};

const Palette& dark_palette();
const Palette& light_palette();
inline const Palette& palette_for(bool dark) { return dark ? dark_palette() : light_palette(); }

}  // namespace qv::app
