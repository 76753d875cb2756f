#pragma once
// Runs a program with arguments and captures its exit status and output (for host tests).
#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace testsupport {

struct ProcessResult {
  int status = -1;  // exit status, or 128 + signal
  std::string out;
  std::string err;
};

/// The user a child process runs as (only a process running as root can switch).
struct RunAs {
  uid_t uid;
  gid_t gid;
};

ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args,
                         std::optional<RunAs> user = std::nullopt);

/// A started program, for tests that signal it while it runs.
class StartedProcess {
 public:
  StartedProcess(const std::string& program, const std::vector<std::string>& args,
                 std::optional<RunAs> user = std::nullopt);
  ~StartedProcess();
  StartedProcess(const StartedProcess&) = delete;
  StartedProcess& operator=(const StartedProcess&) = delete;

  pid_t Pid() const { return pid; }
  void Signal(int signal);
  /// Waits for the end and collects the output. A process never waited for is killed.
  ProcessResult Wait();

 private:
  pid_t pid = -1;
  std::string dir;
  bool waited = false;
};

/// A new empty folder under the system's temporary folder.
std::string MakeTempDir(const std::string& prefix = "chaincrawl-test");
std::string ReadFile(const std::string& path);

}  // namespace testsupport
