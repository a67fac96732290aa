/*
 * Feeds two balloons with lines from two sources: rows of "speech" picked by tag and advanced by a
 * timer, or a story from "tutorial" advanced by taps. Both fill the same queue, which Next empties
 * from the front, and SetText shows what comes out or hides the balloons when nothing does.
 * Starting a story pauses the timer, so that it does not eat the story's lines between taps.
 */
#include "game/help/SpeechMgr.h"

#include "base/text/Strings.h"
#include "engine/frame/Time.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/framework/JConfig.h"
#include "game/framework/data/Tables.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/framework/util/JUtil.h"

COMPONENT(Speech, Component, Loop, Tags)
COMPONENT(SpeechMgr, Component, ObjSpeech_1, ObjOneLine_1, ObjMultiLine_1, ObjSpeech_2, ObjOneLine_2, ObjMultiLine_2,
          TextSpeechOneLine_1, TextSpeechMultiLine_1, TextSpeechOneLine_2, TextSpeechMultiLine_2, Speech, ObjTouch,
          ButtonNext, UpdatePeriod)

namespace {

constexpr int LinesInARow = 7, WidestSingleLine = 22, MostStoryLines = 99;

// A Hangul syllable is as wide as two letters.
int WidthOf(const std::string& text) {
    // The UTF-8 length stands in for the width: a character of three bytes counts 2 and others
    // count their bytes, so "가나 A" is 2 + 2 + 1 + 1 = 6.
    int width = 0;
    for (char32_t character : DecodeUtf8(text)) {
        const int bytes = static_cast<int>(EncodeUtf8(character).size());
        width += bytes == 3 ? 2 : bytes;
    }
    return width;
}

} // namespace

Routine TextFadeIn(Ref<Text> label) {
    // Alpha grows by 3 a second, so the fade takes about a third of a second. The last step may
    // stop short of 1, hence the SetAlpha after the loop.
    for (float alpha = 0; alpha < 1; alpha += 3 * Time::Delta) {
        label->SetAlpha(alpha);
        co_await NextFrame();
    }
    label->SetAlpha(1);
}

void Speech::Init(const std::vector<std::string>& tags) {
    TutorialMode = false;
    Tags.clear();
    Speeches.clear();
    Cids.clear();
    if (!JConfig::Instance) return;
    Tags = tags;
    SetSpeeches();
}

void Speech::InitTags() {
    for (const std::string& tag : Tags)
        for (const TableRow& row : Tables::Get("speech"))
            if (row["tag"] == tag) Cids.emplace_back(row.Key());
    JUtils::JUtil::Shuffle(Cids);
}

void Speech::SetSpeeches() {
    // A deck that has run out is dealt again from the tags and shuffled anew, so the rows come
    // round again.
    if (Cids.empty() && JConfig::Instance) InitTags();
    Speeches.clear();
    if (Cids.empty()) return;
    for (int n = 1; n <= LinesInARow; ++n) {
        const std::string line = Tables::GetAsString("speech", Cids.front(), "t_speech_" + std::to_string(n));
        if (!EqualsIgnoreCase(line, "x")) Speeches.push_back(OrvikTrans::ConvertStr(line));
    }
    Cids.erase(Cids.begin());
}

std::optional<std::string> Speech::Next() {
    if (Speeches.empty()) {
        // The next row is loaded here, but its first line waits for the next call, which leaves
        // the balloon hidden for one period.
        if (!TutorialMode && Loop) SetSpeeches();
        return std::nullopt;
    }
    const std::string line = Speeches.front();
    Speeches.erase(Speeches.begin());
    return line;
}

void Speech::InitTutorial(int tid) {
    Tags.clear();
    Speeches.clear();
    Cids.clear();
    Sides.clear();
    TutorialMode = true;
    TutorialId = tid;
    SetTutorialSpeech();
}

void Speech::SetTutorialSpeech() {
    // Story 3 reads the keys 3001 to 3099 and ends at the first missing one, so its keys must have
    // no gap.
    const int head = TutorialId * 1000;
    for (int key = head + 1; key <= head + MostStoryLines && Tables::HasValue("tutorial", key, "t_speech"); ++key) {
        Speeches.push_back(OrvikTrans::ConvertStr(Tables::GetAsString("tutorial", key, "t_speech")));
        Sides.push_back(Tables::GetAsInt("tutorial", key, "side"));
    }
}

int Speech::NextSideForTutorial() {
    if (Sides.empty()) return 1;
    const int side = Sides.front();
    Sides.erase(Sides.begin());
    return side;
}

void SpeechMgr::SetTutorial(int tid, const Action<>& action) {
    Pause = true;
    ObjTouch->SetActive(true);
    Speech->InitTutorial(tid);
    NextForTutorial();
    TutorialEndCallback = action;
    // Without this a second story would leave two listeners on the button, and each tap would skip
    // a line.
    ButtonNext->OnClick.RemoveAll();
    ButtonNext->OnClick.Add({this, [this] { NextForTutorial(); }});
}

void SpeechMgr::NextForTutorial() {
    const std::optional<std::string> line = Speech->Next();
    const int side = Speech->NextSideForTutorial();
    if (line) return SetText(line, side);
    SetText(std::nullopt, 1);
    if (TutorialEndCallback) TutorialEndCallback();
}

void SpeechMgr::OnCreate() {
    Singleton::OnCreate();
    ObjTouch->SetActive(false);
    SetText(std::nullopt, 1);
}

void SpeechMgr::OnUpdate() {
    if (Pause) return;
    Timer += Time::Delta;
    if (Timer < UpdatePeriod) return;
    SetText(Speech->Next(), 1);
    // Keeping the remainder holds the pace: 4.1 seconds against a period of 4 leave 0.1 for the
    // next line.
    Timer -= UpdatePeriod;
}

void SpeechMgr::SetText(const std::optional<std::string>& text, int idx) {
    const bool isFirst = idx == 1;
    ObjSpeech_1->SetActive(text && isFirst);
    ObjSpeech_2->SetActive(text && !isFirst);
    if (!text) return;

    // Eleven Hangul syllables make 22 and still fit the single line; twelve make 24 and take the
    // multi-line form.
    const bool isLong = WidthOf(*text) > WidestSingleLine;
    (isFirst ? ObjOneLine_1 : ObjOneLine_2)->SetActive(!isLong);
    (isFirst ? ObjMultiLine_1 : ObjMultiLine_2)->SetActive(isLong);
    const Ref<Text> label = isLong ? (isFirst ? TextSpeechMultiLine_1 : TextSpeechMultiLine_2)
                                   : (isFirst ? TextSpeechOneLine_1 : TextSpeechOneLine_2);
    label->SetText(*text);
    StartRoutine(TextFadeIn(label));
}
