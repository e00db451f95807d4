/*
 * Turns the command line into an Options value, or into one error text for the person. Arguments
 * are read from left to right and the first mistake ends the reading, so the caller must look at
 * error before using options. Values with a form of their own, the window size and the start
 * place, are checked here; files and folders are not opened.
 */
#include "platform/desktop/options.h"

#include <charconv>
#include <string_view>

#include "platform/desktop/start_scene.h"

namespace desktop {

namespace {

// "WxH" with both sides whole numbers from 1 to 16384.
bool parseWindowSize(std::string_view text, engine::Size& out) {
  // Cuts at the first x: "1280x720" gives 1280 and 720, while "1280x720x2" fails because its
  // second side is "720x2".
  const auto x = text.find('x');
  if (x == std::string_view::npos) return false;
  int w = 0, h = 0;
  auto side = [](std::string_view s, int& v) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // from_chars stops at the first character that does not fit, so only reaching the end proves
    // the whole side was a number. An empty side or one too large for an int comes back as an
    // error code.
    return ec == std::errc() && end == s.data() + s.size() && v >= 1 && v <= 16384;
  };
  if (!side(text.substr(0, x), w) || !side(text.substr(x + 1), h)) return false;
  // Written only when both sides are good, so a refused size leaves the caller's value as it was.
  out = engine::Size(static_cast<float>(w), static_cast<float>(h));
  return true;
}

}  // namespace

ParsedOptions parseOptions(int argc, const char* const* argv) {
  ParsedOptions out;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // Takes the next argument whatever it looks like and moves i past it, so the loop does not
    // read it as an option. On false the error is already set and the caller just returns.
    auto value = [&](std::string& into) {
      if (i + 1 >= argc) {
        out.error = std::string(arg) + " needs a value";
        return false;
      }
      into = argv[++i];
      return true;
    };
    if (arg == "--help" || arg == "-h") {
      // Reading goes on after --help, so a mistake later in the line is still reported.
      out.options.help = true;
    } else if (arg == "--version") {
      out.options.version = true;
    } else if (arg == "--fullscreen") {
      out.options.fullscreen = true;
    } else if (arg == "--mute") {
      out.options.mute = true;
    } else if (arg == "--start") {
      if (!value(out.options.start)) return out;
      // The result is dropped and only the name is kept; main parses it again, knowing that it is
      // valid.
      if (!parseStartScene(out.options.start)) {
        out.error =
            "--start wants menu, page1 ... page12 (page1-read-to-me ...), end, game1 ... "
            "game4 or parents, not \"" +
            out.options.start + "\"";
        return out;
      }
    } else if (arg == "--assets") {
      std::string location;
      if (!value(location)) return out;
      // Each --assets adds a location in the order given, whereas repeating another option that
      // takes a value replaces the earlier one.
      out.options.assets.push_back(location);
    } else if (arg == "--data") {
      if (!value(out.options.dataDir)) return out;
    } else if (arg == "--script") {
      if (!value(out.options.script)) return out;
    } else if (arg == "--frame-log") {
      if (!value(out.options.frameLog)) return out;
    } else if (arg == "--record") {
      if (!value(out.options.recordFile)) return out;
    } else if (arg == "--window") {
      std::string size;
      if (!value(size)) return out;
      if (!parseWindowSize(size, out.options.window)) {
        out.error = "--window wants WIDTHxHEIGHT, e.g. 1280x720, not \"" + size + "\"";
        return out;
      }
      out.options.windowGiven = true;
    } else {
      out.error = "unknown option \"" + std::string(arg) + "\"";
      return out;
    }
  }
  return out;
}

// One string literal, printed after an error as well as for --help. An option added to
// parseOptions needs its line here too.
const char* usage() {
  return "usage: nolu [--start PLACE] [--mute] [--fullscreen] [--window WxH]\n"
         "            [--assets DIR|ZIP]... [--data DIR] [--script FILE] [--frame-log FILE]\n"
         "            [--record FILE] [--help] [--version]\n"
         "  --start PLACE  open at once at: menu, page1 ... page12 (the child reads),\n"
         "                 page1-read-to-me ... page12-read-to-me, end, game1 ... game4, or\n"
         "                 parents (the parents' area, behind its gate)\n"
         "  --mute         no sound at all this time\n"
         "  --assets DIR   the packaged files (gfx/, sfx/, voice_id/, fonts/, internal/), a "
         "folder\n"
         "                 or a zip; several: the first holding a file wins; default:\n"
         "                 ../share/nolu-bayuseta beside the program, else\n"
         "                 $XDG_DATA_DIRS/nolu-bayuseta\n"
         "  --data DIR     the writable folder (default: $XDG_DATA_HOME/nolu-bayuseta, else\n"
         "                 ~/.local/share/nolu-bayuseta)\n"
         "  --window WxH   window size, to try other screen shapes (default 1024x768)\n"
         "  --fullscreen   fill the screen (F11 switches; the choice is remembered)\n"
         "  --script FILE  play a nolu-sim script in the window at its frames (- reads standard\n"
         "                 input), the trace on standard output; ends with the script\n"
         "  --frame-log FILE  one JSON line per frame shown: t, work_ms, scene, dropped\n"
         "  --record FILE  write the session, as played, as a script nolu-sim replays\n"
         "  --help         this text\n"
         "  --version      the program's version\n";
}

}  // namespace desktop
