// For a missile that strikes the same victims again and again: how long each of them is still spared, by its Idx.
#pragma once

#include "engine/frame/Time.h"

#include <string>
#include <vector>

// For a missile that, once it has struck, strikes nobody at all for a while.
class DamagePause {
public:
    bool IsRunning() const { return seconds > 0; }
    void Start(float period) { seconds = period; }
    // Carries over what the last pause has overrun.
    void Extend(float period) { seconds += period; }
    // By this frame's time. The first runs on below 0, so that a pause that is extended later is that much shorter.
    void CountDown() { seconds -= Time::Delta; }
    void CountDownWhileRunning() {
        if (IsRunning()) CountDown();
    }
    void Clear() { seconds = 0; }

private:
    float seconds = 0;
};

class DamagePeriods {
public:
    bool IsRunning(const std::string& idx) const;
    // Whether it has an entry, even one that has run out.
    bool Has(const std::string& idx) const { return IndexOf(idx) >= 0; }
    int Count() const { return int(entries.size()); }
    // Whether it may be struck now, when only so many may have an entry (0: any number).
    bool Admits(const std::string& idx, int most) const {
        return Has(idx) ? !IsRunning(idx) : most <= 0 || Count() < most;
    }

    void Set(const std::string& idx, float seconds) { SecondsOf(idx) = seconds; }
    // Carries over what the last period has overrun.
    void Extend(const std::string& idx, float seconds) { SecondsOf(idx) += seconds; }
    // By this frame's time.
    void CountDown();
    void CountDown(const std::string& idx);
    // Drops the entries that are below 0, and takes them off the hit list too.
    void ReleaseExpired(std::vector<std::string>& hitList);
    void Clear() { entries.clear(); }

private:
    struct Entry {
        std::string Idx;
        float Seconds;
    };

    int IndexOf(const std::string& idx) const;
    float& SecondsOf(const std::string& idx);

    std::vector<Entry> entries;
};
