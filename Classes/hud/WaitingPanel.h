// The modal overlay shown while a screen waits for the game server: a dimmed,
// touch-swallowing backdrop, a text that changes three times a second, the wolf
// hero running to and fro, and one WAITING_PANEL_TIMEOUT when its time runs out.
// The screen base creates, holds and removes it.
#pragma once

#include "SpriteBase.h"

#include <string>
#include <vector>

namespace pf {
class SkeletonNode;
class SystemLabel;
}

class WaitingPanel : public SpriteBase
{
public:
    static constexpr float kNoTimeout = 86400.0f;
    static constexpr float kHeroSpeed = 50.0f;
    static constexpr float kHeroLeftEnd = 440.0f;
    static constexpr float kHeroRightEnd = 800.0f;
    static const char* const kHeroSkeleton;  // "Spines/pelvor/pv"

    // Autoreleased; null when init fails.
    static WaitingPanel* create();
    bool init() override;

    // Time-out in seconds (none when not above 0), the two values handed back
    // by the time-out, and the texts shown in turn (empty: "Waiting" with none
    // to three points).
    virtual void setArgs(float seconds, const std::vector<std::string>& texts, int a, int b);
    // Sends the time-out once, on the frame that uses the time up, with copies
    // of a and b: a listener may destroy the panel.
    void update(float dt) override;
    // Gives the hero back to its pool.
    void cleanup() override;

    pf::SkeletonNode* getHero() const { return m_hero; }
    pf::SystemLabel* getTextLabel() const { return m_textLabel; }
    float getRemainingTime() const { return m_remaining; }
    const std::vector<std::string>& getTexts() const { return m_texts; }

protected:
    WaitingPanel() = default;
    ~WaitingPanel() override;

private:
    void releaseHero();

    pf::SkeletonNode* m_hero = nullptr;  // child, from the skeleton pool
    pf::SystemLabel* m_textLabel = nullptr;
    std::vector<std::string> m_texts;
    float m_remaining = kNoTimeout;
    float m_elapsed = 0.0f;
    int m_a = 0;
    int m_b = 0;
    int m_shownStep = -1;
};
