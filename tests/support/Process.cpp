/*
 * Launches a child process with stdout and stderr redirected to two files in a temporary folder,
 * and reads them back once it ends. The constructor forks and returns at once, Signal reaches the
 * child while it runs, and Wait reaps it, fills the result and removes the folder. The shared pid
 * and waited flag tell whether a child is left to signal or reap.
 */
#include "tests/support/Process.h"

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace testsupport {

namespace {
// A file that cannot be opened gives an empty string.
std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}
}  // namespace

std::string ReadFile(const std::string& path) { return Slurp(path); }

std::string MakeTempDir(const std::string& prefix) {
  const char* base = std::getenv("TMPDIR");
  // An empty TMPDIR counts as unset. mkdtemp writes the final name over the X's, so it needs a
  // mutable buffer.
  std::string tmpl = std::string(base && *base ? base : "/tmp") + "/" + prefix + "-XXXXXX";
  char* made = mkdtemp(tmpl.data());
  return made ? std::string(made) : std::string();
}

StartedProcess::StartedProcess(const std::string& program, const std::vector<std::string>& args,
                               std::optional<RunAs> user)
    : dir(MakeTempDir("chaincrawl-proc")) {
  std::string outPath = dir + "/out", errPath = dir + "/err";
  // Everything the child needs is made before the fork: other threads may hold locks then.
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid = fork();
  if (pid == 0) {
    int o = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    int e = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    int in = open("/dev/null", O_RDONLY);
    dup2(o, 1);
    dup2(e, 2);
    dup2(in, 0);
    // The uid goes last: once root is given up, the group calls would be refused.
    if (user && (setgroups(0, nullptr) != 0 || setgid(user->gid) != 0 || setuid(user->uid) != 0)) _exit(126);
    execv(program.c_str(), argv.data());
    // _exit skips the exit handlers and stdio buffers copied from the parent.
    _exit(127);
  }
}

StartedProcess::~StartedProcess() {
  if (waited || pid <= 0) return;
  kill(pid, SIGKILL);
  Wait();
}

void StartedProcess::Signal(int signal) {
  // A reaped pid may already belong to another process.
  if (pid > 0 && !waited) kill(pid, signal);
}

ProcessResult StartedProcess::Wait() {
  ProcessResult r;
  if (waited || pid <= 0) return r;
  // A second Wait returns the default result, status -1 with no output.
  waited = true;
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return r;
  }
  // A child ended by SIGKILL (9) reports 137.
  r.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  std::string outPath = dir + "/out", errPath = dir + "/err";
  r.out = Slurp(outPath);
  r.err = Slurp(errPath);
  unlink(outPath.c_str());
  unlink(errPath.c_str());
  // rmdir takes only an empty folder, so both files go first.
  rmdir(dir.c_str());
  return r;
}

ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args,
                         std::optional<RunAs> user) {
  StartedProcess process(program, args, user);
  return process.Wait();
}

}  // namespace testsupport
