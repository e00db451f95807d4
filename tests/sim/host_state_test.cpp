// What the host shows of the application (trace times, node tree, settings, pictures, web view)
// and what it leaves behind.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/audio/audio_player.h"
#include "engine/base/clock.h"
#include "engine/base/trace.h"
#include "engine/headless/headless_audio.h"
#include "engine/io/files.h"
#include "engine/io/settings_store.h"
#include "engine/io/texture_cache.h"
#include "engine/nodes/web_view.h"
#include "engine/platform/platform.h"
#include "engine/scene/director.h"
#include "engine/scene/transition.h"
#include "host_fixture.h"

namespace simtest {
namespace {

using engine::Director;

// Frame 1 is 0.01667 s and becomes 0.017; frame 2 is 0.03333 s and becomes 0.033. Events from the
// engine's trace and those recorded through the host must get the same stamp.
TEST_F(HostTest, EventsAreStampedWithTheVirtualTimeToThreeDecimals) {
  start(engine::Scene::create);
  const std::pair<int64_t, double> cases[] = {{0, 0}, {1, 0.017}, {2, 0.033}, {90, 1.5}};
  for (auto [frame, t] : cases) {
    host->until(frame / 60.0);
    // Moving to the frame may trace events of its own; without this the count of two below would
    // not hold.
    host->clearEvents();
    engine::trace::emit("mark");
    host->record({{"ev", "note"}});
    ASSERT_EQ(host->events().size(), 2u);
    for (const auto& e : host->events()) EXPECT_EQ(e["t"].get<double>(), t) << e;
  }
}

// Events can be traced before anyone listens. Handing the kept ones over first gives the listener
// the whole sequence in order.
TEST_F(HostTest, ListenerSeesEachEventAsItHappens) {
  start(engine::Scene::create);
  host->clearEvents();
  engine::trace::emit("before");
  std::vector<std::string> seen;
  host->setListener([&seen](const nlohmann::json& e) { seen.push_back(e["ev"]); });
  engine::trace::emit("one");
  host->record({{"ev", "two"}});
  EXPECT_EQ(seen, (std::vector<std::string>{"before", "one", "two"}))
      << "what was kept before the listener came is handed to it first";
}

// The tag is the mark by which the dump tests tell one scene from another, as both have the same
// shape.
engine::ScenePtr sceneWithTaggedLayer(int tag) {
  auto scene = engine::Scene::create();
  auto layer = engine::Layer::create();
  layer->setTag(tag);
  scene->addChild(layer);
  return scene;
}

// Tools that read the dump rely on these field names, so the test asks that each is present, and
// compares values just for the type and the tag.
TEST_F(HostTest, DumpGivesTheRunningScenesTree) {
  start([] { return sceneWithTaggedLayer(7); });
  host->advanceFrames(1);
  nlohmann::json tree = host->dump();
  EXPECT_EQ(tree["type"], "Scene");
  for (const char* field : {"type", "name", "tag", "z", "pos", "anchor", "size", "scale", "rot",
                            "opacity", "color", "visible", "flip", "children"}) {
    EXPECT_TRUE(tree.contains(field)) << field;
  }
  ASSERT_EQ(tree["children"].size(), 1u);
  EXPECT_EQ(tree["children"][0]["type"], "Layer");
  EXPECT_EQ(tree["children"][0]["tag"], 7);
}

// During a fade the director runs the transition, which wraps the real scenes. The dump has to
// look through it: halfway through the 1 s fade it already shows tag 2, and it shows the same once
// the fade is over.
TEST_F(HostTest, DumpDuringATransitionGivesTheIncomingScene) {
  start([] { return sceneWithTaggedLayer(1); });
  host->advanceFrames(1);
  Director::instance().replaceScene(
      engine::TransitionScene::create(engine::TransitionKind::Fade, 1, sceneWithTaggedLayer(2)));
  host->advance(0.5);
  ASSERT_TRUE(Director::instance().isInTransition());
  EXPECT_EQ(host->dump()["children"][0]["tag"], 2);
  host->advance(1);
  EXPECT_FALSE(Director::instance().isInTransition());
  EXPECT_EQ(host->dump()["children"][0]["tag"], 2);
}

TEST_F(HostTest, DumpWithoutASceneIsNull) {
  // The host is built directly because start would also launch the application and so give it a
  // scene.
  host = std::make_unique<engine::headless::Host>(
      engine::headless::Options{{folders.assets()}, folders.data()});
  EXPECT_TRUE(host->dump().is_null());
}

// The data folder given here is two levels deep and does not exist yet, so it has to be created on
// the way.
TEST_F(HostTest, SettingsAreTheStoresEntriesKeptInTheDataFolder) {
  const std::string data = folders.data() + "/nested/deeper";
  host =
      std::make_unique<engine::headless::Host>(engine::headless::Options{{folders.assets()}, data});
  // The store is shared by the whole process and is pointed at the data folder by the host, so the
  // host must exist before anything is set.
  auto& store = engine::SettingsStore::instance();
  store.setBool("MUSIC", false);
  store.setInt("count", 3);
  store.setString("name", "Bayuseta");
  nlohmann::json expected = {{"MUSIC", {{"type", "bool"}, {"value", false}}},
                             {"count", {{"type", "int"}, {"value", 3}}},
                             {"name", {{"type", "string"}, {"value", "Bayuseta"}}}};
  EXPECT_EQ(host->settings(), expected);
  EXPECT_EQ(std::filesystem::path(store.path()).parent_path(), std::filesystem::path(data));
  // The file is there right after the values are set, with no separate call to save them.
  EXPECT_TRUE(std::filesystem::exists(store.path()));
}

TEST_F(HostTest, PicturesAreDecodedForReal) {
  ASSERT_TRUE(writePng(folders.assets() + "/gfx/good.png", 3, 2));
  std::string png = *engine::files::readAll(folders.assets() + "/gfx/good.png");
  // The header (and so the size) is intact, the picture data is not.
  writeFile(folders.assets() + "/gfx/cut.png", png.substr(0, 40));
  start(engine::Scene::create);
  auto good = engine::TextureCache::instance().addImage("gfx/good.png");
  ASSERT_NE(good, nullptr);
  EXPECT_EQ(good->width, 3);
  EXPECT_EQ(good->height, 2);
  EXPECT_EQ(engine::TextureCache::instance().addImage("gfx/cut.png"), nullptr);
}

// Each report has its own address, so the result shows which handler got which one. The addresses
// need not match: a finish is passed on even though the start named another page.
TEST_F(HostTest, WebReportsReachTheRunningWebView) {
  start([] {
    auto scene = engine::Scene::create();
    auto web = engine::WebView::create();
    web->setOnShouldStartLoading([](engine::WebView*, const std::string& url) {
      probe("should-start", {{"url", url}});
      // Returning true allows the load to begin.
      return true;
    });
    web->setOnDidFinishLoading([](engine::WebView*, const std::string& url) {
      probe("finished", {{"url", url}});
    });
    web->setOnDidFailLoading([](engine::WebView*, const std::string& url) {
      probe("failed", {{"url", url}});
    });
    scene->addChild(web);
    return scene;
  });
  host->advanceFrames(1);
  host->clearEvents();
  host->webStart("https://a.test/x");
  host->webFinish("https://a.test/y");
  host->webFail("https://a.test/z");
  std::vector<std::string> seen;
  for (const auto& e : eventsOf("probe")) {
    seen.push_back(e["what"].get<std::string>() + " " + e["url"].get<std::string>());
  }
  EXPECT_EQ(seen,
            (std::vector<std::string>{"should-start https://a.test/x", "finished https://a.test/y",
                                      "failed https://a.test/z"}));
}

// A report with nobody to receive it must leave one line in the log instead of failing.
TEST_F(HostTest, WebReportsWithoutAWebViewAreLogged) {
  start(engine::Scene::create);
  host->clearEvents();
  host->webFinish("https://a.test/");
  ASSERT_EQ(eventsOf("log").size(), 1u);
  EXPECT_NE(eventsOf("log")[0]["text"].get<std::string>().find("no web view"), std::string::npos);
}

// Much of the engine's state lives in objects shared by the whole process. A host that left any of
// it behind would let one test change the next, so each piece is checked after the host is gone.
TEST_F(HostTest, DestructorRestoresTheEngine) {
  ASSERT_TRUE(writePng(folders.assets() + "/gfx/good.png", 3, 2));
  start();
  // Puts a picture in the cache, so that the size of 0 checked later shows it was emptied and not
  // merely unused.
  engine::TextureCache::instance().addImage("gfx/good.png");
  host->advance(1);
  host.reset();
  EXPECT_FALSE(engine::trace::active());
  EXPECT_EQ(Director::instance().runningScene(), nullptr);
  EXPECT_EQ(Director::instance().view(), nullptr);
  // The pointer form of the cast gives null for any other type, so this says that the headless
  // player is no longer installed.
  EXPECT_EQ(dynamic_cast<engine::headless::HeadlessAudio*>(&engine::AudioPlayer::backend()),
            nullptr);
  EXPECT_EQ(engine::TextureCache::instance().size(), 0u);
  EXPECT_TRUE(engine::files::searchPaths().empty());
  EXPECT_EQ(engine::clock::now(), 0);
  // A second host starts from the beginning.
  start();
  // Frames were run by the first host, so a count of 0 shows that nothing carried over.
  EXPECT_EQ(host->frames(), 0);
  EXPECT_FALSE(host->ended());
}

}  // namespace
}  // namespace simtest
