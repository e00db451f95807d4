/*
 * Closes a game once: it silences the game, stops its actions and opens the next scene, passing a
 * result on through globals.
 */
#include "scenes/games/game_exit.h"

#include "app/global_var.h"
#include "scenes/common/scene_change.h"
#include "services/audio/quelto_audio.h"
#include "services/progress/progress_record.h"

namespace games {

void GameExit::leave(engine::Layer& game, const WayOut& way, ExitReason reason,
                     const GameResult& result) {
  // Set before anything else happens, so a second call has no effect, whatever its reason.
  if (left_) return;
  left_ = true;
  if (way.musicBeforeEffects) {
    QueltoAudio::stopBackgroundMusic();
    QueltoAudio::stopAllEffects();
  } else {
    QueltoAudio::stopAllEffects();
    QueltoAudio::stopBackgroundMusic();
  }
  game.stopAllActions();
  if (reason == ExitReason::Menu) {
    scenes::replaceScene("SceneMenu", engine::TransitionKind::Fade, way.seconds);
    return;
  }
  // Comes after stopAllEffects(), which would otherwise cut the ring off.
  if (way.ringForResult) QueltoAudio::playEffect("sfx/timering", false, false);
  GlobalVar::resultsGame = result.game;
  GlobalVar::resultsScore = result.score;
  GlobalVar::resultsStar = result.stars;
  GlobalVar::resultsType = result.type;
  // Only a finished run is recorded; the menu branch has returned already.
  progress::ProgressRecord::gameFinished(result.game, result.stars, result.score);
  scenes::replaceScene("SceneResult", way.toResult, way.seconds);
}

}  // namespace games
