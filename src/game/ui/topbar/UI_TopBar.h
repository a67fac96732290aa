// The strip at the top of the lobby and of every screen over it, with the player's name, level, health, wings and
// currencies. Screens reduce it to its counters, put a currency of their own into its free slot, and have it count up
// or down after a purchase. The static operations do nothing in a scene that has no bar.
#pragma once

#include "base/math/Color.h"
#include "game/framework/Singleton.h"
#include "game/player/BuyType.h"

class Button;
class Text;
class UI_Gauge;

class UI_TopBar : public Singleton<UI_TopBar> {
public:
    static constexpr int HiddenSlot = -1, FreeSlot = 1, EnergySlot = 2;

    Color ColorNormal{1, 1, 1, 1}, ColorInc{0, 1, 0, 1}, ColorDec{1, 0, 0, 1};
    Ref<Text> TextHp, TextLevel, TextGold, TextCash, TextStone, TextMagicPowerStone, TextEnergy, TextEnergyCooltime,
        TextNickname, TextBossPoint, TextSoulStone, TextSkillPoint, TextMythicStone, TextEssence, TextElixir,
        TextAnotherPiece, TextTransLevel;
    Ref<UI_Gauge> GaugeExp, GaugeHp;
    Ref<SceneObject> ObjExp, ObjTopbarBack, ObjHp, ObjEnergy, ObjStone, ObjGold, ObjDia, ObjBossPoint, ObjSoulStone,
        ObjSkillPoint, ObjMythicStone, ObjEssence, ObjElixir, ObjAnotherPiece, ObjLevel, ObjectCooltime, ObjMail,
        ObjHelp, ObjChat, ObjChatEmptySpace;
    Ref<Button> ButtonEnergy, ButtonStone, ButtonGold, ButtonDia, ButtonBossPoint, ButtonSoulStone, ButtonSkillPoint,
        ButtonMagicPowerStone, ButtonMythicStone, ButtonEssence, ButtonElixir, ButtonAnotherPiece, ButtonSetting,
        ButtonHelp;
    Ref<SceneObject> ImageStone, ImageGold, ImageCash, ImageEnergy, ImageMagicPowerStone, ImageBossPoint,
        ImageSoulStone, ImageSkillPoint, ImageMythicStone, ImageEssence, ImageElixir, ImageAnotherPiece;
    Ref<SceneObject> Slot1, Slot2, Slot3, Slot4, SlotDisable;
    Ref<SceneObject> ObjStoneHead, ObjStoneWeapon, ObjStoneArmor, ObjStoneWing, ObjStoneRingAndNecklace, ObjStonePet,
        ObjEssenceHead, ObjEssenceWeapon, ObjEssenceArmor, ObjEssenceWing, ObjEssenceRingAndNecklace;
    Ref<Button> ButtonBuyGold, ButtonBuyDia, ButtonBuyEnergy;
    std::vector<Ref<Button>> ButtonProfile;
    Ref<SceneObject> OptionPopupRes, ProfilePopupRes;

    // What the counters show now.
    int CurCash = 0, CurGold = 0, CurBossPoint = 0, CurElixir = 0, CurAnotherPiece = 0, CurStone = 0,
        CurMagicPowerStone = 0, CurSoulStone = 0, CurSkillPoint = 0, CurMythicStone = 0, CurEssence = 0;
    // The equipment part whose stone or essence is shown: head, armor, weapon, wing, jewellery.
    int CurStoneIdx = 0, CurEssenceIdx = 0;
    // Written only while a run is saved or the abyss is to be reopened.
    int64_t CurMaxHp = 0;

    int MaxStamina = 0, CurStamina = 0;
    int64_t StaminaUsedAt = 0;
    bool RemainEnergyRefillTime = false;
    // Holds the wings' refill countdown still.
    bool PauseStaminaUpdate = false;

    Event<> MakeBuyGoldAction;

    // Raised by the help button: the lobby opens its help.
    static Event<> HelpAsked;

    static void UpdateValues();
    static void UpdateWithAniForced(BuyType type);
    // Counts the wings down by an amount that is about to be spent.
    static void UpdateWithAniForcedForFake(BuyType type, int consumeCnt);

    static void SetShopMode(bool isShopMode, bool showBuyButtons = true, bool forcedHideEnergy = false,
                            bool showBossPoint = false);
    static void SetSimpleModeAndLastSibling(bool enable, bool showBuyButtons = true, bool forcedHideEnergy = false,
                                            bool forcedMailBoxDisable = false, bool showBossPoint = false);
    static void MoveSlot(const Ref<SceneObject>& obj, int idx);
    static void SetGoldObj(bool enable);
    static void SetDia(bool enable);
    static void SetBossPointObj(bool enable);
    static void SetElixirObj(bool enable);
    static void SetAnotherPiece(bool enable);
    static void SetMythicStoneObj(bool enable);
    static void SetPetStoneObj(bool enable);
    static void SetStoneObj(bool enable, int posNum = 0);
    static void SetEquipAwakenObj(bool enable, int posNum, int slot);
    static void SetSoulStoneObj(bool subSkill, bool enable);
    static void SetActiveChat(bool active, bool isEmpty);

    static Routine ScaleUpDown(Ref<SceneObject> icon, float targetScale, float upTime, float waitTime, float downTime);
    static Routine IncNumber(int start, int end, float duration, Ref<Text> label, Action<> callback = {});

    void OpenOptionPopup();
    void OpenUserProfile();
    void SetInteractableProfile(bool interactable);
    void SetLobbyAllButtonInteractable(bool active);
    void UpdateRemainTime();
    void InitTrans();

private:
    void OnStart() override;
    void OnUpdate() override { UpdateRemainTime(); }

    void InitCallback();
    void InitInfoButtons();
    void ShowInfo(const std::string& item);
    void UpdateHealth();
    void UpdateLevel();
    void UpdateCurrencies();
    // What the stone counter holds: the stone of `CurStoneIdx`'s part while a screen offers it, else the general one.
    int ShownStone() const;
    void UpdateStamina();
    void Count(const Ref<SceneObject>& icon, const Ref<Text>& label, int& shown, int target, Action<> callback = {});
    void CountEnergy(int target);

    int shownEnergy = 0;
};
