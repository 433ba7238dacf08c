// The image manifest's sizes against the layouts that place those images: an
// image stays on the screen and covers no label of its own screen.
#include "screens/ScreensTest.h"

#include "data/ConditionItem.h"
#include "data/GlobalData.h"
#include "hud/ConditionPanel.h"
#include "hud/FailedPanel.h"
#include "hud/MainPanel.h"
#include "hud/PausePanel.h"
#include "hud/QuickBuyPanel.h"
#include "hud/QuitPanel.h"
#include "hud/ResultPanel.h"
#include "hud/SettingPanel.h"
#include "platform/base/Types.h"
#include "platform/nodes/BitmapLabel.h"
#include "platform/nodes/ClippingNode.h"
#include "platform/nodes/Sprite.h"
#include "platform/nodes/SystemLabel.h"
#include "platform/nodes/Texture2D.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "screens/AboutPanel.h"
#include "screens/BrakmoorShop.h"
#include "screens/ChangeNameScene.h"
#include "screens/ChooseMode.h"
#include "screens/EntryScene.h"
#include "screens/HelpPanel.h"
#include "screens/RankingPanel.h"
#include "screens/SelectRole.h"
#include "screens/SoundSetting.h"
#include "screens/UpgradePanel.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

// One visible item of a settled screen. The pointer doesn't own its node, so an entry holds good
// only until its layer is removed from the scene.
struct Placed
{
    // Kept beside the rectangle because the ancestry checks walk its parents.
    const pf::Node* node;
    std::string image;  // the texture's path; empty for a label
    pf::Rect rect;      // in world (design) coordinates
};

// Takes the smallest upright box around the four transformed corners, since a mirrored or turned
// node moves its own origin away from the lower left. A node 100 wide, mirrored about x 300, has
// corners at 300 and 200, and the result starts at 200 with width 100.
pf::Rect worldRect(const pf::Node* node)
{
    const pf::AffineTransform toWorld = node->getNodeToWorldTransform();
    const pf::Size size = node->getContentSize();
    // These seeds lie far beyond design coordinates, so the first corner replaces all four.
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (const pf::Vec2& corner : {pf::Vec2(0.0f, 0.0f), pf::Vec2(size.width, 0.0f), pf::Vec2(0.0f, size.height),
                                   pf::Vec2(size.width, size.height)}) {
        const pf::Vec2 p = toWorld.apply(corner);
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
    }
    return pf::Rect(minX, minY, maxX - minX, maxY - minY);
}

// The sprites with a texture and the labels under `node` that show: visible
// and not fully transparent (an invisible hit area covers nothing).
void collect(const pf::Node* node, std::vector<Placed>& out)
{
    // Returning here drops the whole subtree too, so a child is not listed under a hidden or fully
    // transparent parent even if its own flags say it shows.
    if (!node->isVisible() || node->getOpacity() == 0)
        return;
    if (const auto* sprite = dynamic_cast<const pf::Sprite*>(node); sprite != nullptr && sprite->getTexture())
        out.push_back({node, sprite->getTexture()->getPath(), worldRect(node)});
    // A label without text draws nothing that could be covered. The empty image path stored for
    // labels is what later tells them from sprites.
    if (const auto* label = dynamic_cast<const pf::BitmapLabel*>(node); label != nullptr && !label->getString().empty())
        out.push_back({node, std::string(), worldRect(node)});
    if (const auto* label = dynamic_cast<const pf::SystemLabel*>(node); label != nullptr && !label->getString().empty())
        out.push_back({node, std::string(), worldRect(node)});
    // Children follow their parent in the list, whatever type the parent is, so plain container
    // nodes are searched as well.
    for (const pf::Node* child : node->getChildren())
        collect(child, out);
}

// The walk starts at the node itself, so a node counts as inside itself. The overlap test relies
// on this to skip comparing an image with its own entry.
bool isInside(const pf::Node* node, const pf::Node* ancestor)
{
    for (const pf::Node* at = node; at != nullptr; at = at->getParent())
        if (at == ancestor)
            return true;
    return false;
}

// Inside a clipping window (a carousel's pages), where the window decides what shows.
bool isClipped(const pf::Node* node)
{
    // Starts at the parent, so a clipping node isn't clipped by itself, and climbs to the root
    // because the window may be several levels up.
    for (const pf::Node* at = node->getParent(); at != nullptr; at = at->getParent())
        if (dynamic_cast<const pf::ClippingNode*>(at) != nullptr)
            return true;
    return false;
}

// Overlaps narrower than this are edges that touch.
constexpr float kSlack = 1.0f;

// True when the rectangles share more than the slack on both axes. If one ends at x 100 and the
// other starts at 99.5, then 99.5 + 1 is not below 100 and they only touch; a start at 98 gives 99
// and overlaps.
bool overlaps(const pf::Rect& a, const pf::Rect& b)
{
    return a.getMinX() + kSlack < b.getMaxX() && b.getMinX() + kSlack < a.getMaxX() &&
           a.getMinY() + kSlack < b.getMaxY() && b.getMinY() + kSlack < a.getMaxY();
}

// The ranking screen of a mode (the board's heads differ), or with `argument`
// 1 or 2 the panel at the end of an endless or versus run.
pf::Node* ranking(int mode, int argument = 0)
{
    // The mode is set before the panel is created, so the board can't be built for a mode left by
    // an earlier case. It stays set in the shared data afterwards.
    GlobalData::getInstance()->setGameMode(mode);
    RankingPanel* panel = RankingPanel::create();
    if (panel != nullptr)
        panel->initWithArgs(argument);
    // A failed creation comes back as null, and the caller's assertion reports it under the
    // screen's name.
    return panel;
}

// The stage result panel of a clear; the items outlive the panel.
pf::Node* resultPanel(ConditionItem& tier, ConditionItem& figures)
{
    // The panel is handed the addresses of both items, so callers declare them ahead of the loop
    // that builds and removes the panels.
    ResultPanel* panel = ResultPanel::create();
    if (panel != nullptr)
        panel->setDataItem(&tier, &figures);
    return panel;
}

// Unlike the other builders, this returns the one shared panel rather than a new one. It may still
// hang under an earlier parent, so it is detached before showSettled adds it to the running scene.
pf::Node* hud()
{
    MainPanel* panel = MainPanel::getInstance();
    panel->removeFromParentAndCleanup(false);
    return panel;
}

class LayoutFitTest : public ScreensTest
{
protected:
    // Shows `layer` on the running scene until its entrances are over (the
    // ranking board drops in within 2 s, the result's buttons come within 5 s)
    // and lists what it then shows.
    std::vector<Placed> showSettled(pf::Node* layer)
    {
        // The layer goes in first, because the HUD's stage hook below is meant for a panel that
        // already has its place in the scene.
        m_scene->addChild(layer);
        if (auto* panel = dynamic_cast<MainPanel*>(layer))
            panel->onAddedToStage();
        // Measuring sooner would catch panels in mid-flight and report positions they hold only
        // for a moment. A longer entrance needs more frames here.
        frames(150);
        std::vector<Placed> placed;
        collect(layer, placed);
        return placed;
    }
};

} // namespace

// For each row the screen is built anew and each shown copy of the named image is checked, first
// against the screen's edges, then against the labels and caption images around it.
TEST_F(LayoutFitTest, PlacedImagesStayOnTheScreenAndLeaveTheirLabelsReadable)
{
    struct Case
    {
        const char* screen;
        // A std::function, so that plain functions such as hud and lambdas with captures fit the
        // same table.
        std::function<pf::Node*()> build;
        const char* image;
        const char* spares = "";  // an image beside it that must stay uncovered too
    };
    // Declared before the table and the loop, so they outlive each result panel that points to
    // them.
    ConditionItem tier;
    ConditionItem figures;
    const auto result = [&tier, &figures] { return resultPanel(tier, figures); };
    // One row is one image on one screen. A screen with several images to check appears several
    // times and is rebuilt each time.
    const Case cases[] = {
        {"distance ranking", [] { return ranking(GlobalData::GAME_MODE_INFINITY); }, "Images/ui/rank/panel.png"},
        {"versus ranking", [] { return ranking(GlobalData::GAME_MODE_VERSUS); }, "Images/ui/rank/panel.png"},
        {"end of an endless run", [] { return ranking(GlobalData::GAME_MODE_INFINITY, 1); },
         "Images/ui/btnReplay.png"},
        {"distance ranking", [] { return ranking(GlobalData::GAME_MODE_INFINITY); }, "Images/ui/btnNext.png"},
        {"upgrade", [] { return UpgradePanel::create(); }, "Images/ui/btnAdd.png"},
        {"upgrade", [] { return UpgradePanel::create(); }, "Images/ui/textLv.png"},
        {"upgrade", [] { return UpgradePanel::create(); }, "Images/ui/btnContinue.png"},
        {"upgrade", [] { return UpgradePanel::create(); }, "Images/ui/btnNext.png"},
        {"home", [] { return ChooseMode::create(); }, "Images/ui/btnSetting.png"},
        {"stage result", result, "Images/ui/btnSelect.png"},
        {"stage result", result, "Images/ui/btnNext.png"},
        {"stage result", result, "Images/ui/btnReplay.png"},
        {"failure", [] { return FailedPanel::create(); }, "Images/ui/btnSelect.png"},
        {"failure", [] { return FailedPanel::create(); }, "Images/ui/btnNext.png"},
        {"pause", [] { return PausePanel::create(); }, "Images/ui/btnContinue.png"},
        {"quick buy", [] { return QuickBuyPanel::create(); }, "Images/ui/btnBuy.png", "Images/specie.png"},
        {"sound settings", [] { return SoundSetting::create(); }, "Images/ui/btnSelected01.png"},
        {"sound settings", [] { return SoundSetting::create(); }, "Images/ui/btnSelected02.png"},
        {"run", hud, "Images/elixir.png"},
        {"run", hud, "Images/ui/btnPause.png"},
    };
    const pf::Rect screen(0.0f, 0.0f, 1280.0f, 720.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        pf::Node* layer = c.build();
        // A null layer ends the whole test, so the rows after it are not tried.
        ASSERT_NE(layer, nullptr);
        const std::vector<Placed> placed = showSettled(layer);
        int found = 0;
        for (const Placed& image : placed) {
            // The texture path must match exactly; a button with several faces is checked only for
            // the face it shows.
            if (image.image != c.image)
                continue;
            ++found;
            // The slack applies at the edges as well: x may run from -1 to 1281 and y from -1 to
            // 721.
            EXPECT_GE(image.rect.getMinX(), screen.getMinX() - kSlack);
            EXPECT_LE(image.rect.getMaxX(), screen.getMaxX() + kSlack);
            EXPECT_GE(image.rect.getMinY(), screen.getMinY() - kSlack);
            EXPECT_LE(image.rect.getMaxY(), screen.getMaxY() + kSlack);
            for (const Placed& other : placed) {
                // What the image carries (a board's rows) is meant to lie on it.
                if (isInside(other.node, image.node))
                    continue;
                const bool label = other.image.empty();
                // Some captions are pictures, so a path that starts with the text prefix counts
                // like a label. Images/ui/textLv.png qualifies, Images/ui/btnNext.png does not.
                const bool caption = other.image.rfind("Images/ui/text", 0) == 0 || other.image == c.spares;
                if ((label || caption) && overlaps(image.rect, other.rect))
                    ADD_FAILURE() << c.image << " covers " << (label ? "a label" : other.image) << " at "
                                  << other.rect.getMinX() << "," << other.rect.getMinY();
            }
        }
        // Without this a row whose image never shows, or whose path is misspelt, would pass with
        // nothing checked.
        EXPECT_GE(found, 1) << c.image;
        // The next row needs an empty stage. The node pointers in the list are not used after
        // this.
        layer->removeFromParentAndCleanup(true);
    }
}

// No button a screen shows, on either side, runs over the screen's edge (one
// parked wholly outside, to slide in later, is not shown).
TEST_F(LayoutFitTest, NoButtonOfAScreenRunsOverTheEdge)
{
    struct Screen
    {
        const char* name;
        std::function<pf::Node*()> build;
    };
    ConditionItem tier;
    ConditionItem figures;
    // A new screen with buttons belongs in this table; its builder must return a layer without a
    // parent.
    const Screen screens[] = {
        {"home", [] { return ChooseMode::create(); }},
        {"hero choice", [] { return SelectRole::create(); }},
        {"upgrade", [] { return UpgradePanel::create(); }},
        {"stages", [] { return EntryScene::create(); }},
        {"shop", [] { return BrakmoorShop::create(); }},
        {"about", [] { return AboutPanel::create(); }},
        {"help", [] { return HelpPanel::create(); }},
        {"name", [] { return ChangeNameScene::create(); }},
        {"ranking", [] { return ranking(GlobalData::GAME_MODE_INFINITY); }},
        {"end of a versus run", [] { return ranking(GlobalData::GAME_MODE_VERSUS, 2); }},
        {"run", hud},
        {"pause", [] { return PausePanel::create(); }},
        {"quit", [] { return QuitPanel::create(); }},
        {"settings", [] { return SettingPanel::create(); }},
        {"failure", [] { return FailedPanel::create(); }},
        {"condition", [] { return ConditionPanel::create(); }},
        {"stage result", [&tier, &figures] { return resultPanel(tier, figures); }},
    };
    const pf::Rect screen(0.0f, 0.0f, 1280.0f, 720.0f);
    // Each screen is built once per side, as the layout may differ between them.
    for (const bool wolf : {false, true}) {
        for (const Screen& s : screens) {
            SCOPED_TRACE(std::string(s.name) + (wolf ? ", wolf side" : ", rabbit side"));
            // Must come before the build, so the screen is made for the side named in the trace.
            GlobalData::getInstance()->setWolfPlayer(wolf);
            pf::Node* layer = s.build();
            ASSERT_NE(layer, nullptr);
            const std::vector<Placed> placed = showSettled(layer);
            for (const Placed& p : placed) {
                // Only direct children of a button are checked, its face and its caption. Nodes
                // that a clipping window cuts and nodes that miss the screen are passed over.
                if (dynamic_cast<const pf::Button*>(p.node->getParent()) == nullptr || isClipped(p.node) ||
                    !overlaps(p.rect, screen))
                    continue;
                // What is left touches the screen, so it must lie on it entirely. A face from x
                // 1200 to 1282 fails, as 1282 is above 1281; one that starts at 1279.5 was already
                // skipped, as it shares less than the slack.
                const bool on = p.rect.getMinX() >= -kSlack && p.rect.getMaxX() <= screen.getMaxX() + kSlack &&
                                p.rect.getMinY() >= -kSlack && p.rect.getMaxY() <= screen.getMaxY() + kSlack;
                EXPECT_TRUE(on) << p.image << " at " << p.rect.getMinX() << "," << p.rect.getMinY() << " to "
                                << p.rect.getMaxX() << "," << p.rect.getMaxY();
            }
            layer->removeFromParentAndCleanup(true);
        }
    }
}
