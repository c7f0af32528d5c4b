#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/template.h"

class Label;

// One toast. It pops in, stays a while and pops out, also while the game is paused.
class NotiItem : public Component {
public:
    void Declare(Fields& fields) override;
    void Init(std::string text, Action finish, Color color);

private:
    Routine Live(Action finish);

    Handle<Label> desTxt;
};

// Stacks the toasts: a new one takes the first place and pushes the older ones on.
class NotiManager : public Component {
public:
    static inline Handle<NotiManager> Instance;

    static void AddNoti(std::string text, Color color = Palette::WHITE);
    // The quests lie above this folder, so they connect their own signal to it.
    static void OnCompleteQuest(std::string doneDescription) { AddNoti(std::move(doneDescription)); }

    void Declare(Fields& fields) override;
    void SyncPosition() const;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void Show(std::string text, Color color);
    void Place();

    Template<NotiItem> notiItemTemplate;
    Handle<Object> container;
    Vec2 offsetPosition{0, -100};
    // Oldest first.
    std::vector<Handle<Object>> notis;
    // The stack keeps clear of what the screen shows, and follows it while a new toast and its screen settle.
    Vec2 authoredPlace{0};
    float shift = 0;
    double settledAt = 0;
};
