/*
 * Measures what it costs to draw a battle in a real window, and prints the figures as table rows.
 * The longest frame on the way from the title into the battle comes first, then scene frames drawn
 * without pacing in turn with frames of a single picture, and last ten seconds of the game's own
 * loop. All parts share one window and one running game, so each begins in the state where the one
 * before left it. The paced part ends by quitting the engine.
 */
#include <algorithm>
#include <numeric>

#include "game/measurements.h"
#include "game/report.h"
#include "game/subject.h"
#include "host/main_loop.h"
#include "host/window.h"
#include "platform/engine.h"
#include "platform/image.h"

namespace hasol {
namespace {

// The scene and the picture take turns, so that whatever else slows the machine slows both.
constexpr int kRounds = 10, kFramesPerRound = 96;
constexpr float kPacedSeconds = 10;
// The y axis is turned over and the origin moved to the middle of the screen.
constexpr Transform kUpright{{1, 0}, {0, -1}, {kScreenWidth / 2, kScreenHeight / 2}};

/// Milliseconds a frame. A picture that changes is drawn in full, as any sprite is; one that stands
/// still is only copied from the renderer's canvas, which is the least that a frame can cost.
double TimePicture(Window& window, const Assets& assets, bool changes) {
  // With `changes`, odd frames are grey and even ones white, so no frame equals the one before it;
  // without it all are white.
  const auto show = [&](int frame) {
    const Color shade = changes && frame % 2 == 1 ? kGrey : kWhite;
    window.Show([&](Painter& painter) {
      DrawSprite(painter, assets.GetSprite("title/background"), kUpright,
                 {kScreenWidth, kScreenHeight}, shade);
    });
  };
  // Frame 0 stays outside the timing and gives frame 1 something to differ from, or to equal.
  show(0);
  const Stopwatch watch;
  for (int frame = 1; frame <= kFramesPerRound; ++frame) show(frame);
  return watch.Milliseconds() / kFramesPerRound;
}

// Steps the game by one frame before drawing it, so a timed call holds the game's own work too.
// The result is the number of batches that MeasureFlatOut keeps the maximum of.
int ShowNextFrame(Window& window, Subject& subject) {
  window.Poll();
  subject.WaitFrames(1);
  return window.Show([&](Painter& painter) { subject.GetEngine().Draw(painter); });
}

void MeasureFlatOut(Window& window, Subject& subject) {
  const Assets& assets = subject.GetEngine().assets;
  std::vector<double> frames;
  double picture = 0, copy = 0;
  int batches = 0;
  for (int round = 0; round < kRounds; ++round) {
    // Each round adds a tenth of its mean, so that the sums end as means over all ten rounds.
    picture += TimePicture(window, assets, true) / kRounds;
    copy += TimePicture(window, assets, false) / kRounds;
    // The window showed the still picture last; this untimed frame takes the change back to the
    // scene out of the figures.
    ShowNextFrame(window, subject);
    for (int frame = 0; frame < kFramesPerRound; ++frame) {
      const Stopwatch watch;
      batches = std::max(batches, ShowNextFrame(window, subject));
      frames.push_back(watch.Milliseconds());
    }
  }

  // The mean is over 10 × 96 = 960 frames. A mean of 12.5 ms would be reported as 1000 / 12.5 = 80
  // frames/s.
  const double mean =
      std::reduce(frames.begin(), frames.end()) / static_cast<double>(frames.size());
  ReportAtLeast({"heaviest scene, drawn flat out", 1000 / mean, "frames/s"}, 48);
  Report({"its mean frame", mean, "ms", 2});
  Report({"99 % of its frames, at most", Percentile(frames, 99), "ms", 2});
  Report({"a frame of one full-screen picture", picture, "ms", 2});
  ReportAtMost({"the scene against the picture", mean / picture, "×", 2}, 3);
  Report({"a frame that is only presented again", copy, "ms", 2});
  Report({"the scene against that", mean / copy, "×", 2});
  ReportAtMost({"most batches in a frame", static_cast<double>(batches)}, 40);
}

// Looks at the real clock once a game frame, so the length of the run does not depend on how fast
// frames pass.
Routine QuitLater(Engine* engine, float seconds) {
  const Stopwatch watch;
  while (watch.Seconds() < seconds) co_await NextFrame();
  engine->Quit();
}

void MeasurePaced(Window& window, Engine& engine) {
  // This has to be started before RunMainLoop, which holds the thread until the engine quits.
  engine.routines.Start(engine.World(), QuitLater(&engine, kPacedSeconds));
  const auto firstFrame = engine.time.frame;
  // The second clock counts this thread's processor time, the third that of all threads together,
  // which may therefore pass 100 %. With 2.5 s of thread time in 10 s, the thread is awake 25 % of
  // the time.
  const Stopwatch real, thread(CLOCK_THREAD_CPUTIME_ID), process(CLOCK_PROCESS_CPUTIME_ID);
  RunMainLoop(engine, window);
  const double seconds = real.Seconds();

  const auto frames = static_cast<double>(engine.time.frame - firstFrame);
  ReportAtLeast({"in the game's own loop", std::round(frames / seconds), "frames/s"}, 48);
  Report({"the game's thread is awake", 100 * thread.Seconds() / seconds, "% of the time"});
  Report({"all threads, with OpenGL's", 100 * process.Seconds() / seconds, "% of one core"});
}

/// From the tap on the title until the battle is under way.
void MeasureEntrance(Window& window, Subject& subject) {
  constexpr int kFrames = 8 * 48;
  subject.Launch();
  subject.WaitFor("startButton");
  ShowNextFrame(window, subject);
  subject.Tap("startButton");
  double longest = 0;
  for (int frame = 0; frame < kFrames; ++frame) {
    const Stopwatch watch;
    ShowNextFrame(window, subject);
    longest = std::max(longest, watch.Milliseconds());
  }
  // This also waits for the fever, so MeasureFlatOut starts with it on.
  subject.CheckHeaviestScene();
  Report({"longest frame from the title into the battle", longest, "ms"});
}

}  // namespace

void MeasureDrawing() {
  DriverResources resources;
  Window window(resources.assets, resources.typefaces);
  Subject subject;
  subject.StartHeaviestScene();
  MeasureEntrance(window, subject);
  MeasureFlatOut(window, subject);
  subject.CheckHeaviestScene();
  MeasurePaced(window, subject.GetEngine());
}

}  // namespace hasol
