#include "ui/startup_preparation.h"

#include "ui/platform_theme_choice.h"
#include "ui/session_bus.h"

namespace vormalon {

StartupPreparation::StartupPreparation(int argc, char** argv)
    // First, so that the fonts load while everything after it runs, the
    // look for a bus on the display included.
    : font_warm_up_(FontWarmUp::Start()) {
  ChoosePlatformTheme(argc, argv);
  FindSessionBus();
}

}  // namespace vormalon
