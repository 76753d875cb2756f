/*
 * Copies a counter's three results to labels every frame, using number texts that Start prepares
 * and the counter that Awake finds on the same object.
 */
#include "debug/fps/FpsDisplay.h"

#include <algorithm>

#include <fmt/format.h>

#include "debug/fps/FpsCounter.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Text.h"

namespace Wexlor::DeveloperUtilities {

const FpsDisplay::FPSColor* FpsDisplay::ColorFor(const std::vector<FPSColor>& colors, int fps) {
  // List order decides: if 30 came before 60, a rate of 75 would stop at 30.
  for (const FPSColor& c : colors)
    if (fps >= c.MinFPS) return &c;
  return nullptr;
}

void FpsDisplay::Awake() { _fpsCounter = GetComponent<FpsCounter>(); }

void FpsDisplay::Start() {
  fpsStringCache.clear();
  fpsStringCache.reserve(1000);
  for (int i = 0; i < 1000; ++i) fpsStringCache.push_back(fmt::format("{:02}", i));
}

void FpsDisplay::Update() {
  const FpsCounter* counter = _fpsCounter.Get();
  // An empty cache means Start has not filled it yet, and the lookup in Display would be out of
  // range.
  if (counter == nullptr || fpsStringCache.empty()) return;
  Display(_averageLabel.Get(), counter->AverageFPS);
  Display(_highestLabel.Get(), counter->HighestPFS);
  Display(_lowestLabel.Get(), counter->LowersFPS);
}

void FpsDisplay::Display(engine::Text* label, int fps) const {
  if (label == nullptr) return;
  // The cached texts are at most three characters: assigning one copies into the label's own
  // short-string buffer and allocates nothing.
  label->text = fpsStringCache[static_cast<size_t>(std::clamp(fps, 0, 999))];
  // Uses the unclamped rate, so 1200 reads "999" but can still reach a threshold of 1000.
  if (const FPSColor* c = ColorFor(_fpsColors, fps)) label->color = c->Color;
}

}  // namespace Wexlor::DeveloperUtilities
