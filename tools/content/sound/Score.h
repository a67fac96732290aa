// Reads the text descriptions in content/sound (see docs/sound.md) and plays them on the synthesiser.
#pragma once

#include "content/sound/Synth.h"

#include <map>
#include <string>
#include <vector>

namespace Sound {

// One statement of a sound file, as words.
struct Line {
    std::string Where; // "file:line", for errors.
    std::vector<std::string> Words;
};

// An effect, a jingle or a tune: its heading and the indented lines below it.
struct Clip {
    Line Heading;
    std::vector<Line> Body;

    const std::string& Kind() const { return Heading.Words[0]; }
    const std::string& Name() const { return Heading.Words[1]; }
};

// Every fault is thrown as a std::runtime_error that begins with its file and line.
class Score {
public:
    void Read(const std::string& fileName, const std::string& text);

    const std::vector<Clip>& Clips() const { return clips; }
    Samples Play(const Clip& clip) const;

private:
    void AddHeading(const Line& line);
    const Note& Instrument(const std::string& name) const;
    Samples PlayEffect(const Clip& clip) const;
    Samples PlayTune(const Clip& clip) const;

    std::map<std::string, Note> instruments;
    std::vector<Clip> clips;
};

} // namespace Sound
