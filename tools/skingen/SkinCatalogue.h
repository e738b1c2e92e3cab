#pragma once

#include <QRectF>

#include <functional>
#include <vector>

class QPainter;

namespace skin {

// One image of the skin: its id, its size in logical pixels and how to draw it.
struct SkinEntry {
    int id = 0;
    int width = 0;
    int height = 0;
    std::function<void(QPainter&, const QRectF&)> draw;
};

// Every id 101 .. 394, in id order.
std::vector<SkinEntry> SkinCatalogue();

} // namespace skin
