/*
 * Passes each choice straight to the scrambled store, with no copy in memory.
 */
#include "services/userdata/parent_options.h"

#include "services/userdata/quelto_user_data.h"

namespace {

// These strings name the stored entries; changing one would lose the choice already saved under
// it.
constexpr const char* kRelaxedPlay = "relaxedPlay";
constexpr const char* kReadToMeVoice = "readToMeVoice";

}  // namespace

bool ParentOptions::relaxedPlay() { return QueltoUserData::LoadBoolData(kRelaxedPlay, false); }

void ParentOptions::setRelaxedPlay(bool on) { QueltoUserData::SaveBoolData(kRelaxedPlay, on); }

bool ParentOptions::readToMeVoice() { return QueltoUserData::LoadBoolData(kReadToMeVoice, true); }

void ParentOptions::setReadToMeVoice(bool on) { QueltoUserData::SaveBoolData(kReadToMeVoice, on); }
