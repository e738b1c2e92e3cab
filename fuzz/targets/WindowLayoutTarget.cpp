// The window layout reader fed a layout file. Checks: a refused file says which file
// and why in one line; an accepted one binds its tags and places every control in its
// container, as the editor does when it builds the window.

#include "FuzzTargets.h"
#include "editor/WindowLayout.h"

#include <QByteArray>

namespace vt::fuzz {

void WindowLayoutTarget(const std::uint8_t* data, std::size_t size)
{
    const QByteArray json(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString source = QStringLiteral("fuzz.json");
    WindowLayout layout;
    QString error;
    if (!ParseWindowLayout(json, source, &layout, &error)) {
        VT_FUZZ_CHECK(error.startsWith(source));
        return;
    }
    VT_FUZZ_CHECK(error.isEmpty());
    BindTags(layout);
    for (const ContainerLayout& container : layout.containers) {
        for (const ControlSpec& control : container.controls) {
            VT_FUZZ_CHECK(layout.control(control.name, control.index) != nullptr);
            VT_FUZZ_CHECK(!control.displayName().isEmpty());
            (void)control.placedRect(container.size.width());
        }
    }
}

} // namespace vt::fuzz
