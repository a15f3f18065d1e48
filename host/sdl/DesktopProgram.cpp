#include "host/sdl/DesktopProgram.h"

#include <sys/resource.h>
#include <unistd.h>

#include "host/pixels/Font.h"

namespace twipkit {
namespace {

// Finding the font (fontconfig reads its whole configuration) needs nothing from the
// display and takes about a third as long as SDL takes to open it. The system often runs a
// new thread on the core of the thread that made it, and two busy threads on one core
// only take turns, so this one runs at a lower priority: it yields while SDL's start-up
// computes and works while SDL waits for the display server or for the programs it starts.
constexpr int kPreparingNice = 10;

}  // namespace

std::future<void> PrepareDefaultFont() {
  return std::async(std::launch::async, [] {
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kPreparingNice);
    static_cast<void>(Font::Default());
  });
}

}  // namespace twipkit
