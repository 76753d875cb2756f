#include "app/Host.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string_view>
#include <thread>

#include "app/Autoplay.h"
#include "app/AutoplayLevel.h"
#include "app/AutoplayLookup.h"
#include "app/AutoplaySession.h"
#include "app/RunInvariants.h"
#include "app/LevelRunReport.h"
#include "app/HostOptions.h"
#include "app/HostSceneReport.h"
#include "app/Startup.h"
#include "debug/options/DebugCommandLine.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Files.h"
#include "platform/engine/Random.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Startup.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/engine/input/Screen.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/http/HttpClient.h"
#include "platform/render/FrameDrawer.h"
#include "platform/render/GameWindow.h"
#include "platform/render/Screenshot.h"
#include "platform/render/SoftwareCanvas.h"

namespace app {

namespace {
/// The signal that asked the run to end, 0 while none did.
volatile std::sig_atomic_t interrupted = 0;
void OnSignal(int signal) {
  interrupted = signal;
  // A frame waiting for a network answer stops waiting; the loop ends after that frame.
  engine::http::HttpClient::StopWaiting();
}

/// SIGINT and SIGTERM end the run after the frame in progress, so everything is saved and the
/// files are closed. A second one ends the process at once (the default action is back).
void HandleStopSignals() {
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESETHAND;
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

/// What keeps `folder` from being the data folder ("" when nothing does): it must be a folder,
/// made if missing, in which a file can be written.
std::string DataFolderProblem(const std::string& folder) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (fs::exists(folder, ec) && !fs::is_directory(folder, ec)) return "it is not a folder";
  fs::create_directories(folder, ec);
  if (ec) return "it cannot be created (" + ec.message() + ")";
  const std::string probe = folder + "/.write-check-" + std::to_string(::getpid());
  const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return std::string("it cannot be written (") + std::strerror(errno) + ")";
  ::close(fd);
  ::unlink(probe.c_str());
  return {};
}

/// The last frame as a PNG: drawn again in the window (what was presented cannot be read back),
/// or, without one, in a picture in memory the size of the game's screen.
void SaveScreenshot(const std::string& path, render::GameWindow* window, render::FrameDrawer* drawer) {
  if (window != nullptr) {
    drawer->Draw();
    if (window->Screenshot(path)) engine::Debug::Log("Screenshot written to \"" + path + "\".");
    return;
  }
  std::unique_ptr<render::SoftwareCanvas> canvas =
      render::SoftwareCanvas::Create(engine::Screen::width(), engine::Screen::height());
  if (canvas == nullptr) {
    engine::Debug::LogError("Screenshot \"" + path + "\": no picture could be made: " + SDL_GetError());
    return;
  }
  render::FrameDrawer offscreen(*canvas);
  offscreen.Draw();
  if (render::Screenshot::Save(canvas->renderer(), path)) engine::Debug::Log("Screenshot written to \"" + path + "\".");
}

/// Frames between two searches for the screen of --screenshot-on while it is not up.
constexpr int ScreenshotLookupFrames = 4;
/// Seconds of real time a screen of --screenshot-on is left open before the picture: the
/// screens' show animations (fades, scales, moves) take at most 0.3 s.
constexpr double ScreenshotSettleSeconds = 0.5;

/// The boot's full-screen cover while a level loads: screens under it are not yet shown.
constexpr std::string_view LoadingScreenName = "LoadingScreen";

/// The bot stops playing (its presses and the stick it holds end); idempotent.
void StopTheBot() {
  Autoplay::Uninstall();
  AutoplayLevel::Uninstall();
  AutoplaySession::Uninstall();
}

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

  // Before anything runs: the data folder and the files named on the command line.
  engine::Debug::SetCaptureEnabled(false);  // a long run keeps no lines in memory
  const std::string dataFolder = o.dataDir.empty() ? engine::Application::persistentDataPath() : o.dataDir;
  if (std::string problem = DataFolderProblem(dataFolder); !problem.empty()) {
    engine::Debug::LogError("The data folder \"" + dataFolder + "\" cannot be used: " + problem + ".");
    return 1;
  }
  if (!o.logFile.empty() && !engine::Debug::OpenLogFile(o.logFile)) return 1;
  engine::Application::SetPersistentDataPath(dataFolder);
  if (o.seed) engine::Random::InitState(*o.seed);
  HandleStopSignals();
  if (!Configure(o)) {
    engine::Debug::CloseLogFile();
    return 1;
  }
  // Writes cut short by a kill leave their temporary files behind; nothing else removes them.
  engine::Files::RemoveLeftoverTemporaryFiles(dataFolder);

  RegisterLibraries();
  if (!o.scene.empty()) engine::Startup::SetFirstScene(o.scene);
  engine::Startup::Run();
  if (!o.scene.empty() && !engine::SceneManager::IsRegistered(o.scene)) {
    std::cerr << "chaincrawl: there is no scene named '" << o.scene << "'\n";
    engine::World::Reset();
    engine::Debug::CloseLogFile();
    return 2;
  }
  DebugTools::DebugCommandLine::Queue(o.debugEntries);
  // With a window the player plays (the bot too with --autoplay); without one the bot does.
  std::unique_ptr<render::GameWindow> window;
  if (!o.headless) {
    if (HasDisplay() || render::GameWindow::OffscreenDriver()) {
      std::string why;
      window = render::GameWindow::Open("chaincrawl", o.windowWidth, o.windowHeight, why);
      if (!window) engine::Debug::Log("The window could not be opened (" + why + "); running headless.");
    } else {
      engine::Debug::Log("No display found; running headless.");
    }
  }
  std::unique_ptr<render::FrameDrawer> drawer;
  if (window) {
    drawer = std::make_unique<render::FrameDrawer>(window->renderer());
    if (!drawer->textProblem().empty())
      engine::Debug::LogWarning("Texts are not drawn in the window: " + drawer->textProblem() + ".");
  }
  if (!window || o.autoplay) {
    Autoplay::Install();
    AutoplayLevel::Install(o.seed.value_or(1u));
    AutoplaySession::Install(o.seed.value_or(1u));
  }
  // Every run reports its level ends; --levels ends it after that many.
  LevelRunReport::Install(o.levels);
  RunInvariants::Install();  // checks after each level-end line

  using clock = std::chrono::steady_clock;
  auto next = clock::now();
  const auto frameTime = std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(o.dt));
  long frames = 0;
  // --screenshot-on: the screen is looked for by name at most every few frames while it is not
  // up (never a tree walk every frame). Once it is found active the bot stops, so nothing on
  // the screen is pressed, and the run goes on until the screen's show animations are over;
  // that frame is the screenshot.
  std::optional<AutoplayLookup> shotScreen, loadingScreen;
  if (!o.screenshotOn.empty()) {
    shotScreen.emplace(o.screenshotOn, ScreenshotLookupFrames);
    loadingScreen.emplace(LoadingScreenName, ScreenshotLookupFrames);
  }
  enum class ShotScreen { Waiting, Settling, Shown, ClosedEarly } shotState = ShotScreen::Waiting;
  double shotOpenedAt = 0;
  while (!interrupted && !engine::World::QuitRequested()) {
    if (o.frames && frames >= *o.frames) break;
    if (o.seconds && engine::Time::unscaledTimeAsDouble() + 1e-9 >= *o.seconds) break;
    // Closing the window ends the run as a quit does: after the last whole frame.
    if (window && !window->PumpEvents()) break;
    engine::World::Step(o.dt);
    ++frames;
    if (window) {
      drawer->Draw();
      window->Present();
    }
    if (shotScreen) {
      // A screen under the loading screen (a level's menu while the level loads) is not open yet.
      const engine::GameObject* loading = shotState == ShotScreen::Waiting ? loadingScreen->Get() : nullptr;
      const bool covered = loading != nullptr && engine::CanvasGroup::EffectiveAlpha(loading) > 0;
      const bool open = !covered && shotScreen->Get() != nullptr;
      const double now = engine::Time::unscaledTimeAsDouble();
      if (shotState == ShotScreen::Waiting && open) {
        shotState = ShotScreen::Settling;
        shotOpenedAt = now;
        StopTheBot();
        engine::Debug::Log("\"" + o.screenshotOn + "\" opened after " + std::to_string(frames) + " frames.");
      }
      if (shotState == ShotScreen::Settling) {
        if (!open) {
          shotState = ShotScreen::ClosedEarly;
          break;
        }
        if (now - shotOpenedAt + 1e-9 >= ScreenshotSettleSeconds) {
          shotState = ShotScreen::Shown;
          break;
        }
      }
    }
    if (o.realtime || window) {
      next += frameTime;
      std::this_thread::sleep_until(next);
    }
  }
  if (interrupted) {
    engine::Debug::Log(std::string("Stopped by ") + (interrupted == SIGINT ? "SIGINT" : "SIGTERM") + " after " +
                       std::to_string(frames) + " frames; everything written so far is saved.");
  }
  int failure = 0;
  if (shotScreen && shotState != ShotScreen::Shown) {
    // The picture asked for is of that screen: the last frame of a run that did not show it
    // would pass for it, so none is written.
    engine::Debug::LogError(shotState == ShotScreen::ClosedEarly
                                ? "\"" + o.screenshotOn +
                                      "\" closed before its show animations were over; no screenshot was written."
                                : "\"" + o.screenshotOn + "\" never opened in " + std::to_string(frames) +
                                      " frames; no screenshot was written.");
    failure = 1;
  } else if (!o.screenshot.empty()) {
    SaveScreenshot(o.screenshot, window.get(), drawer.get());
    if (!o.screenshotScene.empty()) HostSceneReport::Write(o.screenshotScene);
  }
  shotScreen.reset();
  loadingScreen.reset();
  drawer.reset();
  window.reset();
  const int code = engine::World::QuitCode() != 0 ? engine::World::QuitCode() : failure;
  DebugTools::DebugCommandLine::Finish();
  if (o.levels) RunInvariants::Finish();
  Autoplay::Uninstall();
  AutoplayLevel::Uninstall();
  AutoplaySession::Uninstall();
  RunInvariants::Uninstall();
  LevelRunReport::Uninstall();
  engine::World::Reset();
  engine::Debug::CloseLogFile();
  return code;
}

}  // namespace app
