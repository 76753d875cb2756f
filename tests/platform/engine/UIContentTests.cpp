// UI prefabs from content files: rect transforms, graphics, buttons and references, placed by
// their anchors when copied under a canvas; and the slider.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/engine/Application.h"
#include "platform/engine/ContentLoader.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Files.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/engine/input/Screen.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"

using namespace engine;

namespace {

// The prefab goes the whole way from JSON on disk through the loader to a copy under a canvas.
// Positions are checked on the copy after a frame, since anchors only give pixels once there is a
// parent with a size.
TEST(UIContentTest, PrefabsLoadAndLandByTheirAnchors) {
  TestWorld world;
  Debug::SetConsoleEnabled(false);
  Debug::ClearCapture();
  std::string root = Application::UseTemporaryDataPath();
  ContentLoader::SetRoot(root);
  // Popup's anchors run from 0 to 1 with a zero sizeDelta, so it fills its parent, and the
  // children's anchors are in effect measured against the whole screen.
  ASSERT_TRUE(Files::WriteAtomic(root + "/prefabs/Popup.json", R"({"$type": "GameObject", "name": "Popup",
    "components": [{"$type": "RectTransform", "anchorMin": {"x": 0, "y": 0}, "anchorMax": {"x": 1, "y": 1},
                    "sizeDelta": {"x": 0, "y": 0}},
                   {"$type": "CanvasGroup", "alpha": 0.5}],
    "children": [
      {"name": "Close", "components": [
         {"$type": "RectTransform", "anchorMin": {"x": 1, "y": 1}, "anchorMax": {"x": 1, "y": 1},
          "pivot": {"x": 1, "y": 1}, "sizeDelta": {"x": 80, "y": 80}, "anchoredPosition": {"x": -20, "y": -20}},
         {"$type": "Image", "sprite": "ui/close", "color": {"r": 1, "g": 0, "b": 0, "a": 1}},
         {"$type": "Button", "interactable": true}]},
      {"name": "Title", "components": [
         {"$type": "RectTransform", "anchorMin": {"x": 0, "y": 1}, "anchorMax": {"x": 1, "y": 1},
          "pivot": {"x": 0.5, "y": 1}, "sizeDelta": {"x": -40, "y": 100}},
         {"$type": "Text", "text": "Hello", "alignment": 4, "raycastTarget": false}]},
      {"name": "Sound", "components": [
         {"$type": "RectTransform"},
         {"$type": "Toggle", "isOn": false, "group": null}]}]})"));
  GameObject* prefab = ContentLoader::LoadPrefab("prefabs/Popup");
  ASSERT_NE(prefab, nullptr);
  // The message after << is evaluated only when the assertion fails, so [0] is not reached on an
  // empty list.
  ASSERT_TRUE(Debug::Texts(LogType::Error).empty()) << Debug::Texts(LogType::Error)[0];

  // The expected corners below are worked out for this 1080x1920 screen and change with it.
  Screen::SetResolution(1080, 1920);
  GameObject* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<Canvas>();
  GameObject* popup = Instantiate(prefab, canvas->transform());
  world.Step();
  auto corners = [](GameObject* g) { return dynamic_cast<RectTransform*>(g->transform())->GetWorldCorners(); };
  // Corner 0 is the bottom left and corner 2 the top right. Close has anchors and pivot at (1, 1),
  // so its top-right corner is (1080 - 20, 1920 - 20).
  auto close = corners(popup->transform()->Find("Close")->gameObject());
  EXPECT_EQ(Vector2(close[2].x, close[2].y), Vector2(1060, 1900));  // 20 px in from the top-right corner
  auto title = corners(popup->transform()->Find("Title")->gameObject());
  // Title stretches across the width with a sizeDelta of -40: 1080 - 40 = 1040 px, centred, so x
  // runs from 20 to 1060. Its pivot is at the top, so the 100 px of height hang down from 1920 to
  // 1820.
  EXPECT_EQ(Vector2(title[0].x, title[0].y), Vector2(20, 1820));
  EXPECT_EQ(Vector2(title[2].x, title[2].y), Vector2(1060, 1920));
  EXPECT_EQ(popup->transform()->Find("Title")->gameObject()->GetComponent<Text>()->text, "Hello");
  EXPECT_FALSE(popup->transform()->Find("Sound")->gameObject()->GetComponent<Toggle>()->isOn());

  int clicked = 0;
  Subscription s = popup->transform()->Find("Close")->gameObject()->GetComponent<Button>()->onClick.Subscribe(
      [&] { ++clicked; });
  EXPECT_TRUE(EventSystem::Click("Canvas/Popup/Close"));
  EXPECT_EQ(clicked, 1);
  ContentLoader::Clear();
  std::error_code ec;
  // With the error_code overload a failed removal does not throw, so leftover files cannot fail
  // the test.
  std::filesystem::remove_all(root, ec);
}

// Fill is a child of the 200 px wide slider and stretched over it, so its width shows directly
// which share of the range the slider has given it.
TEST(SliderTest, ValueRangeWholeNumbersAndFill) {
  TestWorld world;
  Screen::SetResolution(1080, 1920);
  GameObject* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<Canvas>();
  GameObject* g = GameObject::Create("Slider", canvas->transform());
  g->AddComponent<RectTransform>()->SetSizeDelta({200, 20});
  auto* slider = g->AddComponent<Slider>();
  GameObject* fill = GameObject::Create("Fill", g->transform());
  auto* fr = fill->AddComponent<RectTransform>();
  fr->SetAnchors({0, 0}, {1, 1});
  fr->SetSizeDelta({0, 0});
  slider->fillRect = fr;
  slider->minValue = 0;
  slider->maxValue = 10;
  std::vector<float> seen;
  Subscription s = slider->onValueChanged.Subscribe([&](float v) { seen.push_back(v); });
  slider->SetValue(2.5f);
  EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.25f);
  // 2.5 in the range 0 to 10 is a quarter, and a quarter of 200 px is 50.
  EXPECT_FLOAT_EQ(fr->rect().width, 50);
  // A value beyond the range is clamped, so 40 becomes 10 and listeners are told 10.
  slider->SetValue(40);
  EXPECT_FLOAT_EQ(slider->value(), 10);
  slider->wholeNumbers = true;
  slider->SetValue(3.6f);
  EXPECT_FLOAT_EQ(slider->value(), 4);
  slider->SetValue(4.2f);  // still 4: no change, no event
  // The silent change to 1 must not appear in the list. The next call maps 0.5 to 5, which is a
  // real change and is reported.
  slider->SetValueWithoutNotify(1);
  slider->SetNormalizedValue(0.5f);
  EXPECT_EQ(seen, (std::vector<float>{2.5f, 10, 4, 5}));
}

}  // namespace
