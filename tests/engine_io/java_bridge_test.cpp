/*
 * Covers static Java calls made while no VM is attached. A call has its signature compared with
 * its arguments, is traced, and goes to the handler registered under the same class and method
 * name; a call that fits no handler ends in a log line. The handlers sit in a table shared by the
 * process, which the fixture empties after each test.
 */
#include "engine/platform/java_bridge.h"

#include <gtest/gtest.h>

#include "test_support.h"

namespace engine {
namespace {

using nlohmann::json;
using test::LogCapture;
using test::TraceCapture;

constexpr const char* kWrapper = "com/queltoworks/wrapper/CreativeWrapper";
constexpr const char* kAnalytics = "com/queltoworks/library/FirebaseWrapper";

class JavaBridgeTest : public ::testing::Test {
 protected:
  // Handlers capture locals of the test by reference, so none may stay registered once the test
  // has returned.
  void TearDown() override { jni::clearHostMethods(); }
};

TEST_F(JavaBridgeTest, WithoutAVMTheHostMethodGetsTheArguments) {
  ASSERT_EQ(jni::attachedVM(), nullptr);
  TraceCapture java("java");
  std::vector<jni::Arg> received;
  size_t tracedBefore = 0;
  jni::registerHostMethod(kAnalytics, "logScreen", [&](const std::vector<jni::Arg>& args) {
    received = args;
    // Counting the events inside the handler shows the order: one is already there, so the call is
    // traced before the handler runs.
    tracedBefore = java.events().size();
  });
  jni::callStaticVoidMethod(kAnalytics, "logScreen", "(Ljava/lang/String;)V", {"SceneMenu"});
  EXPECT_EQ(received, std::vector<jni::Arg>{"SceneMenu"});
  EXPECT_EQ(tracedBefore, 1u);
  ASSERT_EQ(java.events().size(), 1u);
  json e = java.events()[0];
  // "ev" holds the event kind that TraceCapture has already matched. Without it the whole object
  // can be compared, so an unexpected extra field fails too.
  e.erase("ev");
  EXPECT_EQ(e, (json{{"class", kAnalytics},
                     {"method", "logScreen"},
                     {"sig", "(Ljava/lang/String;)V"},
                     {"args", {"SceneMenu"}}}));
}

TEST_F(JavaBridgeTest, ArgumentsOfEveryKindReachTheHostAndTheTrace) {
  TraceCapture java("java");
  std::vector<jni::Arg> received;
  jni::registerHostMethod("a/B", "m", [&](const auto& args) { received = args; });
  // 0.5 has an exact binary form, so the float equals the double in the expected JSON.
  std::vector<jni::Arg> args = {std::string("x"), 3, true, 0.5f};
  jni::callStaticVoidMethod("a/B", "m", "(Ljava/lang/String;IZF)V", args);
  EXPECT_EQ(received, args);
  EXPECT_EQ(java.events()[0]["args"], (json{"x", 3, true, 0.5}));
}

TEST_F(JavaBridgeTest, AMissingMethodLogsOneLineAndDoesNothing) {
  TraceCapture java("java");
  LogCapture logs;
  bool called = false;
  jni::registerHostMethod(kWrapper, "showMore", [&](const auto&) { called = true; });
  jni::callStaticVoidMethod(kWrapper, "showRate", "()V");
  EXPECT_FALSE(called);
  EXPECT_EQ(logs.lines(),
            std::vector<std::string>{std::string("java: no method ") + kWrapper + ".showRate()V"});
  // The call is traced even though nobody handles it.
  EXPECT_EQ(java.events().size(), 1u);
}

TEST_F(JavaBridgeTest, ASignatureThatDoesNotFitTheArgumentsIsRefused) {
  struct Case {
    const char* sig;
    std::vector<jni::Arg> args;
  };
  // The cases cover a wrong number of arguments, int and bool swapped (neither converts to the
  // other), an object type other than String, a result other than void, and malformed signatures.
  const std::vector<Case> cases = {
      {"()V", {1}},
      {"(I)V", {}},
      {"(I)V", {true}},
      {"(Z)V", {1}},
      {"(F)V", {std::string("1")}},
      {"(Ljava/lang/Object;)V", {std::string("x")}},
      {"(Ljava/lang/String;)I", {std::string("x")}},
      {"()", {}},
      {"V", {}},
      {"(I)VV", {1}},
  };
  bool called = false;
  // With a handler in place, only the signature check can be what stops the call.
  jni::registerHostMethod("a/B", "m", [&](const auto&) { called = true; });
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sig);
    LogCapture logs;
    jni::callStaticVoidMethod("a/B", "m", c.sig, c.args);
    EXPECT_FALSE(called);
    EXPECT_EQ(logs.countContaining("do not match"), 1u);
  }
}

TEST_F(JavaBridgeTest, AHandlerMayReplaceTheHostMethods) {
  int calls = 0;
  // The handler empties the table it was called from, and the running call must survive that. The
  // second call then finds no handler and logs one line.
  jni::registerHostMethod("a/B", "m", [&](const auto&) {
    ++calls;
    jni::clearHostMethods();
  });
  jni::callStaticVoidMethod("a/B", "m", "()V");
  LogCapture logs;
  jni::callStaticVoidMethod("a/B", "m", "()V");
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(logs.lines().size(), 1u);
}

}  // namespace
}  // namespace engine
