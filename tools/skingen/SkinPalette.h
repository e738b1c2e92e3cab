#pragma once

#include "common/FontFaces.h"

#include <QColor>
#include <QFont>
#include <QStringList>

// The one palette and face of the skin. Dark graphite surfaces, a blue accent for
// the normal state, magenta for the DISCO bass mode, flat grey for locked and
// inactive parts, amber for bypass.
namespace skin::pal {

inline const QColor bgDeep{0x0d, 0x0f, 0x12};
inline const QColor panel{0x14, 0x17, 0x1b};
inline const QColor panelEdge{0x27, 0x2b, 0x32};
inline const QColor raisedTop{0x3a, 0x40, 0x4a};
inline const QColor raisedBottom{0x25, 0x29, 0x30};
inline const QColor raisedEdge{0x4c, 0x53, 0x5e};
inline const QColor sunkenTop{0x0f, 0x11, 0x14};
inline const QColor sunkenBottom{0x1b, 0x1e, 0x23};
inline const QColor sunkenEdge{0x07, 0x08, 0x0a};
inline const QColor groove{0x04, 0x05, 0x06};
inline const QColor grooveEdge{0x2c, 0x31, 0x38};
inline const QColor lcd{0x04, 0x08, 0x0c};
inline const QColor lcdEdge{0x2a, 0x31, 0x3a};
inline const QColor lcdText{0x7f, 0xd8, 0xff};

inline const QColor text{0xdc, 0xdf, 0xe4};
inline const QColor textDim{0x8c, 0x93, 0x9c};
inline const QColor textOff{0x6e, 0x73, 0x7a};
inline const QColor tick{0x4b, 0x52, 0x5c};
inline const QColor tickMajor{0x70, 0x78, 0x84};

inline const QColor blue{0x2d, 0x8c, 0xf0};
inline const QColor blueHi{0x79, 0xbd, 0xff};
inline const QColor blueLo{0x12, 0x52, 0xac};
inline const QColor magenta{0xe0, 0x3c, 0xc4};
inline const QColor magentaHi{0xff, 0x84, 0xea};
inline const QColor magentaLo{0x8e, 0x1c, 0x7b};
inline const QColor grey{0x76, 0x7b, 0x83};
inline const QColor greyHi{0x9c, 0xa1, 0xa8};
inline const QColor greyLo{0x4b, 0x4f, 0x56};
inline const QColor amber{0xf2, 0xa9, 0x2e};
inline const QColor green{0x3d, 0xdc, 0x84};
inline const QColor red{0xe5, 0x48, 0x4d};

// One sans-serif face for every plate text; the CJK plates fall back to the Ming face.
inline QFont plateFont(int pixelSize, bool bold = false)
{
    QFont f;
    f.setFamilies(vt::LatinFaces() + vt::CjkFaces());
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferFullHinting);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

} // namespace skin::pal
