#include "app/LevelRunReport.h"

#include <fmt/format.h>

#include <string>

#include "core/services/Service.h"
#include "gameplay/levels/GameLevelsManager.h"
#include "gameplay/levels/LevelController.h"
#include "meta/currencies/ResourcesData.h"
#include "platform/bridge/FakeJava.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Json.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"

namespace app {

namespace {
constexpr const char* CreditPlace = "currency_income_level_completed";

struct State {
  bool installed = false;
  std::optional<int> limit;
  engine::Subscription levelState;
  engine::Subscription credits;
  bool creditsWatched = false;
  int ends = 0;
  double creditedTotal = 0;
  // The level under way.
  bool levelStarted = false;
  double levelStartTime = 0;
  int levelKills = 0;       // kills of the level's earlier stages
  int stageKills = 0;       // kills of the stage under way, as of its last outcome
  int stageIndex = 0;       // the stage under way
  double levelCredits = 0;  // credited since the previous level end
  /// The stage that ended a level: its stage report that follows is not a new stage.
  bool endReported = false;
};

State& S() {
  static State state;
  return state;
}

/// The currency service's credits, once it exists (it is made by the boot).
void WatchCredits() {
  State& s = S();
  if (s.creditsWatched || !Infrastructure::Services::Service::Has<ResourcesData>()) return;
  s.creditsWatched = true;
  s.credits = Infrastructure::Services::Service::Get<ResourcesData>().OnValueAdded.Subscribe(
      [](ConsumableType, float value, const std::string& place) {
        if (place == CreditPlace) S().levelCredits += static_cast<double>(value);
      });
}

void OnLevelState(LevelState state) {
  State& s = S();
  if (state == LevelState::Started) {
    WatchCredits();
    if (!s.levelStarted) {
      s.levelStarted = true;
      s.levelStartTime = engine::Time::timeAsDouble();
    }
    s.stageKills = 0;
    if (LevelController* controller = LevelController::Active()) s.stageIndex = controller->StageIndex();
  } else if (state == LevelState::Completed || state == LevelState::Failed) {
    // The stage's count as of its outcome; a revive and a later outcome update it.
    if (LevelController* controller = LevelController::Active()) s.stageKills = controller->KilledUnitsCount();
  }
}

void OnEvent(const std::string& name, const std::string& body) {
  State& s = S();
  const bool levelEnd = name == "level_complete" || name == "level_fail";
  const bool stageEnd = name == "stage_complete" || name == "stage_fail";
  if (!levelEnd && !stageEnd) return;
  if (stageEnd) {
    // The stage report of a stage that ended its level was counted with the level.
    if (s.endReported) {
      s.endReported = false;
      return;
    }
    s.levelKills += s.stageKills;
    s.stageKills = 0;
    return;
  }
  const engine::JsonValue payload = engine::JsonValue::parse(body, nullptr, false);
  const int level = payload.is_object() ? payload.value("level", 0) : 0;
  const int stage = s.stageIndex;
  const double seconds = s.levelStarted ? engine::Time::timeAsDouble() - s.levelStartTime : 0.0;
  const int kills = s.levelKills + s.stageKills;
  ++s.ends;
  s.creditedTotal += s.levelCredits;
  const std::string line = fmt::format("Level end {}: level {}, stage {}, {}, {:.1f} s of game time, {} kills, {} currency",
                                       s.ends, level, stage, name == "level_complete" ? "won" : "failed", seconds, kills,
                                       static_cast<long long>(s.levelCredits));
  // The console shows log lines on stdout, and the log file keeps them.
  engine::Debug::Log(line);
  s.levelStarted = false;
  s.levelKills = 0;
  s.stageKills = 0;
  s.levelCredits = 0;
  s.endReported = true;
  if (s.limit && s.ends >= *s.limit) engine::World::RequestQuit(0);
}
}  // namespace

void LevelRunReport::Install(std::optional<int> levelLimit) {
  State& s = S();
  s.limit = levelLimit;
  if (s.installed) return;
  s.installed = true;
  s.levelState = GameLevelsManager::OnLevelStateChanged.Subscribe([](LevelState state) { OnLevelState(state); });
  engine::bridge::FakeJava::eventObserver = [](const std::string& name, const std::string& body) { OnEvent(name, body); };
}

void LevelRunReport::Uninstall() {
  State& s = S();
  if (!s.installed) return;
  engine::bridge::FakeJava::eventObserver = nullptr;
  s.levelState.Reset();
  s.credits.Reset();
  s = State{};
}

int LevelRunReport::LevelEnds() { return S().ends; }
double LevelRunReport::CurrencyCredited() { return S().creditedTotal; }

}  // namespace app
