// SPDX-FileCopyrightText: 2026 Vormalon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where a session bus can be found on Linux, in the D-Bus library's order:
// the address in the environment, the user's bus in the runtime folder, and
// a bus that dbus-launch started for this X display earlier, which it
// announces through an X selection. The library finds the first two itself;
// for the third it would run dbus-launch, which starts a bus when there is
// none. This looks for that bus itself, and where there is none it gives the
// library an address that it cannot connect to, so that it starts nothing.
// Without a session bus, Qt still finds a screen reader's bus through the
// address that at-spi publishes on the display's root window.
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/session_bus.h"

// The environment is read and written here before the program's first
// thread starts (StartupPreparation); no other thread can see it change.
// NOLINTBEGIN(concurrency-mt-unsafe)
namespace vormalon {

namespace {

bool IsSet(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr && *value != '\0';
}

bool RuntimeFolderHasBus() {
  const char* folder = std::getenv("XDG_RUNTIME_DIR");
  if (folder == nullptr || *folder == '\0') return false;
  struct stat status{};
  const std::string path = std::string(folder) + "/bus";
  return stat(path.c_str(), &status) == 0 && S_ISSOCK(status.st_mode) && status.st_uid == getuid();
}

std::string FirstLine(const char* path) {
  std::ifstream file(path);
  std::string line;
  std::getline(file, line);
  return line;
}

std::string MachineId() {
  std::string id = FirstLine("/var/lib/dbus/machine-id");
  return id.empty() ? FirstLine("/etc/machine-id") : id;
}

std::string UserName() {
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found);
  return found != nullptr ? found->pw_name : std::string();
}

struct ConnectionCloser {
  void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
};
using Connection = std::unique_ptr<xcb_connection_t, ConnectionCloser>;

template <typename Reply>
std::unique_ptr<Reply, decltype(&std::free)> Owned(Reply* reply) {
  return {reply, &std::free};
}

xcb_atom_t ExistingAtom(xcb_connection_t* connection, const std::string& name) {
  const auto cookie =
      xcb_intern_atom(connection, 1, static_cast<uint16_t>(name.size()), name.data());
  const auto reply = Owned(xcb_intern_atom_reply(connection, cookie, nullptr));
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

std::string StringProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property) {
  if (window == XCB_WINDOW_NONE || property == XCB_ATOM_NONE) return {};
  const auto cookie = xcb_get_property(connection, 0, window, property, XCB_ATOM_STRING, 0, 1024);
  const auto reply = Owned(xcb_get_property_reply(connection, cookie, nullptr));
  if (!reply || reply->format != 8) return {};
  const auto* text = static_cast<const char*>(xcb_get_property_value(reply.get()));
  return std::string(text, static_cast<size_t>(xcb_get_property_value_length(reply.get())));
}

// The bus that `dbus-launch --autolaunch` started for this user, machine and
// display: the owner of its selection carries the address.
std::string AutolaunchedBus(xcb_connection_t* connection) {
  const std::string user = UserName(), machine = MachineId();
  if (user.empty() || machine.empty()) return {};
  const xcb_atom_t selection =
      ExistingAtom(connection, "_DBUS_SESSION_BUS_SELECTION_" + user + "_" + machine);
  if (selection == XCB_ATOM_NONE) return {};
  const auto owner = Owned(xcb_get_selection_owner_reply(
      connection, xcb_get_selection_owner(connection, selection), nullptr));
  if (!owner) return {};
  return StringProperty(connection, owner->owner,
                        ExistingAtom(connection, "_DBUS_SESSION_BUS_ADDRESS"));
}

std::string ScreenReaderBus(xcb_connection_t* connection, int screen_number) {
  xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
  for (int i = 0; i < screen_number && screens.rem > 0; ++i) xcb_screen_next(&screens);
  if (screens.rem == 0) return {};
  return StringProperty(connection, screens.data->root, ExistingAtom(connection, "AT_SPI_BUS"));
}

void LookOnDisplay() {
  if (!IsSet("DISPLAY")) return;
  int screen = 0;
  const Connection connection(xcb_connect(nullptr, &screen));
  if (xcb_connection_has_error(connection.get()) != 0) return;
  if (const std::string bus = AutolaunchedBus(connection.get()); !bus.empty()) {
    setenv("DBUS_SESSION_BUS_ADDRESS", bus.c_str(), 1);
    return;
  }
  // Qt reads the root window's address only over a session bus; without
  // one it takes the screen reader's bus from the environment.
  if (IsSet("AT_SPI_BUS_ADDRESS")) return;
  if (const std::string bus = ScreenReaderBus(connection.get(), screen); !bus.empty())
    setenv("AT_SPI_BUS_ADDRESS", bus.c_str(), 1);
}

}  // namespace

void FindSessionBus() {
  if (IsSet("DBUS_SESSION_BUS_ADDRESS") || RuntimeFolderHasBus()) return;
  LookOnDisplay();
  // No transport of that name exists: the library reports the bus as
  // unreachable and starts none.
  if (!IsSet("DBUS_SESSION_BUS_ADDRESS")) setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
}

}  // namespace vormalon
// NOLINTEND(concurrency-mt-unsafe)
