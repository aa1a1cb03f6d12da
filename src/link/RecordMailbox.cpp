#include "link/RecordMailbox.h"

#include "link/RecordDecoding.h"
#include "session/Mode.h"

namespace oriel {

void RecordMailbox::HandOver(std::string_view line) {
    {
        std::unique_lock lock(mutex_);
        // `mode` changes without a notification, so the wait looks at it every millisecond.
        while (!recordProcessed_) {
            if (shutdown_ || IsUdsExchange(mode_.load())) {
                ++dropped_;
                return;
            }
            changed_.wait_for(lock, std::chrono::milliseconds(1));
        }
        if (shutdown_) {
            ++dropped_;
            return;
        }
        record_.rawLine.assign(line);
        // A line without "Timestamp" leaves the previous values: the step runs on them again.
        (void)ParseUdsRecord(record_);
        recordProcessed_ = false;
    }
    changed_.notify_all();
}

void RecordMailbox::Shutdown() {
    {
        std::lock_guard lock(mutex_);
        shutdown_ = true;
    }
    changed_.notify_all();
}

bool RecordMailbox::recordProcessed() const {
    std::lock_guard lock(mutex_);
    return recordProcessed_;
}

}  // namespace oriel
