#pragma once

#include "engine/render/Drawable.h"

// A `Screen` canvas covers the main camera's view and follows it, so UI and world positions can be mixed: at 1280 x 720
// a hundred of its units make one of the world's. A `World` canvas stays where it is put.
ENUM(CanvasMode, Screen, World)

// The root of a tree of widgets, which it draws in sibling order. A canvas below another is part of it until it is
// given a sorting layer of its own; it is then drawn, and takes the pointer, by its own layer and order.
class Canvas : public Drawable {
public:
    CanvasMode Mode = CanvasMode::Screen;
    Vec2 ReferenceSize{1280, 720};

    // Makes the object and everything below it sort by itself.
    static Ref<Canvas> SortAlone(SceneObject& object, int order, SortingLayer layer = SortingLayer::UI);
    // A screen canvas above all others.
    static Ref<Canvas> CreateOverlay(std::string name, int order);
    // The outermost canvas at or above the object.
    static Ref<Canvas> RootOf(SceneObject& object);
    // The shown canvases that sort by themselves, the frontmost first.
    static std::vector<Canvas*> FrontToBack();
    static void FitAllToScreen();

    // 0 keeps the reference width, 1 the reference height. Until it is set, whichever shows the whole reference size.
    float Match() const;
    void SetMatch(float value);
    // Screen pixels to one unit of a screen canvas.
    float ScaleFactor() const;
    bool IsRoot() const;
    bool SortsAlone() const { return Layer != SortingLayer::Auto || IsRoot(); }

    void Draw(DrawList& list) override;
    bool DrawsDescendants() const override { return true; }
    float SortY() const override;

private:
    friend Reflect<Canvas>;

    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;
    void FitToScreen();

    std::optional<float> match;
};
