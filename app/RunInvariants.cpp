/*
 * Compares the saved records, after a level end, with what the log lines and analytics events say
 * they should hold. Install hooks into the log, the event observer, the inventory events and the
 * end of the frame; the handlers only take notes in one shared State, and EndOfFrame does the
 * comparing. Finish runs a check still pending and prints the total, so it has to come before
 * Uninstall, which clears the State. LevelRunReport must be installed first, because the number of
 * a level end is read from its count.
 */
#include "app/RunInvariants.h"

#include <fmt/format.h>

#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <utility>

#include "app/LevelRunReport.h"
#include "meta/inventory/InventoryService.h"
#include "platform/bridge/FakeJava.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Event.h"
#include "platform/engine/Json.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/World.h"

namespace app {

namespace {

/// Error lines a whole headless run expects, each with why it is expected. An entry matches a
/// line that contains its text.
struct ExpectedError {
  std::string_view fragment;
  std::string_view reason;
};
constexpr ExpectedError ExpectedErrors[] = {
    // Without --config-server no publisher server is reachable (the built-in address is not
    // https on this machine): the first remote-configuration fetch fails and the game plays on
    // its built-in configuration.
    {"[REMOTECONFIG] 1st remote config error: ", "no publisher server is reachable from a headless run"},
    {"Problem with getting 1st remote config.", "the same failed fetch, as the publisher reports it"},
};

// Item tracking rests on the wording of these log lines: one that begins differently is passed
// over without notice.
constexpr std::string_view AddedPrefix = "Item added with uniqueID: ";
constexpr std::string_view RemovedPrefix = "Item removed with uniqueID: ";

// Level and stage as the saved records count them; with nothing saved they are level 1 and stage
// 0.
struct Position {
  int level = 0;
  int stage = 0;
};

// The notes shared by the handlers and the checks. Uninstall replaces them with a fresh State, so
// no counter or failure carries over to a later Install.
struct State {
  bool installed = false;
  int logListener = -1;
  int hook = -1;
  std::function<void(const std::string&, const std::string&)> previousObserver;
  engine::Subscription merged;
  engine::Subscription recycled;

  // Items: the ids the saved record must hold.
  bool itemsSeeded = false;
  std::set<std::string> items;
  std::vector<std::string> pendingRemovals;  // removed this frame, not yet explained
  std::vector<std::string> itemFailures;

  // Position implied by the analytics events.
  std::optional<Position> expected;
  std::optional<int> completedLevel;  // a level_complete not yet followed by its stage report

  // Log lines since the last check.
  std::vector<std::string> unexpectedErrors;
  bool inCheck = false;

  int pendingEnd = 0;  // a level end to check at the end of the frame (its number), 0 when none
  int checks = 0;
  int failed = 0;
  std::string lastFailures;
};

State& S() {
  static State state;
  return state;
}

// Gives null for an absent key and a discarded value for text that is not JSON, as exceptions are
// switched off. Callers lean on the difference: null means nothing is saved yet, while a discarded
// value fails their is_object test.
engine::JsonValue Record(const char* key) {
  if (!engine::Prefs::HasKey(key)) return engine::JsonValue();
  return engine::JsonValue::parse(engine::Prefs::GetString(key), nullptr, false);
}

// readable turns false when a record exists but has no items array; no record at all is a valid
// empty inventory. Entries without a string uniqueID are skipped.
std::vector<std::string> SavedItemIDs(bool& readable) {
  std::vector<std::string> ids;
  readable = true;
  const engine::JsonValue record = Record("inventory_data");
  if (record.is_null()) return ids;
  if (!record.is_object() || !record.contains("items") || !record["items"].is_array()) {
    readable = false;
    return ids;
  }
  for (const engine::JsonValue& item : record["items"]) {
    if (item.is_object() && item.contains("uniqueID") && item["uniqueID"].is_string())
      ids.push_back(item["uniqueID"].get<std::string>());
  }
  return ids;
}

// Takes the saved ids as the starting point, once. It has to run before the first change is
// applied to the set, or items held since an earlier run would look as if they had never been
// added.
void SeedItems() {
  State& s = S();
  if (s.itemsSeeded) return;
  s.itemsSeeded = true;
  bool readable = true;
  for (const std::string& id : SavedItemIDs(readable)) s.items.insert(id);
}

void OnLogLine(const engine::LogEntry& entry) {
  State& s = S();
  if (s.inCheck) return;  // the check's own lines
  const std::string& text = entry.text;
  if (entry.type == engine::LogType::Error || entry.type == engine::LogType::Exception) {
    if (!RunInvariants::IsExpectedError(text)) s.unexpectedErrors.push_back(text);
    return;
  }
  if (text.rfind(AddedPrefix, 0) == 0 || text.rfind(RemovedPrefix, 0) == 0) {
    SeedItems();
    const bool added = text.rfind(AddedPrefix, 0) == 0;
    std::string id = text.substr(added ? AddedPrefix.size() : RemovedPrefix.size());
    // Drops a closing full stop: "Item added with uniqueID: a1." gives the id "a1".
    if (!id.empty() && id.back() == '.') id.pop_back();
    if (added) {
      if (!s.items.insert(id).second) s.itemFailures.push_back("item " + id + " was added twice");
    } else {
      if (s.items.erase(id) == 0) s.itemFailures.push_back("item " + id + " was removed but never held");
      // Waits for a merge or recycle later in the same frame; EndOfFrame turns what is left into a
      // failure.
      s.pendingRemovals.push_back(id);
    }
  }
}

// Clears all removals noted so far in the frame, whichever item the event named. The removal lines
// therefore have to come before the merge or recycle event.
void OnItemsExplained() { S().pendingRemovals.clear(); }

// Takes whole numbers and numbers sent as text, 3 as well as "3". Anything else, a missing key
// included, counts as 0.
int IntOf(const engine::JsonValue& payload, const char* key) {
  if (!payload.is_object() || !payload.contains(key)) return 0;
  const engine::JsonValue& v = payload[key];
  if (v.is_number_integer()) return v.get<int>();
  if (v.is_string()) {
    try {
      return std::stoi(v.get<std::string>());
    } catch (...) {
      return 0;
    }
  }
  return 0;
}

// Works out where the save should stand after an event. Winning stage 1 of level 3 gives level 3
// stage 2, but if level_complete for level 3 came before it, the result is level 4 stage 0. A loss
// leads back to stage 0 of the same level.
void OnEvent(const std::string& name, const std::string& body) {
  State& s = S();
  const bool stageStart = name == "stage_start";
  const bool stageWon = name == "stage_complete";
  const bool stageLost = name == "stage_fail";
  const bool levelWon = name == "level_complete";
  const bool levelLost = name == "level_fail";
  if (!stageStart && !stageWon && !stageLost && !levelWon && !levelLost) return;
  const engine::JsonValue payload = engine::JsonValue::parse(body, nullptr, false);
  const int level = IntOf(payload, "level");
  const int stage = IntOf(payload, "stage");
  if (stageStart) {
    s.expected = Position{level, stage};
  } else if (levelWon) {
    s.completedLevel = level;
    s.expected = Position{level + 1, 0};
  } else if (stageWon) {
    // The won stage that completed its level leads to the next level's first stage.
    if (s.completedLevel && *s.completedLevel == level) s.expected = Position{level + 1, 0};
    else s.expected = Position{level, stage + 1};
    // Used up by the stage report that follows the level's end, so it cannot affect a later stage
    // win.
    s.completedLevel.reset();
  } else {
    s.expected = Position{level, 0};
  }
  // The report's observer has already counted this end, so the first one gives 1 and not 0, which
  // would mean that nothing is pending.
  if (levelWon || levelLost) s.pendingEnd = LevelRunReport::LevelEnds();
}

// readable is only ever set to false here, so a caller can start it at true and share it between
// two calls.
int SavedInt(const char* key, bool& readable) {
  const engine::JsonValue record = Record(key);
  if (record.is_null()) return key == std::string_view("game_level") ? 1 : 0;  // the defaults
  if (!record.is_object() || !record.contains("currentValue") || !record["currentValue"].is_number_integer()) {
    readable = false;
    return 0;
  }
  return record["currentValue"].get<int>();
}

// For each currency the saved balance must equal income less outcome, within a tolerance that
// grows with the sums. With 5000 in and 3000 out, 2000 is expected and the tolerance is 0.01 +
// 0.008 = 0.018, so 2000.01 passes and 2000.03 fails.
void CheckCurrency(std::vector<std::string>& failures) {
  const engine::JsonValue record = Record("consumables_data");
  if (record.is_null()) return;
  if (!record.is_object()) {
    failures.push_back("\"consumables_data\" does not parse");
    return;
  }
  std::map<int, double> balances, income, outcome;
  if (record.contains("consumables") && record["consumables"].is_array()) {
    for (const engine::JsonValue& c : record["consumables"]) {
      if (c.is_object()) balances[c.value("type", 0)] += c.value("value", 0.0);
    }
  }
  if (record.contains("consumablesAnalyticsData") && record["consumablesAnalyticsData"].is_array()) {
    for (const engine::JsonValue& t : record["consumablesAnalyticsData"]) {
      if (!t.is_object() || !t.contains("consumable") || !t["consumable"].is_object()) continue;
      const int type = t["consumable"].value("type", 0);
      const double value = t["consumable"].value("value", 0.0);
      const int operation = t.value("operation", 0);
      if (operation == 1) income[type] += value;
      else if (operation == 2) outcome[type] += value;
    }
  }
  // The union of the three maps, so that a balance without tallies, or tallies without a balance,
  // is tested too; the absent side counts as 0.
  std::set<int> types;
  for (const auto& [type, value] : balances) types.insert(type);
  for (const auto& [type, value] : income) types.insert(type);
  for (const auto& [type, value] : outcome) types.insert(type);
  for (int type : types) {
    const double expected = income[type] - outcome[type];
    const double tolerance = 0.01 + 1e-6 * (income[type] + outcome[type]);
    if (std::fabs(balances[type] - expected) > tolerance) {
      failures.push_back(fmt::format("currency {}: balance {} but the tallies give {} ({} in, {} out)", type,
                                     balances[type], expected, income[type], outcome[type]));
    }
  }
}

// Compares the tracked set with the saved record in both directions. The set is not corrected on a
// mismatch, so a lost or unexplained item is reported again at later level ends for as long as the
// difference lasts.
void CheckItems(std::vector<std::string>& failures) {
  State& s = S();
  // Needed when no item line has come yet: the set then starts from the very record it is compared
  // with.
  SeedItems();
  for (std::string& f : s.itemFailures) failures.push_back(std::move(f));
  s.itemFailures.clear();
  bool readable = true;
  const std::vector<std::string> saved = SavedItemIDs(readable);
  // An unreadable record yields no ids, and going on would report each tracked item as lost.
  if (!readable) {
    failures.push_back("\"inventory_data\" does not parse");
    return;
  }
  std::set<std::string> seen;
  for (const std::string& id : saved) {
    if (!seen.insert(id).second) failures.push_back("item " + id + " is saved twice");
  }
  for (const std::string& id : s.items) {
    if (!seen.count(id)) failures.push_back("item " + id + " was lost");
  }
  for (const std::string& id : seen) {
    if (!s.items.count(id)) failures.push_back("item " + id + " appeared without being added");
  }
}

void CheckPosition(std::vector<std::string>& failures) {
  State& s = S();
  // Until a stage or level event has been seen there is no expected position to compare with.
  if (!s.expected) return;
  bool readable = true;
  const int level = SavedInt("game_level", readable);
  const int stage = SavedInt("game_level_stage", readable);
  if (!readable) {
    failures.push_back("the saved level or stage does not parse");
    return;
  }
  if (level != s.expected->level || stage != s.expected->stage) {
    failures.push_back(fmt::format("saved level {} stage {} but the events say level {} stage {}", level, stage,
                                   s.expected->level, s.expected->stage));
  }
}

/// End of every frame: removals that no merge or recycle explained, and the check of a level end.
void EndOfFrame() {
  State& s = S();
  // Comes before the pending test because removals are judged frame by frame, and before
  // CheckItems so that one made in the level-end frame is part of that check.
  for (const std::string& id : s.pendingRemovals)
    s.itemFailures.push_back("item " + id + " was removed outside a merge or recycle");
  s.pendingRemovals.clear();
  if (s.pendingEnd == 0) return;
  const int end = s.pendingEnd;
  // Cleared so that the next frame, or the call from Finish, does not check the same end again.
  s.pendingEnd = 0;
  std::vector<std::string> failures;
  CheckCurrency(failures);
  CheckItems(failures);
  CheckPosition(failures);
  for (const std::string& line : s.unexpectedErrors) failures.push_back("error line: " + line);
  // An error line counts against one check only, the first level end after it.
  s.unexpectedErrors.clear();
  ++s.checks;
  std::string text;
  for (const std::string& f : failures) text += (text.empty() ? "" : "; ") + f;
  s.lastFailures = text;
  if (!failures.empty()) ++s.failed;
  const std::string line = fmt::format("Invariants after level end {}: {}", end, failures.empty() ? "ok" : "FAILED: " + text);
  s.inCheck = true;
  engine::Debug::Log(line);  // the console shows it on stdout, the log file keeps it
  s.inCheck = false;
}

}  // namespace

bool RunInvariants::IsExpectedError(const std::string& text) {
  for (const ExpectedError& e : ExpectedErrors) {
    if (text.find(e.fragment) != std::string::npos) return true;
  }
  return false;
}

void RunInvariants::Install() {
  State& s = S();
  if (s.installed) return;
  s.installed = true;
  s.logListener = engine::Debug::AddListener([](const engine::LogEntry& entry) { OnLogLine(entry); });
  // After the level-end line: the report's observer runs first, then the checks note the end.
  s.previousObserver = engine::bridge::FakeJava::eventObserver;
  // Assigning replaces the observer, so the earlier one has to be called from here or its
  // level-end report would stop.
  engine::bridge::FakeJava::eventObserver = [](const std::string& name, const std::string& body) {
    if (S().previousObserver) S().previousObserver(name, body);
    OnEvent(name, body);
  };
  using Core::InventorySystem::Inventory::InventoryService;
  s.merged = InventoryService::OnItemMerged.Subscribe([](const std::string&) { OnItemsExplained(); });
  s.recycled = InventoryService::OnItemRecycled.Subscribe([](const std::string&) { OnItemsExplained(); });
  // The last hook of the frame: everything the frame saved is in the store.
  s.hook = engine::World::AddHook(engine::FramePhase::EndOfFrame, 1000000, [] { EndOfFrame(); });
}

void RunInvariants::Finish() {
  State& s = S();
  if (!s.installed) return;
  EndOfFrame();  // a level end of the last frame not yet checked
  // No level end was checked, so there is no verdict to print.
  if (s.checks == 0) return;
  const std::string line =
      s.failed == 0 ? fmt::format("Invariants over {} level ends: ok", s.checks)
                    : fmt::format("Invariants over {} level ends: {} FAILED", s.checks, s.failed);
  s.inCheck = true;
  engine::Debug::Log(line);  // the console shows it on stdout, the log file keeps it
  s.inCheck = false;
}

void RunInvariants::Uninstall() {
  State& s = S();
  if (!s.installed) return;
  engine::Debug::RemoveListener(s.logListener);
  engine::World::RemoveHook(s.hook);
  // Has to happen before LevelRunReport is uninstalled; the other way round, this line would bring
  // that report's observer back after its removal.
  engine::bridge::FakeJava::eventObserver = s.previousObserver;
  s.merged.Reset();
  s.recycled.Reset();
  s = State{};
}

// The results are read from the State, so they have to be fetched before Uninstall resets them to
// 0 and an empty text.
int RunInvariants::Checks() { return S().checks; }
int RunInvariants::FailedChecks() { return S().failed; }
std::string RunInvariants::LastFailures() { return S().lastFailures; }

}  // namespace app
