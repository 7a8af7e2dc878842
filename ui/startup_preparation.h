#pragma once

#include <thread>

namespace vormalon {

// What the program arranges before its application object exists: the
// platform theme it asks Qt for, the session bus it may use, and the font
// configuration, loaded on a second thread while Qt connects to the display.
// Lives as long as main, which it must outlive the font thread of.
class StartupPreparation {
 public:
  StartupPreparation(int argc, char** argv);
  ~StartupPreparation();

  StartupPreparation(const StartupPreparation&) = delete;
  StartupPreparation& operator=(const StartupPreparation&) = delete;

 private:
  std::thread font_warm_up_;
};

}  // namespace vormalon
