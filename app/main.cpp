/*
 * Passes the arguments to app::RunHost, whose result becomes the exit code.
 */
#include <string>
#include <vector>

#include "app/Host.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return app::RunHost(args);
}
