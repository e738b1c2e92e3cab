#pragma once

// Fuzz targets: each takes one input of any bytes, runs it through one reader of
// outside input and aborts when the reader misbehaves in a way the sanitizers do not
// see (a wrong result, a broken promise of its interface). libFuzzer drives them in
// fuzz builds (fuzz/CMakeLists.txt, scripts/fuzz); tests/fuzz runs every stored input
// (seed corpus and past findings) through them in the normal suite.

#include <cstddef>
#include <cstdint>
#include <span>

namespace vt::fuzz {

using TargetFunction = void (*)(const std::uint8_t* data, std::size_t size);

struct Target {
    const char* name;  // also the folder of its inputs: fuzz/corpus/<name>, fuzz/regressions/<name>
    TargetFunction run;
};

// The receive parser fed a byte stream in reports of varying size.
void ReceiveParserTarget(const std::uint8_t* data, std::size_t size);
// ReadPresetFile fed a file.
void PresetFileTarget(const std::uint8_t* data, std::size_t size);
// The virtual device's message reader fed a host's or a device's byte stream.
void VirtualDeviceTarget(const std::uint8_t* data, std::size_t size);
// The window layout reader fed a layout file.
void WindowLayoutTarget(const std::uint8_t* data, std::size_t size);
// The band strip's entry box text conversion fed any text.
void EntryBoxTarget(const std::uint8_t* data, std::size_t size);
// LinkTrace::Read and the emulator's replay fed a trace file.
void LinkTraceTarget(const std::uint8_t* data, std::size_t size);

std::span<const Target> AllTargets();

// Prints what went wrong and aborts, so that libFuzzer keeps the input.
[[noreturn]] void Fail(const char* what, const char* file, int line);

} // namespace vt::fuzz

#define VT_FUZZ_CHECK(condition) \
    ((condition) ? void() : ::vt::fuzz::Fail(#condition, __FILE__, __LINE__))
