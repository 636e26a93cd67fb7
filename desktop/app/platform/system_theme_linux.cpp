/*
 * Finds the desktop's light or dark preference by running helper programs. The desktop portal is
 * asked through gdbus first, and gsettings only if that gives no answer. Each helper gets 400 ms,
 * is killed when late, and its output is searched for known tokens; any other output gives no
 * answer. Attaching a console does nothing on this side.
 */
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

#include "platform/system_theme.hpp"

extern char** environ;

namespace qv::app::platform {
namespace {

// The standard output of a helper program, or none when it cannot run, fails
// or does not finish within `limit` (it is then killed): a desktop without a
// settings service must never hold up the window.
std::optional<std::string> run_bounded(const std::vector<std::string>& argv, std::chrono::milliseconds limit) {
  int out[2];
  // Close-on-exec keeps both pipe ends out of the helper. Only the copy dup2 places on its
  // standard output survives the exec.
  if (pipe2(out, O_CLOEXEC) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Standard input and standard error go to /dev/null, so the helper cannot wait for input or
  // print to the terminal.
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent's write end must close, or read would never see end of file and every call would
  // run until the deadline.
  close(out[1]);
  if (spawned != 0) {
    close(out[0]);
    return std::nullopt;
  }
  std::string text;
  const auto deadline = std::chrono::steady_clock::now() + limit;
  bool finished = false;
  while (!finished) {
    // The time left is measured again on each pass, so several reads together still stay within
    // the limit.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    pollfd fd{out[0], POLLIN, 0};
    // A poll timeout or error ends the loop with finished still false, which leads to the kill
    // below.
    if (poll(&fd, 1, static_cast<int>(left.count())) <= 0) break;
    char buffer[256];
    const ssize_t n = read(out[0], buffer, sizeof buffer);
    // Zero means end of file; a read error also ends the loop.
    if (n <= 0) finished = true;
    else text.append(buffer, static_cast<std::size_t>(n));
  }
  close(out[0]);
  int status = 0;
  // Only a helper still running is killed, and every helper is then waited for, so none is left
  // unreaped.
  if (!finished) kill(pid, SIGKILL);
  waitpid(pid, &status, 0);
  // Exiting through a signal or with a non-zero status gives no answer, whatever it printed.
  if (!finished || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return text;
}

// The desktop portal's colour scheme: 1 prefers dark, 2 prefers light, 0 no
// preference. gdbus prints it as "(<<uint32 1>>,)".
std::optional<bool> from_portal() {
  auto text = run_bounded({"gdbus", "call", "--session", "--timeout", "1", "--dest", "org.freedesktop.portal.Desktop",
                           "--object-path", "/org/freedesktop/portal/desktop", "--method",
                           "org.freedesktop.portal.Settings.Read", "org.freedesktop.appearance", "color-scheme"},
                          std::chrono::milliseconds(400));
  if (!text) return std::nullopt;
  if (text->find("uint32 1") != std::string::npos) return true;
  if (text->find("uint32 2") != std::string::npos) return false;
  return std::nullopt;
}

// GNOME's setting: 'prefer-dark', 'prefer-light' or 'default'.
std::optional<bool> from_gsettings() {
  auto text = run_bounded({"gsettings", "get", "org.gnome.desktop.interface", "color-scheme"},
                          std::chrono::milliseconds(400));
  if (!text) return std::nullopt;
  if (text->find("prefer-dark") != std::string::npos) return true;
  if (text->find("prefer-light") != std::string::npos) return false;
  return std::nullopt;
}

}  // namespace

std::optional<bool> system_prefers_dark() {
  // gsettings is asked only when the portal gives no answer, including when it reports no
  // preference.
  if (auto portal = from_portal()) return portal;
  return from_gsettings();
}

// Empty on Linux, where the process already has its standard streams.
void attach_parent_console() {}

}  // namespace qv::app::platform
