/*
 * Overwrites the shared game, audio, resource and user-data state by direct assignment, with no
 * lock, so no other thread may be using it during the call.
 */
#include "app_state.h"

#include "app/custom_var.h"
#include "app/global_var.h"
#include "services/audio/quelto_audio.h"
#include "services/res/quelto_res.h"
#include "services/userdata/quelto_user_data.h"

namespace test_support {

// State left out of this list carries over into the next test of the same process.
void resetAppState() {
  CustomVar::numScene = 12;
  CustomVar::showNaration = true;
  CustomVar::playVoice = false;
  CustomVar::autoPlay = false;
  CustomVar::dyNextPrev = 0;
  GlobalVar::resultsGame = 0;
  GlobalVar::resultsScore = 0;
  GlobalVar::resultsStar = 0;
  GlobalVar::resultsType = 0;
  GlobalVar::language = 0;
  GlobalVar::winSize = {};
  GlobalVar::relativeSize = {};
  QueltoAudio::_MusicID = -1;
  QueltoAudio::_EffectsID.clear();
  QueltoAudio::_autoLanguage = true;
  QueltoRes::respath.clear();
  QueltoUserData::_raw.clear();
}

}  // namespace test_support
