/*
 * Turns a sound name into a small handle on a shared entry that holds the sound's name, path and
 * length. Load finds the file, makes the entry on first use and hands out its address; the
 * accessors read through that pointer, or give empty values when it is null.
 */
#include "engine/audio/AudioClip.h"

#include "base/files/Files.h"
#include "engine/assets/Assets.h"
#include "engine/audio/SoundFormat.h"

#include <map>
#include <stdexcept>

struct AudioClip::Entry {
    std::string Name, File;
    float Length = 0;
};

namespace {

const std::string NoText;

// Works from the file size alone: 64044 bytes less the 44 of the header, at 2 bytes each, are
// 32000 samples, or one second.
float LengthOf(const std::string& file) {
    const int64_t samples = (Files::Size(file) - SoundFormat::HeaderBytes) / SoundFormat::SampleBytes;
    return static_cast<float>(samples) / SoundFormat::SampleRate;
}

} // namespace

AudioClip AudioClip::Load(std::string_view name) {
    static std::map<std::string, Entry> entries;
    const std::optional<std::string> file = Assets::Find("sound/" + std::string(name) + ".wav");
    if (!file) return {};
    // The key is the path found, so names that lead to one file share an entry and their clips
    // compare equal. Entries of a std::map do not move, which keeps the pointers in earlier clips
    // valid.
    if (!entries.contains(*file)) entries[*file] = {Files::Stem(*file), *file, LengthOf(*file)};
    AudioClip clip;
    clip.entry = &entries[*file];
    return clip;
}

const std::string& AudioClip::Name() const {
    return entry ? entry->Name : NoText;
}

const std::string& AudioClip::File() const {
    return entry ? entry->File : NoText;
}

float AudioClip::Length() const {
    return entry ? entry->Length : 0;
}

void ParseField(AudioClip& clip, std::string_view text) {
    clip = AudioClip::Load(text);
    if (!clip && !text.empty()) throw std::runtime_error("there is no sound '" + std::string(text) + "'");
}
