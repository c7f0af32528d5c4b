#include "engine/platform/window.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <SDL.h>
#include <fmt/core.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <stdexcept>
#include <utility>

#include "engine/core/log.h"
#include "engine/render/sprite_image.h"

#ifdef __SANITIZE_ADDRESS__
// What the graphics driver holds in its statics would count as leaked once it is unloaded, so it stays loaded.
extern "C" int dlclose(void* /*library*/) noexcept { return 0; }
#endif

namespace {

using Kind = InputEvent::Kind;

constexpr Vec2 SHAPE{9, 16};
constexpr Vec2 USUAL_SIZE{540, 960};
constexpr glm::ivec2 MIN_SIZE{180, 320};
// Leaves room for the title bar.
constexpr float DESKTOP_SHARE = 0.9f;
constexpr float ICON_SIDE = 128;
// The graphics driver keeps buffers as large as the window has been, and the renderer keeps pictures for that size.
// Once the window has shrunk this far from a size of at least that many pixels, a new renderer gives them back.
constexpr float SHRINK_TO_RENEW = 4;
constexpr float AREA_TO_RENEW = 4096 * 4096;

std::atomic<bool> wasSignalled = false;

Vec2 SizeForDesktop() {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return USUAL_SIZE;
    const Vec2 room = Vec2(desktop.w, desktop.h) * DESKTOP_SHARE / SHAPE;
    return SHAPE * std::floor(std::min(room.x, room.y));
}

// Without a display SDL settles for a driver that shows nothing, which is fine only when it was asked for.
bool HasDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* wanted = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return (wanted && *wanted) || (driver != "offscreen" && driver != "dummy" && driver != "evdev");
}

std::optional<InputEvent> TranslateKey(SDL_Keycode key) {
    if (key == SDLK_BACKSPACE) return InputEvent{.kind = Kind::Backspace};
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) return InputEvent{.kind = Kind::Submit};
    return std::nullopt;
}

}  // namespace

class Window::Video {
public:
    // Without a driver's name, SDL picks one.
    explicit Video(const char* driver = nullptr) {
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // SDL then reports the first finger down as the left mouse button, and ignores the others.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        if (driver) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
        const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        if (driver) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        if (!started)
            throw std::runtime_error(fmt::format("there is no display to open a window on: {}", SDL_GetError()));
    }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

// SDL's own handlers stand back when a signal is ignored, as SIGINT is for a game started in the background.
class Window::QuitSignals {
public:
    QuitSignals() = default;
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;
    ~QuitSignals() {
        std::signal(SIGINT, outerInterrupt);
        std::signal(SIGTERM, outerTerminate);
    }

private:
    using Handler = void (*)(int);

    static void Note(int /*signal*/) { wasSignalled = true; }

    Handler outerInterrupt = std::signal(SIGINT, Note);
    Handler outerTerminate = std::signal(SIGTERM, Note);
};

Window::Window(const std::string& title) : signals(std::make_unique<QuitSignals>()), video(std::make_unique<Video>()) {
    if (!HasDisplay()) {
        throw std::runtime_error("there is no display to open a window on: check DISPLAY or WAYLAND_DISPLAY");
    }
    Open(title, SizeForDesktop(), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(window.get(), MIN_SIZE.x, MIN_SIZE.y);
    renderer->Apply({.allowsDrafts = true, .logsWay = true});
}

Window::Window(Vec2 offscreenPixels) : video(std::make_unique<Video>("offscreen")) { Open("", offscreenPixels, 0); }

std::unique_ptr<Window> Window::Offscreen(Vec2 pixels) { return std::unique_ptr<Window>(new Window(pixels)); }

Window::~Window() = default;

namespace {

std::atomic<pid_t> boxGroup = 0;

void EndTheBox(int signal) {
    kill(-boxGroup, SIGKILL);
    std::signal(signal, SIG_DFL);
    raise(signal);
}

}  // namespace

// SDL shows the box from a process of its own, which would outlive the game. So the box is shown from a child in a
// process group of its own, which a signal to the game ends. Where there is no display, the box fails at once.
void Window::ShowError(const std::string& title, const std::string& text) {
    const pid_t box = fork();
    if (box == 0) {
        setpgid(0, 0);
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
        _exit(0);
    }
    if (box < 0) return;
    setpgid(box, box);
    boxGroup = box;
    std::signal(SIGINT, EndTheBox);
    std::signal(SIGTERM, EndTheBox);
    while (waitpid(box, nullptr, 0) < 0 && errno == EINTR) continue;
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
}

void Window::Open(const std::string& title, Vec2 size, unsigned flags) {
    const auto create = [&](unsigned allFlags) {
        window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, RoundToInt(size.x),
                                      RoundToInt(size.y), allFlags));
    };
    // Asking for OpenGL at once saves the renderer from closing the window and opening another.
    create(flags | SDL_WINDOW_OPENGL);
    if (!window) create(flags);
    if (!window) throw std::runtime_error(fmt::format("cannot open a window: {}", SDL_GetError()));
    renderer = std::make_unique<Renderer>(window.get());
    SetTextInput(false);
}

Vec2 Window::PixelSize() const { return renderer->PixelSize(); }

void Window::Resize(Vec2 pixels) { SDL_SetWindowSize(window.get(), RoundToInt(pixels.x), RoundToInt(pixels.y)); }

bool Window::IsHidden() const {
    return isInBackground || (SDL_GetWindowFlags(window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

std::vector<InputEvent> Window::PollEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    if (wasSignalled.exchange(false)) wantsToQuit = true;
    RenewAfterShrinking();
    return std::exchange(pending, {});
}

void Window::RenewAfterShrinking() {
    const Vec2 pixels = PixelSize();
    const float area = pixels.x * pixels.y;
    largestArea = std::max(largestArea, area);
    // A minimised window may have no pixels at all.
    if (area <= 0 || largestArea < AREA_TO_RENEW || largestArea < area * SHRINK_TO_RENEW) return;
    Log::Message(
        "The window has shrunk to {:.0f}x{:.0f} pixels, {:.0f} times fewer than it had, and the renderer starts "
        "afresh",
        pixels.x, pixels.y, largestArea / area);
    const RendererSettings settings = renderer->Settings();
    renderer.reset();
    renderer = std::make_unique<Renderer>(window.get(), settings);
    largestArea = area;
#ifdef __GLIBC__
    // The allocator would keep what was freed for later.
    malloc_trim(0);
#endif
}

void Window::WaitWhileHidden() {
    // A signal does not wake the wait, so it looks for one now and then.
    constexpr int SIGNAL_CHECK_MS = 250;
    while (IsHidden() && !wantsToQuit) {
        if (SDL_Event event; SDL_WaitEventTimeout(&event, SIGNAL_CHECK_MS) != 0) Handle(event);
        if (wasSignalled.exchange(false)) wantsToQuit = true;
    }
    if (std::exchange(isPressed, false)) pending.push_back({Kind::Cancel, pointer});
}

void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: wantsToQuit = true; break;
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND: isInBackground = true; break;
        case SDL_APP_WILLENTERFOREGROUND:
        case SDL_APP_DIDENTERFOREGROUND: isInBackground = false; break;
        // The textures may have lost their pictures.
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET: renderer->RedrawWhole(); break;
        default: break;
    }
    if (std::optional<InputEvent> input = Translate(event)) pending.push_back(std::move(*input));
}

std::optional<InputEvent> Window::Translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return TranslateButton(event);
        case SDL_MOUSEMOTION:
            MovePointer(event.motion.x, event.motion.y);
            return isPressed ? std::optional(InputEvent{Kind::Move, pointer}) : std::nullopt;
        case SDL_MOUSEWHEEL: return InputEvent{.kind = Kind::Wheel, .pixel = pointer, .wheel = event.wheel.preciseY};
        case SDL_TEXTINPUT: return InputEvent{.kind = Kind::Text, .text = event.text.text};
        case SDL_KEYDOWN: return TranslateKey(event.key.keysym.sym);
        case SDL_WINDOWEVENT: return TranslateWindowEvent(event);
        default: return std::nullopt;
    }
}

std::optional<InputEvent> Window::TranslateButton(const SDL_Event& event) {
    const bool isDown = event.type == SDL_MOUSEBUTTONDOWN;
    if (event.button.button != SDL_BUTTON_LEFT || isDown == isPressed) return std::nullopt;
    isPressed = isDown;
    MovePointer(event.button.x, event.button.y);
    return InputEvent{isDown ? Kind::Press : Kind::Release, pointer};
}

std::optional<InputEvent> Window::TranslateWindowEvent(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED: renderer->ShowAgain(); break;
        default: break;
    }
    if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) hasFocus = true;
    if (event.window.event != SDL_WINDOWEVENT_FOCUS_LOST) return std::nullopt;
    hasFocus = false;
    return std::exchange(isPressed, false) ? std::optional(InputEvent{Kind::Cancel, pointer}) : std::nullopt;
}

// On a dense screen a window has more pixels than the points that its events count in.
void Window::MovePointer(int x, int y) {
    glm::ivec2 points(1);
    SDL_GetWindowSize(window.get(), &points.x, &points.y);
    pointer = Vec2(x, y) * PixelSize() / Vec2(points);
}

void Window::SetTextInput(bool on) {
    if (on != (SDL_IsTextInputActive() == SDL_TRUE)) on ? SDL_StartTextInput() : SDL_StopTextInput();
}

void Window::SetScreenSleep(bool allowed) { allowed ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver(); }

void Window::SetIcon(Sprite icon) {
    if (!icon) return;
    Bitmap image = RasteriseSprite(icon, Vec2(ICON_SIDE / std::max(icon->size.x, icon->size.y)));
    if (!image.IsEmpty()) SDL_SetWindowIcon(window.get(), image.AsSurface().get());
}

void Window::Present() { renderer->Present(); }
