#pragma once

#include "game/ui/popups/JPopup.h"
#include "rules/tables/Table.h"

class InputField;

// Asks for the player's nickname or a preset's name, and stays open until the text is one that may be used.
class JPopupNickname : public JPopup {
public:
    Ref<Text> textInputTile, textWarning, textContentsWarning;
    Ref<InputField> InputNickname;
    Ref<SceneObject> textCheck;
    bool IsPresetName = false;
    // The banned words.
    Table table;

    void InitText();
    // Makes OK check the text. A good one goes to the action, and the popup closes.
    void WhenAccepted(const Action<const std::string&>& action);

    // 2 to 12 Latin letters, digits, or Korean, Chinese or Japanese characters, without a banned word.
    bool CheckValidNickname() const;
    // The same but for the banned words, which need the tables: also for a name read back from a file.
    static bool HasNameShape(std::string_view text);
    void SetActiveInvalidWarning(bool active);
    void InitInputField();

private:
    void Submit(const Action<const std::string&>& accept);
};
