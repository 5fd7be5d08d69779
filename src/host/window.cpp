#include "host/window.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <stdexcept>

#include "host/input.h"
#include "host/input_method.h"
#include "host/renderer.h"

namespace hasol {
namespace {

constexpr const char* kTitle = "하솔전";
/// How much of the display's free height a new window may take; the rest is for its frame.
constexpr float kDisplayShare = 0.92f;
constexpr SDL_Point kSmallestWindow{180, 320};

Subsystem StartVideo() {
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // A game that runs beside one's work must not switch off the desktop's effects.
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  return {SDL_INIT_VIDEO, "open a window"};
}

OwnedWindow OpenWindow() {
  // Without a display SDL falls back on a window that nobody can see.
  if (SDL_GetCurrentVideoDriver() == std::string_view("offscreen") &&
      SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr) {
    throw std::runtime_error("cannot open a window: there is no display");
  }
  SDL_Rect size{0, 0, static_cast<int>(kScreenWidth), static_cast<int>(kScreenHeight)};
  if (SDL_Rect display; SDL_GetDisplayUsableBounds(0, &display) == 0) {
    size = FitPicture(std::min(size.w, display.w),
                      std::min(size.h, static_cast<int>(display.h * kDisplayShare)));
  }
  OwnedWindow window(
      Check(SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.w, size.h,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN),
            "open a window"));
  SDL_SetWindowMinimumSize(window.get(), kSmallestWindow.x, kSmallestWindow.y);
  return window;
}

void SetIcon(SDL_Window& window, const Assets& assets) {
  const Sprite& sprite = assets.GetSprite("title/icon");
  const OwnedSurface page = LoadPicture(assets.Pages().at(sprite.page).file);
  const SDL_Rect source = ToPixels(sprite.source);
  const int side = std::max(source.w, source.h);
  const OwnedSurface icon = NewSurface(side, side);
  SDL_Rect centred{(side - source.w) / 2, (side - source.h) / 2, source.w, source.h};
  SDL_SetSurfaceBlendMode(page.get(), SDL_BLENDMODE_NONE);
  SDL_BlitSurface(page.get(), &source, icon.get(), &centred);
  SDL_SetWindowIcon(&window, icon.get());
}

}  // namespace

struct Window::State {
  /// Where the picture is, in the units of the mouse; on a dense display those are not pixels.
  SDL_Rect Picture() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window.get(), &width, &height);
    return FitPicture(width, height);
  }

  const Assets& assets;
  Typefaces& typefaces;
  PagePictures pictures{assets, PagePictures::Reading::Ahead};
  Subsystem video = StartVideo();
  OwnedWindow window = OpenWindow();
  OwnedRenderer device{Check(SDL_CreateRenderer(window.get(), -1, 0), "draw in the window")};
  std::optional<Renderer> renderer;  ///< Dropped when the graphics card loses its textures.
  std::optional<Rect> textField;
  /// The desktop's input method, read from its own channel; nothing where none runs, and then
  /// SDL reports the typing.
  std::unique_ptr<InputMethod> inputMethod = InputMethod::Find(*window);
};

Window::Window(const Assets& assets, Typefaces& typefaces) : state(new State{assets, typefaces}) {
  SetIcon(*state->window, assets);
  // The keys that go to the input method come this way. SDL's own typing stays off while it
  // serves, so that SDL's client of the input method never takes a key.
  if (state->inputMethod) SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
  SDL_StopTextInput();
  SDL_ShowWindow(state->window.get());
}

Window::~Window() = default;

Window::News Window::Poll() {
  News news;
  InputMethod* const inputMethod = state->inputMethod.get();
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
    switch (event.type) {
      case SDL_QUIT:  // SDL also raises this for SIGINT and SIGTERM.
        news.closed = true;
        break;
      case SDL_APP_WILLENTERBACKGROUND:
      case SDL_APP_DIDENTERFOREGROUND:
        news.inBackground = event.type == SDL_APP_WILLENTERBACKGROUND;
        break;
      case SDL_RENDER_TARGETS_RESET:
      case SDL_RENDER_DEVICE_RESET:
        state->renderer.reset();
        break;
      case SDL_SYSWMEVENT:
        if (inputMethod) inputMethod->Take(*event.syswm.msg);
        break;
      case SDL_KEYDOWN:
        // The input method has the key, and tells what it does.
        if (inputMethod && inputMethod->Typing()) break;
        [[fallthrough]];
      default:
        if (event.type == SDL_WINDOWEVENT && inputMethod &&
            (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
             event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)) {
          inputMethod->SetWindowFocus(event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED);
        }
        if (auto input = Translate(event, state->Picture()))
          news.input.push_back(std::move(*input));
    }
  }
  if (inputMethod) {
    std::ranges::move(inputMethod->Read(), std::back_inserter(news.input));
    if (!inputMethod->Connected()) {
      state->inputMethod.reset();
      // SDL takes the typing over.
      SDL_EventState(SDL_SYSWMEVENT, SDL_DISABLE);
      state->textField.reset();
    }
  }
  return news;
}

int Window::Show(const std::function<void(Painter&)>& paint) {
  if (SDL_GetWindowFlags(state->window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN))
    return 0;
  if (!state->renderer) {
    state->renderer.emplace(*state->device, state->assets, state->pictures, state->typefaces);
  }
  const int batches = state->renderer->Render(paint);
  SDL_RenderPresent(state->device.get());
  return batches;
}

void Window::SetTextInput(std::optional<Rect> field, bool compositionEnded) {
  // A field that stays open is not reset by opening or closing it: a tap on a button that sends
  // the text may leave the same field open, the frame after as before.
  if (compositionEnded && field && state->textField && state->inputMethod) {
    state->inputMethod->Reset();
  }
  if (field == state->textField) return;
  state->textField = field;
  if (!field) {
    if (state->inputMethod) state->inputMethod->SetField(std::nullopt);
    SDL_StopTextInput();
    return;
  }
  const SDL_Rect picture = state->Picture();
  const float scale = picture.h / kScreenHeight;
  const SDL_Rect area = ToPixels({picture.x + field->x * scale, picture.y + field->y * scale,
                                  field->w * scale, field->h * scale});
  if (state->inputMethod) {
    state->inputMethod->SetField(area);
    return;
  }
  SDL_SetTextInputRect(&area);
  if (!SDL_IsTextInputActive()) SDL_StartTextInput();
}

void ShowFailure(const std::string& reason) {
  // Without a display SDL would try other ways to show it, which write their own complaints.
  const bool hasDisplay =
      std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr;
  if (SDL_GetPlatform() == std::string_view("Linux") && !hasDisplay) return;
  const std::string message = "하솔전에 문제가 생겼습니다.\n\n" + reason;
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, kTitle, message.c_str(), nullptr);
}

bool Window::OpenLink(const std::string& address) { return SDL_OpenURL(address.c_str()) == 0; }

void Window::SetFullScreen(bool on) {
  const std::string_view platform = SDL_GetPlatform();
  if (platform != "Android" && platform != "iOS") return;
  SDL_SetWindowFullscreen(state->window.get(), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void Window::KeepScreenAwake() { SDL_DisableScreenSaver(); }

}  // namespace hasol
