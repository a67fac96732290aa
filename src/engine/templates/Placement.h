#pragma once

#include <optional>
#include <string_view>

class SceneObject;

// Gathers an element's attributes of place and size, which depend on each other, and applies them together.
class Placement {
public:
    static bool IsRectAttribute(std::string_view name);

    // Returns whether the attribute is one of these. A size undoes a fill from an earlier layer.
    bool Read(std::string_view name, std::string_view value, int layer);
    void ApplyTo(SceneObject& object) const;

private:
    struct Axis {
        struct Fill {
            float Low, High;
            int Layer;
        };

        void SetAnchor(float fraction) { AnchorMin = AnchorMax = Pivot = fraction; }
        void SetSize(float size, int layer);
        Axis Resolved() const;

        float AnchorMin = 0.5f, AnchorMax = 0.5f, Pivot = 0.5f, Position = 0, Size = 100;
        std::optional<Fill> Margins;
    };

    void ReadAnchor(std::string_view value);
    void ReadFill(std::string_view value, int layer);

    Axis x, y;
    float z = 0;
    bool needsRect = false;
};
