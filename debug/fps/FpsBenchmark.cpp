/*
 * Start launches a routine that waits, samples the counter, appends a coloured line and rewrites
 * the label, repeating until the behaviour ends.
 */
#include "debug/fps/FpsBenchmark.h"

#include <fmt/format.h>

#include "debug/fps/FpsCounter.h"
#include "debug/fps/StringExtensions.h"
#include "platform/engine/ui/Text.h"

namespace Wexlor::DeveloperUtilities {

std::string FpsBenchmark::Colored(int fps) const {
  // With thresholds 60 and 30 in that order, 45 takes the colour of 30, and 20 falls back to
  // white.
  const FpsDisplay::FPSColor* c = FpsDisplay::ColorFor(_fpsColors, fps);
  return StringExtensions::AddColor(std::to_string(fps), c ? c->Color : engine::Color(1, 1, 1, 1));
}

void FpsBenchmark::Start() { engine::StartRoutine(Record(), this); }

engine::Routine FpsBenchmark::Record() {
  fpsHistory.clear();
  if (engine::Text* text = fpsHistoryText.Get()) text->text = fpsHistory;
  // The routine ends with this behaviour, so `this` outlives every resume.
  for (int line = 1;; ++line) {
    co_await engine::WaitForSecondsRealtime(LineInterval);
    // Fetched anew after each wait, since the counter may be gone by then; without one, the line
    // shows three zeros.
    const FpsCounter* counter = fpsCounter.Get();
    const int highest = counter ? counter->HighestPFS : 0;
    const int average = counter ? counter->AverageFPS : 0;
    const int lowest = counter ? counter->LowersFPS : 0;
    fpsHistory += fmt::format("{0}:", line) + "\tHighest: " + Colored(highest) + ",\tAverage: " + Colored(average) +
                  ",\tLowers: " + Colored(lowest) + "\n";
    if (engine::Text* text = fpsHistoryText.Get()) text->text = fpsHistory;
  }
}

}  // namespace Wexlor::DeveloperUtilities
