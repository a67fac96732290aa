#pragma once

#include "engine/render/art/Picture.h"

#include <pugixml.hpp>

class ArtLibrary;

// Turns one <svg> element into a Picture: it reads the frame, pastes in the pictures named by `from` and <layer>,
// swaps colours, and rewrites what the rasteriser would get wrong.
class PictureComposer {
public:
    // `folder` is where other pictures are looked for first.
    PictureComposer(ArtLibrary& library, std::string path, std::string folder);

    // Changes the element as it goes.
    Picture Compose(pugi::xml_node root);

private:
    const Picture& Other(const std::string& name);
    void ReadFrame(pugi::xml_node root);
    void Prepare(pugi::xml_node element, float opacity);
    void PasteLayer(pugi::xml_node layer);
    std::string LayerTransform(pugi::xml_node layer, const Picture& source) const;
    std::string WithOwnIds(std::string shapes);

    ArtLibrary& library;
    std::string folder;
    Picture picture;
    int pasted = 0;
};
