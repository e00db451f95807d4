/*
 * Drives the director through scene changes and checks which scene runs, steps, gets input and
 * stays alive in each frame, together with the trace events written on the way. A test installs a
 * first scene, asks for a replacement either between frames or from an action, and then ticks.
 * During a transition the outgoing and incoming scenes both step, and no scene counts as running
 * until it ends. Tests drop their own scene pointers and keep weak ones, so that expiry shows when
 * the director lets go.
 */
#include <string>
#include <thread>

#include "engine/actions/actions.h"
#include "engine_fixture.h"

namespace engine::test {
namespace {

// Separate types, because the trace names an unnamed scene after the class of its layer.
class SceneA : public Layer {};
class SceneB : public Layer {};

class DirectorTest : public EngineTest {};

TEST_F(DirectorTest, RunAndReplaceAreTraced) {
  runScene(std::make_shared<SceneA>());
  auto next = Scene::create();
  next->addChild(std::make_shared<SceneB>());
  Director::instance().replaceScene(TransitionScene::create(TransitionKind::Fade, 1, next));
  // The 1 s fade must finish first, as the running event for the new scene comes at the end of a
  // transition.
  frames(60);
  auto replaces = eventsOf("replace");
  ASSERT_EQ(replaces.size(), 2u);
  EXPECT_EQ(replaces[0]["to"], "SceneA");
  EXPECT_EQ(replaces[0]["transition"], "none");
  EXPECT_EQ(replaces[1]["to"], "SceneB");
  EXPECT_EQ(replaces[1]["transition"], "fade");
  EXPECT_EQ(replaces[1]["duration"], 1.0);
  auto running = eventsOf("running");
  ASSERT_EQ(running.size(), 2u);
  EXPECT_EQ(running[0]["name"], "SceneA");
  EXPECT_EQ(running[1]["name"], "SceneB");
}

// A name that was set wins over the class name.
TEST_F(DirectorTest, ANamedLayerNamesItsScene) {
  auto layer = Layer::create();
  layer->setName("Splash");
  runScene(layer);
  EXPECT_EQ(eventsOf("running").back()["name"], "Splash");
}

// The old scene goes on until the transition's end (its actions run, it gets no input); the new
// one counts from the call.
TEST_F(DirectorTest, TheOldSceneGoesOnUntilTheEndAndTheNewOneStartsAtTheCall) {
  auto oldLayer = std::make_shared<SceneA>();
  auto oldScene = runScene(oldLayer);
  int oldCalls = 0, oldTimer = 0;
  bool outgoingSaidSo = true;
  oldLayer->runAction(RepeatForever::create(CallFunc::create([&] {
    ++oldCalls;
    // The first call happens before the replacement is asked for, so the flag must be false then
    // and true on each later call. One wrong answer sticks until the check.
    outgoingSaidSo = outgoingSaidSo && Director::instance().inOutgoingScene() == (oldCalls > 1);
  })));
  oldLayer->schedule([&](float) { ++oldTimer; }, 0.25f, "timer");
  frames(1);
  ASSERT_EQ(oldCalls, 1);
  std::weak_ptr<Scene> oldWatch = oldScene;
  // The director now holds the scene without help from the test, so the weak pointer shows when it
  // is released.
  oldScene.reset();

  auto newLayer = std::make_shared<SceneB>();
  auto newScene = Scene::create();
  newScene->addChild(newLayer);
  uint64_t ended = 0;
  bool incomingIsOutgoing = false;
  const uint64_t start = Director::instance().frameNumber();
  // Asked for between frames, as a touch handler does.
  newLayer->runAction(Sequence::create({DelayTime::create(0.5f), CallFunc::create([&] {
                                          ended = Director::instance().frameNumber();
                                          incomingIsOutgoing =
                                              Director::instance().inOutgoingScene();
                                        })}));
  Director::instance().replaceScene(
      TransitionScene::create(TransitionKind::PageCurlForward, 1, newScene));
  frames(1);
  EXPECT_TRUE(Director::instance().isInTransition());
  EXPECT_EQ(Director::instance().runningScene(), nullptr);
  frames(58);
  EXPECT_FALSE(oldWatch.expired()) << "the outgoing scene lives until the end";
  EXPECT_TRUE(oldWatch.lock()->isRunning());
  // One tick before the change and 59 since add up to 60 calls; the 0.25 s timer fired in ticks
  // 15, 30, 45 and 60.
  EXPECT_EQ(oldCalls, 60) << "the outgoing scene's actions run on";
  EXPECT_EQ(oldTimer, 4) << "and its timers";
  EXPECT_TRUE(outgoingSaidSo) << "the director tells when the outgoing scene steps";
  EXPECT_EQ(ended - start, 30u);
  EXPECT_FALSE(incomingIsOutgoing);
  EXPECT_FALSE(Director::instance().inOutgoingScene()) << "between frames";
  // The 60th tick since the call completes the 1 s transition, which frees the old scene and makes
  // the new one the running scene.
  frames(1);
  EXPECT_FALSE(Director::instance().isInTransition());
  EXPECT_TRUE(oldWatch.expired());
  EXPECT_EQ(Director::instance().runningScene(), newScene.get());
}

// A scene that has asked for a change, or has been replaced, cannot ask again: the first change
// it asked for is the one that happens.
TEST_F(DirectorTest, EverySceneLeavesOnce) {
  enum class Asker { ItsActions, ItsInput };
  struct Case {
    std::string name;
    Asker asker;
    float secondAsk;  // seconds after the first ask
  };
  const Case cases[] = {
      {"actions, twice in one frame", Asker::ItsActions, 0},
      {"actions, again while it fades out", Asker::ItsActions, 0.1f},
      {"input, twice before a frame", Asker::ItsInput, 0},
  };
  for (const Case& c : cases) {
    // SetUp runs once for the whole test, so each row has to clear the director and the recorded
    // events itself.
    Director::instance().reset();
    events_.clear();
    auto leaving = std::make_shared<SceneA>();
    runScene(leaving);
    auto sceneWith = [](const LayerPtr& layer) {
      auto scene = Scene::create();
      scene->addChild(layer);
      return scene;
    };
    auto first = sceneWith(std::make_shared<SceneB>());
    auto second = sceneWith(Layer::create());
    auto fadeTo = [](ScenePtr next) {
      return TransitionScene::create(TransitionKind::Fade, 0.5f, std::move(next));
    };
    // Starts as true so that a second ask that never runs fails the row.
    bool mayLeaveAgain = true;
    auto askAgain = [&] {
      // Read before the second replaceScene, so it reflects the first ask alone.
      mayLeaveAgain = Director::instance().mayLeave();
      Director::instance().replaceScene(fadeTo(second));
    };
    // A wait of 0 puts both asks in one tick. A wait of 0.1 s puts the second about 6 ticks into
    // the 0.5 s fade, when the old scene's actions still run. The input row asks twice with no
    // tick in between.
    if (c.asker == Asker::ItsActions) {
      leaving->runAction(Sequence::create(
          {CallFunc::create([&] { Director::instance().replaceScene(fadeTo(first)); }),
           DelayTime::create(c.secondAsk), CallFunc::create(askAgain)}));
    } else {
      Director::instance().replaceScene(fadeTo(first));
      askAgain();
    }
    frames(60);
    EXPECT_FALSE(mayLeaveAgain) << c.name;
    EXPECT_EQ(Director::instance().runningScene(), first.get()) << c.name;
    ASSERT_EQ(eventsOf("replace").size(), 2u) << c.name << ": the first run, then one change";
    bool logged = false;
    for (const auto& e : eventsOf("log")) {
      // The refused ask has to leave a log line, not just vanish.
      logged = logged || e["text"].get<std::string>().find("has already left") != std::string::npos;
    }
    EXPECT_TRUE(logged) << c.name;
  }
}

// The action asks in frame 15, and without a transition the new scene is already running once that
// tick returns. Its own action, started in the same callback, must not be stepped in that frame,
// so it ends 30 frames after the call.
TEST_F(DirectorTest, AReplaceFromAnActionTakesEffectAtTheEndOfThatFrame) {
  auto first = runScene(std::make_shared<SceneA>());
  auto nextLayer = std::make_shared<SceneB>();
  auto next = Scene::create();
  next->addChild(nextLayer);
  uint64_t ended = 0, called = 0;
  first->children().front()->runAction(Sequence::create(
      {DelayTime::create(0.25f), CallFunc::create([&] {
         called = Director::instance().frameNumber();
         nextLayer->runAction(Sequence::create({DelayTime::create(0.5f), CallFunc::create([&] {
                                                  ended = Director::instance().frameNumber();
                                                })}));
         Director::instance().replaceScene(next);
       })}));
  frames(15);
  EXPECT_EQ(Director::instance().runningScene(), next.get());
  frames(30);
  EXPECT_EQ(ended - called, 30u);
}

// Ten ticks into a 60 tick fade the incoming scene becomes the outgoing one of a new transition,
// and the first scene is released at once. The middle scene never finishes coming in, so the trace
// has no running event for it.
TEST_F(DirectorTest, AReplaceDuringATransitionCutsItShort) {
  auto first = runScene(std::make_shared<SceneA>());
  std::weak_ptr<Scene> firstWatch = first;
  first.reset();
  auto middle = Scene::create();
  middle->addChild(std::make_shared<SceneB>());
  std::weak_ptr<Scene> middleWatch = middle;
  Director::instance().replaceScene(TransitionScene::create(TransitionKind::Fade, 1, middle));
  middle.reset();
  frames(10);
  auto last = Scene::create();
  last->addChild(Layer::create());
  Director::instance().replaceScene(TransitionScene::create(TransitionKind::TilesUp, 0.5f, last));
  frames(1);
  EXPECT_TRUE(firstWatch.expired());
  EXPECT_EQ(Director::instance().transition()->outScene(), middleWatch.lock().get());
  // With the tick before, this makes 31, enough for the 30 ticks of the second transition.
  frames(30);
  EXPECT_TRUE(middleWatch.expired());
  EXPECT_EQ(Director::instance().runningScene(), last.get());
  auto running = eventsOf("running");
  ASSERT_EQ(running.size(), 2u);
  EXPECT_EQ(running[1]["name"], "Layer");
}

TEST_F(DirectorTest, NoInputReachesScenesDuringATransition) {
  auto layer = std::make_shared<SceneA>();
  runScene(layer);
  int began = 0, keys = 0;
  auto touch = TouchListener::create();
  // Counts the touch and claims it, as the incremented count is above 0.
  touch->onTouchBegan = [&](Touch*, Event*) { return ++began > 0; };
  auto key = KeyboardListener::create();
  key->onKeyReleased = [&](KeyCode, Event*) { ++keys; };
  auto nextLayer = std::make_shared<SceneB>();
  auto next = Scene::create();
  next->addChild(nextLayer);
  auto& dispatcher = Director::instance().eventDispatcher();
  dispatcher.addListenerWithSceneGraphPriority(touch, nextLayer.get());
  dispatcher.addListenerWithSceneGraphPriority(key, nextLayer.get());
  // The listeners sit on the incoming layer, so this covers the scene that will soon be entitled
  // to input, not just the one leaving.
  Director::instance().replaceScene(TransitionScene::create(TransitionKind::Fade, 0.5f, next));
  frames(1);
  dispatcher.touchBegan(0, {10, 10});
  dispatcher.keyReleased(KeyCode::Back);
  EXPECT_EQ(began, 0);
  EXPECT_EQ(keys, 0);
  frames(30);
  // A new touch id, so the result does not depend on the touch that was dropped during the
  // transition.
  dispatcher.touchBegan(1, {10, 10});
  dispatcher.keyReleased(KeyCode::Back);
  EXPECT_EQ(began, 1);
  EXPECT_EQ(keys, 1);
}

// Repeated calls that change nothing leave no event: two stops and a start give two loop events,
// and two calls of end give one exit.
TEST_F(DirectorTest, LoopDepthTestAndExitAreTraced) {
  auto& d = Director::instance();
  d.stopAnimation();
  d.stopAnimation();
  d.startAnimation();
  d.setDepthTest(true);
  d.end();
  d.end();
  auto loops = eventsOf("loop");
  ASSERT_EQ(loops.size(), 2u) << "only changes of state";
  EXPECT_EQ(loops[0]["op"], "stop");
  EXPECT_EQ(loops[1]["op"], "start");
  ASSERT_EQ(eventsOf("depthtest").size(), 1u);
  EXPECT_EQ(eventsOf("depthtest")[0]["on"], true);
  EXPECT_EQ(eventsOf("exit").size(), 1u);
  EXPECT_TRUE(d.hasEnded());
}

TEST_F(DirectorTest, MainThreadTasksRunAtTheStartOfTheNextTick) {
  runScene(Layer::create());
  int ran = 0;
  std::thread other([&] { Director::instance().runOnMainThread([&] { ++ran; }); });
  // Joining first guarantees that the task is queued before the checks. The counter is changed by
  // the tick on this thread, so it needs no lock.
  other.join();
  EXPECT_EQ(ran, 0);
  frames(1);
  EXPECT_EQ(ran, 1);
}

}  // namespace
}  // namespace engine::test
