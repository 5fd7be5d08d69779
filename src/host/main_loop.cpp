/*
 * Runs the game until the engine quits or the window closes. Each pass hands the window's news to
 * the engine, advances it by the time since the last frame, updates text input, draws, and sleeps
 * until the next frame is due.
 */
#include "host/main_loop.h"

#include <chrono>
#include <thread>

#include "host/window.h"
#include "platform/engine.h"

namespace hasol {

void RunMainLoop(Engine& engine, Window& window) {
  using Clock = std::chrono::steady_clock;
  using Seconds = std::chrono::duration<float>;
  constexpr auto kFrame = duration_cast<Clock::duration>(Seconds(Engine::kFrameSeconds));

  Clock::time_point due = Clock::now();
  // Set one frame back, so the first step lasts about a frame and not zero.
  Clock::time_point lastFrame = due - kFrame;
  while (!engine.HasQuit()) {
    Window::News news = window.Poll();
    if (news.closed) return;
    if (news.inBackground) engine.SetPaused(PauseCause::Background, *news.inBackground);
    for (InputEvent& event : news.input) engine.Send(std::move(event));

    const Clock::time_point now = Clock::now();
    engine.Frame(Seconds(now - lastFrame).count());
    lastFrame = now;
    window.SetTextInput(engine.TextInputArea(), engine.TakeEndedComposition());
    window.Show([&](Painter& painter) { engine.Draw(painter); });

    // A late frame is not made up for by hurrying the following ones.
    due = std::max(due + kFrame, Clock::now());
    std::this_thread::sleep_until(due);
  }
}

}  // namespace hasol
