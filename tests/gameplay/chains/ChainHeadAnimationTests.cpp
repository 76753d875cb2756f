// The head's attack and death animations on a chain stepped at 1/60 s: which list plays on
// contact and on chain death, the snake head's tweens, the dead eyes after their delay, the
// delayed camera impulse, and the unit's own camera-shake source reached through its machine.
#include <gtest/gtest.h>

#include "gameplay/chains/animations/CameraShakeAnimation.h"
#include "gameplay/chains/animations/ChainUnitAnimator.h"
#include "gameplay/chains/animations/SnakeAttackAnimation.h"
#include "gameplay/chains/animations/SnakeDeathAnimation.h"
#include "platform/camera_rig/ImpulseSource.h"
#include "platform/camera_rig/Impulses.h"
#include "tests/gameplay/chains/ChainFixture.h"

namespace {

using namespace chains_test;
using Core::Characters::Interactions::Combat::Shake::ICameraShakeOwner;
using Core::Characters::Interactions::Combat::Shake::ImpulseCameraShake;

// Each test starts with a complete chain whose first part carries the animator and a small head:
// jaw, tongue and both pairs of eyes are children of `head`, so scaling it scales them all.
struct HeadAnimations : ChainFixture {
  ChainUnitsController* chain = nullptr;
  ChainUnitAnimator* animator = nullptr;
  SnakeAttackAnimation* attack = nullptr;
  SnakeDeathAnimation* death = nullptr;
  CameraShakeAnimation* shake = nullptr;
  engine::Transform *jaw = nullptr, *head = nullptr, *tongue = nullptr;
  GameObject *eyes = nullptr, *deadEyes = nullptr;

  void SetUp() override {
    ChainFixture::SetUp();
    // Shuffling is turned off after the base SetUp has already created the service, so
    // OnServiceCreated is called again to work with the changed data.
    balance->remoteData.shuffleUnitsBeforeCycling = false;
    balance->OnServiceCreated();
    chain = Build(Config(Middles(3)));
    // Three Middle units plus the head and the tail make five.
    FeedUntil(chain, 5);
    // The head's part gets its animator: a bite and a camera shake on contact, the death pose and
    // eyes when the chain dies.
    GameObject* part = chain->UnitsParts().front()->gameObject();
    head = GameObject::Create("Head", part->transform())->transform();
    jaw = GameObject::Create("Jaw", head)->transform();
    tongue = GameObject::Create("Tongue", head)->transform();
    eyes = GameObject::Create("Eyes", head);
    deadEyes = GameObject::Create("DeadEyes", head);
    // The dead eyes start hidden, so the death test can see them being switched on.
    deadEyes->SetActive(false);
    attack = part->AddComponent<SnakeAttackAnimation>();
    Motion(attack->motion);
    death = part->AddComponent<SnakeDeathAnimation>();
    Motion(death->motion);
    death->snakeDefaultEyes = eyes;
    death->snakeDeadEyes = deadEyes;
    shake = part->AddComponent<CameraShakeAnimation>();
    shake->impulseSource = part->AddComponent<camera_rig::ImpulseSource>();
    shake->delay = 0.2f;
    animator = part->AddComponent<ChainUnitAnimator>();
    // The shake is only in the attack list. That lets the death test tell the two lists apart by
    // counting impulses.
    animator->attackAnimations = {attack, shake};
    animator->deathAnimations = {death};
  }
  void Motion(SnakeHeadMotion& m) {
    m.headUpperPart = jaw;
    m.headParent = head;
    m.headTongue = tongue;
    m.upperHeadRotatePreset.animateType = Features::SimpleAnimation::AnimateType::ToValue;
    m.upperHeadRotatePreset.rotateSpace = Features::SimpleAnimation::RotatePreset::RotateSpace::Local;
    // A turn of -40 degrees about x reads back as 320, the value the contact test expects.
    m.upperHeadRotatePreset.offset = {-40, 0, 0};
    m.upperHeadRotatePreset.isResetValuesOnCompleted = false;
    m.upperHeadRotatePreset.animationTime = 0.3f;
    m.headParentScalePreset.startScale = {1, 1, 1};
    m.headParentScalePreset.targetScale = {1.5f, 1.5f, 1.5f};
    m.headParentScalePreset.animationTime = 0.3f;
  }
  // The count is global and not reset here, so tests compare it with a value taken beforehand.
  size_t Impulses() const { return camera_rig::Impulses::GeneratedCount(); }
};

TEST_F(HeadAnimations, ContactBitesAndShakesTheCameraAfterItsDelay) {
  const size_t before = Impulses();
  chain->UnitsParts().front()->InvokeOnPlayerCollision();
  // 0.1 s is inside the 0.2 s delay of the shake but well into the 0.3 s scaling.
  world.RunSeconds(0.1);
  EXPECT_EQ(Impulses(), before) << "the impulse waits for its delay";
  EXPECT_NE(head->localScale, (Vector3{1, 1, 1})) << "the head swells";
  // Now 0.4 s have passed, beyond both the delay and the two 0.3 s tweens, so end values can be
  // checked.
  world.RunSeconds(0.3);
  EXPECT_EQ(Impulses(), before + 1);
  EXPECT_NEAR(jaw->localEulerAngles().x, 320, 0.5f) << "the jaw ends open by its offset";
  EXPECT_EQ(head->localScale, (Vector3{1.5f, 1.5f, 1.5f}));
  EXPECT_TRUE(eyes->activeSelf()) << "a bite is no death";
  EXPECT_FALSE(deadEyes->activeSelf());
}

TEST_F(HeadAnimations, ChainDeathShowsTheDeadEyesHalfASecondLater) {
  const size_t before = Impulses();
  for (int k = 0; k < 3; ++k) {
    // Index 0 is the head. Once a victim is gone the next Middle unit takes index 1, so the same
    // index serves all three kills.
    ChainUnit* victim = chain->Units().at(1);
    HitPart(victim, HealthOf(victim));
    // There is no wait after the third kill, so the times below count from the chain's death.
    if (k < 2) world.RunSeconds(0.6);  // the gap closes
  }
  ASSERT_TRUE(chain->IsDead());
  // 0.45 s is past the 0.3 s pose but short of the half second after which the eyes change; the
  // next 0.1 s crosses it.
  world.RunSeconds(0.45);
  EXPECT_EQ(head->localScale, (Vector3{1.5f, 1.5f, 1.5f})) << "the head's death pose has played";
  EXPECT_TRUE(eyes->activeSelf());
  EXPECT_FALSE(deadEyes->activeSelf());
  world.RunSeconds(0.1);
  EXPECT_FALSE(eyes->activeSelf());
  EXPECT_TRUE(deadEyes->activeSelf());
  EXPECT_EQ(Impulses(), before) << "death plays only its own list";
}

TEST_F(HeadAnimations, TheUnitsCameraShakeIsFoundThroughItsMachine) {
  ChainUnit* unit = chain->Units().at(1);
  ICameraShakeOwner* owner = nullptr;
  ASSERT_TRUE(unit->stateMachine->TryGetFromContext(owner));
  EXPECT_EQ(owner->CameraShakeProvider(), nullptr) << "a template without a shake source offers none";
  // The impulse source is added before the shake component that sits beside it on the same object.
  unit->gameObject()->AddComponent<camera_rig::ImpulseSource>();
  unit->impulseCameraShake = unit->gameObject()->AddComponent<ImpulseCameraShake>();
  const size_t before = Impulses();
  // The same owner pointer returned null before, so the provider is looked up at each call and not
  // stored when the owner is found.
  ASSERT_NE(owner->CameraShakeProvider(), nullptr);
  owner->CameraShakeProvider()->PlayCameraShake();
  EXPECT_EQ(Impulses(), before + 1);
}

}  // namespace
