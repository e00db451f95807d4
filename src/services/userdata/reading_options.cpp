/*
 * Loads and saves the reader's options through QueltoUserData, with a range check on both sides
 * for the language and the page: a stored value out of range reads as the default, and a bad
 * argument is refused before anything is saved. The language also lives in GlobalVar::language,
 * which applyAtLaunch fills from the store and setStoryLanguage keeps in step with later changes.
 */
#include "services/userdata/reading_options.h"

#include "app/custom_var.h"
#include "app/global_var.h"
#include "engine/base/log.h"
#include "services/userdata/quelto_user_data.h"

namespace {

constexpr const char* kLanguageKey = "storyLanguage";
constexpr const char* kWordMarkingKey = "wordMarking";
constexpr const char* kLastPageKey = "lastPage";
constexpr int kNoPage = 0;

bool isLanguage(int value) {
  return value == ReadingOptions::kIndonesian || value == ReadingOptions::kEnglish;
}

// Both ends count: 0 passes, so setLastPage(0) forgets the page, while -1 and numScene + 1 fail.
bool isPage(int value) { return value >= kNoPage && value <= CustomVar::numScene; }

}  // namespace

int ReadingOptions::storyLanguage() {
  int stored = QueltoUserData::LoadIntData(kLanguageKey, kIndonesian);
  return isLanguage(stored) ? stored : kIndonesian;
}

void ReadingOptions::setStoryLanguage(int language) {
  if (!isLanguage(language)) {
    // Asking storyLanguage() here makes the log name the language still in force, default
    // included.
    engine::log("ReadingOptions: no story language %d; kept %d", language, storyLanguage());
    return;
  }
  QueltoUserData::SaveIntData(kLanguageKey, language, QueltoUserData::ownFillerIndex);
  GlobalVar::language = language;
}

void ReadingOptions::applyAtLaunch() { GlobalVar::language = storyLanguage(); }

bool ReadingOptions::wordMarking() { return QueltoUserData::LoadBoolData(kWordMarkingKey, false); }

void ReadingOptions::setWordMarking(bool on) {
  QueltoUserData::SaveBoolData(kWordMarkingKey, on, QueltoUserData::ownFillerIndex);
}

int ReadingOptions::lastPage() {
  int stored = QueltoUserData::LoadIntData(kLastPageKey, kNoPage);
  return isPage(stored) ? stored : kNoPage;
}

void ReadingOptions::setLastPage(int page) {
  if (!isPage(page)) {
    engine::log("ReadingOptions: no story page %d; kept %d", page, lastPage());
    return;
  }
  QueltoUserData::SaveIntData(kLastPageKey, page, QueltoUserData::ownFillerIndex);
}
