#pragma once
// The application window: GLFW with an OpenGL 3 context and ImGui, running
// the frame update until the window closes.
#include "command_line.hpp"

namespace qv::app {

// The process's exit code: 0 after the window closed, 1 when the window
// could not be opened (with a message on the standard error stream).
int run_window(const StartOptions& options);

}  // namespace qv::app
