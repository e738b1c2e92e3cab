#pragma once

#include <QByteArray>

namespace vt::test {

// What a program wrote to a text stream, with Windows' "\r\n" line ends read as "\n",
// so that expected output is written once for every system.
inline QByteArray NormalisedLineEnds(QByteArray text)
{
    return text.replace("\r\n", "\n");
}

} // namespace vt::test
