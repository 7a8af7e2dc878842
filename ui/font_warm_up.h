#pragma once

#include <thread>

namespace vormalon {

// Starts loading the system's font configuration on a thread of its own, so
// that it is ready by the time the first text is laid out; the caller joins
// the thread. Where fonts are not configured that way, the thread returned
// is empty (not joinable).
std::thread StartFontWarmUp();

}  // namespace vormalon
