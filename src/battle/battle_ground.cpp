#include "battle/run_tables.h"
#include "engine/scene/authoring.h"
#include "engine/ui/camera.h"
#include "engine/ui/image.h"
#include "save/session_run.h"

namespace {

// Lays out the ground of the run's chapter or dungeon. One without scenery keeps the scene's own.
class BattleGround : public Component {
public:
    void Declare(Fields& fields) override {
        fields.Required("ground", ground);
        fields.Required("camera", camera);
    }

private:
    void OnCreate() override {
        const Scenery& scenery = SessionPref::IsDungeon() ? RunTables::Dungeon().scenery : RunTables::Chapter().scenery;
        if (!scenery.ground) return;
        ground->sprite = scenery.ground;
        camera->background = scenery.edge;
    }

    Handle<Image> ground;
    Handle<Camera> camera;
};

}  // namespace

REGISTER_COMPONENT(BattleGround);
