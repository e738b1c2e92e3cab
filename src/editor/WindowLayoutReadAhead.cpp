/*
 * Reads a layout folder on a worker thread from construction on. Take hands that result over once
 * when asked for the same folder; otherwise it reads the folder directly.
 */
#include "editor/WindowLayoutReadAhead.h"

namespace vt {

WindowLayoutReadAhead::WindowLayoutReadAhead(const QString& folder)
    : folder_(folder)
{
    result_ = std::async(std::launch::async, [folder] {
        Result r;
        r.read = ReadWindowLayout(folder, &r.layout, &r.error);
        return r;
    });
}

bool WindowLayoutReadAhead::Take(const QString& folder, WindowLayout* layout, QString* error)
{
    if (folder != folder_ || !result_.valid())
        return ReadWindowLayout(folder, layout, error);
    // get() waits for the worker and leaves the future invalid, so any later Take reads the folder
    // again.
    Result r = result_.get();
    *layout = std::move(r.layout);
    if (!r.read)
        *error = r.error;
    return r.read;
}

} // namespace vt
