/*
 * Turns remote names and addresses into local creative files. CreativePath checks a creative name,
 * adds the suffix and passes the result to PathInDataFolder, which checks where the joined path
 * really leads. LoadFile makes only that second check, finishes at once when the file exists, and
 * otherwise waits on DownloadFile, which fetches, tests and writes the body. Results come through
 * the callbacks, and LoadSprite reads a stored picture back.
 */
#include "studio/crosspromo/HalvoraCrossPromoFileManager.h"

#include <filesystem>
#include <memory>

#include <fmt/format.h>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Files.h"
#include "platform/engine/ui/Texture2D.h"
#include "platform/http/HttpClient.h"
#include "platform/http/Url.h"

namespace Wexlor::HalvoraExternals::CrossPromo {

namespace fs = std::filesystem;

namespace {

bool EndsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

/// Whether `path`, with every link in it followed (a link to nothing too), lies directly inside
/// `folder`.
bool InsideFolder(const std::string& folder, const std::string& path) {
  std::error_code ec;
  const fs::path base = fs::weakly_canonical(folder, ec);
  if (ec) return false;
  fs::path target(path);
  // Links are followed by hand because weakly_canonical keeps the name of a link whose target does
  // not exist, which would make it look like a file inside the folder. Up to 8 links are followed;
  // a ninth, or a loop, is refused.
  for (int hops = 0; fs::is_symlink(fs::symlink_status(target, ec)); ++hops) {
    if (hops == 8) return false;
    fs::path next = fs::read_symlink(target, ec);
    if (ec) return false;
    target = next.is_absolute() ? next : target.parent_path() / next;
  }
  const fs::path resolved = fs::weakly_canonical(target, ec);
  if (ec) return false;
  // Only direct children pass: with base /data, /data/a.png is accepted and /data/sub/a.png is
  // not.
  return resolved.parent_path() == base;
}

struct Download {
  bool done = false;
  engine::http::HttpResponse response;
};

}  // namespace

bool HalvoraCrossPromoFileManager::IsValidCreativeName(std::string_view name) {
  // The loop below allows single dots, so ".." needs its own test: "cat_1.v2" passes, "a..b" fails
  // here and "a/b" fails in the loop.
  if (name.empty() || name.size() > MaxCreativeNameLength || name.find("..") != std::string_view::npos) return false;
  for (char c : name) {
    const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                         c == '_' || c == '-';
    if (!allowed) return false;
  }
  return true;
}

std::optional<std::string> HalvoraCrossPromoFileManager::PathInDataFolder(std::string_view fileName) {
  const std::string& folder = engine::Application::persistentDataPath();
  std::optional<std::string> path = engine::Files::SafeJoin(folder, fileName);
  if (!path) return std::nullopt;
  if (!InsideFolder(folder, *path)) {
    engine::Debug::LogError(fmt::format("Cross-promotion: \"{}\" leads out of the data folder; it is not used.", *path));
    return std::nullopt;
  }
  return path;
}

std::optional<std::string> HalvoraCrossPromoFileManager::CreativePath(std::string_view creativeName,
                                                                      std::string_view suffix) {
  if (!IsValidCreativeName(creativeName)) {
    engine::Debug::LogError(fmt::format(
        "Cross-promotion: refused the creative name \"{}\" (1 to {} letters, digits and ._- without \"..\").",
        creativeName, MaxCreativeNameLength));
    return std::nullopt;
  }
  // The length limit covers the creative name alone; the suffix is added after the check.
  return PathInDataFolder(std::string(creativeName) + std::string(suffix));
}

engine::Routine HalvoraCrossPromoFileManager::LoadFile(std::string url, std::string fileName, Done onComplete,
                                                       Failed onFailed) {
  std::optional<std::string> path = PathInDataFolder(fileName);
  if (!path) {
    if (onFailed) onFailed("refused file name " + fileName);
    co_return;
  }
  std::error_code ec;
  // With an error code nothing is thrown; a failed lookup counts as no file and leads to the
  // download.
  if (fs::is_regular_file(*path, ec)) {
    engine::Debug::Log("Local file is exists; no download needed.");
    if (onComplete) onComplete();
    co_return;
  }
  engine::Routine download = DownloadFile(std::move(url), *path, std::move(onComplete), std::move(onFailed));
  co_await download;
}

engine::Routine HalvoraCrossPromoFileManager::DownloadFile(std::string url, std::string path, Done onComplete,
                                                           Failed onFailed) {
  const bool picture = EndsWith(path, ".png");
  auto fail = [&](const std::string& why) {
    engine::Debug::LogError("Failed to download file: " + why);
    if (onFailed) onFailed(why);
  };
  if (!engine::http::IsHttpsOrLoopback(url)) {
    fail(fmt::format("the address \"{}\" is not https", url));
    co_return;
  }
  engine::http::HttpRequest request;
  request.url = url;
  request.timeoutSeconds = downloadTimeoutSeconds;
  // The kind comes from the local path's ending, not from the address: 4194304 bytes for a
  // picture, 33554432 for a video.
  request.maxBodyBytes = picture ? MaxPictureBytes : MaxVideoBytes;
  // Shared with the callback, so an answer that arrives after this routine has been stopped still
  // writes to live memory.
  auto download = std::make_shared<Download>();
  engine::http::HttpClient::Get(std::move(request), [download](const engine::http::HttpResponse& response) {
    download->response = response;
    download->done = true;
  });
  // Named, not written inside the co_await (see Routine.h).
  std::function<bool()> answered = [download] { return download->done; };
  co_await engine::WaitUntil(answered);

  const engine::http::HttpResponse& r = download->response;
  std::string whyNot;
  // The tests run in order and the write comes last, so a refused body never reaches the disk.
  // Success alone is not enough: a 206 answer is turned down by the status test. onComplete runs
  // only after the write has succeeded.
  if (!r.success) {
    fail(r.error.empty() ? fmt::format("HTTP status {}", r.status) : r.error);
  } else if (r.status != 200) {
    fail(fmt::format("HTTP status {} instead of 200", r.status));
  } else if (r.body.empty()) {
    fail("the answer is empty");
  } else if (picture && !engine::Texture2D::IsPng(r.body, &whyNot)) {
    fail(fmt::format("{} is not a picture ({})", url, whyNot));
  } else if (!engine::Files::WriteAtomic(path, r.body)) {
    fail("could not write " + path);
  } else {
    engine::Debug::Log("File downloaded and saved to: " + path);
    if (onComplete) onComplete();
  }
}

std::optional<engine::Sprite> HalvoraCrossPromoFileManager::LoadSprite(const std::string& path) {
  std::optional<std::string> bytes = engine::Files::ReadText(path);
  engine::Texture2D texture(512, 512);
  // The texture serves only to prove that the file decodes; the sprite is built from the path.
  if (!bytes || !texture.LoadImage(*bytes)) {
    engine::Debug::LogError("Failed to load texture from file: " + path);
    return std::nullopt;
  }
  return engine::Sprite(path);
}

}  // namespace Wexlor::HalvoraExternals::CrossPromo
