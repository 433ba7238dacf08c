// The end of a lost stage run: the failed title over drifting skulls, replay,
// stage selection and home. It never removes itself; replay restarts the stage
// through RESTART_GAME, the other two replace the scene.
#pragma once

#include "SpriteBase.h"

class ConditionItem;
namespace pf {
class ParticleSystem;
class Ref;
class Sprite;
}

class FailedPanel : public SpriteBase
{
public:
    static const char* const kSkullParticles;  // "Particles/scalewing.plist"

    // Autoreleased; null when init fails.
    static FailedPanel* create();
    bool init() override;

    // Takes the stage-end data and ignores it.
    void setDataItem(ConditionItem* item);
    // Pulses the title once it has dropped in.
    void doAction11();

    void onClickRestartBtnCallback(pf::Ref* sender);
    void onClickCloseBtnCallback(pf::Ref* sender);
    void onClickHomeBtnHandler(pf::Ref* sender);

    pf::ParticleSystem* getSkulls() const { return m_skulls; }
    pf::Sprite* getTitle() const { return m_title; }

protected:
    FailedPanel() = default;
    ~FailedPanel() override;

private:
    pf::ParticleSystem* m_skulls = nullptr;  // held
    pf::Sprite* m_title = nullptr;
};
