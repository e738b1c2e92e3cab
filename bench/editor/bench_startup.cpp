// Start-up: the editor (veltrane --startup-probe) against a bare Qt Widgets window, each started
// as a fresh process until its first page is painted (the program prints "shown"). The two are
// started alternately, so that whatever else the machine does weighs on both alike; no processor
// is attached (the editor starts offline, as it does before the link finds one).
//
// Counters: "editor_ms" and "bare_ms" the median start-up of each (wall clock, from starting the
// process to reading "shown"); "limit_ms" 1.3 x bare_ms; "ratio" = editor_ms / limit_ms (1 or
// less: the editor appears within 1.3 times a bare window's time). The label names the platform:
// the one in QT_QPA_PLATFORM, else the display's (run it under xvfb-run for a real X window),
// offscreen without a display.

#include "support/QtBenchmarkMain.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

constexpr double kLimitFactor = 1.3;
constexpr int kTimeoutMs = 30000;

// Milliseconds from starting `program` to its "shown" line; -1 when it failed.
double TimeToShown(const QString& program, const QStringList& arguments, const QProcessEnvironment& env)
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    process.start(program, arguments);
    if (!process.waitForStarted(kTimeoutMs))
        return -1;
    QByteArray out;
    while (!out.contains("shown\n")) {
        if (!process.waitForReadyRead(kTimeoutMs))
            return -1;
        out += process.readAllStandardOutput();
    }
    const double ms = clock.nsecsElapsed() / 1e6;
    if (!process.waitForFinished(kTimeoutMs)) {
        process.kill();
        process.waitForFinished();
    }
    return ms;
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

void BM_StartupAgainstBareWindow(benchmark::State& state)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (env.value(QStringLiteral("QT_QPA_PLATFORM")).isEmpty())
        env.insert(QStringLiteral("QT_QPA_PLATFORM"),
                   env.contains(QStringLiteral("DISPLAY")) ? QStringLiteral("xcb") : QStringLiteral("offscreen"));
    state.SetLabel(env.value(QStringLiteral("QT_QPA_PLATFORM")).toStdString());
    // A data folder of its own, so the editor's files of a real user stay out of it, and a
    // device folder without any emulator in it.
    QTemporaryDir home;
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("VELTRANE_VHID_DIR"), home.filePath(QStringLiteral("vhid")));

    const QString editor = QStringLiteral(VELTRANE_EDITOR_PATH);
    const QString bare = QStringLiteral(VELTRANE_BARE_WINDOW_PATH);
    // One start of each that is not counted: the first run of a program pays for the disk.
    TimeToShown(editor, {QStringLiteral("--startup-probe")}, env);
    TimeToShown(bare, {}, env);

    std::vector<double> editorMs;
    std::vector<double> bareMs;
    bool editorFirst = true;
    for (auto _ : state) {
        double e = 0;
        double b = 0;
        if (editorFirst) {
            e = TimeToShown(editor, {QStringLiteral("--startup-probe")}, env);
            b = TimeToShown(bare, {}, env);
        } else {
            b = TimeToShown(bare, {}, env);
            e = TimeToShown(editor, {QStringLiteral("--startup-probe")}, env);
        }
        editorFirst = !editorFirst;
        if (e < 0 || b < 0) {
            state.SkipWithError(e < 0 ? "the editor did not report its first page" : "the bare window did not report");
            return;
        }
        editorMs.push_back(e);
        bareMs.push_back(b);
    }
    const double editorMedian = Median(editorMs);
    const double bareMedian = Median(bareMs);
    state.counters["editor_ms"] = editorMedian;
    state.counters["bare_ms"] = bareMedian;
    state.counters["limit_ms"] = kLimitFactor * bareMedian;
    state.counters["ratio"] = editorMedian / (kLimitFactor * bareMedian);
}
BENCHMARK(BM_StartupAgainstBareWindow)->Iterations(20)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    return vt::bench::RunQtBenchmarks<QCoreApplication>(argc, argv, false);
}
