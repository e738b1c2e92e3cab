/*
 * Implements the vtctl subcommands that talk to the processor. Each one checks its words and
 * refuses bad input with ExitBadInput before going online, then builds a DeviceLink, goes online
 * and brackets one session operation between BeginExchange and EndExchange so that --stats reports
 * just that operation. A failed exchange ends through LinkFailure, which prefers the link's own
 * last message to the command's fallback text. scan alone uses USB_Comm directly and opens no
 * link. read either writes a preset file or prints the defined records of both slots as a JSON
 * array, and set edits the local table before sending one address.
 */
#include "DeviceCommands.h"

#include "CliCommand.h"
#include "DeviceLink.h"
#include "ShownText.h"
#include "common/OutputTarget.h"
#include "link/FrameCodec.h"
#include "link/LinkSession.h"
#include "link/UsbComm.h"
#include "model/AddressScales.h"
#include "model/ParamStore.h"
#include "model/ProcessorMap.h"
#include "presets/PresetFile.h"

#include <QTextStream>

#include <functional>

namespace vt::cli {

namespace {

// Turns a wire index into the name users see, e.g. index 0 gives "Mode 1" and index 10 gives "Mode
// 11".
QString ModeName(int index)
{
    return QStringLiteral("Mode %1").arg(index + 1);
}

int Usage(const char* usage)
{
    return Fail(ExitBadInput, QStringLiteral("usage: %1").arg(QLatin1String(usage)));
}

// A record as one line of JSON, the fields a full read fills.
void PrintRecord(QTextStream& out, int slot, int address, const ParamSlot& s, bool first)
{
    // The first record follows the opening "[" on a new line and every later one is preceded by
    // ",\n", so commas fall only between records.
    out << (first ? "\n" : ",\n") << "{\"slot\": " << slot << ", \"address\": " << address
        << ", \"kind\": " << int(s.kind);
    // An EQ band prints its band fields; every other kind prints only its value.
    if (s.kind == KindEqBand) {
        out << ", \"filterType\": " << int(s.filterType) << ", \"freqIndex\": " << s.freqIndex
            << ", \"gain\": " << s.gain << ", \"qIndex\": " << s.qIndex << ", \"sqIndex\": " << s.sqIndex
            << ", \"bandOff\": " << int(s.bandOff);
    } else {
        out << ", \"value\": " << s.value;
    }
    out << "}";
}

// Goes online and runs one operation of the exchange; ExitOk, or the status to exit with.
int Exchange(DeviceLink& link, const std::function<bool()>& operation, const QString& failure)
{
    // GoOnline has already printed its error line, so a nonzero status is passed on unchanged.
    if (const int status = link.GoOnline())
        return status;
    link.BeginExchange();
    // EndExchange runs whether or not the operation succeeded, so the stats always cover the
    // attempt.
    const bool ok = operation();
    link.EndExchange();
    return ok ? ExitOk : link.LinkFailure(failure);
}

int Finish(DeviceLink& link, bool stats)
{
    if (stats)
        link.PrintStats();
    return ExitOk;
}

// recall N and save-mode N: one mode argument, one operation on it.
int RunModeCommand(const QStringList& arguments, const char* usage, const QString& failure,
                   const std::function<bool(DeviceLink&, int mode)>& operation)
{
    QStringList args = arguments;
    // --stats is taken out before the count, so it may stand anywhere among the words.
    const bool stats = TakeStatsOption(args);
    int mode = -1;
    if (args.size() != 1)
        return Usage(usage);
    // ParseModeNumber maps "1" .. "11" to 0 .. 10, so the operation receives the wire index, not
    // the number typed.
    if (!ParseModeNumber(args[0], &mode))
        return Fail(ExitBadInput, QStringLiteral("a mode is 1 .. 11, not '%1'").arg(args[0]));
    DeviceLink link;
    // The lambda captures link by reference; link is declared first and outlives the call.
    if (const int status = Exchange(link, [&] { return operation(link, mode); }, failure))
        return status;
    return Finish(link, stats);
}

} // namespace

int RunScan(const QStringList& args)
{
    if (!args.isEmpty())
        return Usage(kScanUsage);
    USB_Comm usb(DefaultHidBackends());
    const QList<HidDeviceInfo> devices = usb.MatchingDevices(true);
    if (devices.isEmpty()) {
        // An empty problem text means no backend reported anything, so only the plain message is
        // shown.
        const QString problem = usb.BackendProblems();
        return Fail(ExitNoDevice, problem.isEmpty() ? QStringLiteral("no device found")
                                                    : QStringLiteral("no device found: %1").arg(problem));
    }
    QTextStream out(stdout);
    for (const HidDeviceInfo& d : devices) {
        // Vendor and product ids are printed as four hex digits each, zero-padded, e.g. vendor
        // 0x4d8 shows as 04d8.
        out << QStringLiteral("%1:%2").arg(d.vendorId, 4, 16, QLatin1Char('0')).arg(d.productId, 4, 16, QLatin1Char('0'))
            << "  " << Shown(d.product) << "  " << Shown(d.path, kShownPathLength) << "\n";
    }
    return ExitOk;
}

int RunInfo(const QStringList& arguments)
{
    QStringList args = arguments;
    const bool stats = TakeStatsOption(args);
    if (!args.isEmpty())
        return Usage(kInfoUsage);
    DeviceLink link;
    if (const int status = link.GoOnline())
        return status;
    link.BeginExchange();
    QByteArray reply;
    const bool ok = link.session().SendCommand(ReadCurrentMode, 0, 0, &reply);
    link.EndExchange();
    if (!ok)
        return link.LinkFailure(QStringLiteral("no answer to the current-mode request"));
    // A reply shorter than two bytes yields -1, which fails the range check; the valid range 0 ..
    // 10 matches the eleven modes.
    const int mode = reply.size() >= 2 ? static_cast<unsigned char>(reply.at(1)) : -1;
    if (mode < 0 || mode > 10)
        return Fail(ExitNoDevice, QStringLiteral("the device reported no valid mode"));
    QTextStream out(stdout);
    out << "variant: " << (IsSet(link.store().state.deviceVariantB) ? "B" : "A") << "\n"
        << "mode: " << ModeName(mode) << "\n";
    out.flush();
    return Finish(link, stats);
}

int RunRead(const QStringList& arguments)
{
    QStringList args = arguments;
    const bool stats = TakeStatsOption(args);
    QString output;
    if (args.size() == 2 && args[0] == QLatin1String("-o"))
        output = args[1];
    else if (!args.isEmpty())
        return Usage(kReadUsage);
    // Before anything is asked of the device (the write checks again).
    if (!output.isEmpty()) {
        // The output is checked before going online, so a path that cannot be written, or one the
        // trace would overwrite, costs no exchange.
        if (const QString refused = RefusedOutputTarget(output); !refused.isEmpty())
            return Fail(ExitBadInput, QStringLiteral("cannot write %1: %2").arg(output, refused));
        if (const int status = RefuseTraceOver(output, QStringLiteral("-o")))
            return status;
    }

    DeviceLink link;
    if (const int status = link.GoOnline())
        return status;
    // Read without recall: reading leaves the processor's working set as it is.
    link.BeginExchange();
    const bool read = link.session().FullRead(0, true, ReadModeBlock);
    link.EndExchange();
    if (!read) {
        // An empty text means the session gave no reason, so the generic line is used.
        const QString& problem = link.session().incompleteRead();
        return link.LinkFailure(problem.isEmpty() ? QStringLiteral("the full read did not complete")
                                                  : QStringLiteral("read incomplete: %1").arg(problem));
    }

    ParamStore& store = link.store();
    QTextStream out(stdout);
    if (!output.isEmpty()) {
        QString error;
        // With -o the whole table goes to the file and standard output gets only the mode line.
        if (!WritePresetFile(output, store.ParamTable, &error))
            return Fail(ExitBadInput, error);
        out << "mode: " << ModeName(store.state.currentMode) << "\n";
    } else {
        out << "[";
        bool first = true;
        // Records come out address by address, sing before disco within each, so both slots of an
        // address sit together; undefined records are skipped.
        for (int a = 0; a < kAddressCount; ++a) {
            for (int slot : {kSlotSing, kSlotDisco}) {
                const ParamSlot& s = store.ParamTable[slot][a];
                if (!IsSet(s.defined))
                    continue;
                PrintRecord(out, slot, a, s, first);
                first = false;
            }
        }
        out << "\n]\n";
    }
    out.flush();
    return Finish(link, stats);
}

int RunUpload(const QStringList& arguments)
{
    QStringList args = arguments;
    const bool stats = TakeStatsOption(args);
    int mode = -1;
    // --mode may stand anywhere; it and its value are removed together, so the single word left
    // must be the preset file.
    const int modeAt = int(args.indexOf(QStringLiteral("--mode")));
    if (modeAt < 0 || modeAt + 1 >= args.size())
        return Usage(kUploadUsage);
    if (!ParseModeNumber(args[modeAt + 1], &mode))
        return Fail(ExitBadInput, QStringLiteral("a mode is 1 .. 11, not '%1'").arg(args[modeAt + 1]));
    args.remove(modeAt, 2);
    if (args.size() != 1)
        return Usage(kUploadUsage);
    if (const int status = RefuseTraceOver(args[0], QStringLiteral("the preset file")))
        return status;

    DeviceLink link;
    QString error;
    // The file is read into TransferTable, not ParamTable, and checked against the processor map
    // before going online, so a table that does not fit never opens the device.
    if (!ReadPresetFile(args[0], link.store().TransferTable, &error))
        return Fail(ExitBadInput, error);
    if (!FitsProcessorMap(link.store().TransferTable, &error))
        return Fail(ExitBadInput, QStringLiteral("%1 does not fit the processor: %2; nothing was sent").arg(args[0], error));
    if (const int status = link.GoOnline())
        return status;
    link.BeginExchange();
    const bool ok = link.session().UploadMode(mode);
    link.EndExchange();
    if (!ok) {
        // A table that cannot be encoded never reached the device: bad input. A write that
        // failed midway shows the same text but drops the link.
        if (link.notifier().last == LinkSession::kUploadErrorText && IsSet(link.store().state.online))
            return Fail(ExitBadInput, QStringLiteral("%1 (a value in %2 cannot be sent)").arg(link.notifier().last, args[0]));
        return link.LinkFailure(QStringLiteral("the upload did not complete"));
    }
    return Finish(link, stats);
}

int RunRecall(const QStringList& arguments)
{
    return RunModeCommand(arguments, kRecallUsage, QStringLiteral("the recall did not complete"),
                          [](DeviceLink& link, int mode) {
                              // The store's current mode is set before the read starts and stays
                              // set even if the read fails.
                              link.store().state.currentMode = mode;
                              return link.session().FullRead(mode, false, RecallModeBlock);
                          });
}

int RunSaveMode(const QStringList& arguments)
{
    return RunModeCommand(arguments, kSaveModeUsage, QStringLiteral("the device did not acknowledge the save"),
                          [](DeviceLink& link, int mode) { return link.session().SaveModeOnDevice(mode); });
}

int RunSet(const QStringList& arguments)
{
    QStringList args = arguments;
    const bool stats = TakeStatsOption(args);
    if (args.size() != 2)
        return Usage(kSetUsage);
    bool addressOk = false;
    bool valueOk = false;
    // toInt fails on any word that is not an integer, leaving the ok flag false, so "x" and "1.5"
    // are refused.
    const int address = args[0].toInt(&addressOk);
    const int value = args[1].toInt(&valueOk);
    if (!addressOk || !IsValidAddress(address))
        return Fail(ExitBadInput, QStringLiteral("an address is 0 .. %1, not '%2'").arg(kAddressCount - 1).arg(args[0]));
    // The value must first fit the frame's pair range, then the scale of the address itself.
    if (!valueOk || value < 0 || value > frame::kMaxPairValue)
        return Fail(ExitBadInput, QStringLiteral("a value is 0 .. %1, not '%2'").arg(frame::kMaxPairValue).arg(args[1]));

    DeviceLink link;
    ParamStore& store = link.store();
    // ActiveSlot picks which of the two slot records is edited; only a defined plain item may be
    // set.
    const int slot = store.ActiveSlot(address);
    ParamSlot& item = store.ParamTable[slot][address];
    if (!IsSet(item.defined) || item.kind != KindPlain)
        return Fail(ExitBadInput, QStringLiteral("address %1 is not a plain item").arg(address));
    const AddressScale scale = ScaleOfAddress(address, item.kind);
    if (!scale.contains(value))
        return Fail(ExitBadInput,
                    QStringLiteral("%1 is off the scale of address %2: %3").arg(value).arg(address).arg(scale.describe()));
    item.value = value;
    // An item below the device-wide range that is not per bass mode gets the same value in the
    // other slot, since 1 - slot is the other of the two slots.
    if (address < kDeviceWideFirst && !IsSet(item.perBassMode))
        store.ParamTable[1 - slot][address].value = value;

    // The store is edited before going online, and WriteParam is given only the address.
    if (const int status = Exchange(link, [&] { return link.session().WriteParam(address); },
                                    QStringLiteral("the device did not acknowledge the write")))
        return status;
    return Finish(link, stats);
}

} // namespace vt::cli
