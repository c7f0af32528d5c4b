#include "framework/ui/noti_manager.h"

#include "engine/scene/authoring.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "framework/persistent_instance.h"

REGISTER_COMPONENT(NotiItem);
REGISTER_COMPONENT(NotiManager);

namespace {

constexpr float POP_SECONDS = 0.5f;
constexpr float STAY_SECONDS = 2;
constexpr float SLIDE_SECONDS = 0.25f;

}  // namespace

void NotiItem::Declare(Fields& fields) { fields.Required("desTxt", desTxt); }

void NotiItem::Init(std::string text, Action finish, Color color) {
    desTxt->SetText(std::move(text));
    desTxt->color = color;
    StartRoutine(Live(std::move(finish)));
}

Routine NotiItem::Live(Action finish) {
    co_await Tween::Scale(*this, 0, 1, POP_SECONDS).RealTime();
    co_await WaitRealSeconds(STAY_SECONDS);
    co_await Tween::Scale(*this, 1, 0, POP_SECONDS).RealTime();
    finish();
}

void NotiManager::Declare(Fields& fields) {
    fields.Required("notiItemTemplate", notiItemTemplate);
    fields.Required("container", container);
    fields.Optional("offsetPosition", offsetPosition);
}

void NotiManager::OnCreate() { BecomePersistentInstance(*this); }

void NotiManager::AddNoti(std::string text, Color color) { Instance->Show(std::move(text), color); }

void NotiManager::Show(std::string text, Color color) {
    NotiItem& item = notiItemTemplate.Create(container);
    const Handle<Object> toast = item.object();
    toast->SetPosition(Vec2(0));
    const auto finish = [this, toast] {
        std::erase(notis, toast);
        toast->Destroy();
    };
    item.Init(std::move(text), Callback(finish), color);
    notis.push_back(toast);
    SyncPosition();
}

void NotiManager::SyncPosition() const {
    auto newerToasts = static_cast<float>(notis.size());
    for (const Handle<Object>& toast : notis) {
        Tween::Position(toast, offsetPosition * --newerToasts, SLIDE_SECONDS).RealTime();
    }
}
