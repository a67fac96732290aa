// The console's coupon tabs: issuing one batch of coupons, and looking up what a code, a group or an account holds.
#pragma once

#include "base/time/DateTime.h"
#include "engine/scene/Component.h"

class Button;
class Dropdown;
class InputField;
class SceneObject;
class Toggle;
class Value;

class UI_Maintenance_Coupon : public Component {
public:
    static constexpr int MostCodes = 100;

    Ref<InputField> InputExpiredYear;
    Ref<Dropdown> DropExpiredMonth, DropExpiredDay;
    Ref<InputField> InputCash, InputGold, InputEnergy, InputSkillStone, InputMagicStone_1, InputMagicStone_2,
        InputMagicStone_3, InputMagicStone_4, InputMagicStone_5, InputMagicPowerStone;
    Ref<Toggle> ToggleUnlimited, ToggleUseIds;
    Ref<InputField> InputCouponType, InputLimit, InputCount, InputOneId, InputIds;
    Ref<SceneObject> ObjConditionLimited, ObjConditionToAll, ObjConditionToIds;
    Ref<Button> ButtonSubmit;

    std::vector<std::string> CouponIds;

    // Empty when the form may be sent; otherwise the message of the last check that failed.
    std::string CheckCoupon() const;
    void CheckFinal();
    DateTime GetExpiredAt() const;
    void RunAddCoupon();
    void AddCouponResult(const Value& reply);
    static int GetMaxDaysInMonth(int year, int month);

    // The codes of a typed list, as the code list takes them: blanks and apostrophes dropped, at most 100.
    static std::vector<std::string> ReadCodes(const std::string& text);

private:
    struct RewardInput {
        Ref<InputField> UI_Maintenance_Coupon::* Input;
        const char* Key;
        int Cap;
        const char* Label;
    };
    static const RewardInput Rewards[];

    void OnStart() override;

    void OnUnlimitedChanged(bool on);
    void OnCodesEdited();
    void Submit();
};

class UI_Maintenance_FindCoupon : public Component {
public:
    Ref<InputField> InputGroup, InputResult;
    Ref<Button> ButtonFind;

    void Find();

private:
    void OnStart() override;
};
