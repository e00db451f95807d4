// The slot numbers, in the JNI's function tables, of the functions this project calls (or a test
// fakes), as the JNI fixes them: X(name, slot) for each.
#pragma once

#define NOLU_JNI_ENV_SLOTS(X)   \
  X(GetVersion, 4)              \
  X(FindClass, 6)               \
  X(ExceptionOccurred, 15)      \
  X(ExceptionDescribe, 16)      \
  X(ExceptionClear, 17)         \
  X(DeleteLocalRef, 23)         \
  X(GetStaticMethodID, 113)     \
  X(CallStaticVoidMethodA, 143) \
  X(NewStringUTF, 167)          \
  X(GetStringUTFLength, 168)    \
  X(GetStringUTFChars, 169)     \
  X(ReleaseStringUTFChars, 170) \
  X(ExceptionCheck, 228)
// The whole table has 234 slots.
#define NOLU_JNI_ENV_TABLE_SLOTS 234

#define NOLU_JNI_VM_SLOTS(X) \
  X(DestroyJavaVM, 3)        \
  X(AttachCurrentThread, 4)  \
  X(DetachCurrentThread, 5)  \
  X(GetEnv, 6)
#define NOLU_JNI_VM_TABLE_SLOTS 8
