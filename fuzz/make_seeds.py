#!/usr/bin/env python3
"""Writes the small seed inputs of the fuzz targets into fuzz/corpus/<target>/.

The preset file seed is the factory table (vtctl defaults); the layout seeds are
copies of real layout files. Run again after a format changes; libFuzzer grows its
own corpus from these in the build folder."""
import pathlib
import shutil
import struct
import subprocess
import sys

here = pathlib.Path(__file__).resolve().parent
corpus = here / "corpus"


def checksum(data):
    s = sum(data) & 0xFF
    return 0 if s >= 0xFD else s


def reply(payload):
    body = bytes([0xFE, len(payload) + 3]) + payload
    return body + bytes([checksum(body)])


def command(code, a, b, c, payload=b""):
    body = bytes([0xFE, code, a, b, c, 6 + len(payload) + 1]) + payload
    return body + bytes([checksum(body)])


def message(kind, data):
    return kind + struct.pack("<H", len(data)) + data


def report(data, length=65):
    # Report id 0, count of data bytes, data, padding: as the editor's transport writes.
    r = bytes([0, len(data)]) + data
    return r + bytes(length - len(r))


def write(target, name, data):
    d = corpus / target
    d.mkdir(parents=True, exist_ok=True)
    (d / name).write_bytes(data)


# receive_parser: first byte 1 = online, 0 = offline.
write("receive_parser", "identification", b"\x00" + b"\xff" + reply(b"KT-P29A_") + b"\xff")
write("receive_parser", "replies", b"\x01" + reply(b"##") + b"\xff\xfd" + reply(bytes(range(0, 60))) + b"\xfe\x05")
write("receive_parser", "bad-checksum", b"\x01" + reply(b"S")[:-1] + b"\x07" + reply(b"E"))

# virtual_device: first byte 0 = a device's stream to the host, 1 = a host's stream to the processor.
descriptor = struct.pack("<5H", 0x0483, 0x5750, 65, 65, 0) + "Veltrane processor emulator".encode()
write("virtual_device", "device", b"\x00" + message(b"D", descriptor)
      + message(b"I", bytes([1]) + reply(b"KT-P29A_").ljust(64, b"\x00")) + message(b"I", b"\x01\xff" + bytes(63)))
frames = (b"\xff" + command(0xFA, 0x23, 0x23, 0x23, b"ZEL_CTRL") + command(9, 0x23, 0x23, 0x23)
          + command(1, 0, 8, 0x23) + command(0, 0, 10, 90, bytes([1, 150]))
          + command(8, 0x23, 2, 0, b"000000") + command(4, 0x23, 0x23, 0x23))
# A device that names itself with escape codes, a fake line and a direction override, at length.
hostile = struct.pack("<5H", 0x0483, 0x5750, 65, 65, 0) + ("\x1b[2J\r\nfake\u202e$(touch PWNED)".encode() + b"A" * 60000)
write("virtual_device", "hostile-product", b"\x00" + message(b"D", hostile) + message(b"I", b"\x01\xff" + bytes(63)))
write("virtual_device", "host", b"\x01" + b"".join(message(b"O", report(frames[i:i + 63]))
                                                  for i in range(0, len(frames), 63)) + message(b"F", b"\x00\x01"))

# preset_file: the factory table and a file one byte short.
vtctl = sys.argv[1] if len(sys.argv) > 1 else str(here.parent / "build" / "cli" / "vtctl")
(corpus / "preset_file").mkdir(parents=True, exist_ok=True)
subprocess.run([vtctl, "defaults", "-o", str(corpus / "preset_file" / "defaults.VT")], check=True)
write("preset_file", "short", (corpus / "preset_file" / "defaults.VT").read_bytes()[:-1][:4096])

# window_layout: two real layout files and a small one.
(corpus / "window_layout").mkdir(parents=True, exist_ok=True)
for name in ("page0.json", "strips.json"):
    shutil.copy(here.parent / "resources" / "layouts" / "frmEQ" / name, corpus / "window_layout" / name)
write("window_layout", "small.json",
      b'{"containers": [{"name": "p", "page": 1, "w": 100, "h": 50, "controls": ['
      b'{"name": "s", "index": 2, "kind": "slider", "fromRight": 30, "y": 5, "w": 20, "h": 40, "Tag": "277"}]}]}')

# entry_box: first byte the row (0 gain, 1 frequency, 2 Q; +4 a shelf's slope), then the text.
for name, row, text in (("gain", 0, b"-3.5"), ("gain-huge", 0, b"1e12"), ("frequency", 1, b"1000"),
                        ("frequency-nan", 1, b"nan"), ("q", 2, b"0.70"), ("q-text", 2, b"abc"),
                        ("slope-inf", 6, b"-inf")):
    write("entry_box", name, bytes([row]) + text)

# link_trace: a recorded read of the current mode, and the hostile shapes a trace reader met.
def trace_line(t, direction, data):
    return b'{"t": %.3f, "dir": "%s", "report": "%s"}\n' % (t, direction.encode(), report(data).hex().upper().encode())


trace_head = b'{"format": "veltrane-link-trace", "version": 1, "started": "2026-12-14T10:00:00Z"}\n'
trace = trace_head + trace_line(0.5, "out", command(9, 0x23, 0x23, 0x23)) + trace_line(2.25, "in", reply(b"\x00\x03"))
write("link_trace", "read-mode.jsonl", trace)
write("link_trace", "blank-first-line.jsonl", b"\n" + trace_line(0.5, "out", command(9, 0x23, 0x23, 0x23)))
write("link_trace", "duplicate-keys.jsonl",
      trace_head + b'{"t": 1, "dir": "out", "dir": "in", "report": "00", "report": "0001FF"}\n')
write("link_trace", "endless-line.jsonl", trace_head + b'{"t": 1, "report": "' + b"00" * 3000 + b'"}\n')
write("link_trace", "header-only.jsonl", trace_head)
