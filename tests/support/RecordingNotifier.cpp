/*
 * Each notifier call appends its text to the list for its kind and to all, in call order; question
 * and choose both log into questions and take scripted answers from the front of their queues.
 */
#include "support/RecordingNotifier.h"

namespace vt::test {

void RecordingNotifier::warn(const QString& text)
{
    warnings << text;
    all << text;
}

void RecordingNotifier::inform(const QString& text)
{
    informations << text;
    all << text;
}

bool RecordingNotifier::question(const QString& text)
{
    questions << text;
    all << text;
    return answers.isEmpty() ? false : answers.takeFirst();
}

Notifier::Choice RecordingNotifier::choose(const QString& text)
{
    questions << text;
    all << text;
    return choices.isEmpty() ? Choice::Cancel : choices.takeFirst();
}

void RecordingNotifier::error(const QString& text)
{
    errors << text;
    all << text;
}

} // namespace vt::test
