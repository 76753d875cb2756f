// The small components screens put on their objects: the currency counter, button punch and
// haptic add-ons, the scrolling texture, touch marks, the self-hiding object, and the filling of
// authored "{0}" texts.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/services/Service.h"
#include "meta/currencies/ResourcesData.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/Text.h"
#include "platform/pool/ObjectPool.h"
#include "screens/TextFormat.h"
#include "screens/widgets/ClickRenderer.h"
#include "screens/widgets/DisableOnAwake.h"
#include "screens/widgets/OnButtonClickHaptic.h"
#include "screens/widgets/OnButtonClickShake.h"
#include "screens/widgets/RawImageScroller.h"
#include "screens/widgets/ResourceBar.h"
#include "tests/screens/ScreensFixture.h"

namespace {

using namespace screenstest;
using Helpers::UI::OnButtonClickHaptic;
using Helpers::UI::OnButtonClickShake;

// Builds each widget on a live object, drives it with clicks, touches or resource changes, and
// reads the result where a player would meet it: label text, scale, recorded taps, texture
// rectangle, pooled marks. Objects that need setting up are made inactive, given their components
// and fields, and only then switched on, so a widget wakes with its settings in place. From there
// the test world moves time forward, and the checks fall before, during and after the effect under
// test. The text-filling cases at the end are plain function calls and need no world.
class Widgets : public ScreensFixture {
 protected:
  /// A live button on the container's canvas, inactive until `Wake`.
  engine::GameObject* MakeButton(const std::string& name) {
    engine::GameObject* go = engine::GameObject::Create(name, container->transform());
    // Switched off before any component goes on, so a test can still set the add-on's fields
    // before it wakes.
    go->SetActive(false);
    go->AddComponent<engine::RectTransform>()->SetSizeDelta({200, 100});
    go->AddComponent<engine::Image>();
    go->AddComponent<engine::Button>();
    return go;
  }
};

TEST_F(Widgets, TheCurrencyCounterFollowsItsOwnCurrencyOnlyAndShortensBigAmounts) {
  Boot();
  auto& resources = Infrastructure::Services::Service::Get<ResourcesData>();
  // The fraction never reaches the label: 1234.9 less 1000 shows as 234, and 100 more shows as
  // 334.
  resources.Add(ConsumableType::SoftCurrency, 1234.9f, "test");
  engine::GameObject* go = engine::GameObject::Create("Coins");
  go->SetActive(false);
  auto* label = go->AddComponent<engine::Text>();
  auto* bar = go->AddComponent<ResourceBar>();
  // The bar's currency is left at its default, which the checks below show to be SoftCurrency.
  bar->valueText = label;
  go->SetActive(true);
  EXPECT_EQ(label->text, "1.2k");  // the big-number text of 1234
  resources.Add(ConsumableType::HardCurrency, 50, "test");
  EXPECT_EQ(label->text, "1.2k");
  resources.Remove(ConsumableType::SoftCurrency, 1000, "test");
  EXPECT_EQ(label->text, "234");
  go->SetActive(false);
  resources.Add(ConsumableType::SoftCurrency, 100, "test");
  EXPECT_EQ(label->text, "234");  // not listening while disabled
  go->SetActive(true);
  // Switching the bar on reads the balance afresh, so the 100 added while it was off appears
  // without a new change event: 234 + 100.
  EXPECT_EQ(label->text, "334");
}

TEST_F(Widgets, PressingAPunchingButtonAgainRestartsThePunchFromRest) {
  engine::GameObject* go = MakeButton("Punchy");
  auto* shake = go->AddComponent<OnButtonClickShake>();
  shake->shakePreset.EnablePunchScale();
  shake->shakePreset.punchScaleSettings.strength = engine::Vector3(0.5f, 0.5f, 0);
  shake->shakePreset.punchScaleSettings.duration = 0.5f;
  go->SetActive(true);
  ASSERT_EQ(Click(go), "");
  // These frames must end inside the 0.5 s punch, or the scale would already be back at 1.
  world.RunFrames(6);
  const float mid = go->transform()->localScale.x;
  EXPECT_NE(mid, 1.0f);
  // Pressed directly, with no frame run before the check, so the scale read next is the one the
  // restart itself left.
  go->GetComponent<engine::Button>()->Press();  // completed first: back to rest, then again
  EXPECT_EQ(go->transform()->localScale.x, 1.0f);
  RunFor(0.6);
  EXPECT_EQ(go->transform()->localScale.x, 1.0f);
  ASSERT_EQ(Click(go), "");
  world.RunFrames(3);
  go->SetActive(false);  // disabling completes a running punch
  EXPECT_EQ(go->transform()->localScale.x, 1.0f);
}

TEST_F(Widgets, TheHapticAddOnTapsAsSetAndNotAtAllWhileVibrationIsOff) {
  // In each pair of counts the first is the light taps expected from one click, the second the
  // medium ones.
  const std::vector<std::pair<OnButtonClickHaptic::HapticType, std::pair<size_t, size_t>>> cases = {
      {OnButtonClickHaptic::HapticType::None, {0, 0}},
      {OnButtonClickHaptic::HapticType::Light, {1, 0}},
      {OnButtonClickHaptic::HapticType::Medium, {0, 1}},
  };
  for (const auto& [type, counts] : cases) {
    // Taps and the on/off switch are static, and every case ends with haptics off, so the next one
    // relies on this reset to start enabled and with no taps.
    haptics::Haptics::Reset();
    engine::GameObject* go = MakeButton("Tappy");
    go->AddComponent<OnButtonClickHaptic>()->hapticType = type;
    go->SetActive(true);
    ASSERT_EQ(Click(go), "");
    EXPECT_EQ(Taps(haptics::TapType::Light), counts.first) << static_cast<int>(type);
    EXPECT_EQ(Taps(haptics::TapType::Medium), counts.second) << static_cast<int>(type);
    haptics::Haptics::SetEnabled(false);
    ASSERT_EQ(Click(go), "");
    // The total still equals the first click's count, so the click made with haptics off added
    // nothing.
    EXPECT_EQ(haptics::Haptics::Taps().size(), counts.first + counts.second);
    engine::DestroyImmediate(go);
  }
}

TEST_F(Widgets, TheScrollingTextureMovesWithGameTimeAndStopsWhenDisabled) {
  engine::GameObject* go = engine::GameObject::Create("Sky");
  go->SetActive(false);
  auto* image = go->AddComponent<engine::RawImage>();
  auto* scroller = go->AddComponent<RawImageScroller>();
  scroller->_scrollSpeed = 0.5f;
  scroller->_yDirection = -2;
  go->SetActive(true);
  RunFor(1.0);
  // Offset is speed × direction × time: 0.5 × -1 × 1 s across, with the default x direction, and
  // 0.5 × -2 × 1 s = -1 down. The y tolerance is doubled because y moves twice as fast.
  EXPECT_NEAR(image->uvRect.x, -0.5f, 0.02f);
  EXPECT_NEAR(image->uvRect.y, -1.0f, 0.04f);
  EXPECT_EQ(image->uvRect.width, 1);
  const float x = image->uvRect.x;
  go->SetActive(false);
  RunFor(1.0);
  EXPECT_EQ(image->uvRect.x, x);
}

TEST_F(Widgets, EveryTouchLeavesAMarkFromThePoolForItsDisplayTime) {
  auto mark = engine::GameObject::CreateTemplate("Mark");
  mark->AddComponent<engine::RectTransform>();
  engine::GameObject* go = engine::GameObject::Create("Touches", container->transform());
  go->AddComponent<engine::RectTransform>();
  auto* renderer = go->AddComponent<ClickRenderer>();
  // The renderer gets a raw pointer while `mark` keeps ownership, and the same pointer is the key
  // for the pool counts below.
  renderer->spritePrefab = mark.get();
  engine::Input::BeginTouch(0, {100, 200});
  world.Step();
  EXPECT_EQ(pool::ObjectPool::SpawnedCount(mark.get()), 1u);
  world.RunFrames(4);  // held: one mark a frame
  EXPECT_EQ(pool::ObjectPool::SpawnedCount(mark.get()), 5u);
  engine::Input::EndTouch(0);
  world.Step();  // the frame the finger lifts still has its touch
  EXPECT_EQ(pool::ObjectPool::SpawnedCount(mark.get()), 6u);
  world.Step();
  EXPECT_EQ(pool::ObjectPool::SpawnedCount(mark.get()), 6u);
  RunFor(0.6);
  EXPECT_EQ(pool::ObjectPool::SpawnedCount(mark.get()), 0u);
  // All six marks are back in the pool for reuse, not destroyed: one from the first frame, four
  // while held, one from the lifting frame.
  EXPECT_EQ(pool::ObjectPool::FreeCount(mark.get()), 6u);
}

TEST_F(Widgets, AnObjectWithDisableOnAwakeStartsHidden) {
  engine::GameObject* go = engine::GameObject::Create("Hint");
  go->AddComponent<DisableOnAwake>();
  // The object was active when the component was added, and no frame has run since: it is hidden
  // within AddComponent.
  EXPECT_FALSE(go->activeSelf());
}

TEST(TextFormat, FillsEveryPlaceholderAndNothingElse) {
  const std::vector<std::array<std::string, 3>> cases = {
      {"Level {0}", "3", "Level 3"},       {"level {0}", "12", "level 12"},
      {"{0}/{0}", "7", "7/7"},             {"v{0}", "1.0.0", "v1.0.0"},
      {"{{0}} is {0}", "x", "{0} is x"},   {"no placeholder", "1", "no placeholder"},
      {"{1} {0:>99999} {", "5", "{1} {0:>99999} {"}, {"", "1", ""},
      {"{0}", "{0}", "{0}"},
  };
  // Doubled braces yield literal ones, while other indexes, format specifications and a lone brace
  // pass through unchanged. A value that is itself "{0}" is not filled again.
  for (const auto& [format, value, expected] : cases) EXPECT_EQ(Screens::FormatText(format, value), expected) << format;
}

}  // namespace
