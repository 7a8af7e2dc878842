// Platforms whose fonts come from the system itself: nothing to load early.
#include "app/font_warm_up.h"

namespace vormalon {

std::unique_ptr<FontWarmUp> FontWarmUp::Start() { return nullptr; }

}  // namespace vormalon
