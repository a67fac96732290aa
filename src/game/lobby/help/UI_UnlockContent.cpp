/*
 * Fills the popup that announces new content from a table indexed by ContentsImageType. InitPopup
 * picks the picture, writes one heading or two, and ties the shortcut button to the row's Open
 * function, which takes the player to the matching lobby page.
 */
#include "game/lobby/help/UI_UnlockContent.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/framework/sound/JSoundMgr.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/lobby/UI_LobbyMain.h"
#include "game/modes/select/UI_PageModeSelect.h"

COMPONENT(UI_UnlockContent, JPopup, TextTransContextTitle, TextTransDoubleTitle1, TextTransDoubleTitle2,
          TextTransContentDesc, TextTransShortcut, ObjTextDouble, ButtonShortcut, ContentObjList)

namespace {

// A row with a SecondHeading announces two modes at once. Empty texts hide their labels, and Open
// is a plain function pointer, so its lambdas cannot capture anything.
struct Announcement {
    std::string_view Heading, SecondHeading, Description;
    void (*Open)(UI_LobbyMain& lobby);
};

void OpenChapters(UI_LobbyMain& lobby) {
    lobby.OpenChapterUI();
}
void OpenModes(UI_LobbyMain& lobby) {
    lobby.OpenPageModeSelect();
}

// In the order of ContentsImageType.
constexpr Announcement Announcements[] = {
    {"어려움 난이도", "", "", OpenChapters},
    {"지옥 난이도", "", "", OpenChapters},
    {"무한던전", "차원의 문", "끊임없이 나타나는 적들을 물리치고 다른 플레이어와 경쟁하세요.", OpenModes},
    {"마계의 탑", "", "탑을 오르며 자신의 한계에 도전하세요.",
     [](UI_LobbyMain& lobby) { lobby.OpenPageModeSelect()->OpenAbyss(false); }},
    {"엘리트 보스전", "더블 보스전", "무한히 성장하는 보스와 맞서 싸우세요.", OpenModes},
    {"성역", "", "무한히 성장하는 보스와 맞서 싸우고 다른 플레이어와 경쟁하세요.",
     [](UI_LobbyMain& lobby) { lobby.OpenPageModeSelect()->OpenWboss(false); }},
};

// Hides the label for an empty text and turns it on again for any other.
void Write(Text& label, std::string_view text) {
    label.Object().SetActive(!text.empty());
    if (!text.empty()) label.SetText(OrvikTrans::Str(text));
}

} // namespace

void UI_UnlockContent::OnPopupStart() {
    TextTitle->SetText(OrvikTrans::Str("새로운 콘텐츠!"));
}

void UI_UnlockContent::InitPopup(int index) {
    for (int picture = 0; picture < std::ssize(ContentObjList); ++picture)
        ContentObjList[picture]->SetActive(picture == index);
    TextTransShortcut->SetText(OrvikTrans::Str("바로 가기"));
    // The table ends at BOSSBATTLE_WORLD (5). BOSSBATTLE_DOUBLE (6) and NONE (7) have no row, so
    // the method leaves before it would read past the end.
    if (index >= std::ssize(Announcements)) return Write(*TextTransContentDesc, "");

    const Announcement& news = Announcements[index];
    const bool isDouble = !news.SecondHeading.empty();
    ObjTextDouble->SetActive(isDouble);
    // INFINITE (2) has two headings, so the single title is hidden and the double titles take
    // both. HARD (0) has one, which goes to the single title while ObjTextDouble is off.
    Write(*TextTransContextTitle, isDouble ? "" : news.Heading);
    Write(*TextTransDoubleTitle1, news.Heading);
    Write(*TextTransDoubleTitle2, news.SecondHeading);
    Write(*TextTransContentDesc, news.Description);
    ButtonShortcut->OnClick.Add({this, [this, open = news.Open] {
                                     JSoundMgr::Instance()->PlayButtonClick();
                                     // The popup is out of sight before the page opens.
                                     Object().SetActive(false);
                                     open(*UI_LobbyMain::Instance);
                                 }});
}
