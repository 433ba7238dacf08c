// The short animation with which the result panel announces one unlock (a run
// item, a role category, the endless or the versus mode): the picture zooms in,
// bursts open with a badge, stars and a sound, fades and removes itself 1.7 s
// after it started.
#pragma once

#include "SpriteBase.h"

#include <string>

namespace pf {
class ParticleSystem;
}

class RewardEffectItem : public SpriteBase
{
public:
    static constexpr float kLifeSeconds = 1.7f;

    // Autoreleased; null when init fails.
    static RewardEffectItem* create();
    bool init() override;

    // Builds the picture for ("unlock" | "mode" | "versus" | "role", value) and
    // runs the effect; other keys, and unlock values without an image, show nothing.
    void start(const std::string& key, const std::string& value);
    void doAction11();
    void removeThis();

    pf::Sprite* getHolder() const { return m_holder; }
    pf::ParticleSystem* getBurst() const { return m_burst; }
    // The picture the effect shows ("" when none).
    const std::string& getPictureName() const { return m_picture; }
    // The item icon shown on the cell of an unlock ("" otherwise).
    const std::string& getIconName() const { return m_icon; }

    // The image of a run item's unlock value on the current side; "" when none.
    static std::string itemImage(const std::string& value);

protected:
    RewardEffectItem() = default;
    ~RewardEffectItem() override;

private:
    pf::Sprite* m_holder = nullptr;
    pf::ParticleSystem* m_burst = nullptr;  // held
    std::string m_picture;
    std::string m_icon;
};
