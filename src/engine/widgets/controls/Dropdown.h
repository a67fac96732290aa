#pragma once

#include "engine/widgets/controls/Selectable.h"

class Text;

// One choice out of a list that opens on a tap. Options that a template wrote are translated.
class Dropdown : public Selectable {
public:
    // Raised on a real change only, by the player or from code.
    Event<int> OnValueChanged;
    Ref<Text> Label;
    // A template with a button "Blocker", a scroll view "List" and, in its content, a toggle "Option" to copy.
    Ref<SceneObject> ListTemplate;

    std::vector<std::string> Options() const;
    void SetOptions(std::vector<std::string> captions);
    void SetOption(int index, std::string caption);
    void AddOption(std::string caption);
    void ClearOptions() { SetOptions({}); }

    int GetValue() const { return value; }
    // Held to the options that there are.
    void SetValue(int index);
    void SetValueSilently(int index);

    void Open();
    void Close();
    // Called with the list as it opens, by whoever gives an open list more ways to close than a tap; while it is
    // empty, only a tap closes it.
    static inline void (*ListOpened)(Dropdown& dropdown, SceneObject& list) = nullptr;
    void OnPointerClick(const PointerEvent& event) override;

private:
    friend Reflect<Dropdown>;

    void OnShow() override { ShowChoice(); }
    void OnHide() override;
    void ShowChoice();
    void FillList(SceneObject& content);
    void PlaceList(SceneObject& list, float height);

    std::vector<std::string> options;
    bool translate = true;
    int value = 0;
    Ref<SceneObject> openList;
};
