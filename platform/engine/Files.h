#pragma once
// Files under the persistent data folder: whole-file text reads, crash-safe writes, and safe
// file names from remote data.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Files {
 public:
  /// Replaces the file at `path` with `text` so that a crash at any moment leaves either the old
  /// or the new content: writes a temporary file in the same folder, flushes it to disk, renames
  /// it over `path`, then flushes the folder. Creates the folder when missing. False (with an
  /// error line naming the file and the reason) when anything fails; the old file is then kept.
  static bool WriteAtomic(const std::string& path, std::string_view text);

  /// The whole file, or nothing when it does not exist (silently) or cannot be read (error line).
  static std::optional<std::string> ReadText(const std::string& path);

  static bool Exists(const std::string& path);

  /// Removes from `folder` the temporary files ("NAME.tmp-PID-N") of writes that were cut short
  /// between the write and the rename, each with a warning line. A file whose writer is another
  /// process still running is left alone. Returns how many were removed. Meant for the start of
  /// a run, before anything is written.
  static int RemoveLeftoverTemporaryFiles(const std::string& folder);

  /// base + "/" + name when `name` is a plain file name: 1 to 255 letters, digits and `._-`,
  /// neither "." nor containing "..". Anything else (slashes, other characters, an empty name)
  /// logs an error and gives nothing, so names taken from remote data cannot leave `base`.
  static std::optional<std::string> SafeJoin(std::string_view base, std::string_view name);
};

}  // namespace engine
