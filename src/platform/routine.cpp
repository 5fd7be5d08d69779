#include "platform/routine.h"

#include "platform/engine.h"

namespace hasol {

void Seconds::await_suspend(Routine::Frame waiter) {
  // Frames that add up to the wait exactly may fall short of it by rounding.
  constexpr double kSlack = 1e-5;
  Routine::Wait& wait = *waiter.promise().wait;
  time = wait.time;
  wait = {time, waiter, time->frame, time->now + seconds - kSlack};
}

void Routines::Start(Object& owner, Routine routine) {
  Routine::Wait& wait = routine.frame.promise().own;
  wait = {&engine.time, routine.frame};
  running.push_back({owner, std::move(routine)});
  Resume(wait);
}

void Routines::ResumeDue() {
  const Time& time = engine.time;
  // By index, because a routine may start others.
  for (std::size_t i = 0; i < running.size(); ++i) {
    Routine::Wait& wait = running[i].routine.frame.promise().own;
    if (wait.waiter && wait.until <= time.now && wait.sinceFrame < time.frame && running[i].owner) {
      Resume(wait);
    }
  }
}

void Routines::Resume(Routine::Wait& wait) {
  // Only the next wait sets a waiter again, so a routine without one has ended.
  engine.Attempt([waiter = std::exchange(wait.waiter, nullptr)] { waiter.resume(); });
}

void Routines::Sweep() {
  std::erase_if(running, [](const Entry& entry) {
    return !entry.routine.frame.promise().own.waiter || !entry.owner;
  });
}

}  // namespace hasol
