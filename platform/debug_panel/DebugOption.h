#pragma once
// One entry of the debug options panel: a button, a toggle, a number field or a choice, shown
// under its category at its sort number with its label. Fields read and write their value as
// text (what the panel's editor shows and what a test or the command line types):
//   toggle  "true" / "false" (also "1" / "0")
//   number  decimal text; an integer field truncates toward zero; a range clamps; an increment
//           step is what the editor's arrows add or take away
//   choice  one of the choice names ("SoftCurrency"); the integer value is accepted too
// A value that cannot be read is refused (false) and leaves the field as it was.
#include <type_traits>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace debug_panel {

enum class OptionKind : int { Button = 0, Toggle = 1, Number = 2, Choice = 3 };

struct DebugOption {
  std::string category;
  int sort = 0;
  std::string label;
  OptionKind kind = OptionKind::Button;
  /// What one press of the editor's arrows adds to a number (0: no arrows).
  double step = 0;
  /// The range of a number field (both or neither).
  std::optional<double> min, max;
  /// A number field that keeps whole numbers only.
  bool wholeNumber = false;
  /// The names of a choice, with their integer values, in the order the editor lists them.
  std::vector<std::pair<std::string, int>> choices;

  /// A button's action.
  std::function<void()> invoke;
  /// A field's value as a number (a toggle reads 0 or 1, a choice its integer value); the panel
  /// turns it into text and back.
  std::function<double()> getNumber;
  std::function<void(double)> setNumber;

  static DebugOption Make(std::string category, int sort, std::string label, OptionKind kind) {
    DebugOption o;
    o.category = std::move(category);
    o.sort = sort;
    o.label = std::move(label);
    o.kind = kind;
    return o;
  }

  static DebugOption Button(std::string category, int sort, std::string label, std::function<void()> action) {
    DebugOption o = Make(std::move(category), sort, std::move(label), OptionKind::Button);
    o.invoke = std::move(action);
    return o;
  }

  static DebugOption Toggle(std::string category, int sort, std::string label, bool* value) {
    DebugOption o = Make(std::move(category), sort, std::move(label), OptionKind::Toggle);
    o.getNumber = [value] { return *value ? 1.0 : 0.0; };
    o.setNumber = [value](double v) { *value = v != 0; };
    return o;
  }

  /// A number field over an int or a double member; `step` as above.
  template <class T>
  static DebugOption Number(std::string category, int sort, std::string label, T* value, double step = 0) {
    DebugOption o = Make(std::move(category), sort, std::move(label), OptionKind::Number);
    o.step = step;
    o.wholeNumber = std::is_integral_v<T>;
    o.getNumber = [value] { return static_cast<double>(*value); };
    o.setNumber = [value](double v) { *value = static_cast<T>(v); };
    return o;
  }

  /// A number field kept inside [lo, hi].
  template <class T>
  static DebugOption Range(std::string category, int sort, std::string label, T* value, double lo, double hi) {
    DebugOption o = Number(std::move(category), sort, std::move(label), value);
    o.min = lo;
    o.max = hi;
    return o;
  }

  /// A choice over an enumeration member; `names` lists its values with their names.
  template <class E>
  static DebugOption Choice(std::string category, int sort, std::string label, E* value,
                            std::vector<std::pair<std::string, E>> names, double step = 0) {
    DebugOption o = Make(std::move(category), sort, std::move(label), OptionKind::Choice);
    o.step = step;
    for (auto& [name, e] : names) o.choices.emplace_back(name, static_cast<int>(e));
    o.getNumber = [value] { return static_cast<double>(static_cast<int>(*value)); };
    o.setNumber = [value](double v) { *value = static_cast<E>(static_cast<int>(v)); };
    return o;
  }
};

}  // namespace debug_panel
