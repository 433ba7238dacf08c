// The ranking screen, pushed over the hero choice: nothing but a ranking panel
// without rewards, replay or reload.
#pragma once

#include "SceneLayerBase.h"

namespace pf {
class Scene;
}
class RankingPanel;

class TopRecord : public SceneLayerBase
{
public:
    // Autoreleased; null when init fails.
    static TopRecord* create();
    // A scene wrapper holding a new TopRecord; null when it cannot be made.
    static pf::Scene* createScene();
    bool init() override;

    RankingPanel* getPanel() const { return m_panel; }

protected:
    TopRecord() = default;
    ~TopRecord() override = default;

private:
    RankingPanel* m_panel = nullptr;  // child
};
