#pragma once

// The replies of a recorded link trace, for answering as the recorded processor did:
// each command frame the host sent is paired with the first good reply frame that came
// after it and before the host's next frame. Asked again for the same frame, the book
// gives the replies recorded for it in their order, and the last one once they are used
// up; a frame never recorded gets no reply.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <optional>

namespace vt::emu {

class ReplayBook {
public:
    // Reads the trace (see LinkTrace.h); false with *error when it cannot be used.
    bool Load(const QString& path, QString* error = nullptr);

    // The reply payload for one command frame, or nothing.
    std::optional<QByteArray> Answer(const QByteArray& frame);

    int RequestCount() const { return int(replies_.size()); }

private:
    struct Replies {
        QList<QByteArray> payloads;
        int next = 0;
    };
    QHash<QByteArray, Replies> replies_;
};

} // namespace vt::emu
