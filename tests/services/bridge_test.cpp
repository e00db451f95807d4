#include "app/global_var.h"
#include "bridge/creative_wrapper_calls.h"
#include "bridge/quelto_analytics.h"
#include "engine/platform/java_bridge.h"
#include "service_test.h"

namespace {

class BridgeTest : public ServiceTest {
 protected:
  // Records the calls that reach the host's stand-ins for the Java methods.
  void record(const std::string& cls, const std::string& method) {
    engine::jni::registerHostMethod(cls, method, [this, method](const auto& args) {
      std::string call = method;
      // Only string arguments can be recorded, as std::get fails on another type. One call with
      // "SceneMenu" gives "logScreen SceneMenu".
      for (const auto& arg : args) call += " " + std::get<std::string>(arg);
      calls_.push_back(call);
    });
  }
  std::vector<std::string> calls_;
};

TEST_F(BridgeTest, TheJavaMethodsAreCalledByClassNameAndSignature) {
  const std::string wrapper = "com/queltoworks/wrapper/CreativeWrapper";
  const std::string firebase = "com/queltoworks/library/FirebaseWrapper";
  for (const char* method : {"showRate", "showMore", "showMail"}) record(wrapper, method);
  record(firebase, "logScreen");
  GlobalVar::jniShowRate();
  GlobalVar::jniShowMore();
  GlobalVar::jniShowMail();
  QueltoAnalytics::logScreen("SceneMenu");
  EXPECT_EQ(calls_,
            (std::vector<std::string>{"showRate", "showMore", "showMail", "logScreen SceneMenu"}));
  auto java = app().events("java");
  ASSERT_EQ(java.size(), 4u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(java[i]["class"], wrapper);
    EXPECT_EQ(java[i]["sig"], "()V");
  }
  EXPECT_EQ(java[3]["class"], firebase);
  EXPECT_EQ(java[3]["sig"], "(Ljava/lang/String;)V");
  EXPECT_EQ(java[3]["args"], nlohmann::json::array({"SceneMenu"}));
}

TEST_F(BridgeTest, AMissingJavaMethodIsLoggedAndTheCallerGoesOn) {
  engine::jni::clearHostMethods();
  showRate();
  QueltoAnalytics::logScreen("SceneMenu");
  EXPECT_EQ(app().events("java").size(), 2u);
  EXPECT_GE(app().logLines().size(), 2u);
}

}  // namespace
