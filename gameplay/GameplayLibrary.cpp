/*
 * Makes the gameplay types known to the engine's type registry and arranges for their static state
 * to be dropped when the world is reset. Register passes through the combat library, stops unless
 * this is the first registration of "gameplay", adds one reset handler and then hands over the
 * types one by one, each as an asset or a component. A new gameplay type needs its include and a
 * registration call here, and also a line in the handler if it keeps static pointers to objects of
 * a world.
 */
#include "gameplay/GameplayLibrary.h"

#include "combat/CombatLibrary.h"
#include "gameplay/cameras/CameraController.h"
#include "gameplay/cameras/CameraHolder.h"
#include "gameplay/cameras/LevelCamera.h"
#include "gameplay/input/InputSystem.h"
#include "gameplay/input/InputSystemUIProvider.h"
#include "gameplay/input/UIJoystickInput.h"
#include "gameplay/balance/BalanceConfig.h"
#include "gameplay/chains/AllUnitsTypesData.h"
#include "gameplay/chains/ChainUnit.h"
#include "gameplay/chains/ChainUnitEndPart.h"
#include "gameplay/chains/ChainUnitMeshChanger.h"
#include "gameplay/chains/ChainUnitPart.h"
#include "gameplay/chains/ChainUnitStartPart.h"
#include "gameplay/chains/ChainUnitsConfig.h"
#include "gameplay/chains/ChainUnitsController.h"
#include "gameplay/chains/ChainUnitsSplineMovement.h"
#include "gameplay/chains/ChainUnitsVfxData.h"
#include "gameplay/chains/MeshRandomizer.h"
#include "gameplay/chains/Unit.h"
#include "gameplay/chains/UnitArmor.h"
#include "gameplay/chains/effects/ChainTailEffect.h"
#include "gameplay/chains/effects/ChainTiltEffect.h"
#include "gameplay/chains/effects/ChainWaveEffect.h"
#include "gameplay/environment/ArtSettingMaterialChanger.h"
#include "gameplay/environment/ArtSettingModelChanger.h"
#include "gameplay/environment/ArtSettingsService.h"
#include "gameplay/states/ChainUnitTypeCondition.h"
#include "gameplay/states/UnitDeathCondition.h"
#include "gameplay/states/UnitDisabledCondition.h"
#include "gameplay/states/UnitEnabledCondition.h"
#include "gameplay/states/UnitNoHealthCondition.h"
#include "gameplay/states/UnitStateMachine.h"
#include "gameplay/states/behaviors/ChainDisableBehavior.h"
#include "gameplay/states/behaviors/ChainEnableBehavior.h"
#include "gameplay/states/behaviors/ChainSetTypeBehavior.h"
#include "gameplay/states/behaviors/ChainUnitArmorBehavior.h"
#include "gameplay/states/behaviors/ChainUnitDamageableBehavior.h"
#include "gameplay/states/behaviors/ChainUnitDestroyArmorBehavior.h"
#include "gameplay/states/behaviors/ChainUnitDestroyConnectedUnitsBehavior.h"
#include "gameplay/states/behaviors/ChainUnitDisableTriggerBehavior.h"
#include "gameplay/states/behaviors/ChainUnitEnableTriggerBehavior.h"
#include "gameplay/states/behaviors/ChainUnitHitBehavior.h"
#include "gameplay/states/behaviors/ChainUnitNoArmorBehavior.h"
#include "gameplay/states/behaviors/ChainUnitPartsHitBehavior.h"
#include "gameplay/states/behaviors/ChainUnitRestoreHealthBehavior.h"
#include "gameplay/states/behaviors/ChainUnitSetInactiveAllParts.h"
#include "gameplay/states/behaviors/ChainUnitSetTypeBehavior.h"
#include "gameplay/states/behaviors/UnitDestroyBehavior.h"
#include "gameplay/states/behaviors/UnitInvokeDeathBehavior.h"
#include "gameplay/balance/HealthBalanceCalculator.h"
#include "gameplay/chains/effects/LoopMoveEffect.h"
#include "gameplay/chains/effects/LoopRotationEffect.h"
#include "gameplay/chains/effects/OnEnableEffectsPlayer.h"
#include "gameplay/states/behaviors/ChainUnitPartsSpawnVfxBehavior.h"
#include "gameplay/states/behaviors/ChainUnitSetMaterialBehavior.h"
#include "gameplay/states/behaviors/ChainSetMaterialsBehavior.h"
#include "gameplay/states/behaviors/ChainUnitHitShakeBehavior.h"
#include "gameplay/chains/animations/CameraShakeAnimation.h"
#include "gameplay/chains/animations/ChainUnitAnimator.h"
#include "gameplay/chains/animations/SnakeAttackAnimation.h"
#include "gameplay/chains/animations/SnakeDeathAnimation.h"
#include "gameplay/states/behaviors/ChainUnitHideHealthBehavior.h"
#include "gameplay/states/behaviors/ChainUnitShowDamageBehavior.h"
#include "gameplay/states/behaviors/ChainUnitShowHealthBehavior.h"
#include "gameplay/states/behaviors/ChainUnitSpawnVfxBehavior.h"
#include "gameplay/states/behaviors/ChainUnitHitVfxEmissionBehavior.h"
#include "gameplay/states/behaviors/ChainSpawnVfxBehavior.h"
#include "gameplay/states/behaviors/ChainUnitPartsSpawnObjectBehavior.h"
#include "gameplay/levels/AllLevelsData.h"
#include "gameplay/levels/GameLevelsManager.h"
#include "gameplay/levels/LevelController.h"
#include "gameplay/levels/LevelConfig.h"
#include "gameplay/obstacles/DestroyableObstacle.h"
#include "gameplay/obstacles/ExplosiveObstacle.h"
#include "gameplay/obstacles/FracturedObstacle.h"
#include "gameplay/obstacles/RewardableObstacle.h"
#include "gameplay/obstacles/RewardsUIProvider.h"
#include "gameplay/upgrades/AllUpgradesData.h"
#include "gameplay/upgrades/ForceUpgradeButton.h"
#include "gameplay/upgrades/LevelExpAdder.h"
#include "gameplay/upgrades/LevelUpgradesController.h"
#include "gameplay/upgrades/NoRvMarker.h"
#include "gameplay/upgrades/OnUnitDeathLevelExpAdder.h"
#include "gameplay/upgrades/RewardableUpgradeScreen.h"
#include "gameplay/upgrades/UpgradeData.h"
#include "gameplay/upgrades/UpgradesProgressBar.h"
#include "gameplay/upgrades/UpgradesScreen.h"
#include "gameplay/upgrades/UpgradesService.h"
#include "gameplay/upgrades/UpgradesUIProvider.h"
#include "gameplay/upgrades/UpgradesView.h"
#include "platform/engine/Libraries.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"

// Can be called repeatedly: a later call still reaches CombatLibrary::Register but returns at the
// guard, so the reset handler and the types below are not added a second time.
void GameplayLibrary::Register() {
  // Stands ahead of the guard, so it runs on every call, and the combat library has had its turn
  // before the first gameplay type is added.
  CombatLibrary::Register();
  // The string is this library's key in the check, so it must differ from the key of every other
  // library; with a shared key, whichever came second would return here with nothing registered.
  if (!engine::Libraries::FirstRegistration("gameplay")) return;

  // Static members outlive a world, but the objects they point at may not, and a pointer left
  // behind would look valid to the code of the next world. The lambda captures nothing and touches
  // only static members, so it can run long after Register has returned.
  engine::World::AddResetHandler([] {
    // The ForgetPublished calls in this handler are static and need no instance. The five types
    // that have one are also registered as assets below.
    GameLevelsManager::ForgetPublished();
    InputSystem::Forget();
    // This provider has no forget function in use here, so its two static pointers are cleared one
    // by one. They are independent: clearing Instance alone would leave joystickInput pointing at
    // an input of the old world.
    InputSystemUIProvider::Instance = nullptr;
    InputSystemUIProvider::joystickInput = nullptr;
    AllUnitsTypesData::ForgetPublished();
    BalanceConfig::ForgetPublished();
    Core::EnvironmentSettings::ArtSettingsService::ForgetPublished();
    // Passing two nulls uses the normal set-up call to let go of what the calculator was given
    // before. It has to be constructed again with real arguments before the next world relies on
    // it. The calculator itself has no registration below, so this is its only mention in
    // Register.
    HealthBalanceCalculator::Construct(nullptr, nullptr);
    Core::Upgrades::AllUpgradesData::ForgetPublished();
    // The two UI providers for upgrades and rewards are handled by their own Forget functions, so
    // a static member added to either belongs in that function, not in this handler.
    UpgradesUIProvider::Forget();
    RewardsUIProvider::Forget();
  });

  // Types go in by one of two calls: RegisterComponent for those that are attached to game
  // objects, RegisterAsset for those that stand on their own. A type that changes from one kind to
  // the other needs its call changed here too. This one is also the service that the debug options
  // ask to load a level.
  engine::TypeRegistry::RegisterAsset<GameLevelsManager>();
  // The namespace does not follow the folder: the header is under gameplay/levels, but the type is
  // in Infrastructure::Currencies.
  engine::TypeRegistry::RegisterAsset<Infrastructure::Currencies::AllLevelsData>();
  engine::TypeRegistry::RegisterAsset<LevelConfig>();
  // Registration covers the type for the whole run, while the reset handler drops the static state
  // of each world; the input types need both.
  engine::TypeRegistry::RegisterAsset<InputSystem>();
  engine::TypeRegistry::RegisterAsset<InputSystemUIProvider>();
  // The joystick is a component, whereas its provider above is an asset, so the two are registered
  // by different calls although they work together.
  engine::TypeRegistry::RegisterComponent<UIJoystickInput>();
  engine::TypeRegistry::RegisterAsset<CameraController>();
  engine::TypeRegistry::RegisterComponent<CameraHolder>();
  engine::TypeRegistry::RegisterComponent<LevelCamera>();
  engine::TypeRegistry::RegisterComponent<LevelController>();

  // Chains.
  engine::TypeRegistry::RegisterComponent<LoopMoveEffect>();
  // The effects and animations of this group are components, and so are the chain parts further
  // down; the behaviours that follow are assets.
  engine::TypeRegistry::RegisterComponent<LoopRotationEffect>();
  engine::TypeRegistry::RegisterComponent<OnEnableEffectsPlayer>();
  engine::TypeRegistry::RegisterComponent<ChainUnitAnimator>();
  engine::TypeRegistry::RegisterComponent<CameraShakeAnimation>();
  engine::TypeRegistry::RegisterComponent<SnakeAttackAnimation>();
  engine::TypeRegistry::RegisterComponent<SnakeDeathAnimation>();
  // The behaviours are spread over two namespaces, Behaviors and Behaviors::Combat, and their
  // names do not tell which one applies. Take the qualified name from the header when adding one.
  engine::TypeRegistry::RegisterAsset<Core::Characters::States::Behaviors::Combat::ChainUnitPartsSpawnVfxBehavior>();
  engine::TypeRegistry::RegisterAsset<Core::Characters::States::Behaviors::Combat::ChainUnitSetMaterialBehavior>();
  engine::TypeRegistry::RegisterAsset<Core::Characters::States::Behaviors::Combat::ChainSetMaterialsBehavior>();
  engine::TypeRegistry::RegisterAsset<Core::Characters::States::Behaviors::Combat::ChainUnitHitShakeBehavior>();
  engine::TypeRegistry::RegisterAsset<Core::Characters::States::Behaviors::Combat::ChainUnitShowHealthBehavior>();
  engine::TypeRegistry::RegisterAsset<Core::Characters::States::Behaviors::Combat::ChainUnitHideHealthBehavior>();
  engine::TypeRegistry::RegisterAsset<Core::Characters::States::Behaviors::Combat::ChainUnitShowDamageBehavior>();
  // In Behaviors itself, not in Combat, although ChainUnitPartsSpawnVfxBehavior, with a similar
  // name, is in Combat.
  engine::TypeRegistry::RegisterAsset<Core::Characters::States::Behaviors::ChainUnitSpawnVfxBehavior>();
  engine::TypeRegistry::RegisterAsset<Core::Characters::States::Behaviors::Combat::ChainUnitHitVfxEmissionBehavior>();
  engine::TypeRegistry::RegisterAsset<Core::Characters::States::Behaviors::ChainSpawnVfxBehavior>();
  engine::TypeRegistry::RegisterAsset<Core::Characters::States::Behaviors::Combat::ChainUnitPartsSpawnObjectBehavior>();
  // The environment types are registered in the chains group. The two changers are components,
  // while ArtSettingsService, from the same namespace, is an asset and comes further down.
  engine::TypeRegistry::RegisterComponent<Core::EnvironmentSettings::ArtSettingMaterialChanger>();
  engine::TypeRegistry::RegisterComponent<Core::EnvironmentSettings::ArtSettingModelChanger>();
  // Of the state types, the machine is the only component; the conditions and behaviours are all
  // registered as assets.
  engine::TypeRegistry::RegisterComponent<Core::Characters::States::UnitStateMachine>();
  engine::TypeRegistry::RegisterComponent<UnitArmor>();
  // The chain types from here on are in the global namespace, so they are named without a
  // qualifier, unlike the state types around them.
  engine::TypeRegistry::RegisterComponent<ChainUnitsController>();
  engine::TypeRegistry::RegisterComponent<ChainUnitStartPart>();
  engine::TypeRegistry::RegisterComponent<ChainUnit>();
  engine::TypeRegistry::RegisterComponent<ChainUnitsSplineMovement>();
  engine::TypeRegistry::RegisterComponent<ChainUnitMeshChanger>();
  engine::TypeRegistry::RegisterComponent<ChainUnitPart>();
  engine::TypeRegistry::RegisterComponent<MeshRandomizer>();
  engine::TypeRegistry::RegisterComponent<ChainUnitEndPart>();
  engine::TypeRegistry::RegisterComponent<Unit>();
  engine::TypeRegistry::RegisterComponent<ChainTiltEffect>();
  engine::TypeRegistry::RegisterComponent<ChainWaveEffect>();
  engine::TypeRegistry::RegisterComponent<ChainTailEffect>();
  // The debug options reach this service through the two functions of ArtSettingsLink, not by its
  // type. Its published state is dropped in the reset handler.
  engine::TypeRegistry::RegisterAsset<Core::EnvironmentSettings::ArtSettingsService>();
  // Also has a line in the reset handler, so its published state does not carry over from one
  // world to the next.
  engine::TypeRegistry::RegisterAsset<BalanceConfig>();
  // The five conditions share the namespace Conditions, which has no Combat part.
  engine::TypeRegistry::RegisterAsset<Core::Characters::States::Conditions::UnitNoHealthCondition>();
  engine::TypeRegistry::RegisterAsset<Core::Characters::States::Conditions::UnitEnabledCondition>();
  engine::TypeRegistry::RegisterAsset<Core::Characters::States::Conditions::UnitDeathCondition>();
  engine::TypeRegistry::RegisterAsset<Core::Characters::States::Conditions::ChainUnitTypeCondition>();
  engine::TypeRegistry::RegisterAsset<Core::Characters::States::Conditions::UnitDisabledCondition>();
  // The behaviours continue here after the components; they are not kept in one run, so search for
  // the type name before adding one, to avoid registering it twice.
  engine::TypeRegistry::RegisterAsset<Core::Characters::States::Behaviors::Combat::UnitInvokeDeathBehavior>();
  engine::TypeRegistry::RegisterAsset<Core::Characters::States::Behaviors::Combat::ChainUnitArmorBehavior>();
  engine::TypeRegistry::RegisterAsset<Core::Characters::States::Behaviors::Combat::ChainUnitDestroyConnectedUnitsBehavior>();
  engine::TypeRegistry::RegisterAsset<Core::Characters::States::Behaviors::Combat::ChainUnitDestroyArmorBehavior>();
  engine::TypeRegistry::RegisterAsset<Core::Characters::States::Behaviors::Combat::ChainUnitDisableTriggerBehavior>();
  engine::TypeRegistry::RegisterAsset<Core::Characters::States::Behaviors::Combat::ChainUnitHitBehavior>();
  // The chain-wide behaviours for disabling, enabling and setting the type are in Behaviors, while
  // most of their neighbours here are in Behaviors::Combat.
  engine::TypeRegistry::RegisterAsset<Core::Characters::States::Behaviors::ChainDisableBehavior>();
  engine::TypeRegistry::RegisterAsset<Core::Characters::States::Behaviors::Combat::ChainUnitPartsHitBehavior>();
  engine::TypeRegistry::RegisterAsset<Core::Characters::States::Behaviors::Combat::ChainUnitNoArmorBehavior>();
  engine::TypeRegistry::RegisterAsset<Core::Characters::States::Behaviors::ChainSetTypeBehavior>();
  engine::TypeRegistry::RegisterAsset<Core::Characters::States::Behaviors::Combat::UnitDestroyBehavior>();
  engine::TypeRegistry::RegisterAsset<Core::Characters::States::Behaviors::ChainEnableBehavior>();
  engine::TypeRegistry::RegisterAsset<Core::Characters::States::Behaviors::Combat::ChainUnitEnableTriggerBehavior>();
  engine::TypeRegistry::RegisterAsset<Core::Characters::States::Behaviors::ChainUnitSetTypeBehavior>();
  engine::TypeRegistry::RegisterAsset<Core::Characters::States::Behaviors::Combat::ChainUnitRestoreHealthBehavior>();
  engine::TypeRegistry::RegisterAsset<Core::Characters::States::Behaviors::Combat::ChainUnitDamageableBehavior>();
  engine::TypeRegistry::RegisterAsset<Core::Characters::States::Behaviors::ChainUnitSetInactiveAllParts>();
  // The last three of the group are data assets in the global namespace; of these,
  // AllUnitsTypesData is the one with a line in the reset handler.
  engine::TypeRegistry::RegisterAsset<ChainUnitsVfxData>();
  engine::TypeRegistry::RegisterAsset<AllUnitsTypesData>();
  engine::TypeRegistry::RegisterAsset<ChainUnitsConfig>();

  // Obstacles.
  engine::TypeRegistry::RegisterComponent<Core::Obstacles::DestroyableObstacle>();
  // The other obstacle types are in the global namespace; only DestroyableObstacle is in
  // Core::Obstacles.
  engine::TypeRegistry::RegisterComponent<FracturedObstacle>();
  engine::TypeRegistry::RegisterComponent<ExplosiveObstacle>();
  engine::TypeRegistry::RegisterComponent<RewardableObstacle>();
  // The one asset among the obstacle types; its static state is dropped by
  // RewardsUIProvider::Forget on a reset.
  engine::TypeRegistry::RegisterAsset<RewardsUIProvider>();

  // In-level upgrades.
  engine::TypeRegistry::RegisterAsset<UpgradeData>();
  // AllUpgradesData is qualified with Core::Upgrades, while the single UpgradeData and the service
  // are global. The reset handler uses the same qualified name.
  engine::TypeRegistry::RegisterAsset<Core::Upgrades::AllUpgradesData>();
  engine::TypeRegistry::RegisterAsset<UpgradesService>();
  engine::TypeRegistry::RegisterAsset<UpgradesUIProvider>();
  // From here to the end the upgrade types are components; the data, the service and the UI
  // provider above are assets.
  engine::TypeRegistry::RegisterComponent<LevelExpAdder>();
  engine::TypeRegistry::RegisterComponent<OnUnitDeathLevelExpAdder>();
  engine::TypeRegistry::RegisterComponent<LevelUpgradesController>();
  engine::TypeRegistry::RegisterComponent<UpgradesProgressBar>();
  engine::TypeRegistry::RegisterComponent<UpgradesView>();
  engine::TypeRegistry::RegisterComponent<UpgradesScreen>();
  engine::TypeRegistry::RegisterComponent<RewardableUpgradeScreen>();
  engine::TypeRegistry::RegisterComponent<ForceUpgradeButton>();
  engine::TypeRegistry::RegisterComponent<NoRvMarker>();
}
