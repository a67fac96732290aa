// The daily attendance: 28 days in four weeks, of which the next can be collected once the server has unlocked it.
#pragma once

#include "engine/render/Sprite.h"
#include "game/ui/popups/JPopup.h"

class Value;

class Image;

struct AttendanceReward {
    std::string rtype;
    int value = 0;
};

class UI_EventAttendance : public JPopup {
public:
    std::vector<AttendanceReward> Attendances; // the 28 days, from the template
    std::vector<Ref<Text>> TextDays, TextValues, TextWeeks;
    std::vector<Ref<Image>> ImageRewards;
    std::vector<Ref<Button>> ButtonTake; // each one's first child holds its caption
    std::vector<Ref<SceneObject>> ObjDone;
    Ref<Text> TextFinalTitle, TextFinalDesc, TextUpdate;
    Ref<SceneObject> ObjBackImage, TransformDays, ObjWeeks;
    Sprite SpriteGold, SpriteDia, SpriteSBox, SpriteSWBox, SpriteStone_1, SpriteStone_2, SpriteStone_3, SpriteStone_4,
        SpriteStone_5, SpriteSkillStone;

    void _InitTexts();
    void _InitRewardIcons();
    void _InitDone();
    void _InitButtons();
    // The local hour at which a day of Korea begins.
    static int ResetHour();

private:
    void OnPopupStart() override;

    void Take();
    void OnTaken(const std::string& rtype, const Value& reply);
    void CloseAfterReward();
};
