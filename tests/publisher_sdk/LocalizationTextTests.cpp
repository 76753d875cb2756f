// The localised label: the text of its key written when it starts, the label's own text for a
// missing key, the case transformations, the label found or given, and loading from content.
#include "publisher_sdk/HalvoraLocalizationText.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/bridge/FakeJava.h"
#include "platform/engine/Application.h"
#include "platform/engine/ContentLoader.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Files.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/engine/ui/Text.h"
#include "publisher_sdk/HalvoraLocalization.h"

using engine::LogType;
using engine::Text;
using HalvoraSpace::HalvoraLocalization;
using HalvoraSpace::HalvoraLocalizationText;
using Transformation = HalvoraSpace::HalvoraLocalizationText::TextTransformation;

namespace {

// Every test starts on a Russian device with two keys: one that has a Russian text and one that
// has only English, so that both the direct hit and the fallback can be seen on a label.
class LocalizationTextTests : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::bridge::FakeJava::Reset();
    engine::Debug::ClearCapture();
    // Must come before Setup, which picks the current language from it.
    engine::Application::SetSystemLanguage("Russian");
    HalvoraSpace::LocalizationData play;
    play.code = "play";
    play.en = "Play {1}";
    play.ru = "Играть {1}";
    HalvoraSpace::LocalizationData lines;
    lines.code = "lines";
    // A backslash followed by n, as it arrives from the server rows; the label is expected to show
    // a real line break.
    lines.en = "One\\nTwo";
    HalvoraLocalization::Setup({play, lines});
  }

  /// A label showing `shown`, with a localised text component for `key`.
  HalvoraLocalizationText* Label(const std::string& key, Transformation transformation,
                                 const std::string& shown = "Button") {
    // The key and the transformation are set after the component has been added. That is early
    // enough because the component reads them when it starts, which happens in the next world
    // step.
    engine::GameObject* g = engine::GameObject::Create("Label");
    g->AddComponent<Text>()->text = shown;
    auto* l = g->AddComponent<HalvoraLocalizationText>();
    l->key = key;
    l->textTransformation = transformation;
    return l;
  }

  engine::TestWorld world;
};

}  // namespace

TEST_F(LocalizationTextTests, WritesTheTextOfItsKeyOrKeepsItsOwnWhenItStarts) {
  struct Case {
    const char* key;
    Transformation transformation;
    const char* shown;
    const char* expected;
  } cases[] = {
      {"play", Transformation::AsIs, "Button", "Играть {1}"},  // no values: placeholders stay
      {"play", Transformation::ToUpper, "Button", "ИГРАТЬ {1}"},
      {"play", Transformation::ToLower, "Button", "играть {1}"},
      {"lines", Transformation::AsIs, "Button", "One\nTwo"},  // English: the only text there is
      {"missing", Transformation::AsIs, "Tap To Start", "Tap To Start"},
      {"missing", Transformation::ToUpper, "Tap To Start", "TAP TO START"},
      {"missing", Transformation::ToLower, "Tap To Start", "tap to start"},
  };
  // The labels are kept in the order of the cases, so that index i below refers to both.
  std::vector<HalvoraLocalizationText*> labels;
  for (const Case& c : cases) labels.push_back(Label(c.key, c.transformation, c.shown));
  EXPECT_EQ(labels[0]->GetComponent<Text>()->text, "Button");  // nothing before the start
  world.Step();
  for (size_t i = 0; i < labels.size(); ++i) {
    // A missing key still goes through the case transformation, applied to the label's own text:
    // "Tap To Start" becomes "TAP TO START".
    EXPECT_EQ(labels[i]->GetComponent<Text>()->text, cases[i].expected) << cases[i].key << " " << i;
    EXPECT_EQ(labels[i]->textComponent.Get(), labels[i]->GetComponent<Text>());  // found on its object
  }
  // A key without a text is a normal situation for a label and must not be logged as an error.
  EXPECT_EQ(engine::Debug::Count(LogType::Error), 0u);

  // Written once: a later language change does not reach a started label.
  HalvoraLocalization::OverrideLanguage(HalvoraSpace::HalvoraLanguages::English);
  // A further step gives the component the chance to write again; the text must stay Russian
  // although English is now the language.
  world.Step();
  EXPECT_EQ(labels[0]->GetComponent<Text>()->text, "Играть {1}");
}

TEST_F(LocalizationTextTests, AGivenLabelIsUsedAndNoLabelAtAllIsALoggedError) {
  engine::GameObject* other = engine::GameObject::Create("Title");
  Text* title = other->AddComponent<Text>();
  HalvoraLocalizationText* given = Label("play", Transformation::AsIs, "own");
  // Set before the first step, so the start finds a label already given and does not search its
  // own object. The object has a Text too, which shows below that the given one wins.
  given->textComponent = title;

  engine::GameObject* bare = engine::GameObject::Create("Bare");
  bare->AddComponent<HalvoraLocalizationText>()->key = "play";
  engine::GameObject* bareMissing = engine::GameObject::Create("BareMissing");
  // The second bare object has an unknown key, to show that the lack of a label is reported
  // whether or not there is a text to write.
  bareMissing->AddComponent<HalvoraLocalizationText>()->key = "missing";
  world.Step();
  EXPECT_EQ(title->text, "Играть {1}");
  EXPECT_EQ(given->GetComponent<Text>()->text, "own");
  // One error for each of the two bare objects, and none for the label that was given its target.
  EXPECT_EQ(engine::Debug::Count(LogType::Error), 2u);
  EXPECT_TRUE(engine::Debug::Contains(LogType::Error, "No Text component attached!!"));
}

// The cases cover accented Latin, Greek and Cyrillic, which a byte-wise conversion would miss.
// Characters without a single-letter counterpart, such as ß, and scripts without case pass through
// unchanged.
TEST_F(LocalizationTextTests, CaseChangesReachEveryLetterWithACase) {
  struct Case {
    const char* text;
    Transformation transformation;
    const char* expected;
  } cases[] = {
      {"Élan, straße & Ñu 123", Transformation::ToUpper, "ÉLAN, STRAßE & ÑU 123"},
      {"ÉLAN ÇA ΣΟΦΙΑ", Transformation::ToLower, "élan ça σοφια"},
      {"Привет, Мир", Transformation::ToUpper, "ПРИВЕТ, МИР"},
      {"中文 ok", Transformation::ToUpper, "中文 OK"},
      {"Mixed", Transformation::AsIs, "Mixed"},
      {"bad \xFF\xC3 byte", Transformation::ToUpper, "BAD \xFF\xC3 BYTE"},  // not UTF-8: kept
  };
  for (const Case& c : cases)
    EXPECT_EQ(HalvoraLocalizationText::ApplyTransformation(c.text, c.transformation), c.expected) << c.text;
}

TEST_F(LocalizationTextTests, LoadsFromContentOnceRegistered) {
  engine::Debug::SetConsoleEnabled(false);
  std::string root = engine::Application::UseTemporaryDataPath();
  engine::ContentLoader::SetRoot(root);
  // The prefab names its target by a path to the child's Text, and its transformation is stored as
  // a number; 2 has to load as ToUpper for the expected caption to come out.
  ASSERT_TRUE(engine::Files::WriteAtomic(root + "/prefabs/PlayButton.json", R"({"$type": "GameObject",
    "name": "PlayButton",
    "components": [{"$type": "HalvoraLocalizationText", "key": "play", "textTransformation": 2,
                    "textComponent": {"$ref": "PlayButton/Caption:Text"}}],
    "children": [{"name": "Caption", "components": [{"$type": "Text", "text": "Play"}]}]})"));
  engine::GameObject* prefab = engine::ContentLoader::LoadPrefab("prefabs/PlayButton");
  ASSERT_NE(prefab, nullptr);
  // The first error is added to the message only when the check fails, so indexing the list is
  // valid there: it then has at least one entry.
  ASSERT_TRUE(engine::Debug::Texts(LogType::Error).empty()) << engine::Debug::Texts(LogType::Error)[0];

  // The reference has to be redirected to the child of the copy. If it still pointed at the
  // prefab, the start would overwrite the prefab's caption and leave the button's own untouched.
  engine::GameObject* button = engine::Instantiate(prefab);
  world.Step();
  Text* caption = button->transform()->Find("Caption")->gameObject()->GetComponent<Text>();
  EXPECT_EQ(caption->text, "ИГРАТЬ {1}");  // the copy's own caption, not the prefab's
  EXPECT_EQ(prefab->transform()->Find("Caption")->gameObject()->GetComponent<Text>()->text, "Play");
  // The loader is cleared before its folder is deleted, so the next test does not meet a prefab
  // from this one.
  engine::ContentLoader::Clear();
  std::error_code ec;
  // With an error code passed in, a folder that cannot be removed does not throw and does not fail
  // the test.
  std::filesystem::remove_all(root, ec);
}
