#pragma once
// Shows an FpsCounter's average, highest and lowest on three text labels, coloured by
// thresholds. Sits on the counter's object. The number texts "00", "01", ..., "99", "100", ...,
// "999" are made once at start; each frame only looks them up (a value is clamped to 0..999), so
// the display makes no text per frame. A label's colour is the colour of the first threshold
// whose MinFPS the value reaches (the data lists the highest first); with none, it keeps its
// colour.
#include <string>
#include <string_view>
#include <vector>

#include "debug/fps/FpsCounter.h"
#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/RefField.h"
#include "platform/engine/ui/Text.h"

namespace Wexlor::DeveloperUtilities {



class FpsDisplay : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "Wexlor.DeveloperUtilities.FpsDisplay";

  /// One threshold: values from MinFPS up take Color.
  struct FPSColor {
    engine::Color Color = engine::Color::white;
    int MinFPS = 0;

    template <class V>
    void Fields(V& v) {
      v("Color", Color);
      v("MinFPS", MinFPS);
    }
  };

  engine::Ref<engine::Text> _averageLabel;
  engine::Ref<engine::Text> _highestLabel;
  engine::Ref<engine::Text> _lowestLabel;
  std::vector<FPSColor> _fpsColors;

  /// The first threshold `fps` reaches, or nullptr.
  static const FPSColor* ColorFor(const std::vector<FPSColor>& colors, int fps);

  void Awake() override;
  void Start() override;
  void Update() override;

  template <class V>
  void Fields(V& v) {
    v("_averageLabel", _averageLabel);
    v("_highestLabel", _highestLabel);
    v("_lowestLabel", _lowestLabel);
    v("_fpsColors", _fpsColors);
  }

 private:
  void Display(engine::Text* label, int fps) const;

  engine::Ref<FpsCounter> _fpsCounter;
  std::vector<std::string> fpsStringCache;
};

}  // namespace Wexlor::DeveloperUtilities
