/*
 * Emulates the Java classes with two maps keyed by class and member name, one for methods with
 * their argument signature and one for static fields. Method calls go through Invoke, which
 * records the call, checks name and arguments, and runs the handler or throws JavaException.
 * Handlers that answer later queue work under a frame number, and Tick runs it. The state is
 * shared by the whole process; Ready fills in the default members at first use. Reset restores
 * them but keeps the events file, the call limit, the total count and the object id counter.
 */
#include "platform/bridge/FakeJava.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <map>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/bridge/JavaMessages.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"

namespace engine::bridge {

namespace {

using Key = std::pair<std::string, std::string>;

struct Member {
  FakeJava::Method fn;
  std::string signature;  // argument kinds: Z bool, J long, D double, S string; * any
};

struct Due {
  // An absolute frame number, not a countdown.
  int frame;
  std::function<void()> fn;
};

struct State {
  std::map<Key, Member> methods;
  std::map<Key, JavaValue> fields;
  std::vector<FakeJava::Call> calls;
  size_t maxCalls = FakeJava::DefaultMaxRecordedCalls;
  std::uint64_t totalCalls = 0;
  std::vector<Due> due;
  std::ofstream events;
  int64_t nextObjectId = 1;
  bool defaultsSet = false;
};

State& S() {
  static State state;
  return state;
}

char Kind(const JavaValue& v) {
  // The cases follow the order of the alternatives in JavaValue, so both must change together.
  // Objects give L, which no default signature contains.
  switch (v.index()) {
    case 1: return 'Z';
    case 2: return 'J';
    case 3: return 'D';
    case 4: return 'S';
    case 5: return 'L';
    default: return 'V';
  }
}

std::string Text(const JavaValue& v) {
  const std::string* s = std::get_if<std::string>(&v);
  return s ? *s : std::string();
}

void Define(const char* className, const char* member, std::string signature,
            FakeJava::Method fn = nullptr) {
  // A member without a handler still has to exist, so that its name is known and its arguments are
  // checked.
  if (!fn) fn = [](const std::vector<JavaValue>&) { return JavaValue{}; };
  S().methods[Key{className, member}] = Member{std::move(fn), std::move(signature)};
}

void WriteEventLine(const std::vector<JavaValue>& args) {
  State& s = S();
  if (!s.events.is_open()) return;
  nlohmann::ordered_json line;
  // The three arguments are sure to be there because Invoke has already matched the signature SSS.
  line["event"] = Text(args[0]);
  const std::string body = Text(args[1]);
  // With exceptions turned off, bad JSON comes back as a discarded value and the body is then kept
  // as text: {"a":1} becomes an object, while a=1 becomes the string "a=1".
  nlohmann::ordered_json payload = nlohmann::ordered_json::parse(body, nullptr, false);
  line["payload"] = payload.is_discarded() ? nlohmann::ordered_json(body) : payload;
  line["fps"] = Text(args[2]);
  // The replace handler swaps invalid UTF-8 for a replacement character; the default one would
  // throw.
  s.events << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
  // Flushed per event, so a run that ends abruptly keeps the lines written before.
  s.events.flush();
}

void SetDefaults() {
  // Writes through S() and the maps directly: SetField calls Ready, which would enter this
  // function again while defaultsSet is still false.
  State& s = S();
  s.methods.clear();
  s.fields.clear();
  const char* H = FakeJava::HalvoraJava;
  const char* F = FakeJava::FirebaseWrapper;

  Define(F, "firebaseLevelEnd", "J");
  Define(F, "crashlyticsCustomKey", "SS");
  Define(F, "firebaseAdRevenue", "SDSS");
  Define(F, "firebaseNotifications", "");
  Define(F, "getFcmTokeForHalvoraAnalytic", "",
         [](const std::vector<JavaValue>&) { return JavaValue(FakeJava::pushToken); });

  Define(H, "Init", "SS");
  Define(H, "initializeFB", "");
  Define(H, "showRatePopup", "");
  Define(H, "ShowGoogleCMPPopup", "", [](const std::vector<JavaValue>&) {
    if (FakeJava::consentAnswer) FakeJava::PostMessage("[Halvora]", "GooleCMPCallback", *FakeJava::consentAnswer);
    return JavaValue{};
  });
  Define(H, "getInstallStore", "",
         [](const std::vector<JavaValue>&) { return JavaValue(FakeJava::installStore); });
  Define(H, "SendEvent", "SSS", [](const std::vector<JavaValue>& args) {
    WriteEventLine(args);
    if (FakeJava::eventObserver) FakeJava::eventObserver(Text(args[0]), Text(args[1]));
    return JavaValue{};
  });
  Define(H, "determineAdvertisingInfo", "", [](const std::vector<JavaValue>&) {
    FakeJava::SetField(FakeJava::HalvoraJava, "CheckIdfa", true);
    FakeJava::Schedule(FakeJava::advertisingIdFrames, [] {
      // The id is stored before the flag drops, so code waiting for CheckIdfa to turn false finds
      // it. The delay is read at the request and the id at delivery: a request in frame 10 with a
      // delay of 2 delivers the id held in frame 12.
      FakeJava::SetField(FakeJava::HalvoraJava, "IDFA", FakeJava::advertisingId);
      FakeJava::SetField(FakeJava::HalvoraJava, "CheckIdfa", false);
    });
    return JavaValue{};
  });
  s.fields[Key{H, "CheckIdfa"}] = false;
  s.fields[Key{H, "IDFA"}] = std::string();

  Define(FakeJava::HalvoraActivity, "getApplicationStartTimestamp", "", [](const std::vector<JavaValue>&) {
    if (FakeJava::startTimestamp) return JavaValue(*FakeJava::startTimestamp);
    const double nowSeconds =
        static_cast<double>(WallClock::UtcNowTicks() - WallClock::UnixEpochTicks) / WallClock::TicksPerSecond;
    // Wall clock minus uptime, rounded down: 1000.7 minus 5.2 gives 995.
    return JavaValue(static_cast<int64_t>(std::floor(nowSeconds - Time::realtimeSinceStartupAsDouble())));
  });

  Define(FakeJava::RatePopupWrapper, "showRatePopup", "", [](const std::vector<JavaValue>&) {
    if (FakeJava::reviewAnswer)
      FakeJava::PostMessage("[AndroidRatePopupProvider]", "NativeReviewCallback", *FakeJava::reviewAnswer);
    return JavaValue{};
  });

  Define(FakeJava::Locale, "getDefault", "", [](const std::vector<JavaValue>&) {
    return JavaValue(JavaObjectRef{FakeJava::Locale, S().nextObjectId++});
  });
  Define(FakeJava::Locale, "getLanguage", "",
         [](const std::vector<JavaValue>&) {
           return JavaValue(FakeJava::localeLanguage.value_or(Application::systemLanguageCode()));
         });

  // Made once per reset, so repeated reads give the same object. The id counter is not reset, so
  // the next activity gets a new id.
  s.fields[Key{FakeJava::EnginePlayer, "currentActivity"}] = JavaObjectRef{FakeJava::Activity, S().nextObjectId++};
  Define(FakeJava::Activity, "getPackageManager", "", [](const std::vector<JavaValue>&) {
    return JavaValue(JavaObjectRef{FakeJava::PackageManager, S().nextObjectId++});
  });
  // The flags argument must be passed to match the signature, but its value is ignored.
  Define(FakeJava::PackageManager, "getApplicationInfo", "SJ", [](const std::vector<JavaValue>& args) {
    const std::string package = Text(args[0]);
    if (FakeJava::installedPackages.count(package) == 0) {
      throw JavaException("android.content.pm.PackageManager$NameNotFoundException: " + package);
    }
    return JavaValue(JavaObjectRef{"android.content.pm.ApplicationInfo", S().nextObjectId++});
  });
  s.defaultsSet = true;
}

// Used wherever the default members must exist; code that only touches the recorded calls goes
// straight to S().
State& Ready() {
  State& s = S();
  if (!s.defaultsSet) SetDefaults();
  return s;
}

JavaValue Invoke(const std::string& className, std::string_view member, std::vector<JavaValue> args) {
  State& s = Ready();
  // Recorded before the checks, so a call that throws is still listed and counted.
  s.calls.push_back(FakeJava::Call{className, std::string(member), args});
  ++s.totalCalls;
  // A long run keeps the latest calls only: the oldest ones go, all but the limit, once twice
  // the limit is there (so a call costs no more than a copy on average).
  if (s.calls.size() >= 2 * s.maxCalls) {
    // With a limit of 4096, the call that brings the list to 8192 leaves the latest 4096.
    s.calls.erase(s.calls.begin(), s.calls.end() - static_cast<std::ptrdiff_t>(s.maxCalls));
  }
  auto it = s.methods.find(Key{className, std::string(member)});
  if (it == s.methods.end()) {
    throw JavaException("java.lang.NoSuchMethodError: no method \"" + std::string(member) +
                        "\" in class " + className);
  }
  std::string kinds;
  for (const JavaValue& a : args) kinds += Kind(a);
  // The kinds must match exactly, with no number conversion: firebaseAdRevenue takes SDSS, so a
  // long as its second argument gives SJSS and throws.
  if (it->second.signature != "*" && kinds != it->second.signature) {
    throw JavaException("java.lang.NoSuchMethodError: no method \"" + std::string(member) +
                        "\" with arguments (" + kinds + ") in class " + className);
  }
  FakeJava::Method fn = it->second.fn;  // the member may be replaced while it runs
  return fn(args);
}

}  // namespace

void FakeJava::Reset() {
  State& s = S();
  s.calls.clear();
  s.due.clear();
  // These answers repeat the initialisers in the header; change both together.
  consentAnswer = "Done";
  reviewAnswer = "done";
  advertisingId = "6f1c2a4e-0b3d-4e5f-8a9b-1c2d3e4f5a6b";
  advertisingIdFrames = 2;
  installStore = "com.android.vending";
  pushToken = "fcm-desktop-token";
  startTimestamp.reset();
  localeLanguage.reset();
  installedPackages.clear();
  SetDefaults();
}

void FakeJava::SetMethod(const std::string& className, const std::string& member, Method fn) {
  State& s = Ready();
  // A known member keeps its signature, so a new handler for Init still gets exactly two strings.
  auto [it, added] = s.methods.try_emplace(Key{className, member});
  if (added) it->second.signature = "*";  // a member of the test's own: any arguments
  it->second.fn = std::move(fn);
}

void FakeJava::RemoveMethod(const std::string& className, const std::string& member) {
  Ready().methods.erase(Key{className, member});
}

void FakeJava::SetField(const std::string& className, const std::string& field, JavaValue value) {
  Ready().fields[Key{className, field}] = std::move(value);
}

void FakeJava::RemoveField(const std::string& className, const std::string& field) {
  Ready().fields.erase(Key{className, field});
}

void FakeJava::PostMessage(std::string objectName, std::string method, std::string text, int frames) {
  // The closure owns the three strings, as it runs after this call has returned.
  Schedule(frames, [objectName = std::move(objectName), method = std::move(method), text = std::move(text)] {
    JavaMessages::Send(objectName, method, text);
  });
}

void FakeJava::Schedule(int frames, std::function<void()> fn) {
  State& s = Ready();
  // Negative counts become 0. Work with 0 frames runs in the current frame if Tick is still to
  // come, otherwise at the next Tick.
  s.due.push_back(Due{Time::frameCount() + std::max(frames, 0), std::move(fn)});
}

size_t FakeJava::MaxRecordedCalls() { return S().maxCalls; }

void FakeJava::SetMaxRecordedCalls(size_t limit) {
  State& s = S();
  // A limit of 0 would make the cut in Invoke apply to every call and keep none.
  s.maxCalls = std::max<size_t>(limit, 1);
  // A lower limit cuts at once: 100 kept calls with a new limit of 30 shrink to 30, while 59 would
  // stay.
  if (s.calls.size() >= 2 * s.maxCalls) {
    s.calls.erase(s.calls.begin(), s.calls.end() - static_cast<std::ptrdiff_t>(s.maxCalls));
  }
}

// A live reference: later calls add to it and may cut its front, so copy it to compare across
// calls.
const std::vector<FakeJava::Call>& FakeJava::Calls() { return S().calls; }

std::uint64_t FakeJava::TotalCalls() { return S().totalCalls; }

std::vector<FakeJava::Call> FakeJava::CallsTo(std::string_view member) {
  std::vector<Call> out;
  // Matches the member name alone: "showRatePopup" finds calls to both HalvoraJava and
  // RatePopupWrapper.
  for (const Call& c : S().calls)
    if (c.member == member) out.push_back(c);
  return out;
}

void FakeJava::ClearCalls() { S().calls.clear(); }

bool FakeJava::SetEventsFile(const std::string& path) {
  State& s = Ready();
  // The old file is closed first, so a failed open leaves no events file at all.
  if (s.events.is_open()) s.events.close();
  s.events.clear();
  // Zeroed so that an older error is not reported as the reason, and copied right after the open
  // because later calls may change it.
  errno = 0;
  s.events.open(path, std::ios::out | std::ios::trunc);
  if (!s.events.is_open()) {
    const int error = errno;
    Debug::LogError("Cannot open the events file " + path + " (" +
                    (error != 0 ? std::strerror(error) : "unknown reason") + ")");
    return false;
  }
  return true;
}

void FakeJava::Tick() {
  State& s = S();
  const int frame = Time::frameCount();
  // Due work is moved out before it runs, because it may call Schedule or Reset and change the
  // list being walked. Work scheduled from here therefore waits for a later Tick, even with 0
  // frames, and a Reset does not cancel what was already taken out. Items run in the order they
  // were scheduled.
  std::vector<std::function<void()>> run;
  for (auto it = s.due.begin(); it != s.due.end();) {
    if (it->frame <= frame) {
      run.push_back(std::move(it->fn));
      it = s.due.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& fn : run) Guarded("Java side", fn);
}

JavaValue FakeJava::CallStatic(const std::string& className, std::string_view member, std::vector<JavaValue> args) {
  return Invoke(className, member, std::move(args));
}

JavaValue FakeJava::GetStatic(const std::string& className, std::string_view field) {
  // Field reads are not recorded; only method calls appear in Calls.
  State& s = Ready();
  auto it = s.fields.find(Key{className, std::string(field)});
  if (it == s.fields.end()) {
    throw JavaException("java.lang.NoSuchFieldError: no static field \"" + std::string(field) +
                        "\" in class " + className);
  }
  return it->second;
}

JavaValue FakeJava::CallObject(const JavaObjectRef& object, std::string_view member, std::vector<JavaValue> args) {
  // Only the class name selects the member. The object id is not looked at, so objects of one
  // class share their handlers.
  return Invoke(object.className, member, std::move(args));
}

namespace detail {
JavaValue CallStatic(const std::string& className, std::string_view member, std::vector<JavaValue> args) {
  return FakeJava::CallStatic(className, member, std::move(args));
}
JavaValue GetStatic(const std::string& className, std::string_view field) {
  return FakeJava::GetStatic(className, field);
}
JavaValue CallObject(const JavaObjectRef& object, std::string_view member, std::vector<JavaValue> args) {
  return FakeJava::CallObject(object, member, std::move(args));
}
}  // namespace detail

}  // namespace engine::bridge
