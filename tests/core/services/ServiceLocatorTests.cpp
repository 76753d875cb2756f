/*
 * Checks the service registry: how services are stored by type, in which order their hooks and
 * callbacks run, and what a failure leaves behind. The test services append their hook calls to a
 * shared trace, while captured log lines show what the locator reported. The static Service calls
 * work on whichever locator was initialized last, so a test must call Init before it registers.
 * The assets are owned by the tests, and the registry holds plain pointers to them.
 */
#include "core/services/ServiceLocator.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/services/Service.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Debug.h"

namespace TestServices {

std::vector<std::string> trace;

// Writes the asset's own name, not its type, so two services of one type can be told apart in the
// trace.
class Recorder : public engine::DataAsset, public Infrastructure::Services::IService {
 public:
  void OnServiceCreated() override { trace.push_back("created " + name); }
  void OnServiceDestroyed() override { trace.push_back("destroyed " + name); }
};

class Audio : public Recorder {
 public:
  static constexpr std::string_view TypeName = "TestServices.Audio";
};
// Derives from Audio but has its own TypeName, for checking that a lookup ignores inheritance.
class LoudAudio : public Audio {
 public:
  static constexpr std::string_view TypeName = "TestServices.LoudAudio";
};
class Levels : public Recorder {
 public:
  static constexpr std::string_view TypeName = "TestServices.Levels";
  /// Uses a service registered before it.
  void OnServiceCreated() override {
    Recorder::OnServiceCreated();
    // Get throws if Audio is missing, so this hook also proves that services registered earlier
    // can be used from it.
    trace.push_back("levels sees audio: " + Infrastructure::Services::Service::Get<Audio>().name);
  }
};
class Broken : public Recorder {
 public:
  static constexpr std::string_view TypeName = "TestServices.Broken";
  // Throws before anything is traced, standing in for a service that fails while starting.
  void OnServiceCreated() override { throw std::runtime_error("broken service"); }
};

}  // namespace TestServices

namespace {

using engine::Debug;
using engine::LogType;
using Infrastructure::Services::NullReferenceException;
using Infrastructure::Services::Service;
using Infrastructure::Services::ServiceLocator;
using namespace TestServices;

template <class T>
std::unique_ptr<T> Make(const std::string& name) {
  return engine::DataAsset::Create<T>(name);
}

// The colour markup that the locator puts around its log lines.
std::string Grey(const std::string& text) { return "<color=#808080>" + text + "</color>"; }

class ServiceLocatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Debug::SetConsoleEnabled(false);
    Debug::ClearCapture();
    trace.clear();
    // Static, so the locator of an earlier test is dropped here. The new one does not become
    // current until Init.
    ServiceLocator::Instance = nullptr;
    locator = Make<ServiceLocator>("ServiceLocator");
  }
  std::unique_ptr<ServiceLocator> locator;
};

TEST_F(ServiceLocatorTest, BeforeInitNothingIsRegistered) {
  EXPECT_FALSE(Service::Has<Audio>());
  try {
    Service::Get<Audio>();
    FAIL() << "no exception";
  } catch (const NullReferenceException& e) {
    // The name in the message is the type's TypeName, not an asset name.
    EXPECT_STREQ(e.what(), "Not find TestServices.Audio singleton!");
  }
  auto audio = Make<Audio>("Audio");
  Service::Register(audio.get());
  // The creation hook did not run, so the early registration was refused outright and not kept for
  // later.
  EXPECT_TRUE(trace.empty());
  EXPECT_TRUE(Debug::Contains(LogType::Error, "before Init"));
}

TEST_F(ServiceLocatorTest, ListsRegisterInOrderAndFirstRegistrationWins) {
  auto audio = Make<Audio>("Audio");
  auto otherAudio = Make<Audio>("OtherAudio");
  auto levels = Make<Levels>("Levels");
  // Holds an empty entry and a second service of type Audio; the next list repeats the first
  // Audio.
  locator->bootInitializationQueueServices = {{audio.get()}, {nullptr}, {otherAudio.get()}};
  locator->initializationQueueServices = {{levels.get()}, {audio.get()}};
  locator->Init();
  EXPECT_EQ(locator->bootInitializationQueueServices.size(), 2u);  // the empty entry is dropped
  EXPECT_EQ(ServiceLocator::Instance, locator.get());

  locator->RegisterBootInitializationQueue([] { trace.push_back("boot queue done"); });
  locator->RegisterInitializationQueue([] { trace.push_back("main queue done"); });
  // OtherAudio has no entry because its type was already taken, and the repeated Audio is not
  // created twice. Each callback comes after the last hook of its own list.
  EXPECT_EQ(trace, (std::vector<std::string>{"created Audio", "boot queue done", "created Levels",
                                             "levels sees audio: Audio", "main queue done"}));
  EXPECT_EQ(Debug::Texts(LogType::Log),
            (std::vector<std::string>{Grey("Service registered Audio (TestServices.Audio)."),
                                      Grey("Service registered Levels (TestServices.Levels).")}));
  EXPECT_EQ(&Service::Get<Audio>(), audio.get());
  Levels* out = nullptr;
  // The out-parameter form picks the service type from the pointer passed in.
  Service::Get(out);
  EXPECT_EQ(out, levels.get());
  Audio* set = nullptr;
  Service::SetTo(set);
  EXPECT_EQ(set, audio.get());
}

TEST_F(ServiceLocatorTest, LookupsUseTheExactType) {
  locator->Init();
  auto loud = Make<LoudAudio>("Loud");
  // The key comes from the pointer's static type, here LoudAudio, so the base class and the
  // interface find nothing.
  Service::Register(loud.get());
  EXPECT_TRUE(Service::Has<LoudAudio>());
  EXPECT_FALSE(Service::Has<Audio>());
  EXPECT_FALSE(Service::Has<Infrastructure::Services::IService>());
  EXPECT_THROW(Service::Get<Audio>(), NullReferenceException);

  // Keyed by a chosen type instead.
  Service::Register<Audio>(loud.get());
  EXPECT_EQ(&Service::Get<Audio>(), loud.get());
  // Removes the entry under Audio alone; the same object stays registered as LoudAudio.
  Service::Unregister<Audio>(loud.get());
  EXPECT_FALSE(Service::Has<Audio>());
  EXPECT_TRUE(Service::Has<LoudAudio>());
}

TEST_F(ServiceLocatorTest, UnregisterRemovesTheRegisteredObjectAndNamesTheOnePassed) {
  locator->Init();
  auto first = Make<Audio>("First");
  auto second = Make<Audio>("Second");
  Service::Register(first.get());
  Debug::ClearCapture();
  trace.clear();
  // The argument serves to find the type. The hook runs on the stored object, First, while the log
  // line names the one passed, Second.
  Service::Unregister(second.get());
  EXPECT_EQ(trace, std::vector<std::string>{"destroyed First"});
  EXPECT_EQ(Debug::Texts(LogType::Log),
            std::vector<std::string>{Grey("Service unregistered Second (TestServices.Audio).")});
  Service::Unregister(second.get());  // nothing registered any more
  EXPECT_EQ(trace.size(), 1u);
}

TEST_F(ServiceLocatorTest, BothListsEmptyCallBothCallbacksAtOnce) {
  locator->Init();
  locator->RegisterBootInitializationQueue([] { trace.push_back("boot"); });
  locator->RegisterInitializationQueue([] { trace.push_back("main"); });
  // A null callback is accepted, and the trace gains no entry from it.
  locator->RegisterInitializationQueue(nullptr);
  EXPECT_EQ(trace, (std::vector<std::string>{"boot", "main"}));
}

TEST_F(ServiceLocatorTest, AFailingCreationHookStopsTheWalk) {
  auto broken = Make<Broken>("Broken");
  auto audio = Make<Audio>("Audio");
  locator->bootInitializationQueueServices = {{broken.get()}, {audio.get()}};
  locator->Init();
  bool called = false;
  // The exception passes through the locator to the caller, so the callback is skipped and Audio,
  // next in the list, is not reached.
  EXPECT_THROW(locator->RegisterBootInitializationQueue([&] { called = true; }), std::runtime_error);
  EXPECT_FALSE(called);
  EXPECT_TRUE(Service::Has<Broken>());  // stored before its hook ran
  EXPECT_FALSE(Service::Has<Audio>());
  // The registration line is written after the hook returns, so a hook that throws leaves no such
  // line.
  EXPECT_EQ(Debug::Count(LogType::Log), 0u);
}

TEST_F(ServiceLocatorTest, InitStartsANewRegistryAndDestroyAllEmptiesIt) {
  locator->Init();
  auto audio = Make<Audio>("Audio");
  auto levels = Make<Levels>("Levels");
  Service::Register(audio.get());
  Service::Register(levels.get());
  trace.clear();
  locator->DestroyAllServices();
  // Hooks run in the order of registration, not in reverse, so Levels is destroyed after the Audio
  // it used.
  EXPECT_EQ(trace, (std::vector<std::string>{"destroyed Audio", "destroyed Levels"}));
  EXPECT_FALSE(Service::Has<Audio>());

  // Registered again so that the second locator has something it could wrongly take over.
  Service::Register(audio.get());
  auto another = Make<ServiceLocator>("Another");
  another->Init();
  EXPECT_FALSE(Service::Has<Audio>());  // neither carried over nor destroyed
  EXPECT_EQ(ServiceLocator::Instance, another.get());
  ServiceLocator::InitQueuePart part{audio.get()};
  EXPECT_TRUE(part.IsValuesSet());
  bool called = false;
  // A part can be run without a list; it registers its service with the current locator and then
  // calls back.
  part.Init([&] { called = true; });
  EXPECT_TRUE(called);
  EXPECT_TRUE(Service::Has<Audio>());
  EXPECT_FALSE(ServiceLocator::InitQueuePart{}.IsValuesSet());
}

}  // namespace
