// The JDK's jni.h has every function the project uses at the slot its own declarations give it
// (checked as this file compiles).
#include <jni.h>

#include "jni_layout_checks.h"
