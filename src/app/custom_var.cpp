/*
 * Gives the shared story settings their values at process start.
 */
#include "app/custom_var.h"

int CustomVar::numScene = 12;
bool CustomVar::showNaration = true;
bool CustomVar::playVoice = false;
bool CustomVar::autoPlay = false;
float CustomVar::dyNextPrev = 0;
