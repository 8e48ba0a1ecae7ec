/*
 * Turns argv into an AppOptions, stopping at the first argument it can't use. ParseAppOptions
 * walks the arguments once, and two local lambdas fetch what follows a flag: one takes the text as
 * it is, the other runs it through ParseNumber. Save slots go through ParseSaveSlot instead. On
 * false, out may be partly filled, so only the message in error is of use.
 */
#include "app/AppOptions.h"

#include <charconv>
#include <cstring>

#include "game/core/PlayerData.h"

namespace app {
namespace {
bool ParseNumber(const char* text, uint64_t& out) {
  // The whole text must be digits: for "12x" from_chars stops at the x, short of end, and the text
  // is refused. A minus sign, a leading space or a number beyond 64 bits fails too.
  const char* end = text + std::strlen(text);
  auto [ptr, ec] = std::from_chars(text, end, out);
  return ec == std::errc() && ptr == end && ptr != text;
}

// "SLOT=VALUE": a slot of the save's int slots, and a whole number that may be negative.
bool ParseSaveSlot(const std::string& text, SaveSlot& out) {
  const size_t equals = text.find('=');
  if (equals == std::string::npos) return false;
  const char* begin = text.data();
  const char* middle = begin + equals;
  const char* end = begin + text.size();
  // Each side must be used up to its last character: "3=-5" gives key 3 and value -5, while "3=",
  // "=5" and "3=5x" are refused.
  auto [keyEnd, keyError] = std::from_chars(begin, middle, out.key);
  auto [valueEnd, valueError] = std::from_chars(middle + 1, end, out.value);
  return keyError == std::errc() && keyEnd == middle && middle != begin && valueError == std::errc() &&
         valueEnd == end && middle + 1 != end && out.key >= 0 && out.key < game::PlayerData::DATA_KEY::MAX;
}
}  // namespace

const char* AppUsage() {
  return "usage: orvane [--headless | --offscreen] [--frames N] [--seed S] [--data-dir DIR]\n"
         "              [--input FILE]... [--save-slot SLOT=VALUE]... [--screenshot FILE] [--scene NAME]\n"
         "              [--language ja|en] [--log] [--overdraw]\n";
}

bool ParseAppOptions(int argc, const char* const* argv, AppOptions& out, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    const std::string flag = argv[i];
    auto value = [&](std::string& into) {
      // An empty value would quietly mean "not given": the real data folder, no script.
      if (i + 1 >= argc || argv[i + 1][0] == '\0') {
        error = flag + " needs a value";
        return false;
      }
      // Moves i onto the value, so the loop's own ++i goes on to the next flag. In "--frames
      // --log" the text --log is taken as the number and refused.
      into = argv[++i];
      return true;
    };
    auto number = [&](std::optional<uint64_t>& into) {
      std::string text;
      if (!value(text)) return false;
      uint64_t n = 0;
      if (!ParseNumber(text.c_str(), n)) {
        error = flag + " needs a whole number, not \"" + text + "\"";
        return false;
      }
      into = n;
      return true;
    };
    bool ok = true;
    if (flag == "--headless")
      out.headless = true;
    else if (flag == "--offscreen")
      out.offscreen = true;
    else if (flag == "--log")
      out.log = true;
    else if (flag == "--overdraw")
      out.overdraw = true;
    else if (flag == "--help" || flag == "-h")
      out.help = true;
    else if (flag == "--frames")
      ok = number(out.frames);
    else if (flag == "--seed")
      ok = number(out.seed);
    else if (flag == "--data-dir")
      ok = value(out.dataDir);
    else if (flag == "--input")
      ok = value(out.inputFiles.emplace_back());
    else if (flag == "--save-slot") {
      std::string text;
      ok = value(text);
      // Testing ok first means a missing value adds no slot.
      if (ok && !ParseSaveSlot(text, out.saveSlots.emplace_back())) {
        error = flag + " needs SLOT=VALUE with a slot from 0 to " +
                std::to_string(game::PlayerData::DATA_KEY::MAX - 1) + ", not \"" + text + "\"";
        return false;
      }
    } else if (flag == "--screenshot")
      ok = value(out.screenshotFile);
    else if (flag == "--scene")
      ok = value(out.scene);
    else if (flag == "--language") {
      ok = value(out.language);
      if (ok && out.language != "ja" && out.language != "en") {
        error = flag + " needs ja or en, not \"" + out.language + "\"";
        return false;
      }
    } else {
      error = "unknown flag: " + flag;
      return false;
    }
    if (!ok) return false;
  }
  // Checked after the loop, so the order of the two flags doesn't matter.
  if (out.headless && out.offscreen) {
    error = "--headless and --offscreen exclude each other";
    return false;
  }
  if (out.headless && out.overdraw) {
    error = "--overdraw needs a drawn frame: use --offscreen or a window";
    return false;
  }
  return true;
}

}  // namespace app
