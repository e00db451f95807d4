#include "generate.h"

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <fstream>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "fonts.h"
#include "image_io.h"
#include "loudness.h"
#include "manifest.h"
#include "mastering.h"
#include "music.h"
#include "ogg_writer.h"
#include "render.h"
#include "speech.h"
#include "story_places.h"
#include "story_preview.h"
#include "synth.h"
#include "thread_pool.h"

namespace assetgen {

namespace fs = std::filesystem;

namespace {

nlohmann::json readJson(const fs::path& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  return nlohmann::json::parse(in);
}

// Files appear whole or not at all: written beside, then renamed.
fs::path partPath(const fs::path& path) { return path.string() + ".part"; }
void finish(const fs::path& path) { fs::rename(partPath(path), path); }

void copyFile(const fs::path& from, const fs::path& to) {
  fs::copy_file(from, partPath(to), fs::copy_options::overwrite_existing);
  finish(to);
}

class Progress {
 public:
  Progress(size_t total, bool quiet) : total_(total), quiet_(quiet), tty_(isatty(1) != 0) {}
  void step() {
    const size_t done = ++done_;
    if (quiet_) return;
    std::lock_guard lock(mutex_);
    const size_t percent = done * 100 / total_;
    if (tty_) {
      std::printf("\rnolu-assets: %zu/%zu files (%zu%%)", done, total_, percent);
      if (done == total_) std::printf("\n");
      std::fflush(stdout);
    } else if (percent / 10 != shown_ / 10 || done == total_) {
      shown_ = percent;
      std::printf("nolu-assets: %zu/%zu files (%zu%%)\n", done, total_, percent);
      std::fflush(stdout);
    }
  }

 private:
  size_t total_;
  bool quiet_;
  bool tty_;
  std::atomic<size_t> done_{0};
  size_t shown_ = 0;
  std::mutex mutex_;
};

cairo_surface_t* previewPicture(const Manifest& manifest, const nlohmann::json& pages,
                                const Entry& entry) {
  cairo_surface_t* page = composePage(manifest, pages, entry.data.at("page").get<int>());
  cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, entry.width, entry.height);
  cairo_t* cr = cairo_create(out);
  // The page inside a rounded white mount, a few pixels in from the picture's edge so that the
  // chooser's frame never touches it; the page's corners are cut to the mount's.
  const double margin = 6, radius = 12;
  const double mw = entry.width - 2 * margin, mh = entry.height - 2 * margin;
  cairo_save(cr);
  roundedRect(cr, margin, margin, mw, mh, radius);
  cairo_clip(cr);
  const double scale = std::max(mw / 1024.0, mh / 768.0);
  cairo_translate(cr, margin + (mw - 1024 * scale) / 2, margin + (mh - 768 * scale) / 2);
  cairo_scale(cr, scale, scale);
  cairo_set_source_surface(cr, page, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_paint(cr);
  cairo_restore(cr);
  roundedRect(cr, margin + 2, margin + 2, mw - 4, mh - 4, radius - 2);
  setColour(cr, Rgb::hex(0xffffff));
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  roundedRect(cr, margin - 0.5, margin - 0.5, mw + 1, mh + 1, radius);
  setColour(cr, kInk);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  cairo_destroy(cr);
  cairo_surface_destroy(page);
  cairo_surface_flush(out);
  return out;
}

// The story's lines by language: {"id": narration.json, "en": narration_en.json}.
using StoryLines = std::map<std::string, nlohmann::json>;

const std::string& narrationLine(const StoryLines& lines, const std::string& language,
                                 const nlohmann::json& d) {
  const auto found = lines.find(language);
  if (found == lines.end()) throw std::runtime_error("no story text in \"" + language + "\"");
  const auto page = std::to_string(d.at("page").get<int>());
  const auto line = std::to_string(d.at("line").get<int>());
  return found->second.at(page).at(line).get_ref<const std::string&>();
}

void writeText(const std::string& text, const fs::path& path) {
  std::ofstream out(path, std::ios::binary);
  out << text << "\n";
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

void makeEntry(const Entry& entry, const Manifest& manifest, const nlohmann::json& pages,
               const StoryLines& narration, const GenerateOptions& options) {
  const fs::path path = options.out / entry.file;
  fs::create_directories(path.parent_path());
  const auto& d = entry.data;
  switch (entry.kind) {
    case Entry::Kind::Picture: {
      cairo_surface_t* surface =
          entry.make == "preview" ? previewPicture(manifest, pages, entry) : renderPicture(entry);
      if (entry.isJpeg())
        writeJpeg(surface, partPath(path), 92);
      else
        writePng(surface, partPath(path));
      cairo_surface_destroy(surface);
      break;
    }
    case Entry::Kind::Sound: {
      std::vector<float> samples;
      const std::string name = d.value("sound", entry.file);
      if (entry.make == "effect") {
        samples = synthEffect(d.at("recipe"));
      } else if (entry.make == "music") {
        samples =
            synthMusic(d.at("tune"), d.at("seconds"), d.value("bed", ""), d.value("loop", true));
      } else if (entry.make == "speech") {
        samples = speakAs(d.at("text"), d.at("speaker"), d.value("manner", "say"),
                          d.value("language", "id"));
      } else if (entry.make == "narration") {
        const std::string language = d.value("language", "id");
        const std::string& text = narrationLine(narration, language, d);
        Narration spoken = narrate(text, d.at("max_seconds"), language);
        samples = std::move(spoken.samples);
        const fs::path words = wordTimesPath(path);
        writeText(wordTimesJson(text, spoken.words, samples.size() / double(kSampleRate)).dump(),
                  partPath(words));
        finish(words);
      } else {
        throw std::runtime_error("no way to make the sound " + entry.file);
      }
      if (const auto target = loudnessTargetOf(entry))
        samples = master(std::move(samples), target->lufs, d.value("loop", false));
      writeOgg(samples, partPath(path), name);
      break;
    }
    case Entry::Kind::Font:
      copyFile(d.at("source").get<std::string>(), path);
      copyFile(d.at("licence").get<std::string>(), path.string() + ".license.txt");
      return;
    case Entry::Kind::Text:
      copyFile(options.content / d.at("source").get<std::string>(), path);
      return;
  }
  finish(path);
}

}  // namespace

void generatePack(const GenerateOptions& options) {
  Manifest manifest = Manifest::load(options.content / "manifest.json");
  const auto pages = readStoryPages(options.pages);
  placeStoryParts(manifest, pages);
  const StoryLines narration = {{"id", readJson(options.content / "story" / "narration.json")},
                                {"en", readJson(options.content / "story" / "narration_en.json")}};
  setContentDir(options.content);
  std::string fonts[3];
  for (const auto& entry : manifest.entries()) {
    if (entry.kind != Entry::Kind::Font) continue;
    const std::string source = entry.data.at("source");
    if (entry.file == "fonts/Arial.ttf") fonts[0] = source;
    if (entry.file == "fonts/MarkerFelt.ttf") fonts[1] = source;
    if (entry.file == "fonts/ARLRDBD.TTF") fonts[2] = source;
  }
  Fonts::load(fonts[0], fonts[1], fonts[2]);
  jigsawData();

  std::vector<const Entry*> work;
  for (const auto& entry : manifest.entries())
    if (options.only.empty() || entry.file.find(options.only) != std::string::npos)
      work.push_back(&entry);
  if (work.empty()) return;

  Progress progress(work.size(), options.quiet);
  const unsigned threads = options.threads ? options.threads : std::thread::hardware_concurrency();
  ThreadPool pool(threads);
  // Speech first: the speech engine runs one line at a time, so it sets the pace.
  for (int pass = 0; pass < 2; ++pass)
    for (const Entry* entry : work) {
      const bool spoken = entry->make == "speech" || entry->make == "narration";
      if (spoken != (pass == 0)) continue;
      pool.submit([&, entry] {
        try {
          makeEntry(*entry, manifest, pages, narration, options);
        } catch (const std::exception& e) {
          throw std::runtime_error(entry->file + ": " + e.what());
        }
        progress.step();
      });
    }
  pool.wait();
}

}  // namespace assetgen
