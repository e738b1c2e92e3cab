// veltrane-skingen OUTDIR
// veltrane-skingen --lang LANGUAGE CATALOGUE.qm OUTDIR
// veltrane-skingen --icons OUTDIR
// veltrane-skingen --ico FILE.ico
//
// Draws every image of the skin catalogue into OUTDIR as <id>.png (1x) and <id>@2x.png
// (for high-density screens) and writes OUTDIR/skin.qrc, which lists them under the
// resource prefix /skin. With --lang it draws the skin again with the words of a language's
// catalogue (tab and button labels, list entries, the key and link displays) and writes only
// the images that differ, listed under /skin/LANGUAGE; the program draws those in their
// place when it speaks that language. With --icons it draws the program's icon instead, as
// OUTDIR/<N>x<N>/apps/veltrane.png at the usual desktop icon sizes; with --ico, as one
// Windows icon file of the sizes Windows shows. Runs without a display.

#include "IcoFile.h"
#include "SkinCatalogue.h"
#include "SkinIcons.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QTextStream>
#include <QTranslator>

#include <array>
#include <cstdio>
#include <exception>

namespace {

QImage render(const skin::SkinEntry& e, int scale)
{
    QImage img(e.width * scale, e.height * scale, QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(scale);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    e.draw(p, QRectF(0, 0, e.width, e.height));
    p.end();
    return img;
}

bool writeQrc(const QString& dir, const std::vector<skin::SkinEntry>& entries,
              const QString& prefix = QStringLiteral("/skin"))
{
    QSaveFile f(QDir(dir).filePath(QStringLiteral("skin.qrc")));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QTextStream out(&f);
    out << "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"" << prefix << "\">\n";
    for (const auto& e : entries)
        out << "  <file>" << e.id << ".png</file>\n  <file>" << e.id << "@2x.png</file>\n";
    out << "</qresource>\n</RCC>\n";
    out.flush();
    return f.commit();
}

QImage appIcon(int size)
{
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    skin::drawAppIcon(p, QRectF(0, 0, size, size));
    p.end();
    return img;
}

// The icon theme's folder layout: OUTDIR/<N>x<N>/apps/veltrane.png.
int writeIcons(const QString& dir)
{
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString folder = QDir(dir).filePath(QStringLiteral("%1x%1/apps").arg(size));
        const QImage img = appIcon(size);
        const QString path = QDir(folder).filePath(QStringLiteral("veltrane.png"));
        if (!QDir().mkpath(folder) || !img.save(path, "PNG")) {
            std::fprintf(stderr, "veltrane-skingen: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}

// The program's icon for Windows (window, task bar, Explorer, Start menu).
int writeIco(const QString& path)
{
    std::vector<QImage> images;
    for (int size : {16, 24, 32, 48, 64, 256})
        images.push_back(appIcon(size));
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(skin::IcoFile(images)) < 0 || !f.commit()) {
        std::fprintf(stderr, "veltrane-skingen: cannot write %s\n", qPrintable(path));
        return 1;
    }
    return 0;
}

bool save(const QImage& img, const QString& dir, int id, int scale)
{
    const QString name = scale == 1 ? QStringLiteral("%1.png").arg(id) : QStringLiteral("%1@2x.png").arg(id);
    const QString path = QDir(dir).filePath(name);
    if (img.save(path, "PNG"))
        return true;
    std::fprintf(stderr, "veltrane-skingen: cannot write %s\n", qPrintable(path));
    return false;
}

// The images whose words the language's catalogue changes, drawn in that language.
int writeLanguageSkin(const QString& language, const QString& catalogue, const QString& dir)
{
    // Drawn before the catalogue is installed: some images take their words as they draw.
    std::vector<std::array<QImage, 2>> plain;
    for (const skin::SkinEntry& e : skin::SkinCatalogue())
        plain.push_back({render(e, 1), render(e, 2)});
    QTranslator translator;
    if (!translator.load(catalogue) || !QCoreApplication::installTranslator(&translator)) {
        std::fprintf(stderr, "veltrane-skingen: cannot read the catalogue %s\n", qPrintable(catalogue));
        return 1;
    }
    const std::vector<skin::SkinEntry> worded = skin::SkinCatalogue();
    std::vector<skin::SkinEntry> changed;
    for (std::size_t i = 0; i < worded.size(); ++i) {
        const QImage drawn[] = {render(worded[i], 1), render(worded[i], 2)};
        if (plain[i][0] == drawn[0] && plain[i][1] == drawn[1])
            continue;
        if (!save(drawn[0], dir, worded[i].id, 1) || !save(drawn[1], dir, worded[i].id, 2))
            return 1;
        changed.push_back(worded[i]);
    }
    if (!writeQrc(dir, changed, QStringLiteral("/skin/") + language)) {
        std::fprintf(stderr, "veltrane-skingen: cannot write skin.qrc\n");
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // Fonts and painting work on the offscreen platform: no display is needed at build time.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], "--icons") == 0)
        return writeIcons(QString::fromLocal8Bit(argv[2]));
    if (argc == 3 && qstrcmp(argv[1], "--ico") == 0)
        return writeIco(QString::fromLocal8Bit(argv[2]));
    if (argc == 5 && qstrcmp(argv[1], "--lang") == 0) {
        const QString dir = QString::fromLocal8Bit(argv[4]);
        if (!QDir().mkpath(dir)) {
            std::fprintf(stderr, "veltrane-skingen: cannot create %s\n", argv[4]);
            return 1;
        }
        try {
            return writeLanguageSkin(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), dir);
        } catch (const std::exception& ex) {
            std::fprintf(stderr, "veltrane-skingen: %s\n", ex.what());
            return 1;
        }
    }
    if (argc != 2) {
        std::fprintf(stderr, "usage: veltrane-skingen OUTDIR | veltrane-skingen --lang LANGUAGE CATALOGUE.qm OUTDIR | "
                             "veltrane-skingen --icons OUTDIR | veltrane-skingen --ico FILE\n");
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(dir)) {
        std::fprintf(stderr, "veltrane-skingen: cannot create %s\n", argv[1]);
        return 1;
    }
    try {
        const std::vector<skin::SkinEntry> entries = skin::SkinCatalogue();
        for (const auto& e : entries) {
            for (int scale : {1, 2}) {
                const QString name = scale == 1 ? QStringLiteral("%1.png").arg(e.id)
                                                : QStringLiteral("%1@2x.png").arg(e.id);
                const QString path = QDir(dir).filePath(name);
                if (!render(e, scale).save(path, "PNG")) {
                    std::fprintf(stderr, "veltrane-skingen: cannot write %s\n", qPrintable(path));
                    return 1;
                }
            }
        }
        if (!writeQrc(dir, entries)) {
            std::fprintf(stderr, "veltrane-skingen: cannot write skin.qrc\n");
            return 1;
        }
    } catch (const std::exception& ex) {
        std::fprintf(stderr, "veltrane-skingen: %s\n", ex.what());
        return 1;
    }
    return 0;
}
