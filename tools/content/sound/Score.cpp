/*
 * Parses sound text into instruments and clips, then renders a clip to samples on request. Reading
 * only sorts rows into headings and body lines; the words of a body are interpreted during
 * playback, so a clip may name an instrument that is read after it. Effects and jingles sum layers
 * straight into a track, while a tune goes through a Tune object that needs its chords before its
 * voices and is finished once. Both paths end in Normalize.
 */
#include "content/sound/Score.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <span>
#include <sstream>
#include <stdexcept>

namespace Sound {
namespace {

constexpr float MaxEffectSeconds = 0.5f;
constexpr float MaxJingleSeconds = 3;
constexpr float MaxPeak = 0.9f;
constexpr int BeatsPerBar = 4;
constexpr float Legato = 0.92f; // The part of its time that a note of a tune is held.
constexpr float EchoBeats = 0.75f, EchoGain = 0.2f;

using Words = std::span<const std::string>;
using Scale = std::array<int, 7>;

const std::map<std::string, Wave> Waves = {{"sine", Wave::Sine},
                                           {"triangle", Wave::Triangle},
                                           {"square", Wave::Square},
                                           {"saw", Wave::Saw},
                                           {"noise", Wave::Noise}};

const std::map<std::string, float Note::*> NoteSettings = {
    {"hz", &Note::Hz},         {"to", &Note::SlideTo},      {"len", &Note::Length},      {"attack", &Note::Attack},
    {"decay", &Note::Decay},   {"sustain", &Note::Sustain}, {"release", &Note::Release}, {"vibrato", &Note::Vibrato},
    {"detune", &Note::Detune}, {"fm", &Note::FmRatio},      {"depth", &Note::FmDepth},   {"focus", &Note::Focus}};

const std::map<std::string, Scale> Scales = {{"major", {0, 2, 4, 5, 7, 9, 11}},     {"minor", {0, 2, 3, 5, 7, 8, 10}},
                                             {"harmonic", {0, 2, 3, 5, 7, 8, 11}},  {"dorian", {0, 2, 3, 5, 7, 9, 10}},
                                             {"phrygian", {0, 1, 3, 5, 7, 8, 10}},  {"lydian", {0, 2, 4, 6, 7, 9, 11}},
                                             {"mixolydian", {0, 2, 4, 5, 7, 9, 10}}};

const std::map<std::string, int> Semitones = {{"C", 0},  {"C#", 1}, {"D", 2},  {"D#", 3}, {"E", 4},   {"F", 5},
                                              {"F#", 6}, {"G", 7},  {"G#", 8}, {"A", 9},  {"A#", 10}, {"B", 11}};

void Require(bool condition, const std::string& complaint) {
    if (!condition) throw std::runtime_error(complaint);
}

// Runs `work`, blaming `line` for whatever it throws.
void Blame(const Line& line, auto work) {
    try {
        work();
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(line.Where + ": " + error.what());
    }
}

template <class T>
const T& Find(const std::map<std::string, T>& known, const std::string& name, const char* what) {
    const auto found = known.find(name);
    Require(found != known.end(), std::string("unknown ") + what + " '" + name + "'");
    return found->second;
}

// The whole text must be the number: "3x" fails because parsing stops before its end, and "-1"
// fails the sign test.
template <class T>
T ToNumber(const std::string& text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    Require(error == std::errc() && end == text.data() + text.size() && value >= 0, "bad number '" + text + "'");
    return value;
}

// Drops empty pieces, so a run of spaces separates only once and "hz=" yields one piece, which
// Settings then rejects.
std::vector<std::string> Pieces(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream, piece, separator);)
        if (!piece.empty()) pieces.push_back(piece);
    return pieces;
}

// Equal temperament around A4 = 440 Hz, which is semitone 57 counted from C0. C4 is 48, nine
// below, so 440 * 2^(-9/12) gives about 261.6 Hz. The semitone may exceed 11, as it is simply
// added to the octave's twelve.
float Frequency(int octave, int semitone) {
    constexpr int ConcertA = 4 * 12 + 9;
    return 440 * std::exp2(static_cast<float>(octave * 12 + semitone - ConcertA) / 12);
}

// The last character is the octave: "F#3" splits into "F#" and 3, which makes semitone 42, or
// about 185 Hz. The name must not be empty.
float Frequency(const std::string& noteName) {
    const size_t last = noteName.size() - 1;
    return Frequency(ToNumber<int>(noteName.substr(last)), Find(Semitones, noteName.substr(0, last), "note"));
}

// The name=value words of a line. Each is taken once, so that what is left over can be reported as a typo.
class Settings {
public:
    explicit Settings(Words words) {
        for (const std::string& word : words) {
            const auto pieces = Pieces(word, '=');
            Require(pieces.size() == 2, "expected name=value, not '" + word + "'");
            values[pieces[0]] = pieces[1];
        }
    }

    std::optional<std::string> Text(const std::string& name) {
        const auto node = values.extract(name);
        return node ? std::optional(node.mapped()) : std::nullopt;
    }

    template <class T>
    T Number(const std::string& name, T fallback) {
        const auto text = Text(name);
        return text ? ToNumber<T>(*text) : fallback;
    }

    // Overlays the settings on a copy of the instrument; whatever is not named keeps its value.
    // Gain multiplies instead, so an instrument at 0.5 played with gain=0.5 ends up at 0.25.
    Note Adjust(Note note) {
        if (const auto wave = Text("wave")) note.Shape = Find(Waves, *wave, "wave");
        for (const auto& [name, field] : NoteSettings)
            note.*field = Number(name, note.*field);
        note.Gain *= Number("gain", 1.f);
        // Render divides by the pitch, length and decay, and the noise filter by the focus.
        Require(note.Hz > 0 && note.Length > 0 && note.Decay > 0 && note.Focus > 0,
                "hz, len, decay and focus must be above 0");
        return note;
    }

    // EncodeWav casts to 16 bits without clamping, so no clip may be scaled past full range.
    float Peak(float fallback) {
        const float peak = Number("peak", fallback);
        Require(peak <= MaxPeak, "a peak this high would clip");
        return peak;
    }

    // Call it after the last Text or Number, as anything not asked for yet counts as unknown.
    void RequireAllTaken() const {
        if (!values.empty()) throw std::runtime_error("unknown setting '" + values.begin()->first + "'");
    }

private:
    std::map<std::string, std::string> values;
};

void PlayLayer(Samples& track, const Note& instrument, Settings settings) {
    Note note = settings.Adjust(instrument);
    float start = settings.Number("at", 0.f);
    const float step = settings.Number("step", 0.f);
    const auto names = settings.Text("notes");
    settings.RequireAllTaken();
    if (!names) return MixInto(track, Render(note), SampleCount(start));
    for (const std::string& name : Pieces(*names, ',')) {
        note.Hz = Frequency(name);
        MixInto(track, Render(note), SampleCount(start));
        start += step;
    }
}

// One line of a tune: an instrument and the bars that it repeats.
struct Voice {
    Note Instrument;
    int Octave = 4;
    bool FollowsChords = false;
    // Views into the clip's lines, which must outlive the voice.
    std::vector<Words> Bars;
    std::map<std::pair<float, float>, Samples> Rendered; // By pitch and length: tunes repeat few notes many times.
};

// `words` starts at a separator, and each bar is what lies between it and the next '|'. ": 1 3 |
// 5" gives the bars "1 3" and "5"; a trailing '|' counts as an empty bar and throws.
std::vector<Words> SplitBars(Words words) {
    std::vector<Words> bars;
    for (auto start = words.begin(); start != words.end();) {
        const auto end = std::find(start + 1, words.end(), "|");
        Require(end - start > 1, "a bar is empty");
        bars.emplace_back(start + 1, end);
        start = end;
    }
    Require(!bars.empty(), "expected ':' and the bars");
    return bars;
}

// The caller has checked that there are at least two words, the kind and the instrument. Settings
// run up to the ':'; if there is none, no bars are left and SplitBars complains.
Voice ReadVoice(Words words, const Note& instrument) {
    Require(words[0] == "melody" || words[0] == "figure" || words[0] == "drums", "unknown voice '" + words[0] + "'");
    const auto colon = std::find(words.begin() + 2, words.end(), ":");
    Settings settings({words.begin() + 2, colon});
    Voice voice{settings.Adjust(instrument), settings.Number("octave", 4), words[0] == "figure",
                SplitBars({colon, words.end()})};
    settings.RequireAllTaken();
    return voice;
}

// Mixes the voices of one tune into a single track. One chord stands for one bar, so the chords
// set the tune's length. Call SetChords for all of them first, then Add for each voice, then
// Finish once, which moves the track out.
class Tune {
public:
    explicit Tune(Settings& settings)
        : beatsPerMinute(settings.Number("bpm", 120.f)),
          key(Find(Semitones, settings.Text("key").value_or("C"), "key")),
          scale(Find(Scales, settings.Text("scale").value_or("major"), "scale")) {
        Require(beatsPerMinute > 0, "bpm must be above 0");
    }

    void SetChords(Words degrees) {
        for (const std::string& degree : degrees)
            chordRoots.push_back(StepsOf(degree));
    }

    void Add(Voice voice) {
        Require(!chordRoots.empty(), "the chords must come first");
        // Voices repeat until the chords run out: two bars fit eight chords four times, while
        // three would break off midway.
        Require(chordRoots.size() % voice.Bars.size() == 0, "the voice's bars do not divide the tune's");
        for (size_t bar = 0; bar < chordRoots.size(); ++bar)
            PlayBar(voice, bar);
    }

    Samples Finish() {
        // The tail must be folded back before the echo, which wraps around at the track's length.
        // At 120 bpm a bar lasts 2 seconds and the echo comes 0.375 seconds late.
        CloseLoop(track, SampleCount(BarSeconds() * static_cast<float>(chordRoots.size())));
        AddLoopEcho(track, SampleCount(EchoBeats * 60 / beatsPerMinute), EchoGain);
        return std::move(track);
    }

private:
    float BarSeconds() const { return BeatsPerBar * 60 / beatsPerMinute; }

    // How many steps of the scale a degree lies above the first. A trailing comma lowers it by an octave.
    static int StepsOf(const std::string& degree) {
        // "5," is 4 - 7 = -3 steps; each further comma takes off another 7.
        return degree.ends_with(',') ? StepsOf(degree.substr(0, degree.size() - 1)) - 7 : ToNumber<int>(degree) - 1;
    }

    // C++ remainders keep the sign, hence the second modulo. In C major at octave 4, -3 steps
    // become scale index 4 and octave 3, which is G3.
    float Pitch(int octave, int steps) const {
        const int inScale = (steps % 7 + 7) % 7;
        return Frequency(octave + (steps - inScale) / 7, key + scale[inScale]);
    }

    // Slots share the bar evenly. "-" extends the note before it, "." is a rest and '+' joins
    // notes struck together. At 120 bpm, "1 - . 5" has slots of 0.5 seconds, so the first note is
    // held for 2 * 0.5 * 0.92 = 0.92 seconds. A hold ends with its bar, and a leading "-" strikes
    // nothing.
    void PlayBar(Voice& voice, size_t bar) {
        const Words slots = voice.Bars[bar % voice.Bars.size()];
        const float slotSeconds = BarSeconds() / static_cast<float>(slots.size());
        for (size_t slot = 0; slot < slots.size(); ++slot) {
            if (slots[slot] == "." || slots[slot] == "-") continue;
            size_t held = 1;
            while (slot + held < slots.size() && slots[slot + held] == "-")
                ++held;
            const float start = BarSeconds() * static_cast<float>(bar) + slotSeconds * static_cast<float>(slot);
            for (const std::string& degree : Pieces(slots[slot], '+')) {
                Note note = voice.Instrument;
                // "x" keeps the instrument's own pitch and length. A figure shifts by the chord's
                // steps, so over chord 4 its degree 1 sounds as 4.
                if (degree != "x") {
                    note.Hz = Pitch(voice.Octave, StepsOf(degree) + (voice.FollowsChords ? chordRoots[bar] : 0));
                    note.Length = slotSeconds * static_cast<float>(held) * Legato;
                }
                Strike(voice, note, start);
            }
        }
    }

    // Pitch and length suffice as the key because the rest of the note comes unchanged from the
    // voice's instrument.
    void Strike(Voice& voice, const Note& note, float start) {
        Samples& sound = voice.Rendered[{note.Hz, note.Length}];
        if (sound.empty()) sound = Render(note);
        MixInto(track, sound, SampleCount(start));
    }

    float beatsPerMinute;
    int key;
    Scale scale;
    std::vector<int> chordRoots;
    Samples track;
};

} // namespace

// A row without a leading space is a heading. An indented '|' row continues the statement above,
// and its errors carry that statement's line number. The flag starts false for each file, so a
// body cannot carry on a clip of another file.
void Score::Read(const std::string& fileName, const std::string& text) {
    std::istringstream stream(text);
    bool insideClip = false;
    int number = 0;
    for (std::string row; std::getline(stream, row);) {
        const Line line{fileName + ":" + std::to_string(++number), Pieces(row, ' ')};
        if (line.Words.empty() || line.Words[0].starts_with('#')) continue;
        Blame(line, [&] {
            if (!row.starts_with(' ')) {
                AddHeading(line);
                insideClip = line.Words[0] != "instrument";
                return;
            }
            Require(insideClip, "an indented line must follow an effect, a jingle or a tune");
            std::vector<Line>& body = clips.back().Body;
            if (line.Words[0] == "|" && !body.empty())
                body.back().Words.insert(body.back().Words.end(), line.Words.begin(), line.Words.end());
            else
                body.push_back(line);
        });
    }
}

// Instruments are parsed at once, but a clip keeps its raw words until it is played. Two words are
// required because Kind and Name index them unchecked. Clips of all kinds share one set of names.
void Score::AddHeading(const Line& line) {
    Require(line.Words.size() >= 2, "expected a kind and a name");
    const std::string& kind = line.Words[0];
    const std::string& name = line.Words[1];
    if (kind == "instrument") {
        Settings settings(Words(line.Words).subspan(2));
        Require(instruments.emplace(name, settings.Adjust({})).second, "'" + name + "' is defined twice");
        return settings.RequireAllTaken();
    }
    Require(kind == "effect" || kind == "jingle" || kind == "tune", "unknown kind '" + kind + "'");
    Require(std::ranges::find(clips, name, &Clip::Name) == clips.end(), "'" + name + "' is defined twice");
    clips.push_back({line, {}});
}

const Note& Score::Instrument(const std::string& name) const {
    return Find(instruments, name, "instrument");
}

Samples Score::Play(const Clip& clip) const {
    return clip.Kind() == "tune" ? PlayTune(clip) : PlayEffect(clip);
}

// Layers are blamed on their own lines, the peak and length on the heading. The length includes
// release tails, and a clip without layers throws in Normalize as silent.
Samples Score::PlayEffect(const Clip& clip) const {
    Samples track;
    for (const Line& line : clip.Body)
        Blame(line, [&] { PlayLayer(track, Instrument(line.Words[0]), Settings(Words(line.Words).subspan(1))); });
    Blame(clip.Heading, [&] {
        Settings settings(Words(clip.Heading.Words).subspan(2));
        Normalize(track, settings.Peak(0.5f));
        settings.RequireAllTaken();
        const float limit = clip.Kind() == "effect" ? MaxEffectSeconds : MaxJingleSeconds;
        Require(track.size() < SampleCount(limit), "'" + clip.Name() + "' is too long for its kind");
    });
    return track;
}

Samples Score::PlayTune(const Clip& clip) const {
    // Optional so that the tune can be built inside Blame, where bad settings get their line, yet
    // outlive it.
    std::optional<Tune> tune;
    float peak = 0;
    Blame(clip.Heading, [&] {
        Settings settings(Words(clip.Heading.Words).subspan(2));
        tune.emplace(settings);
        peak = settings.Peak(0.45f);
        settings.RequireAllTaken();
    });
    for (const Line& line : clip.Body) {
        Blame(line, [&] {
            Require(line.Words.size() >= 2, "the line is incomplete");
            if (line.Words[0] == "chords")
                tune->SetChords(Words(line.Words).subspan(1));
            else
                tune->Add(ReadVoice(line.Words, Instrument(line.Words[1])));
        });
    }
    Samples track;
    Blame(clip.Heading, [&] {
        track = tune->Finish();
        Normalize(track, peak);
    });
    return track;
}

} // namespace Sound
