#pragma once
// Logging for game and platform code. Every line is kept verbatim (rich-text colour tags
// included) in an in-memory capture for tests and in the optional log file; the console shows
// colour tags as terminal colours on a terminal and strips them otherwise.
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Object;

enum class LogType : int { Log = 0, Warning = 1, Error = 2, Exception = 3 };

struct LogEntry {
  LogType type = LogType::Log;
  std::string text;
};

class Debug {
 public:
  static void Log(std::string_view text, const Object* context = nullptr);
  static void LogWarning(std::string_view text, const Object* context = nullptr);
  static void LogError(std::string_view text, const Object* context = nullptr);
  static void LogException(const std::exception& e, const Object* context = nullptr);
  /// Logs the exception currently being handled (call only inside a catch block), as an
  /// Exception line (an error of its own kind).
  static void LogCurrentException(std::string_view where);

  // Capture, for tests and tools. Asking for Error lines includes Exception lines.
  static const std::vector<LogEntry>& Lines();
  static std::vector<std::string> Texts(LogType type);
  static bool Contains(std::string_view fragment);
  static bool Contains(LogType type, std::string_view fragment);
  static size_t Count(LogType type);
  static void ClearCapture();
  static void SetCaptureEnabled(bool enabled);

  // Sinks.
  static void SetConsoleEnabled(bool enabled);
  static bool OpenLogFile(const std::string& path);
  static void CloseLogFile();
  /// Extra listener for every line (the debug panel's console, tests). Returns an id.
  static int AddListener(std::function<void(const LogEntry&)> listener);
  static void RemoveListener(int id);

  /// Renders colour tags for a terminal (<color=#RRGGBB>…</color>, <b>, <i>, <size=…>).
  static std::string RenderForTerminal(std::string_view text);
  /// Removes rich-text tags.
  static std::string StripTags(std::string_view text);

 private:
  static void Write(LogType type, std::string_view text, const Object* context);
};

/// Runs fn inside an error boundary: an exception is logged as an error with `where`, and
/// false is returned; otherwise true.
template <class Fn>
bool Guarded(std::string_view where, Fn&& fn) {
  try {
    fn();
    return true;
  } catch (...) {
    Debug::LogCurrentException(where);
    return false;
  }
}

}  // namespace engine
