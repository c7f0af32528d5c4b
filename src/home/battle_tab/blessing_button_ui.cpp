#include "config/blessing_data_so.h"
#include "engine/scene/authoring.h"

// Shows under the blessing button which of the three are running.
class BlessingButtonUI : public Component {
public:
    void Declare(Fields& fields) override {
        fields.Required("cashOn", cashOn);
        fields.Required("cashOff", cashOff);
        fields.Required("blockDMGOn", blockDMGOn);
        fields.Required("blockDMGOff", blockDMGOff);
        fields.Required("crownOn", crownOn);
        fields.Required("crownOff", crownOff);
    }

private:
    void OnStart() override { StartRoutine(Loop()); }

    Routine Loop() {
        while (true) {
            Show(BlessingType::CashObtain, *cashOn, *cashOff);
            Show(BlessingType::BlockDamage, *blockDMGOn, *blockDMGOff);
            Show(BlessingType::CrownObtain, *crownOn, *crownOff);
            co_await WaitRealSeconds(1);
        }
    }

    static void Show(BlessingType type, Object& on, Object& off) {
        const BlessingDataSO& blessing = *SOContainer::GetBlessing(type);
        const bool isRunning = blessing.StatBuffValue() > blessing.GetDefaultValue();
        on.SetActive(isRunning);
        off.SetActive(!isRunning);
    }

    Handle<Object> cashOn;
    Handle<Object> cashOff;
    Handle<Object> blockDMGOn;
    Handle<Object> blockDMGOff;
    Handle<Object> crownOn;
    Handle<Object> crownOff;
};

REGISTER_COMPONENT(BlessingButtonUI);
