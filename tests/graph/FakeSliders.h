/*
 * Test doubles for the graph's slider interface: each FakeSlider keeps every value the graph sets
 * through the interface in a public field, so a test can read it back. FakeSliderArray owns these
 * sliders and hands them out by index, and a test adds one per address and finds it again by
 * address.
 */
#pragma once

#include "graph/BandSliders.h"

#include <memory>
#include <vector>

namespace vt::test {

// A slider record that remembers what the graph set on it.
struct FakeSlider : BandSlider {
    explicit FakeSlider(int address) : addr(address) {}
    int Addr() const override { return addr; }
    QString EQindex() const override { return eqIndex; }
    void setEQindex(const QString& slot) override { eqIndex = slot; }
    void setForceShowFocus(bool on) override { focus = on; }
    void setValue(float v) override { value = v; }
    void setFreq(int f) override { freq = f; }
    void setQ(int v) override { q = v; }
    void setSQ(int v) override { sq = v; }
    void setQType(int v) override { qType = v; }
    void setEQdisabled(bool off) override { disabled = off; }

    int addr;
    QString eqIndex;
    bool focus = false;
    // Fields start at -1 so a test can tell a field that no setter reached from one set to 0.
    float value = -1;
    int freq = -1, q = -1, sq = -1, qType = -1;
    bool disabled = false;
};

struct FakeSliderArray : BandSliderArray {
    int count() const override { return int(sliders.size()); }
    // There is no bounds check, so index must be below count().
    BandSlider* slider(int index) override { return sliders[index].get(); }
    // The array keeps ownership, and the returned pointer stays valid while the array lives,
    // because each unique_ptr keeps its slider in place when the vector grows.
    FakeSlider* add(int address)
    {
        sliders.push_back(std::make_unique<FakeSlider>(address));
        return sliders.back().get();
    }
    // Linear search that returns the first slider added with that address, or nullptr when none
    // was added.
    FakeSlider* byAddress(int address)
    {
        for (auto& s : sliders)
            if (s->addr == address)
                return s.get();
        return nullptr;
    }
    std::vector<std::unique_ptr<FakeSlider>> sliders;
};

} // namespace vt::test
