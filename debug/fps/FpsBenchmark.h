#pragma once
// Keeps an on-screen history of an FpsCounter's results: from its start, every 10 s of real time
// it appends the line
//   "<n>:\tHighest: <h>,\tAverage: <a>,\tLowers: <l>\n"
// (n counts from 1; each number wrapped in the colour tag of the first threshold it reaches, or
// white when it reaches none) and shows the whole history on its text. The history is empty at
// start and only grows.
#include <string>
#include <string_view>
#include <vector>

#include "debug/fps/FpsDisplay.h"
#include "debug/fps/FpsCounter.h"
#include "platform/engine/Component.h"
#include "platform/engine/RefField.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/Routine.h"

namespace Wexlor::DeveloperUtilities {



class FpsBenchmark : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "Wexlor.DeveloperUtilities.FpsBenchmark";

  /// Seconds of real time between two lines.
  static constexpr float LineInterval = 10.0f;

  engine::Ref<FpsCounter> fpsCounter;
  engine::Ref<engine::Text> fpsHistoryText;
  std::vector<FpsDisplay::FPSColor> _fpsColors;

  const std::string& History() const { return fpsHistory; }
  /// The number as text in its colour tag.
  std::string Colored(int fps) const;

  void Start() override;

  template <class V>
  void Fields(V& v) {
    v("fpsCounter", fpsCounter);
    v("fpsHistoryText", fpsHistoryText);
    v("_fpsColors", _fpsColors);
  }

 private:
  engine::Routine Record();

  std::string fpsHistory;
};

}  // namespace Wexlor::DeveloperUtilities
