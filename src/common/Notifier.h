#pragma once

#include <QString>

namespace vt {

// Every message the program shows the user goes through this interface:
// message boxes in the program, recorded texts and scripted answers in tests.
class Notifier {
public:
    enum class Choice { Yes, No, Cancel };

    virtual ~Notifier() = default;
    // Warning icon and an OK button.
    virtual void warn(const QString& text) = 0;
    // Information icon and an OK button: something done, nothing wrong.
    virtual void inform(const QString& text) = 0;
    // Yes/No question; true for Yes.
    virtual bool question(const QString& text) = 0;
    // Error icon and an OK button.
    virtual void error(const QString& text) = 0;
    // Yes/No/Cancel question. A notifier that cannot offer Cancel asks the Yes/No question.
    virtual Choice choose(const QString& text) { return question(text) ? Choice::Yes : Choice::No; }
};

} // namespace vt
