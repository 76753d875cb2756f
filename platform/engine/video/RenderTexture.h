#pragma once
// A texture that cameras and video players draw into. There is no pixel data on a headless run:
// the texture keeps the colour it was last cleared to and counts its clears. One render texture
// (or none, the screen) is the active target that GL::Clear works on.
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Color.h"
#include "platform/engine/DataAsset.h"

namespace engine {

class RenderTexture : public DataAsset {
 public:
  static constexpr std::string_view TypeName = "RenderTexture";

  int width = 256;
  int height = 256;
  int depth = 24;

  /// The active target; nullptr for the screen.
  static RenderTexture* active() { return activeTarget; }
  static void SetActive(RenderTexture* target) { activeTarget = target; }

  /// What the last clear left (white before any).
  Color clearColor() const { return lastColor; }
  bool depthCleared() const { return lastDepthCleared; }
  int clearCount() const { return clears; }

  static std::unique_ptr<RenderTexture> Create(std::string name, int width, int height) {
    auto t = DataAsset::Create<RenderTexture>(std::move(name));
    t->width = width;
    t->height = height;
    return t;
  }

  template <class V>
  void Fields(V& v) {
    v("width", width);
    v("height", height);
    v("depth", depth);
  }

 private:
  friend class GL;
  static inline RenderTexture* activeTarget = nullptr;
  Color lastColor = Color::white;
  bool lastDepthCleared = false;
  int clears = 0;
};

}  // namespace engine
