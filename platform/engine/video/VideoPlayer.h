#pragma once
// Plays a video file into a render texture. A headless run decodes nothing: the player keeps the
// address it was given and whether it plays, and counts the addresses set, for tests and tools.
// With playOnAwake it starts playing whenever it is enabled with an address, and when an address
// is set while it is enabled.
#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/video/RenderTexture.h"

namespace engine {

class VideoPlayer : public Behaviour {
 public:
  static constexpr std::string_view TypeName = "VideoPlayer";

  /// Where the video comes from, e.g. "file:///data/promo_video.mp4".
  std::string url;
  /// The texture drawn into (editor data; none draws nowhere).
  RenderTexture* targetTexture = nullptr;
  bool playOnAwake = true;
  bool isLooping = true;

  /// Sets the address; starts playing with playOnAwake while enabled.
  void SetUrl(std::string address) {
    url = std::move(address);
    ++urlsSet;
    if (playOnAwake && isActiveAndEnabled() && !url.empty()) playing = true;
  }
  void Play() { playing = !url.empty(); }
  void Stop() { playing = false; }
  bool isPlaying() const { return playing; }
  /// How many times SetUrl was called.
  int urlSetCount() const { return urlsSet; }

  void OnEnable() override {
    if (playOnAwake && !url.empty()) playing = true;
  }
  void OnDisable() override { playing = false; }

  template <class V>
  void Fields(V& v) {
    v("url", url);
    v("targetTexture", targetTexture);
    v("playOnAwake", playOnAwake);
    v("isLooping", isLooping);
  }

 private:
  bool playing = false;
  int urlsSet = 0;
};

}  // namespace engine
