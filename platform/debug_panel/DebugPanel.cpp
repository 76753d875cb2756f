/*
 * Stores debug options by owner and lets callers press, set, read, step and list them by category
 * and label. Press, Set, Get and Increment go through Reachable, which refuses while the open
 * trigger is off, finds the entry and checks its kind. Values travel as doubles through the
 * option's getNumber and setNumber, while ParseNumber, Fit and Text convert between them and text.
 * Apply turns a one-line command into Press or Set.
 */
#include "platform/debug_panel/DebugPanel.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>
#include <system_error>

#include "platform/engine/Debug.h"
#include "platform/engine/NumberFormat.h"

namespace debug_panel {

namespace {

struct Container {
  // Serves only as a key: it is compared, not dereferenced.
  const void* owner = nullptr;
  std::vector<DebugOption> options;
};

// Containers in registration order; an entry's address stays put until its container goes.
std::vector<std::unique_ptr<Container>>& Containers() {
  static std::vector<std::unique_ptr<Container>> containers;
  return containers;
}

std::string Name(std::string_view category, std::string_view label) {
  return std::string(category) + "/" + std::string(label);
}

std::optional<double> ParseNumber(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  // from_chars does not accept a leading plus, so it is removed here.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  double value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used up, so "12abc" is refused, as are infinities and NaN. "1e3" reads
  // as 1000.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

/// The value as the field would hold it: inside its range, whole when it keeps whole numbers
/// (truncated toward zero, inside the int range).
double Fit(const DebugOption& o, double value) {
  if (o.min && value < *o.min) value = *o.min;
  if (o.max && value > *o.max) value = *o.max;
  if (o.wholeNumber) {
    // Runs after the range: with a maximum of 10, 12.7 becomes 10, while 3.9 becomes 3 and -3.9
    // becomes -3. The clamp keeps the later cast to int defined.
    value = std::trunc(value);
    value = std::clamp(value, -2147483648.0, 2147483647.0);
  }
  return value;
}

std::string Text(const DebugOption& o) {
  const double v = o.getNumber ? o.getNumber() : 0;
  switch (o.kind) {
    case OptionKind::Toggle:
      return v != 0 ? "true" : "false";
    case OptionKind::Choice:
      for (const auto& [name, value] : o.choices)
        if (value == static_cast<int>(v)) return name;
      // A value outside the list is shown as its integer.
      return engine::ToString(static_cast<int>(v));
    case OptionKind::Number:
      return o.wholeNumber ? engine::ToString(static_cast<int>(v)) : engine::ToString(v);
    case OptionKind::Button:
      break;
  }
  return {};
}

}  // namespace

void DebugPanel::SetOpenTriggerEnabled(bool enabled) {
  openTriggerEnabled = enabled;
  // Turning the trigger off also closes a panel that is already open.
  if (!enabled) open = false;
}

bool DebugPanel::Open() {
  if (!openTriggerEnabled) {
    engine::Debug::LogWarning("Debug panel: the open trigger is off in this build; the panel stays closed.");
    return false;
  }
  open = true;
  return true;
}

void DebugPanel::AddOptionContainer(const void* owner, std::vector<DebugOption> options) {
  auto& all = Containers();
  for (auto& c : all) {
    // A known owner keeps its place in registration order and has its whole list replaced, which
    // ends the life of pointers to its old entries.
    if (c->owner == owner) {
      c->options = std::move(options);
      return;
    }
  }
  auto c = std::make_unique<Container>();
  c->owner = owner;
  c->options = std::move(options);
  all.push_back(std::move(c));
}

void DebugPanel::RemoveOptionContainer(const void* owner) {
  std::erase_if(Containers(), [owner](const auto& c) { return c->owner == owner; });
}

// Lists the entries in display order. Categories rank by first appearance across the containers,
// not by name, and entries of different owners in one category are merged. The pointers lead into
// the containers, so they hold only until the owner's options are replaced or removed.
std::vector<const DebugOption*> DebugPanel::Entries() {
  std::vector<std::string> categories;
  std::vector<const DebugOption*> all;
  for (const auto& c : Containers()) {
    for (const DebugOption& o : c->options) {
      if (std::find(categories.begin(), categories.end(), o.category) == categories.end())
        categories.push_back(o.category);
      all.push_back(&o);
    }
  }
  auto rank = [&](const DebugOption* o) {
    return std::find(categories.begin(), categories.end(), o->category) - categories.begin();
  };
  // Equal sort numbers keep their registration order, because the sort is stable.
  std::stable_sort(all.begin(), all.end(), [&](const DebugOption* a, const DebugOption* b) {
    const auto ra = rank(a), rb = rank(b);
    return ra != rb ? ra < rb : a->sort < b->sort;
  });
  return all;
}

// Tries the label as written first, so a label that itself contains '#' is found before any suffix
// is split off. If a plain label repeats, the first in registration order wins, whatever its sort
// number.
const DebugOption* DebugPanel::Find(std::string_view category, std::string_view label) {
  for (const auto& c : Containers())
    for (const DebugOption& o : c->options)
      if (o.category == category && o.label == label) return &o;
  // "Label#sort": the entry of that label and sort number (labels that repeat in a category).
  const size_t hash = label.rfind('#');
  if (hash == std::string_view::npos) return nullptr;
  const std::string_view bare = label.substr(0, hash);
  const std::string_view digits = label.substr(hash + 1);
  int sort = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), sort);
  if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size()) return nullptr;
  for (const auto& c : Containers())
    for (const DebugOption& o : c->options)
      if (o.category == category && o.label == bare && o.sort == sort) return &o;
  return nullptr;
}

// Adds the sort number only when the category and label occur more than once: two "Add" entries
// with sorts 1 and 2 become "Add#1" and "Add#2", the form Find understands.
std::string DebugPanel::NameOf(const DebugOption& option) {
  int same = 0;
  for (const auto& c : Containers())
    for (const DebugOption& o : c->options)
      if (o.category == option.category && o.label == option.label) ++same;
  std::string name = Name(option.category, option.label);
  if (same > 1) name += "#" + std::to_string(option.sort);
  return name;
}

const DebugOption* DebugPanel::Reachable(std::string_view category, std::string_view label, std::string_view what) {
  if (!openTriggerEnabled) {
    engine::Debug::LogWarning("Debug panel: \"" + Name(category, label) + "\" refused, the panel is off in this build.");
    return nullptr;
  }
  const DebugOption* o = Find(category, label);
  if (o == nullptr) {
    engine::Debug::LogError("Debug panel: there is no entry \"" + Name(category, label) + "\".");
    return nullptr;
  }
  const bool isButton = o->kind == OptionKind::Button;
  // `what` is both the rule and the end of the message. Only "press" asks for a button; the other
  // callers' words ask for a field, so setting a button is refused here.
  if (isButton != (what == "press")) {
    engine::Debug::LogError("Debug panel: \"" + Name(category, label) + "\" is " + (isButton ? "a button" : "a field") +
                            "; it cannot " + std::string(what) + ".");
    return nullptr;
  }
  return o;
}

bool DebugPanel::Press(std::string_view category, std::string_view label) {
  const DebugOption* o = Reachable(category, label, "press");
  if (o == nullptr) return false;
  // A button without an action still counts as pressed.
  if (!o->invoke) return true;
  // Copied: the action may replace the entries of its own container.
  const std::function<void()> action = o->invoke;
  return engine::Guarded("Debug panel: " + Name(category, label), action);
}

// Reads the text according to the entry's kind and writes only once a value is found. Toggles and
// choice names must match exactly, without trimming; only numbers may have spaces around them.
bool DebugPanel::Set(std::string_view category, std::string_view label, std::string_view text) {
  const DebugOption* o = Reachable(category, label, "be set");
  if (o == nullptr) return false;
  std::optional<double> value;
  if (o->kind == OptionKind::Toggle) {
    if (text == "true" || text == "1") value = 1;
    if (text == "false" || text == "0") value = 0;
  } else if (o->kind == OptionKind::Choice) {
    for (const auto& [name, v] : o->choices)
      if (name == text) value = v;
    // Names come before numbers, so a choice named "2" wins over the value 2. The number must
    // equal a listed value: "1.5" matches none.
    if (!value) {
      if (const auto number = ParseNumber(text)) {
        for (const auto& [name, v] : o->choices)
          if (v == *number) value = v;
      }
    }
  } else {
    value = ParseNumber(text);
    // Out-of-range numbers are adjusted, not refused.
    if (value) value = Fit(*o, *value);
  }
  if (!value) {
    engine::Debug::LogError("Debug panel: \"" + std::string(text) + "\" is not a value of \"" + Name(category, label) +
                            "\"; it keeps " + Text(*o) + ".");
    return false;
  }
  o->setNumber(*value);
  return true;
}

std::optional<std::string> DebugPanel::Get(std::string_view category, std::string_view label) {
  const DebugOption* o = Reachable(category, label, "be read");
  if (o == nullptr) return std::nullopt;
  return Text(*o);
}

// Flips a toggle whatever the direction, moves a choice by one name and a number by `direction`
// steps. Choices need a nonzero step too, although its size does not matter to them.
bool DebugPanel::Increment(std::string_view category, std::string_view label, int direction) {
  const DebugOption* o = Reachable(category, label, "be stepped");
  if (o == nullptr) return false;
  if (o->step == 0 && o->kind != OptionKind::Toggle) {
    engine::Debug::LogError("Debug panel: \"" + Name(category, label) + "\" has no step.");
    return false;
  }
  const double now = o->getNumber();
  if (o->kind == OptionKind::Toggle) {
    o->setNumber(now != 0 ? 0 : 1);
  } else if (o->kind == OptionKind::Choice) {
    // A choice moves one name along its list whatever the step (an enumeration's values are
    // not evenly spaced); an unlisted value starts from the first name.
    if (o->choices.empty()) return false;
    auto it = std::find_if(o->choices.begin(), o->choices.end(), [now](const auto& c) { return c.second == now; });
    long index = it == o->choices.end() ? 0 : (it - o->choices.begin()) + (direction > 0 ? 1 : -1);
    // Stops at the ends instead of wrapping: on the last of three names, stepping up gives index
    // 3, clamped back to 2.
    index = std::clamp<long>(index, 0, static_cast<long>(o->choices.size()) - 1);
    o->setNumber(o->choices[static_cast<size_t>(index)].second);
  } else {
    // With step 5 and a maximum of 100, stepping up from 98 gives 103, held at 100; a direction of
    // -2 takes away two steps.
    o->setNumber(Fit(*o, now + o->step * direction));
  }
  return true;
}

// Splits at the first '/' and then at the first '=' after it, so a label may contain '/' and a
// value '='. "Shop/Coins=50" sets Coins to 50, while "Shop/Refill" presses Refill.
bool DebugPanel::Apply(std::string_view command) {
  const size_t slash = command.find('/');
  if (slash == std::string_view::npos) {
    engine::Debug::LogError("Debug panel: \"" + std::string(command) + "\" names no entry (Category/Label[=value]).");
    return false;
  }
  const std::string_view category = command.substr(0, slash);
  std::string_view rest = command.substr(slash + 1);
  const size_t eq = rest.find('=');
  if (eq == std::string_view::npos) return Press(category, rest);
  return Set(category, rest.substr(0, eq), rest.substr(eq + 1));
}

// Writes one line per entry in display order, under names that Apply accepts. It does not check
// the open trigger, so it also works while the panel is off.
std::string DebugPanel::Describe() {
  std::string out;
  for (const DebugOption* o : Entries()) {
    out += NameOf(*o);
    if (o->kind == OptionKind::Button) {
      out += " [button]";
    } else {
      out += " = " + Text(*o);
      if (o->min && o->max) out += " (range " + engine::ToString(*o->min) + " to " + engine::ToString(*o->max) + ")";
      if (o->step != 0) out += " (step " + engine::ToString(o->step) + ")";
    }
    out += "\n";
  }
  return out;
}

// Leaves the trigger off as well, so entries added afterwards are refused until
// SetOpenTriggerEnabled(true) is called.
void DebugPanel::Reset() {
  Containers().clear();
  open = false;
  openTriggerEnabled = false;
}

}  // namespace debug_panel
