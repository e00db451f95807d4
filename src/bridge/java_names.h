// Names of the Java side of the application, as the bridge looks them up.
#pragma once

namespace java_names {

inline constexpr const char* kCreativeWrapper = "com/queltoworks/wrapper/CreativeWrapper";
inline constexpr const char* kFirebaseWrapper = "com/queltoworks/library/FirebaseWrapper";
inline constexpr const char* kNoArguments = "()V";
inline constexpr const char* kOneString = "(Ljava/lang/String;)V";

}  // namespace java_names
