// Every sound of the book: effects, narration lines and the looping background music.
// A sound name has no extension ("sfx/touch" is the file sfx/touch.ogg under the resource root);
// a name under "sfx/" missing from the main folder is looked for in the voice folder
// "sfx/voices_id". Effects follow the "EFFECT" switch and the main theme the "MUSIC" switch (plain
// bools of the settings store, default true). The ids of started effects are tracked until they
// end or are stopped, so that a scene can stop or pause all of them at once.
// A scene that has left, running on during its transition, neither starts nor stops a sound: its
// closing stopped its own, and what plays now belongs to the next scene.
// All of it runs on the main thread, the end-of-sound handler too.
#pragma once

#include <string>
#include <vector>

class QueltoAudio {
 public:
  // Id of the background music; -1 when none.
  static int _MusicID;
  // Ids of effects started and not yet ended or stopped, in start order.
  static std::vector<int> _EffectsID;
  // Enables the voice-folder fallback.
  static bool _autoLanguage;

  // Plays an effect at full volume; the id, or -1 when nothing plays (missing sound, effects
  // off). raw: plays <name>.ogg as it stands, without lookup, switch or root.
  static int playEffect(const std::string& name, bool loop, bool raw);
  // The volume has no effect: every effect plays at full volume.
  static int playEffect(const std::string& name, float volume, bool loop, bool raw);
  static void preloadEffect(const std::string& name, bool raw);
  static void unloadEffect(const std::string& name, bool raw);
  static void stop(int id);
  // Stops every tracked effect (not the music) and forgets them.
  static void stopAllEffects();
  static void pauseAllEffects();
  static void resumeAllEffects();

  // Plays <root><name>.ogg as the background music, in place of one still playing; checks
  // neither the file nor the switch.
  static void playBackgroundMusic(const std::string& name, bool loop);
  // The looping "sfx/theme", unless a music is already set or the music switch is off.
  static void playMainTheme();
  static void stopBackgroundMusic();
  static void pauseBackgroundMusic();
  static void resumeBackgroundMusic();
  static bool isBackgroundMusicPlaying();

  static bool isMusicEnabled();
  static void setMusicEnabled(bool on);
  static bool isEffectEnabled();

  // name + ".ogg".
  static std::string getFullPath(const std::string& name);
  // 1: in the main folder (or the fallback is off), 2: in the voice folder, 0: nowhere (logged
  // "path/format SALAH!"). path ends in ".ogg".
  static int isSFXExist(const std::string& path);
  // The voice-folder path of a main-folder path: "sfx/06Bayuseta.ogg" gives
  // "<root>sfx/voices_id/06Bayuseta.ogg".
  static std::string getNewPath(const std::string& path);
};
