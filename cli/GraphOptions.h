#pragma once

#include "model/ParamTypes.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace vt {
class ParamStore;
}

namespace vt::cli {

// The --page and --view numbers by the editor's tabs and the effect page's view buttons.
inline constexpr const char* kPageNamesText =
    "pages (--page): 0 Music, 1 Mic 1-2, 2 Mic 3, 3 Effect, 4 Main, 5 Surr, 6 Center, 7 Sub\n"
    "views of the Effect page (--view): 0 Echo EQ, 1 Rev EQ, 2 Eff EQ";

// What response and plot draw: a page of a preset file, one of its views and slots,
// at a size (plot: also the picture's height and file).
struct GraphOptions {
    QString file;
    int page = -1;
    int view = 0;
    int slot = kSlotSing;
    int width = 1000;
    int height = 400;
    QString output;  // plot only
};

// The options of response (picture false) or plot (picture true: -o and --height too);
// an empty string, else the one-line reason they are refused.
QString ParseGraphOptions(const QStringList& args, bool picture, GraphOptions* options);

// A store with the preset file's table and the page, view and slot chosen; nullptr
// with error set when the file cannot be read.
std::unique_ptr<ParamStore> LoadPageStore(const GraphOptions& options, QString* error);

// Graph widths. The last column of a graph W pixels wide lies at LastColumnFrequency(W);
// FullSpanWidth is the narrowest graph whose last column reaches the top of the band
// frequency table, so that every frequency a band can be set to is drawn.
float LastColumnFrequency(int width);
int FullSpanWidth();
// Parses a --width value; an empty string, else the one-line reason it is refused.
QString CheckWidth(const QString& text, int* width);

} // namespace vt::cli
