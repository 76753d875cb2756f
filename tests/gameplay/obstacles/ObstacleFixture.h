/*
 * Test support for obstacles: builds a staged chain world with its label and damage-number layers,
 * then hands out live obstacles assembled in code. SetUp lays the path, stages the units, gives
 * the unit prefabs hit boxes and shows the two UI layers; TearDown clears the UI providers and the
 * object pool before the base fixture goes. Each obstacle builder assembles a template,
 * instantiates a copy at the wanted position, stores the template in `templates` and returns
 * pointers into the copy. Tests then drive that copy through `Hit` and `StartLevel` and read the
 * outcome from the recorded animations, labels, pooled numbers and scene roots.
 */
#pragma once
// Obstacles on the small chain world: the balance prepared for a stage of 20 one-part units on a
// 30-unit spline (level 1, stage 0), the health-label and damage-number layers shown, and helpers
// that build obstacle templates the way the content lays them out and place copies of them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "combat/animations/AnimationPlayer.h"
#include "combat/interactions/AllDamageEffectsData.h"
#include "combat/ui/DamageDisplayUIProvider.h"
#include "combat/ui/HealthDisplayUIProvider.h"
#include "combat/ui/UIDamageDisplay.h"
#include "combat/ui/UIDamageView.h"
#include "combat/ui/UIHealthDisplay.h"
#include "combat/ui/UIHealthView.h"
#include "gameplay/obstacles/DestroyableObstacle.h"
#include "gameplay/obstacles/ExplosiveObstacle.h"
#include "gameplay/obstacles/FracturedObstacle.h"
#include "platform/engine/Scene.h"
#include "platform/engine/particles/ParticleSystem.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/physics/SphereCollider.h"
#include "platform/engine/rendering/Camera.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/haptics/Haptics.h"
#include "platform/pool/ObjectPool.h"
#include "tests/gameplay/chains/ChainFixture.h"
#include "ui_anim/components/OnEnableMoveAnimation.h"
#include "ui_anim/helpers/SimpleAnimationOnEnableHelper.h"

namespace obstacles_test {

using namespace chains_test;
using Core::Obstacles::DestroyableObstacle;
using HealthUI = Core::Characters::Interactions::Damageable::UI::HealthDisplayUIProvider;
using DamageUI = Core::Characters::Interactions::Damageable::UI::DamageDisplayUIProvider;
namespace DUI = Core::Characters::Interactions::Damageable::UI;

/// Records the animations asked of it instead of driving an animator.
class RecordingAnimationPlayer : public Core::Animations::AnimationPlayer {
 public:
  // Names in the order they were requested, repeats included, so a test can compare both the order
  // and the number of plays.
  std::vector<std::string> played;
  using AnimationPlayer::Play;
  // Only the name is kept and nothing is forwarded to the base, so no animator has to exist. The
  // using-declaration above matters because overriding one `Play` would otherwise hide the base's
  // other overloads from callers of this type.
  void Play(const Core::Animations::AnimationData& data) override { played.push_back(data.name); }
  template <class V>
  void Fields(V& v) {
    // `played` is left out of the visited fields: it is a record of one instance's run, not
    // configured content.
    AnimationPlayer::Fields(v);
  }
};

// Builds on the chain fixture, so a derived `SetUp` must call this one first and a derived
// `TearDown` must call this one last.
struct ObstacleFixture : ChainFixture {
  // Owned here, while the provider class also has a static `Instance`. `TearDown` resets that
  // pointer before this member is released, so it can't dangle into the next test.
  std::unique_ptr<HealthUI> healthUI = engine::DataAsset::Create<HealthUI>("HealthDisplayUIProvider");
  std::unique_ptr<DamageUI> damageUI = engine::DataAsset::Create<DamageUI>("DamageDisplayUIProvider");
  std::unique_ptr<Core::Characters::Combat::Damage::AllDamageEffectsData> effects =
      engine::DataAsset::Create<Core::Characters::Combat::Damage::AllDamageEffectsData>("AllDamageEffectsData");
  // Not owning: the object lives in `templates`. It is null until `SetUp` has run, so obstacles
  // have to be built after that to get their destroy effect.
  engine::ParticleSystem* burst = nullptr;

  void SetUp() override {
    ChainFixture::SetUp();
    haptics::Haptics::Reset();
    // Four points 10 apart along z give the 30-unit length, straight, so positions along the path
    // equal z coordinates.
    path->SetPoints({{0, 0, 0}, {0, 0, 10}, {0, 0, 20}, {0, 0, 30}});
    Stage(Config(Middles(20)));
    // The parts get hit boxes on the units' layer, so the blast can find them.
    for (auto& entry : catalogueOfUnits->chainUnitsPartData) {
      // The prefab itself is changed, not a spawned part, so parts created from it afterwards
      // carry the layer and the box. That is why this runs in `SetUp`, before a test makes its
      // units.
      GameObject* part = entry.prefab->gameObject();
      part->layer = engine::LayerMask::NameToLayer("ChainUnit");
      auto* box = part->AddComponent<engine::SphereCollider>();
      box->isTrigger = true;
      box->radius = 0.4f;
      entry.prefab->trigger = box;
    }
    ShowLabelLayers();
    auto burstRoot = GameObject::CreateTemplate("Burst");
    // The raw component pointer stays valid after the `std::move` below, because moving the
    // `unique_ptr` hands over ownership without moving the object.
    burst = burstRoot->AddComponent<engine::ParticleSystem>();
    templates.push_back(std::move(burstRoot));
  }
  void TearDown() override {
    // The static pointers go first, while the assets they may point to still exist; then the pool
    // is emptied, and only then does the base fixture take its world down.
    HealthUI::Instance = nullptr;
    DamageUI::Instance = nullptr;
    pool::ObjectPool::Clear();
    ChainFixture::TearDown();
  }

  // Builds both UI layers from bare templates. For each provider the order is fixed: assign the
  // display prefab, wake the provider, then show the display.
  void ShowLabelLayers() {
    GameObject* cam = GameObject::Create("Camera");
    // The tag marks it as the main camera; it sits 10 units behind the origin on z, level with the
    // path.
    cam->tag = "MainCamera";
    cam->AddComponent<engine::Camera>()->transform()->SetPosition({0, 0, -10});
    auto labelModel = GameObject::CreateTemplate("Label");
    // A model label with just the text it writes to; the display below refers to it as its view
    // prefab.
    auto* label = labelModel->AddComponent<UIHealthView>();
    label->healthText = GameObject::Create("Text", labelModel->transform())->AddComponent<engine::Text>();
    auto labelsModel = GameObject::CreateTemplate("Labels");
    auto* labels = labelsModel->AddComponent<UIHealthDisplay>();
    labels->viewPrefab = label;
    labels->viewsParent = GameObject::Create("Views", labelsModel->transform())->transform();
    healthUI->healthDisplayPrefab = labels;
    healthUI->ManualAwake();
    HealthUI::Show();
    auto numberModel = GameObject::CreateTemplate("Number");
    auto* number = numberModel->AddComponent<UIDamageView>();
    number->valueText = GameObject::Create("Text", numberModel->transform())->AddComponent<engine::Text>();
    number->icon = GameObject::Create("Icon", numberModel->transform())->AddComponent<engine::Image>();
    GameObject* content = GameObject::Create("Content", numberModel->transform());
    number->content = content->AddComponent<engine::CanvasGroup>();
    content->AddComponent<Features::SimpleAnimation::SimpleAnimationOnEnableHelper>();
    number->moveAnimation = content->AddComponent<Features::SimpleAnimation::OnEnableMoveAnimation>();
    auto numbersModel = GameObject::CreateTemplate("Numbers");
    auto* numbers = numbersModel->AddComponent<UIDamageDisplay>();
    numbers->viewsParent = GameObject::Create("Views", numbersModel->transform())->transform();
    numbers->damageViewPrefab = number;
    damageUI->damageDisplayPrefab = numbers;
    damageUI->ManualAwake();
    DamageUI::Show();
    // Has to be read before the loop below moves `numberModel` away, after which `get()` would
    // return null.
    numberTemplate = numberModel.get();
    // The loop goes over pointers because an initializer list of `unique_ptr` values would need to
    // copy them. Storing the templates keeps them alive after this method returns, as the
    // displays' prefab fields still refer to them.
    for (auto* t : {&labelModel, &labelsModel, &numberModel, &numbersModel}) templates.push_back(std::move(*t));
    // One entry per effect type with the other settings at their defaults. The list must be
    // complete before `OnServiceCreated` runs below.
    for (DamageEffectType type : {DamageEffectType::None, DamageEffectType::Critical, DamageEffectType::Fire, DamageEffectType::Frost}) {
      effects->data.push_back({});
      effects->data.back().type = type;
    }
    effects->OnServiceCreated();
  }
  // Serves as the pool key for `NumbersShown`; null until `ShowLabelLayers` has run.
  GameObject* numberTemplate = nullptr;
  size_t NumbersShown() const { return pool::ObjectPool::SpawnedCount(numberTemplate); }
  // Dereferences the current display, so it may only be called while the health layer is shown.
  static bool HasLabel(Core::Characters::Interactions::Damageable::IHealthProvider* health) { return HealthUI::Display()->ViewOf(health) != nullptr; }

  /// Root objects of the active scene named `name`.
  static size_t Count(const std::string& name) {
    // Children are not searched, so an object parented under another one is not counted. Objects
    // already marked destroyed are skipped even if the scene still lists them.
    size_t n = 0;
    for (GameObject* go : engine::SceneManager::GetActiveScene().GetRootGameObjects())
      if (go->name == name && !go->IsDestroyed()) ++n;
    return n;
  }

  // --- destroyable and fractured obstacles ----------------------------------------------------
  struct DestroyableParts {
    // Both pointers lead into the spawned copy, not the template. `fractured` has no component to
    // point to when the obstacle was built with 0 pieces.
    DestroyableObstacle* obstacle = nullptr;
    FracturedObstacle* fractured = nullptr;
  };
  /// A destroyable obstacle at `position`; with `pieces` > 0 it also breaks into that many pieces
  /// (under an inactive broken model) that shrink to nothing over `shrinkTime` seconds.
  DestroyableParts Destroyable(Vector3 position, int pieces = 0, float shrinkTime = 0.3f) {
    auto root = GameObject::CreateTemplate("Crate");
    // Set on the template before instantiating, so the copy starts in place instead of being moved
    // there afterwards.
    root->transform()->SetPosition(position);
    auto* obstacle = root->AddComponent<DestroyableObstacle>();
    obstacle->health = root->AddComponent<Health>();
    obstacle->damageable = root->AddComponent<Damageable>();
    auto* trigger = root->AddComponent<engine::SphereCollider>();
    trigger->isTrigger = true;
    obstacle->trigger = trigger;
    obstacle->healthPoint = GameObject::Create("HealthPoint", root->transform())->transform();
    obstacle->healthOffset = {0, 1, 0};
    obstacle->healthColor = engine::Color::yellow;
    obstacle->destroyVfxPrefab = burst;
    FracturedObstacle* fractured = nullptr;
    // Without pieces no `FracturedObstacle` is added at all, which leaves the plain destroyable
    // behaviour to be tested on its own.
    if (pieces > 0) {
      fractured = root->AddComponent<FracturedObstacle>();
      fractured->destroyableObstacle = obstacle;
      fractured->changeModelOnDestroy = true;
      fractured->staticModel = GameObject::Create("Intact", root->transform());
      GameObject* broken = GameObject::Create("Broken", root->transform());
      // Switched off before the pieces are created under it, so they are inactive from the start
      // and wait for the model change.
      broken->SetActive(false);
      fractured->dynamicModel = broken;
      fractured->settings.scalePreset.startScale = Vector3::one;
      fractured->settings.scalePreset.targetScale = Vector3::zero;
      fractured->settings.scalePreset.animationTime = shrinkTime;
      for (int i = 0; i < pieces; ++i) {
        GameObject* piece = GameObject::Create("Piece" + std::to_string(i), broken->transform());
        // Spaced 0.3 apart from -0.3: three pieces lie at x = -0.3, 0 and 0.3, centred on the
        // model, while other counts are off centre.
        piece->transform()->localPosition = {static_cast<float>(i) * 0.3f - 0.3f, 0.2f, 0};
        auto* body = piece->AddComponent<engine::Rigidbody>();
        // Without gravity a piece moves only by what is applied to it, not by falling.
        body->useGravity = false;
        fractured->parts.emplace_back(body);
      }
    }
    // The copy must be made before the next line, which leaves `root` empty.
    GameObject* copy = engine::Instantiate(root.get());
    templates.push_back(std::move(root));
    return {copy->GetComponent<DestroyableObstacle>(), copy->GetComponent<FracturedObstacle>()};
  }

  // Passes no object as the first argument of the damage. Extras change the amount: 10 with
  // Critical 2 and Fire 3 takes 10 x 2 + 3 = 23 health.
  static void Hit(Damageable* damageable, float damage, std::vector<DamageEffect> extras = {}) {
    DamageData data(nullptr, damage);
    data.damageEffects = std::move(extras);
    damageable->HandleDamage(data);
  }
  static void StartLevel() { GameLevelsManager::ChangeLevelState(LevelState::Started); }

  // --- explosive obstacles --------------------------------------------------------------------
  struct ExplosiveParts {
    // As with the destroyable parts, these belong to the spawned copy.
    ExplosiveObstacle* obstacle = nullptr;
    RecordingAnimationPlayer* player = nullptr;
    GameObject* lights = nullptr;
  };
  /// An explosive obstacle at `position` reaching the ChainUnit layer (where the test parts lie),
  /// with four hit animations "Hit0".."Hit3", a light switched on when armed and a scale-out of
  /// `scaleTime` seconds.
  ExplosiveParts Explosive(Vector3 position, float scaleTime = 0.4f) {
    auto root = GameObject::CreateTemplate("Barrel");
    root->transform()->SetPosition(position);
    auto* obstacle = root->AddComponent<ExplosiveObstacle>();
    obstacle->damageable = root->AddComponent<Damageable>();
    auto* trigger = root->AddComponent<engine::SphereCollider>();
    trigger->isTrigger = true;
    obstacle->trigger = trigger;
    obstacle->gfx = GameObject::Create("Gfx", root->transform())->transform();
    GameObject* radius = GameObject::Create("Radius", root->transform());
    // The radius, blast and light objects all start inactive, so a test that finds one active
    // knows the obstacle switched it on.
    radius->SetActive(false);
    obstacle->radiusVisualizer = radius->transform();
    GameObject* blast = GameObject::Create("Blast", root->transform());
    blast->SetActive(false);
    obstacle->explodeVisualizer = blast->transform();
    GameObject* lights = GameObject::Create("Lights", root->transform());
    lights->SetActive(false);
    obstacle->enableOnActivate = {lights};
    obstacle->animationPlayer = root->AddComponent<RecordingAnimationPlayer>();
    for (int i = 0; i < 4; ++i) obstacle->animationData.push_back({"Hit" + std::to_string(i)});
    obstacle->explosionScalePreset.startScale = Vector3::one;
    // The blast scale grows from 1 to 1.5 on each axis, unlike the pieces above, which shrink to
    // zero.
    obstacle->explosionScalePreset.targetScale = {1.5f, 1.5f, 1.5f};
    obstacle->explosionScalePreset.animationTime = scaleTime;
    obstacle->destroyVfxPrefab = burst;
    // `NameToLayer` gives an index and `Of` turns it into a mask. It must name the same layer that
    // `SetUp` puts on the unit parts, or the blast would pass them by.
    obstacle->collisionMask = engine::LayerMask::Of(engine::LayerMask::NameToLayer("ChainUnit"));
    GameObject* copy = engine::Instantiate(root.get());
    templates.push_back(std::move(root));
    ExplosiveParts out;
    out.obstacle = copy->GetComponent<ExplosiveObstacle>();
    // The obstacle holds its player by the base type, so the cast recovers the recorder. Going
    // through the copy's own field yields the player this obstacle really uses, not the
    // template's.
    out.player = dynamic_cast<RecordingAnimationPlayer*>(out.obstacle->animationPlayer.Get());
    // `enableOnActivate` was given exactly one entry above, so the front one is the light.
    out.lights = out.obstacle->enableOnActivate.front().Get();
    return out;
  }
};

}  // namespace obstacles_test
