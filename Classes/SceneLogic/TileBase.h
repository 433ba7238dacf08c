// One 256 px ground tile: its image scaled to 256 x 256 above its origin and a
// static 256 x 230 box (tag 256) whose top is 230 px above the tile's node.
#pragma once

#include <string>

#include "SceneLogic/SceneObjectBase.h"

class TileBase : public SceneObjectBase
{
public:
    static constexpr int kImageTag = 16;

    // facing -1 mirrors the image. Autoreleased, or null.
    static TileBase* create(const std::string& imageName, float facing);

    bool init() override;
    void initPhysicsBody(b2World* world) override;

    const std::string& getImageName() const { return m_strImageName; }
    float getFacing() const { return m_fFacing; }

protected:
    TileBase(const std::string& imageName, float facing) : m_strImageName(imageName), m_fFacing(facing) {}
    ~TileBase() override = default;

private:
    std::string m_strImageName;
    float m_fFacing;
};
