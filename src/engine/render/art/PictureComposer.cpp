/*
 * Flattens a picture and all it is built from into one run of SVG shapes. Compose copies the
 * `from` picture, lets ReadFrame override its frame, then puts the inherited shapes under the root
 * and walks the tree with Prepare, which pastes layers and pushes opacities down. Pasted pictures
 * come from the library already composed. The frame has to be read first, since layers are placed
 * from the pivot and the root then loses its frame attributes.
 */
#include "engine/render/art/PictureComposer.h"

#include "engine/render/art/ArtLibrary.h"

#include <algorithm>
#include <set>
#include <sstream>
#include <stdexcept>

namespace {

using Names = std::set<std::string_view>;

const Names UnsupportedTags = {"text", "filter", "mask", "clipPath", "use", "image", "pattern", "style", "svg"};
const Names ShapeTags = {"path", "rect", "circle", "ellipse", "line", "polyline", "polygon"};
// Taken off the root once read; whatever else it carries, such as a fill, stays on the group.
const Names FrameAttributes = {"xmlns", "name", "from", "swap", "width", "height", "viewBox", "pivot", "slice"};
const Names LayerAttributes = {"src", "at", "scale", "rotate", "fit", "swap", "opacity"};

// The numbers of an attribute, none when it is absent. Throws unless there are as many as one of `counts`.
std::vector<float> Numbers(pugi::xml_node element, const char* name, std::initializer_list<size_t> counts) {
    pugi::xml_attribute attribute = element.attribute(name);
    if (!attribute) return {};
    std::string text = attribute.value();
    std::ranges::replace(text, ',', ' ');
    std::istringstream stream(text);
    std::vector<float> numbers;
    for (float number; stream >> number;)
        numbers.push_back(number);
    // Reading that stops before the end has met something other than a number, so "1 x" throws. So
    // does an attribute that is present but empty, unless `counts` allows 0.
    if (!stream.eof() || std::ranges::find(counts, numbers.size()) == counts.end())
        throw std::runtime_error(std::string("bad ") + name + "=\"" + attribute.value() + "\"");
    return numbers;
}

Vec2 Pair(pugi::xml_node element, const char* name, Vec2 absent) {
    std::vector<float> numbers = Numbers(element, name, {1, 2});
    // A single number serves for both axes: "2" gives {2, 2}.
    return numbers.empty() ? absent : Vec2{numbers.front(), numbers.back()};
}

// The rasteriser takes a plain number in a bounding-box gradient for pixels; percentages it reads as meant.
void UsePercentages(pugi::xml_node gradient) {
    if (std::string_view(gradient.attribute("gradientUnits").value()) == "userSpaceOnUse") return;
    for (const char* name : {"x1", "y1", "x2", "y2", "cx", "cy", "r", "fx", "fy"}) {
        pugi::xml_attribute attribute = gradient.attribute(name);
        // 0.5 becomes 50%. A value that is a percentage already is left alone, so shapes prepared
        // in an earlier picture can pass through again.
        if (attribute && !std::string_view(attribute.value()).ends_with('%'))
            attribute = (std::to_string(attribute.as_float() * 100) + '%').c_str();
    }
}

// Makes the root a plain group, which passes its strokes and fills down.
void TurnIntoGroup(pugi::xml_node element, const Names& dropped) {
    element.set_name("g");
    // The names are literals, so data() ends in the zero that pugixml needs.
    for (std::string_view name : dropped)
        element.remove_attribute(name.data());
}

std::string Print(pugi::xml_node element) {
    std::ostringstream text;
    element.print(text, "", pugi::format_raw);
    return text.str();
}

} // namespace

PictureComposer::PictureComposer(ArtLibrary& library, std::string path, std::string folder)
    : library(library), folder(std::move(folder)), picture{.Path = std::move(path)} {}

Picture PictureComposer::Compose(pugi::xml_node root) {
    if (pugi::xml_attribute from = root.attribute("from")) {
        // The copy brings the other picture's path along; this one's own is put back for messages
        // and for the check in Other.
        std::string path = picture.Path;
        picture = Other(from.value());
        picture.Path = path;
        picture.Shapes = WithOwnIds(picture.Shapes);
    }
    ReadFrame(root);
    // Read now, because TurnIntoGroup drops the attribute.
    ColorSwap swap = library.ParseSwaps(root.attribute("swap").value());
    TurnIntoGroup(root, FrameAttributes);
    // Inherited shapes go in first and so are drawn beneath the picture's own.
    root.prepend_child("g").append_buffer(picture.Shapes.data(), picture.Shapes.size());
    Prepare(root, 1);
    // Swapping comes last so that it reaches inherited and pasted shapes too.
    picture.Shapes = swap.Apply(Print(root));
    return picture;
}

const Picture& PictureComposer::Other(const std::string& name) {
    // Skipping itself lets "ui/star" be made from the "star" at the top.
    const Picture* other = folder + name == picture.Path ? nullptr : library.Find(folder + name);
    if (!other) other = library.Find(name);
    if (!other) throw std::runtime_error("there is no picture " + name);
    return *other;
}

void PictureComposer::ReadFrame(pugi::xml_node root) {
    bool inherited = root.attribute("from");
    std::vector<float> box = Numbers(root, "viewBox", {4});
    if (!box.empty()) {
        picture.ViewOrigin = {box[0], box[1]};
        picture.Size = picture.ViewSize = {box[2], box[3]};
    }
    // Without these attributes the size from the viewBox or the inherited picture stands. With a
    // viewBox 50 wide and a width of 100, each unit of the shapes covers two pixels of art.
    picture.Size = {root.attribute("width").as_float(picture.Size.X),
                    root.attribute("height").as_float(picture.Size.Y)};
    // An inherited view is kept, so a new width or height stretches the old shapes.
    if (box.empty() && !inherited) picture.ViewSize = picture.Size;
    if (std::min({picture.Size.X, picture.Size.Y, picture.ViewSize.X, picture.ViewSize.Y}) <= 0)
        throw std::runtime_error("a picture needs a viewBox, or a width and a height");

    picture.PivotPoint =
        Pair(root, "pivot", inherited ? picture.PivotPoint : picture.ViewOrigin + picture.ViewSize / 2);
    std::vector<float> slice = Numbers(root, "slice", {1, 2, 4});
    // Missing sides repeat the given ones: "4 8" gives 4, 8, 4, 8. With no slice the border stays,
    // and the remainder by zero is never taken.
    if (size_t count = slice.size()) picture.Border = {slice[0], slice[1 % count], slice[2 % count], slice[3 % count]};
}

// The rasteriser lets a shape's opacity replace its group's, so opacities are multiplied down to the shapes here.
void PictureComposer::Prepare(pugi::xml_node element, float opacity) {
    std::string tag = element.name();
    if (UnsupportedTags.contains(tag)) throw std::runtime_error("<" + tag + "> cannot be drawn");
    if (tag.ends_with("Gradient")) return UsePercentages(element);

    // A path at 0.5 in a group at 0.5 ends up with 0.25, and the group with none.
    opacity *= element.attribute("opacity").as_float(1);
    element.remove_attribute("opacity");
    // Pasting comes before the loop below, so that the layer's opacity reaches the pasted shapes
    // as well.
    if (tag == "layer") PasteLayer(element);
    if (ShapeTags.contains(tag) && opacity < 1) element.append_attribute("opacity") = std::to_string(opacity).c_str();
    for (pugi::xml_node child : element.children())
        Prepare(child, opacity);
}

void PictureComposer::PasteLayer(pugi::xml_node layer) {
    for (pugi::xml_attribute attribute : layer.attributes())
        if (!LayerAttributes.contains(attribute.name()))
            throw std::runtime_error(std::string("<layer> has no attribute ") + attribute.name());

    const Picture& source = Other(layer.attribute("src").value());
    std::string shapes = WithOwnIds(library.ParseSwaps(layer.attribute("swap").value()).Apply(source.Shapes));
    // Worked out before the layer loses the attributes it is read from.
    std::string transform = LayerTransform(layer, source);
    TurnIntoGroup(layer, LayerAttributes);
    layer.append_attribute("transform") = transform.c_str();
    layer.append_buffer(shapes.data(), shapes.size());
}

std::string PictureComposer::LayerTransform(pugi::xml_node layer, const Picture& source) const {
    Vec2 at = picture.PivotPoint + Pair(layer, "at", {0, 0});
    // The second factor turns the source's own units into pixels of art.
    Vec2 scale =
        Pair(layer, "scale", {1, 1}) * Vec2(source.Size.X / source.ViewSize.X, source.Size.Y / source.ViewSize.Y);
    Vec2 anchor = source.PivotPoint;
    if (std::vector<float> fit = Numbers(layer, "fit", {1}); !fit.empty()) {
        // The longer side comes to `fit`: a 200 by 100 source fitted to 50 scales by 0.25, to 50
        // by 25. It is then placed by its middle, not its pivot.
        scale = scale * (fit[0] / std::max(source.Size.X, source.Size.Y));
        anchor = source.ViewOrigin + source.ViewSize / 2;
    }
    std::ostringstream text;
    // From right to left: the anchor moves to zero, the shapes are scaled and turned about it,
    // then moved into place.
    text << std::fixed << "translate(" << at.X << ' ' << at.Y << ") rotate(" << layer.attribute("rotate").as_float()
         << ") scale(" << scale.X << ' ' << scale.Y << ") translate(" << -anchor.X << ' ' << -anchor.Y << ')';
    return text.str();
}

// Two layers may both call a gradient "a", or be one picture in two palettes.
std::string PictureComposer::WithOwnIds(std::string shapes) {
    // Each paste gets its own number, and ids and the links to them change alike: "a" becomes
    // "_1a" in the first paste and "_2a" in the second.
    std::string prefix = "_" + std::to_string(++pasted);
    for (std::string_view lead : {" id=\"", "url(#", "href=\"#"})
        for (size_t at = shapes.find(lead); at != std::string::npos; at = shapes.find(lead, at + 1))
            shapes.insert(at + lead.size(), prefix);
    return shapes;
}
