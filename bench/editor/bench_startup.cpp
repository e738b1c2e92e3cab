// Start-up: the editor (veltrane --startup-probe) against a bare Qt Widgets window, each started
// as a fresh process until its first page is painted (the program prints "shown"). The two are
// started alternately, so that whatever else the machine does weighs on both alike; no processor
// is attached (the editor starts offline, as it does before the link finds one).
//
// BM_StartupAgainstBareWindow/quiet and /busy: "editor_ms" and "bare_ms" the median start-up of
// each (wall clock, from starting the process to reading "shown"); "limit_ms" 1.3 x bare_ms;
// "ratio" = editor_ms / limit_ms (1 or less: the editor appears within 1.3 times a bare window's
// time). "busy" runs one spinning thread per core beside both programs, as other work on the
// machine would.
//
// BM_StartupMeasures/quiet and /busy weigh each piece of work the editor starts ahead on a
// worker: the editor with all of them and the editor without each one (VELTRANE_STARTUP_WITHOUT),
// every one of them in every iteration. "with_all_ms" is the median with all of them,
// "saved_<name>_ms" what that one saves (the median without it less "with_all_ms"; below 0 it
// costs).
//
// The label names the platform: the one in QT_QPA_PLATFORM, else the display's (run it under
// xvfb-run for a real X window), offscreen without a display.

#include "support/QtBenchmarkMain.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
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

// One spinning thread per core for as long as it lives: the machine is busy with other work.
class BusyMachine {
public:
    explicit BusyMachine(bool busy)
    {
        if (!busy)
            return;
        const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
        for (unsigned i = 0; i < cores; ++i)
            spinners_.emplace_back([this] {
                volatile unsigned long sink = 0;
                while (!stop_.load(std::memory_order_relaxed))
                    sink = sink + 1;
            });
    }
    ~BusyMachine()
    {
        stop_ = true;
        for (std::thread& t : spinners_)
            t.join();
    }

private:
    std::atomic<bool> stop_{false};
    std::vector<std::thread> spinners_;
};

// The environment both programs start in: a data folder of their own, so the files of a real
// user stay out of it, and a device folder without any emulator in it.
QProcessEnvironment StartEnvironment(const QTemporaryDir& home)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (env.value(QStringLiteral("QT_QPA_PLATFORM")).isEmpty())
        env.insert(QStringLiteral("QT_QPA_PLATFORM"),
                   env.contains(QStringLiteral("DISPLAY")) ? QStringLiteral("xcb") : QStringLiteral("offscreen"));
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("VELTRANE_VHID_DIR"), home.filePath(QStringLiteral("vhid")));
    env.remove(QStringLiteral("VELTRANE_STARTUP_WITHOUT"));
    return env;
}

struct Start {
    QString program;
    QStringList arguments;
    QProcessEnvironment env;
};

// Times `a` and `b` alternately for the benchmark's iterations (after one uncounted start of each,
// which pays for the disk) and gives their medians; false when one did not report.
bool TimeAlternately(benchmark::State& state, const Start& a, const Start& b, double* aMedian, double* bMedian)
{
    TimeToShown(a.program, a.arguments, a.env);
    TimeToShown(b.program, b.arguments, b.env);
    std::vector<double> aMs;
    std::vector<double> bMs;
    bool aFirst = true;
    for (auto _ : state) {
        double ta = 0;
        double tb = 0;
        if (aFirst) {
            ta = TimeToShown(a.program, a.arguments, a.env);
            tb = TimeToShown(b.program, b.arguments, b.env);
        } else {
            tb = TimeToShown(b.program, b.arguments, b.env);
            ta = TimeToShown(a.program, a.arguments, a.env);
        }
        aFirst = !aFirst;
        if (ta < 0 || tb < 0) {
            state.SkipWithError("a program did not report its first page");
            return false;
        }
        aMs.push_back(ta);
        bMs.push_back(tb);
    }
    *aMedian = Median(aMs);
    *bMedian = Median(bMs);
    return true;
}

const char* LoadName(bool busy)
{
    return busy ? "busy" : "quiet";
}

void BM_StartupAgainstBareWindow(benchmark::State& state)
{
    const bool busy = state.range(0) != 0;
    QTemporaryDir home;
    const QProcessEnvironment env = StartEnvironment(home);
    state.SetLabel(env.value(QStringLiteral("QT_QPA_PLATFORM")).toStdString() + " " + LoadName(busy));
    const Start editor{QStringLiteral(VELTRANE_EDITOR_PATH), {QStringLiteral("--startup-probe")}, env};
    const Start bare{QStringLiteral(VELTRANE_BARE_WINDOW_PATH), {}, env};

    BusyMachine load(busy);
    double editorMedian = 0;
    double bareMedian = 0;
    if (!TimeAlternately(state, editor, bare, &editorMedian, &bareMedian))
        return;
    state.counters["editor_ms"] = editorMedian;
    state.counters["bare_ms"] = bareMedian;
    state.counters["limit_ms"] = kLimitFactor * bareMedian;
    state.counters["ratio"] = editorMedian / (kLimitFactor * bareMedian);
}
BENCHMARK(BM_StartupAgainstBareWindow)
    ->ArgName("busy")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The names VELTRANE_STARTUP_WITHOUT takes, in the order the editor starts them.
const QStringList& MeasureNames()
{
    static const QStringList names{QStringLiteral("fonts"), QStringLiteral("store"), QStringLiteral("bus"),
                                   QStringLiteral("layout"), QStringLiteral("skin")};
    return names;
}

// The editor with every measure, then without each one in turn, all started in every iteration
// (in an order that rotates), so that whatever else the machine does weighs on all of them alike.
void BM_StartupMeasures(benchmark::State& state)
{
    const bool busy = state.range(0) != 0;
    QTemporaryDir home;
    const QProcessEnvironment env = StartEnvironment(home);
    state.SetLabel(env.value(QStringLiteral("QT_QPA_PLATFORM")).toStdString() + " " + LoadName(busy));
    std::vector<Start> starts{{QStringLiteral(VELTRANE_EDITOR_PATH), {QStringLiteral("--startup-probe")}, env}};
    for (const QString& measure : MeasureNames()) {
        QProcessEnvironment without = env;
        without.insert(QStringLiteral("VELTRANE_STARTUP_WITHOUT"), measure);
        starts.push_back({starts.front().program, starts.front().arguments, without});
    }
    for (const Start& s : starts)
        TimeToShown(s.program, s.arguments, s.env);

    BusyMachine load(busy);
    std::vector<std::vector<double>> ms(starts.size());
    std::size_t first = 0;
    for (auto _ : state) {
        for (std::size_t k = 0; k < starts.size(); ++k) {
            const std::size_t i = (first + k) % starts.size();
            const double t = TimeToShown(starts[i].program, starts[i].arguments, starts[i].env);
            if (t < 0) {
                state.SkipWithError("the editor did not report its first page");
                return;
            }
            ms[i].push_back(t);
        }
        first = (first + 1) % starts.size();
    }
    const double with = Median(ms[0]);
    state.counters["with_all_ms"] = with;
    for (int m = 0; m < MeasureNames().size(); ++m) {
        const double without = Median(ms[static_cast<std::size_t>(m) + 1]);
        // What leaving the measure out costs: above 0 the measure saves that much.
        state.counters["saved_" + MeasureNames().at(m).toStdString() + "_ms"] = without - with;
    }
}
BENCHMARK(BM_StartupMeasures)->ArgName("busy")->Arg(0)->Arg(1)->Iterations(30)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    return vt::bench::RunQtBenchmarks<QCoreApplication>(argc, argv, false);
}
