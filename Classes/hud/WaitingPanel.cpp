/*
 * Builds and drives a waiting overlay: init assembles the backdrop, a pooled hero and the label,
 * setArgs loads the countdown and texts, and update advances all three from one frame time. The
 * hero is held by a reference of its own besides the child link, so it can be handed back to the
 * pool exactly once, from cleanup or the destructor, whichever comes first. When the countdown is
 * used up, update ends by dispatching the time-out event.
 */
#include "hud/WaitingPanel.h"

#include "UserEvent.h"
#include "ZorvaneGame.h"
#include "foundation/ParamEvent.h"
#include "foundation/SpinePool.h"
#include "platform/ui/Button.h"
#include "platform/scene/Engine.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/skeleton/SkeletonNode.h"
#include "platform/nodes/SystemLabel.h"

#include <new>

const char* const WaitingPanel::kHeroSkeleton = "Spines/pelvor/pv";

WaitingPanel* WaitingPanel::create()
{
    auto* panel = new (std::nothrow) WaitingPanel();
    if (panel != nullptr && panel->init()) {
        panel->autorelease();
        return panel;
    }
    delete panel;
    return nullptr;
}

WaitingPanel::~WaitingPanel()
{
    releaseHero();
}

bool WaitingPanel::init()
{
    if (!SpriteBase::init())
        return false;
    const pf::Size& design = ZorvaneGame::getWinSize();

    pf::Button* backdrop = pf::Button::create("Images/ui/black.png", "", "", pf::Widget::TextureResType::LOCAL);
    const pf::Size image = backdrop->getContentSize();
    // An image without size would divide by zero, so it keeps its own scale.
    if (image.width > 0.0f && image.height > 0.0f)
        backdrop->setScale(design.width / image.width, design.height / image.height);
    backdrop->setZoomScale(0.2f);
    backdrop->setOpacity(192);
    backdrop->setPosition(design.width * 0.5f, design.height * 0.5f);
    addChild(backdrop);

    m_hero = SpinePool::getInstance()->createInstance(kHeroSkeleton);
    if (m_hero != nullptr) {
        // This reference keeps the hero valid after its removal as a child, until releaseHero
        // drops it.
        m_hero->retain();
        m_hero->setSkin("pv1");
        m_hero->setAnchorPoint(pf::Vec2(0.5f, 0.0f));
        m_hero->setPosition(680.0f, 230.0f);
        m_hero->setAnimation(0, "run", true);
        m_hero->setTimeScale(0.8f);
        addChild(m_hero);
    }

    m_textLabel = pf::SystemLabel::create("Waiting...", "", 48.0f);
    m_textLabel->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    m_textLabel->setPosition(640.0f, 200.0f);
    addChild(m_textLabel);

    scheduleUpdate();
    return true;
}

// Replaces countdown, values and texts together; the elapsed time is kept, so new texts appear at
// the next step change.
void WaitingPanel::setArgs(float seconds, const std::vector<std::string>& texts, int a, int b)
{
    m_remaining = seconds;
    m_a = a;
    m_b = b;
    if (texts.empty())
        m_texts = {"Waiting", "Waiting.", "Waiting..", "Waiting..."};
    else
        m_texts = texts;
}

void WaitingPanel::update(float dt)
{
    // Tested before the subtraction: with 0.5 left and a dt of 0.6 this holds once, then the
    // remainder is -0.1 and the first half fails for good. A start at 0 or below therefore never
    // times out.
    const bool timedOut = m_remaining > 0.0f && m_remaining <= dt;
    m_remaining -= dt;

    m_elapsed += dt;
    // At 0.7 elapsed seconds the step is 2, which picks the third of four texts; the label is
    // touched only when the step changes.
    const int step = static_cast<int>(m_elapsed * 3.0f);
    if (!m_texts.empty() && step != m_shownStep) {
        m_shownStep = step;
        m_textLabel->setString(m_texts[static_cast<size_t>(step) % m_texts.size()]);
    }

    if (m_hero != nullptr) {
        float x = m_hero->getPositionX();
        if (m_hero->getScaleX() > 0.0f) {
            x += dt * kHeroSpeed;
            if (x > kHeroRightEnd) {
                m_hero->setScaleX(-1.0f);
                // Clamping to the end keeps a long frame from carrying the hero past its track.
                x = kHeroRightEnd;
            }
        } else {
            x -= dt * kHeroSpeed;
            if (x < kHeroLeftEnd) {
                m_hero->setScaleX(1.0f);
                x = kHeroLeftEnd;
            }
        }
        m_hero->setPositionX(x);
    }

    if (timedOut) {
        // The first listener may destroy this panel: nothing of it is touched after.
        int a = m_a;
        int b = m_b;
        ParamEvent event(UserEvent::WAITING_PANEL_TIMEOUT, &a, &b);
        pf::Engine::getInstance()->getEventDispatcher()->dispatchEvent(&event);
    }
}

void WaitingPanel::cleanup()
{
    releaseHero();
    SpriteBase::cleanup();
}

void WaitingPanel::releaseHero()
{
    if (m_hero == nullptr)
        return;
    pf::SkeletonNode* hero = m_hero;
    // Cleared first, so the destructor's call after cleanup finds null and does nothing.
    m_hero = nullptr;
    SpinePool::getInstance()->releaseInstance(hero);
    hero->release();
}
