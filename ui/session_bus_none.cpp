// Platforms whose D-Bus library, if any, starts no bus of its own.
#include "ui/session_bus.h"

namespace vormalon {

void FindSessionBus() {}

}  // namespace vormalon
