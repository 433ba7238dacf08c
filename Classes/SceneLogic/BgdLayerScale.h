// The clouds of the bonus runs: a strip the size of the screen, two copies of
// the picture scaled by 2 hanging 100 px below the top.
#pragma once

#include "SceneLogic/BgdLayerBase.h"

class BgdLayerScale : public BgdLayerBase
{
public:
    static BgdLayerScale* create(const std::string& pictureName, float rate, const pf::Size& size);

    bool init() override;

protected:
    using BgdLayerBase::BgdLayerBase;
};
