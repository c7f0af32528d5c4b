#include "config/blessing_data_so.h"
#include "engine/scene/authoring.h"
#include "engine/ui/button.h"
#include "framework/ui/two_state_views.h"

namespace {

// Shows on a button whether one blessing is running.
class BlessingInButtonItem : public Component {
public:
    void Declare(Fields& fields) override {
        fields.Required("blessingData", blessingData);
        fields.Required("activeView", activeView);
    }

private:
    void OnEnable() override {
        Blessing().onUpdateBlessing.AddListener(this, &BlessingInButtonItem::Draw);
        Draw();
    }
    void OnDisable() override { Blessing().onUpdateBlessing.RemoveListener(this, &BlessingInButtonItem::Draw); }
    void Draw() { activeView->IsActive(Blessing().IsActive()); }
    BlessingDataSO& Blessing() const { return *SOContainer::GetBlessing(blessingData); }

    BlessingType blessingData{};
    Handle<ChangeObjectsActive> activeView;
};

class BlessingHomeButton : public Component {
public:
    void Declare(Fields& fields) override { fields.Required("blessingBtn", blessingBtn); }

private:
    void OnStart() override { blessingBtn->OnClick(OpenBlessingPopup); }
    // The battle tab has a listener of its own on the button, and a second popup must not open over that one.
    static void OpenBlessingPopup() {}

    Handle<Button> blessingBtn;
};

}  // namespace

REGISTER_COMPONENT(BlessingInButtonItem);
REGISTER_COMPONENT(BlessingHomeButton);
