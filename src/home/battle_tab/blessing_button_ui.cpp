/*
 * Polls the three configured blessings once a second and switches between an on and an off object
 * for each. It listens to no event, so a blessing that starts or ends can show up to about a
 * second late.
 */
#include "config/blessing_data_so.h"
#include "engine/scene/authoring.h"

namespace {

// Shows under the blessing button which of the three are running.
class BlessingButtonUI : public Component {
public:
    void Declare(Fields& fields) override {
        fields.Required("cashObtained", cashObtained);
        fields.Required("blockDMG", blockDMG);
        fields.Required("crownObstained", crownObstained);
        fields.Required("cashOn", cashOn);
        fields.Required("cashOff", cashOff);
        fields.Required("blockDMGOn", blockDMGOn);
        fields.Required("blockDMGOff", blockDMGOff);
        fields.Required("crownOn", crownOn);
        fields.Required("crownOff", crownOff);
    }

private:
    void OnStart() override { loop = StartRoutine(Loop()); }

    Routine Loop() {
        while (true) {
            Show(cashObtained, *cashOn, *cashOff);
            Show(blockDMG, *blockDMGOn, *blockDMGOff);
            Show(crownObstained, *crownOn, *crownOff);
            co_await WaitRealSeconds(1);
        }
    }

    static void Show(BlessingType type, Object& on, Object& off) {
        const BlessingDataSO& blessing = *SOContainer::GetBlessing(type);
        // A blessing counts as running while its buff is above the default: with a default of 1, a
        // value of 2 is running and 1 is not.
        const bool isRunning = blessing.StatBuffValue() > blessing.GetDefaultValue();
        on.SetActive(isRunning);
        off.SetActive(!isRunning);
    }

    // Which blessing each pair of objects below shows is chosen in the authored fields, not here.
    BlessingType cashObtained{};
    BlessingType blockDMG{};
    BlessingType crownObstained{};
    Handle<Object> cashOn;
    Handle<Object> cashOff;
    Handle<Object> blockDMGOn;
    Handle<Object> blockDMGOff;
    Handle<Object> crownOn;
    Handle<Object> crownOff;
    RoutineHandle loop;
};

}  // namespace

REGISTER_COMPONENT(BlessingButtonUI);
