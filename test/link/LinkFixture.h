// The link built on the fakes: a serial device fed by the test, scripted dialogs, a virtual
// clock and a recording status view. The listening thread is not started; tests run its
// passes themselves.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakes/FakePlatform.h"
#include "fakes/FakeSerialDevice.h"
#include "fakes/RecordingStatusView.h"
#include "link/EcuLink.h"
#include "session/SessionState.h"

namespace oriel {

class LinkFixture : public ::testing::Test {
protected:
    /// "Caption: text" of every box shown, in order.
    std::vector<std::string> boxTexts() const {
        std::vector<std::string> texts;
        for (const auto& box : fake.dialogs.boxes()) texts.push_back(box.caption + ": " + box.text);
        return texts;
    }

    bool traced(const std::string& line) const {
        for (const auto& text : fake.debug.lines()) {
            if (text == line) return true;
        }
        return false;
    }

    /// Makes the link look connected and streaming, as after a normal connect.
    void connectAndStream() {
        (void)device.open(7);
        session.connected = true;
        link.state.linkSupervised = true;
        link.state.superviseHeartbeat = true;
        link.state.lastHeartbeatMs = fake.clock.monotonicMs();
        session.mode = MODE_IDLE;
    }

    fakes::FakePlatform fake;
    fakes::FakeSerialDevice device;
    fakes::RecordingStatusView view;
    SessionState session;
    EcuLink link{EcuLinkServices{device, session, fake.dialogs, view, fake.clock, fake.debug}};
};

}  // namespace oriel
