#pragma once

#include "presets/PresetDialogs.h"

#include <QStringList>

namespace vt::test {

// The preset file dialogs answered by the test: every dialog returns `answer` and is noted
// in `asked` ("browse .VT", "save .VT").
class ScriptedPresetDialogs : public PresetDialogs {
public:
    QString answer;
    QStringList asked;

    QString BrowsePresetFile(const QString& extension) override
    {
        asked << QStringLiteral("browse ") + extension;
        return answer;
    }
    QString AskPresetFileName(const QString& extension) override
    {
        asked << QStringLiteral("save ") + extension;
        return answer;
    }
};

} // namespace vt::test
