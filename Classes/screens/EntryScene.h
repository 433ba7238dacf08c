// The stage selection: the 45 stage cells, nine to a page, behind a clipping
// window that slides one page at a time; paging buttons, a button back to the
// upgrade screen, and the shop pushed on the first entry of a day.
#pragma once

#include "SceneLayerBase.h"

class SceneWrapper;
namespace pf {
class Button;
class ClippingNode;
class Ref;
class Sprite;
}

class EntryScene : public SceneLayerBase
{
public:
    static constexpr int kPages = 5;
    static constexpr int kCellsPerPage = 9;
    static constexpr float kPageWidth = 900.0f;

    static SceneWrapper* createScene();
    // Autoreleased; null when init fails.
    static EntryScene* create();
    bool init() override;
    // Also runs on the return from the shop; the stored day keeps it once a day.
    void onEnterTransitionDidFinish() override;

    // The page that shows current stage level `level`: (max(level, 1) - 1) / 9.
    static int startPage(int level);
    void delayShowShopPanel(float dt);
    void enablePrevBtn(bool enable);
    void enableNextBtn(bool enable);
    void onClickPrevBtnCallback(pf::Ref* sender);
    void onClickNextBtnCallback(pf::Ref* sender);
    void updateOnClick();
    void onClickHomeBtnHandler(pf::Ref* sender);
    // Bound to no button: starts the selected cell's stage.
    void onClickStartBtnHandler(pf::Ref* sender);

    pf::Sprite* getPageHolder() const { return m_pageHolder; }
    pf::Button* getPrevButton() const { return m_prevButton; }
    pf::Button* getNextButton() const { return m_nextButton; }
    pf::Button* getHomeButton() const { return m_homeButton; }
    int getPage() const { return m_nPage; }

protected:
    EntryScene() = default;
    ~EntryScene() override = default;

private:
    pf::Sprite* m_pageHolder = nullptr;
    pf::Button* m_prevButton = nullptr;
    pf::Button* m_nextButton = nullptr;
    pf::Button* m_homeButton = nullptr;
    int m_nPage = 0;
};
