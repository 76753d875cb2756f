/*
 * Drives HttpClient against a LoopbackServer and checks what each callback receives. A request
 * begins with Get(), runs in the background, and hands its result over only when Pump() is called,
 * either directly or by a stepped world. The waiting mode set by SetWaitForResults() makes Pump()
 * block for answers, which keeps the tests deterministic. That mode is static state shared by all
 * tests, so each test that turns it on turns it off again at its end. Server handlers run on the
 * server's own threads, so data they share with a test needs a lock or a fixed order.
 */
#include "platform/http/HttpClient.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/engine/Debug.h"
#include "platform/engine/World.h"
#include "tests/platform/http/LoopbackServer.h"

using engine::http::HttpClient;
using engine::http::HttpRequest;
using engine::http::HttpResponse;
using testing_http::LoopbackServer;

namespace {

/// Starts a request and waits for its answer through Pump(), like the frame loop would.
HttpResponse Fetch(HttpRequest request) {
  std::optional<HttpResponse> result;
  // The callback writes to a local by reference. That holds because Pump() with waiting on runs it
  // before Fetch() returns.
  HttpClient::Get(std::move(request), [&](const HttpResponse& r) { result = r; });
  HttpClient::SetWaitForResults(true);
  HttpClient::Pump();
  HttpClient::SetWaitForResults(false);
  // EXPECT rather than ASSERT, because ASSERT_* can only be used in functions returning void. The
  // value_or() below then gives the caller an empty response instead of reading an empty optional.
  EXPECT_TRUE(result.has_value());
  return result.value_or(HttpResponse{});
}

// Sets only the URL, so headers, time-out and body limit keep their defaults until a test changes
// them.
HttpRequest To(const std::string& url) {
  HttpRequest r;
  r.url = url;
  return r;
}

}  // namespace

TEST(HttpClientTests, GetSendsHeadersAndReturnsStatusAndBody) {
  // The handler fills these strings on a server thread while the test reads them on its own, so
  // both sides take this lock.
  std::mutex m;
  std::string seenAuth, seenCustom, seenTarget;
  LoopbackServer srv([&](httplib::Server& s) {
    s.Get("/hello", [&](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard lock(m);
      seenAuth = req.get_header_value("Authorization");
      seenCustom = req.get_header_value("X-Game");
      // The target is the raw path and query as sent. Comparing it shows that %20 is neither
      // decoded nor encoded a second time on the way.
      seenTarget = req.target;
      res.set_content("{\"ok\":true}", "application/json");
    });
  });
  HttpRequest r = To(srv.Base() + "/hello?a=1&b=x%20y");
  r.headers = {{"Authorization", "Bearer token-1"}, {"X-Game", "cc"}};
  HttpResponse res = Fetch(r);
  EXPECT_TRUE(res.success);
  EXPECT_EQ(res.status, 200);
  EXPECT_EQ(res.body, "{\"ok\":true}");
  EXPECT_EQ(res.error, "");
  std::lock_guard lock(m);
  EXPECT_EQ(seenAuth, "Bearer token-1");
  EXPECT_EQ(seenCustom, "cc");
  EXPECT_EQ(seenTarget, "/hello?a=1&b=x%20y");
}

TEST(HttpClientTests, FailuresCarryStatusAndErrorText) {
  LoopbackServer srv([](httplib::Server& s) {
    s.Get("/500", [](const httplib::Request&, httplib::Response& res) {
      res.status = 500;
      res.set_content("broken", "text/plain");
    });
    // An empty body is no failure: 204 is still a success status.
    s.Get("/204", [](const httplib::Request&, httplib::Response& res) { res.status = 204; });
    s.Get("/big", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(5000, 'x'), "text/plain");
    });
    s.Get("/to-http", [&](const httplib::Request&, httplib::Response& res) {
      res.set_redirect("http://127.0.0.1:1/elsewhere");
    });
  });

  HttpResponse e500 = Fetch(To(srv.Base() + "/500"));
  EXPECT_FALSE(e500.success);
  EXPECT_EQ(e500.status, 500);
  // The error text is built from the status, while the body the server sent with the failure is
  // still handed over.
  EXPECT_EQ(e500.error, "HTTP error 500");
  EXPECT_EQ(e500.body, "broken");

  // No route is registered for this path, so the server library itself answers 404.
  HttpResponse e404 = Fetch(To(srv.Base() + "/missing"));
  EXPECT_FALSE(e404.success);
  EXPECT_EQ(e404.status, 404);

  HttpResponse ok204 = Fetch(To(srv.Base() + "/204"));
  EXPECT_TRUE(ok204.success);
  EXPECT_EQ(ok204.status, 204);
  EXPECT_EQ(ok204.body, "");

  HttpRequest small = To(srv.Base() + "/big");
  // The route sends 5000 bytes against a limit of 1000. The request fails as a whole, and the
  // error names the limit, not the size received.
  small.maxBodyBytes = 1000;
  HttpResponse big = Fetch(small);
  EXPECT_FALSE(big.success);
  EXPECT_EQ(big.error, "response body larger than 1000 bytes");

  // A redirect may only lead to https.
  HttpResponse redirected = Fetch(To(srv.Base() + "/to-http"));
  EXPECT_FALSE(redirected.success);
  EXPECT_NE(redirected.error, "");
}

TEST(HttpClientTests, UnreachableAndBadAddressesFailWithText) {
  // A port that was bound a moment ago and closed again by the server's destructor at the end of
  // the block, so a connection to it is refused.
  int closedPort = 0;
  {
    LoopbackServer srv([](httplib::Server&) {});
    closedPort = srv.port;
  }
  HttpResponse refused = Fetch(To("http://127.0.0.1:" + std::to_string(closedPort) + "/x"));
  EXPECT_FALSE(refused.success);
  // Status 0 means that no HTTP answer arrived at all, unlike a 404 or 500.
  EXPECT_EQ(refused.status, 0);
  EXPECT_NE(refused.error, "");

  // An empty address, a path without scheme or host, and two schemes other than http and https.
  // Each still reaches its callback through Pump(), as a failure with a text and no body.
  for (const char* url : {"", "/configs/version/x", "ftp://127.0.0.1/x", "file:///etc/passwd"}) {
    HttpResponse bad = Fetch(To(url));
    EXPECT_FALSE(bad.success) << url;
    EXPECT_NE(bad.error, "") << url;
    EXPECT_EQ(bad.body, "") << url;
  }
}

TEST(HttpClientTests, HangingServerIsCutAtTheTotalTimeOut) {
  // The handler reads this pointer only when a request comes in, so it must be set after the
  // server is built and before the request starts.
  LoopbackServer* self = nullptr;
  LoopbackServer srv([&](httplib::Server& s) {
    s.Get("/hang", [&](const httplib::Request&, httplib::Response& res) {
      self->Hold();
      res.set_content("late", "text/plain");
    });
  });
  self = &srv;
  HttpRequest r = To(srv.Base() + "/hang");
  // The handler would hold for up to 30 s, so only the client's own limit of 0.3 s can end the
  // request early.
  r.timeoutSeconds = 0.3;
  const auto start = std::chrono::steady_clock::now();
  HttpResponse res = Fetch(r);
  const auto took = std::chrono::steady_clock::now() - start;
  EXPECT_FALSE(res.success);
  EXPECT_NE(res.error.find("timed out"), std::string::npos) << res.error;
  // The upper bound leaves room for a slow machine yet stays far below the 30 s hold. The lower
  // bound of 250 ms, just under the 300 ms limit, shows that the request did not fail at once for
  // another reason.
  EXPECT_LT(took, std::chrono::seconds(3));
  EXPECT_GE(took, std::chrono::milliseconds(250));
}

TEST(HttpClientTests, CallbacksRunOnlyInsidePumpOnTheCallingThread) {
  LoopbackServer srv([](httplib::Server& s) {
    s.Get("/a", [](const httplib::Request&, httplib::Response& res) { res.set_content("a", "text/plain"); });
  });
  const auto mainThread = std::this_thread::get_id();
  std::atomic<int> calls = 0;
  std::thread::id seenOn;
  HttpClient::Get(To(srv.Base() + "/a"), [&](const HttpResponse& r) {
    EXPECT_TRUE(r.success);
    seenOn = std::this_thread::get_id();
    ++calls;
  });
  // A request counts as in flight until its callback has been delivered, not merely until its
  // answer is there: the count is still 1 after WaitForFinished() and drops to 0 in Pump().
  EXPECT_EQ(HttpClient::InFlight(), 1u);
  // Without Pump the callback never runs, even once the answer has arrived.
  HttpClient::WaitForFinished();
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(HttpClient::InFlight(), 1u);
  HttpClient::Pump();  // as the frame loop does
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(seenOn, mainThread);
  EXPECT_EQ(HttpClient::InFlight(), 0u);
  // A second Pump() must not deliver the same result again.
  HttpClient::Pump();
  EXPECT_EQ(calls, 1);
}

TEST(HttpClientTests, ACallbackMayStartTheNextRequestAndAThrowingOneIsContained) {
  LoopbackServer srv([](httplib::Server& s) {
    s.Get("/first", [](const httplib::Request&, httplib::Response& res) { res.set_content("1", "text/plain"); });
    s.Get("/second", [](const httplib::Request&, httplib::Response& res) { res.set_content("2", "text/plain"); });
  });
  std::vector<std::string> bodies;
  HttpClient::SetWaitForResults(true);
  HttpClient::Get(To(srv.Base() + "/first"), [&](const HttpResponse& r) {
    bodies.push_back(r.body);
    // Starting a request from inside a callback must not disturb the Pump() that is running. The
    // new request is left for the next Pump(), even with waiting on, so the bodies are "1" after
    // the first and "1", "2" after the second.
    HttpClient::Get(To(srv.Base() + "/second"), [&](const HttpResponse& r2) {
      bodies.push_back(r2.body);
      // Pump() catches what a callback throws and logs its text as an error. The request still
      // counts as finished, so nothing stays in flight.
      throw std::runtime_error("handler failed");
    });
  });
  HttpClient::Pump();
  EXPECT_EQ(bodies, (std::vector<std::string>{"1"}));
  HttpClient::Pump();
  EXPECT_EQ(bodies, (std::vector<std::string>{"1", "2"}));
  EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Error, "handler failed"));
  EXPECT_EQ(HttpClient::InFlight(), 0u);
  HttpClient::SetWaitForResults(false);
}

TEST(HttpClientTests, TheFrameLoopDeliversResultsAtItsInputStep) {
  LoopbackServer srv([](httplib::Server& s) {
    s.Get("/f", [](const httplib::Request&, httplib::Response& res) { res.set_content("f", "text/plain"); });
  });
  for (int round = 0; round < 2; ++round) {  // a world reset must not lose the frame hook
    engine::TestWorld world;
    HttpClient::SetWaitForResults(true);
    int calls = 0;
    HttpClient::Get(To(srv.Base() + "/f"), [&](const HttpResponse& r) {
      EXPECT_EQ(r.body, "f");
      ++calls;
    });
    // Get() never calls back directly. No Pump() appears in this test: the world's step has to run
    // it.
    EXPECT_EQ(calls, 0);
    world.Step();
    EXPECT_EQ(calls, 1) << "round " << round;
    HttpClient::SetWaitForResults(false);
  }
}

TEST(HttpClientTests, AFrameWaitsBoundedOnceForAHangingRequestWhichThenFailsOnce) {
  LoopbackServer srv([&](httplib::Server& s) {
    s.Get("/hang", [&](const httplib::Request&, httplib::Response&) { srv.Hold(); });
    s.Get("/quick", [](const httplib::Request&, httplib::Response& res) { res.set_content("q", "text/plain"); });
  });
  // Each frame waits at most 0.05 s here, far less than the 2 s time-out of the hanging request,
  // so the two limits can be told apart.
  HttpClient::SetWaitForResults(true, 0.05);
  int hangCalls = 0, quickCalls = 0;
  std::optional<HttpResponse> hangResult;
  HttpRequest hang = To(srv.Base() + "/hang");
  hang.timeoutSeconds = 2.0;
  HttpClient::Get(hang, [&](const HttpResponse& r) {
    hangResult = r;
    ++hangCalls;
  });
  HttpClient::Pump();  // waits its bound, then gives the request up for waiting
  EXPECT_EQ(hangCalls, 0);
  EXPECT_EQ(HttpClient::InFlight(), 1u);
  // Later frames do not wait for it again, but still wait for an answering request.
  for (int frame = 0; frame < 3; ++frame) {
    // Each frame's quick request must arrive in that same frame, which shows that giving up on one
    // request does not turn waiting off for new ones.
    HttpClient::Get(To(srv.Base() + "/quick"), [&](const HttpResponse&) { ++quickCalls; });
    HttpClient::Pump();
    EXPECT_EQ(quickCalls, frame + 1);
    EXPECT_EQ(hangCalls, 0) << "a frame waited for the hanging request to time out";
  }
  // Its own time-out ends it, and it fails once.
  HttpClient::WaitForFinished();
  HttpClient::Pump();
  // The extra Pump() would raise the count to 2 if the failure were delivered twice.
  HttpClient::Pump();
  EXPECT_EQ(hangCalls, 1);
  ASSERT_TRUE(hangResult.has_value());
  EXPECT_FALSE(hangResult->success);
  EXPECT_EQ(HttpClient::InFlight(), 0u);
  HttpClient::SetWaitForResults(false);
}

TEST(HttpClientTests, StopWaitingEndsEveryFrameWait) {
  LoopbackServer srv([&](httplib::Server& s) {
    s.Get("/hang", [&](const httplib::Request&, httplib::Response&) { srv.Hold(); });
  });
  HttpClient::SetWaitForResults(true);  // no bound: a frame would wait for the whole time-out
  int calls = 0;
  HttpRequest hang = To(srv.Base() + "/hang");
  // Had StopWaiting() no effect, the Pump() below would block until the request ended, and the
  // callback would already have run.
  hang.timeoutSeconds = 30.0;
  HttpClient::Get(hang, [&](const HttpResponse&) { ++calls; });
  std::thread stopper([] { HttpClient::StopWaiting(); });  // as a signal handler would
  // Joining first makes sure the stop is in place before Pump() starts.
  stopper.join();
  HttpClient::Pump();
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(HttpClient::InFlight(), 1u);
  // Lets the parked handler return, so that the request can finish. WaitForFinished() still waits
  // for it after StopWaiting(), and the result is then delivered as usual.
  srv.Release();
  HttpClient::WaitForFinished();
  HttpClient::Pump();
  EXPECT_EQ(calls, 1);
  HttpClient::SetWaitForResults(false);
}
