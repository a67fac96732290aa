// Synthesises every clip that content/sound describes.
#include "content/ContentBuild.h"
#include "content/sound/Score.h"

#include <future>

namespace {

void BuildSounds(ContentBuild& build) {
    const std::vector<std::string> sources = build.Sources("sound", ".sound");
    Sound::Score score;
    for (const std::string& source : sources)
        score.Read(source, build.Read(source));

    std::vector<std::future<void>> jobs;
    for (const Sound::Clip& clip : score.Clips()) {
        const std::string output = "sound/" + clip.Name() + ".wav";
        // All sources count, since a clip may play an instrument defined in another file.
        if (!build.IsStale(output, sources)) continue;
        // Tunes render on their own threads, which only read the score; a deferred job runs here
        // when its get() is called.
        const std::launch when = clip.Kind() == "tune" ? std::launch::async : std::launch::deferred;
        jobs.push_back(std::async(when, [&, output] { build.Write(output, Sound::EncodeWav(score.Play(clip))); }));
    }
    // get() also rethrows whatever a job threw, so a faulty clip does not pass unnoticed.
    for (std::future<void>& job : jobs)
        job.get();
    build.RemoveLeftovers("sound");
}

} // namespace

CONTENT_STEP(BuildSounds)
