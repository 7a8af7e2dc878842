// SPDX-FileCopyrightText: 2026 Vormalon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Measures a program's start as its user sees it: the time from starting it
// until its window with the given title is mapped, and its peak resident
// memory. The window is then closed as a window manager's close box closes
// it, and the program waited for. bench/run runs it once for each start.
//
// Usage: window_start [-t TIMEOUT_S] TITLE [--] PROGRAM [ARGUMENT...]
//
// Prints one line on standard output:
//   map_ms=M rss_kib=K exit=E close=C
//   M  milliseconds from the start until the window was mapped; "timeout"
//      when it was not within TIMEOUT_S seconds (20 unless told), "none"
//      when the program ended without it
//   K  the program's peak resident memory over its whole run, in KiB
//   E  its exit status, or sigN for the signal that ended it
//   C  how it ended: delete (on the close request), term or kill (signalled
//      when it did not end in time), self (before it was asked to)
// Exits with 0 when the window was mapped, 1 when it was not, 2 when the
// measurement could not be made.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <poll.h>
// glibc 2.36 (Debian 12) declares pidfd_open without C linkage for C++.
extern "C" {
#include <sys/pidfd.h>
}
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace {

double Seconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

int Usage() {
  std::fprintf(stderr, "usage: window_start [-t TIMEOUT_S] TITLE [--] PROGRAM [ARGUMENT...]\n");
  return 2;
}

pid_t child = 0;

// A window may be gone by the time we ask about it; that is no failure of
// the measurement, and Xlib's default handler would end us with the
// program still running.
int IgnoreError(Display* display, XErrorEvent* error) {
  if (error->error_code != BadWindow) {
    char text[128];
    XGetErrorText(display, error->error_code, text, sizeof text);
    std::fprintf(stderr, "window_start: X error ignored: %s\n", text);
  }
  return 0;
}

int LoseDisplay(Display*) {
  std::fprintf(stderr, "window_start: the display went away\n");
  if (child > 0) kill(child, SIGKILL);
  std::exit(2);
}

// The title as Qt and GTK set it (UTF-8), else the older WM_NAME, converted.
std::optional<std::string> Title(Display* display, Window window) {
  const Atom net_wm_name = XInternAtom(display, "_NET_WM_NAME", False);
  const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display, window, net_wm_name, 0, 1024, False, utf8, &type, &format, &count,
                         &after, &data) == Success &&
      data != nullptr) {
    std::optional<std::string> title;
    if (type == utf8 && format == 8) title.emplace(reinterpret_cast<const char*>(data), count);
    XFree(data);
    if (title) return title;
  }
  XTextProperty text{};
  if (XGetWMName(display, window, &text) == 0) return std::nullopt;
  std::optional<std::string> title;
  char** list = nullptr;
  int lines = 0;
  if (Xutf8TextPropertyToTextList(display, &text, &list, &lines) >= Success && lines > 0) {
    title.emplace(list[0]);
  }
  if (list != nullptr) XFreeStringList(list);
  XFree(text.value);
  return title;
}

// Waits until the program has ended, at most `seconds`; true when it has.
bool AwaitEnd(int pidfd, double seconds) {
  pollfd end{pidfd, POLLIN, 0};
  const double until = Seconds() + seconds;
  for (;;) {
    const double left = until - Seconds();
    if (left <= 0) return false;
    const int ready = poll(&end, 1, static_cast<int>(left * 1000) + 1);
    if (ready > 0) return true;
    if (ready < 0 && errno != EINTR) return false;
  }
}

struct Watch {
  Display* display;
  std::string_view title;
  std::unordered_map<Window, bool> mapped;  // the top-level windows made since the start
  Window found = None;

  void Check(Window window) {
    if (found == None && mapped[window] && Title(display, window) == title) found = window;
  }

  void Handle(const XEvent& event) {
    switch (event.type) {
      case CreateNotify: {
        const Window window = event.xcreatewindow.window;
        if (event.xcreatewindow.parent != DefaultRootWindow(display)) return;
        // Under a window manager the window is mapped inside its frame, which
        // the root never hears of; the window itself tells, from now on.
        XSelectInput(display, window, StructureNotifyMask | PropertyChangeMask);
        XWindowAttributes attributes{};
        mapped[window] = XGetWindowAttributes(display, window, &attributes) != 0 &&
                         attributes.map_state != IsUnmapped;
        Check(window);
        return;
      }
      case MapNotify: {
        const Window window = event.xmap.window;
        if (!mapped.contains(window)) return;
        mapped[window] = true;
        Check(window);
        return;
      }
      case UnmapNotify:
        if (mapped.contains(event.xunmap.window)) mapped[event.xunmap.window] = false;
        return;
      case DestroyNotify:
        mapped.erase(event.xdestroywindow.window);
        return;
      case PropertyNotify:
        // A title set only after the window was mapped counts from then on.
        if (mapped.contains(event.xproperty.window)) Check(event.xproperty.window);
        return;
      default:
        return;
    }
  }
};

// What a window manager's close box sends; false when the window does not
// take it.
bool RequestClose(Display* display, Window window) {
  const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
  const Atom delete_window = XInternAtom(display, "WM_DELETE_WINDOW", False);
  Atom* offered = nullptr;
  int count = 0;
  bool takes = false;
  if (XGetWMProtocols(display, window, &offered, &count) != 0) {
    for (int i = 0; i < count; ++i) takes = takes || offered[i] == delete_window;
    XFree(offered);
  }
  if (!takes) return false;
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = protocols;
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(delete_window);
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display, window, False, NoEventMask, &event);
  XFlush(display);
  return true;
}

}  // namespace

int main(int argc, char* argv[]) {
  double timeout = 20;
  int next = 1;
  if (next + 1 < argc && std::strcmp(argv[next], "-t") == 0) {
    char* end = nullptr;
    timeout = std::strtod(argv[next + 1], &end);
    if (end == argv[next + 1] || *end != '\0' || !(timeout > 0)) return Usage();
    next += 2;
  }
  if (next >= argc) return Usage();
  const std::string_view title = argv[next++];
  if (next < argc && std::strcmp(argv[next], "--") == 0) ++next;
  if (next >= argc) return Usage();
  char** const program = argv + next;

  // The program is forked before we connect to the display, so that it
  // inherits next to nothing of ours that would count in its peak memory,
  // and held until we listen, so that no window of it can come unheard.
  int go[2];
  if (pipe2(go, O_CLOEXEC) != 0) {
    std::perror("window_start: pipe");
    return 2;
  }
  child = fork();
  if (child < 0) {
    std::perror("window_start: fork");
    return 2;
  }
  if (child == 0) {
    close(go[1]);
    char byte = 0;
    if (read(go[0], &byte, 1) != 1) _exit(127);
    // Our standard output carries the report alone.
    dup2(STDERR_FILENO, STDOUT_FILENO);
    execvp(program[0], program);
    std::fprintf(stderr, "window_start: cannot start %s: %s\n", program[0], std::strerror(errno));
    _exit(127);
  }
  close(go[0]);
  const int pidfd = static_cast<int>(pidfd_open(child, 0));

  XSetErrorHandler(IgnoreError);
  XSetIOErrorHandler(LoseDisplay);
  Display* const display = XOpenDisplay(nullptr);
  if (display == nullptr || pidfd < 0) {
    std::fprintf(stderr, "window_start: %s\n",
                 display == nullptr ? "cannot open the display" : "cannot watch the program");
    close(go[1]);  // the program, never started, ends on this
    waitpid(child, nullptr, 0);
    return 2;
  }
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, False);

  const double start = Seconds();
  if (write(go[1], "!", 1) != 1) {
    std::perror("window_start: starting the program");
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return 2;
  }
  close(go[1]);

  Watch watch{display, title, {}};
  double mapped_at = 0;
  bool ended = false;
  pollfd ready[2] = {{ConnectionNumber(display), POLLIN, 0}, {pidfd, POLLIN, 0}};
  for (;;) {
    // Drained once more after the program ended, for a window it mapped
    // just before.
    while (watch.found == None && XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      mapped_at = Seconds();
      watch.Handle(event);
    }
    if (watch.found != None || ended) break;
    const double left = start + timeout - Seconds();
    if (left <= 0) break;
    if (poll(ready, 2, static_cast<int>(left * 1000) + 1) < 0 && errno != EINTR) {
      std::perror("window_start: poll");
      break;
    }
    ended = (ready[1].revents & POLLIN) != 0;
  }

  const char* close_by = "self";
  if (!ended) {
    close_by = "term";
    if (watch.found != None && RequestClose(display, watch.found) && AwaitEnd(pidfd, timeout)) {
      close_by = "delete";
    } else {
      kill(child, SIGTERM);
      if (!AwaitEnd(pidfd, 5)) {
        kill(child, SIGKILL);
        close_by = "kill";
      }
    }
  }
  int status = 0;
  rusage usage{};
  while (wait4(child, &status, 0, &usage) < 0 && errno == EINTR) {
  }
  XCloseDisplay(display);

  char map_ms[32];
  if (watch.found != None) {
    std::snprintf(map_ms, sizeof map_ms, "%.1f", (mapped_at - start) * 1000);
  } else {
    std::snprintf(map_ms, sizeof map_ms, "%s", ended ? "none" : "timeout");
  }
  char exit_status[16];
  if (WIFSIGNALED(status)) {
    std::snprintf(exit_status, sizeof exit_status, "sig%d", WTERMSIG(status));
  } else {
    std::snprintf(exit_status, sizeof exit_status, "%d", WEXITSTATUS(status));
  }
  std::printf("map_ms=%s rss_kib=%ld exit=%s close=%s\n", map_ms, usage.ru_maxrss, exit_status,
              close_by);
  return watch.found != None ? 0 : 1;
}
