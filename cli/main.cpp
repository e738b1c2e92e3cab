// vtctl: scripting the processor and its preset files from the command line.

#include "CliCommand.h"
#include "DeviceCommands.h"
#include "ResponseCommand.h"
#include "TableCommands.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

namespace vt::cli {

int Fail(int status, const QString& text)
{
    QTextStream(stderr) << "vtctl: " << text << Qt::endl;
    return status;
}

namespace {

int RunHelp(const QStringList& args);

const CliCommand kCommands[] = {
    {"help", "vtctl help", RunHelp},
    {"defaults", "vtctl defaults -o FILE.VT", RunDefaults},
    {"dump", "vtctl dump FILE.VT [--all]", RunDump},
    {"diff", "vtctl diff A.VT B.VT", RunDiff},
    {"response", "vtctl response FILE.VT --page P [--view V] [--slot sing|disco] [--width W]", RunResponse},
    {"scan", kScanUsage, RunScan}, {"info", kInfoUsage, RunInfo}, {"read", kReadUsage, RunRead}, {"upload", kUploadUsage, RunUpload}, {"recall", kRecallUsage, RunRecall}, {"save-mode", kSaveModeUsage, RunSaveMode}, {"set", kSetUsage, RunSet},
};

int RunHelp(const QStringList&)
{
    QTextStream out(stdout);
    out << "usage:\n";
    for (const CliCommand& c : kCommands)
        out << "  " << c.usage << "\n";
    return ExitOk;
}

} // namespace
} // namespace vt::cli

int main(int argc, char** argv)
{
    using namespace vt::cli;
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vtctl"));
    QStringList args = QCoreApplication::arguments().mid(1);
    if (args.isEmpty()) {
        RunHelp({});
        return ExitBadInput;
    }
    const QString name = args.takeFirst();
    for (const CliCommand& c : kCommands)
        if (name == QLatin1String(c.name))
            return c.run(args);
    return Fail(ExitBadInput, QStringLiteral("unknown command '%1' (try 'vtctl help')").arg(name));
}
