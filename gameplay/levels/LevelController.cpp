#include "gameplay/levels/LevelController.h"

#include <algorithm>

#include "combat/ui/DamageDisplayUIProvider.h"
#include "combat/ui/HealthDisplayUIProvider.h"
#include "core/extensions/NumberExtensions.h"
#include "core/saves/PersistentData.h"
#include "core/services/Service.h"
#include "core/ui/ILevelCompleteUIProvider.h"
#include "core/ui/IMenuUIProvider.h"
#include "gameplay/balance/HealthBalanceCalculator.h"
#include "gameplay/cameras/CameraController.h"
#include "gameplay/input/InputSystem.h"
#include "gameplay/input/LevelType.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"

#include "combat/player/PlayerActor.h"
#include "combat/player/PlayerFactory.h"
#include "gameplay/upgrades/UpgradesUIProvider.h"

using Core::MainMenu::IMenuUIProvider;
using Infrastructure::Services::PersistentData;
using Infrastructure::Services::Service;

namespace {
void ShowProgressBar() { UpgradesUIProvider::ShowProgressBar(); }
void HideProgressBar() { UpgradesUIProvider::HideProgressBar(); }
}  // namespace

void LevelController::Log(std::string_view text) { engine::Debug::Log(Extensions::SetColor(text, "yellow")); }

bool LevelController::IsStageInProgress() const {
  return levelConfig != nullptr && levelConfig->levelStages.size() >= 2 && stageIndex > 0;
}

bool LevelController::IsLastStage() const {
  // By position, not by identity: the same stage data may stand twice in a level.
  return levelConfig != nullptr && stageIndex + 1 >= static_cast<int>(levelConfig->levelStages.size());
}

Core::Characters::PlayerActor* LevelController::Player() const { return playerObject.Get() ? player : nullptr; }

engine::Transform* LevelController::PlayerTarget() const {
  if (Core::Characters::PlayerActor* p = Player()) return p->transform();
  return spawnPoint.Get();
}

void LevelController::ManualAwake() {
  if (phase != Phase::Preparing) {
    engine::Debug::LogWarning("LevelController: the stage was prepared already; the second manual awake is ignored.");
    return;
  }
  active = this;
  // 1. Services.
  persistentData = Service::Has<PersistentData>() ? &Service::Get<PersistentData>() : nullptr;
  cameraController = Service::Has<CameraController>() ? &Service::Get<CameraController>() : nullptr;

  // 2. The level and the stage.
  levelData = GameLevelsManager::CurrentLevelData();
  levelConfig = levelData ? levelData->levelConfig.Get() : nullptr;
  stageIndex = GameLevelsManager::CurrentStageIndex();
  if (levelConfig == nullptr || stageIndex < 0 || stageIndex >= static_cast<int>(levelConfig->levelStages.size())) {
    engine::Debug::LogError("LevelController: the current level has no stage " + std::to_string(stageIndex) +
                            "; the stage cannot be prepared.");
    return;
  }
  stageData = &levelConfig->levelStages[static_cast<size_t>(stageIndex)];

  // 3. One configuration per chain entry; a chain entry without a spline cannot run.
  unitsConfigs.clear();
  for (const ChainUnitData& entry : stageData->unitsData) {
    const ChainUnitsConfig* config = entry.unit.Get();
    if (config == nullptr) {
      engine::Debug::LogError("LevelController: a chain entry of the stage has no configuration; it is left out.");
      continue;
    }
    if (unitsConfigs.size() >= splines.size() || splines[unitsConfigs.size()].Get() == nullptr) {
      engine::Debug::LogError("LevelController: the stage has more chains than the scene has splines; the chain " +
                              std::to_string(unitsConfigs.size() + 1) + " is left out.");
      break;
    }
    unitsConfigs.push_back(config);
  }

  // 4. Balance, on the first path.
  HealthBalanceCalculator::Construct(splines.empty() ? nullptr : splines.front().Get(), stageData);
  // 5. Controls.
  InputSystem::SetInputType(LevelType::Radial);
  // 6. The player.
  SpawnPlayer();
  // 7. The camera.
  if (cameraController) cameraController->SetMenuCamera(PlayerTarget());
  // 8. The in-level upgrades.
  if (LevelUpgradesController* upgrades = upgradesController.Get()) {
    if (Core::Characters::PlayerActor* p = Player())
      upgrades->Initialize(stageData->levelUpgradesData, p);
    else
      engine::Debug::LogError("LevelController: no player; the in-level upgrades are not set up.");
  } else {
    engine::Debug::LogError("LevelController: the scene's upgrades controller is not set; there are no upgrade picks.");
  }
  // 9. Displays.
  const bool inProgress = IsStageInProgress();
  if (!inProgress) IMenuUIProvider::Show();
  Core::Characters::Interactions::Damageable::UI::HealthDisplayUIProvider::Clear();
  Core::Characters::Interactions::Damageable::UI::HealthDisplayUIProvider::Show();
  Core::Characters::Interactions::Damageable::UI::DamageDisplayUIProvider::Show();
  // 10. Level states.
  levelStateChanged = GameLevelsManager::OnLevelStateChanged.Subscribe(
      [this](LevelState state) { LevelStateProvider_LevelStateChanged(state); });
  // 11. The start: by itself for a later stage, on Play otherwise.
  phase = Phase::Waiting;
  if (inProgress) {
    startCall = tween::DelayedCall(autoStartDelay, [this] { StartLevel(); }, true).SetTarget(this);
  } else {
    playButtonClicked = IMenuUIProvider::PlayButtonClicked.Subscribe([this] { MainMenu_OnPlayButtonClicked(); });
  }
}

namespace {
/// The first object under `t` (itself included) whose own active flags hold down from `t` and
/// which carries `tag`.
engine::GameObject* FindTagged(engine::Transform* t, std::string_view tag) {
  engine::GameObject* g = t->gameObject();
  if (!g->activeSelf()) return nullptr;
  if (g->CompareTag(tag)) return g;
  for (size_t i = 0; i < t->childCount(); ++i)
    if (engine::GameObject* found = FindTagged(t->GetChild(i), tag)) return found;
  return nullptr;
}
}  // namespace

engine::GameObject* LevelController::FindSpawnPoint() const {
  if (engine::GameObject* point = engine::GameObject::FindWithTag(playerSpawnPointTag)) return point;
  // The stage scene wakes object by object: while its initialization queue runs, the objects
  // after the entry point are in the scene but not awake (not active) yet. Its own scene is
  // searched for them.
  for (engine::GameObject* root : gameObject()->scene().GetRootGameObjects())
    if (engine::GameObject* found = FindTagged(root->transform(), playerSpawnPointTag)) return found;
  return nullptr;
}

void LevelController::SpawnPlayer() {
  engine::GameObject* point = FindSpawnPoint();
  if (point == nullptr) {
    engine::Debug::LogError("LevelController: the scene has no object tagged \"" + playerSpawnPointTag +
                            "\"; no player is spawned.");
    return;
  }
  spawnPoint = point->transform();
  if (!Service::Has<Core::Characters::PlayerFactory>()) {
    engine::Debug::LogError("LevelController: no player factory is registered; no player is spawned.");
    return;
  }
  player = Service::Get<Core::Characters::PlayerFactory>().Create(point->transform());
  if (player == nullptr) return;
  playerObject = player->gameObject();
  player->Initialize();
}

void LevelController::MainMenu_OnPlayButtonClicked() {
  // One start per stage: a second press (or a second raise) finds the stage started.
  playButtonClicked.Reset();
  StartLevel();
}

void LevelController::StartLevel() {
  if (phase != Phase::Waiting) return;
  phase = Phase::Playing;
  playButtonClicked.Reset();
  GameLevelsManager::ChangeLevelState(LevelState::Started);
  ShowProgressBar();
  SpawnChains();
  if (cameraController) cameraController->SetGameLoopCamera();
  if (Core::Characters::PlayerActor* p = Player()) p->TryAddAdditionalStats();
  InputSystem::ShowControls();
  Log("Level Start!");
}

void LevelController::SpawnChains() {
  for (size_t i = 0; i < unitsConfigs.size(); ++i) {
    auto factory = std::make_unique<ChainUnitsFactory>(splines[i].Get(), stageData);
    ChainUnitsController* chain = factory->Create(*unitsConfigs[i]);
    chainUnitFactories.push_back(std::move(factory));
    if (chain == nullptr) {
      engine::Debug::LogError("LevelController: the chain " + std::to_string(i + 1) + " could not be built.");
      continue;
    }
    ChainLinks links;
    links.chain = chain;
    links.death = chain->OnDeath.Subscribe([this](ChainUnitsController& c) { ChainController_OnDeath(c); });
    links.revived = chain->OnRevived.Subscribe([this](ChainUnitsController& c) { ChainController_OnRevived(c); });
    links.collision =
        chain->OnPlayerCollision.Subscribe([this](ChainUnitsController& c) { ChainController_OnPlayerCollision(c); });
    chainLinks.push_back(std::move(links));
    addedChainControllers.emplace_back(chain);
  }
}

LevelController::ChainLinks* LevelController::LinksOf(const ChainUnitsController& chain) {
  for (ChainLinks& links : chainLinks)
    if (links.chain == &chain) return &links;
  return nullptr;
}

bool LevelController::IsRemoved(const ChainUnitsController& chain) const {
  for (const auto& ref : removedChainControllers)
    if (ref.Get() == &chain) return true;
  return false;
}

void LevelController::ChainController_OnDeath(ChainUnitsController& chain) {
  if (ChainLinks* links = LinksOf(chain)) {
    links->death.Reset();
    links->revived.Reset();
    links->collision.Reset();
  }
  if (!IsRemoved(chain)) removedChainControllers.emplace_back(&chain);
  // Only a stage in play is won: a chain killed after the stage was lost (a projectile still in
  // flight) counts, but wins nothing.
  if (removedChainControllers.size() >= unitsConfigs.size() && phase == Phase::Playing) CompleteLevel();
}

void LevelController::ChainController_OnRevived(ChainUnitsController&) {
  for (auto& factory : chainUnitFactories) factory->Resume();
}

void LevelController::ChainController_OnPlayerCollision(ChainUnitsController&) { FailLevel(); }

void LevelController::CompleteLevel() {
  if (phase != Phase::Playing) return;
  phase = Phase::Won;
  InputSystem::HideControls();
  if (cameraController) cameraController->SetLevelCompleteCamera(PlayerTarget());
  HideProgressBar();
  GameLevelsManager::ChangeLevelState(LevelState::Completed);
  const bool lastStage = IsLastStage();
  endCall.Kill();
  endCall = tween::DelayedCall(levelStateScreenShowDelay, [this, lastStage] {
              if (lastStage) {
                Core::UI::Level::ILevelCompleteUIProvider::ShowLevelCompleteScreen(GetLevelRewardMultiplier());
              } else if (Service::Has<GameLevelsManager>()) {
                Service::Get<GameLevelsManager>().LevelCompleted();
              }
            }).SetTarget(this);
  Log("Level Complete!");
}

void LevelController::FailLevel() {
  if (phase != Phase::Playing) return;
  phase = Phase::Lost;
  for (auto& factory : chainUnitFactories) factory->Stop();
  // Every chain stops where it is, not only the one that touched: the others would crawl on
  // during the delay and the level-end screen.
  for (auto& ref : addedChainControllers)
    if (ChainUnitsController* chain = ref.Get(); chain && !chain->IsDead()) chain->DisableChain(OutcomeSource, false);
  InputSystem::HideControls();
  if (cameraController) cameraController->SetLevelFailedCamera(PlayerTarget());
  HideProgressBar();
  GameLevelsManager::ChangeLevelState(LevelState::Failed);
  endCall.Kill();
  endCall = tween::DelayedCall(levelStateScreenShowDelay, [this] {
              Core::UI::Level::ILevelCompleteUIProvider::ShowLevelFailedScreen(GetLevelRewardMultiplier());
            }).SetTarget(this);
  Log("Level Failed!");
}

void LevelController::ReviveLevel() {
  // Only a lost stage is revived; a won one, or one still in play, stays as it is.
  if (phase != Phase::Lost) return;
  phase = Phase::Playing;
  endCall.Kill();
  for (auto& factory : chainUnitFactories) factory->Stop();
  int revived = 0;
  for (auto& ref : addedChainControllers) {
    ChainUnitsController* chain = ref.Get();
    if (chain == nullptr) continue;
    // A dead chain stays dead: it is neither moved nor counted again.
    if (chain->IsDead()) continue;
    if (IsRemoved(*chain)) continue;
    // The loss's hold goes before the throw-back, so the revive's end sets the chain moving.
    chain->RemoveDisableChainSource(OutcomeSource);
    chain->OnRevive();
    ++revived;
  }
  if (cameraController) cameraController->SetGameLoopCamera();
  InputSystem::ShowControls();
  ShowProgressBar();
  Log("Level Revived!");
  if (revived > 0) return;
  // No chain was left to revive: the last ones were killed while the stage stood lost (shots
  // still in flight). With every chain of the stage killed, the revived stage is won; otherwise
  // the feeding goes on (a revived chain's end would have resumed it), so the chains still to
  // come arrive. Either way the stage cannot stand still for ever.
  if (removedChainControllers.size() >= unitsConfigs.size()) {
    CompleteLevel();
    return;
  }
  for (auto& factory : chainUnitFactories) factory->Resume();
}

void LevelController::PauseLevel() {
  if (phase != Phase::Playing) return;
  for (auto& ref : addedChainControllers)
    if (ChainUnitsController* chain = ref.Get()) chain->DisableChain(ChainUnitsController::LevelControllerSource, false);
  InputSystem::HideControls();
  Log("Level Paused!");
}

void LevelController::ResumeLevel() {
  if (phase != Phase::Playing) return;
  for (auto& ref : addedChainControllers)
    if (ChainUnitsController* chain = ref.Get()) chain->EnableChain(ChainUnitsController::LevelControllerSource);
  InputSystem::ShowControls();
  Log("Level Resumed!");
}

void LevelController::LevelStateProvider_LevelStateChanged(LevelState state) {
  switch (state) {
    case LevelState::Revive: ReviveLevel(); break;
    case LevelState::UpgradesStarted: PauseLevel(); break;
    case LevelState::UpgradesCompleted: ResumeLevel(); break;
    default: break;
  }
}

float LevelController::GetLevelRewardMultiplier() const {
  int dead = 0;
  int max = 0;
  for (const auto& ref : addedChainControllers) {
    if (const ChainUnitsController* chain = ref.Get()) {
      dead += chain->DeadUnitsCount();
      max += chain->MaxUnitsCount();
    }
  }
  if (max <= 0) return 0.0f;  // no units at all: nothing was killed, and no 0/0 reaches the reward
  return static_cast<float>(dead) / static_cast<float>(max);
}

int LevelController::KilledUnitsCount() const {
  int dead = 0;
  for (const auto& ref : addedChainControllers)
    if (const ChainUnitsController* chain = ref.Get()) dead += chain->DeadUnitsCount();
  return dead;
}

void LevelController::OnDisable() {
  playButtonClicked.Reset();
  levelStateChanged.Reset();
  startCall.Kill();
  endCall.Kill();
  if (phase != Phase::Preparing) HideProgressBar();
}

void LevelController::OnDestroy() {
  chainLinks.clear();
  // The chains are objects of the scene and go with it; the factories only hold their paths.
  chainUnitFactories.clear();
}
