#pragma once

#include "common/Notifier.h"

#include <QStringList>
#include <QList>

namespace vt::test {

// Records every message instead of showing it; questions take scripted answers
// (No when the script runs out, Cancel for a Yes/No/Cancel question).
class RecordingNotifier : public Notifier {
public:
    void warn(const QString& text) override;
    void inform(const QString& text) override;
    bool question(const QString& text) override;
    void error(const QString& text) override;
    Choice choose(const QString& text) override;

    QStringList warnings;
    QStringList informations;
    QStringList questions;
    QStringList errors;
    QList<bool> answers;
    QList<Choice> choices;

    // Every text in the order shown.
    QStringList all;
};

} // namespace vt::test
