#pragma once
// Non-blocking HTTP GET on libcurl. Requests run on one worker thread; their results are handed
// to the callbacks on the main thread, inside Pump(), which the frame loop calls once per frame
// at the input step (registered when the first request is made). Request headers are never
// logged.
#include <cstddef>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace engine::http {

struct HttpRequest {
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;
  /// Total time allowed for the whole request, connection included.
  double timeoutSeconds = 10.0;
  /// A longer body fails the request.
  size_t maxBodyBytes = 16u << 20;
};

struct HttpResponse {
  /// No connection error, no HTTP error status (400 and above), no body error.
  bool success = false;
  /// The HTTP status of the final answer; 0 when none arrived.
  long status = 0;
  std::string body;
  /// Why the request failed; empty on success.
  std::string error;
};

class HttpClient {
 public:
  using Callback = std::function<void(const HttpResponse&)>;

  /// Starts a GET. `onDone` runs exactly once, inside a later Pump() on the main thread.
  static void Get(HttpRequest request, Callback onDone);

  /// Runs the callbacks of every finished request, in the order they finished. Each callback
  /// runs inside an error boundary.
  static void Pump();

  /// Blocks until every request in flight has finished (each is bounded by its time-out),
  /// without running any callback.
  static void WaitForFinished();

  /// Requests started whose callback has not run yet.
  static size_t InFlight();

  /// When on, Pump() first waits until every request in flight has finished, but for at most
  /// `maxSecondsPerFrame` of wall time. The headless host runs simulated time far faster than
  /// the wall clock; with this on, a request made in one frame is answered in the next whatever
  /// the machine, as long as the server answers within the bound. A request still unanswered
  /// when a frame's bound runs out is waited for no more: it ends at its own time-out (or its
  /// late answer) in whichever frame that falls, and its callback runs once.
  static void SetWaitForResults(bool wait, double maxSecondsPerFrame = std::numeric_limits<double>::infinity());

  /// Ends the wait of the frame in progress and every later one (the run is ending). Safe to
  /// call from a signal handler. SetWaitForResults clears it.
  static void StopWaiting();
};

}  // namespace engine::http
