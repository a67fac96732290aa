#pragma once

#include <string>
#include <string_view>

// A handle to a sound described in content/sound (docs/sound.md). It is as cheap as a pointer and stays valid for the
// whole run. In a template it is written by name: SoundFire="flame". An empty clip plays nothing.
class AudioClip {
public:
    AudioClip() = default;

    // Ignores case. A missing sound gives an empty clip.
    static AudioClip Load(std::string_view name);

    explicit operator bool() const { return entry != nullptr; }
    bool operator==(const AudioClip&) const = default;

    // Both are empty for an empty clip.
    const std::string& Name() const;
    const std::string& File() const;
    // In seconds.
    float Length() const;

private:
    struct Entry;

    const Entry* entry = nullptr;
};

// Throws on a name that is neither empty nor a sound's.
void ParseField(AudioClip& clip, std::string_view text);
