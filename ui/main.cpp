// The program: one window, shown until it is closed.
#include "ui/application.h"
#include "ui/calculator_window.h"
#include "ui/startup_preparation.h"

int main(int argc, char* argv[]) {
  const vormalon::StartupPreparation startup(argc, argv);
  vormalon::Application application(argc, argv);
  vormalon::TForm1 form1(application);
  form1.show();
  // Closing the window, the last one, ends the event loop with status 0.
  return application.exec();
}
