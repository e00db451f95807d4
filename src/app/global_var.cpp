/*
 * Defines the shared state; the launch fills in the two geometry values.
 */
#include "app/global_var.h"

int GlobalVar::resultsGame = 0;
int GlobalVar::resultsScore = 0;
int GlobalVar::resultsStar = 0;
int GlobalVar::resultsType = 0;
int GlobalVar::language = 0;
engine::Size GlobalVar::winSize;
engine::Vec2 GlobalVar::relativeSize;
