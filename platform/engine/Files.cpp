/*
 * Reads whole files, replaces them through a temporary file and a rename, sweeps up temporaries
 * that never reached the rename, and joins checked names to a folder. The name WriteAtomic gives
 * its temporary carries the process id and a serial, and the sweep takes that name apart again to
 * find the writer, so the two formats must change together. The sweep takes this process to have
 * no write in flight, so it has to run before any WriteAtomic. Apart from the serial counter,
 * nothing is kept between calls.
 */
#include "platform/engine/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <signal.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <limits>

#include <fmt/format.h>

#include "platform/engine/Debug.h"

namespace engine {

namespace {

std::string Reason(int error) { return std::strerror(error); }

// A write may take only part of the text, so the loop moves on by what was accepted. On false,
// errno still holds the reason, which the caller reads first.
bool WriteAll(int fd, std::string_view text) {
  const char* p = text.data();
  size_t left = text.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

// A rename changes the folder, not the file's data, so the folder needs an fsync of its own for
// the new entry to survive a power loss.
bool SyncFolder(const std::string& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

}  // namespace

bool Files::WriteAtomic(const std::string& path, std::string_view text) {
  namespace fs = std::filesystem;
  auto fail = [&](std::string_view step, int error) {
    Debug::LogError(fmt::format("Files: could not write \"{}\" ({}: {}); the old file is kept.", path, step,
                                Reason(error)));
    return false;
  };
  fs::path target(path);
  // A bare file name has an empty parent path, which could be neither created nor opened; "."
  // stands for the current folder.
  std::string folder = target.has_parent_path() ? target.parent_path().string() : std::string(".");
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) return fail("create folder", ec.value());

  static std::atomic<unsigned> counter{0};
  // Being the target path plus a suffix, the temporary lies in the same folder and so on the same
  // file system, which an atomic rename requires. The process id separates processes, the atomic
  // counter separates threads and calls.
  std::string temp = fmt::format("{}.tmp-{}-{}", path, ::getpid(), counter++);
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return fail("create temporary file", errno);
  if (!WriteAll(fd, text)) {
    // Saved first, since close and unlink may overwrite errno.
    int error = errno;
    ::close(fd);
    ::unlink(temp.c_str());
    return fail("write", error);
  }
  // Must come before the rename: otherwise a crash could leave the new name pointing at content
  // that never reached the disk.
  if (::fsync(fd) != 0) {
    int error = errno;
    ::close(fd);
    ::unlink(temp.c_str());
    return fail("flush", error);
  }
  if (::close(fd) != 0) {
    int error = errno;
    ::unlink(temp.c_str());
    return fail("close", error);
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    int error = errno;
    ::unlink(temp.c_str());
    return fail("rename", error);
  }
  if (!SyncFolder(folder)) {
    // The new content is in place; only the folder entry may not have reached the disk yet.
    Debug::LogError(fmt::format("Files: wrote \"{}\" but could not flush its folder ({}).", path, Reason(errno)));
  }
  // Also reached when only the folder flush failed, so true means the new content is in place.
  return true;
}

std::optional<std::string> Files::ReadText(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno != ENOENT) Debug::LogError(fmt::format("Files: could not read \"{}\" ({}).", path, Reason(errno)));
    return std::nullopt;
  }
  std::string text;
  char buffer[16384];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    // End of file; an empty file therefore gives an empty string, not nullopt.
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      int error = errno;
      ::close(fd);
      Debug::LogError(fmt::format("Files: could not read \"{}\" ({}).", path, Reason(error)));
      return std::nullopt;
    }
    text.append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  return text;
}

namespace {

/// The writer's process id when `name` is a temporary file of WriteAtomic: NAME.tmp-PID-N, with
/// a name before it and digits only in PID and N.
std::optional<long> TemporaryFileWriter(std::string_view name) {
  // Searches from the end, so a target name that itself contains the marker still parses.
  // "save.json.tmp-812-3" has it at 9, leaving "812-3" and the writer 812.
  const size_t at = name.rfind(".tmp-");
  if (at == std::string_view::npos || at == 0) return std::nullopt;
  std::string_view rest = name.substr(at + 5);
  const size_t dash = rest.find('-');
  if (dash == std::string_view::npos) return std::nullopt;
  std::string_view pid = rest.substr(0, dash), serial = rest.substr(dash + 1);
  auto digits = [](std::string_view s) {
    return !s.empty() && s.size() <= 19 && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  if (!digits(pid) || !digits(serial)) return std::nullopt;
  return std::stol(std::string(pid));
}

/// Whether another running process may still be writing its temporary file: a process of that id
/// exists and it is not this one (this process has no write in flight while it sweeps).
bool WriterMayBeRunning(long pid) {
  // kill treats zero and negative ids as process groups, and a larger number would change in the
  // cast to pid_t.
  if (pid <= 0 || pid > std::numeric_limits<pid_t>::max()) return false;
  if (static_cast<pid_t>(pid) == ::getpid()) return false;
  // Signal 0 delivers nothing and only tests for the process; EPERM means it exists but belongs to
  // another user.
  return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

}  // namespace

int Files::RemoveLeftoverTemporaryFiles(const std::string& folder) {
  namespace fs = std::filesystem;
  std::error_code ec;
  int removed = 0;
  // A missing or unreadable folder sets ec, which ends the loop with nothing removed.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    std::optional<long> writer = TemporaryFileWriter(name);
    std::error_code kindError;
    // is_regular_file follows links, so links are ruled out separately.
    if (!writer || !it->is_regular_file(kindError) || it->is_symlink(kindError)) continue;
    if (WriterMayBeRunning(*writer)) continue;
    if (::unlink(it->path().c_str()) == 0) {
      ++removed;
      Debug::LogWarning(fmt::format("Files: removed \"{}\", left behind by a write that was cut short.",
                                    it->path().string()));
    } else {
      Debug::LogError(fmt::format("Files: could not remove the leftover \"{}\" ({}).", it->path().string(),
                                  Reason(errno)));
    }
  }
  return removed;
}

bool Files::Exists(const std::string& path) {
  // With an error code the call reports failure as false instead of throwing; a folder counts as
  // existing too.
  std::error_code ec;
  return std::filesystem::exists(path, ec);
}

std::optional<std::string> Files::SafeJoin(std::string_view base, std::string_view name) {
  bool ok = !name.empty() && name.size() <= 255 && name != "." && name.find("..") == std::string_view::npos;
  for (char c : name) {
    bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                   c == '_' || c == '-';
    if (!allowed) ok = false;
  }
  if (!ok) {
    Debug::LogError(fmt::format("Files: refused the file name \"{}\" (only letters, digits and ._- are allowed, "
                                "without \"..\").",
                                name));
    return std::nullopt;
  }
  std::string joined(base);
  // "data" and "data/" both give "data/a.txt"; an empty base gives the bare name.
  if (!joined.empty() && joined.back() != '/') joined.push_back('/');
  joined += name;
  return joined;
}

}  // namespace engine
