// The project's own JNI declarations lay the JNI's tables out as the JNI does (checked as this
// file compiles).
#include "engine/platform/jni_fallback/jni.h"
#include "jni_layout_checks.h"
