// Dresses a hero in the equipped items, without costumes. The battle's hero dresses itself.
#pragma once

#include "game/framework/Singleton.h"

class JHero;
struct EquipData;

class Equipments : public Singleton<Equipments> {
public:
    Ref<JHero> hero;

    void Init(const Ref<JHero>& wearer);
    // Single items change nothing: the outfit is put on as a whole.
    void ApplyEquipData(const Shared<EquipData>& data) {}
};
