// vtctl: scripting the processor and its preset files from the command line.

#include "BuildCommand.h"
#include "CliCommand.h"
#include "DeviceCommands.h"
#include "DeviceLink.h"
#include "GraphOptions.h"
#include "PlotCommand.h"
#include "ResponseCommand.h"
#include "ShownText.h"
#include "TableCommands.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace vt::cli {

int Fail(int status, const QString& text)
{
    // Messages quote words, names and keys from outside: one escaped line of sane length.
    QTextStream(stderr) << "vtctl: " << Shown(text, kShownMessageLength) << Qt::endl;
    return status;
}

namespace {

int RunHelp(const QStringList& args);

const CliCommand kCommands[] = {
    {"help", "vtctl help [COMMAND]", RunHelp, "Lists the commands, or tells how one is used.", false},
    {"defaults", "vtctl defaults -o FILE.VT", RunDefaults, "Writes the factory default table as a preset file.", false},
    {"dump", "vtctl dump FILE.VT [--all]", RunDump,
     "Prints the table as JSON, one object per defined address and slot (--all: every record).", false},
    {"build", kBuildUsage, RunBuild,
     "Writes a preset file from dump's JSON (a file, or - for standard input): the default table with every "
     "object applied.",
     false},
    {"diff", "vtctl diff A.VT B.VT", RunDiff,
     "One line per differing field: slot S address A FIELD a-value b-value. Exit 0 when equal, 1 when not.", false},
    {"response", kResponseUsage, RunResponse,
     "Prints a page's graph as CSV: hz, one column per band (EQ1 .., hi-pass, lo-pass) in dB, the sum.", false},
    {"plot", kPlotUsage, RunPlot, "Draws a page's graph as the editor does, into a PNG picture (no display needed).",
     false},
    {"scan", kScanUsage, RunScan, "Lists the matching devices: vid:pid, product, path.", false},
    {"info", kInfoUsage, RunInfo, "Tells the device's variant and current mode.", true},
    {"read", kReadUsage, RunRead,
     "Reads the current mode as stored in the processor (JSON, or a preset file with -o). Edits written since the "
     "last save into a mode are not in it.",
     true},
    {"upload", kUploadUsage, RunUpload, "Writes a preset file's SING and DISCO values into a stored mode.", true},
    {"recall", kRecallUsage, RunRecall, "Makes mode N current.", true},
    {"save-mode", kSaveModeUsage, RunSaveMode, "Stores the working parameters as mode N.", true},
    {"set", kSetUsage, RunSet, "Writes one plain item (the SING side of per-bass-mode items).", true},
};

const char* const kDeviceOptionText =
    "--device PATH  the device to use, as vtctl scan lists it (needed when several match)\n"
    "  --trace FILE   record every USB report of the exchange in FILE (JSON lines; see the manual)";

const CliCommand* FindCommand(const QString& name)
{
    for (const CliCommand& c : kCommands)
        if (name == QLatin1String(c.name))
            return &c;
    return nullptr;
}

void PrintCommandHelp(const CliCommand& c)
{
    QTextStream out(stdout);
    out << "usage: " << c.usage << (c.onDevice ? " [--device PATH] [--trace FILE]" : "") << "\n" << c.summary << "\n";
    if (c.onDevice)
        out << "  " << kDeviceOptionText << "\n";
    // The graph commands take the page and view by number: say which is which.
    if (c.run == RunResponse || c.run == RunPlot)
        out << kPageNamesText << "\n";
}

int RunHelp(const QStringList& args)
{
    if (args.size() == 1) {
        const CliCommand* c = FindCommand(args[0]);
        if (!c)
            return Fail(ExitBadInput, QStringLiteral("unknown command '%1' (try 'vtctl help')").arg(Shown(args[0])));
        PrintCommandHelp(*c);
        return ExitOk;
    }
    if (!args.isEmpty())
        return Fail(ExitBadInput, QStringLiteral("usage: vtctl help [COMMAND]"));
    QTextStream out(stdout);
    out << "usage: vtctl COMMAND [ARGS]   (vtctl help COMMAND, vtctl COMMAND --help: one command)\n"
        << "       vtctl --version\n\ncommands:\n";
    for (const CliCommand& c : kCommands)
        out << "  " << c.usage << "\n";
    out << "\nresponse and plot draw one page of the editor, numbered by its tabs:\n" << kPageNamesText << "\n"
        << "\nDevice commands (info, read, upload, recall, save-mode, set) also take\n  " << kDeviceOptionText
        << "\nExit status: 0 done, 1 diff found differences, 2 bad input, 3 device missing or link dropped.\n";
    return ExitOk;
}

bool AsksForHelp(const QString& word)
{
    return word == QLatin1String("--help") || word == QLatin1String("-h");
}

// Takes "--device PATH" and "--trace FILE" out of a device command's arguments.
int TakeDeviceOptions(QStringList& args)
{
    struct Option {
        const char* name;
        const char* needs;
        void (*choose)(const QString&);
    };
    const Option options[] = {{"--device", "--device needs a PATH (see vtctl scan)", ChooseDevicePath},
                              {"--trace", "--trace needs a FILE", ChooseTracePath}};
    for (const Option& o : options) {
        const int at = int(args.indexOf(QLatin1String(o.name)));
        if (at < 0)
            continue;
        if (at + 1 >= args.size() || args[at + 1].isEmpty())
            return Fail(ExitBadInput, QString::fromLatin1(o.needs));
        o.choose(args[at + 1]);
        args.remove(at, 2);
    }
    return ExitOk;
}

} // namespace
} // namespace vt::cli

namespace vt::cli {
namespace {

int RunCommandLine(QStringList args)
{
    if (args.isEmpty()) {
        RunHelp({});
        return ExitBadInput;
    }
    const QString name = args.takeFirst();
    if (AsksForHelp(name))
        return RunHelp({});
    if (name == QLatin1String("--version")) {
        QTextStream(stdout) << "vtctl " << QCoreApplication::applicationVersion() << "\n";
        return ExitOk;
    }
    const CliCommand* command = FindCommand(name);
    if (!command)
        return Fail(ExitBadInput, QStringLiteral("unknown command '%1' (try 'vtctl help')").arg(Shown(name)));
    if (std::any_of(args.begin(), args.end(), AsksForHelp)) {
        PrintCommandHelp(*command);
        return ExitOk;
    }
    if (!command->onDevice)
        return command->run(args);
    if (const int status = TakeDeviceOptions(args))
        return status;
    const int status = command->run(args);
    // A trace cut short is no trace: a script must not take it for whole.
    if (const QString failure = TraceFailure(); !failure.isEmpty()) {
        const int traceStatus = Fail(ExitBadInput, failure);
        return status == ExitOk ? traceStatus : status;
    }
    return status;
}

// Output that never reached standard output (a full disk, a closed file) is no result: a
// script must not take the command for done.
int CheckedOutput(int status)
{
    const bool failed = std::fflush(stdout) != 0 || std::ferror(stdout) != 0;
    if (failed && (status == ExitOk || status == ExitDiffers))
        return Fail(ExitBadInput, QStringLiteral("cannot write to standard output"));
    return status;
}

} // namespace
} // namespace vt::cli

int main(int argc, char** argv)
{
    using namespace vt::cli;
    // plot draws with widgets: an application with a GUI, on the offscreen platform
    // so that it runs without a display. Every other command stays without one.
    std::unique_ptr<QCoreApplication> app;
    // Off screen, plot has no use for the desktop session's runtime folder; a private one of
    // its own keeps Qt from warning about a missing or shared one (no session, sudo).
    std::unique_ptr<QTemporaryDir> runtimeDir;
    if (argc > 1 && qstrcmp(argv[1], "plot") == 0) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        runtimeDir = std::make_unique<QTemporaryDir>();
        if (runtimeDir->isValid())
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir->path()));
        app = std::make_unique<QApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication::setApplicationName(QStringLiteral("vtctl"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VELTRANE_VERSION));
    return CheckedOutput(RunCommandLine(QCoreApplication::arguments().mid(1)));
}
