// The fake Java side's package manager: installed packages answer an application info, others
// throw the "not found" error, as Android does.
#include <gtest/gtest.h>

#include "platform/bridge/FakeJava.h"
#include "platform/bridge/JavaClass.h"

namespace {

using namespace engine::bridge;

TEST(FakeJavaPackageManager, AnswersForInstalledPackagesAndThrowsForOthers) {
  FakeJava::Reset();
  FakeJava::installedPackages = {"com.example.other"};
  const JavaClass player(FakeJava::EnginePlayer);
  const JavaObject activity(player.GetStatic<JavaObjectRef>("currentActivity"));
  const JavaObject packageManager(activity.Call<JavaObjectRef>("getPackageManager"));
  // The result is identified by its Java class name alone; no field of the info is read.
  EXPECT_EQ(packageManager.Call<JavaObjectRef>("getApplicationInfo", std::string("com.example.other"), 0).className,
            "android.content.pm.ApplicationInfo");
  // A try block is used instead of EXPECT_THROW because the exception's text matters: it must name
  // NameNotFoundException. FAIL ends the test if nothing is thrown.
  try {
    packageManager.Call<JavaObjectRef>("getApplicationInfo", std::string("com.example.missing"), 0);
    FAIL() << "a missing package must throw";
  } catch (const JavaException& e) {
    EXPECT_NE(std::string(e.what()).find("NameNotFoundException"), std::string::npos);
  }
  // The call that threw is recorded as well, so the count is two.
  EXPECT_EQ(FakeJava::CallsTo("getApplicationInfo").size(), 2u);
  FakeJava::Reset();
  // Reset also empties the list of installed packages, so one test's packages don't show up in the
  // next.
  EXPECT_TRUE(FakeJava::installedPackages.empty());
}

}  // namespace
