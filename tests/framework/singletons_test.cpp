/*
 * Checks the services that live beside the scenes: how their single instance is found, kept and
 * replaced, and how they run work for others. Tests collect letters in one string through Note, so
 * its order shows which actions ran and when. ReplaceScene swaps everything for an empty scene and
 * shows what survives.
 */
#include <gmock/gmock.h>

#include <thread>

#include "engine/scene/template_library.h"
#include "engine/scene/time.h"
#include "framework/executors.h"
#include "framework/game_extensions.h"
#include "framework/main_thread.h"
#include "framework/ui/noti_manager.h"
#include "framework/vex_logger.h"
#include "support/stage.h"

namespace {

class Singletons : public testing::Test {
protected:
    void ReplaceScene() const {
        TemplateLibrary::Add("scenes/Empty", DataNode::Parse("children: {}", "Empty.yaml"));
        // The load takes effect in the frame that follows, so both belong together.
        Scenes::LoadAsync("Empty", LoadSceneMode::Single);
        stage.Frame();
    }

    Action Note(char letter) {
        // Holds a pointer to the fixture, so an action must not run after its test.
        return [this, letter] { ran += letter; };
    }

    Stage stage;
    std::string ran;
};

// Takes the action by value, because the routine resumes after the caller's own copy may be gone.
Routine NextFrameDo(Action action) {
    co_await NextFrame();
    action();
}

}  // namespace

TEST_F(Singletons, AreMadeOnFirstUseAndOutliveTheScene) {
    const Handle<Executors> host = Executors::Instance();
    const Handle<MainThreadQueue> queue = MainThreadQueue::Instance();
    ReplaceScene();
    EXPECT_EQ(host, &Executors::Instance());
    // Nobody placed this object in a scene: the first call to Instance made it and named it.
    EXPECT_EQ(host->object().Name(), "Executors Singleton");
    EXPECT_EQ(queue, &MainThreadQueue::Instance());
}

TEST_F(Singletons, AnInactiveCopyTakesOverFromOneThatDied) {
    const Handle<VexLogger> first = stage.Spawn<VexLogger>("{components: [VexLogger]}");
    const Handle<VexLogger> spare = stage.Spawn<VexLogger>("{components: [VexLogger], active: false}");
    EXPECT_EQ(first, &VexLogger::Instance());
    first->object().Destroy();
    stage.Frame();
    // The search for a successor also finds a copy that is switched off. Had it made a new one
    // instead, the handle would not match.
    EXPECT_EQ(spare, &VexLogger::Instance());
}

TEST_F(Singletons, ASecondCopyOfAPlacedManagerDestroysItself) {
    const Handle<Object> first = stage.Spawn("extends: services/noti_manager");
    const Handle<Object> second = stage.Spawn("extends: services/noti_manager");
    stage.Frame();
    // The later copy gives way, and the first is still the instance after the scene around it was
    // replaced.
    EXPECT_FALSE(second);
    ReplaceScene();
    EXPECT_EQ(first, &NotiManager::Instance->object());
}

TEST_F(Singletons, WaitsOutliveTheirCallerAndTimeOutsFollowGameTime) {
    auto& caller = stage.Spawn<Component>("{components: [Clip]}");
    GameExtensions::Wait2NewFrame(caller, Note('2'));
    GameExtensions::WaitNewFrame(caller, Note('1'));
    // An empty action is accepted too and must not disturb the others.
    GameExtensions::WaitNewFrame(caller, {});
    GameExtensions::TimeOut(caller, Note('t'), 2);
    // The caller goes before any of the waits is over, so they cannot run as its own routines.
    caller.object().Destroy();
    Time::SetScale(0);
    stage.Frame();
    EXPECT_EQ(ran, "1");
    // Frames go on during the pause, which completes the two-frame wait. The three seconds add
    // nothing to the time-out, since game time stands still.
    stage.Run(3);
    Time::SetScale(1);
    // Only now does the time-out count: 1.9 of its 2 seconds are not enough, and the next 0.2
    // complete it.
    stage.Run(1.9f);
    EXPECT_EQ(ran, "12");
    stage.Run(0.2f);
    EXPECT_EQ(ran, "12t");
}

TEST_F(Singletons, TheHostStopsOnlyRoutinesThatItRecorded) {
    const RoutineHandle recorded = Executors::RunRoutineWithReturn(NextFrameDo(Note('a')));
    Executors::RunRoutineWithReturn(NextFrameDo(Note('b')));
    Executors::StopIEnumerator(recorded);
    // This routine was started directly on another component, so the host has no record of it and
    // the request to stop it does nothing. Only 'a' is silenced.
    Executors::StopIEnumerator(MainThreadQueue::Instance().StartRoutine(NextFrameDo(Note('c'))));
    stage.Frame();
    EXPECT_EQ(ran, "bc");
}

TEST_F(Singletons, WorkFromAnotherThreadRunsInTheNextFrameWithWhatItAdds) {
    stage.Spawn("{components: [ExecuteOnMainThread]}");
    // The component that empties the queue has to survive the change of scene.
    ReplaceScene();
    const Action work = [this] {
        ran += 'a';
        ExecuteOnMainThread::RunOnMainThread.Enqueue(Note('b'));
    };
    // Joining makes sure that the work is queued before the frame below, and that the captured
    // reference outlives the thread.
    std::thread([&] { ExecuteOnMainThread::RunOnMainThread.Enqueue(work); }).join();
    EXPECT_EQ(ran, "");
    stage.Frame();
    // The work queues 'b' while the queue is being emptied, and that runs in the same frame, not
    // one later.
    EXPECT_EQ(ran, "ab");
}

TEST_F(Singletons, TheLoggerPassesExceptionsAndWhatIsSeriousEnough) {
    auto& logger = stage.Spawn<VexLogger>("{components: [VexLogger], logFilter: Warning}");
    const Log::Capture log;
    VexLogger::Log("chatter");
    VexLogger::LogWarning("odd");
    VexLogger::LogError("wrong");
    VexLogger::LogException("thrown");
    // The switch stands above the filter and silences even exceptions.
    logger.enableLog = false;
    VexLogger::LogException("muted");
    using testing::HasSubstr;
    EXPECT_THAT(log.Lines(), testing::ElementsAre(HasSubstr("odd"), HasSubstr("wrong"), HasSubstr("thrown")));
}
