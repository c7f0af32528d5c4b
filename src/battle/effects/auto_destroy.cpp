/*
 * Counts an object's remaining life down in OnUpdate and destroys it at zero. The countdown starts
 * from the declared liveTime in OnStart.
 */
#include "battle/game_manager.h"
#include "engine/scene/authoring.h"
#include "engine/scene/time.h"

namespace {

// Removes its object after that much time of running battle.
class AutoDestroy : public Component {
public:
    void Declare(Fields& fields) override { fields.Required("liveTime", liveTime); }

private:
    void OnStart() override { timer = liveTime; }

    void OnUpdate() override {
        // Outside running battle the timer keeps its remainder and goes on from there.
        if (!GameManager::IsPlaying()) return;
        timer -= Time::Delta();
        if (timer <= 0) object().Destroy();
    }

    float liveTime = 0;
    float timer = 0;
};

}  // namespace

REGISTER_COMPONENT(AutoDestroy);
