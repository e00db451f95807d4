/*
 * Maps key codes to static lowercase names; values outside the enumeration give "other".
 */
#include "engine/input/events.h"

namespace engine {

const char* keyName(KeyCode key) {
  switch (key) {
    case KeyCode::Back:
      return "back";
    case KeyCode::Menu:
      return "menu";
    case KeyCode::Other:
      return "other";
  }
  return "other";
}

}  // namespace engine
