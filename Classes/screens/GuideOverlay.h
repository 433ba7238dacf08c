// The guide hand a menu screen lays over itself: a dark backdrop in the screen's
// panel root that swallows every touch, a swinging hand, and one control lifted
// above both so that it stays visible and usable. The screen owns one as a
// member; it holds a reference on the lifted control and its former parent
// until close or destruction. Game thread only.
#pragma once

#include "platform/base/Types.h"

#include <functional>

class SceneLayerBase;
namespace pf {
class Node;
class Sprite;
}

class GuideOverlay
{
public:
    // Where the hand stands for one hint.
    struct tagHAND_PLACE
    {
        float rotation = 0.0f;
        pf::Vec2 offset;       // from the target's point
        pf::Vec2 swing;        // moved by in 0.5 s and back, forever
        bool stopsHand = true; // stop the hand's running swing first
    };
    using Emphasis = std::function<void(pf::Node* target)>;

    // The hints of the home screen, the hero choice's ranking button and the
    // upgrade screen's carousel arrow and level-up button.
    static const tagHAND_PLACE kHomeStage;
    static const tagHAND_PLACE kRankButton;
    static const tagHAND_PLACE kCarouselArrow;
    static const tagHAND_PLACE kLevelUpButton;

    explicit GuideOverlay(SceneLayerBase* screen) : m_screen(screen) {}
    ~GuideOverlay();
    GuideOverlay(const GuideOverlay&) = delete;
    GuideOverlay& operator=(const GuideOverlay&) = delete;

    // Builds the overlay when there is none (returns true then) and lifts
    // `target` unless it is null or already lifted. The hand is placed by
    // `place` (null leaves it as it is) at `point` plus its offset; `point` is
    // the target's position summed up to the screen's content node unless
    // `fixedPoint` is given. `emphasis` runs on the lifted target.
    bool open(pf::Node* target, const tagHAND_PLACE* place, const Emphasis& emphasis,
              const pf::Vec2* fixedPoint = nullptr);
    // Puts the target back where it was and removes the overlay; nothing when closed.
    void close();

    // The sum of the positions of `node` and its ancestors below `top` (not added).
    static pf::Vec2 pointInContent(const pf::Node* node, const pf::Node* top);

    pf::Node* getOverlay() const { return m_overlay; }
    pf::Sprite* getHand() const { return m_hand; }
    pf::Node* getTarget() const { return m_target; }

private:
    SceneLayerBase* m_screen;
    pf::Node* m_overlay = nullptr;
    pf::Sprite* m_hand = nullptr;
    pf::Node* m_target = nullptr;
    pf::Node* m_targetParent = nullptr;
    pf::Vec2 m_targetPosition;
    int m_nTargetZOrder = 0;
};
