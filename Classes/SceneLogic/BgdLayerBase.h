// A far background strip: two copies of one picture side by side, scrolled by
// rate x distance (wrapping at one width) and following the vertical camera
// offset by the same rate. update() uses the run distance, scrollManually() the
// bonus distance while a bonus run is on.
#pragma once

#include <string>

#include "platform/Sprite.h"
#include "platform/Types.h"

class BgdLayerBase : public pf::Sprite
{
public:
    // A size below 1 in either dimension takes the picture's own. Autoreleased, or null.
    static BgdLayerBase* create(const std::string& pictureName, float rate, const pf::Size& size);

    bool init() override;
    void update(float dt) override;
    virtual void scrollManually(float dt);
    // Rebuilds the strip with another picture and size.
    virtual void changeScene(const std::string& pictureName, const pf::Size& size);

    const std::string& getPictureName() const { return m_strPictureName; }
    float getRate() const { return m_fRate; }
    const pf::Size& getStripSize() const { return m_size; }

protected:
    BgdLayerBase(const std::string& pictureName, float rate, const pf::Size& size)
        : m_strPictureName(pictureName), m_fRate(rate), m_size(size)
    {
    }
    void scrollBy(float distance);

    std::string m_strPictureName;
    float m_fRate;
    float m_fLastVertShift = 0.0f;
    pf::Size m_size;
};
