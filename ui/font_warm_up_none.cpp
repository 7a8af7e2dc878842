// Platforms whose fonts come from the system itself: nothing to load early.
#include "ui/font_warm_up.h"

namespace vormalon {

std::thread StartFontWarmUp() { return {}; }

}  // namespace vormalon
