#pragma once

#include "editor/WindowLayout.h"

#include <QFont>
#include <QWidget>

class QPainter;

namespace vt {

// The artwork behind a container's controls: a dark fill, the section panels and the
// section titles, labels, units and scale marks of its layout. The skinned controls
// capture this background behind themselves, so it must be on screen before they do.

QFont LabelFont(LabelStyle style);
// Where a label's text lands, in container coordinates.
QRect LabelRect(const LayoutLabel& label);
void PaintContainerBackground(QPainter& painter, const ContainerLayout& container, const QRect& area);

// A page container (or strip) that paints its layout's background.
class PageBackground : public QWidget {
    Q_OBJECT

public:
    explicit PageBackground(QWidget* parent = nullptr);

    void setContainerLayout(const ContainerLayout& layout);
    const ContainerLayout& containerLayout() const { return layout_; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    ContainerLayout layout_;
};

} // namespace vt
