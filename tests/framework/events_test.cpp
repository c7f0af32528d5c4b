/*
 * Checks the two ways of sending events: Observer, which works by key, and GameSignals, with one
 * object for each signal. The subscribers append to one shared string, so a single comparison
 * shows who was called, with what and in which order. The two differ on purpose in how they treat
 * duplicates, but both must cope with handlers that change the list, owners that die and runs that
 * end.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "framework/game_signals.h"
#include "framework/observer.h"

namespace {

constexpr std::string_view KEY = ObserverKey::ON_BUY_NEW_SLOT;

// Deriving from Tracked is what ties a subscription to the life of its owner.
struct Subscriber : Tracked {
    explicit Subscriber(std::string& calls) : calls(calls) {}

    void A() { calls += 'a'; }
    void B() { calls += 'b'; }
    void Count(int count) { calls += std::to_string(count); }
    // Changes both senders while one of them is in the middle of calling its handlers.
    void SwapAForB() {
        Observer::RemoveActionEvent(KEY, this, &Subscriber::A);
        Observer::AddEvent(KEY, this, &Subscriber::B);
        GameSignals::OnClearMap.RemoveListener(this, &Subscriber::A);
        GameSignals::OnClearMap.AddListener(this, &Subscriber::B);
    }

    std::string& calls;
};

struct Events : testing::Test {
    // Drops the subscriptions while one and two still exist, as a destructor's body runs before
    // the members are destroyed.
    ~Events() override { EndRun(); }

    std::string calls;
    Subscriber one{calls}, two{calls};
};

TEST_F(Events, ObserverHoldsEachOwnerAndMethodOnce) {
    for (int i = 0; i < 2; ++i) Observer::AddEvent(KEY, &one, &Subscriber::Count);
    Observer::AddEvent(KEY, &one, &Subscriber::A);
    Observer::AddEvent(KEY, &two, &Subscriber::Count);
    Observer::Notify(KEY, 1);
    Observer::RemoveActionEvent(KEY, &one, &Subscriber::Count);
    Observer::Notify(KEY, 2);
    // The repeated Count is held once, so the first round gives "1a1". After the removal only A
    // and the second owner are left, which adds "a2".
    EXPECT_EQ(calls, "1a1a2");
}

TEST_F(Events, SignalKeepsDuplicatesAndRemovesTheLast) {
    GameSignals::OnGachaCards.AddListener(&one, &Subscriber::Count);
    GameSignals::OnGachaCards.AddListener(&one, &Subscriber::A);
    GameSignals::OnGachaCards.AddListener(&one, &Subscriber::Count);
    GameSignals::OnGachaCards.Dispatch(1);
    GameSignals::OnGachaCards.RemoveListener(&one, &Subscriber::Count);
    GameSignals::OnGachaCards.Dispatch(2);
    // Here the repeated Count stays: "1a1". Removal takes the last of the two and leaves the first
    // ahead of A, which adds "2a".
    EXPECT_EQ(calls, "1a12a");
}

TEST_F(Events, ChangesMadeByAHandlerCountFromTheNextTime) {
    for (const auto method : {&Subscriber::SwapAForB, &Subscriber::A}) Observer::AddEvent(KEY, &one, method);
    Observer::Notify(KEY);
    Observer::Notify(KEY);
    // A was removed by the handler before it, but is still called in that round. B takes over in
    // the second.
    EXPECT_EQ(calls, "ab");

    // Clears the observer's entries, but not the string, so the signals add a second "ab" to the
    // first.
    EndRun();
    for (const auto method : {&Subscriber::SwapAForB, &Subscriber::A}) {
        GameSignals::OnClearMap.AddListener(&one, method);
    }
    GameSignals::OnClearMap.Dispatch();
    GameSignals::OnClearMap.Dispatch();
    EXPECT_EQ(calls, "abab");
}

TEST_F(Events, NeitherADestroyedOwnerNorAnEarlierRunIsCalled) {
    GameSignals::OnClearMap.AddListener(&one, &Subscriber::B);
    EndRun();
    auto doomed = std::make_unique<Subscriber>(calls);
    // Destroys the owner of the next listener in the middle of the dispatch, so the check for a
    // living owner has to be made right before each call.
    GameSignals::OnClearMap.AddListener([&] { doomed.reset(); });
    GameSignals::OnClearMap.AddListener(doomed.get(), &Subscriber::A);
    Observer::AddEvent(KEY, doomed.get(), &Subscriber::A);
    GameSignals::OnClearMap.Dispatch();
    Observer::Notify(KEY);
    EXPECT_EQ(calls, "");
}

TEST_F(Events, RemovingAKeyWarnsOnlyWhenItHasNoEntry) {
    const Log::Capture log;
    // Notifying without subscribers still leaves an entry for the key. The first removal therefore
    // finds one and stays silent, and only the second warns.
    Observer::Notify(KEY);
    Observer::RemoveEvent(KEY);
    Observer::RemoveEvent(KEY);
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"Không tồn tại sự kiện On buy new slot"});
}

}  // namespace
