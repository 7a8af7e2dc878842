// Fontconfig reads some seventy configuration files and two dozen caches on
// its first use, about 5 ms, while the main thread mostly waits for the X
// server during the application object's construction. Loading it on a
// second thread meanwhile takes it off the start-up's critical path. Qt then
// finds it loaded; fontconfig initialises its configuration with one atomic
// exchange, so a late thread costs time but cannot do harm.
#include <fontconfig/fontconfig.h>
#include <sched.h>

#include "ui/font_warm_up.h"

namespace vormalon {

namespace {

// A new thread starts on its parent's processor; some kernels leave it there
// until the parent sleeps, and then both take turns on one processor. Every
// processor allowed but that one keeps the thread free to go anywhere else.
void LeaveProcessor(int processor) {
  cpu_set_t allowed;
  if (processor < 0 || sched_getaffinity(0, sizeof allowed, &allowed) != 0) return;
  CPU_CLR(processor, &allowed);
  if (CPU_COUNT(&allowed) > 0) sched_setaffinity(0, sizeof allowed, &allowed);
}

}  // namespace

std::thread StartFontWarmUp() {
  const int parent_processor = sched_getcpu();
  return std::thread([parent_processor] {
    LeaveProcessor(parent_processor);
    FcInit();
  });
}

}  // namespace vormalon
