#pragma once
// Runs a program with arguments and captures its exit status and output (for host tests).
#include <string>
#include <vector>

namespace testsupport {

struct ProcessResult {
  int status = -1;  // exit status, or 128 + signal
  std::string out;
  std::string err;
};

ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args);
/// A new empty folder under the system's temporary folder.
std::string MakeTempDir(const std::string& prefix = "chaincrawl-test");
std::string ReadFile(const std::string& path);

}  // namespace testsupport
