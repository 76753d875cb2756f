// The animator: default states, plays and cross-fades (fixed and normalised), when state reports
// come, which clip events fire during and after a fade, interrupted clips, restarting a state,
// speeds, layers, enabling and disabling, handlers that play, and content.
#include "platform/engine/animation/Animator.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/ContentLoader.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Files.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"
#include "platform/engine/animation/IAnimationEventHandler.h"
#include "platform/engine/animation/IAnimatorStateEnterHandler.h"
#include "platform/engine/animation/IAnimatorStateExitHandler.h"

namespace {

using namespace engine;
using Log = std::vector<std::string>;

std::map<int, std::string> names;
Log journal;

AnimatorState MakeState(std::string name, float length, bool loop, bool reporter, std::vector<AnimationEvent> events = {},
                        float speed = 1) {
  names[StringHash(name)] = name;
  AnimatorState s;
  s.name = std::move(name);
  s.length = length;
  s.loop = loop;
  s.reporter = reporter;
  s.events = std::move(events);
  s.speed = speed;
  return s;
}

/// Writes "<frame> enter|exit <state> [<layer>]" and "<frame> <event>" as they arrive.
class Recorder : public Behaviour,
                 public IAnimatorStateEnterHandler,
                 public IAnimatorStateExitHandler,
                 public IAnimationEventHandler {
 public:
  Log& log = journal;
  std::vector<AnimatorStateInfo> entered;
  std::function<void(const AnimationEvent&)> onEvent;
  void OnAnimatorStateEnter(Animator&, const AnimatorStateInfo& s, int layer) override {
    entered.push_back(s);
    log.push_back(Frame() + " enter " + names[s.shortNameHash] + Layer(layer));
  }
  void OnAnimatorStateExit(Animator&, const AnimatorStateInfo& s, int layer) override {
    log.push_back(Frame() + " exit " + names[s.shortNameHash] + Layer(layer));
  }
  void OnAnimationEvent(const AnimationEvent& e) override {
    log.push_back(Frame() + " " + e.functionName);
    if (onEvent) onEvent(e);
  }
  static std::string Frame() { return std::to_string(Time::frameCount()); }
  static std::string Layer(int layer) { return layer == 0 ? "" : " [" + std::to_string(layer) + "]"; }
};

struct AnimatorTest : ::testing::Test {
  TestWorld world{0.125};  // 8 frames a second: clip times below are whole frames
  std::unique_ptr<AnimatorController> controller = DataAsset::Create<AnimatorController>("Player");
  Animator* animator = nullptr;
  Recorder* recorder = nullptr;

  void SetUp() override {
    Debug::ClearCapture();
    journal.clear();
    AnimatorControllerLayer base;
    base.name = "Base";
    base.defaultState = "Idle";
    base.states = {
        MakeState("Attack", 1, false, true,
                  {{0.25f, "InvokeOnAttackStarted"}, {0.5f, "InvokeOnAttackReleased"}, {1.0f, "InvokeOnAttackEnded"}}),
        MakeState("Idle", 1, true, true, {{0.5f, "Step"}}),
        MakeState("Equip", 1.2f, false, true, {}, 2),
        MakeState("Silent", 1, false, false, {{0.125f, "Tick"}}),
    };
    controller->layers.push_back(base);
  }
  void Build() {
    GameObject* g = GameObject::Create("Model");
    recorder = g->AddComponent<Recorder>();
    animator = g->AddComponent<Animator>();
    animator->runtimeAnimatorController = controller.get();
    // The frame counter after the n-th step is n.
  }
  Log Take() {
    Log out;
    out.swap(journal);
    return out;
  }
};

TEST_F(AnimatorTest, StartsInTheDefaultStateAndLoopsItsEvents) {
  Build();
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).shortNameHash, 0);  // nothing until it advances
  world.Step();
  EXPECT_EQ(Take(), (Log{"1 enter Idle"}));
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Base.Idle"));
  world.RunFrames(11);  // up to 1.5 s of the loop
  EXPECT_EQ(Take(), (Log{"4 Step", "12 Step"}));
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.5f);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).loop);
}

TEST_F(AnimatorTest, AFixedTimeCrossFadeReportsEnterAtItsStartAndExitAtItsEnd) {
  Build();
  world.RunFrames(2);  // Idle at 0.25
  Take();
  animator->CrossFadeInFixedTime("Attack", 0.375f);  // three frames
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));  // applies at the next advance
  world.Step();
  EXPECT_EQ(Take(), (Log{"3 enter Attack"}));
  EXPECT_TRUE(animator->IsInTransition(0));
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("Attack"));
  // Idle passes its 0.5 "Step" while it is faded out: not fired. Attack fires from its start.
  world.RunFrames(2);
  EXPECT_EQ(Take(), (Log{"4 InvokeOnAttackStarted", "5 exit Idle"}));
  EXPECT_FALSE(animator->IsInTransition(0));
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Attack"));
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.375f);
  // After the fade: the release, and the end event exactly at the clip's end.
  world.RunFrames(6);
  EXPECT_EQ(Take(), (Log{"6 InvokeOnAttackReleased", "10 InvokeOnAttackEnded"}));
  // A clip that does not loop holds its end and fires no more.
  world.RunFrames(7);
  EXPECT_EQ(Take(), Log{});
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 2.0f);
}

TEST_F(AnimatorTest, ANormalisedCrossFadeLastsAFractionOfTheTargetsLength) {
  controller->layers[0].states[0].length = 2;  // Attack: 2 s
  Build();
  world.Step();
  Take();
  animator->CrossFade("Attack", 0.25f);  // a quarter of 2 s: four frames
  world.RunFrames(3);
  EXPECT_TRUE(animator->IsInTransition(0));
  world.Step();
  EXPECT_FALSE(animator->IsInTransition(0));
  // Attack's events are at clip times, so they come as its time passes them during the fade.
  EXPECT_EQ(Take(), (Log{"2 enter Attack", "3 InvokeOnAttackStarted", "5 InvokeOnAttackReleased", "5 exit Idle"}));
  // An offset starts the state partway (here at half its length); without a duration it cuts.
  animator->CrossFade("Idle", 0, 0, 0.5f);
  world.Step();
  EXPECT_EQ(Take(), (Log{"6 exit Attack", "6 enter Idle", "6 Step"}));  // the event at exactly 0.5 too
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.625f);
}

TEST_F(AnimatorTest, AnInterruptedClipFiresNoMoreEvents) {
  Build();
  world.Step();
  animator->Play("Attack");
  world.RunFrames(4);  // Attack at 0.5: started and released
  EXPECT_EQ(Take(), (Log{"1 enter Idle", "2 exit Idle", "2 enter Attack", "3 InvokeOnAttackStarted",
                         "5 InvokeOnAttackReleased"}));
  animator->CrossFadeInFixedTime("Idle", 0.75f);  // Attack would reach its end during this fade
  world.RunFrames(8);
  EXPECT_EQ(Take(), (Log{"6 enter Idle", "9 Step", "11 exit Attack"}));
}

TEST_F(AnimatorTest, ANewFadeDuringAFadeEndsTheOutgoingStateAtOnce) {
  Build();
  world.Step();
  Take();
  animator->CrossFadeInFixedTime("Attack", 0.5f);
  world.RunFrames(2);
  animator->CrossFadeInFixedTime("Silent", 0.5f);  // Attack was fading in: it is the one faded out now
  world.Step();
  EXPECT_EQ(Take(), (Log{"2 enter Attack", "3 InvokeOnAttackStarted", "4 exit Idle", "4 Tick"}));
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Attack"));
  EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("Silent"));
  world.RunFrames(4);
  // Silent has no reporter (no enter or exit for it) but fires its events; Attack fires no more.
  EXPECT_EQ(Take(), (Log{"7 exit Attack"}));
}

TEST_F(AnimatorTest, PlayingTheCurrentStateStartsItAfresh) {
  Build();
  world.Step();
  animator->Play("Attack");
  world.RunFrames(3);  // 0.375 into Attack
  Take();
  animator->Play("Attack");
  world.RunFrames(2);
  EXPECT_EQ(Take(), (Log{"5 exit Attack", "5 enter Attack", "6 InvokeOnAttackStarted"}));
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
  // The same through a cross-fade: the old play fades out, the new one fades in from 0.
  animator->CrossFadeInFixedTime("Attack", 0.25f);
  world.RunFrames(2);
  EXPECT_EQ(Take(), (Log{"7 enter Attack", "8 InvokeOnAttackStarted", "8 exit Attack"}));
}

TEST_F(AnimatorTest, AStateAtSpeedTwoIsHeldForHalfItsLength) {
  Build();
  world.Step();
  animator->CrossFadeInFixedTime("Equip", 0.25f);
  world.Step();
  ASSERT_FALSE(recorder->entered.empty());
  const AnimatorStateInfo& equip = recorder->entered.back();
  EXPECT_EQ(equip.shortNameHash, Animator::StringToHash("Equip"));
  EXPECT_FLOAT_EQ(equip.length, 1.2f);
  EXPECT_FLOAT_EQ(equip.speedMultiplier, 2);
  EXPECT_FLOAT_EQ(equip.length / equip.speedMultiplier, 0.6f);  // what an equip behaviour waits
  EXPECT_FLOAT_EQ(equip.normalizedTime, 0);
  EXPECT_FALSE(equip.loop);
  // One play of it is over after 0.6 s of game time (the cross-fade into it included).
  world.RunFrames(3);  // 0.5 s in
  EXPECT_LT(animator->GetNextAnimatorStateInfo(0).normalizedTime + animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f);
  world.Step();  // 0.625 s
  EXPECT_GE(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f);
  // The animator's own speed scales it too.
  animator->speed = 0.5f;
  animator->Play("Equip");
  world.Step();
  EXPECT_FLOAT_EQ(recorder->entered.back().speedMultiplier, 1);
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.125f / 1.2f, 1e-6f);
}

TEST_F(AnimatorTest, LayersPlayOnTheirOwnAndDeliverInClipTimeOrder) {
  AnimatorControllerLayer upper;
  upper.name = "Upper";
  upper.states = {MakeState("Wave", 0.5f, true, true, {{0.0625f, "Wave"}})};
  controller->layers.push_back(upper);
  controller->Changed();
  Build();
  EXPECT_EQ(animator->layerCount(), 2);
  EXPECT_EQ(animator->GetLayerIndex("Upper"), 1);
  EXPECT_EQ(animator->GetLayerName(1), "Upper");
  EXPECT_EQ(animator->GetLayerIndex("Nope"), -1);
  world.Step();
  animator->Play("Silent");  // found on the base layer
  animator->Play("Wave", 1);
  world.Step();
  // In frame 2 the upper layer's event (at 0.0625 into its frame) comes before Silent's (0.125).
  EXPECT_EQ(Take(), (Log{"1 enter Idle", "1 enter Wave [1]", "1 Wave", "2 exit Idle", "2 exit Wave [1]",
                         "2 enter Wave [1]", "2 Wave", "2 Tick"}));
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(1).IsName("Wave"));
  EXPECT_TRUE(animator->HasState(1, Animator::StringToHash("Wave")));
  EXPECT_FALSE(animator->HasState(0, Animator::StringToHash("Wave")));
}

TEST_F(AnimatorTest, UnknownStatesAreRefusedWithAWarning) {
  Build();
  world.Step();
  Take();
  animator->CrossFade("Dance", 0.2f);
  animator->Play("Wave", 0);
  world.Step();
  EXPECT_EQ(Take(), Log{});
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  EXPECT_EQ(Debug::Texts(LogType::Warning),
            (std::vector<std::string>{"Animator on Model: no state Dance.", "Animator on Model: no state Wave on layer 0."}));
}

TEST_F(AnimatorTest, EnablingStartsOverInTheDefaultStateOrARequestedOne) {
  Build();
  world.RunFrames(3);
  animator->Play("Attack");
  world.Step();
  Take();
  animator->gameObject()->SetActive(false);
  world.RunFrames(2);
  EXPECT_EQ(Take(), Log{});  // nothing is reported on the way out
  animator->gameObject()->SetActive(true);
  world.Step();
  EXPECT_EQ(Take(), (Log{"7 enter Idle"}));
  // A request made while disabled names the state it starts in.
  animator->SetEnabled(false);
  animator->Play("Equip");
  animator->SetEnabled(true);
  world.Step();
  EXPECT_EQ(Take(), (Log{"8 enter Equip"}));
  // A paused game holds the animator.
  Time::setTimeScale(0);
  float at = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
  world.RunFrames(4);
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, at);
  Time::setTimeScale(1);
}

TEST_F(AnimatorTest, AHandlerThatPlaysInAnEventTakesEffectNextFrame) {
  Build();
  world.Step();
  recorder->onEvent = [&](const AnimationEvent& e) {
    if (e.functionName == "InvokeOnAttackReleased") animator->CrossFadeInFixedTime("Idle", 0.125f);
  };
  animator->Play("Attack");
  world.RunFrames(6);
  EXPECT_EQ(Take(), (Log{"1 enter Idle", "2 exit Idle", "2 enter Attack", "3 InvokeOnAttackStarted",
                         "5 InvokeOnAttackReleased", "6 enter Idle", "6 exit Attack"}));
  // Destroying the animator's object from a handler stops its later deliveries.
  recorder->onEvent = [&](const AnimationEvent&) { Destroy(animator->gameObject()); };
  world.RunFrames(4);
  EXPECT_EQ(Take(), (Log{"9 Step"}));
}

TEST_F(AnimatorTest, ControllersAndAnimatorsComeFromContent) {
  std::string root = Application::UseTemporaryDataPath();
  ContentLoader::SetRoot(root);
  ASSERT_TRUE(Files::WriteAtomic(root + "/animators/Hero.json", R"({"$type":"AnimatorController","layers":[
      {"name":"Base","defaultState":"Run","states":[
        {"name":"Idle","length":2,"loop":true},
        {"name":"Run","length":0.5,"speed":2,"loop":true,"reporter":true,
         "events":[{"time":0.25,"functionName":"Footstep"}]}]}]})"));
  ASSERT_TRUE(Files::WriteAtomic(root + "/prefabs/Hero.json", R"({"$type":"GameObject","name":"Hero","components":[
      {"$type":"Animator","runtimeAnimatorController":{"$asset":"animators/Hero"},"speed":1}]})"));
  GameObject* prefab = ContentLoader::LoadPrefab("prefabs/Hero");
  ASSERT_NE(prefab, nullptr);
  GameObject* hero = Instantiate(prefab);
  hero->AddComponent<Recorder>();
  names[StringHash("Run")] = "Run";
  world.RunFrames(3);  // 0.375 s at speed 2: 0.75 s of clip, steps at 0.25 and 0.75
  EXPECT_EQ(Take(), (Log{"1 enter Run", "1 Footstep", "3 Footstep"}));
  EXPECT_EQ(hero->GetComponent<Animator>()->runtimeAnimatorController, ContentLoader::Load<AnimatorController>("animators/Hero"));
  ContentLoader::Clear();
  std::error_code ec;
  std::filesystem::remove_all(root, ec);
}

}  // namespace
