// SPDX-FileCopyrightText: 2026 Vormalon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Fontconfig reads some seventy configuration files and two dozen caches on
// its first use, about 5 ms, while the main thread mostly waits for the X
// server during the application object's construction. Loading it on a
// second thread meanwhile takes it off the start-up's critical path. Qt then
// finds it loaded; fontconfig initialises its configuration with one atomic
// exchange, so a late thread costs time but cannot do harm.
#include <fontconfig/fontconfig.h>
#include <pthread.h>
#include <sched.h>

#include "app/font_warm_up.h"

namespace vormalon {

namespace {

void* LoadFontConfiguration(void*) {
  FcInit();
  return nullptr;
}

// A new thread starts on its creator's processor, and some kernels leave it
// waiting there until the creator sleeps, by which time Qt needs the fonts.
// Any processor allowed but the creator's own lets it run at once, and
// anywhere else; with one processor, it shares that one.
bool AvoidThisProcessor(pthread_attr_t& attributes) {
  cpu_set_t allowed;
  const int here = sched_getcpu();
  if (here < 0 || sched_getaffinity(0, sizeof allowed, &allowed) != 0) return false;
  CPU_CLR(here, &allowed);
  return CPU_COUNT(&allowed) > 0 &&
         pthread_attr_setaffinity_np(&attributes, sizeof allowed, &allowed) == 0;
}

class FontconfigWarmUp final : public FontWarmUp {
 public:
  FontconfigWarmUp() {
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    AvoidThisProcessor(attributes);
    started_ = pthread_create(&thread_, &attributes, LoadFontConfiguration, nullptr) == 0;
    pthread_attr_destroy(&attributes);
  }

  ~FontconfigWarmUp() override {
    if (started_) pthread_join(thread_, nullptr);
  }

  FontconfigWarmUp(const FontconfigWarmUp&) = delete;
  FontconfigWarmUp& operator=(const FontconfigWarmUp&) = delete;

 private:
  pthread_t thread_{};
  bool started_ = false;
};

}  // namespace

std::unique_ptr<FontWarmUp> FontWarmUp::Start() { return std::make_unique<FontconfigWarmUp>(); }

}  // namespace vormalon
