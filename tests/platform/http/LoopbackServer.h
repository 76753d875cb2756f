#pragma once
// A real HTTP server on 127.0.0.1 with an ephemeral port, for tests. Routes are set up before
// it starts listening. A handler can park on Hold() to play a server that never answers; the
// destructor releases it and stops the server.
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace testing_http {

class LoopbackServer {
 public:
  explicit LoopbackServer(const std::function<void(httplib::Server&)>& routes) {
    // One request per connection, so stopping never waits on an idle kept-alive client.
    server.set_keep_alive_max_count(1);
    routes(server);
    port = server.bind_to_any_port("127.0.0.1");
    thread = std::thread([this] { server.listen_after_bind(); });
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!server.is_running() && std::chrono::steady_clock::now() < until) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;
  ~LoopbackServer() {
    Release();
    server.stop();
    thread.join();
  }

  std::string Base() const { return "http://127.0.0.1:" + std::to_string(port); }

  /// Blocks the calling handler until the test ends (bounded at 30 s).
  void Hold() {
    std::unique_lock lock(mutex);
    released.wait_for(lock, std::chrono::seconds(30), [this] { return done; });
  }
  void Release() {
    {
      std::lock_guard lock(mutex);
      done = true;
    }
    released.notify_all();
  }

  httplib::Server server;
  int port = 0;

 private:
  std::thread thread;
  std::mutex mutex;
  std::condition_variable released;
  bool done = false;
};

}  // namespace testing_http
