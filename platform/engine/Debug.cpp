/*
 * Sends each log line through one method, Write, which fills an entry and hands it to the console,
 * the log file, the listeners and the in-memory capture, in that order. The sinks, their switches
 * and the captured lines sit in one process-wide state behind L(), which the query and setup calls
 * use directly. Transform turns rich-text tags into colours or strips them for the console, while
 * the other sinks get the text as given.
 */
#include "platform/engine/Debug.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>

#include "platform/engine/Object.h"

namespace engine {

namespace {
// Queries for errors include exceptions: an exception is an error line of its own kind.
bool Matches(LogType have, LogType want) {
  return have == want || (want == LogType::Error && have == LogType::Exception);
}
struct LogState {
  std::vector<LogEntry> lines;
  bool capture = true;
  bool console = true;
  std::unique_ptr<std::ofstream> file;
  // Each listener's function lives apart from the map, so that a write can hold the ones it
  // calls (a snapshot in a kept list) without copying them.
  std::map<int, std::shared_ptr<std::function<void(const LogEntry&)>>> listeners;
  std::vector<std::shared_ptr<std::function<void(const LogEntry&)>>> calling;
  int nextListener = 0;
  bool inListener = false;
  // The entry a write fills (its text keeps its room from line to line); a write made while
  // another is under way (a listener that logs) uses an entry of its own.
  LogEntry scratch;
  bool writing = false;
};
LogState& L() {
  static LogState s;
  return s;
}

bool IsTerminal() {
  static const bool tty = isatty(fileno(stdout)) != 0;
  return tty;
}

// Finds the end of a tag starting at text[i] == '<', or npos when it is not a tag we know.
size_t TagEnd(std::string_view text, size_t i, std::string_view& tagName, std::string_view& value, bool& closing) {
  size_t end = text.find('>', i);
  if (end == std::string_view::npos) return end;
  std::string_view inner = text.substr(i + 1, end - i - 1);
  closing = !inner.empty() && inner.front() == '/';
  if (closing) inner.remove_prefix(1);
  size_t eq = inner.find('=');
  // Without an '=', eq is npos and the whole inner text is the name. With color=#ff0000 between
  // the brackets, the name is color and the value #ff0000.
  tagName = inner.substr(0, eq);
  value = eq == std::string_view::npos ? std::string_view() : inner.substr(eq + 1);
  static const char* known[] = {"color", "b", "i", "size", "u", "s", "material", "quad"};
  for (const char* k : known)
    if (tagName == k) return end;
  return std::string_view::npos;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Turns a colour value, with or without double quotes, into an escape sequence: red gives code 31
// and #ff8000 gives 38;2;255;128;0. Characters after the sixth digit are ignored, so an alpha pair
// has no effect.
std::string ColorCode(std::string_view v) {
  static const std::map<std::string_view, int> named = {
      {"red", 31}, {"green", 32}, {"yellow", 33}, {"blue", 34}, {"magenta", 35}, {"cyan", 36},
      {"white", 37}, {"black", 30}, {"orange", 33}, {"grey", 90}, {"gray", 90}};
  if (!v.empty() && v.front() == '"') v.remove_prefix(1);
  if (!v.empty() && v.back() == '"') v.remove_suffix(1);
  if (auto it = named.find(v); it != named.end()) return "\033[" + std::to_string(it->second) + "m";
  if (v.size() >= 7 && v[0] == '#') {
    int r = HexDigit(v[1]) * 16 + HexDigit(v[2]);
    int g = HexDigit(v[3]) * 16 + HexDigit(v[4]);
    int b = HexDigit(v[5]) * 16 + HexDigit(v[6]);
    if (r >= 0 && g >= 0 && b >= 0)
      return "\033[38;2;" + std::to_string(r) + ";" + std::to_string(g) + ";" + std::to_string(b) + "m";
  }
  return "";
}

std::string Transform(std::string_view text, bool terminal) {
  std::string out;
  out.reserve(text.size());
  std::vector<std::string> stack;  // active styles, to restore after a closing tag
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '<') {
      std::string_view tag, value;
      bool closing = false;
      size_t end = TagEnd(text, i, tag, value, closing);
      if (end != std::string_view::npos) {
        if (terminal) {
          if (!closing) {
            std::string code = tag == "color" ? ColorCode(value) : tag == "b" ? "\033[1m" : tag == "i" ? "\033[3m" : "";
            // An opening tag is pushed even when its code is empty, as for size, so that its
            // closing tag pops its own entry and not the style around it.
            stack.push_back(code);
            out += code;
          } else {
            if (!stack.empty()) stack.pop_back();
            // Code 0 switches off all styles at once, so the ones still open are sent again.
            // Closing an i tag inside a b tag sends the reset, then bold.
            out += "\033[0m";
            for (auto& s : stack) out += s;
          }
        }
        i = end;
        continue;
      }
    }
    out += text[i];
  }
  if (terminal && !stack.empty()) out += "\033[0m";
  return out;
}
}  // namespace

void Debug::Write(LogType type, std::string_view text, const Object* context) {
  LogState& s = L();
  LogEntry own;
  // A listener that logs re-enters this method while the outer entry is still being passed round;
  // refilling scratch would change the text under the remaining listeners.
  const bool nested = s.writing;
  LogEntry& e = nested ? own : s.scratch;
  struct Writing {
    LogState& s;
    bool was;
    ~Writing() { s.writing = was; }
  } writing{s, nested};
  s.writing = true;
  e.type = type;
  e.text.assign(text);
  (void)context;
  if (s.console) {
    FILE* f = type == LogType::Log ? stdout : stderr;
    std::string shown = Transform(e.text, IsTerminal());
    if (IsTerminal() && type != LogType::Log)
      shown = (type == LogType::Warning ? "\033[33m" : "\033[31m") + shown + "\033[0m";
    std::fprintf(f, "%s\n", shown.c_str());
    std::fflush(f);
  }
  // A stream whose write failed tests false, so later lines skip the file and still reach the
  // other sinks.
  if (s.file && *s.file) {
    // Indexed by the value of LogType: the order must follow the enum, and a new type needs an
    // entry.
    static const char* prefix[] = {"", "Warning: ", "Error: ", "Error: "};
    *s.file << prefix[static_cast<int>(type)] << e.text << '\n';
    s.file->flush();
  }
  // Lines logged by a listener skip this block; otherwise a listener that logs would call itself
  // without end.
  if (!s.listeners.empty() && !s.inListener) {
    s.inListener = true;
    // The listeners of the moment of the write, in the order they were added: one removed or
    // added by a listener meanwhile is still called, or not yet. No write nests here.
    s.calling.clear();
    // Sharing ownership keeps a function alive while it runs, even if it removes itself. Ids grow,
    // so the map's key order is the order of adding.
    for (auto& [id, fn] : s.listeners) s.calling.push_back(fn);
    for (const auto& fn : s.calling) {
      try {
        (*fn)(e);
      } catch (...) {
      }
    }
    s.calling.clear();
    s.inListener = false;
  }
  // Comes after the listeners, so a line logged by a listener lands in the capture ahead of the
  // line that caused it.
  if (s.capture) s.lines.push_back(e);
}

void Debug::Log(std::string_view text, const Object* context) { Write(LogType::Log, text, context); }
void Debug::LogWarning(std::string_view text, const Object* context) { Write(LogType::Warning, text, context); }
void Debug::LogError(std::string_view text, const Object* context) { Write(LogType::Error, text, context); }
void Debug::LogException(const std::exception& e, const Object* context) {
  Write(LogType::Exception, e.what(), context);
}

// Rethrows the exception being handled to learn its type and message; with none being handled, the
// bare throw would end the program through std::terminate.
void Debug::LogCurrentException(std::string_view where) {
  std::string what;
  try {
    throw;
  } catch (const std::exception& e) {
    what = e.what();
  } catch (...) {
    what = "unknown exception";
  }
  Write(LogType::Exception, what + "\n  (in " + std::string(where) + ")", nullptr);
}

// Refers to the live capture, not a copy: the next logged line may move its elements, and
// ClearCapture empties it.
const std::vector<LogEntry>& Debug::Lines() { return L().lines; }

std::vector<std::string> Debug::Texts(LogType type) {
  std::vector<std::string> out;
  for (auto& e : L().lines)
    if (Matches(e.type, type)) out.push_back(e.text);
  return out;
}

bool Debug::Contains(std::string_view fragment) {
  for (auto& e : L().lines)
    if (e.text.find(fragment) != std::string::npos) return true;
  return false;
}

bool Debug::Contains(LogType type, std::string_view fragment) {
  for (auto& e : L().lines)
    if (Matches(e.type, type) && e.text.find(fragment) != std::string::npos) return true;
  return false;
}

// With two errors and one exception captured, Error counts 3 and Exception counts 1.
size_t Debug::Count(LogType type) {
  size_t n = 0;
  for (auto& e : L().lines) n += Matches(e.type, type);
  return n;
}

void Debug::ClearCapture() { L().lines.clear(); }
void Debug::SetCaptureEnabled(bool enabled) { L().capture = enabled; }
void Debug::SetConsoleEnabled(bool enabled) { L().console = enabled; }

bool Debug::OpenLogFile(const std::string& path) {
  errno = 0;
  auto f = std::make_unique<std::ofstream>(path, std::ios::out | std::ios::trunc);
  if (!*f) {
    // Saved before the message is built, since the calls made there may change errno.
    const int error = errno;
    LogError("Could not open the log file " + path + " (" + (error != 0 ? std::strerror(error) : "unknown reason") + ")");
    return false;
  }
  // Replacing the pointer destroys the previous stream and closes its file. A failed open returns
  // earlier, so the old log file stays in use.
  L().file = std::move(f);
  return true;
}

void Debug::CloseLogFile() { L().file.reset(); }

int Debug::AddListener(std::function<void(const LogEntry&)> listener) {
  int id = ++L().nextListener;
  L().listeners[id] = std::make_shared<std::function<void(const LogEntry&)>>(std::move(listener));
  L().calling.reserve(L().listeners.size());
  return id;
}
void Debug::RemoveListener(int id) { L().listeners.erase(id); }

std::string Debug::RenderForTerminal(std::string_view text) { return Transform(text, true); }
std::string Debug::StripTags(std::string_view text) { return Transform(text, false); }

}  // namespace engine
