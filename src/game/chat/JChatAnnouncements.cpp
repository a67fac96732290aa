// An announcement travels as "code/account/nickname/field/...", and each reader words it in their own language.
#include "base/math/Numeric.h"
#include "base/text/Strings.h"
#include "engine/widgets/text/RichText.h"
#include "game/chat/JChat.h"
#include "game/framework/data/Tables.h"
#include "game/framework/text/OrvikTrans.h"

namespace {

using Parts = std::vector<std::string>;
using enum SystemChatCode;

// An id without a row gives an empty name, so the announcement still shows, with nothing where the
// name would be.
std::string NameOf(std::string_view table, const std::string& id) {
    const TableRow row = Tables::Get(table, id);
    return row ? OrvikTrans::Str(row["t_name"]) : "";
}

std::string Place(const char* color, const std::string& place) {
    return Format("<color={0}>{1}</color>", color, OrvikTrans::Str(place));
}

// Fields start at part 3, after code, account and nickname. Each dresser rewrites its fields in
// place, so that the template can pick them up by index.
void DressUpgrade(Parts& parts) {
    parts[3] = "<color=#fd5924>[" + NameOf("equipment", parts[3]) + "]</color>";
}

// The colour tag opens in part 3 and closes in part 4, so the template must keep {3} and {4}
// together and in this order.
void DressAwakening(Parts& parts) {
    parts[3] = "<color=#fd5924>[" + NameOf("equipment", parts[3]);
    parts[4] = "(★" + parts[4] + ")]</color>";
}

void DressRank(Parts& parts) {
    parts[3] = Place("#47ffd5", parts[3]);
    parts[4] = "<color=#fced06>" + OrvikTrans::Str("{0}위", parts[4]) + "</color>";
}

void DressRankAndFloor(Parts& parts) {
    parts[3] = Place("#47ffd5", parts[3]);
    parts[4] = "<color=#fced06>" + OrvikTrans::Str("{0}위", parts[4]);
    parts[5] = "(" + OrvikTrans::Str("{0}층", parts[5]) + ")</color>";
}

// The piece count in part 6 is optional and lies beyond the six parts that the table demands,
// hence the check here. The stars in part 5 are folded into part 4; the template has no {5}.
void DressPet(Parts& parts) {
    // The word for pieces stays as it stands in every language.
    const std::string count = Count(parts) > 6 ? " " + parts[6] + "개" : ""; // untranslated
    parts[3] = Place("#00ffff", parts[3]);
    parts[4] = Format("<color=#ff9900>[★{0} {1}]{2}</color>", parts[5], NameOf("pet", parts[4]), count);
}

void DressCostume(Parts& parts) {
    parts[3] = Format("<color=#FF591F>[Lv.{0} {1}]</color>", parts[4], NameOf("costume", parts[3]));
}

void DressEquipment(Parts& parts) {
    parts[3] = Place("#00ffff", parts[3]);
    parts[4] = "<color=#E666FF>[" + NameOf("equipment", parts[4]) + "]</color>";
}

// PartsNeeded must be at least one more than the highest index that Dress reads unchecked, because
// the dressers index without looking.
struct Wording {
    const char* Template;
    int PartsNeeded;
    void (*Dress)(Parts&);
};

constexpr const char* Ranked = "{2}님이 {3}에서 {4}를 달성했습니다.";
constexpr const char* Found = "{2}님이 {3}에서 {4} 획득했습니다.";

const OrderedMap<SystemChatCode, Wording> Wordings = {
    {upgradell, {"{2}님이 {3} 획득했습니다.", 4, DressUpgrade}},
    {awake, {"{2}님이 {3}{4} 획득했습니다.", 5, DressAwakening}},
    {ranking, {Ranked, 5, DressRank}},
    {dimension_ranking, {Ranked, 5, DressRank}},
    {wboss_ranking, {Ranked, 5, DressRank}},
    {infinite_ranking, {"{2}님이 {3}에서 {4}{5}를 달성했습니다.", 6, DressRankAndFloor}},
    {get_pet, {Found, 6, DressPet}},
    {get_pet_10, {Found, 6, DressPet}},
    {make_costume, {"{2}님이 {3} 제작했습니다.", 5, DressCostume}},
    {get_equip, {Found, 5, DressEquipment}},
};

} // namespace

std::string JChat::SystemCodeToString(SystemChatCode code) {
    return Wordings.contains(code) ? OrvikTrans::Str(Wordings.at(code).Template) : "";
}

std::string JChat::SystemCodeTranslate(const std::string& systemChat) {
    Parts parts = Split(systemChat, '/');
    // A first part that names no code becomes none, which has no wording, and so ends in the empty
    // text.
    const SystemChatCode code = TryParseEnum<SystemChatCode>(parts[0]).value_or(none);
    const Wording* wording = Wordings.TryGet(code);
    if (!wording || Count(parts) < wording->PartsNeeded) return "";

    // Escaping comes before dressing: afterwards it would also hit the colour tags that the
    // dressers add.
    for (std::string& part : parts)
        part = EscapeRichText(part);
    wording->Dress(parts);
    // For example, "1015/u1/Ann/12/3" has the five parts needed; part 3 becomes "[Lv.3 <name of
    // costume 12>]" in colour, and the template takes only {2}, Ann, and {3}.
    return OrvikTrans::Str("시스템") + " : " + FormatList(SystemCodeToString(code), parts);
}
