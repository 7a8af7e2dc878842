// Platforms whose D-Bus library, if any, starts no bus of its own.
#include "app/session_bus.h"

namespace vormalon {

void FindSessionBus() {}

}  // namespace vormalon
