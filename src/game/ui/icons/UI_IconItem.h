// The square icon of an amount of one currency, resource or event item. It draws itself in its first frame, and a tap
// opens the tooltip that explains it.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

#include <optional>

class Button;
class Image;
class Text;
class UI_Gauge;

class UI_IconItem : public Component {
public:
    using Icon = Ref<UI_IconItem>;
    using Parent = const Ref<SceneObject>&;

    // The StoneIdx of a magic stone that is still to be drawn.
    static constexpr int RandomStone = 99;
    // The StoneIdx of a bundle of each of the five magic stones.
    static constexpr int AllStones = 98;

    Sprite ImageIconGold, ImageIconDia, ImageIconWing, ImageIconStone_1, ImageIconStone_2, ImageIconStone_3,
        ImageIconStone_4, ImageIconStone_5, ImageIconStoneRandom, ImageIconStoneAll, ImageIconEssence_1,
        ImageIconEssence_2, ImageIconEssence_3, ImageIconEssence_4, ImageIconEssence_5, ImageIconSkillStone,
        ImageIconMythicStone, ImageIconMagicPowerStone, ImageIconEventBall, ImageIconElixir, ImageIconBossPoint,
        ImageIconEventPetPaper, ImageIconExp, ImageIconLumenPassExp, ImageIconXmasBall, ImageIconXmasSock,
        ImageIconXmasStar, ImageIconJewelSapphire, ImageIconJewelEmerald, ImageIconJewelRuby, ImageIconMiracleBlood,
        ImageIconMiracleTeeth, ImageIconMiracleChain, ImageIconMiracleStone, ImageIconMiracleDoll, ImageIconBingoCoin,
        ImageIconAnotherPiece, ImageIconChoiceEquip_H, ImageIconChoiceEquip_L;
    Sprite ImageBackDia, ImageBackGold, ImageBackStone, ImageBackWing, ImageBackSkillStone, ImageBackMythicStone,
        ImageBackMagicPowerStone, ImageBackEventBall, ImageBackElixir, ImageBackBossPoint, ImageBackEventPetPaper,
        ImageBackExp, ImageBackAnotherPiece, ImageBackCostume_Normal, ImageBackCostume_Special, ImageBackChoiceEquip,
        ImageBackBingoNum;
    // Carried by the template for frames that no kind uses yet.
    Sprite ImageBackLumenPassExp, ImageBackXmasOrnament, ImageBackJewelOrnament;
    Ref<Button> ButtonClick;
    Ref<Image> ImageBack, ImageIcon;
    Ref<Text> TextTitle, TextBonus, TextEvent, TextBingoNum;
    // Highlights that result screens switch on.
    Ref<SceneObject> ObjGetEffect, ObjGetReward;
    // Parts of the template that the screens which show them drive.
    Ref<UI_Gauge> GaugeExp;
    Ref<Text> TextLv;

    // One is meant to be set.
    bool IsDia = false, IsGold = false, IsWing = false, IsStone = false, IsMythicStone = false, IsEssence = false,
         IsSkillStone = false, IsMagicPowerStone = false, IsEventBall = false, IsAnotherPiece = false, IsElixir = false,
         IsBossPoint = false, IsEventPetPaper = false, IsExp = false, IsLumenPassExp = false, IsCosMaterial = false,
         IsXmasOrnament = false, IsJewelOrnament = false, IsMiracle = false, IsChoiceEquip = false, IsBingoNum = false,
         IsBingoCoin = false;
    int Value_1 = -1; // the amount
    int Value_2 = 0, Value_3 = 0, Value_4 = 0;
    int StoneIdx = 0; // which of a numbered kind, or a ticket's grade
    int CosMaterialIdx = 0;
    bool ApplyGoldHotTime = true;
    bool IsBonus = false; // keeps the bonus mark on a redraw
    bool IsGacha = false; // it stands on the front canvas, and so does its tooltip

    static Icon CreateDia(const Icon& res, Parent parent, int dia) {
        return Create(res, parent, &UI_IconItem::IsDia, dia);
    }
    static Icon CreateGold(const Icon& res, Parent parent, int gold) {
        return Create(res, parent, &UI_IconItem::IsGold, gold);
    }
    static Icon CreateWing(const Icon& res, Parent parent, int wing) {
        return Create(res, parent, &UI_IconItem::IsWing, wing);
    }
    static Icon CreateSkillStone(const Icon& res, Parent parent, int stone) {
        return Create(res, parent, &UI_IconItem::IsSkillStone, stone);
    }
    static Icon CreateMythicStone(const Icon& res, Parent parent, int stone) {
        return Create(res, parent, &UI_IconItem::IsMythicStone, stone);
    }
    static Icon CreateMagicPowerStone(const Icon& res, Parent parent, int stone) {
        return Create(res, parent, &UI_IconItem::IsMagicPowerStone, stone);
    }
    static Icon CreateEventBall(const Icon& res, Parent parent, int eventball) {
        return Create(res, parent, &UI_IconItem::IsEventBall, eventball);
    }
    static Icon CreateAnotherPiece(const Icon& res, Parent parent, int piece) {
        return Create(res, parent, &UI_IconItem::IsAnotherPiece, piece);
    }
    static Icon CreateElixir(const Icon& res, Parent parent, int stone) {
        return Create(res, parent, &UI_IconItem::IsElixir, stone);
    }
    static Icon CreateBossPoint(const Icon& res, Parent parent, int stone) {
        return Create(res, parent, &UI_IconItem::IsBossPoint, stone);
    }
    static Icon CreateEventPetPaper(const Icon& res, Parent parent, int stone) {
        return Create(res, parent, &UI_IconItem::IsEventPetPaper, stone);
    }
    static Icon CreateBingoCoin(const Icon& res, Parent parent, int value) {
        return Create(res, parent, &UI_IconItem::IsBingoCoin, value);
    }
    static Icon CreateLumenPassExp(const Icon& res, Parent parent, int exp) {
        return Create(res, parent, &UI_IconItem::IsLumenPassExp, exp);
    }
    static Icon CreateStone(const Icon& res, Parent parent, int value, int idx) {
        return Create(res, parent, &UI_IconItem::IsStone, value, idx);
    }
    static Icon CreateEssence(const Icon& res, Parent parent, int value, int idx) {
        return Create(res, parent, &UI_IconItem::IsEssence, value, idx);
    }
    static Icon CreateXmasOrnament(const Icon& res, Parent parent, int value, int idx) {
        return Create(res, parent, &UI_IconItem::IsXmasOrnament, value, idx);
    }
    static Icon CreateJewelOrnament(const Icon& res, Parent parent, int value, int idx) {
        return Create(res, parent, &UI_IconItem::IsJewelOrnament, value, idx);
    }
    static Icon CreateMiracleItem(const Icon& res, Parent parent, int value, int idx) {
        return Create(res, parent, &UI_IconItem::IsMiracle, value, idx);
    }
    static Icon CreateChoiceEquip(const Icon& res, Parent parent, int value, int grade) {
        return Create(res, parent, &UI_IconItem::IsChoiceEquip, value, grade);
    }
    static Icon CreateExp(const Icon& res, Parent parent, int oldLv, int newLv = 0, int oldExp = 0, int newExp = 0);
    static Icon CreateCosMaterials(const Icon& res, Parent parent, int mid, int value);
    // By a reward key of the server or the tables. An unknown key makes nothing.
    static Icon CreateRewards(const Icon& res, Parent parent, const std::string& rtype, int rvalue);

    void Refresh();
    void SetValueByMulti(int multi, bool refreshValue);
    void SetValueByMulti(float multi, bool refreshValue);
    void SetValueText(const std::string& text);
    void SetCallback(const Action<>& callback);

private:
    static Icon Create(const Icon& res, Parent parent, bool UI_IconItem::* kind, int value, int index = 0);

    void OnStart() override { Refresh(); }
    bool DrawListedKind();
    void DrawCostumeMaterial();
    void DrawBingoNumber();
    void ShowAmount();
    void SetTooltip(std::string table, std::string row, std::string titleColumn, std::optional<bool> onFront);

    Action<> tooltip;
};
