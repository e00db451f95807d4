// nolu-assets: makes the asset pack from content/, checks a pack against the manifest, and packs
// it into one zip.
#include <cairo.h>

#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "check.h"
#include "contact_sheet.h"
#include "desktop_icons.h"
#include "fonts.h"
#include "generate.h"
#include "image_io.h"
#include "loudness_command.h"
#include "manifest.h"
#include "render.h"
#include "speech.h"
#include "story_places.h"
#include "story_preview.h"
#include "zip_pack.h"

namespace fs = std::filesystem;

namespace {

// Returns 2 so that a command can end with "return usage()"; a run that fails exits with 1
// instead.
int usage() {
  std::fprintf(
      stderr,
      "usage: nolu-assets generate [--content DIR] [--pages FILE] --out DIR [--threads N]\n"
      "                            [--only TEXT]\n"
      "       nolu-assets check DIR|ZIP... [--manifest FILE] [--loudness]\n"
      "         (several: the pack as --assets lays them, the first holding a file wins)\n"
      "       nolu-assets preview --page N --out FILE.png [--content DIR] [--pages FILE]\n"
      "       nolu-assets icons --out DIR --name NAME\n"
      "       nolu-assets sheet SCENE OUT.png [--content DIR] [--pages FILE]\n"
      "       nolu-assets loudness FILE... [--from SECONDS] [--to SECONDS]\n"
      "       nolu-assets zip DIR OUT.zip\n"
      "--pages: the story pages' layout (default " NOLU_STORY_PAGES ")\n");
  return 2;
}

// Stops one short of the end so that a value always follows the name; a name given last without a
// value therefore yields the fallback. The first match wins. The result points into argv or is the
// fallback itself, so the caller frees nothing but must keep the fallback alive while using it.
const char* option(int argc, char** argv, const char* name, const char* fallback) {
  for (int i = 2; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], name) == 0) return argv[i + 1];
  return fallback;
}

bool flag(int argc, char** argv, const char* name) {
  for (int i = 2; i < argc; ++i)
    if (std::strcmp(argv[i], name) == 0) return true;
  return false;
}

// Locations are the leading arguments up to the first one starting with a dash, so they have to
// come before the options: "check a b --loudness" checks a and b. Their order is kept, since
// checkPack gives earlier ones precedence.
int check(int argc, char** argv) {
  std::vector<std::string> locations;
  for (int i = 2; i < argc && argv[i][0] != '-'; ++i) locations.emplace_back(argv[i]);
  if (locations.empty()) return usage();
  // The fallback is the text of a temporary path. That temporary lives until the end of the full
  // statement, by which time manifestPath has made its own copy, so the pointer from option must
  // not be stored in a variable instead.
  const fs::path manifestPath =
      option(argc, argv, "--manifest", (fs::path(NOLU_CONTENT_DIR) / "manifest.json").c_str());
  const auto manifest = assetgen::Manifest::load(manifestPath);
  const auto report = assetgen::checkPack(manifest, locations);
  for (const auto& f : report.fromOverlay) std::printf("studio's file: %s\n", f.c_str());
  for (const auto& f : report.unused)
    std::printf("unused (no such file in the pack): %s\n", f.c_str());
  for (const auto& f : report.missing) std::printf("missing: %s\n", f.c_str());
  for (const auto& f : report.wrongSize) std::printf("wrong size: %s\n", f.c_str());
  for (const auto& f : report.wrongSheet) std::printf("wrong sheet: %s\n", f.c_str());
  for (const auto& f : report.undecodable) std::printf("undecodable: %s\n", f.c_str());
  for (const auto& f : report.tooLong) std::printf("too long: %s\n", f.c_str());
  for (const auto& f : report.wrongLoudness) std::printf("wrong loudness: %s\n", f.c_str());
  for (const auto& f : report.wrongWordTimes) std::printf("wrong word times: %s\n", f.c_str());
  // The flag only adds the list of measured values; wrong loudness is printed above with or
  // without it.
  if (flag(argc, argv, "--loudness"))
    for (const auto& [file, lufs] : report.loudness)
      std::printf("%7.1f LUFS  %s\n", lufs, file.c_str());
  std::printf(
      "%zu files checked (%zu from the studio): %zu missing, %zu wrong size, %zu wrong sheet, "
      "%zu undecodable, %zu too long, %zu wrong loudness, %zu wrong word times\n",
      manifest.entries().size(), report.fromOverlay.size(), report.missing.size(),
      report.wrongSize.size(), report.wrongSheet.size(), report.undecodable.size(),
      report.tooLong.size(), report.wrongLoudness.size(), report.wrongWordTimes.size());
  // The exit status follows the report as a whole, so a script can test it without reading the
  // printed lines.
  return report.ok() ? 0 : 1;
}

// The content's manifest with the story parts placed on their pages, and the drawings set up to
// read the content and letter pictures.
assetgen::Manifest loadForDrawing(const fs::path& content, const nlohmann::json& pages) {
  // The content folder and the fonts are set for the whole process rather than carried in the
  // returned manifest, so this has to run before composePage or contactSheet draws.
  auto manifest = assetgen::Manifest::load(content / "manifest.json");
  assetgen::placeStoryParts(manifest, pages);
  assetgen::setContentDir(content);
  std::string fonts[3];
  for (const auto& entry : manifest.entries())
    if (entry.kind == assetgen::Entry::Kind::Font) {
      // A font entry without a source makes at() throw, which main reports as a failed run.
      const std::string source = entry.data.at("source");
      // Slot 0 is Arial, slot 1 Marker Felt and slot 2 takes every other font, so with several of
      // those the last in manifest order stays. A slot with no entry is passed on as an empty
      // string.
      fonts[entry.file == "fonts/Arial.ttf"        ? 0
            : entry.file == "fonts/MarkerFelt.ttf" ? 1
                                                   : 2] = source;
    }
  assetgen::Fonts::load(fonts[0], fonts[1], fonts[2]);
  return manifest;
}

int preview(int argc, char** argv) {
  const fs::path content = option(argc, argv, "--content", NOLU_CONTENT_DIR);
  const char* out = option(argc, argv, "--out", nullptr);
  // A missing --page becomes 0, and so does text that atoi cannot read; the range check below
  // turns both away along with pages past 12.
  const int page = std::atoi(option(argc, argv, "--page", "0"));
  if (!out || page < 1 || page > 12) return usage();
  // The same layout is used twice, first to place the story parts in the manifest and then to
  // compose the page, so the two agree.
  const auto pages = assetgen::readStoryPages(option(argc, argv, "--pages", NOLU_STORY_PAGES));
  const auto manifest = loadForDrawing(content, pages);
  cairo_surface_t* surface = assetgen::composePage(manifest, pages, page);
  assetgen::writePng(surface, out);
  // The surface belongs to this function once composePage returns it, and it is released only
  // after the PNG has been written.
  cairo_surface_destroy(surface);
  return 0;
}

int sheet(int argc, char** argv) {
  // Scene and output file are taken by position, straight after the command and ahead of any
  // option. The count is tested first, so argv[2] and argv[3] exist when their first characters
  // are read.
  if (argc < 4 || argv[2][0] == '-' || argv[3][0] == '-') return usage();
  const auto manifest =
      loadForDrawing(option(argc, argv, "--content", NOLU_CONTENT_DIR),
                     assetgen::readStoryPages(option(argc, argv, "--pages", NOLU_STORY_PAGES)));
  cairo_surface_t* surface = assetgen::contactSheet(manifest, argv[2]);
  assetgen::writePng(surface, argv[3]);
  cairo_surface_destroy(surface);
  return 0;
}

}  // namespace

// Picks the command by its first argument and turns its outcome into the exit status: 0 for
// success, 1 for an exception or a failed check, 2 for wrong usage. A command whose condition also
// tests the argument count, such as zip, drops through to the usage text at the end when the count
// is wrong.
int main(int argc, char** argv) {
  if (argc < 2) return usage();
  const std::string command = argv[1];
  // Every command runs inside this block, so the code below it can throw a standard exception from
  // any depth and still end in one line on stderr.
  try {
    if (command == "check") return check(argc, argv);
    if (command == "preview") return preview(argc, argv);
    if (command == "icons") {
      const char* out = option(argc, argv, "--out", nullptr);
      const char* name = option(argc, argv, "--name", nullptr);
      if (!out || !name) return usage();
      assetgen::writeDesktopIcons(out, name);
      return 0;
    }
    if (command == "sheet") return sheet(argc, argv);
    if (command == "loudness") return assetgen::loudnessCommand(argc, argv);
    if (command == "zip" && argc == 4) {
      assetgen::zipPack(argv[2], argv[3]);
      return 0;
    }
    // Takes six arguments by position and an optional seventh number, passed as -1 when it is left
    // out.
    if (command == "speak" && (argc == 8 || argc == 9))
      return assetgen::speakToStdout(argv[2], argv[3], std::atoi(argv[4]), std::atoi(argv[5]),
                                     std::atoi(argv[6]), argv[7],
                                     argc == 9 ? std::atoi(argv[8]) : -1);
    if (command == "generate") {
      assetgen::GenerateOptions options;
      options.content = option(argc, argv, "--content", NOLU_CONTENT_DIR);
      const char* out = option(argc, argv, "--out", nullptr);
      // Tested before it is assigned, because a null pointer cannot be turned into a path or
      // string.
      if (!out) return usage();
      options.out = out;
      options.threads = static_cast<unsigned>(std::atoi(option(argc, argv, "--threads", "0")));
      options.only = option(argc, argv, "--only", "");
      options.pages = option(argc, argv, "--pages", NOLU_STORY_PAGES);
      assetgen::generatePack(options);
      return 0;
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "nolu-assets: %s\n", e.what());
    return 1;
  }
  return usage();
}
