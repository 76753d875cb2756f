#pragma once
// The cross-promotion's creative files: pictures and videos downloaded once into the persistent
// data folder and read from there.
//
// Names come from remote data, so a creative name must be 1 to 64 letters, digits and "._-"
// without ".."; the file's path is the data folder joined with the name and its suffix, and it
// must still lie inside the data folder once links are followed. A download needs an https
// address (or a loopback one), answers with status 200 and a body of at most the file kind's
// size within the time-out; a picture must be a whole PNG file. The body is written to a
// temporary file and renamed into place only when whole, so a file that exists is always a
// whole one and is never downloaded again.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Routine.h"
#include "platform/engine/ui/Sprite.h"

namespace Wexlor::HalvoraExternals::CrossPromo {

class HalvoraCrossPromoFileManager {
 public:
  using Done = std::function<void()>;
  using Failed = std::function<void(const std::string& error)>;

  static constexpr size_t MaxCreativeNameLength = 64;
  static constexpr size_t MaxPictureBytes = size_t{4} << 20;
  static constexpr size_t MaxVideoBytes = size_t{32} << 20;
  /// Seconds a whole download may take (a setting; tests shorten it).
  static inline double downloadTimeoutSeconds = 10;

  /// Whether a remote creative name may name files (see the top of this file).
  static bool IsValidCreativeName(std::string_view creativeName);
  /// The file `fileName` inside the persistent data folder, or nothing (with an error line)
  /// when the name is not a plain file name or the path leads out of the folder.
  static std::optional<std::string> PathInDataFolder(std::string_view fileName);
  /// A creative's file (`creativeName` + `suffix`, e.g. "_video.mp4"), or nothing (logged) when
  /// the creative name is refused.
  static std::optional<std::string> CreativePath(std::string_view creativeName, std::string_view suffix);

  /// Makes sure `fileName` is in the data folder: an existing file is used as it is ("Local
  /// file is exists; no download needed."), any other is downloaded from `url`. Then `onComplete`
  /// runs; on a refused name or a failed download `onFailed` does (if given) instead.
  static engine::Routine LoadFile(std::string url, std::string fileName, Done onComplete, Failed onFailed = {});
  /// Downloads `url` into `path` (see the top of this file): "File downloaded and saved to: "
  /// and `onComplete`, or the error "Failed to download file: " with the reason and `onFailed`.
  /// A ".png" path is a picture, anything else a video.
  static engine::Routine DownloadFile(std::string url, std::string path, Done onComplete, Failed onFailed = {});
  /// The picture in the file as a sprite over its whole size, or nothing with the error "Failed
  /// to load texture from file: " and the path.
  static std::optional<engine::Sprite> LoadSprite(const std::string& path);
};

}  // namespace Wexlor::HalvoraExternals::CrossPromo
