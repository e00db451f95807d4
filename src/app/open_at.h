// A host's shortcut past the splash: the desktop's `nolu --start` opens a story page, the end
// page, a game, the parental gate or the menu straight after the launch.
#pragma once

extern "C" {
// Replaces the running scene at once (no transition) with a new scene of the class, e.g.
// "SceneRead03"; story pages and the end page read to the child when readToMe is set, else the
// child reads (the narration shown), as the menu's two reading buttons set them. False (with a
// log line) for a class that is not built.
bool nolu_open_at(const char* sceneClass, bool readToMe);
}
