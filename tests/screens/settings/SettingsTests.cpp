// The settings button and panel on the shipped templates: one panel at a time, the audio and
// vibration toggles and what they save, the haptics across a restart, the version text and the
// UI chain.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ui/ISettingsUIProvider.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"
#include "screens/settings/SettingsUIProvider.h"
#include "tests/screens/ScreensFixture.h"

namespace {

using namespace screenstest;
using Core::UI::Providers::ISettingsUIProvider;
using Core::UI::Providers::SettingsUIProvider;

const std::string OpenButton = "UIContainer/--- 4 ---/SettingsButton/Button";
const std::string Window = "UIContainer/--- 10 ---/SettingsPanel/Content/Window/";

// Tests call Boot and then Launch. After a Relaunch they call Launch again, because the provider
// has to be woken in the new run before the button is there.
class Settings : public ScreensFixture {
 protected:
  void Launch() {
    provider = Asset<SettingsUIProvider>("data/ui/SettingsUIProvider");
    provider->ManualAwake();  // puts the settings button up
    world.RunFrames(2);
  }
  void Open() {
    // A failed ASSERT in a helper leaves only the helper, so the test body goes on after a click
    // that did not land.
    ASSERT_EQ(Click(OpenButton), "");
    RunFor(0.5);
  }
  void Close() {
    ASSERT_EQ(Click(Window + "CloseButton"), "");
    RunFor(0.5);
  }
  // Gives null while the panel is not up, so open it before using the result.
  static engine::Toggle* Toggle(const std::string& name) {
    engine::GameObject* go = engine::GameObject::Find(Window + name);
    return go ? go->GetComponent<engine::Toggle>() : nullptr;
  }
  // Sounds first, then music. The numbers go through the JSON writer, so 1.0f reads "1" and 0.1f
  // reads "0.1", as the expected texts have them.
  std::string Audio() { return Fmt(Saved().soundsSettings.value()) + "/" + Fmt(Saved().musicSettings.value()); }
  static std::string Fmt(float v) { return engine::Json::ToJson(v); }

  SettingsUIProvider* provider = nullptr;
};

TEST_F(Settings, PressingTheButtonTwiceOpensOnePanelWithTheVersionAndNoRestoreButton) {
  Boot();
  Launch();
  ASSERT_EQ(Click(OpenButton), "");
  // Asked again while the panel from the click is still coming up; the second request must not add
  // another.
  ISettingsUIProvider::Show();
  RunFor(0.5);
  EXPECT_EQ(LayerChildren(10), (std::vector<std::string>{"SettingsPanel"}));
  EXPECT_EQ(engine::GameObject::Find(Window + "Version")->GetComponent<engine::Text>()->text, "Version 1.0.0");
  EXPECT_EQ(engine::GameObject::Find(Window + "RestoreButton"), nullptr);  // never shown
  // Click returns an empty text on success and something else when it could not click, so this
  // expects the click to fail.
  EXPECT_NE(Click(Window + "RestoreButton"), "");
}

TEST_F(Settings, TheAudioToggleSavesBothLevelsAndComesBackAtTheLevelItOpenedWith) {
  // One saved level, whether the toggle opens on with it, and the sounds/music pair expected after
  // each click in turn.
  struct Case {
    float stored;
    bool opensOn;
    std::vector<std::string> afterEachClick;
  };
  // A toggle that opened on returns to its opening level: 0.6 goes to 0 and back to 0.6. One that
  // opened off goes to 0.1 instead. A saved 0.01 counts as off, so its first click gives 0.1 and
  // not 0.01.
  const std::vector<Case> cases = {
      {0.0f, false, {"0.1/0.1", "0/0", "0.1/0.1"}},
      {1.0f, true, {"0/0", "1/1"}},
      {0.01f, false, {"0.1/0.1"}},
      {0.6f, true, {"0/0", "0.6/0.6"}},
  };
  Boot();
  Launch();
  for (const Case& c : cases) {
    Saved().soundsSettings.SetValue(c.stored);
    Saved().musicSettings.SetValue(c.stored);
    Open();
    EXPECT_EQ(Toggle("Audio")->isOn(), c.opensOn) << c.stored;
    EXPECT_EQ(Audio(), Fmt(c.stored) + "/" + Fmt(c.stored)) << "opening changes nothing";
    // Taken after opening, so that only the clicks are counted.
    size_t taps = Taps();
    for (const std::string& expected : c.afterEachClick) {
      ASSERT_EQ(Click(Window + "Audio"), "");
      EXPECT_EQ(Audio(), expected) << c.stored;
      EXPECT_EQ(Taps(), ++taps) << "one medium tap per change";
    }
    Close();
  }
}

TEST_F(Settings, VibrationStaysOnAtLaunchUntilThePanelOpensAndEachChangeIsSaved) {
  Boot();
  Launch();
  Open();
  ASSERT_EQ(Click(Window + "Vibration"), "");  // off
  EXPECT_FALSE(Saved().vibrationSettings.value());
  EXPECT_FALSE(haptics::Haptics::IsEnabled());
  haptics::Haptics::MediumTap();
  EXPECT_EQ(Taps(), 0u) << "silenced, and switching off plays nothing";
  Close();

  Relaunch();
  Launch();
  EXPECT_TRUE(haptics::Haptics::IsEnabled()) << "on at launch, whatever is saved";
  haptics::Haptics::MediumTap();
  EXPECT_EQ(Taps(), 1u);
  // Drops the tap just played, so that the zero below shows that opening the panel plays none.
  haptics::Haptics::ClearRecord();
  Open();
  // Opening the panel is what applies the saved value to the haptics.
  EXPECT_FALSE(haptics::Haptics::IsEnabled());
  EXPECT_FALSE(Toggle("Vibration")->isOn());
  EXPECT_EQ(Taps(), 0u);
  ASSERT_EQ(Click(Window + "Vibration"), "");  // on
  EXPECT_TRUE(Saved().vibrationSettings.value());
  // The haptics must be on before the tap is played, or switching on would be silent too.
  EXPECT_EQ(Taps(), 1u);
  EXPECT_EQ(engine::GameObject::Find(Window + "Vibration/Icon")->GetComponent<engine::Image>()->sprite.name,
            "ui/icons/vibration_on");
}

TEST_F(Settings, SettingsSurviveARestart) {
  Boot();
  Launch();
  Open();
  ASSERT_EQ(Click(Window + "Audio"), "");
  ASSERT_EQ(Click(Window + "Vibration"), "");
  Close();

  Relaunch();
  // Read from the save before the panel exists in this run.
  EXPECT_EQ(Audio(), "0/0");
  EXPECT_FALSE(Saved().vibrationSettings.value());
  Launch();
  Open();
  EXPECT_FALSE(Toggle("Audio")->isOn());
  EXPECT_FALSE(Toggle("Vibration")->isOn());
  ASSERT_EQ(Click(Window + "Audio"), "");
  // The level from before the restart is not remembered. The panel opened at 0, so switching on
  // gives 0.1.
  EXPECT_EQ(Audio(), "0.1/0.1");
}

TEST_F(Settings, ClosingTellsTheChainAtOnceAndThePanelGoesWhenItsHideEnds) {
  Boot();
  Launch();
  std::vector<Core::UI::Providers::IUIElement*> cleared;
  engine::Subscription s = provider->ClearFromChain().Subscribe([&](Core::UI::Providers::IUIElement* e) {
    cleared.push_back(e);
  });
  Open();
  // Held as a Ref, so that the end of the object can be seen while the provider already lets go of
  // the panel.
  engine::Ref<engine::GameObject> panel = provider->Panel()->gameObject();
  ASSERT_EQ(Click(Window + "CloseButton"), "");
  ASSERT_EQ(cleared.size(), 1u);
  EXPECT_EQ(cleared[0], provider->settingsPrefab);  // the template, not the shown copy
  EXPECT_TRUE(bool(panel));
  ISettingsUIProvider::Show();  // while it hides: nothing
  // The hide still runs after 0.1 s and is over after 0.6 s in all.
  RunFor(0.1);
  EXPECT_TRUE(bool(panel));
  RunFor(0.5);
  EXPECT_FALSE(bool(panel));
  EXPECT_TRUE(LayerChildren(10).empty());
  EXPECT_EQ(container->registeredUI.size(), 1u);  // the settings button
  // The request made during the hide has left nothing behind that blocks a new panel.
  Open();
  EXPECT_EQ(LayerChildren(10), (std::vector<std::string>{"SettingsPanel"}));
}

TEST_F(Settings, TheButtonGoesAndComesBackAndTheChainQueuesAtTheOrderItsInternalOrderGives) {
  Boot();
  Launch();
  ISettingsUIProvider::HideOpenButton();
  EXPECT_TRUE(LayerChildren(4).empty());
  EXPECT_TRUE(container->registeredUI.empty());
  ISettingsUIProvider::ShowOpenButton();
  // A second show keeps the one button already there.
  ISettingsUIProvider::ShowOpenButton();
  EXPECT_EQ(LayerChildren(4), (std::vector<std::string>{"SettingsButton"}));

  provider->InvokeAddToChain(0, nullptr, nullptr, nullptr);  // nobody listens: nothing
  std::vector<float> orders;
  engine::Subscription s = provider->AddToChain().Subscribe(
      [&](const Core::UI::Providers::IUIChainProvider::AddToChainData& d) { orders.push_back(d.order); });
  // The order is 11 minus the internal order, which is first held between -1 and 1: 0.5 gives
  // 10.5, while -5 gives the same 12 as -1 and 9 the same 10 as 1.
  for (float internal : {-5.0f, -1.0f, 0.0f, 0.5f, 1.0f, 9.0f}) provider->InvokeAddToChain(internal, nullptr, nullptr, nullptr);
  EXPECT_EQ(orders, (std::vector<float>{12, 12, 11, 10.5f, 10, 10}));
}

}  // namespace
