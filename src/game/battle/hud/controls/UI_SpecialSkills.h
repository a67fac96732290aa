// The bar of the hero's special skills and their cool-downs. They fire by themselves; the player only watches.
#pragma once

#include "game/framework/Singleton.h"

class Image;
class Skeleton;
class Text;

class UI_SpecialSkillIcon : public Component {
public:
    std::string Sid;
    Ref<Image> Icon, Cooltime;
    Ref<Text> TextCoolTime;
    Ref<Skeleton> Effect, EffectReady;
    // It was gained just now, and grows in.
    bool AddRealTime = false;
    // The end of this cool-down has been announced.
    bool IsReady = false;

    void Init();
    void UpdateCoooltime();
    void RunEffect();

private:
    void OnCreate() override;
    void OnStart() override { Init(); }
    void OnUpdate() override { UpdateCoooltime(); }
    Routine ScaleUp(float tarScale, float delta);
};

class UI_SpecialSkills : public Singleton<UI_SpecialSkills> {
public:
    Ref<UI_SpecialSkillIcon> ResIcon;
    Ref<class Skeleton> Skeleton;
    // Where the card of a new skill flies to, after the last icon.
    Ref<SceneObject> MoveTargetPoint;
    std::vector<Ref<UI_SpecialSkillIcon>> Icons;

    void Add(const std::string& sid, bool realtime);
    void UseSkill(const std::string& sid);
    void Remove(const std::string& sid);
    void Clear();
    void Stop();
    void RunAddSkillAni();

private:
    Ref<UI_SpecialSkillIcon> IconOf(const std::string& sid) const;
};
