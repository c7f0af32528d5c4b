#include "engine/scene/authoring.h"
#include "engine/ui/graphic.h"
#include "engine/ui/scroll_view.h"

namespace {

// Shows which part of an upright list is in view, by sliding along its parent. Unseen while the list fits.
class ScrollThumb : public Component {
public:
    void Declare(Fields& fields) override { fields.Required("list", list); }

private:
    void OnUpdate() override {
        const float hidden = list->MaxOffset();
        SetOpacity(object(), hidden > 0 ? 1 : 0);
        if (hidden <= 0) return;
        const float track = object().Parent()->Size().y;
        const float length = track * (1 - hidden / list->Content().Size().y);
        object().SetSize({object().Size().x, length});
        object().SetPosition({0, (track - length) * (0.5f - std::clamp(list->Offset() / hidden, 0.0f, 1.0f))});
    }

    Handle<ScrollView> list;
};

}  // namespace

REGISTER_COMPONENT(ScrollThumb);
