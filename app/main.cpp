// SPDX-FileCopyrightText: 2026 Vormalon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program: one window, shown until it is closed.
#include <cstddef>
#include <optional>

#include "app/command_line.h"
#include "app/leave_at_once.h"
#include "app/startup_preparation.h"
#include "ui/application.h"
#include "ui/calculator_window.h"

int main(int argc, char* argv[]) {
  // Before the application object, which would connect to the display.
  const std::optional<int> answered =
      vormalon::AnswerCommandLine({argv, static_cast<std::size_t>(argc)});
  if (answered) return *answered;

  const vormalon::StartupPreparation startup(argc, argv);
  vormalon::Application application(argc, argv);
  vormalon::TForm1 form1(application);
  form1.show();
  // Closing the window, the last one, ends the event loop with status 0.
  const int status = application.exec();
  vormalon::LeaveAtOnceUnderWayland(status);
  return status;
}
