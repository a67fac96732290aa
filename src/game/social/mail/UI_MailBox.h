// The mail box: the player's mails, newest first, each claimed with its own button. Built afresh from the mail data
// each time that the lobby's mail button opens it, and destroyed when closed.
#pragma once

#include "base/data/Shared.h"
#include "engine/scene/Component.h"

#include <string>

class Button;
class Text;
class UI_IconEquipment;
class UI_IconMail;
class UI_PageEquipExchange;
class UI_PopupChoiceItem;
class Value;
struct EquipData;

class UI_MailBox : public Component {
public:
    Ref<UI_IconMail> ResMail;
    Ref<UI_PopupChoiceItem> ResChoice;
    Ref<UI_PageEquipExchange> ResChange;
    Ref<UI_IconEquipment> ResIconEquipment;
    Ref<Text> TextTransTitle, TextEmpty;
    Ref<SceneObject> Contents, ObjEmpty;
    Ref<Button> ButtonClose;

    // Claims a mail; `equip` is the item chosen or received in exchange, if any.
    void ReadMail(const std::string& id, const Ref<UI_IconMail>& icon, const Shared<EquipData>& equip);
    void ReadChoiceEquip(const std::string& id, const Ref<UI_IconMail>& icon, int targetGrade);
    void ReadChangeEquip(const std::string& id, const Ref<UI_IconMail>& icon, int targetGrade);

private:
    void OnCreate() override;
    void OnShow() override;
    void Click(const std::string& id, const Ref<UI_IconMail>& icon);
    void Claim(const std::string& id, const Ref<UI_IconMail>& icon);
    void OnRead(const std::string& id, const Ref<UI_IconMail>& icon, const Shared<EquipData>& equip,
                const Value& reply);
    void Close();
};
