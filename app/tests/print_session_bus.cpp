// SPDX-FileCopyrightText: 2026 Vormalon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs the program's session bus lookup in the environment it is given and
// prints what it leaves for the D-Bus library and the accessibility bridge.
// With "publish ADDRESS" it instead publishes ADDRESS as a screen reader's
// bus on the display's root window, as at-spi does (xprop creates no atoms).
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/session_bus.h"

namespace {

void Print(const char* variable) {
  const char* value = std::getenv(variable);
  std::printf("%s=%s\n", variable, value != nullptr ? value : "(unset)");
}

int Publish(const std::string& address) {
  int screen_number = 0;
  xcb_connection_t* connection = xcb_connect(nullptr, &screen_number);
  if (xcb_connection_has_error(connection) != 0) return 1;
  xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
  for (int i = 0; i < screen_number; ++i) xcb_screen_next(&screens);
  const char name[] = "AT_SPI_BUS";
  xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 0, sizeof name - 1, name), nullptr);
  if (atom == nullptr) return 1;
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, screens.data->root, atom->atom,
                      XCB_ATOM_STRING, 8, static_cast<uint32_t>(address.size()), address.data());
  std::free(atom);
  // A round trip: the property is set before the next client looks.
  xcb_get_input_focus_reply_t* done =
      xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr);
  const int status = done != nullptr ? 0 : 1;
  std::free(done);
  xcb_disconnect(connection);
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "publish") == 0) return Publish(argv[2]);
  vormalon::FindSessionBus();
  Print("DBUS_SESSION_BUS_ADDRESS");
  Print("AT_SPI_BUS_ADDRESS");
  return 0;
}
