/*
 * Starts the headless application over the test's own asset folder and then sets up the store's
 * key; init comes last because it looks for key files among those assets.
 */
#include "service_test.h"

#include "services/userdata/quelto_user_data.h"

void ServiceTest::SetUp() {
  test_support::AppOptions options;
  options.assetsDir = assets_.path();
  app_ = std::make_unique<test_support::AppHarness>(options);
  QueltoUserData::init();
}

void ServiceTest::addPicture(const std::string& path, int width, int height) {
  ASSERT_TRUE(test_support::writePicture(assets_.path(), path, width, height)) << path;
}

void ServiceTest::addSound(const std::string& path, double seconds) {
  ASSERT_TRUE(test_support::writeSound(assets_.path(), path, seconds)) << path;
}
