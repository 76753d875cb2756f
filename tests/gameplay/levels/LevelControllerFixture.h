#pragma once
// A stage world for the level controller: the chain world (templates, balance, unit catalogue)
// under a booted levels manager whose catalogue has three levels of 1, 2 and 3 stages, each stage
// with its chains, and a scene with three straight paths, a spawn point and the controller.
// Frames are stepped at a fixed 1/60 s; the player's contact is the head part's trigger report.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ui/ILevelCompleteUIProvider.h"
#include "gameplay/levels/LevelController.h"
#include "platform/engine/Time.h"
#include "tests/gameplay/chains/ChainFixture.h"

namespace levels_test {

using namespace chains_test;

/// Stands in for the level-end screen's provider: records every show.
struct FakeLevelEnd : engine::DataAsset, Core::UI::Level::ILevelCompleteUIProvider {
  struct Shown {
    float multiplier = -1;
    bool failed = false;
  };
  std::vector<Shown> shows;
  bool shown = false;
  void Publish() { ILevelCompleteUIProvider::Publish(this, this); }
  void InternalShowScreen(float multiplier, bool failed) override {
    if (shown) return;
    shown = true;
    shows.push_back({multiplier, failed});
  }
  void InternalHideScreen() override { shown = false; }
  bool InternalIsScreenShown() const override { return shown; }
};

struct LevelControllerFixture : ChainFixture {
  std::unique_ptr<FakeLevelEnd> levelEnd = engine::DataAsset::Create<FakeLevelEnd>("LevelCompleteUIProvider");
  std::vector<LevelConfig*> configs;
  std::vector<spline::Spline*> paths;
  GameObject* stageObject = nullptr;
  LevelController* controller = nullptr;
  std::vector<LevelState> states;
  engine::Subscription stateLog;

  void SetUp() override {
    LevelsFixture::SetUp();
    balance->isOverwriteDataFromRemote = false;
    balance->OnServiceCreated();
    engine::Random::InitState(7);
    for (int i = 0; i < 3; ++i) {
      auto* p = GameObject::Create("Path" + std::to_string(i + 1))->AddComponent<spline::Spline>();
      const float x = 10.0f * static_cast<float>(i);
      p->SetPoints({{x, 0, 0}, {x, 0, 20}, {x, 0, 40}, {x, 0, 60}});
      paths.push_back(p);
    }
    path = paths.front();
    BuildTemplates();
    // Level 1: one stage of one chain. Level 2: two stages, one chain then two. Level 3: three
    // stages, the last with three chains.
    configs = {LevelOf({{4}}), LevelOf({{4}, {3, 3}}), LevelOf({{4}, {4}, {10, 10, 10}})};
    Catalogue({1, 2, 3});
    levels->remoteData.levelSequence = {1, 2, 3};
    for (size_t i = 0; i < configs.size(); ++i) catalogue->data[i].levelConfig = configs[i];
    levelEnd->Publish();
    stateLog = GameLevelsManager::OnLevelStateChanged.Subscribe([this](LevelState s) { states.push_back(s); });
  }

  /// A level config: one stage per entry, each stage one chain of n Middle units per number.
  LevelConfig* LevelOf(const std::vector<std::vector<int>>& stages) {
    auto* config = Asset<LevelConfig>("LevelConfig" + std::to_string(assets.size()));
    for (size_t s = 0; s < stages.size(); ++s) {
      LevelStageData stage;
      stage.stageNumber = static_cast<int>(s) + 1;
      for (int units : stages[s]) {
        ChainUnitData chain;
        chain.unit = Config(Middles(units));
        stage.unitsData.push_back(chain);
      }
      config->levelStages.push_back(stage);
    }
    return config;
  }

  /// Boots at the saved position and builds the stage scene's controller (not yet awake).
  void Prepare(int savedLevel, int savedStage) {
    Boot(savedLevel, savedStage);
    GameObject* spawn = GameObject::Create("PlayerSpawnPoint");
    spawn->tag = "PlayerSpawnPoint";
    spawn->transform()->SetPosition({0, 0, 60});
    stageObject = GameObject::Create("LevelController");
    controller = stageObject->AddComponent<LevelController>();
    for (spline::Spline* p : paths) controller->splines.emplace_back(p);
  }
  /// Prepared and awake, as the scene's initialization queue leaves it.
  void Awake(int savedLevel, int savedStage) {
    Prepare(savedLevel, savedStage);
    controller->ManualAwake();
  }
  void PressPlay() { Core::MainMenu::IMenuUIProvider::PlayButtonClicked.Invoke(); }

  std::vector<ChainUnitsController*> Chains() const {
    std::vector<ChainUnitsController*> out;
    for (const auto& ref : controller->AddedChainControllers()) out.push_back(ref.Get());
    return out;
  }
  /// Steps until every chain holds all its units.
  void FeedAll() {
    for (ChainUnitsController* chain : Chains()) FeedUntil(chain, static_cast<size_t>(chain->MaxUnitsCount()) + 2);
  }
  /// Kills every unit of the chain by hits on its head (routed to the unit behind it).
  void Kill(ChainUnitsController* chain, int units = 1 << 20) {
    int killed = 0;
    for (int frames = 0; !chain->IsDead() && killed < units && frames < 60 * 120; ++frames) {
      const int before = chain->DeadUnitsCount();
      if (chain->Units().size() > 2) HitPart(chain->Units().front(), 100000.0f);
      world.Step();
      killed += chain->DeadUnitsCount() - before;
    }
  }
  static void Touch(ChainUnitsController* chain) { chain->UnitsParts().front()->InvokeOnPlayerCollision(); }
  int Count(LevelState s) const { return static_cast<int>(std::count(states.begin(), states.end(), s)); }
  float HeadDistance(ChainUnitsController* chain) const {
    return ChainSplineHelper::GetDistanceOnPath(*chain->Spline(), chain->UnitsParts().front()->transform()->position());
  }
  static bool LogHas(const std::string& text) { return engine::Debug::Contains(text); }
};

}  // namespace levels_test
