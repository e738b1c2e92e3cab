#pragma once

#include "editor/WindowLayout.h"

#include <QString>

#include <future>

namespace vt {

// A window's layout read on a worker thread while the program does other work (the main
// window's is read while the frame is built): the window takes it when it builds its
// controls, waiting only for what is not read yet. A layout nobody took is still waited
// for on destruction (a future of std::async does so).
class WindowLayoutReadAhead {
public:
    explicit WindowLayoutReadAhead(const QString& folder);
    WindowLayoutReadAhead(const WindowLayoutReadAhead&) = delete;
    WindowLayoutReadAhead& operator=(const WindowLayoutReadAhead&) = delete;

    // As ReadWindowLayout of that folder; once only (a second call, or one for another
    // folder, reads it here).
    bool Take(const QString& folder, WindowLayout* layout, QString* error);

private:
    struct Result {
        bool read = false;
        WindowLayout layout;
        QString error;
    };

    QString folder_;
    std::future<Result> result_;
};

} // namespace vt
