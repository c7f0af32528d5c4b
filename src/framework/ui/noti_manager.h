#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/template.h"
#include "framework/ui/screen_marks.h"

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
    // How often the stack has looked for its place.
    int Searches() const { return searches; }

private:
    // All that the stack's place follows from.
    struct Sight {
        std::vector<ScreenMark> marks;
        Rect screen;
        Vec2 toastSize{0};
        float stackHeight = 0;
        float newestTop = 0;

        bool operator==(const Sight&) const = default;
    };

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
    // What the last search saw. While nothing of it changes, neither does the place.
    Sight searched;
    int searches = 0;
};
