/*
 * Turns the command-line words into one filled options struct, or into an error text at the first
 * word it cannot accept. ParseOptions walks the list once; an option that needs a value pulls in
 * the following word, and numbers go through ParseNumber, which wants the whole text to be a
 * number. Limits on one option are tested as it is read, while rules that join two options wait
 * for the end of the list. Usage repeats the options, limits and defaults as plain text, so a
 * change to them has to be made there too.
 */
#include "app/HostOptions.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace app {

namespace {
// True only when the whole text is one number of type T. On false, out may already be changed:
// "12abc" stores 12 before the rest is found wanting, so callers parse into a local and copy it
// only on success.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
  if (text.empty()) return false;
  if constexpr (std::is_floating_point_v<T>) {
    size_t used = 0;
    try {
      // std::stod throws on text without a number and on values outside double's range, hence the
      // catch. It also reads "inf" and "nan", which the finite test below turns away.
      out = static_cast<T>(std::stod(text, &used));
    } catch (...) {
      return false;
    }
    return used == text.size() && std::isfinite(out);
  } else {
    // from_chars takes no leading blanks and no plus sign, and no minus for an unsigned T, so "-1"
    // for --seed fails here. A value too large for T gives an error code instead of wrapping.
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size();
  }
}
}  // namespace

std::string Usage() {
  return "Usage: chaincrawl [options]\n"
         "  --headless           run without a window; the autoplay bot plays\n"
         "  --autoplay           the autoplay bot plays in the window too\n"
         "  --realtime           pace frames at the target rate instead of as fast as possible\n"
         "  --data-dir DIR       folder for saved data (default: the user's data folder)\n"
         "  --frames N           stop after N frames\n"
         "  --seconds S          stop after S seconds of simulated real time\n"
         "  --levels N           stop after N levels have been played\n"
         "  --seed N             seed of the shared random generator\n"
         "  --dt S               frame delta in seconds, 0.0001 to 1 (default 1/60)\n"
         "  --config-server URL  address of the publisher's configuration server\n"
         "  --log-file FILE      write every log line to FILE\n"
         "  --events-file FILE   write one JSON line per analytics event to FILE\n"
         "  --size WxH           the window's size in pixels, 100x100 to 8192x8192 (default 540x960)\n"
         "  --screenshot FILE    write the last frame as a PNG picture to FILE\n"
         "  --screenshot-scene FILE  with --screenshot: write where the chain parts, the player, the\n"
         "                       buttons and the level bar's text are in the picture, as JSON, to FILE\n"
         "  --screenshot-on NAME with --screenshot: end the run in the first frame the object NAME\n"
         "                       is active (a screen opens) and write that frame\n"
         "  --scene NAME         start in the scene NAME instead of the boot scene\n"
         "  --debug-entry E      apply the debug panel entry E (Category/Label or Category/Label=value)\n"
         "                       once a debug configuration opens the panel; may be repeated\n"
         "  --help               show this text\n";
}

ParseResult ParseOptions(const std::vector<std::string>& args) {
  HostOptions o;
  auto fail = [](std::string e) { return ParseResult{std::nullopt, std::move(e)}; };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Steps i on to the next word, so the loop does not read that word again as an option. The
    // word is taken as it stands, even with leading dashes; at the end of the list out stays
    // untouched.
    auto value = [&](std::string& out) -> bool {
      if (i + 1 >= args.size()) return false;
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--autoplay") {
      o.autoplay = true;
    } else if (a == "--realtime") {
      o.realtime = true;
    } else if (a == "--help" || a == "-h") {
      // Help does not end the parsing: a bad option after it still gives an error result.
      o.help = true;
    } else if (a == "--data-dir") {
      if (!value(v) || v.empty()) return fail("--data-dir needs a folder");
      o.dataDir = v;
    } else if (a == "--frames") {
      long n = 0;
      if (!value(v) || !ParseNumber(v, n) || n < 0) return fail("--frames needs a whole number >= 0");
      // 0 is accepted and is not the same as leaving the option out, which keeps the optional
      // empty.
      o.frames = n;
    } else if (a == "--seconds") {
      double s = 0;
      if (!value(v) || !ParseNumber(v, s) || s < 0) return fail("--seconds needs a number >= 0");
      o.seconds = s;
    } else if (a == "--levels") {
      int n = 0;
      if (!value(v) || !ParseNumber(v, n) || n < 1) return fail("--levels needs a whole number >= 1");
      o.levels = n;
    } else if (a == "--seed") {
      unsigned n = 0;
      if (!value(v) || !ParseNumber(v, n)) return fail("--seed needs a whole number >= 0");
      o.seed = n;
    } else if (a == "--dt") {
      double s = 0;
      // Below a ten-thousandth of a second the frame count of any run explodes, and time sums
      // lose their precision.
      if (!value(v) || !ParseNumber(v, s) || s < MinFrameDelta || s > 1)
        return fail("--dt needs a number from 0.0001 to 1");
      o.dt = s;
    } else if (a == "--config-server") {
      if (!value(v) || v.empty()) return fail("--config-server needs an address");
      o.configServer = v;
    } else if (a == "--log-file") {
      if (!value(v) || v.empty()) return fail("--log-file needs a file");
      o.logFile = v;
    } else if (a == "--events-file") {
      if (!value(v) || v.empty()) return fail("--events-file needs a file");
      o.eventsFile = v;
    } else if (a == "--screenshot") {
      if (!value(v) || v.empty()) return fail("--screenshot needs a file");
      o.screenshot = v;
    } else if (a == "--screenshot-scene") {
      if (!value(v) || v.empty()) return fail("--screenshot-scene needs a file");
      o.screenshotScene = v;
    } else if (a == "--screenshot-on") {
      // An object's name: printable, and not blank (a name of spaces names nothing a screen has).
      if (!value(v) || v.find_first_not_of(' ') == std::string::npos ||
          !std::all_of(v.begin(), v.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x20 && c != 0x7f; }))
        return fail("--screenshot-on needs the name of a screen object, as in UpgradesScreen");
      o.screenshotOn = v;
    } else if (a == "--size") {
      // The helper has to run first, since it fills v; without a value x is npos and the test
      // below fails before substr is reached. For "540x960" x is 3, giving "540" and "960". "540x"
      // leaves an empty height and "540x960x2" a height of "960x2", and ParseNumber refuses both.
      const size_t x = value(v) ? v.find('x') : std::string::npos;
      int w = 0, h = 0;
      if (x == std::string::npos || !ParseNumber(v.substr(0, x), w) || !ParseNumber(v.substr(x + 1), h) || w < 100 ||
          h < 100 || w > 8192 || h > 8192)
        return fail("--size needs a width and a height from 100 to 8192, as in 540x960");
      o.windowWidth = w;
      o.windowHeight = h;
    } else if (a == "--scene") {
      // A scene is a content file: its name is letters, digits, '_' and '-' only.
      if (!value(v) || v.empty() || v.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-") !=
                                        std::string::npos)
        return fail("--scene needs a scene name (letters, digits, '_' and '-')");
      o.scene = v;
    } else if (a == "--debug-entry") {
      if (!value(v) || v.find('/') == std::string::npos) return fail("--debug-entry needs Category/Label[=value]");
      // Entries pile up in the order given, whereas the other options that take a value keep the
      // last one when repeated.
      o.debugEntries.push_back(v);
    } else {
      return fail("unknown option '" + a + "'");
    }
  }
  // Tested after the loop so that the two options may come in either order.
  if (!o.screenshotScene.empty() && o.screenshot.empty()) return fail("--screenshot-scene needs --screenshot");
  if (!o.screenshotOn.empty() && o.screenshot.empty()) return fail("--screenshot-on needs --screenshot");
  return ParseResult{o, {}};
}

}  // namespace app
