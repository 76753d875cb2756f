#include "app/Host.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <thread>

#include "app/HostOptions.h"
#include "app/Startup.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Random.h"
#include "platform/engine/Startup.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"

namespace app {

namespace {
volatile std::sig_atomic_t interrupted = 0;
void OnSignal(int) { interrupted = 1; }

bool HasDisplay() {
  const char* x = std::getenv("DISPLAY");
  const char* w = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (w && *w);
}
}  // namespace

int RunHost(const std::vector<std::string>& args) {
  ParseResult parsed = ParseOptions(args);
  if (!parsed.options) {
    std::cerr << "chaincrawl: " << parsed.error << "\n\n" << Usage();
    return 2;
  }
  const HostOptions& o = *parsed.options;
  if (o.help) {
    std::cout << Usage();
    return 0;
  }

  if (!o.logFile.empty() && !engine::Debug::OpenLogFile(o.logFile)) return 1;
  engine::Debug::SetCaptureEnabled(false);  // a long run keeps no lines in memory
  if (!o.dataDir.empty()) engine::Application::SetPersistentDataPath(o.dataDir);
  if (o.seed) engine::Random::InitState(*o.seed);
  if (!o.headless)
    engine::Debug::Log(HasDisplay() ? "The window host is not part of this build; running headless."
                                    : "No display found; running headless.");

  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);

  Configure(o);
  RegisterLibraries();
  engine::Startup::Run();

  using clock = std::chrono::steady_clock;
  auto next = clock::now();
  const auto frameTime = std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(o.dt));
  long frames = 0;
  while (!interrupted && !engine::World::QuitRequested()) {
    if (o.frames && frames >= *o.frames) break;
    if (o.seconds && engine::Time::unscaledTimeAsDouble() + 1e-9 >= *o.seconds) break;
    engine::World::Step(o.dt);
    ++frames;
    if (o.realtime) {
      next += frameTime;
      std::this_thread::sleep_until(next);
    }
  }
  const int code = engine::World::QuitCode();
  engine::World::Reset();
  engine::Debug::CloseLogFile();
  return code;
}

}  // namespace app
