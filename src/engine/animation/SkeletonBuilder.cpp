/*
 * Builds a SkeletonDefinition from lines of text in two steps. Read carries out lines for bones,
 * slots and pictures at once, so these can name only what stands above them. Animations are merely
 * noted, and Finish turns them into clips when all names are known, so they may refer to things
 * further down. Parts refer to each other by index; declaring a name again changes the item in its
 * place and keeps those references good.
 */
#include "engine/animation/SkeletonBuilder.h"

#include <algorithm>
#include <utility>

namespace {

constexpr std::pair<std::string_view, Channel> Channels[] = {{"move", Channel::Move},   {"turn", Channel::Turn},
                                                             {"scale", Channel::Scale}, {"alpha", Channel::Alpha},
                                                             {"tint", Channel::Tint},   {"show", Channel::Show}};
constexpr std::pair<std::string_view, Easing> Easings[] = {
    {"linear", Easing::Linear}, {"in", Easing::In}, {"out", Easing::Out}, {"step", Easing::Step}};
constexpr std::string_view NoPicture = "-";

template <class Item>
int IndexOf(const std::vector<Item>& items, std::string_view name) {
    const auto found = std::ranges::find(items, name, &Item::Name);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

// For names that must already exist: a miss fails with the line at fault, where Declare would add
// the item.
template <class Item>
int Require(const std::vector<Item>& items, const std::string& name, const char* kind, const SkeletonLine& line) {
    const int index = IndexOf(items, name);
    if (index < 0) line.Fail(std::string("there is no ") + kind + " \"" + name + "\"");
    return index;
}

// The index of the item of that name, which is added if it is new.
template <class Item>
int Declare(std::vector<Item>& items, const std::string& name) {
    if (const int index = IndexOf(items, name); index >= 0) return index;
    items.emplace_back().Name = name;
    return static_cast<int>(items.size()) - 1;
}

Vec2 ReadPoint(WordReader& words) {
    const float x = words.Number();
    return {x, words.Number()};
}

Color ReadColor(WordReader& words) {
    const std::string& word = words.Word();
    const std::optional<Color> color = Color::Parse(word);
    if (!color) words.Line.Fail("\"" + word + "\" is not a colour");
    return *color;
}

Channel ReadChannel(WordReader& words) {
    for (const auto& [name, channel] : Channels)
        if (words.Accept(name)) return channel;
    // Nothing is returned after this, so Fail must not come back.
    words.Line.Fail("there is no channel \"" + words.Word() + "\"");
}

Easing ReadEasing(WordReader& words) {
    for (const auto& [name, easing] : Easings)
        if (words.Accept(name)) return easing;
    // No easing word was taken, so the next word is still there for the caller, be it a comma or a
    // mistake.
    return Easing::Smooth;
}

// Decides whether a timeline's target is looked up among the slots or the bones.
bool ChangesSlot(Channel channel) {
    return channel == Channel::Tint || channel == Channel::Show;
}

} // namespace

SkeletonBuilder::SkeletonBuilder(std::string name) {
    skeleton.Name = std::move(name);
    // The root takes index 0, the one index that ReadBone lets go without a parent.
    Declare(skeleton.Bones, "root");
}

void SkeletonBuilder::Read(const SkeletonLine& line) {
    if (line.Indented) {
        if (openClip < 0) line.Fail("an indented line belongs under an animation");
        // Only the address is kept, so the lines must stay where they are until Finish has run.
        clips[openClip].Timelines.push_back(&line);
        return;
    }
    // Any line that is not indented closes the animation, so timelines cannot follow a bone or
    // slot line by accident.
    openClip = -1;
    WordReader words(line);
    if (words.Accept("animation")) return ReadAnimation(words);

    if (words.Accept("bone"))
        ReadBone(words);
    else if (words.Accept("slot"))
        ReadSlot(words);
    else if (words.Accept("attachment"))
        ReadAttachment(words);
    else if (words.Accept("picture"))
        ReadPicture(words);
    else if (words.Accept("scale"))
        skeleton.Scale *= words.Number();
    else if (words.Accept("palette"))
        palette = words.Word();
    // Catches surplus words and unknown keywords alike, as a keyword that nothing accepted is
    // still unread.
    words.ExpectEnd();
}

void SkeletonBuilder::ReadBone(WordReader& words) {
    const int index = Declare(skeleton.Bones, words.Word());
    // Nothing below adds a bone, so the reference stays valid.
    Bone& bone = skeleton.Bones[index];
    // The parent may be left out when a known bone is given again; it then keeps the one it has.
    if (!words.AtEnd() && !words.AtNumber()) bone.Parent = Require(skeleton.Bones, words.Word(), "bone", words.Line);
    if (index > 0 && bone.Parent < 0) words.Line.Fail("a new bone needs a parent");
    // Parents thus come before their children in the list, which rules out cycles. A new bone that
    // names itself is caught here too, since it is already declared, and so is a root that is
    // given a parent.
    if (bone.Parent >= index) words.Line.Fail("a bone's parent must be declared before it");
    // Without a point the joint is put on the parent's, also for a bone declared before.
    if (words.AtNumber())
        bone.Joint = ReadPoint(words);
    else if (bone.Parent >= 0)
        bone.Joint = skeleton.Bones[bone.Parent].Joint;
    if (words.Accept("swing")) bone.Swing = words.Number();
}

void SkeletonBuilder::ReadSlot(WordReader& words) {
    // Starts from the defaults, so a repeated slot line drops the earlier options but keeps the
    // slot's index and its other attachments.
    Slot slot;
    slot.Name = words.Word();
    slot.Bone = Require(skeleton.Bones, words.Word(), "bone", words.Line);
    const int index = Declare(skeleton.Slots, slot.Name);
    // The slot's own picture becomes an attachment with the slot's name. The slot must be declared
    // first, as the attachment records its index.
    slot.Attachment = Attach(index, slot.Name, words);
    ReadSlotOptions(words, slot);
    skeleton.Slots[index] = std::move(slot);
}

void SkeletonBuilder::ReadSlotOptions(WordReader& words, Slot& slot) {
    Vec2 position, scale{1, 1};
    float turn = 0;
    // Options come in any order, and the last of a kind counts. An unknown word is not consumed,
    // so ExpectEnd has to throw for the loop to end.
    while (!words.AtEnd()) {
        if (words.Accept("at"))
            position = ReadPoint(words);
        else if (words.Accept("turn"))
            turn = words.Number();
        else if (words.Accept("scale"))
            scale = ReadPoint(words);
        else if (words.Accept("tint"))
            slot.Tint = ReadColor(words);
        else if (words.Accept("additive"))
            slot.Additive = true;
        else
            words.ExpectEnd();
    }
    // Composed after the loop, so the order of the options does not change the placement.
    slot.Placement = Affine::From(position, turn, scale);
}

void SkeletonBuilder::ReadAttachment(WordReader& words) {
    const int slot = Require(skeleton.Slots, words.Word(), "slot", words.Line);
    Attach(slot, words.Word(), words);
}

void SkeletonBuilder::ReadPicture(WordReader& words) {
    const std::string& name = words.Word();
    // Passing the slot's name twice replaces the picture that ReadSlot attached. Its index stays,
    // so the slot still points to it.
    Attach(Require(skeleton.Slots, name, "slot", words.Line), name, words);
}

int SkeletonBuilder::Attach(int slot, const std::string& name, WordReader& words) {
    const std::string& path = words.Word();
    // "-" stands for an attachment without a picture, which is drawn as nothing. The test of the
    // path below tells it from a file that failed to load.
    const Sprite picture = path == NoPicture ? Sprite() : Sprite::Load(path);
    if (!picture && path != NoPicture) words.Line.Fail("there is no picture \"" + path + "\"");

    // Names are looked up within the slot, so two slots may each have an attachment of the same
    // name.
    int index = skeleton.IndexOfAttachment(slot, name);
    if (index < 0) {
        index = static_cast<int>(skeleton.Attachments.size());
        skeleton.Attachments.emplace_back();
    }
    skeleton.Attachments[index] = {name, slot, picture};
    return index;
}

void SkeletonBuilder::ReadAnimation(WordReader& words) {
    openClip = Declare(clips, words.Word());
    // A second heading of the same name starts the animation afresh: its timelines go, but its
    // index remains.
    clips[openClip].Heading = &words.Line;
    clips[openClip].Timelines.clear();
}

SkeletonDefinition SkeletonBuilder::Finish() {
    for (const ClipLines& lines : clips)
        skeleton.Clips.push_back(BuildClip(lines, 0));
    // Done at the end, so the palette also reaches pictures attached above its line; of several
    // palettes the last one counts.
    for (Attachment& attachment : skeleton.Attachments)
        if (attachment.Picture && !palette.empty()) attachment.Picture = attachment.Picture.Recolored(palette);
    // Moves the result out, so Finish can be called only once.
    return std::move(skeleton);
}

SkeletonClip SkeletonBuilder::BuildClip(const ClipLines& lines, size_t depth) const {
    const SkeletonLine& heading = *lines.Heading;
    // Depth counts the "like" links followed. A chain without repeats has no more links than there
    // are clips, so going beyond that proves a circle: two clips that are like each other reach
    // depth 3 and fail.
    if (depth > clips.size()) heading.Fail("an animation cannot be like itself");

    WordReader words(heading);
    words.Accept("animation");
    // Skips the name, which Read has already taken, to reach the length and the "like" part.
    words.Accept(lines.Name);
    // 0 stands for a length that was left out, which keeps the one taken over through "like".
    const float duration = words.NumberOr(0);
    SkeletonClip clip;
    // Copies the other clip, timelines included; this clip's own timelines are added behind those.
    if (words.Accept("like")) clip = BuildClip(clips[Require(clips, words.Word(), "animation", heading)], depth + 1);
    words.ExpectEnd();

    clip.Name = lines.Name;
    if (duration != 0) clip.Duration = duration;
    // Written as a negation so that NaN fails too. Playback divides by this length.
    if (!(clip.Duration > 0)) heading.Fail("an animation needs a length above 0");
    for (const SkeletonLine* line : lines.Timelines)
        clip.Timelines.push_back(ReadTimeline(*line));
    return clip;
}

Timeline SkeletonBuilder::ReadTimeline(const SkeletonLine& line) const {
    WordReader words(line);
    const std::string& target = words.Word();
    Timeline timeline;
    timeline.Drives = ReadChannel(words);
    // The channel has to be read first, because a slot and a bone may share the name.
    timeline.Target = ChangesSlot(timeline.Drives) ? Require(skeleton.Slots, target, "slot", line)
                                                   : Require(skeleton.Bones, target, "bone", line);
    // A wave swings a bone's value and needs only its amplitude, in as many numbers as a key of
    // that channel; cycles and lag are optional. Slot channels take keys alone.
    if (!ChangesSlot(timeline.Drives) && words.Accept("wave")) {
        timeline.Amplitude = ReadValue(words, timeline);
        timeline.Cycles = words.NumberOr(1);
        timeline.Lag = words.NumberOr(0);
    } else {
        ReadKeys(words, timeline);
    }
    words.ExpectEnd();
    return timeline;
}

void SkeletonBuilder::ReadKeys(WordReader& words, Timeline& timeline) const {
    do {
        Keyframe key;
        key.Time = words.Number();
        key.Value = ReadValue(words, timeline);
        // A shown attachment is an index, and values between two indexes would mean nothing, so it
        // steps.
        key.Ease = timeline.Drives == Channel::Show ? Easing::Step : ReadEasing(words);
        // Equal times fail as well, so neighbouring keys are never zero seconds apart.
        if (!timeline.Keys.empty() && key.Time <= timeline.Keys.back().Time) words.Line.Fail("key times must rise");
        timeline.Keys.push_back(key);
    } while (words.Accept(","));
}

KeyValue SkeletonBuilder::ReadValue(WordReader& words, const Timeline& timeline) const {
    if (timeline.Drives == Channel::Move || timeline.Drives == Channel::Scale) {
        const Vec2 point = ReadPoint(words);
        return {point.X, point.Y};
    }
    if (timeline.Drives == Channel::Tint) {
        const Color color = ReadColor(words);
        return {color.R, color.G, color.B, color.A};
    }
    if (timeline.Drives == Channel::Show) {
        const std::string& name = words.Word();
        const int attachment = skeleton.IndexOfAttachment(timeline.Target, name);
        if (attachment < 0 && name != NoPicture) words.Line.Fail("the slot has no attachment \"" + name + "\"");
        // The index travels as a float like the other values; "-" leaves it negative, for no
        // attachment.
        return {static_cast<float>(attachment)};
    }
    return {words.Number()};
}
