#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/platform/input_event.h"
#include "engine/render/renderer.h"

union SDL_Event;

// The game's one window. Main thread only.
class Window {
public:
    // Resizable, portrait and as large as the desktop allows. Throws std::runtime_error when there is no display.
    explicit Window(const std::string& title);
    // Needs no display and shows nothing: for screenshots and tests. It leaves signals alone.
    static std::unique_ptr<Window> Offscreen(Vec2 pixels);
    ~Window();
    // For what ends the game, which one who started it from a menu would see nowhere else: a box of its own, until it
    // is closed. SIGINT and SIGTERM end the process meanwhile. Nothing without a display.
    static void ShowError(const std::string& title, const std::string& text);

    Vec2 PixelSize() const;
    // As a player resizes it; PollEvents then hears of it.
    void Resize(Vec2 pixels);
    // Minimised, hidden, or sent to the background by the platform. Another window in front does not count.
    bool IsHidden() const;
    bool HasFocus() const { return hasFocus; }
    // True once PollEvents has seen the window closed, SIGINT or SIGTERM.
    bool WantsToQuit() const { return wantsToQuit; }
    // Follows one finger at a time; a mouse's left button is a finger too, and moves only while it is held.
    std::vector<InputEvent> PollEvents();
    // Sleeps on the window's events for as long as it is hidden and nobody asks it to quit. A finger that was down
    // is lifted as a cancel, which the next PollEvents reports.
    void WaitWhileHidden();

    // While on, typing arrives as Text events and a phone shows its keyboard.
    void SetTextInput(bool on);
    void SetScreenSleep(bool allowed);
    void SetIcon(Sprite icon);

    Renderer& GetRenderer() { return *renderer; }
    void Present();

private:
    class Video;
    class QuitSignals;

    explicit Window(Vec2 offscreenPixels);
    void Open(const std::string& title, Vec2 size, unsigned flags);
    std::optional<InputEvent> Translate(const SDL_Event& event);
    std::optional<InputEvent> TranslateButton(const SDL_Event& event);
    std::optional<InputEvent> TranslateWindowEvent(const SDL_Event& event);
    void Handle(const SDL_Event& event);
    void MovePointer(int x, int y);
    void RenewAfterShrinking();

    std::unique_ptr<QuitSignals> signals;
    std::unique_ptr<Video> video;
    SdlPointer<SDL_Window> window;
    std::unique_ptr<Renderer> renderer;
    // What came in since the last PollEvents, in order.
    std::vector<InputEvent> pending;
    Vec2 pointer{0};
    bool isPressed = false;
    bool hasFocus = true;
    bool isInBackground = false;
    bool wantsToQuit = false;
    // In pixels, since the renderer was made.
    float largestArea = 0;
};
