/*
 * Renders short scores written as text and checks the samples themselves for pitch, peak, length
 * and silence at both ends, then checks the messages for faulty scores. Play puts one plain
 * instrument before the clip under test.
 */
#include "content/sound/Score.h"

#include <algorithm>
#include <gmock/gmock.h>

namespace {

Sound::Samples Play(const std::string& clip) {
    Sound::Score score;
    score.Read("file", "instrument beep sustain=1 release=0.01\n" + clip);
    return score.Play(score.Clips().at(0));
}

// Counts the cycles in a quarter of a second.
int PitchAt(const Sound::Samples& samples, float seconds) {
    int cycles = 0;
    // Each rise through zero is one cycle, so 220 of them in a quarter of a second make 880 Hz.
    // Results move in steps of 4, hence the tolerances.
    for (size_t i = Sound::SampleCount(seconds); i < Sound::SampleCount(seconds + 0.25f); ++i)
        cycles += samples.at(i) < 0 && samples.at(i + 1) >= 0;
    return cycles * 4;
}

} // namespace

TEST(Score, AnEffectHasItsPitchAndPeakAndBeginsAndEndsInSilence) {
    const Sound::Samples samples = Play("effect e peak=0.4\n beep notes=A5 len=0.4 gain=9");
    EXPECT_NEAR(PitchAt(samples, 0.1f), 880, 4);
    EXPECT_NEAR(std::ranges::max(samples), 0.4f, 0.001f);
    EXPECT_EQ(samples.front(), 0);
    EXPECT_EQ(samples.back(), 0);
}

TEST(Score, AFigureFollowsTheChordsAndTheTuneIsExactlyItsBarsLong) {
    const Sound::Samples samples = Play("tune t bpm=120 key=A scale=minor\n chords 1 5\n figure beep : 1 - 3, -");
    EXPECT_EQ(samples.size(), Sound::SampleCount(4));
    // Two chords of 2 seconds each fill the 4 seconds. Each time falls on a "-", where the note
    // before it still sounds.
    const std::pair<float, int> notes[] = {{0.5f, 440}, {1.5f, 262}, {2.5f, 659}, {3.5f, 392}};
    for (const auto& [seconds, hz] : notes)
        EXPECT_NEAR(PitchAt(samples, seconds), hz, 5);
}

TEST(Score, MistakesNameTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"effect e\n kazoo", "file:3: unknown instrument"},
        {"effect e\n beep lenght=1", "file:3: unknown setting"},
        {"effect e\n beep notes=H4", "file:3: unknown note"},
        {"effect e\n beep len=0.5", "file:2: 'e' is too long"},
        {"effect e peak=1\n beep", "file:2: a peak this high"},
        {"effect e", "file:2: the clip is silent"},
        {"effect e\neffect e", "file:3: 'e' is defined twice"},
        {"tune t\n chords 1 2 3\n melody beep : 1 | 2", "file:4: the voice's bars"},
    };
    for (const auto& [text, message] : cases)
        EXPECT_THAT([&] { Play(text); }, testing::ThrowsMessage<std::runtime_error>(testing::StartsWith(message)));
}
