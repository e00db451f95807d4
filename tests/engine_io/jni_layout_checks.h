// Compile-time checks of the JNI declarations included before this header: every function the
// project uses at its slot of the JNI's tables (jni_slots.h), and the tables and values of the
// JNI's sizes.
#pragma once

#include <cstddef>

#include "engine/platform/jni_fallback/jni_slots.h"

#define NOLU_CHECK_SLOT(table, name, slot) \
  static_assert(offsetof(table, name) == (slot) * sizeof(void*), #name " is not at slot " #slot);
#define NOLU_CHECK_ENV_SLOT(name, slot) NOLU_CHECK_SLOT(JNINativeInterface_, name, slot)
#define NOLU_CHECK_VM_SLOT(name, slot) NOLU_CHECK_SLOT(JNIInvokeInterface_, name, slot)
NOLU_JNI_ENV_SLOTS(NOLU_CHECK_ENV_SLOT)
NOLU_JNI_VM_SLOTS(NOLU_CHECK_VM_SLOT)
static_assert(sizeof(JNINativeInterface_) == NOLU_JNI_ENV_TABLE_SLOTS * sizeof(void*));
static_assert(sizeof(JNIInvokeInterface_) == NOLU_JNI_VM_TABLE_SLOTS * sizeof(void*));
static_assert(sizeof(jvalue) == 8 && sizeof(jint) == 4 && sizeof(jlong) == 8);
