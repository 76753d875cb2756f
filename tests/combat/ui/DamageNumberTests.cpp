// The floating damage numbers and the health labels: their texts, which numbers a hit makes, and
// pooled views following their targets through the main camera.
#include <gtest/gtest.h>

#include <algorithm>

#include "combat/interactions/AllDamageEffectsData.h"
#include "combat/interactions/DamageData.h"
#include "combat/interactions/Health.h"
#include "combat/stats/Stat.h"
#include "combat/ui/DamageDisplayUIProvider.h"
#include "combat/ui/DamageText.h"
#include "combat/ui/HealthDisplayUIProvider.h"
#include "ui_anim/helpers/SimpleAnimationOnEnableHelper.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/engine/rendering/Camera.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/pool/ObjectPool.h"

namespace {

using namespace Core::Characters::Interactions::Damageable;
using namespace Core::Characters::Interactions::Damageable::UI;
using Core::Characters::Combat::Damage::AllDamageEffectsData;
using engine::GameObject;

// Rounding goes up, so 10.2 gives 11 and 10.0 stays 10; -0.5 rounds up to zero and is written
// without a minus sign. 9999999 is the last whole number written in full, and from ten million on
// the text has seven significant digits, as in 12345678 becoming 1.234568E+07.
TEST(DamageTextTest, RoundedUpWrittenInFullExponentFromTenMillion) {
  struct Case {
    float value;
    const char* text;
  } cases[] = {{10.2f, "11"}, {10.0f, "10"},   {99.2f, "100"}, {0.0f, "0"},     {-0.5f, "0"},
               {9999999.0f, "9999999"}, {10000000.0f, "1E+07"}, {12345678.0f, "1.234568E+07"}, {1234.5f, "1235"}};
  for (const Case& c : cases) EXPECT_EQ(DamageText(c.value), c.text) << c.value;
}

// Builds the models in code: a number view, the screen layer that spawns it, and the same pair for
// health labels. The providers get the layer models and create the layers on Show, so a test that
// skips Show has no display.
class NumbersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Debug::SetConsoleEnabled(false);
    GameObject* cam = GameObject::Create("Camera");
    // The tests work out their expected points through Camera::main(), which needs a camera tagged
    // this way.
    cam->tag = "MainCamera";
    cam->AddComponent<engine::Camera>();
    cam->transform()->SetPosition({0, 0, -10});
    // The catalogue.
    catalogue = engine::DataAsset::Create<AllDamageEffectsData>("AllDamageEffectsData");
    // Each type gets a colour of its own because Numbers() reads the type back from the text
    // colour. Fire alone has an icon, which is what puts "icon" into the expected texts.
    for (auto [type, color] : {std::pair{DamageEffectType::None, engine::Color::white}, std::pair{DamageEffectType::Critical, engine::Color::red},
                               std::pair{DamageEffectType::Fire, engine::Color::yellow}}) {
      AllDamageEffectsData::DamageEffectData d;
      d.type = type;
      d.textColor = color;
      if (type == DamageEffectType::Fire) d.icon = engine::Sprite("flame");
      catalogue->data.push_back(d);
    }
    // Called after the entries are in, so the catalogue starts work with all three.
    catalogue->OnServiceCreated();
    // The two layers' models.
    viewModel = GameObject::CreateTemplate("Number");
    auto* view = viewModel->AddComponent<UIDamageView>();
    view->valueText = GameObject::Create("Text", viewModel->transform())->AddComponent<engine::Text>();
    view->icon = GameObject::Create("Icon", viewModel->transform())->AddComponent<engine::Image>();
    // The number drifts in for 0.3 s (the move animation's default) and then hides at once.
    GameObject* content = GameObject::Create("Content", viewModel->transform());
    view->content = content->AddComponent<engine::CanvasGroup>();
    content->AddComponent<Features::SimpleAnimation::SimpleAnimationOnEnableHelper>();
    view->moveAnimation = content->AddComponent<Features::SimpleAnimation::OnEnableMoveAnimation>();
    screenModel = GameObject::CreateTemplate("Numbers");
    auto* screen = screenModel->AddComponent<UIDamageDisplay>();
    screen->viewsParent = GameObject::Create("Views", screenModel->transform())->transform();
    // A plain pointer into another template, so viewModel has to live as long as the layer made
    // from screenModel spawns numbers.
    screen->damageViewPrefab = view;
    // Moves a number 20 up from the target's screen point; NumbersAppearAtTheHitsScreenPoint adds
    // the same amount.
    screen->viewSpawnOffset = {0, 20, 0};
    labelModel = GameObject::CreateTemplate("Label");
    auto* label = labelModel->AddComponent<UIHealthView>();
    label->healthText = GameObject::Create("Text", labelModel->transform())->AddComponent<engine::Text>();
    labelsModel = GameObject::CreateTemplate("Labels");
    labelsModel->AddComponent<UIHealthDisplay>()->viewPrefab = label;
    labelsModel->GetComponent<UIHealthDisplay>()->viewsParent = GameObject::Create("Views", labelsModel->transform())->transform();
    labelsModel->GetComponent<UIHealthDisplay>()->viewFollowOffset = {0, 30, 0};
    damageProvider = engine::DataAsset::Create<DamageDisplayUIProvider>("DamageDisplayUIProvider");
    // The layer model is assigned before ManualAwake, as it is for the health provider below.
    damageProvider->damageDisplayPrefab = screen;
    damageProvider->ManualAwake();
    healthProvider = engine::DataAsset::Create<HealthDisplayUIProvider>("HealthDisplayUIProvider");
    healthProvider->healthDisplayPrefab = labelsModel->GetComponent<UIHealthDisplay>();
    healthProvider->ManualAwake();
  }
  // Runs before the fixture's members are destroyed, so the pool lets go of its views while their
  // models still exist.
  void TearDown() override { pool::ObjectPool::Clear(); }

  /// The texts of the numbers on screen now, as "type-colour text".
  std::vector<std::string> Numbers() const {
    std::vector<std::string> out;
    // With nothing spawned an empty list is used and Display() is not touched, which keeps this
    // usable before Show.
    for (auto* v : pool::ObjectPool::SpawnedCount(viewModel.get()) ? DamageDisplayUIProvider::Display()->GetComponentsInChildren<UIDamageView>() : std::vector<UIDamageView*>{}) {
      // Views that went back to the pool can still be children of the display, so those not
      // spawned are left out.
      if (!pool::ObjectPool::IsSpawned(v->gameObject())) continue;
      // Any colour other than red or yellow counts as plain.
      std::string colour = v->valueText->color == engine::Color::red ? "critical" : v->valueText->color == engine::Color::yellow ? "fire" : "plain";
      out.push_back(colour + " " + v->valueText->text + (v->icon->gameObject()->activeSelf() ? " icon" : ""));
    }
    // Sorted, so the expected lists are in alphabetical order and do not depend on the order of
    // spawning.
    std::sort(out.begin(), out.end());
    return out;
  }

  // Declared first and therefore destroyed last, after the providers and templates below it.
  engine::TestWorld world;
  std::unique_ptr<AllDamageEffectsData> catalogue;
  std::unique_ptr<GameObject> viewModel, screenModel, labelModel, labelsModel;
  std::unique_ptr<DamageDisplayUIProvider> damageProvider;
  std::unique_ptr<HealthDisplayUIProvider> healthProvider;
};

// Each effect gets a number of its own. The damage value itself is shown as a plain number unless
// a critical effect stands in for it or nothing is left of it.
TEST_F(NumbersTest, AHitShowsOneNumberPerEffectAndAPlainOneUnlessCritical) {
  GameObject* target = GameObject::Create("Target");
  DamageData early(nullptr, 5);
  DamageDisplayUIProvider::Add(early, target->transform());  // before Show: nothing
  EXPECT_EQ(pool::ObjectPool::SpawnedCount(viewModel.get()), 0u);
  DamageDisplayUIProvider::Show();
  // A second Show is harmless: the rows below still find one number per entry and not two.
  DamageDisplayUIProvider::Show();
  ASSERT_NE(DamageDisplayUIProvider::Display(), nullptr);

  struct Case {
    const char* name;
    float damage;
    std::vector<DamageEffect> effects;
    // In the third row 1 * 0.5 leaves 0.5, which rounds to nothing, so no plain number appears.
    // The fire effect keeps its 2, so the multiplier does not reach the effects.
    float multiplier;  // applied as a part does (1: none)
    std::vector<std::string> shown;
  } cases[] = {
      {"critical with fire", 10, {{DamageEffectType::Critical, 1.5f}, {DamageEffectType::Fire, 2}}, 1, {"critical 15", "fire 2 icon"}},
      {"plain", 10.2f, {}, 1, {"plain 11"}},
      {"rounded to nothing, with fire", 1, {{DamageEffectType::Fire, 2}}, 0.5f, {"fire 2 icon"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DamageData d(nullptr, c.damage);
    d.damageEffects = c.effects;
    // For a multiplier of 1 the call is left out altogether, so 10.2 reaches the text unchanged
    // and shows as 11. In the first row the critical number is 10 * 1.5 = 15.
    if (c.multiplier != 1) d.SetDamageMultiplier(c.multiplier);
    DamageDisplayUIProvider::Add(d, target->transform());
    EXPECT_EQ(Numbers(), c.shown);
    // Far longer than the 0.3 s animation. A number still on screen would turn up in the next
    // row's list.
    world.RunSeconds(3);  // every number has played and gone back to the pool
    EXPECT_EQ(pool::ObjectPool::SpawnedCount(viewModel.get()), 0u);
  }
}

TEST_F(NumbersTest, NumbersAppearAtTheHitsScreenPoint) {
  DamageDisplayUIProvider::Show();
  GameObject* target = GameObject::Create("Target");
  target->transform()->SetPosition({1, 2, 0});
  DamageData d(nullptr, 3);
  DamageDisplayUIProvider::Add(d, target->transform());
  auto views = DamageDisplayUIProvider::Display()->GetComponentsInChildren<UIDamageView>();
  ASSERT_EQ(views.size(), 1u);
  // The hit's world point goes through the camera first and the offset is added afterwards, in
  // screen units. No frame runs between Add and the check, so the number has not drifted yet.
  engine::Vector3 expected = engine::Camera::main()->WorldToScreenPoint({1, 2, 0}) + engine::Vector3(0, 20, 0);
  EXPECT_NEAR(views[0]->transform()->position().x, expected.x, 0.01f);
  EXPECT_NEAR(views[0]->transform()->position().y, expected.y, 0.01f);
}

TEST_F(NumbersTest, OneLabelPerHealthFollowingItsTarget) {
  HealthDisplayUIProvider::Show();
  // Health receives a raw pointer, so this shared pointer has to keep the stat alive for as long
  // as the unit is used.
  auto stat = std::make_shared<Core::Stats::Stat>(Core::Stats::StatType::Health, 99.2f);
  GameObject* unit = GameObject::Create("Unit");
  auto* health = unit->AddComponent<Health>();
  health->Initialize(stat.get());
  health->SetValue(99.2f);
  HealthDisplayUIProvider::Add(health, unit->transform(), {0, 1, 0}, engine::Color::green);
  // Adding the same health again must not spawn a second label.
  HealthDisplayUIProvider::Add(health, unit->transform(), {0, 1, 0}, engine::Color::green);
  EXPECT_EQ(pool::ObjectPool::SpawnedCount(labelModel.get()), 1u);
  UIHealthView* label = HealthDisplayUIProvider::Display()->ViewOf(health);
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->healthText->text, "100");
  // The text changes without a world step, so the label reacts to the health's change and does not
  // wait for a frame.
  health->Remove(100);
  EXPECT_EQ(label->healthText->text, "0");
  // It follows the target at the end of every frame.
  unit->transform()->SetPosition({2, 0, 0});
  world.Step();
  // The unit stands at (2, 0, 0) and the label was added with the offset (0, 1, 0), which gives
  // the world point (2, 1, 0). The follow offset of 30 is added after the projection to the
  // screen.
  engine::Vector3 expected = engine::Camera::main()->WorldToScreenPoint({2, 1, 0}) + engine::Vector3(0, 30, 0);
  EXPECT_NEAR(label->transform()->position().x, expected.x, 0.01f);
  EXPECT_NEAR(label->transform()->position().y, expected.y, 0.01f);
  // A destroyed target leaves the label in place; a destroyed health's label is cleared safely.
  engine::Vector3 before = label->transform()->position();
  // Comes before Destroy, while the health pointer is still valid. `label` stays readable
  // afterwards because the view goes back to the pool and is not destroyed.
  HealthDisplayUIProvider::Remove(health);
  engine::Destroy(unit);
  world.RunSeconds(1);
  EXPECT_EQ(pool::ObjectPool::SpawnedCount(labelModel.get()), 0u);
  // The label keeps its last position, so nothing goes on moving it once it is back in the pool.
  EXPECT_EQ(label->transform()->position(), before);
}

// Three healths share one stat and still get three labels, since labels are kept per health and
// not per stat.
TEST_F(NumbersTest, ClearReturnsEveryLabelAtOnce) {
  HealthDisplayUIProvider::Show();
  auto stat = std::make_shared<Core::Stats::Stat>(Core::Stats::StatType::Health, 10);
  std::vector<Health*> healths;
  for (int i = 0; i < 3; ++i) {
    auto* h = GameObject::Create("Unit" + std::to_string(i))->AddComponent<Health>();
    h->Initialize(stat.get());
    HealthDisplayUIProvider::Add(h, h->transform(), {}, engine::Color::white);
    healths.push_back(h);
  }
  EXPECT_EQ(pool::ObjectPool::SpawnedCount(labelModel.get()), 3u);
  HealthDisplayUIProvider::Clear();
  // Checked without a step in between: Clear returns the labels within the call.
  EXPECT_EQ(pool::ObjectPool::SpawnedCount(labelModel.get()), 0u);
  // Changes a health that is still alive after its label has gone, then lets frames run; the test
  // passes if neither reaches for the returned view.
  healths[0]->Remove(5);  // no label listens any more
  world.RunSeconds(0.5);
}

}  // namespace
