/*
 * Brings the server's replies and the player's own choices of costume together. ApplyData fills
 * the list and the materials; Equip and Unequip change owners in memory, SaveEquipmentState writes
 * them out as short codes, and UpdateEquipmentStateWithSaveFile puts them back on.
 * GetChangedEquippedList turns the same file into the list for a battle start. EquippedEidTemp is
 * shared by all of this: the first costume to claim a slot keeps it until TakeOff releases it,
 * which is how a local choice outlasts a later reply.
 */
#include "game/player/costumes/CostumeData.h"

#include "base/StaticReset.h"
#include "base/data/Bounds.h"
#include "base/data/Value.h"
#include "base/text/Format.h"
#include "base/text/Parse.h"
#include "game/framework/data/JData.h"
#include "game/framework/data/Tables.h"
#include "game/player/Loadouts.h"
#include "game/player/profile/JUser.h"
#include "rules/items/EquipmentRules.h"

using Common::EquipType;
using Common::JData;
using CostumeRules::CostumeOf;
using CostumeRules::StepOf;

OrderedMap<EquipType, std::string> CostumeData::EquippedEidTemp;
// The claims are static and so outlive any one CostumeData; left over, they would block the slots
// after a reset.
STATIC_RESET(CostumeData::EquippedEidTemp.clear())

namespace {

EquipType SlotOf(const CostumeEquipData& costume) {
    return static_cast<EquipType>(costume.PosNum());
}

int HeroOfKind(int cid) {
    return Tables::GetAsInt("costume", cid, "hid");
}

// False when the slot has been claimed already.
bool ClaimSlot(const CostumeEquipData& costume) {
    // TryAdd leaves an existing entry alone, so the earlier claim wins, even when it is this same
    // costume's.
    return CostumeData::EquippedEidTemp.TryAdd(SlotOf(costume), ToText(costume.cid));
}

void TakeOff(CostumeEquipData& costume) {
    costume.owner = 0;
    // The claim is released only if it is this costume's own. Taking off a costume that never held
    // the slot must not free it for others.
    if (CostumeData::EquippedEidTemp.GetOr(SlotOf(costume)) == ToText(costume.cid))
        CostumeData::EquippedEidTemp.erase(SlotOf(costume));
}

void ApplyWornCodes(CostumeData& data, const Value& codes) {
    for (int code : codes.AsList<int>()) {
        // 0 is the padding of an empty slot. Codes of costumes that are not in the list are passed
        // over.
        const Shared<CostumeEquipData> costume = code != 0 ? data.Find(CostumeOf(code)) : nullptr;
        if (!costume) continue;
        if (ClaimSlot(*costume)) costume->owner = JUser::MainHeroId;
        // The look is taken over even when the slot was already claimed and the owner stays as it
        // was.
        costume->step = StepOf(code);
    }
}

std::optional<std::vector<int>> CodesOf(const std::vector<std::string>& ids) {
    std::vector<int> codes;
    for (const std::string& id : ids) {
        // One text that is no number refuses the whole list, so a file is never applied in part.
        const std::optional<int> code = TryParseInt(id);
        if (!code) return std::nullopt;
        codes.push_back(*code);
    }
    return codes;
}

// What the costume screen writes: the short codes, as texts, of costumes of the table, each once, at no more than a
// hero's parts apiece, and each in a look from the first to the one that its level has reached. A file that holds
// anything else is not the game's own.
bool AreWornCodes(const CostumeData& data, const std::vector<std::string>& ids) {
    const std::optional<std::vector<int>> codes = CodesOf(ids);
    if (!codes) return false;
    std::vector<int> costumes;
    OrderedMap<int, int> wornByHero;
    for (int code : *codes) {
        const int cid = CostumeOf(code), step = StepOf(code);
        const Shared<CostumeEquipData> owned = data.Find(cid);
        // A costume that is not owned has no level to compare with, so its look may go up to
        // MAX_LEVEL. The count per hero rises in the last test, after the costume and its step
        // have passed.
        if (!Tables::Get("costume", cid) || !IsWithin(step, 1, owned ? owned->lv : CostumeData::MAX_LEVEL) ||
            ++wornByHero[HeroOfKind(cid)] > EquipmentRules::PartCount)
            return false;
        costumes.push_back(cid);
    }
    // Repeats are sought by costume and not by code: 200101 and 200103 are the same costume in two
    // looks and are refused.
    return !HasRepeats(costumes);
}

std::optional<std::vector<int>> ReadWornCodes(const CostumeData& data) {
    const auto areCodes = [&data](const std::vector<std::string>& ids) { return AreWornCodes(data, ids); };
    const auto ids = Loadouts::TryReadIds(CostumeData::GetSaveFilePath(), areCodes);
    // The ids have passed AreWornCodes by now, so this second conversion finds numbers throughout.
    return ids ? CodesOf(*ids) : std::nullopt;
}

} // namespace

void CostumeData::ApplyData(const Value& data, bool overwrite) {
    if (data.IsNull()) return;
    const std::vector<Value::Member> members = data.Members();
    // The materials are not cleared with the list: amounts in the reply replace those held, and
    // materials it does not name keep theirs.
    if (!overwrite) CostumesList.clear();
    for (const auto& [key, value] : members) {
        if (key == "equipped") {
            // The codes are looked up in CostumesList as it stands at this point, so they take
            // effect for costumes that are already in it.
            ApplyWornCodes(*this, value);
        } else if (key == "res") {
            for (const auto& [material, amount] : value.AsMap<int, int>())
                CostumeResources[material] = amount;
        } else if (overwrite) {
            // The update goes into a copy that then takes the old record's place. Whoever still
            // holds the old pointer keeps the old values and has to look the costume up again.
            const Shared<CostumeEquipData> costume = GetCloneData(key);
            ParseWith(*costume, value);
            OverwriteData(costume);
        } else if (const Shared<CostumeEquipData> costume = ParseFrom(key, value)) {
            CostumesList.push_back(costume);
        }
    }
    HasUpdate = true;
}

Shared<CostumeEquipData> CostumeData::ParseFrom(const std::string& key, const Value& data) {
    if (!Tables::Get("costume", key)) return nullptr;
    const Shared<CostumeEquipData> costume = CostumeEquipData::CreateEmpty(key);
    ParseWith(*costume, data);
    // When the slot is taken, the costume is still added to the list, but as not worn.
    if (costume->owner != 0 && !ClaimSlot(*costume)) costume->owner = 0;
    return costume;
}

// Fields that the reply leaves out keep their present values, so a partial update is enough. A
// level above MAX_LEVEL is lowered to it.
void CostumeData::ParseWith(CostumeEquipData& equipData, const Value& data) {
    equipData.lv = Min(data["lv"].Or(equipData.lv).AsInt(), MAX_LEVEL);
    equipData.cid = data["cid"].Or(equipData.cid).AsInt();
    equipData.owner = data["owner"].Or(equipData.owner).AsInt();
}

Shared<CostumeEquipData> CostumeData::GetCloneData(const std::string& id) const {
    const Shared<CostumeEquipData> costume = Find(id);
    return costume ? costume->Clone() : CostumeEquipData::CreateEmpty(id);
}

bool CostumeData::OverwriteData(const Shared<CostumeEquipData>& data) {
    // Copies may now be enough for an upgrade, or no longer, so HasEnableToUpgradeItem has to look
    // again.
    HasUpdate = true;
    return Inventory::ReplaceOrAppend(CostumesList, data);
}

void CostumeData::Equip(const std::string& id, int hid) {
    const Shared<CostumeEquipData> costume = Find(id);
    if (!costume) return;
    // This must come before the owner is set, or the search could find the new costume itself.
    const Shared<CostumeEquipData> previous = Inventory::WornAt(CostumesList, hid, costume->PosNum());
    // A ring does not push out the one already worn, so a hero can wear several. In other slots
    // the previous costume also gives up its claim.
    if (previous && SlotOf(*costume) != EquipType::ring) TakeOff(*previous);
    costume->owner = hid;
}

void CostumeData::Unequip(const std::string& id) {
    if (const Shared<CostumeEquipData> costume = Find(id)) TakeOff(*costume);
}

void CostumeData::ClearEquipmentState() {
    // FindEquippedAll returns a list of its own, so changing owners does not disturb the loop.
    for (const Shared<CostumeEquipData>& worn : FindEquippedAll(JUser::MainHeroId))
        TakeOff(*worn);
}

std::string CostumeData::GetSaveFilePath() {
    return Loadouts::PathOf("/co");
}

void CostumeData::SaveEquipmentState() const {
    std::vector<std::string> codes;
    for (const Shared<CostumeEquipData>& worn : Loadouts::WornByHeroes(CostumesList))
        codes.push_back(ToText(CostumeRules::ShortCode(worn->cid, worn->step)));
    Loadouts::WriteIds(GetSaveFilePath(), codes);
}

void CostumeData::UpdateEquipmentStateWithSaveFile() {
    const std::optional<std::vector<int>> codes = ReadWornCodes(*this);
    // A missing or refused file leaves everything as worn now. An empty list is a valid file and
    // takes everything off.
    if (!codes) return;
    // Taking everything off first also releases the claims, so that the costumes from the file can
    // make theirs below.
    ClearEquipmentState();
    for (int code : *codes) {
        const Shared<CostumeEquipData> costume = Find(CostumeOf(code));
        // The file may name a costume that is not owned; its slot then stays empty.
        if (!costume) continue;
        if (const Shared<CostumeEquipData> previous = FindEquipped(costume->PosNum())) previous->owner = 0;
        // The file holds no hero, so the owner comes from the costume's row in the table.
        costume->owner = HeroOfKind(costume->cid);
        costume->step = StepOf(code);
        ClaimSlot(*costume);
    }
}

std::optional<std::vector<int>> CostumeData::GetChangedEquippedList(int hid, bool removeFile) const {
    // The file is read before it may be removed. With removeFile it goes even when its content was
    // refused, so a bad file is not met again.
    std::optional<std::vector<int>> codes = ReadWornCodes(*this);
    if (removeFile) RemoveEquipmentChangedStateFile();
    if (!codes) return std::nullopt;
    // Costumes that are not owned or belong to another hero are not sent.
    std::erase_if(*codes, [&](int code) { return !Find(CostumeOf(code)) || HeroOfKind(CostumeOf(code)) != hid; });
    // Two codes become {200103, 200201, 0, 0}. The Max keeps a longer list from being cut. A file
    // without usable codes gives all zeros, unlike the nullopt for no file.
    codes->resize(Max(Count(*codes), CostumeRules::SlotCount), 0);
    return codes;
}

void CostumeData::RemoveEquipmentChangedStateFile() const {
    JData::DeleteFile(GetSaveFilePath());
}

std::string CostumeData::GetLockEquipmentSaveFilePath() {
    return Loadouts::PathOf("/col");
}
