/*
 * Turns the typed text into an accepted name or a warning. InitText loads the banned words and
 * picks the wording, and WhenAccepted hooks OK to Submit, which runs CheckValidNickname: the shape
 * first, then the banned words. IsPresetName changes only the wording here, so it must be set
 * before InitText.
 */
#include "game/ui/popups/JPopupNickname.h"

#include "base/text/Strings.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/controls/InputField.h"
#include "game/framework/data/Tables.h"
#include "game/framework/sound/JSoundMgr.h"
#include "game/framework/text/OrvikTrans.h"

COMPONENT(JPopupNickname, JPopup, textInputTile, textWarning, textContentsWarning, InputNickname, textCheck,
          IsPresetName)

namespace {

constexpr int ShortestName = 2, LongestName = 12;

constexpr std::pair<char32_t, char32_t> NameCharacters[] = {
    {'a', 'z'},       {'A', 'Z'}, {'0', '9'}, {0xAC00, 0xD7A3}, // Hangul syllables
    {0x4E00, 0x9FFF},                                           // ideographs
    {0x3040, 0x30FC},                                           // kana
};

bool IsNameCharacter(char32_t character) {
    for (const auto& [first, last] : NameCharacters)
        if (character >= first && character <= last) return true;
    return false;
}

} // namespace

void JPopupNickname::InitText() {
    Tables::InitTable("badwords", "Table/badwords");
    table = Tables::Get("badwords");

    const auto either = [this](std::string_view preset, std::string_view nickname) {
        return OrvikTrans::Str(IsPresetName ? preset : nickname);
    };
    TextTitle->SetText(either("프리셋 이름 입력", "닉네임 입력"));
    textInputTile->SetText(either("프리셋 이름", "닉네임"));
    SetContents(either("사용할 프리셋 이름을 설정해 주세요. \n한글, 영문, 숫자 2~12자",
                       "사용할 닉네임을 설정해 주세요. \n한글, 영문, 숫자 2~12자"));
    textWarning->SetText(either("사용할 수 없는 프리셋 이름입니다. 새로 입력해 주세요.",
                                "사용할 수 없는 닉네임입니다. 새로 입력해 주세요."));
    textContentsWarning->SetText(OrvikTrans::Str("*특수문자, 띄어쓰기 사용 불가"));
}

void JPopupNickname::WhenAccepted(const Action<const std::string&>& action) {
    // The lambda holds its own copy of the action, so the caller's reference need not outlive this
    // call.
    AddListenerOkButton({this, [this, action] { Submit(action); }}, true);
}

bool JPopupNickname::HasNameShape(std::string_view text) {
    // Length is counted in UTF-16 units. Every range in NameCharacters lies below 0x10000, where a
    // character takes one unit, so "가나" has length 2 although it is 6 bytes of UTF-8. Empty text
    // fails here.
    if (const int length = Utf16Length(text); length < ShortestName || length > LongestName) return false;
    for (char32_t character : DecodeUtf8(text))
        if (!IsNameCharacter(character)) return false;
    return true;
}

bool JPopupNickname::CheckValidNickname() const {
    const std::string& text = InputNickname->Text();
    if (!HasNameShape(text)) return false;
    // A banned word counts anywhere inside the name, not just as the whole of it. The rows come
    // from InitText, which has to run first.
    for (const TableRow& row : table)
        if (Contains(text, row["word"])) return false;
    return true;
}

void JPopupNickname::SetActiveInvalidWarning(bool active) {
    textCheck->SetActive(active);
    textWarning->Object().SetActive(active);
}

void JPopupNickname::InitInputField() {
    InputNickname->SetText("");
    InputNickname->Focus();
}

void JPopupNickname::Submit(const Action<const std::string&>& accept) {
    if (const auto sound = JSoundMgr::Instance()) sound->PlayButtonClick();
    if (CheckValidNickname()) {
        // The text is read from the popup's own field, so closing comes after the action.
        accept(InputNickname->Text());
        TryDestroy();
    } else {
        SetActiveInvalidWarning(true);
        InitInputField();
    }
}
