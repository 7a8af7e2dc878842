// SPDX-FileCopyrightText: 2026 Vormalon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Preloaded into the program (LD_PRELOAD) by check_environment_final: writes
// a line to the file named by VORMALON_ENVIRONMENT_LOG for every thread
// started ("thread FILE", the file its code is in: the program's own or a
// library's) and every change to the environment ("setenv NAME", "unsetenv
// NAME", "putenv NAME", "clearenv"; "unset-absent NAME" for the removal of a
// name that is not there, which changes nothing), in the order they happen,
// then does what was asked. Changing the environment while another
// thread may read it (getenv) is undefined: glibc moves the entries in place.
#include <dlfcn.h>
#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>

namespace {

int log_file = -1;
std::mutex log_mutex;

__attribute__((constructor)) void OpenLog() {
  if (const char* path = std::getenv("VORMALON_ENVIRONMENT_LOG"))
    log_file = open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
}

void Log(const char* what, const char* name) {
  if (log_file < 0) return;
  std::string line = what;
  if (name != nullptr) line.append(" ").append(name, std::strcspn(name, "="));
  line += '\n';
  const std::lock_guard<std::mutex> lock(log_mutex);
  [[maybe_unused]] const ssize_t written = write(log_file, line.data(), line.size());
}

template <typename Function>
Function Next(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" {

int setenv(const char* name, const char* value, int overwrite) noexcept {
  static const auto next = Next<int (*)(const char*, const char*, int)>("setenv");
  Log("setenv", name);
  return next(name, value, overwrite);
}

int unsetenv(const char* name) noexcept {
  static const auto next = Next<int (*)(const char*)>("unsetenv");
  Log(std::getenv(name) != nullptr ? "unsetenv" : "unset-absent", name);
  return next(name);
}

int putenv(char* assignment) noexcept {
  static const auto next = Next<int (*)(char*)>("putenv");
  Log("putenv", assignment);
  return next(assignment);
}

int clearenv() noexcept {
  static const auto next = Next<int (*)()>("clearenv");
  Log("clearenv", nullptr);
  return next();
}

int pthread_create(pthread_t* thread, const pthread_attr_t* attributes, void* (*start)(void*),
                   void* argument) noexcept {
  static const auto next =
      Next<int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*)>("pthread_create");
  Dl_info where{};
  const bool found =
      dladdr(reinterpret_cast<void*>(start), &where) != 0 && where.dli_fname != nullptr;
  Log("thread", found ? where.dli_fname : "?");
  return next(thread, attributes, start, argument);
}

}  // extern "C"
