#pragma once

#include <QByteArray>

#include <initializer_list>

namespace vt::test {

// A byte string written as numbers: Bytes({0xFE, 9, 0x23}).
inline QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(static_cast<char>(v));
    return out;
}

} // namespace vt::test
