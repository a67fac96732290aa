/*
 * Sends the start, the auto clear and the finish of an abyss run. The drops and event counts are
 * kept in the AbyssData singleton, which AbyssAutoClear fills itself and FinishAbyss only reads.
 * The start goes through SendStart, which deletes the pet and costume change files on success,
 * while the other two use Send directly.
 */
#include "game/backend/requests/battle/AbyssRequests.h"

#include "base/math/Numeric.h"
#include "game/backend/requests/battle/BattleFragments.h"
#include "game/backend/requests/items/ItemParams.h"
#include "game/player/equipment/Gacha.h"
#include "game/player/modes/AbyssData.h"
#include "game/player/pets/Pet.h"
#include "game/player/profile/JUser.h"

namespace Common::JNet {

namespace {

// One item however many draws the stage lists; empty when it lists none.
Shared<EquipData> DrawClearItem(const AbyssChestReward& reward) {
    // The special draw comes first: with gacha_l 2 and gacha_n 3 the player gets one special item
    // and no normal one.
    if (reward.gacha_l > 0) return Gacha::GachaSpecial(false);
    return reward.gacha_n > 0 ? Gacha::GachaNormal() : nullptr;
}

} // namespace

void StartAbyss(int energy, const ReplyCallback& callback, const ErrorCallback& errorCallback) {
    const Value request = Value::Object({{"energy", energy}});
    AddChangedLoadout(request);
    // Sends 1 when the abyss stamina is below 1, and 0 otherwise.
    request.Add("use_energy", int(JUser::Instance->AbyssStamina < 1));
    EventPayload().AddEnergy(energy).WriteTo(request);
    SendStart("abyss_start", request, callback, errorCallback);
}

// The record keeps only as many drops as a battle would; the request carries all.
void AbyssAutoClear(int stage, int count, const ReplyCallback& callback, const ErrorCallback& errorCallback) {
    AbyssData& run = *AbyssData::Instance;
    // Init comes before the rolls, because the loop adds its drops and event counts to this run
    // and the event totals are read back from it below.
    run.Init();
    const Value items = Value::Array(), pets = Value::Array();
    for (int i = 0; i < count; ++i) {
        // Odd stages pass true and even ones false: stage 7 gives true, stage 8 false.
        const Gacha::AbyssAutoClearDrop drop = Gacha::DropAbyssAutoClear(stage % 2 == 1);
        if (drop.Item) {
            items.Push(ItemToParam(*drop.Item));
            run.DropEquipment(drop.Item);
        }
        if (drop.PetPiece) {
            pets.Push(drop.PetPiece->puid);
            run.DropPetPiece(drop.PetPiece);
        }
        run.EventBall += drop.EventBall;
        run.EventPetPaper += drop.EventPaper;
        run.EventBingoCoin += drop.EventBingo;
    }

    const Value request =
        Value::Object({{"stage", stage}, {"count", count}, {"equipments", items}, {"dropped_pets", pets}});
    // Max holds the energy at 0 for a negative count, for which the loop above rolls nothing
    // either. A count of 3 reports three times ENERGY_PER_PLAYING_ONCE.
    EventPayload()
        .AddEnergy(AbyssData::ENERGY_PER_PLAYING_ONCE * Max(count, 0))
        .Add(LimitedEvent::drop_gball, run.EventBall)
        .AddPetPieces(pets.Size())
        .Add(LimitedEvent::oh_my_pet, run.EventPetPaper)
        .Add(LimitedEvent::bingo_dungeon, run.EventBingoCoin)
        .WriteTo(request);
    Send("abyss_auto_clear", request, callback, errorCallback);
}

void FinishAbyss(int64_t record, int isClear, int first, int stage, int power, int gold, int exp,
                 const ReplyCallback& callback, const ErrorCallback& errorCallback) {
    const AbyssData& run = *AbyssData::Instance;
    const Value request = Value::Object({
        {"clear", isClear},
        {"stage", stage},
        {"gold", gold},
        {"record", record},
        {"sstone", run.SkillStone},
    });
    AddEachPart(request, CurrencyKeys::AbyssStones,
                {run.MagicStone_1, run.MagicStone_2, run.MagicStone_3, run.MagicStone_4, run.MagicStone_5});
    AddAll(request, {{"mps", run.MagicPowerStone}, {"mts", run.MythicStone}, {"power", power}, {"uexp", exp}});
    AddSkills(request);
    AddUsedEquipments(request, GearForm::Worn);
    AddAll(request, {{"dropped_results", DroppedItemParams(run)},
                     {"dropped_pets", DroppedPetIds(run)},
                     {"is_subscribing", SubscriptionCount()},
                     {"hid", JUser::MainHeroId}});
    AddQuestCounters(request, run);
    // The clear item is drawn while the request is built, and only when isClear is 1, so calling
    // this again draws anew. It takes the key "equipments", and the run's own drops go under
    // "dropped_results". AddDropLists would not fit here, as it writes the drops to "equipments".
    if (const Shared<EquipData> item = isClear == 1 ? DrawClearItem(run.GetCurrentStageRewardID(first == 1)) : nullptr)
        request.Add("equipments", Value::Array({ItemToParam(*item)}));
    EventPayload()
        .AddPetPieces(Count(run.DroppedPet))
        .AddTokens(run.EventBall, run.EventPetPaper)
        .Add(LimitedEvent::bingo_dungeon, run.EventBingoCoin)
        .WriteTo(request);
    Send("abyss_finish", request, callback, errorCallback);
}

} // namespace Common::JNet
