/*
 * Checks skeletons written as text, from parsing to playback. PiecesAt samples one clip at a given
 * time with no scene object, so positions, pictures and tints can be compared directly. The
 * playback tests run a live skeleton frame by frame and look at its current clip and the
 * completions it reports.
 */
#include "engine/animation/Skeleton.h"

#include "engine/EngineTest.h"
#include "engine/animation/SkeletonLibrary.h"
#include "engine/animation/SkeletonPose.h"
#include "engine/frame/Time.h"

namespace {

constexpr std::string_view Puppets = R"(
skeleton Heir from Puppet   # declared before its base
scale 2
bone hand 30 10
bone arm 10 10 swing -1
animation idle 2
    arm move 0 0 5

skeleton Puppet
bone arm root 10 10
bone hand arm 20 10
slot glove hand - tint #ff0000
attachment glove fist -
animation idle 1
animation faded like idle
    root alpha 0 0.5
    arm alpha 0 0.5
animation swing 0.5
    arm turn 0.1 0 linear, 0.3 90
    glove show 0 glove, 0.2 fist, 0.4 -
animation bob 2
    arm move wave 0 4
)";

class SkeletonTest : public EngineTest {
protected:
    SkeletonTest() { library.AddFile(Puppets, "puppets.skel"); }

    std::vector<SkeletonPose::Piece> PiecesAt(std::string_view name, std::string_view clip, float time) {
        const SkeletonDefinition& skeleton = library.Find(name).Definition();
        SkeletonPose pose;
        pose.Sample(skeleton, skeleton.FindClip(clip), time);
        return pose.Pieces(skeleton);
    }

    Ref<Skeleton> MakePuppet() {
        // Lower case finds "Puppet" too, as names ignore case. With nothing played, the figure
        // loops its idle.
        const Ref<Skeleton> puppet = Skeleton::Create(library.Find("puppet"), {});
        puppet->Completed.Add({nullptr, [this](const std::string& name) { completed.push_back(name); }});
        return puppet;
    }

    SkeletonLibrary library;
    std::vector<std::string> completed;
};

TEST_F(SkeletonTest, BonesCarryTheirChildren) {
    // Bone positions are given in the figure's space, not the parent's. At 0.2 s the arm is
    // halfway from 0 to 90 degrees, so the hand, 10 from the arm at (10, 10), stands at 10 + 7.071
    // on both axes. The Heir turns the other way (swing -1), which takes its hand to (10, -10),
    // doubled by its scale. Its inherited "faded" follows its own idle: (30, 10 + 5) doubled is
    // (60, 30).
    const struct {
        const char *Skeleton, *Clip;
        float Time;
        Vec2 Hand;
    } cases[] = {
        {"Puppet", "swing", 0, {20, 10}},     {"Puppet", "swing", 0.2f, {17.071f, 17.071f}},
        {"Puppet", "swing", 0.35f, {10, 20}}, {"Puppet", "bob", 0.5f, {20, 14}},
        {"Heir", "swing", 0.35f, {20, -20}},  {"Heir", "faded", 0, {60, 30}},
    };
    for (const auto& [skeleton, clip, time, hand] : cases)
        EXPECT_LT(Distance(PiecesAt(skeleton, clip, time).at(0).ToFigure.Origin, hand), 0.01f)
            << skeleton << " " << clip << " at " << time;
}

TEST_F(SkeletonTest, SlotsSwitchPicturesAndFadeWithTheirBones) {
    const SkeletonData puppet = library.Find("Puppet");
    // Pictures switch at their key without blending, so the glove still shows just before 0.2 s;
    // "-" leaves no piece at all.
    EXPECT_EQ(PiecesAt("Puppet", "swing", 0.19f).at(0).Attachment, puppet.FindAttachment(0, "glove"));
    EXPECT_EQ(PiecesAt("Puppet", "swing", 0.39f).at(0).Attachment, puppet.FindAttachment(0, "fist"));
    EXPECT_TRUE(PiecesAt("Puppet", "swing", 0.4f).empty());
    // Alpha multiplies down the bones: 0.5 of the root times 0.5 of the arm is 0.25.
    EXPECT_EQ(PiecesAt("Puppet", "faded", 0).at(0).Tint, Color(1, 0, 0, 0.25f));
}

TEST_F(SkeletonTest, MistakesNameTheirLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"\nbone arm elbow", "bad.skel:2: there is no bone \"elbow\""},
        {"\nslot a root no/picture", "bad.skel:2: there is no picture"},
        {"\nwiggle", "bad.skel:2: unexpected \"wiggle\""},
        {"\nanimation a", "bad.skel:2: an animation needs a length"},
        {"\nanimation a like a", "bad.skel:2: an animation cannot be like itself"},
        {"\nanimation a 1\n  root turn 1 0, 0.5 9", "bad.skel:3: key times must rise"},
        {"\nanimation a 1\n  root move 0 5", "bad.skel:3: the line ends too early"},
        {"\nbone a root\nbone b a\nbone a b", "bad.skel:4: a bone's parent must be declared before it"},
        {" from Bad", "bad.skel:1: a skeleton cannot build on itself"},
        {"\nskeleton BAD", "bad.skel:2: \"BAD\" is also declared at bad.skel:1"},
    };
    for (const auto& [text, message] : cases) {
        try {
            SkeletonLibrary faulty;
            faulty.AddFile("skeleton Bad" + text, "bad.skel");
            faulty.Find("Bad");
            ADD_FAILURE() << "accepted: " << text;
        } catch (const std::runtime_error& error) {
            EXPECT_TRUE(std::string_view(error.what()).starts_with(message)) << error.what();
        }
    }
}

TEST_F(SkeletonTest, AnAnimationCompletesOnceAndALoopEveryRound) {
    const Ref<Skeleton> puppet = MakePuppet();
    // The one-second idle ends two rounds in 2.1 s, which gives the two "idle" entries; "swing"
    // then adds one, however long it stands finished.
    RunSeconds(2.1f);
    puppet->Play("swing");
    RunSeconds(0.4f);
    EXPECT_FALSE(puppet->IsComplete());
    RunSeconds(1);
    EXPECT_TRUE(puppet->IsComplete());
    EXPECT_EQ(completed, (std::vector<std::string>{"idle", "idle", "swing"}));
}

TEST_F(SkeletonTest, TheQueueWaitsForCompletionOrItsDelay) {
    const Ref<Skeleton> puppet = MakePuppet();
    puppet->Play("swing");
    puppet->Queue("bob");
    puppet->Queue("idle", true, 0.25f);
    // "bob" follows when "swing" ends at 0.5 s. The delay of "idle" counts from the start of
    // "bob", so it takes over at 0.75 s, long before the two seconds of "bob" are up.
    RunSeconds(0.6f);
    EXPECT_EQ(puppet->CurrentAnimation(), "bob");
    RunSeconds(0.25f);
    EXPECT_EQ(puppet->CurrentAnimation(), "idle");

    // Play drops what is queued, or "bob" would be current after these two seconds.
    puppet->Queue("bob");
    puppet->Play("swing");
    RunSeconds(2);
    EXPECT_EQ(puppet->CurrentAnimation(), "swing");
}

TEST_F(SkeletonTest, AMissingAnimationKeepsNobodyWaiting) {
    const Ref<Skeleton> puppet = MakePuppet();
    puppet->Play("cartwheel", true);
    puppet->Queue("idle", true);
    // A missing clip counts as complete at once, even when looped; the next frame reports it and
    // moves on to the queue.
    EXPECT_TRUE(puppet->IsComplete());
    RunFrames();
    EXPECT_EQ(completed, std::vector<std::string>{"cartwheel"});
    EXPECT_EQ(puppet->CurrentAnimation(), "idle");
}

TEST_F(SkeletonTest, OnlyScreenFiguresMoveWhileTheGameIsPaused) {
    const auto inWorld = Spawn(R"(<skeleton data="Char/Hero/lumen"/>)")->GetComponent<Skeleton>();
    const auto onScreen = Spawn(R"(<figure data="Char/Hero/lumen" timescale="2"/>)")->GetComponent<Skeleton>();
    Time::Scale = 0;
    RunSeconds(0.5f);
    EXPECT_EQ(inWorld->CurrentAnimation(), "idle");
    EXPECT_EQ(inWorld->Elapsed(), 0);
    // Half a real second at timescale 2 is one second of animation.
    EXPECT_NEAR(onScreen->Elapsed(), 1, 0.05f);
}

} // namespace
