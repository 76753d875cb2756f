#pragma once
// One promoted app of the remote cross-promotion record. Every value comes from remote data:
// the creative name names files only after HalvoraCrossPromoFileManager has checked it, and the
// store link is opened only over https or the store's own scheme.
#include <string>

namespace Wexlor::HalvoraExternals::CrossPromo {

struct CrossPromoItem {
  /// The promoted app's Android package name; identifies it everywhere.
  std::string packageName;
  /// Base name of the creative files and the creative parameter of the link.
  std::string creativeName;
  /// Download address of the video.
  std::string creativeUrl;
  /// Download addresses of the pictures (empty: none).
  std::string iconUrl;
  std::string logoUrl;
  /// The store link; extended with the campaign and creative at start-up.
  std::string promotedUrl;
  std::string title;
  std::string description;
  /// Soft currency paid once after the install.
  int reward = 0;

  template <class V>
  void Fields(V& v) {
    v("packageName", packageName);
    v("creativeName", creativeName);
    v("creativeUrl", creativeUrl);
    v("iconUrl", iconUrl);
    v("logoUrl", logoUrl);
    v("promotedUrl", promotedUrl);
    v("title", title);
    v("description", description);
    v("reward", reward);
  }
};

}  // namespace Wexlor::HalvoraExternals::CrossPromo
