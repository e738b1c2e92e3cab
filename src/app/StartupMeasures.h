#pragma once

// The work the editor starts ahead on workers so that its first page appears sooner. Each one
// can be left out (VELTRANE_STARTUP_WITHOUT="fonts,store,..."), so that the start-up benchmark
// can weigh what each saves, on a quiet machine and on a busy one, in the same run.

#include <QString>
#include <QStringList>

namespace vt {

struct StartupMeasures {
    // The system's font configuration read on a worker while the libraries start.
    bool fontsAhead = true;
    // The parameter store's tables made and filled with defaults on a worker.
    bool storeAhead = true;
    // The session bus connected on a worker while the window is built.
    bool busAhead = true;
    // The main window's layout parsed on a worker while the frame is built.
    bool layoutAhead = true;
    // The graph's large panel image decoded on a worker while the window is built (and the
    // other pages' images once the first page is shown).
    bool skinAhead = true;

    // All on, less the ones `without` names (comma-separated; unknown names are ignored, so
    // that a benchmark of a newer program can drive an older one).
    static StartupMeasures Without(const QString& without);
    // Without what the environment's VELTRANE_STARTUP_WITHOUT names.
    static StartupMeasures FromEnvironment();
};

} // namespace vt
