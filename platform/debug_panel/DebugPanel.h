#pragma once
// The debug options panel on this desktop build: a registry of option containers (each a list of
// entries, see DebugOption.h) shown by category and sort number, and its on-screen open trigger,
// which the boot switches on only when the publisher's configuration marks a debug build.
//
// Nothing of the panel can be reached while the trigger is off: it does not open, and the calls
// by name (tests, the autoplay bot, the host's command line) are refused with a warning. A
// release run therefore changes nothing through it unless its configuration turns it on.
//
// Entries are found by category and label ("Resource", "Apply"); a label that repeats inside a
// category is told apart by its sort number ("Apply#4"). A button runs inside an error boundary: an exception is logged and the call reads false.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/debug_panel/DebugOption.h"

namespace debug_panel {

class DebugPanel {
 public:
  /// Whether the on-screen trigger that opens the panel is shown (off by default).
  static bool IsOpenTriggerEnabled() { return openTriggerEnabled; }
  /// Turning the trigger off closes the panel.
  static void SetOpenTriggerEnabled(bool enabled);

  /// The trigger's tap: opens the panel. False, with a warning, while the trigger is off.
  static bool Open();
  static void Close() { open = false; }
  static bool IsOpen() { return open; }

  /// Adds a container's entries; `owner` names the container (a second add replaces its entries).
  static void AddOptionContainer(const void* owner, std::vector<DebugOption> options);
  static void RemoveOptionContainer(const void* owner);
  /// Every entry, as the panel lists them: categories in the order they were first registered,
  /// entries by sort number within a category (equal numbers in registration order).
  static std::vector<const DebugOption*> Entries();
  /// The entry, or nullptr (whatever the trigger). A label that repeats in its category names
  /// its first entry; "Label#sort" names the one with that sort number ("Apply#4").
  static const DebugOption* Find(std::string_view category, std::string_view label);
  /// "Category/Label", with "#sort" when the label repeats in its category.
  static std::string NameOf(const DebugOption& option);

  // Calls by name. Each is refused (false or empty), with a warning, while the trigger is off,
  // and with an error line for an unknown entry, an entry of the wrong kind or a value that
  // cannot be read.
  /// Presses a button.
  static bool Press(std::string_view category, std::string_view label);
  /// Sets a field from text (see DebugOption.h).
  static bool Set(std::string_view category, std::string_view label, std::string_view text);
  /// A field's value as the editor shows it ("1500", "true", "SoftCurrency").
  static std::optional<std::string> Get(std::string_view category, std::string_view label);
  /// The editor's arrows: adds `direction` times the entry's step (a choice moves through its
  /// list, stopping at its ends). False for an entry without a step.
  static bool Increment(std::string_view category, std::string_view label, int direction);
  /// The command line's form: "Category/Label" presses a button, "Category/Label=value" sets a
  /// field. Category names hold no '/'.
  static bool Apply(std::string_view command);

  /// One line per entry, as listed, by the name it is called with: "Resource/Count: = 0 (step
  /// 1000)", "ADS/Apply#4 [button]".
  static std::string Describe();

  /// Forgets every container, closes the panel and turns the trigger off (a world reset).
  static void Reset();

 private:
  static const DebugOption* Reachable(std::string_view category, std::string_view label, std::string_view what);

  static inline bool openTriggerEnabled = false;
  static inline bool open = false;
};

}  // namespace debug_panel
