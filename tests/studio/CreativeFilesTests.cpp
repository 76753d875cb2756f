// The cross-promotion's creative files: remote names that may not name files, paths that would
// leave the data folder, and downloads from a real server on 127.0.0.1 that answer well, badly
// or not at all.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>

#include "platform/engine/Files.h"
#include "studio/crosspromo/HalvoraCrossPromoFileManager.h"
#include "tests/platform/http/LoopbackServer.h"
#include "tests/studio/StudioFixture.h"
#include "tests/support/Process.h"
#include "tests/support/TestPng.h"

namespace {

namespace fs = std::filesystem;
using FileManager = Wexlor::HalvoraExternals::CrossPromo::HalvoraCrossPromoFileManager;
using testing_http::LoopbackServer;
using namespace studiotest;

// Follows a cross-promotion creative from its remote name to a picture in memory: the name is
// checked, turned into a path in the data folder, filled by a download and read as a sprite.
// Downloads run as routines in the test world while a local server answers them, and each ends in
// one of two callbacks whose result the tests read. Refused input is checked by its effects too:
// no file in place, no temporary file left, nothing written outside the folder. In the download
// test order matters, since its last part asks again for a picture that its first part saved.
TEST(CreativeNames, OnlyPlainShortNamesMayNameFiles) {
  const std::string longest(64, 'a');
  for (const std::string& ok : {std::string("other_v1"), std::string("A-b.c_9"), longest}) {
    EXPECT_TRUE(FileManager::IsValidCreativeName(ok)) << ok;
  }
  const std::string tooLong(65, 'a');
  for (const std::string& bad :
       {std::string(""), std::string(".."), std::string("../x"), std::string("..\\x"), std::string("a..b"),
        std::string("/etc/passwd"), std::string("/abs"), std::string("x/y"), std::string("x\\y"), tooLong,
        std::string("name with space"), std::string("caf\xC3\xA9"), std::string("a\0b", 3), std::string("%2e%2e")}) {
    EXPECT_FALSE(FileManager::IsValidCreativeName(bad)) << bad;
  }
}

class CreativeFilesTest : public StudioFixture {
 protected:
  // Both flags start false, so a download that never calls back cannot pass for a success or a
  // failure.
  struct Outcome {
    bool done = false;
    bool failed = false;
    std::string error;
  };
  /// Runs one download to its end.
  Outcome Download(const std::string& url, const std::string& fileName) {
    Outcome out;
    // Both callbacks write into the local `out`, so the world is run until one of them has fired,
    // and only then is `out` returned.
    FileManager::Done onDone = [&out] { out.done = true; };
    FileManager::Failed onFailed = [&out](const std::string& e) {
      out.failed = true;
      out.error = e;
    };
    engine::StartRoutine(FileManager::LoadFile(url, fileName, onDone, onFailed));
    EXPECT_TRUE(world->RunUntil([&] { return out.done || out.failed; }, 600)) << url;
    return out;
  }
  bool Exists(const std::string& name) const { return fs::exists(dataDir + "/" + name); }
  /// Files of the data folder left by writes (temporary files) besides the store's.
  int StrayFiles() const {
    int n = 0;
    // Adds one for each name that contains ".tmp-"; the comparison counts as 0 or 1.
    for (const auto& e : fs::directory_iterator(dataDir)) n += e.path().filename().string().find(".tmp-") != std::string::npos;
    return n;
  }
};

TEST_F(CreativeFilesTest, PathsStayInsideTheDataFolderEvenThroughLinks) {
  // The path is just folder, name and suffix joined; the file need not exist yet, as a download
  // has still to create it.
  EXPECT_EQ(FileManager::CreativePath("other_v1", "_video.mp4"), dataDir + "/other_v1_video.mp4");
  EXPECT_FALSE(FileManager::CreativePath("../other", "_video.mp4").has_value());
  EXPECT_FALSE(FileManager::CreativePath("/tmp/other", "_video.mp4").has_value());
  EXPECT_FALSE(FileManager::CreativePath(std::string(65, 'x'), "_icon.png").has_value());
  // Links planted in the data folder that point outside it are not followed, whether their
  // target is there or not; a link within the folder is.
  const std::string outside = testsupport::MakeTempDir("chaincrawl-outside");
  // Only secret.png is created. stolen.mp4 stays missing, so the two planted links cover a target
  // that exists and one that does not.
  engine::Files::WriteAtomic(outside + "/secret.png", "secret");
  // A dangling link is the subtle case: an existence check follows it and finds nothing, yet
  // opening the path to write would create the file outside the folder.
  fs::create_symlink(outside + "/stolen.mp4", dataDir + "/planted_video.mp4");
  fs::create_symlink(outside + "/secret.png", dataDir + "/planted_icon.png");
  // A relative target is resolved from the link's own folder, so this one stays inside, although
  // the file it names does not exist.
  fs::create_symlink("other_v1_video.mp4", dataDir + "/alias_video.mp4");
  EXPECT_FALSE(FileManager::CreativePath("planted", "_video.mp4").has_value());
  EXPECT_FALSE(FileManager::CreativePath("planted", "_icon.png").has_value());
  EXPECT_TRUE(FileManager::CreativePath("alias", "_video.mp4").has_value());
  EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Error, "leads out of the data folder"));
  fs::remove_all(outside);
}

TEST_F(CreativeFilesTest, DownloadsNeedStatus200AWholeBodyAndForPicturesAPng) {
  const std::string png = testsupport::MakePng(32, 32);
  // Atomic because the handlers run on the server's threads while the test reads the count on its
  // own.
  std::atomic<int> requests{0};
  LoopbackServer server([&](httplib::Server& s) {
    s.Get("/good.png", [&](const httplib::Request&, httplib::Response& res) {
      ++requests;
      res.set_content(png, "image/png");
    });
    s.Get("/video.mp4", [&](const httplib::Request&, httplib::Response& res) {
      ++requests;
      // Not a real video, and still saved: the content check applies to pictures only.
      res.set_content("not really a video", "video/mp4");
    });
    s.Get("/missing.png", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
    s.Get("/moved.png", [&](const httplib::Request&, httplib::Response& res) {
      res.status = 203;  // a success, but not the file itself
      res.set_content(png, "image/png");
    });
    // A success status with no body, so the status alone must not be enough to accept a file.
    s.Get("/empty.mp4", [](const httplib::Request&, httplib::Response& res) { res.status = 200; });
    s.Get("/page.png", [](const httplib::Request&, httplib::Response& res) {
      // Sent with the default status 200, so only looking at the bytes can tell that this is not a
      // picture.
      res.set_content("<html>an error page</html>", "text/html");
    });
    s.Get("/truncated.png", [&](const httplib::Request&, httplib::Response& res) {
      // The response announces the full size but sends half of it. The client can notice only by
      // comparing what arrived with the announced length.
      res.set_content_provider(png.size(), "image/png", [&](size_t offset, size_t, httplib::DataSink& sink) {
        if (offset == 0) sink.write(png.data(), png.size() / 2);
        return false;  // the connection drops half way
      });
    });
    s.Get("/big.png", [&](const httplib::Request&, httplib::Response& res) {
      // Begins with a whole, valid PNG, so the content check has nothing to object to and the size
      // must decide: the filler alone is MaxPictureBytes long, and the picture in front takes the
      // body over the limit.
      res.set_content(png + std::string(FileManager::MaxPictureBytes, 'x'), "image/png");
    });
    s.Get("/hang.png", [&](const httplib::Request&, httplib::Response& res) {
      // Keeps the handler waiting until Release is called after the loop, so the download has to
      // give up by itself. `server` is captured while it is still being constructed, which works
      // because the handler runs only when a request comes.
      server.Hold();
      res.set_content(png, "image/png");
    });
  });
  const std::string base = server.Base();

  EXPECT_TRUE(Download(base + "/good.png", "a_icon.png").done);
  EXPECT_EQ(engine::Files::ReadText(dataDir + "/a_icon.png"), png);
  EXPECT_TRUE(Download(base + "/video.mp4", "a_video.mp4").done);
  EXPECT_TRUE(Exists("a_video.mp4"));
  EXPECT_TRUE(engine::Debug::Contains("File downloaded and saved to: " + dataDir + "/a_video.mp4"));

  struct Bad {
    const char* path;
    const char* file;
    const char* why;
  };
  // Each row has its own file name, so the check that nothing is in place cannot be confused by
  // another row's result.
  for (const Bad& b : {Bad{"/missing.png", "b_icon.png", "404"}, Bad{"/moved.png", "c_icon.png", "203"},
                       Bad{"/empty.mp4", "d_video.mp4", "empty"}, Bad{"/page.png", "e_icon.png", "not a picture"},
                       Bad{"/truncated.png", "f_icon.png", ""}, Bad{"/big.png", "g_icon.png", "larger"},
                       Bad{"/hang.png", "h_icon.png", ""}}) {
    // Every row logs the same kind of error, so the capture is emptied to make sure the message
    // found below is this row's.
    engine::Debug::ClearCapture();
    Outcome out = Download(base + b.path, b.file);
    EXPECT_TRUE(out.failed) << b.path;
    EXPECT_NE(out.error.find(b.why), std::string::npos) << b.path << ": " << out.error;
    EXPECT_FALSE(Exists(b.file)) << b.path << ": nothing is put in place";
    EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Error, "Failed to download file: ")) << b.path;
  }
  // Lets the /hang.png handler finish; it has been held since the last row.
  server.Release();
  // Counted after all the failures, so it also covers downloads that broke off part way, such as
  // /truncated.png.
  EXPECT_EQ(StrayFiles(), 0);

  // A file that is there is never fetched again; an address that is not https is never fetched.
  const int before = requests.load();
  EXPECT_TRUE(Download(base + "/good.png", "a_icon.png").done);
  // The /good.png handler counts every call, so an unchanged number shows that the second download
  // succeeded without a request.
  EXPECT_EQ(requests.load(), before);
  EXPECT_TRUE(engine::Debug::Contains("Local file is exists; no download needed."));
  Outcome plain = Download("http://example.com/x.png", "i_icon.png");
  EXPECT_TRUE(plain.failed);
  EXPECT_NE(plain.error.find("not https"), std::string::npos);
  // The address is one that has just worked, so the file name is what makes this fail. The next
  // check looks in the parent folder, where the file would have landed.
  EXPECT_TRUE(Download(base + "/good.png", "../escape.png").failed);
  EXPECT_FALSE(fs::exists(fs::path(dataDir).parent_path() / "escape.png"));
}

TEST_F(CreativeFilesTest, PicturesOnDiskBecomeSpritesOnlyWhenTheyRead) {
  engine::Files::WriteAtomic(dataDir + "/ok_icon.png", testsupport::MakePng(4, 4));
  engine::Files::WriteAtomic(dataDir + "/bad_icon.png", "garbage");
  ASSERT_TRUE(FileManager::LoadSprite(dataDir + "/ok_icon.png").has_value());
  // The sprite is named after the full path it was read from, not the short creative name.
  EXPECT_EQ(FileManager::LoadSprite(dataDir + "/ok_icon.png")->name, dataDir + "/ok_icon.png");
  // The .png ending is not enough: the bytes have to decode, and failure gives an empty result and
  // a logged error.
  EXPECT_FALSE(FileManager::LoadSprite(dataDir + "/bad_icon.png").has_value());
  EXPECT_FALSE(FileManager::LoadSprite(dataDir + "/none.png").has_value());
  EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Error, "Failed to load texture from file: " + dataDir + "/bad_icon.png"));
}

}  // namespace
