// veltrane-emulator: the sound processor as a virtual HID device, for running the
// editor and vtctl without hardware. See --help.

#include "CommandInput.h"
#include "Emulator.h"

#include "link/VirtualHidProtocol.h"
#include "platform/StopRequests.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTimer>

#include <cstdio>

using namespace vt;
using namespace vt::emu;

namespace {

// Shown by --help as the application description, and lists the options, the socket location rules
// and the fault commands.
const char* const kDescription = R"(The Veltrane sound processor emulator: a virtual HID device that speaks the
processor's side of the link, for the editor and vtctl.

The device is a socket <vid>-<pid>-<name>.sock in the virtual device folder
(default: $VELTRANE_VHID_DIR; else $XDG_RUNTIME_DIR/veltrane-vhid, or
/tmp/veltrane-vhid-<uid>; on Windows %TEMP%\veltrane-vhid, where the socket is a
named pipe and the file its marker). Its path is printed on standard output once
it listens. It runs until interrupted (Ctrl+C, SIGTERM, the console closing) or
told "quit", then removes its socket file.

Passwords: the administrator password has 6 digits (default 000000), the
keyboard auto-lock password 4 digits (default 0000). They may also be given in
the environment variables VELTRANE_EMULATOR_ADMIN_PASSWORD and
VELTRANE_EMULATOR_KEYBOARD_PASSWORD, which keeps them out of the process list.
They are never written to the log.

Fault commands, one per line on standard input (end of input only ends the
commands):
  drop N          the next N replies are not sent
  delay N [MS]    the next N replies leave MS ms late (default 1000)
  corrupt N       the next N replies carry a wrong checksum
  late N          the next N replies are held back past the time-out: the
                  retry is answered, and the held reply leaves just before the
                  reply to the next, different request
  heartbeats off  stop the 0xFF heartbeats (also: heartbeats stop)
  heartbeats on   send them again (also: heartbeats resume)
  unplug          close every connection and remove the socket file
  replug          listen again
  keyreset        send the key reset marker 0xFD (key shift back to 5)
  quit            stop the emulator and remove its socket file)";

// All diagnostics go to standard error with a program prefix and are flushed at once. This keeps
// standard output free for the socket path alone.
void Print(const QString& text)
{
    std::fprintf(stderr, "veltrane-emulator: %s\n", text.toLocal8Bit().constData());
    std::fflush(stderr);
}

// Precedence is the command-line option, then a non-empty environment variable, then the fallback.
// An empty variable counts as unset.
QString Setting(const QCommandLineParser& parser, const QCommandLineOption& option, const char* env,
                const QString& fallback)
{
    if (parser.isSet(option))
        return parser.value(option);
    const QByteArray value = qgetenv(env);
    return value.isEmpty() ? fallback : QString::fromLocal8Bit(value);
}

// Accepts only a decimal integer within [min, max], inclusive. On failure *out is left untouched,
// so the caller's default survives.
bool Integer(const QString& text, int min, int max, int* out)
{
    bool ok = false;
    const int v = text.toInt(&ok);
    if (!ok || v < min || v > max)
        return false;
    *out = v;
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("veltrane-emulator"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromLatin1(kDescription));
    parser.addHelpOption();
    const QCommandLineOption preset(QStringLiteral("preset"),
                                    QStringLiteral("Preset file whose SING and DISCO values fill every stored mode "
                                                   "and the working set."),
                                    QStringLiteral("FILE.VT"));
    const QCommandLineOption variant(QStringLiteral("variant"), QStringLiteral("Variant letter A or B (default A)."),
                                     QStringLiteral("A|B"), QStringLiteral("A"));
    const QCommandLineOption interval(QStringLiteral("interval-ms"),
                                      QStringLiteral("One report per N ms in each direction; 0 for no pacing "
                                                     "(default 1)."),
                                      QStringLiteral("N"), QStringLiteral("1"));
    const QCommandLineOption heartbeat(QStringLiteral("heartbeat-ms"),
                                       QStringLiteral("Interval of the 0xFF heartbeats (default 1000)."),
                                       QStringLiteral("N"), QStringLiteral("1000"));
    const QCommandLineOption admin(QStringLiteral("admin-password"),
                                   QStringLiteral("Administrator password, 6 digits (default 000000)."),
                                   QStringLiteral("DIGITS"));
    const QCommandLineOption keyboard(QStringLiteral("keyboard-password"),
                                      QStringLiteral("Keyboard auto-lock password, 4 digits (default 0000)."),
                                      QStringLiteral("DIGITS"));
    const QCommandLineOption socketDir(QStringLiteral("socket-dir"),
                                       QStringLiteral("Virtual device folder (must be private to this user)."),
                                       QStringLiteral("DIR"));
    const QCommandLineOption name(QStringLiteral("name"),
                                  QStringLiteral("Device name in the socket file name (default emulator)."),
                                  QStringLiteral("NAME"), QStringLiteral("emulator"));
    const QCommandLineOption mode(QStringLiteral("mode"),
                                  QStringLiteral("Current mode at start, 1 .. 11 (default 1)."), QStringLiteral("N"),
                                  QStringLiteral("1"));
    const QCommandLineOption replyForm(
        QStringLiteral("reply-form"),
        QStringLiteral("What acknowledgements, the current-mode and the password replies carry besides the bytes "
                       "the protocol guarantees: echo (the command code first), hash (\"##\"), byte (one byte), "
                       "long (40 bytes), ident (the identification answer) or random (random length and bytes; the default)."),
        QStringLiteral("FORM"), QStringLiteral("random"));
    const QCommandLineOption replay(
        QStringLiteral("replay"),
        QStringLiteral("Answers every request with the reply recorded after the same request in a link trace "
                       "(vtctl --trace, or the editor's Tools > Record Link Trace); requests the trace does not "
                       "hold get no reply."),
        QStringLiteral("TRACE"));
    const QCommandLineOption verbose(QStringLiteral("verbose"), QStringLiteral("Log every command frame."));
    parser.addOptions({preset, variant, interval, heartbeat, admin, keyboard, socketDir, name, mode, replyForm, replay, verbose});
    // process() handles --help and unknown options itself and exits the program.
    parser.process(app);

    // Exit status 2 marks bad usage; status 1 below marks a failure to start.
    if (!parser.positionalArguments().isEmpty()) {
        Print(QStringLiteral("unexpected argument %1").arg(parser.positionalArguments().first()));
        return 2;
    }
    EmulatorOptions options;
    // The letter is upper-cased first, so a and b are accepted too.
    const QString letter = parser.value(variant).toUpper();
    if (letter != QLatin1String("A") && letter != QLatin1String("B")) {
        Print(QStringLiteral("--variant must be A or B"));
        return 2;
    }
    options.processor.variant = letter == QLatin1String("B") ? 'B' : 'A';
    int startMode = 1;
    // Each check writes straight into the options on success. The mode is read here 1-based and
    // stored 0-based below, so --mode 3 becomes currentMode 2.
    if (!Integer(parser.value(interval), 0, 1000, &options.intervalMs)
        || !Integer(parser.value(heartbeat), 1, 3600000, &options.heartbeatMs)
        || !Integer(parser.value(mode), 1, kModeCount, &startMode)) {
        Print(QStringLiteral("--interval-ms takes 0 .. 1000, --heartbeat-ms 1 .. 3600000, --mode 1 .. 11"));
        return 2;
    }
    // Each password comes from the option, then the environment, then the processor's default.
    // Validation follows, so a bad environment value also stops the start.
    options.processor.adminPassword =
        Setting(parser, admin, "VELTRANE_EMULATOR_ADMIN_PASSWORD", options.processor.adminPassword);
    options.processor.keyboardPassword =
        Setting(parser, keyboard, "VELTRANE_EMULATOR_KEYBOARD_PASSWORD", options.processor.keyboardPassword);
    if (!IsPassword(options.processor.adminPassword, 6) || !IsPassword(options.processor.keyboardPassword, 4)) {
        Print(QStringLiteral("the administrator password must be 6 digits and the keyboard password 4 digits"));
        return 2;
    }
    if (!ParseReplyForm(parser.value(replyForm), &options.processor.replyForm)) {
        Print(QStringLiteral("--reply-form takes echo, hash, byte, long or random"));
        return 2;
    }
    // Converts the 1-based --mode value into the processor's 0 .. 10 range.
    options.processor.currentMode = startMode - 1;
    options.presetPath = parser.value(preset);
    options.replayPath = parser.value(replay);
    options.socketDir = parser.value(socketDir);
    options.name = parser.value(name);
    options.verbose = parser.isSet(verbose);
    // The emulator's own log goes through the same standard-error printer.
    options.log = Print;

    // The handlers are installed before the emulator starts, so a stop requested during start-up
    // is caught by the check before the event loop.
    platform::InstallStopRequestHandlers();

    Emulator emulator(options);
    QString error;
    // A start failure prints its reason and returns 1 before anything is written to standard
    // output.
    if (!emulator.Start(&error)) {
        Print(error);
        return 1;
    }
    // The socket path is the only line on standard output. It is flushed so a parent process
    // reading it sees it at once.
    std::printf("%s\n", emulator.SocketPath().toLocal8Bit().constData());
    std::fflush(stdout);

    // A stop request is only a flag (set in a signal handler): look at it often.
    QTimer stopWatch;
    // Polled every 20 ms; quit() ends app.exec(), and control falls through to Stop.
    QObject::connect(&stopWatch, &QTimer::timeout, &app, [] {
        if (platform::StopRequested())
            QCoreApplication::quit();
    });
    stopWatch.start(20);
    // The end of input only ends the commands, not the device.
    CommandInput commands([&emulator](const QString& line) {
        FaultCommand command;
        QString why;
        // Parse errors are only printed. Blank and comment lines parse to None and are ignored,
        // quit ends the event loop, and every other command goes to the emulator.
        if (!ParseFaultCommand(line, &command, &why))
            Print(why);
        else if (command.kind == FaultCommand::Quit)
            QCoreApplication::quit();
        else if (command.kind != FaultCommand::None)
            emulator.Execute(command);
    }, [](qint64 length) {
        // Called with the length of a line over the limit. That line is dropped and reading goes
        // on.
        Print(QStringLiteral("a line of %1 bytes is no command (at most %2), ignored")
                  .arg(length)
                  .arg(CommandInput::kMaxLineBytes));
    });
    // A stop requested before the loop would run skips exec entirely, and Stop still runs.
    if (!platform::StopRequested())
        app.exec();
    // Stop runs after every exit from the event loop, whether a stop request or the quit command
    // ended it.
    emulator.Stop();
    Print(QStringLiteral("stopped"));
    return 0;
}
