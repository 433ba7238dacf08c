// The frame shared by the settings tabs: background, dark layer, close button and
// the column of tab buttons at the right edge. A tab replaces the settings scene
// by its own; close pops it. The help and more tab buttons are built but cannot
// be touched (help hidden, more never added).
#pragma once

#include "SceneLayerBase.h"

#include <string>

class IconButton;
namespace pf {
class Button;
class Ref;
class Sprite;
}

class GameSettingBase : public SceneLayerBase
{
public:
    bool init() override;

    virtual void onClickCloseBtnHandler(pf::Ref* sender);
    virtual void onClickSettingBtnHandler(pf::Ref* sender);
    virtual void onClickHelpBtnHandler(pf::Ref* sender);
    virtual void onClickAboutBtnHandler(pf::Ref* sender);
    virtual void onClickMoreBtnHandler(pf::Ref* sender);

    // Covers the visible screen; null when the image is unknown.
    pf::Sprite* createImageSprite(const std::string& image);
    // Pops the running scene.
    void removeThis();

    IconButton* getSoundTab() const { return m_soundTab; }
    IconButton* getHelpTab() const { return m_helpTab; }
    IconButton* getAboutTab() const { return m_aboutTab; }
    IconButton* getMoreTab() const { return m_moreTab; }
    pf::Button* getCloseButton() const { return m_closeButton; }

protected:
    GameSettingBase() = default;
    ~GameSettingBase() override;

    // Replaces the running scene by `scene` (null: nothing).
    static void replaceWith(pf::Scene* scene);

private:
    IconButton* makeTab(const char* icon, const pf::Vec2& position);

    IconButton* m_soundTab = nullptr;
    IconButton* m_helpTab = nullptr;
    IconButton* m_aboutTab = nullptr;
    IconButton* m_moreTab = nullptr;  // held: it is never on stage
    pf::Button* m_closeButton = nullptr;
};
