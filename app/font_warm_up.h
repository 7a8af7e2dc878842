// SPDX-FileCopyrightText: 2026 Vormalon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>

namespace vormalon {

// Loads the system's font configuration on a thread of its own, so that it
// is ready by the time the first text is laid out. The thread is joined when
// this is destroyed.
class FontWarmUp {
 public:
  // Used on Linux, where fontconfig configures the fonts.
  static std::unique_ptr<FontWarmUp> Start();

  virtual ~FontWarmUp() = default;
};

}  // namespace vormalon
