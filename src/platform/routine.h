// Timed behaviour as coroutines that read top to bottom:
//
//   Routine BattleManager::ShowBossWarning() {
//     bossWarning->Show();
//     co_await Seconds(3);
//     bossWarning->Hide();
//   }
//
// `Behaviour::StartRoutine` runs one at once, up to its first wait; it ends with its owner. A
// routine takes its arguments by value, and whatever can be destroyed while it waits as a `Handle`.
#pragma once

#include <coroutine>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/handle.h"

namespace hasol {

class Engine;

/// The engine's time, in seconds.
struct Time {
  std::uint64_t frame = 0;
  float delta = 0;      ///< Game time of this frame; 0 while the game stands still.
  double now = 0;       ///< Game time since the start.
  float realDelta = 0;  ///< Like `delta`, but it never stands still.
  double realNow = 0;
};

class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  /// What a started routine, or the one that it awaits, is waiting for.
  struct Wait {
    const Time* time = nullptr;
    std::coroutine_handle<> waiter;
    std::uint64_t sinceFrame = 0;
    double until = 0;
  };

  struct promise_type {
    struct ReturnToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(Frame ended) const noexcept {
        return ended.promise().caller;
      }
    };

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() const { return {}; }
    ReturnToCaller final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() const { throw; }

    Wait own;
    Wait* wait = &own;  ///< That of the outermost routine.
    std::coroutine_handle<> caller = std::noop_coroutine();
  };

  Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(frame, other.frame);
    return *this;
  }
  ~Routine() {
    if (frame) frame.destroy();
  }

  // `co_await Other()` runs the other routine to its end.
  bool await_ready() const { return false; }
  Frame await_suspend(Frame caller) const {
    frame.promise().caller = caller;
    frame.promise().wait = caller.promise().wait;
    return frame;
  }
  void await_resume() const {}

 private:
  friend class Routines;
  explicit Routine(Frame frame) : frame(frame) {}

  Frame frame;
};

/// Waits for that much game time, and at least until the next frame. Yields the game time of the
/// frame in which it wakes.
class Seconds {
 public:
  explicit Seconds(float seconds) : seconds(seconds) {}

  bool await_ready() const { return false; }
  void await_suspend(Routine::Frame waiter);
  float await_resume() const { return time->delta; }

 private:
  float seconds;
  const Time* time = nullptr;
};

/// `t -= co_await NextFrame();`
inline Seconds NextFrame() { return Seconds(0); }

/// The engine's list of started routines. They wake in the order in which they were started.
class Routines {
 public:
  explicit Routines(Engine& engine) : engine(engine) {}

  void Start(Object& owner, Routine routine);
  void ResumeDue();
  /// Drops the routines that have ended or lost their owner.
  void Sweep();
  void Clear() { running.clear(); }
  int Count() const { return static_cast<int>(running.size()); }

 private:
  struct Entry {
    Handle<Object> owner;
    Routine routine;
  };

  void Resume(Routine::Wait& wait);

  Engine& engine;
  std::vector<Entry> running;
};

}  // namespace hasol
