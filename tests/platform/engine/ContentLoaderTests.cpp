// Content files: data assets, prefabs and scenes, their references and their errors.
#include "platform/engine/ContentLoader.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Files.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"

namespace {

namespace fs = std::filesystem;
using namespace engine;

// The JSON holds the underlying number, so "kind":1 in a file reads back as Ranged.
enum class Kind : int { Melee = 0, Ranged = 1 };

// A data asset whose initial values double as defaults: a member the file leaves out keeps the
// value given here. Files may name the type in full, "Tests.Data.Balance", or by its last part,
// "Balance"; the tests use both.
class Balance : public DataAsset {
 public:
  static constexpr std::string_view TypeName = "Tests.Data.Balance";
  float damage = 1;
  int count = 2;
  Kind kind = Kind::Melee;
  std::vector<int> levels{1};
  // A plain pointer to another shared asset. It is filled from {"$asset": ...}; a {"$ref": ...} to
  // something inside the file is refused with an error, because that form needs a Ref field.
  Balance* next = nullptr;
  // The visitor receives each member under its JSON name, so this list decides what a file can
  // set. The strings are the contract with the JSON texts below; renaming one without the other
  // leaves the field at its default.
  template <class V>
  void Fields(V& v) {
    v("damage", damage);
    v("count", count);
    v("kind", kind);
    v("levels", levels);
    v("next", next);
  }
};

// Carries one field for each kind of reference the loader resolves: to a component, to an object,
// to a data asset, to a prefab and to a list of components. It also records what was already set
// when Awake ran, which is how the scene test shows the order of loading.
class Mover : public Behaviour {
 public:
  static constexpr std::string_view TypeName = "Tests.Actors.Mover";
  float speed = 1;
  Ref<Transform> target;
  Ref<Mover> buddy;
  Ref<GameObject> marker;
  // A raw asset pointer is shared, not copied: a copy made with Instantiate points at the same
  // Balance as the prefab it came from.
  Balance* balance = nullptr;
  Ref<GameObject> prefab;
  std::vector<Ref<Mover>> others;
  // What Awake saw.
  float speedAtAwake = -1;
  bool targetAtAwake = false;
  // Takes a snapshot, because looking at the fields after loading could not tell whether they were
  // set before or after Awake. The -1 and false defaults stay in place if Awake has not run.
  void Awake() override {
    speedAtAwake = speed;
    targetAtAwake = static_cast<bool>(target);
  }
  // The two AtAwake members are left out on purpose of the format: they are neither read from
  // files nor part of the text that ToJson is expected to give.
  template <class V>
  void Fields(V& v) {
    v("speed", speed);
    v("target", target);
    v("buddy", buddy);
    v("marker", marker);
    v("balance", balance);
    v("prefab", prefab);
    v("others", others);
  }
};

class Label : public Component {
 public:
  static constexpr std::string_view TypeName = "Tests.UI.Label";
  std::string text;
  template <class V>
  void Fields(V& v) {
    v("text", text);
  }
};

// Gives each test its own content directory and a registry holding just the three types above. The
// loader, the registry and the log capture are reached through static calls and so outlive a test,
// which is why SetUp and TearDown reset them. The world is a member, so it is built before SetUp
// and destroyed after TearDown.
class ContentLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Debug::SetConsoleEnabled(false);
    Debug::ClearCapture();
    root = Application::UseTemporaryDataPath();
    // The loader must point at the directory just created, because Write puts files under the same
    // root and content paths are relative to it.
    ContentLoader::SetRoot(root);
    TypeRegistry::Clear();
    TypeRegistry::RegisterAsset<Balance>();
    TypeRegistry::RegisterComponent<Mover>();
    TypeRegistry::RegisterComponent<Label>();
  }
  // Clearing the loader keeps assets and prefabs of one test from being found by the next, which
  // reuses paths such as "data/Easy". The error_code overload makes a failed removal a non-event
  // instead of an exception.
  void TearDown() override {
    ContentLoader::Clear();
    std::error_code ec;
    fs::remove_all(root, ec);
  }
  // The path is relative to the content root and includes the extension. A failing ASSERT returns
  // from this helper and marks the test failed, but the test body itself carries on.
  void Write(const std::string& path, const std::string& text) {
    ASSERT_TRUE(Files::WriteAtomic(root + "/" + path, text));
  }
  // Texts of the captured errors, oldest first. Where a test streams Errors()[0] after an
  // expectation, that part is evaluated only when the expectation fails, so the index is not
  // reached for an empty list.
  std::vector<std::string> Errors() { return Debug::Texts(LogType::Error); }

  std::string root;
  TestWorld world;
};

TEST_F(ContentLoaderTest, DataAssetsAreLoadedOnceWithTheirFieldsAndReferences) {
  // Easy and Hard refer to each other, one path written without ".json" and the other with it.
  // Both spellings must lead to the same asset, or the cycle would not close on the same object.
  Write("data/Easy.json", R"({"$type":"Tests.Data.Balance","damage":2.5,"kind":1,"levels":[3,4],
                              "next":{"$asset":"data/Hard"}})");
  Write("data/Hard.json", R"({"$type":"Balance","count":9,"next":{"$asset":"data/Easy.json"}})");
  auto* easy = ContentLoader::Load<Balance>("data/Easy");
  ASSERT_NE(easy, nullptr);
  // The file has no name member; the asset takes its name from the file name without the
  // extension.
  EXPECT_EQ(easy->name, "Easy");
  EXPECT_EQ(easy->damage, 2.5f);
  EXPECT_EQ(easy->count, 2);  // not in the file: the type's default
  EXPECT_EQ(easy->kind, Kind::Ranged);
  // The list from the file replaces the default {1} rather than being appended to it.
  EXPECT_EQ(easy->levels, (std::vector<int>{3, 4}));
  ASSERT_NE(easy->next, nullptr);
  EXPECT_EQ(easy->next->count, 9);
  EXPECT_EQ(easy->next->next, easy);  // a cycle of references resolves to the shared assets
  // Paths are brought to one form before the lookup: "./data/Easy.json" and "data/Easy" give the
  // same pointer, and PathOf returns the form with the extension and without "./".
  EXPECT_EQ(ContentLoader::LoadAsset("./data/Easy.json"), easy);
  EXPECT_EQ(ContentLoader::PathOf(easy), "data/Easy.json");

  // A clone is a separate object held by its own owner, so it differs in address from the shared
  // asset while carrying its field values.
  auto copy = CloneAsset(*easy);
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy.get(), easy);
  EXPECT_EQ(copy->damage, 2.5f);
  EXPECT_TRUE(Errors().empty()) << Errors()[0];
}

TEST_F(ContentLoaderTest, BrokenDataAssetsAreNamedWithFileAndProblem) {
  Write("data/Syntax.json", "{\"$type\": \"Balance\",\n  \"damage\": 2,\n  \"count\": }");
  Write("data/NoType.json", R"({"damage":2})");
  // 1e999 is beyond the range of a double, so the parser refuses the whole file, and the expected
  // message carries no line or column.
  Write("data/Huge.json", R"({"$type":"Balance","damage":1e999})");
  Write("data/Unknown.json", R"({"$type":"Tests.Data.Nope"})");
  Write("data/Wrong.json", R"({"$type":"Balance","damage":"high","count":5,"next":{"$ref":"A:B"}})");
  // Each case gives a path, whether an asset comes back, and the complete list of errors in order.
  // Wrong is the one that loads despite its errors, since a member of the wrong type costs that
  // member and not the asset.
  struct Case {
    const char* path;
    bool loads;
    std::vector<std::string> errors;
  } cases[] = {
      {"data/Missing", false, {"Content: data/Missing.json: file not found (" + root + "/data/Missing.json)."}},
      {"data/Syntax", false,
       {"Content: data/Syntax.json: invalid JSON at line 3, column 12: syntax error while parsing value - unexpected "
        "'}'; expected '[', '{', or a literal."}},
      {"data/Huge", false, {"Content: data/Huge.json: invalid JSON: number overflow parsing '1e999'."}},
      {"data/NoType", false, {"Content: data/NoType.json: has no \"$type\"; a data asset or prefab file needs one."}},
      {"data/Unknown", false, {"Content: data/Unknown.json: names the unknown data asset type \"Tests.Data.Nope\"."}},
      {"data/Wrong", true,
       {"Content: data/Wrong.json: JSON member \"damage\" is a string where a number was expected; it keeps its value.",
        "Content: data/Wrong.json: JSON member \"next\" refers to \"A:B\" inside the file, which needs an "
        "engine::Ref field."}},
      {"../outside", false, {"Content: \"../outside\" is not a content path (relative, '/' separated, no \"..\")."}},
      {"/etc/passwd", false, {"Content: \"/etc/passwd\" is not a content path (relative, '/' separated, no \"..\")."}},
  };
  for (const Case& c : cases) {
    // Without this, errors of earlier cases would pile up and the exact comparison below would
    // fail from the second case on.
    Debug::ClearCapture();
    auto* asset = ContentLoader::Load<Balance>(c.path);
    EXPECT_EQ(asset != nullptr, c.loads) << c.path;
    if (asset) {
      EXPECT_EQ(asset->count, 5);  // the members that could be read still apply
    }
    EXPECT_EQ(Errors(), c.errors) << c.path;
  }
  // The table has already asked for data/Missing once. The second request still gives null but
  // logs nothing, so code that asks repeatedly does not flood the log.
  Debug::ClearCapture();
  EXPECT_EQ(ContentLoader::Load("data/Missing"), nullptr);
  EXPECT_TRUE(Errors().empty()) << "a failed file is reported once";
}

// The root has no name member, so it is called "Enemy" after its file, and that name is the first
// step of the "$ref" paths. Those paths cover a component named by type, an object without a type,
// a data asset, and the prefab itself through "$asset", which must not start a second load.
const char* kEnemyPrefab = R"({
  "$type": "GameObject",
  "tag": "Enemy",
  "layer": 8,
  "transform": {"localPosition": {"x": 1, "y": 2, "z": 3}, "localScale": {"x": 2, "y": 2, "z": 2}},
  "components": [
    {"$type": "Mover", "speed": 4, "target": {"$ref": "Enemy/Model:Transform"}, "buddy": {"$ref": "Enemy/Model"},
     "balance": {"$asset": "data/Easy"}, "prefab": {"$asset": "prefabs/Enemy"}}
  ],
  "children": [
    {"name": "Model", "components": [{"$type": "Mover", "speed": 7}, {"$type": "Tests.UI.Label", "text": "hp"}]},
    {"name": "Hidden", "active": false}
  ]
})";

// Checks the template first and then a copy of it, comparing the same references in both. In the
// template they lead to its own children; in the copy they must lead to the copy's children, or
// every enemy would steer the shared prefab.
TEST_F(ContentLoaderTest, PrefabsAreSharedTemplatesWhoseInnerReferencesFollowCopies) {
  Write("data/Easy.json", R"({"$type":"Balance","damage":3})");
  Write("prefabs/Enemy.json", kEnemyPrefab);
  GameObject* prefab = ContentLoader::LoadPrefab("prefabs/Enemy");
  ASSERT_NE(prefab, nullptr);
  // A template is not part of the running world, which is also why its Mover has not had Awake
  // called.
  EXPECT_FALSE(prefab->IsLive());
  EXPECT_EQ(prefab->name, "Enemy");
  EXPECT_EQ(prefab->tag, "Enemy");
  EXPECT_EQ(prefab->layer, 8);
  EXPECT_EQ(prefab->transform()->localPosition, Vector3(1, 2, 3));
  EXPECT_EQ(prefab->transform()->localScale, Vector3(2, 2, 2));
  ASSERT_EQ(prefab->childCount(), 2u);
  EXPECT_FALSE(prefab->GetChild(1)->activeSelf());
  auto* mover = prefab->GetComponent<Mover>();
  ASSERT_NE(mover, nullptr);
  EXPECT_EQ(mover->speed, 4.0f);
  GameObject* model = prefab->GetChild(0);
  EXPECT_EQ(mover->target.Get(), model->transform());
  EXPECT_EQ(mover->buddy.Get(), model->GetComponent<Mover>());  // an object path: its component of the type
  EXPECT_EQ(mover->prefab.Get(), prefab);                        // itself, as a shared asset
  ASSERT_NE(mover->balance, nullptr);
  EXPECT_EQ(mover->balance->damage, 3.0f);
  EXPECT_EQ(model->GetComponent<Label>()->text, "hp");
  EXPECT_FALSE(mover->awakeCalled());
  // Asking for a component type on a prefab path gives that component on the prefab's root, not a
  // copy of it.
  EXPECT_EQ(ContentLoader::Load<Mover>("prefabs/Enemy"), mover);
  EXPECT_EQ(ContentLoader::LoadPrefab("prefabs/Enemy.json"), prefab);

  GameObject* copy = Instantiate(prefab);
  auto* copied = copy->GetComponent<Mover>();
  EXPECT_TRUE(copied->awakeCalled());
  EXPECT_EQ(copied->speedAtAwake, 4.0f);
  EXPECT_EQ(copied->target.Get(), copy->GetChild(0)->transform());
  EXPECT_EQ(copied->buddy.Get(), copy->GetChild(0)->GetComponent<Mover>());
  EXPECT_EQ(copied->prefab.Get(), copy);  // the prefab's own root: inside the copied tree
  // Data assets lie outside the copied tree, so this pointer is carried over unchanged.
  EXPECT_EQ(copied->balance, mover->balance);
  EXPECT_TRUE(Errors().empty()) << Errors()[0];
}

TEST_F(ContentLoaderTest, ScenesAreRegisteredAndBuiltWithFieldsBeforeAwake) {
  Write("data/Easy.json", R"({"$type":"Balance","damage":3})");
  Write("prefabs/Enemy.json", kEnemyPrefab);
  // Player comes first but refers to objects inside Level, which is listed later. References can
  // therefore be resolved only once all objects of the file exist, yet still before Awake runs.
  Write("scenes/Main.json", R"({
    "$type": "Scene",
    "buildIndex": 1,
    "objects": [
      {"name": "Player",
       "transform": {"localEulerAngles": {"x": 0, "y": 90, "z": 0}},
       "components": [{"$type": "Mover", "speed": 2.5, "target": {"$ref": "Level/Goal:Transform"},
                       "marker": {"$ref": "Level/Goal"}, "prefab": {"$asset": "prefabs/Enemy"},
                       "balance": {"$asset": "data/Easy"},
                       "others": [{"$ref": "Level/Boss"}, null, {"$ref": "Player:Mover"}]}]},
      {"name": "Level", "children": [
        {"name": "Goal", "tag": "Finish"},
        {"$prefab": "prefabs/Enemy", "name": "Boss", "transform": {"localPosition": {"x": 9, "y": 0, "z": 0}}},
        {"name": "Off", "active": false, "components": [{"$type": "Mover", "enabled": false}]}
      ]}
    ]})");
  Write("scenes/Boot.json", R"({"$type": "Scene", "buildIndex": 0, "objects": []})");
  // The text file lies beside the scenes to show that it is not counted: RegisterScenes must
  // return 2, not 3.
  Write("scenes/notes.txt", "not a scene");
  EXPECT_EQ(ContentLoader::RegisterScenes(), 2);
  EXPECT_TRUE(SceneManager::IsRegistered("Main"));
  EXPECT_TRUE(SceneManager::IsRegistered("Boot"));

  auto op = SceneManager::LoadSceneAsync("Main");
  // The load completes as the world is run, so it has to be driven from here; the 10 bounds the
  // wait so that a stuck load fails the test instead of hanging it.
  ASSERT_TRUE(world.RunUntil([&] { return op->isDone; }, 10));
  Scene scene = SceneManager::GetSceneByName("Main");
  ASSERT_TRUE(scene.IsValid());
  EXPECT_EQ(scene.buildIndex(), 1);
  ASSERT_EQ(scene.rootCount(), 2u);

  GameObject* player = GameObject::Find("Player");
  GameObject* goal = GameObject::Find("Level/Goal");
  GameObject* boss = GameObject::Find("Level/Boss");
  ASSERT_TRUE(player && goal && boss);
  EXPECT_EQ(goal->tag, "Finish");
  EXPECT_NEAR(player->transform()->localEulerAngles().y, 90.0f, 1e-3f);
  auto* mover = player->GetComponent<Mover>();
  EXPECT_TRUE(mover->awakeCalled());
  EXPECT_EQ(mover->speedAtAwake, 2.5f);  // fields were set before Awake
  EXPECT_TRUE(mover->targetAtAwake);
  EXPECT_EQ(mover->target.Get(), goal->transform());
  EXPECT_EQ(mover->marker.Get(), goal);
  // A reference from the scene to a prefab gives the shared template itself, ready to be passed to
  // Instantiate. Compare the boss below, whose reference to its own prefab was turned to the copy.
  EXPECT_EQ(mover->prefab.Get(), ContentLoader::LoadPrefab("prefabs/Enemy"));
  EXPECT_EQ(mover->balance, ContentLoader::LoadAsset("data/Easy"));
  // The null entry keeps its place in the list: three entries in the file give three elements, the
  // middle one empty.
  ASSERT_EQ(mover->others.size(), 3u);
  // The path uses the name set beside "$prefab", "Boss", not the prefab's own name. It names no
  // component type, so the element type Ref<Mover> decides which component is taken.
  EXPECT_EQ(mover->others[0].Get(), boss->GetComponent<Mover>());
  EXPECT_EQ(mover->others[1].Get(), nullptr);
  EXPECT_EQ(mover->others[2].Get(), mover);

  // The copy of the prefab: overrides applied, its own references inside the copy.
  EXPECT_EQ(boss->transform()->localPosition, Vector3(9, 0, 0));
  // The scene entry sets a name and a position but no tag, so the tag from the prefab file
  // remains.
  EXPECT_EQ(boss->tag, "Enemy");
  auto* bossMover = boss->GetComponent<Mover>();
  EXPECT_TRUE(bossMover->awakeCalled());
  // The prefab file wrote this as "Enemy/Model:Transform". It still resolves after the root was
  // renamed to Boss, and to the child of this copy.
  EXPECT_EQ(bossMover->target.Get(), boss->GetChild(0)->transform());
  EXPECT_EQ(bossMover->prefab.Get(), boss);  // as in a copy made with Instantiate

  GameObject* off = GameObject::Find("Level")->FindChild("Off");
  ASSERT_NE(off, nullptr);
  EXPECT_FALSE(off->activeSelf());
  EXPECT_FALSE(off->GetComponent<Mover>()->enabled());
  // Off is inactive, so its component was built and given its fields, but Awake has not run.
  EXPECT_FALSE(off->GetComponent<Mover>()->awakeCalled());
  EXPECT_TRUE(Errors().empty()) << Errors()[0];
}

// One scene collects many mistakes at once, to show that each is reported by file and member path
// and that the rest of the scene is still built.
TEST_F(ContentLoaderTest, UnresolvedReferencesAndBadEntriesNameFileAndPath) {
  Write("data/Easy.json", R"({"$type":"Balance"})");
  // The prefab places itself among its children. The loader must notice this while building it, as
  // following the entry would never end.
  Write("prefabs/Loop.json", R"({"$type":"GameObject","children":[{"$prefab":"prefabs/Loop"}]})");
  Write("scenes/Broken.json", R"({"$type": "Scene", "objects": [
    {"name": "A", "components": [
      {"$type": "Mover", "speed": "fast",
       "target": {"$ref": "Nowhere/Thing:Transform"},
       "buddy": {"$ref": "B:Tests.UI.Label"},
       "marker": {"$ref": "B:Nope"},
       "balance": {"$ref": "B"},
       "prefab": {"$asset": "prefabs/Missing"},
       "others": [{"$asset": "data/Easy"}]},
      {"$type": "Tests.Unknown"},
      {"speed": 1},
      7
    ], "children": {"name": "x"}},
    {"name": "B", "components": [{"$type": "Mover", "target": {"$ref": "B:Mover"}}]},
    "stray",
    {"name": "C", "children": [{"$prefab": "prefabs/Loop"}]}
  ]})");
  ContentLoader::RegisterScenes();
  // Registering also reads scene files and may log, so the capture is emptied to leave just the
  // errors of the load itself.
  Debug::ClearCapture();
  SceneManager::LoadScene("Broken");
  // The order is part of the check. Errors about missing or malformed objects and components come
  // first, over the whole file, and field errors follow, because fields are read once the objects
  // exist. The missing prefab gives two lines: one for the file and one for the member that asked
  // for it.
  std::vector<std::string> expected = {
      R"(Content: scenes/Broken.json: JSON member "objects[0].components[1]" names the unknown component type "Tests.Unknown"; it was left out.)",
      R"(Content: scenes/Broken.json: JSON member "objects[0].components[2]" has no "$type" naming the component; it was left out.)",
      R"(Content: scenes/Broken.json: JSON member "objects[0].components[3]" is not an object with a "$type"; it was left out.)",
      R"(Content: scenes/Broken.json: JSON member "objects[0].children" is an object where an array was expected.)",
      R"(Content: scenes/Broken.json: JSON member "objects[2]" is a string where an object was expected; it was left out.)",
      R"(Content: prefabs/Loop.json: JSON member "children[0].$prefab" places "prefabs/Loop.json" inside itself; the object was left out.)",
      R"(Content: scenes/Broken.json: JSON member "objects[0].components[0].speed" is a string where a number was expected; it keeps its value.)",
      R"(Content: scenes/Broken.json: JSON member "objects[0].components[0].target" refers to "Nowhere/Thing:Transform", but there is no object "Nowhere/Thing" in this file.)",
      R"(Content: scenes/Broken.json: JSON member "objects[0].components[0].buddy" refers to "B:Tests.UI.Label", but "B" has no Tests.UI.Label component.)",
      R"(Content: scenes/Broken.json: JSON member "objects[0].components[0].marker" refers to "B:Nope", but "Nope" is not a registered component type.)",
      R"(Content: scenes/Broken.json: JSON member "objects[0].components[0].balance" refers to "B" inside the file, which needs an engine::Ref field.)",
      R"(Content: prefabs/Missing.json: file not found ()" + root + R"(/prefabs/Missing.json).)",
      R"(Content: scenes/Broken.json: JSON member "objects[0].components[0].prefab" refers to "prefabs/Missing", which could not be loaded.)",
      R"(Content: scenes/Broken.json: JSON member "objects[0].components[0].others[0]" refers to {"$asset":"data/Easy"}, which is not a Tests.Actors.Mover.)",
      R"(Content: scenes/Broken.json: JSON member "objects[1].components[0].target" refers to {"$ref":"B:Mover"}, which is not a engine::Transform.)",
      R"(Scene 'Broken' was loaded with errors.)",
  };
  EXPECT_EQ(Errors(), expected);
  // What could be built is there; references that resolved are set.
  GameObject* b = GameObject::Find("B");
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->GetComponent<Mover>()->target.Get(), nullptr);  // "B:Mover" names a Mover, not a Transform
  // C loses the child that would have repeated the prefab inside itself, but C stays in the scene.
  EXPECT_NE(GameObject::Find("C"), nullptr);
  // "fast" could not be read as a number, so the default speed of 1 stands.
  EXPECT_EQ(GameObject::Find("A")->GetComponent<Mover>()->speed, 1.0f);
}

TEST_F(ContentLoaderTest, SceneSyntaxErrorNamesFileLineAndColumn) {
  Write("scenes/Bad.json", "{\"$type\": \"Scene\",\n \"objects\": [\n   {\"name\": \"A\",,}\n ]}");
  Write("scenes/NotScene.json", R"({"$type": "GameObject"})");
  ContentLoader::RegisterScenes();
  // No scene has been loaded yet, so this error comes from RegisterScenes, which reads the files
  // to register them. Index 0 relies on Bad being reported first.
  EXPECT_EQ(Errors()[0],
            "Content: scenes/Bad.json: invalid JSON at line 3, column 17: syntax error while parsing object key - "
            "unexpected ','; expected string literal.");
  Debug::ClearCapture();
  // BuildScene reports the broken file again although registration already did, unlike a repeated
  // Load of a failed asset.
  EXPECT_FALSE(ContentLoader::BuildScene("scenes/Bad", SceneManager::CreateScene("x")));
  EXPECT_EQ(Debug::Count(LogType::Error), 1u);
  Debug::ClearCapture();
  EXPECT_FALSE(ContentLoader::BuildScene("scenes/NotScene", SceneManager::CreateScene("y")));
  EXPECT_EQ(Errors(), std::vector<std::string>{
                          "Content: scenes/NotScene.json: is not a scene (its \"$type\" must be \"Scene\")."});
}

/// An object entry with `depth` levels of single children, the innermost holding `innermost`
/// (extra members, e.g. a prefab copy among its children).
std::string NestedObjects(int depth, const std::string& innermost = "") {
  std::string text;
  // A level takes at most 31 characters for the depths used here: 16 for the brace and a name such
  // as "n30000", 13 to open the children and 2 to close them. Reserving 40 avoids regrowing the
  // text.
  text.reserve(static_cast<size_t>(depth) * 40);
  // Each level but the last opens a children array, and the loop after it closes them. For depth 2
  // the result is {"name":"n1","children":[{"name":"n2"}]}, with the extra members placed after
  // "n2". The depth must be at least 1.
  for (int i = 1; i <= depth; ++i) {
    text += "{\"name\":\"n" + std::to_string(i) + "\"";
    text += i < depth ? ",\"children\":[" : innermost;
  }
  text += "}";
  for (int i = 1; i < depth; ++i) text += "]}";
  return text;
}

// Counts objects from the root downward along the first child, so it measures the full depth only
// for single-child chains like those built above. Null counts as 0, and the loop uses no
// recursion, however deep the chain.
int Depth(const GameObject* go) {
  int depth = 0;
  for (const Transform* t = go ? go->transform() : nullptr; t != nullptr; t = t->childCount() ? t->GetChild(0) : nullptr)
    ++depth;
  return depth;
}

// Tests both sides of the limit: far beyond it, exactly at it, and one past it through a prefab
// placed inside another.
TEST_F(ContentLoaderTest, ContentNestedDeeperThanTheLimitIsRefusedNamingTheFile) {
  const int limit = ContentLoader::MaxObjectDepth;
  Write("scenes/Deep.json", R"({"$type":"Scene","objects":[)" + NestedObjects(10000) + "]}");
  // substr(1) drops the opening brace of the nested text, so that its members continue the object
  // begun with "$type" and the outermost level is the prefab's root itself.
  Write("prefabs/Deep.json", R"({"$type":"GameObject",)" + NestedObjects(30000).substr(1));
  Write("prefabs/Fits.json", R"({"$type":"GameObject",)" + NestedObjects(limit).substr(1));
  // Half fits when loaded by itself. Stacked puts it below limit / 2 levels of its own, so with a
  // limit of 10 the total would be 5 + 6 = 11, one too deep.
  Write("prefabs/Half.json", R"({"$type":"GameObject",)" + NestedObjects(limit / 2 + 1).substr(1));
  Write("prefabs/Stacked.json", R"({"$type":"GameObject",)" +
                                    NestedObjects(limit / 2, R"(,"children":[{"$prefab":"prefabs/Half"}])").substr(1));

  Scene scene = SceneManager::CreateScene("deep");
  // The result is false, but what was built down to the limit stays in the scene, as the next
  // checks show. The thousands of levels cut off give one error, not one each.
  EXPECT_FALSE(ContentLoader::BuildScene("scenes/Deep", scene));
  ASSERT_EQ(scene.rootCount(), 1u);
  EXPECT_EQ(Depth(scene.GetRootGameObjects()[0]), limit);
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_NE(Errors()[0].find("Content: scenes/Deep.json: "), std::string::npos) << Errors()[0];
  EXPECT_NE(Errors()[0].find("deeper than " + std::to_string(limit)), std::string::npos) << Errors()[0];

  Debug::ClearCapture();
  // A prefab that is too deep is still returned, cut at the limit, so the error in the log is the
  // sign that something is missing.
  EXPECT_EQ(Depth(ContentLoader::LoadPrefab("prefabs/Deep")), limit);
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_NE(Errors()[0].find("Content: prefabs/Deep.json: "), std::string::npos) << Errors()[0];

  Debug::ClearCapture();
  EXPECT_EQ(Depth(ContentLoader::LoadPrefab("prefabs/Fits")), limit);
  // The capture is not cleared after this point, so this check also ensures that the single error
  // counted below comes from Stacked.
  EXPECT_TRUE(Errors().empty());
  // Copies placed inside copies count from the top of the outermost file.
  EXPECT_EQ(Depth(ContentLoader::LoadPrefab("prefabs/Stacked")), limit);
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_NE(Errors()[0].find("deeper than " + std::to_string(limit)), std::string::npos) << Errors()[0];
}

TEST_F(ContentLoaderTest, ReferencesAreWrittenAsAssetsAndPaths) {
  Write("data/Easy.json", R"({"$type":"Balance"})");
  Write("prefabs/Enemy.json", kEnemyPrefab);
  GameObject* prefab = ContentLoader::LoadPrefab("prefabs/Enemy");
  ASSERT_NE(prefab, nullptr);
  // Writing gives a fuller form than the file used: the buddy reference gains its component type
  // and asset paths gain ".json". Paths start at the prefab's root, and empty references are
  // written as null.
  std::string text = Json::ToJson(*prefab->GetComponent<Mover>());
  EXPECT_EQ(text,
            R"({"speed":4,"target":{"$ref":"Enemy/Model:Transform"},"buddy":{"$ref":"Enemy/Model:Tests.Actors.Mover"},)"
            R"("marker":null,"balance":{"$asset":"data/Easy.json"},"prefab":{"$asset":"prefabs/Enemy.json"},"others":[]})");
}

}  // namespace
