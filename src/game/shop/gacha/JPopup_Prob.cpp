#include "game/shop/gacha/JPopup_Prob.h"

#include "base/NotBuilt.h"
#include "engine/scene/Reflect.h"

COMPONENT(JPopup_Prob, JPopup)

void JPopup_Prob::SetProb(int) { NotBuilt("JPopup_Prob::SetProb"); }
void JPopup_Prob::SetNormalProb() { NotBuilt("JPopup_Prob::SetNormalProb"); }
void JPopup_Prob::SetSpecialProb() { NotBuilt("JPopup_Prob::SetSpecialProb"); }
void JPopup_Prob::SetLuckyProb() { NotBuilt("JPopup_Prob::SetLuckyProb"); }
void JPopup_Prob::SetPetNum() { NotBuilt("JPopup_Prob::SetPetNum"); }
void JPopup_Prob::SetPetNormalProb() { NotBuilt("JPopup_Prob::SetPetNormalProb"); }
void JPopup_Prob::SetPetSpecialProb() { NotBuilt("JPopup_Prob::SetPetSpecialProb"); }
