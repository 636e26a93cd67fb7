#pragma once
// The application window: GLFW with an OpenGL 3 context and ImGui, running
// the frame update until the window closes.
#include "command_line.hpp"

struct ImGuiIO;

namespace qv::app {

// The toolkit's settings of the window: no files written, and a steady text
// cursor, so that a window whose text box has the focus draws the same frame
// after frame and needs no redraw while nothing happens.
void configure_window_io(ImGuiIO& io);

// The process's exit code: 0 after the window closed, 1 when the window
// could not be opened (with a message on the standard error stream).
int run_window(const StartOptions& options);

}  // namespace qv::app
