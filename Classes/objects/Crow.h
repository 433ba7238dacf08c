// A crow flying over the track.
#pragma once

#include "objects/NpcBase.h"

class Crow : public NpcBase
{
public:
    static Crow* create();

    void initPhysicsBody(b2World* world) override;
    // Moves or ends by its own rules, not by the default collect.
    void update(float dt) override;
    // Whether the terrain found no other crow near it; stored only.
    void setSingle(bool single) { m_bSingle = single; }
    bool isSingle() const { return m_bSingle; }

protected:
    Crow();
    template <class T>
    friend T* createNpc();

private:
    bool m_bSingle = false;
};
