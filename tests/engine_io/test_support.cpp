/*
 * Builds the scratch folders, files and zip archives the tests work on, and captures log lines and
 * trace events. Each capture installs its own sink for the whole process when built and puts the
 * former one back when destroyed, so nested captures must end in reverse order. Log lines stop at
 * the capture, while trace events also travel on to the former sink.
 */
#include "test_support.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <zip.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace engine::test {

// A failed ASSERT returns from this function only; the calling test is marked as failed but goes
// on.
void writeZip(const std::string& path, const std::vector<ZipEntry>& entries) {
  zipFile z = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
  ASSERT_NE(z, nullptr);
  for (const auto& e : entries) {
    // Minizip wants the checksum of the plain data before any is written when an entry has a
    // password. The negative window size selects raw deflate, as zip entries carry no zlib header.
    zip_fileinfo info{};
    ASSERT_EQ(
        zipOpenNewFileInZip3(z, e.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr,
                             e.compressed ? Z_DEFLATED : 0, e.compressed ? 9 : 0, 0, -MAX_WBITS,
                             DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY, e.password,
                             e.password ? crc32(0, reinterpret_cast<const Bytef*>(e.data.data()),
                                                static_cast<uInt>(e.data.size()))
                                        : 0),
        ZIP_OK);
    ASSERT_EQ(zipWriteInFileInZip(z, e.data.data(), static_cast<unsigned>(e.data.size())), ZIP_OK);
    ASSERT_EQ(zipCloseFileInZip(z), ZIP_OK);
  }
  ASSERT_EQ(zipClose(z, nullptr), ZIP_OK);
}

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "nolu-io-XXXXXX").string();
  // mkdtemp replaces the X characters in place, so it needs the string's own writable buffer.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ec;
  // A test may have made the folder read-only, which would stop the removal. Errors go to ec
  // because a destructor must not throw.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ec);
  std::filesystem::remove_all(path_, ec);
}

void writeFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  if (!out) throw std::runtime_error("cannot write " + path);
}

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  // Copies the raw buffer, so whitespace and zero bytes survive. A file that cannot be opened
  // reads as an empty string.
  out << in.rdbuf();
  return out.str();
}

LogCapture::LogCapture()
    : previous_(setLogSink([this](const std::string& line) { lines_.push_back(line); })) {}

LogCapture::~LogCapture() { setLogSink(previous_); }

size_t LogCapture::countContaining(const std::string& part) const {
  size_t n = 0;
  // A line adds at most one, however often it contains the part.
  for (const auto& line : lines_) n += line.find(part) != std::string::npos;
  return n;
}

TraceCapture::TraceCapture(std::string kind)
    : kind_(std::move(kind)), previous_(trace::setSink([this](nlohmann::json event) {
        // The event is stored before it is moved on. One without "ev" counts as having an empty
        // kind.
        if (event.value("ev", "") == kind_) events_.push_back(event);
        if (previous_) previous_(std::move(event));
      })) {}

TraceCapture::~TraceCapture() { trace::setSink(previous_); }

}  // namespace engine::test
