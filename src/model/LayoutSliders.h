#pragma once

// The sliders of the window layouts as far as the scales of the addresses need them:
// which address each one shows and with which scale. Read from the layout files the
// editor builds its windows from (resources/layouts/<window>/*.json), embedded into
// this library under ":/scales/layouts/".

#include <QList>
#include <QString>

namespace vt {

struct LayoutSlider {
    QString source;   // "frmEQ/page3.json: MyScrollBar(128)"
    QString caption;  // what a user reads: "Music page: EQ1 gain"; empty when unnamed
    int address = -1;
    int scrollBarType = 0;
    int valueType = 0;
    int maxValue = 0;
    int hScrollSize = 0;
};

// The folder the embedded layouts of this library sit in.
QString EmbeddedLayoutsFolder();

// Every slider with an address tag in the *.json files of each window folder under root,
// with the fixed scales of the faders and strips applied. False with *error naming the
// file on a file that cannot be read or is no layout.
bool ReadLayoutSliders(const QString& root, QList<LayoutSlider>* sliders, QString* error);

} // namespace vt
