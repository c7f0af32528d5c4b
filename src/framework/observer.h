#pragma once

#include <string_view>

#include "framework/listener.h"

namespace ObserverKey {

inline constexpr std::string_view ON_CHANGE_BATTLE_MONEY = "On change battle money";
inline constexpr std::string_view ON_CHANGE_CURRENCY = "On change currency";
inline constexpr std::string_view ON_DRAW_NEW_CARD = "On draw new card";
// These two carry the CardType.
inline constexpr std::string_view ON_ADD_CARD_ACTIVE = "On add card active";
inline constexpr std::string_view ON_REMOVE_CARD_ACTIVE = "On remove card active";
// Carries the number of slots added, an int.
inline constexpr std::string_view ON_BUY_NEW_SLOT = "On buy new slot";
inline constexpr std::string_view ON_UNLOCK_WORKSHOP_TIER = "On unlock workshop tier";
inline constexpr std::string_view ON_PURCHASE_SHOP = "On purchase shop";
inline constexpr std::string_view ON_GET_DAILY_REWARD = "On get daily reward";
inline constexpr std::string_view ON_NEXT_TUTORIAL = "On next tutorial";

}  // namespace ObserverKey

// The event bus:
//
//     Observer::AddEvent(ObserverKey::ON_CHANGE_CURRENCY, this, &WorkshopItemUI::OnChangeCrown);
//
// A handler takes nothing, or the payload by value in its own type. Listeners run inside Notify in the order they
// were added; those added or removed meanwhile count from the next notification.
namespace Observer {

using Handler = Listener<const std::any&>;

std::vector<Handler>& GetActionList(std::string_view key);
// A listener that is already there is ignored.
void AddEvent(std::string_view key, Handler listener);
void RemoveActionEvent(std::string_view key, const Handler& listener);
// Removes the key with all its listeners.
void RemoveEvent(std::string_view key);
void Notify(std::string_view key, const std::any& payload = {});

template <class Owner, class Class, class... Payload>
Handler Bind(Owner* owner, void (Class::*method)(Payload...)) {
    return Handler(owner, method, [=]([[maybe_unused]] const std::any& payload) {
        (owner->*method)(std::any_cast<Payload>(payload)...);
    });
}

template <class Owner, class Method>
void AddEvent(std::string_view key, Owner* owner, Method method) {
    AddEvent(key, Bind(owner, method));
}

template <class Owner, class Method>
void RemoveActionEvent(std::string_view key, Owner* owner, Method method) {
    RemoveActionEvent(key, Bind(owner, method));
}

}  // namespace Observer
