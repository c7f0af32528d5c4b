/*
 * Plays changes over time. Start puts a Track into a shared list, and UpdateAll adds the frame's
 * delta to its elapsed time and seeks it there. Seek works out the loop, and Show turns the time
 * within it into eased progress for apply and into times for the steps. Tween values are handles
 * that share one track, so the chained setters change the track that is playing. A track added to
 * a sequence leaves the list and is from then on driven by its parent.
 */
#include "engine/tween/tween.h"

#include <optional>
#include <vector>

#include "engine/core/run_state.h"
#include "engine/scene/faults.h"
#include "engine/scene/time.h"

struct Tween::Track {
    struct Step {
        float start;
        // Keeps the step alive once UpdateAll has taken it off the list.
        std::shared_ptr<Track> track;
    };

    bool IsActive() const { return !ended && target; }
    // A delay of 1 and three loops of 2 seconds make 1 + 2 * 3 = 7. FOREVER counts as a single
    // loop, which is the room a sequence gives such a step.
    float Length() const { return delay + duration * static_cast<float>(std::max(loops, 1)); }
    void Seek(double time);
    void Show(float timeInLoop);

    Handle<Object> target;
    float duration = 0;
    // Takes the eased progress.
    std::function<void(float)> apply;
    std::vector<Step> steps;
    Action onUpdate;
    Action onComplete;
    Ease ease = Ease::OutQuad;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool realTime = false;

    // Counts from the creation and includes the delay. For a step it stays unused, as the parent
    // passes the time in.
    double elapsed = 0;
    int loop = 0;
    bool paused = false;
    bool isStep = false;
    bool ended = false;
};

namespace {

struct PlayingTweens {
    std::vector<std::shared_ptr<Tween::Track>> tracks;
};

}  // namespace

void Tween::Track::Seek(double time) {
    // Frame lengths add up with rounding errors, which must not cost a whole frame.
    constexpr double SLACK = 1e-5;
    if (!IsActive() || time + SLACK < delay) return;
    const bool isOver = loops != FOREVER && time + SLACK >= Length();
    // With a delay of 1, a duration of 2 and four loops, time 5.5 gives 4.5 / 2, rounded down to
    // loop 2, which is then shown at 5.5 - 1 - 2 * 2 = 0.5. A duration of 0 must not reach the
    // division.
    const int loopsRun = duration > 0 && !isOver ? FloorToInt(std::max(time - delay, 0.0) / duration) : 0;
    const int newLoop = isOver ? loops - 1 : loopsRun;
    if (newLoop > loop && !steps.empty()) {
        // Brings the steps to the end of the loop being left, so that callbacks still due in it
        // are not lost to a long frame. Clearing their ended marks then lets them run again.
        Show(duration);
        for (const Step& step : steps) step.track->ended = false;
    }
    loop = newLoop;
    Show(isOver ? duration : static_cast<float>(time - delay - static_cast<double>(duration) * loop));
    // The apply function or a step may have ended this track during Show.
    if (onUpdate && !ended) onUpdate();
    // Marked as ended before the callback, so completion is reported once, and not at all if
    // onUpdate has just killed the tween.
    if (isOver && !std::exchange(ended, true) && onComplete) onComplete();
}

void Tween::Track::Show(float timeInLoop) {
    const float progress = duration > 0 ? timeInLoop / duration : 1;
    // Loops count from 0, so the odd ones run back. A Yoyo of two loops finishes in loop 1 at
    // progress 1, shown as 0, which is the starting value.
    const bool backwards = loopType == LoopType::Yoyo && loop % 2 == 1;
    if (apply) apply(Eased(ease, backwards ? 1 - progress : progress));
    // A step's callback may kill the sequence.
    for (std::size_t i = 0; i < steps.size() && !ended; ++i) steps[i].track->Seek(timeInLoop - steps[i].start);
}

Tween Tween::Start(ObjectRef target, float seconds, std::function<void(float)> apply) {
    Tween tween;
    tween.track = std::make_shared<Track>(Track{.target = *target, .duration = seconds, .apply = std::move(apply)});
    // Nothing is applied yet; the first call of apply comes from a later UpdateAll, which leaves
    // the caller time to chain settings.
    RunState<PlayingTweens>().tracks.push_back(tween.track);
    return tween;
}

Tween Tween::Value(ObjectRef target, float from, float to, float seconds, std::function<void(float)> set) {
    set(from);
    // The end value is passed on as it is, since interpolating could miss it by a rounding error.
    return Start(target, seconds, [from, to, set = std::move(set)](float t) { set(t == 1 ? to : Lerp(from, to, t)); });
}

Tween Tween::Value(ObjectRef target, std::function<Vec2()> get, Vec2 to, float seconds, std::function<void(Vec2)> set) {
    return Start(target, seconds,
                 [from = std::optional<Vec2>(), get = std::move(get), to, set = std::move(set)](float t) mutable {
                     // Read on the first call rather than at creation, so a delayed tween or a
                     // later step starts from what it finds then. The value is kept for the loops
                     // that follow.
                     if (!from) from = get();
                     set(t == 1 ? to : Lerp(*from, to, t));
                 });
}

Tween Tween::Jump(ObjectRef target, Vec2 to, float height, float seconds) {
    return Start(target, seconds,
                 [from = std::optional<Vec2>(), target, to, height](float t) mutable {
                     if (!from) from = target->WorldPosition();
                     // The arc adds 0 at both ends and 4 * height * 0.5 * 0.5 = height at the
                     // middle, which the linear ease puts at half the time.
                     target->SetWorldPosition(Lerp(*from, to, t) + Vec2(0, 4 * height * t * (1 - t)));
                 })
        .SetEase(Ease::Linear);
}

Tween Tween::DelayedCall(ObjectRef target, float seconds, Action action) {
    // The action is the completion of a tween that changes nothing, so killing the tween or losing
    // its target also cancels the action.
    return Start(target, seconds, {}).OnComplete(std::move(action));
}

Tween Tween::Sequence(ObjectRef target) { return Start(target, 0, {}); }

void Tween::KillAll(ObjectRef target) {
    for (const auto& playing : RunState<PlayingTweens>().tracks) {
        // Only marks the track, because a callback inside UpdateAll may call this while the list
        // is being walked.
        if (playing->target == target.Get()) playing->ended = true;
    }
}

void Tween::UpdateAll() {
    auto& tracks = RunState<PlayingTweens>().tracks;
    // Callbacks may start tweens, which can move the list's storage. Hence the index instead of an
    // iterator, and the count taken beforehand, which leaves new tweens to the next frame.
    for (std::size_t i = 0, count = tracks.size(); i < count; ++i) {
        Track& playing = *tracks[i];
        const float delta = playing.realTime ? Time::RealDelta() : Time::Delta();
        // With no time passed, as for game time during a hold, the tween is not sought and its
        // onUpdate stays silent.
        if (playing.isStep || playing.paused || !playing.IsActive() || delta == 0) continue;
        playing.elapsed += delta;
        if (!Faults::Guard(playing.target.Get(), [&] { playing.Seek(playing.elapsed); })) playing.ended = true;
    }
    // Steps can go because their sequence holds them. A paused tween is still active and stays.
    std::erase_if(tracks, [](const auto& playing) { return playing->isStep || !playing->IsActive(); });
}

Tween Tween::SetEase(Ease ease) const {
    track->ease = ease;
    return *this;
}

Tween Tween::RealTime() const {
    track->realTime = true;
    return *this;
}

Tween Tween::Delay(float seconds) const {
    track->delay = seconds;
    return *this;
}

Tween Tween::Loops(int count, LoopType type) const {
    track->loops = count;
    track->loopType = type;
    return *this;
}

Tween Tween::OnUpdate(Action action) const {
    track->onUpdate = std::move(action);
    return *this;
}

Tween Tween::OnComplete(Action action) const {
    track->onComplete = std::move(action);
    return *this;
}

Tween Tween::Append(const Tween& step) const { return Insert(track->duration, step); }

Tween Tween::Join(const Tween& step) const {
    // The first step starts at 0, even if an interval was appended before it.
    return Insert(track->steps.empty() ? 0 : track->steps.back().start, step);
}

Tween Tween::AppendInterval(float seconds) const {
    track->duration += seconds;
    return *this;
}

// The call has no length, so it fires at the present end of the sequence without making it longer.
Tween Tween::AppendCallback(Action action) const { return Append(DelayedCall(track->target, 0, std::move(action))); }

Tween Tween::Insert(float time, const Tween& step) const {
    // From here on the step follows its parent's clock, and its own RealTime setting has no
    // effect.
    step.track->isStep = true;
    track->steps.push_back({time, step.track});
    // The length is read now, so a step needs its delay, loops and own steps before it is added. A
    // step of 0.8 put at 0.5 stretches a duration of 1 to 1.3.
    track->duration = std::max(track->duration, time + step.track->Length());
    return *this;
}

void Tween::Pause() const {
    if (track) track->paused = true;
}

void Tween::Play() const {
    if (track) track->paused = false;
}

void Tween::Kill() const {
    if (track) track->ended = true;
}

bool Tween::IsActive() const { return track && track->IsActive(); }

Tween::operator Wait() const {
    // The copy shares the track, so a kill or a lost target ends the wait as completion does,
    // while a pause prolongs it. An empty tween is over at once.
    return {[tween = *this] { return !tween.IsActive(); }};
}
