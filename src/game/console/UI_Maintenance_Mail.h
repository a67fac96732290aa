// The console's mail tab: one mail in thirteen languages with its rewards, to listed players or, as a trigger mail, to
// every player who meets its login and account conditions. A preview draws it with the mail box's own row.
#pragma once

#include "engine/scene/Component.h"
#include "game/player/mail/MailData.h"
#include "rules/items/RewardCodes.h"

class Button;
class Dropdown;
class InputField;
class SceneObject;
class Toggle;
class UI_IconMail;
class Value;

class UI_Maintenance_Mail : public Component {
public:
    Ref<InputField> InputExpiredYear;
    Ref<Dropdown> DropExpiredMonth, DropExpiredDay;
    Ref<InputField> InputCash, InputGold, InputEnergy, InputSkillStone, InputMagicStone_1, InputMagicStone_2,
        InputMagicStone_3, InputMagicStone_4, InputMagicStone_5, InputMagicPowerStone, InputEssence_1, InputEssence_2,
        InputEssence_3, InputEssence_4, InputEssence_5, InputMythic, InputElixir, InputExchange, InputGoldHotTime,
        InputPetId, InputPetCount;
    Ref<InputField> InputContents_ko, InputContents_en, InputContents_ja, InputContents_zh_cn, InputContents_zh_tw,
        InputContents_vi, InputContents_th, InputContents_de, InputContents_fr, InputContents_es, InputContents_pt,
        InputContents_ru, InputContents_tr;
    Ref<Toggle> Toggle_ko, Toggle_en, Toggle_ja, Toggle_de, Toggle_fr, Toggle_es, Toggle_pt, Toggle_ru, Toggle_tr,
        Toggle_zh_cn, Toggle_zh_tw, Toggle_vi, Toggle_th;
    Ref<Toggle> ToggleIsToAll;
    Ref<InputField> InputLoginYear;
    Ref<Dropdown> DropLoginMonth, DropLoginDay;
    Ref<InputField> InputCreatedYear;
    Ref<Dropdown> DropCreatedMonth, DropCreatedDay;
    Ref<InputField> InputKey;
    Ref<Toggle> ToggleOnlyOneStore;
    Ref<InputField> InputUids;
    Ref<UI_IconMail> MailPreview;
    Ref<Button> ButtonPreview, ButtonSubmit;
    Ref<SceneObject> ObjToAll, ObjToIndividual;

    std::string CurLang = "ko";
    std::vector<std::string> Uids;

    // A new record made from the form as it stands.
    MailData ToMailData() const;
    // Empty when the mail may be sent; otherwise the message of the last check that failed.
    std::string CheckMail(const MailData& mail) const;
    void AddMail();
    void CheckFinal(const MailData& mail);
    void RunAddMail(const MailData& mail);
    void AddMailResult(const Value& reply);
    static int GetMaxDaysInMonth(int year, int month);

    // The ids of a typed list: blanks and apostrophes dropped, split at line feeds and commas.
    static std::vector<std::string> ReadUids(const std::string& text);
    // What "pet" carries: the pet's id and its pieces, which the pieces input holds below 100.
    static int PackPet(int petId, int pieces) { return RewardCodes::Pack(petId, pieces); }

private:
    struct RewardInput {
        Ref<InputField> UI_Maintenance_Mail::* Input;
        int MailData::* Field;
        int Cap;
        const char* Label;
    };
    static const RewardInput Rewards[];

    void OnStart() override;

    void OnPetIdEdited();
    void OnUidsEdited();
    void Preview();
    bool IsKnownPet(int petId) const;
};
