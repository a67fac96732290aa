// For a missile that strikes the same victims again and again: how long each of them is still spared, by its Idx.
#pragma once

#include <string>
#include <vector>

class DamagePeriods {
public:
    bool IsRunning(const std::string& idx) const;
    // Whether it has an entry, even one that has run out.
    bool Has(const std::string& idx) const { return IndexOf(idx) >= 0; }
    int Count() const { return int(entries.size()); }

    void Set(const std::string& idx, float seconds) { SecondsOf(idx) = seconds; }
    // Carries over what the last period has overrun.
    void Extend(const std::string& idx, float seconds) { SecondsOf(idx) += seconds; }
    // By this frame's time.
    void CountDown();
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
