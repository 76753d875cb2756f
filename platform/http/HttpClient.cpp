#include "platform/http/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/engine/Debug.h"

namespace engine::http {

namespace {

struct Job {
  HttpRequest request;
  HttpClient::Callback onDone;
  std::uint64_t serial = 0;
};

struct Finished {
  HttpClient::Callback onDone;
  HttpResponse response;
};

/// One request on the worker thread.
struct Transfer {
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  std::string body;
  size_t maxBody = 0;
  bool tooLarge = false;
  char errorText[CURL_ERROR_SIZE] = {};
  HttpClient::Callback onDone;
  std::uint64_t serial = 0;

  ~Transfer() {
    curl_slist_free_all(headers);
    curl_easy_cleanup(easy);
  }

  static size_t Write(char* data, size_t size, size_t count, void* self) {
    auto* t = static_cast<Transfer*>(self);
    const size_t length = size * count;
    if (t->body.size() + length > t->maxBody) {
      t->tooLarge = true;
      return 0;  // makes curl stop with a write error
    }
    t->body.append(data, length);
    return length;
  }
};

class Worker {
 public:
  Worker() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = curl_multi_init();
    thread = std::thread([this] { Run(); });
  }

  ~Worker() {
    {
      std::lock_guard lock(mutex);
      stopping = true;
    }
    curl_multi_wakeup(multi);
    thread.join();
    curl_multi_cleanup(multi);
    curl_global_cleanup();
  }

  void Add(Job job) {
    {
      std::lock_guard lock(mutex);
      job.serial = ++lastSerial;
      waiting.push_back(std::move(job));
      ++inFlight;
      ++awaited;
    }
    curl_multi_wakeup(multi);
  }

  void Pump() {
    std::unique_lock lock(mutex);
    if (waitForResults) WaitForAwaited(lock);
    if (finished.empty()) return;  // a frame without results allocates nothing
    std::deque<Finished> ready;
    ready.swap(finished);
    lock.unlock();
    for (Finished& f : ready) {
      {
        std::lock_guard lock(mutex);
        --inFlight;
      }
      Guarded("HTTP request callback", [&] {
        if (f.onDone) f.onDone(f.response);
      });
    }
  }

  size_t InFlight() {
    std::lock_guard lock(mutex);
    return inFlight;
  }

  void WaitForFinished() {
    std::unique_lock lock(mutex);
    finishedCv.wait(lock, [this] { return finished.size() >= inFlight; });
  }

  void SetWaitForResults(bool wait, double maxSeconds) {
    std::lock_guard lock(mutex);
    waitForResults = wait;
    maxWaitSeconds = maxSeconds;
    stopWaiting.store(false);
  }

  /// Async-signal-safe: one lock-free store; waits notice it within a slice.
  static void StopWaiting() { stopWaiting.store(true); }

 private:
  /// Waits (mutex held through `lock`) until every awaited request has finished, the frame's
  /// bound has run out or waiting is stopped. Requests still unfinished then are awaited no more.
  void WaitForAwaited(std::unique_lock<std::mutex>& lock) {
    using Clock = std::chrono::steady_clock;
    // Waits in slices, so that a stop from a signal handler (which cannot notify) is seen soon.
    constexpr auto slice = std::chrono::milliseconds(20);
    const bool bounded = std::isfinite(maxWaitSeconds);
    const Clock::time_point deadline =
        bounded ? Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                     std::chrono::duration<double>(std::max(0.0, maxWaitSeconds)))
                : Clock::time_point::max();
    while (awaited > 0 && !stopWaiting.load()) {
      const Clock::time_point now = Clock::now();
      if (now >= deadline) break;
      finishedCv.wait_until(lock, std::min(deadline, now + slice));
    }
    if (awaited > 0) {
      givenUpTo = lastSerial;
      awaited = 0;
    }
  }

  void Run() {
    std::map<CURL*, std::unique_ptr<Transfer>> active;
    for (;;) {
      std::deque<Job> jobs;
      {
        std::lock_guard lock(mutex);
        if (stopping) break;
        jobs.swap(waiting);
      }
      for (Job& job : jobs) Start(std::move(job), active);

      int running = 0;
      curl_multi_perform(multi, &running);
      int queued = 0;
      while (CURLMsg* msg = curl_multi_info_read(multi, &queued)) {
        if (msg->msg != CURLMSG_DONE) continue;
        auto it = active.find(msg->easy_handle);
        if (it == active.end()) continue;
        const CURLcode result = msg->data.result;
        curl_multi_remove_handle(multi, it->first);
        Complete(*it->second, result);
        active.erase(it);
      }
      curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    for (auto& [easy, transfer] : active) curl_multi_remove_handle(multi, easy);
  }

  void Start(Job job, std::map<CURL*, std::unique_ptr<Transfer>>& active) {
    auto t = std::make_unique<Transfer>();
    t->easy = curl_easy_init();
    t->maxBody = job.request.maxBodyBytes;
    t->onDone = std::move(job.onDone);
    t->serial = job.serial;
    for (const auto& [name, value] : job.request.headers) {
      t->headers = curl_slist_append(t->headers, (name + ": " + value).c_str());
    }
    const long timeoutMs =
        std::max(1L, static_cast<long>(std::min(job.request.timeoutSeconds, 3600.0) * 1000.0));
    CURL* e = t->easy;
    curl_easy_setopt(e, CURLOPT_URL, job.request.url.c_str());
    curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are followed only to https; the Authorization header is never sent to
    // another host (curl's default).
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(e, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(e, CURLOPT_USERAGENT, "chaincrawl");
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::Write);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorText);
    curl_multi_add_handle(multi, e);
    active.emplace(e, std::move(t));
  }

  void Complete(Transfer& t, CURLcode result) {
    HttpResponse r;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &r.status);
    if (t.tooLarge) {
      r.error = "response body larger than " + std::to_string(t.maxBody) + " bytes";
    } else if (result != CURLE_OK) {
      r.error = t.errorText[0] != '\0' ? t.errorText : curl_easy_strerror(result);
    } else if (r.status >= 400) {
      r.error = "HTTP error " + std::to_string(r.status);
    } else {
      r.success = true;
    }
    r.body = std::move(t.body);
    {
      std::lock_guard lock(mutex);
      finished.push_back(Finished{std::move(t.onDone), std::move(r)});
      if (t.serial > givenUpTo) --awaited;
    }
    finishedCv.notify_all();
  }

  std::mutex mutex;
  std::condition_variable finishedCv;
  std::deque<Job> waiting;       // guarded by mutex
  std::deque<Finished> finished;  // guarded by mutex
  size_t inFlight = 0;            // guarded by mutex
  // Requests that a frame still waits for: started, unfinished, not given up. A frame that gives
  // up gives up every request started so far (serials up to givenUpTo).
  size_t awaited = 0;              // guarded by mutex
  std::uint64_t lastSerial = 0;    // guarded by mutex
  std::uint64_t givenUpTo = 0;     // guarded by mutex
  bool waitForResults = false;    // guarded by mutex
  double maxWaitSeconds = std::numeric_limits<double>::infinity();  // guarded by mutex
  bool stopping = false;          // guarded by mutex
  static inline std::atomic<bool> stopWaiting{false};
  static_assert(std::atomic<bool>::is_always_lock_free);
  CURLM* multi = nullptr;
  std::thread thread;
};

bool workerMade = false;  // set once the worker thread runs (the first request, or a setting)

Worker& TheWorker() {
  static Worker worker;
  workerMade = true;
  return worker;
}

}  // namespace

void HttpClient::Get(HttpRequest request, Callback onDone) {
  TheWorker().Add(Job{std::move(request), std::move(onDone)});
}

// Called every frame: until something asks for the worker there is nothing to deliver, and no
// thread is started for it.
void HttpClient::Pump() {
  if (workerMade) TheWorker().Pump();
}
void HttpClient::WaitForFinished() {
  if (workerMade) TheWorker().WaitForFinished();
}

size_t HttpClient::InFlight() { return workerMade ? TheWorker().InFlight() : 0; }

void HttpClient::SetWaitForResults(bool wait, double maxSecondsPerFrame) {
  TheWorker().SetWaitForResults(wait, maxSecondsPerFrame);
}

void HttpClient::StopWaiting() { Worker::StopWaiting(); }

}  // namespace engine::http
