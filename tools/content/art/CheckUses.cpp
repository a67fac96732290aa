// Checks that every picture, palette, figure, animation, template and sound that the art, the figures and the templates
// name exists, so that a typing mistake fails the build instead of leaving a hole in the game. Names ignore letter
// case.
#include <algorithm>
#include <map>
#include <optional>
#include <pugixml.hpp>
#include <set>

#include "base/files/Files.h"
#include "base/text/Format.h"
#include "base/text/Strings.h"
#include "content/ContentBuild.h"

namespace {

using Names = std::set<std::string>;

// What a .skel file says of one figure.
struct Figure {
    // Base is the lower-case name of the figure this one builds on, or empty if there is none.
    std::string Base, Source;
    int Line = 0;
    // "slot:attachment"; a slot's first picture is named as the slot.
    Names Animations, Attachments;
};

// All that the art, templates, sounds and skeletons define, gathered before anything is checked.
// Every name is stored in lower case, so a lookup must lower its name first. Paths are relative to
// their top folder and have no extension.
struct Index {
    // Folders of pictures are atlases.
    Names Pictures, Folders, Palettes, Templates, Sounds;
    std::map<std::string, Figure> Figures;

    // The animations or attachments of a figure, with those of its bases.
    Names AnimationsOf(const std::string& figure) const { return Gather(figure, &Figure::Animations); }
    Names AttachmentsOf(const std::string& figure) const { return Gather(figure, &Figure::Attachments); }

private:
    // Walks from the figure up through its bases and merges the chosen set of each; the member
    // pointer lets one walk serve both animations and attachments. An empty or unknown base ends
    // the walk, as no figure is found under it.
    Names Gather(const std::string& figure, Names Figure::* what) const {
        Names gathered;
        std::string name = ToLower(figure);
        // The limit ends the walk when bases form a loop, such as A from B and B from A. It also
        // means that a chain is followed through 16 figures at most.
        for (int depth = 0; depth < 16; ++depth) {
            const auto found = Figures.find(name);
            if (found == Figures.end()) break;
            gathered.insert((found->second.*what).begin(), (found->second.*what).end());
            name = found->second.Base;
        }
        return gathered;
    }
};

std::string NameOf(std::string_view source, std::string_view folder) {
    // With the folder "art", the source "art/ui/Gem.svg" becomes "ui/gem".
    return ToLower(Files::WithoutExtension(Files::Relative(std::string(source), std::string(folder))));
}

// Nodes are mere handles into the document, so a caller must keep the returned document alive for
// as long as it uses them.
pugi::xml_document LoadXml(const ContentBuild& build, const std::string& source) {
    pugi::xml_document document;
    if (!document.load_file(build.SourcePath(source).c_str())) Fail("{0} is not well-formed XML", source);
    return document;
}

// Turns the offsets that the XML parser gives into line numbers.
class LineFinder {
public:
    // Records the offset of each line break, in rising order, which the binary search below
    // depends on. The text must be that of the file the nodes were parsed from, or the offsets
    // would not match.
    LineFinder(const ContentBuild& build, const std::string& source) {
        const std::string text = build.Read(source);
        for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1))
            breaks.push_back(ptrdiff_t(at));
    }
    int operator()(const pugi::xml_node& node) const {
        const ptrdiff_t offset = node.offset_debug();
        // A negative offset means that the parser knows no position; 0 makes the error name the
        // file without a line.
        if (offset < 0) return 0;
        return 1 + int(std::lower_bound(breaks.begin(), breaks.end(), offset) - breaks.begin());
    }

private:
    std::vector<ptrdiff_t> breaks;
};

// Pictures come from two places: each .svg is one by its own path, and each .xml lists more by
// name. A listed picture belongs to the folder of its list, so "Gem" in "art/ui/list.xml" becomes
// "ui/gem", while a palette keeps its bare name wherever it is listed.
void IndexArt(const ContentBuild& build, Index& index) {
    for (const std::string& source : build.Sources("art", ".svg"))
        index.Pictures.insert(NameOf(source, "art"));
    for (const std::string& source : build.Sources("art", ".xml")) {
        const pugi::xml_document list = LoadXml(build, source);
        const std::string folder = Files::Folder(Files::Relative(source, "art"));
        for (const pugi::xml_node& member : list.document_element().children()) {
            const std::string name = member.attribute("name").value();
            if (name.empty()) continue;
            if (std::string_view(member.name()) == "palette")
                index.Palettes.insert(ToLower(name));
            else
                index.Pictures.insert(ToLower(Files::Join(folder, name)));
        }
    }
}

// Adds every folder above each picture: "ui/icons/gem" gives "ui/icons" and "ui". Once a folder is
// already known the climb stops, because its parents were added along with it.
void AddFolders(Index& index) {
    for (const std::string& picture : index.Pictures)
        for (std::string folder = Files::Folder(picture); !folder.empty(); folder = Files::Folder(folder))
            if (!index.Folders.insert(folder).second) break;
}

void IndexTemplates(const ContentBuild& build, Index& index) {
    for (const std::string& source : build.Sources("templates", ".xml")) {
        index.Templates.insert(NameOf(source, "templates"));
        const pugi::xml_document list = LoadXml(build, source);
        // A template file may list further templates by a path attribute, which counts from the
        // folder of the file, so both the file itself and the listed paths become known names.
        for (const pugi::xml_node& member : list.document_element().children())
            if (const pugi::xml_attribute path = member.attribute("path"))
                index.Templates.insert(
                    ToLower(Files::Join(Files::Folder(Files::Relative(source, "templates")), path.value())));
    }
}

void IndexSounds(const ContentBuild& build, Index& index) {
    for (const std::string& source : build.Sources("sound", ".sound")) {
        for (const std::string& line : SplitAny(build.Read(source), "\r\n")) {
            // Takes just the second word of a line that opens a clip, so "effect Hit peak=0.4"
            // adds "hit". Whether the rest of the score is valid does not matter here.
            const std::vector<std::string> words = SplitNonEmpty(line, ' ');
            if (words.size() >= 2 && (words[0] == "effect" || words[0] == "jingle" || words[0] == "tune"))
                index.Sounds.insert(ToLower(words[1]));
        }
    }
}

// One line of a .skel file that holds more than a comment. Number counts from 1. Indented lines
// are the ones that carry an animation's keys, so both passes over the lines treat them apart.
struct SkeletonLine {
    std::string Source;
    int Number;
    std::vector<std::string> Words;
    bool Indented;
};

std::vector<SkeletonLine> ReadSkeletonLines(const ContentBuild& build) {
    std::vector<SkeletonLine> lines;
    for (const std::string& source : build.Sources("skeletons", ".skel")) {
        int number = 0;
        for (const std::string& line : Split(build.Read(source), '\n')) {
            // Counted before blank and comment lines are skipped, so that errors point at the
            // right line of the file.
            ++number;
            // Without a "#" find gives npos, and substr then takes the whole line.
            const std::string text = Trim(line.substr(0, line.find('#')));
            if (text.empty()) continue;
            // Reading line[0] is fine here: the text was not empty, so neither is the line. The
            // indent is taken from the line itself, since the trimmed text has lost it.
            lines.push_back(
                {source, number, SplitNonEmpty(Replace(text, "\t", " "), ' '), line[0] == ' ' || line[0] == '\t'});
        }
    }
    return lines;
}

void IndexFigures(const std::vector<SkeletonLine>& lines, Index& index) {
    // Points at the figure that the following lines describe. Adding to a std::map does not move
    // its other entries, so the pointer stays valid as figures are added. Until the first skeleton
    // line it is null and the other lines are passed over.
    Figure* figure = nullptr;
    for (const SkeletonLine& line : lines) {
        if (line.Indented) continue;
        const std::vector<std::string>& words = line.Words;
        if (words[0] == "skeleton" && words.size() >= 2) {
            // A skeleton line starts a fresh record, so if a name comes up twice, the animations
            // and attachments of the later one replace those of the earlier.
            figure = &index.Figures[ToLower(words[1])];
            *figure = {words.size() >= 4 && words[2] == "from" ? ToLower(words[3]) : "", line.Source, line.Number, {}};
        } else if (words[0] == "animation" && words.size() >= 2 && figure) {
            figure->Animations.insert(ToLower(words[1]));
        } else if (words[0] == "slot" && words.size() >= 2 && figure) {
            // "slot Head" adds "head:head", and "attachment Head Angry" adds "head:angry".
            // CheckFigures builds the same form from the keys of an animation.
            figure->Attachments.insert(ToLower(words[1] + ":" + words[1]));
        } else if (words[0] == "attachment" && words.size() >= 3 && figure) {
            figure->Attachments.insert(ToLower(words[1] + ":" + words[2]));
        }
    }
}

// Looks names up in the finished index and reports the ones that are absent. Its methods return
// normally after an error, so one run lists many mistakes instead of stopping at the first. It
// holds references only, so the build and the index must outlive it.
class Checker {
public:
    Checker(ContentBuild& build, const Index& index) : build(build), index(index) {}

    // A lone "-" stands for no picture. A word that a skeleton line lacks arrives as an empty name
    // and is looked up like any other.
    void Picture(const std::string& source, int line, std::string_view name) {
        if (name != "-" && !index.Pictures.contains(ToLower(name)))
            build.Error(source, line, Format("there is no picture {0}", name));
    }

    // "path palette #a=#b ..." in a template, or the palette names and pairs of a swap.
    void Swap(const std::string& source, int line, std::string_view swap) {
        // Only words without "=" are taken for palettes: of "night #a=#b" just "night" is looked
        // up, and the pair of colours is left unchecked.
        for (const std::string& word : SplitNonEmpty(swap, ' ')) {
            if (!Contains(word, "=") && !index.Palettes.contains(ToLower(word)))
                build.Error(source, line, Format("there is no palette {0}", word));
        }
    }

    void Sprite(const std::string& source, int line, std::string_view value) {
        // The first word decides: if it is one of the special values below, the words after it go
        // unchecked too. Otherwise it must be a picture, and the rest are palettes or colour
        // pairs.
        const std::vector<std::string> words = SplitNonEmpty(value, ' ');
        // "{n}" is filled in by the code.
        if (words.empty() || words[0] == "white" || words[0] == "x" || words[0].starts_with('#') ||
            Contains(words[0], "{"))
            return;
        Picture(source, line, words[0]);
        for (size_t word = 1; word < words.size(); ++word)
            Swap(source, line, words[word]);
    }

    // A picture named beside the file or from the top of the art.
    void ArtReference(const std::string& source, int line, std::string_view name) {
        // In "art/ui/list.xml" the name "Gem" is tried as "ui/gem" and then as "gem"; an error
        // comes only if both are unknown.
        const std::string beside = Files::Join(Files::Folder(Files::Relative(source, "art")), std::string(name));
        if (!index.Pictures.contains(ToLower(beside)) && !index.Pictures.contains(ToLower(name)))
            build.Error(source, line, Format("there is no picture {0}", name));
    }

    void Figure(const std::string& source, int line, std::string_view name) {
        if (!index.Figures.contains(ToLower(name))) build.Error(source, line, Format("there is no figure {0}", name));
    }

    void Animation(const std::string& source, int line, std::string_view figure, std::string_view animation) {
        // An unknown figure is passed over here because Figure reports it, which saves a second
        // error for one mistake. An empty animation means that none was asked for.
        if (animation.empty() || !index.Figures.contains(ToLower(figure))) return;
        if (!index.AnimationsOf(std::string(figure)).contains(ToLower(animation)))
            build.Error(source, line, Format("the figure {0} has no animation {1}", figure, animation));
    }

    // One clip, or a list of them parted by commas.
    void Sound(const std::string& source, int line, std::string_view names) {
        for (const std::string& item : SplitNonEmpty(names, ',')) {
            const std::string name = Trim(item);
            if (!name.empty() && name != "x" && !index.Sounds.contains(ToLower(name)))
                build.Error(source, line, Format("there is no sound {0}", name));
        }
    }

    // A path-like value of any other attribute must name something that the game can load.
    void Resource(const std::string& source, int line, std::string_view attribute, std::string_view value) {
        // Figures and folders count as well as templates and pictures, because the attribute's
        // name does not tell which kind is meant.
        const std::string name = ToLower(At0(SplitNonEmpty(value, ' ')));
        if (index.Templates.contains(name) || index.Pictures.contains(name) || index.Folders.contains(name) ||
            index.Figures.contains(name))
            return;
        build.Error(
            source, line,
            Format("{0} names {1}, which is no template, picture, folder of pictures or figure", attribute, value));
    }

    // Reports a message that the caller has already worded, for CheckFigures, which has no
    // ContentBuild of its own.
    void Missing(const std::string& source, int line, std::string_view message) { build.Error(source, line, message); }

    const Index& Known() const { return index; }

private:
    static std::string At0(const std::vector<std::string>& words) { return words.empty() ? "" : words[0]; }

    ContentBuild& build;
    const Index& index;
};

// Guesses from the form alone, so that free text and numbers are not looked up: "ui/icons/gem"
// passes, "1/2" fails for its first character and "on / off" for its spaces. The casts matter,
// because isalpha and isalnum are undefined for negative values.
bool LooksLikePath(std::string_view value) {
    if (value.empty() || !std::isalpha(uint8_t(value[0])) || !Contains(value, "/")) return false;
    for (char letter : value)
        if (!std::isalnum(uint8_t(letter)) && letter != '_' && letter != '/' && letter != '-' && letter != '.')
            return false;
    return true;
}

// The animations that every enemy can play, which a missile may ask of whoever fires it.
Names EnemyAnimations(const Index& index) {
    // The optional tells "no enemy seen yet" from "nothing in common". A plain set that had been
    // emptied would be filled again by the next enemy.
    std::optional<Names> common;
    for (const auto& [name, figure] : index.Figures) {
        if (!name.starts_with("char/enemy/")) continue;
        const Names animations = index.AnimationsOf(name);
        if (!common) {
            common = animations;
        } else {
            // Keeps what both have: after {idle, run, hit} and {idle, hit} there remain idle and
            // hit. Animations inherited from a base count too.
            std::erase_if(*common, [&](const std::string& animation) { return !animations.contains(animation); });
        }
    }
    return common.value_or(Names{});
}

// Goes through every attribute of every element and picks a check by element and attribute name.
// The first branch that fits wins, so the special cases must stay ahead of the general test for
// paths, which takes any attribute left over.
void CheckTemplates(ContentBuild& build, Checker& check) {
    const Names enemyAnimations = EnemyAnimations(check.Known());
    for (const std::string& source : build.Sources("templates", ".xml")) {
        const pugi::xml_document document = LoadXml(build, source);
        const LineFinder line(build, source);
        for (const pugi::xpath_node& found : document.select_nodes("//*")) {
            const pugi::xml_node node = found.node();
            const std::string element = node.name();
            const bool figure = element == "figure" || element == "skeleton";
            const bool soundManager = element == "JSoundMgr";
            for (const pugi::xml_attribute& attribute : node.attributes()) {
                const std::string name = attribute.name(), value = attribute.value();
                // A path attribute defines a template, as IndexTemplates reads it, rather than
                // using one. Values that start with "#" name no file.
                if (name == "path" || value.starts_with('#')) continue;
                if (name == "sprite") {
                    check.Sprite(source, line(node), value);
                } else if (figure && name == "data") {
                    check.Figure(source, line(node), value);
                    // An absent attribute has an empty value, which Animation lets pass.
                    check.Animation(source, line(node), value, node.attribute("animation").value());
                } else if (soundManager || (name.starts_with("Sound") && !name.ends_with("Delay"))) {
                    check.Sound(source, line(node), value);
                } else if ((name.ends_with("Ani") || name.ends_with("Animation")) && !LooksLikePath(value) &&
                           !value.empty() && !enemyAnimations.contains(ToLower(value))) {
                    // Reached only for a bare animation name. A value that looks like a path, even
                    // in an attribute ending in "Ani", falls through to the next branch and must
                    // name a resource.
                    build.Error(source, line(node), Format("{0}: not every enemy has the animation {1}", name, value));
                } else if (LooksLikePath(value)) {
                    check.Resource(source, line(node), name, value);
                }
            }
        }
    }
}

void CheckArt(const ContentBuild& build, Checker& check) {
    std::vector<std::string> sources = build.Sources("art", ".xml");
    const std::vector<std::string> pictures = build.Sources("art", ".svg");
    sources.insert(sources.end(), pictures.begin(), pictures.end());
    for (const std::string& source : sources) {
        const pugi::xml_document document = LoadXml(build, source);
        const LineFinder lineOf(build, source);
        // The query picks only elements that carry at least one of the three attributes. One
        // element may have several, so each is tested on its own below.
        for (const pugi::xpath_node& found : document.select_nodes("//*[@from or @src or @swap]")) {
            const pugi::xml_node node = found.node();
            const int line = lineOf(node);
            if (const pugi::xml_attribute from = node.attribute("from")) check.ArtReference(source, line, from.value());
            if (const pugi::xml_attribute src = node.attribute("src")) check.ArtReference(source, line, src.value());
            if (const pugi::xml_attribute swap = node.attribute("swap")) check.Swap(source, line, swap.value());
        }
    }
}

// Second pass over the lines that IndexFigures has read. Because the index is already complete, a
// figure may name a base, animation or attachment that is defined further down or in another file.
void CheckFigures(const std::vector<SkeletonLine>& lines, Checker& check) {
    // The last skeleton line sets this for the lines after it, so the lines must stay in file
    // order.
    std::string figure;
    for (const SkeletonLine& line : lines) {
        const std::vector<std::string>& words = line.Words;
        // Gives an empty view for a word that is not there, so the tests below need no check of
        // the line's length.
        const auto word = [&](size_t at) -> std::string_view {
            return at < words.size() ? std::string_view(words[at]) : std::string_view();
        };
        if (line.Indented) {
            // "SLOT show 0 NAME, 0.4 OTHER in"
            if (word(1) != "show") continue;
            const Names attachments = check.Known().AttachmentsOf(figure);
            // The words were split at spaces, but the keys are parted by commas, so they are
            // joined and split again: "0 Open, 0.4 Shut in" gives the keys "0 Open" and "0.4 Shut
            // in".
            std::string keys;
            for (size_t at = 2; at < words.size(); ++at)
                keys += words[at] + " ";
            for (const std::string& key : SplitNonEmpty(keys, ',')) {
                const std::vector<std::string> parts = SplitNonEmpty(key, ' ');
                // The second word of a key is the attachment. A key without one, or with "-",
                // shows nothing that could be looked up.
                if (parts.size() < 2 || parts[1] == "-") continue;
                if (!attachments.contains(ToLower(std::string(word(0)) + ":" + parts[1])))
                    check.Missing(line.Source, line.Number,
                                  Format("the slot {0} of {1} has no attachment {2}", word(0), figure, parts[1]));
            }
        } else {
            if (words[0] == "skeleton") {
                figure = std::string(word(1));
                // The base is looked up here since a wrong name would otherwise just end the walk
                // in Gather without a word.
                if (word(2) == "from") check.Figure(line.Source, line.Number, word(3));
            } else if (words[0] == "slot") {
                check.Picture(line.Source, line.Number, word(3));
            } else if (words[0] == "picture") {
                check.Picture(line.Source, line.Number, word(2));
            } else if (words[0] == "attachment") {
                check.Picture(line.Source, line.Number, word(3));
            } else if (words[0] == "palette") {
                check.Swap(line.Source, line.Number, word(1));
            } else if (words[0] == "animation" && word(2) == "like") {
                // The animation to copy follows "like", which may come right after the name or one
                // word later; the next branch handles the second form.
                check.Animation(line.Source, line.Number, figure, word(3));
            } else if (words[0] == "animation" && word(3) == "like") {
                check.Animation(line.Source, line.Number, figure, word(4));
            }
        }
    }
}

// Gathers all names first and checks the uses after that. AddFolders needs the pictures of
// IndexArt, and the index must be full before the Checker is used, or valid names would be
// reported. The skeleton lines are read once and serve both passes. The step writes no output, so
// it does the whole check on every run.
void CheckUses(ContentBuild& build) {
    Index index;
    IndexArt(build, index);
    AddFolders(index);
    IndexTemplates(build, index);
    IndexSounds(build, index);
    const std::vector<SkeletonLine> lines = ReadSkeletonLines(build);
    IndexFigures(lines, index);

    Checker check(build, index);
    CheckArt(build, check);
    CheckFigures(lines, check);
    CheckTemplates(build, check);
}

} // namespace

CONTENT_STEP(CheckUses)
