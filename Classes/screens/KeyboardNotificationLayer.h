// A screen layer that also hears the soft keyboard: it tracks a list of text
// nodes, attaches the keyboard to the one tapped and detaches it from the others,
// and moves its content up when the keyboard would cover the tapped node. Touches
// are heard, never swallowed. Game thread only.
#pragma once

#include "SceneLayerBase.h"
#include "platform/input/TextInputClient.h"

#include <vector>

namespace pf {
class Touch;
class TouchListener;
}

class KeyboardNotificationLayer : public SceneLayerBase, public pf::TextInputClient
{
public:
    bool init() override;
    // Null and nodes already tracked are ignored. Not owned: a tracked node is a
    // descendant of the layer.
    void addTrackNode(pf::Node* node);
    // Clicked: the node (a text field) takes the keyboard; else it lets go.
    virtual void onClickTrackNode(pf::Node* node, bool clicked);
    // Moves every child up so the selected node clears the keyboard; nothing
    // moves them back when it hides.
    void keyboardWillShow(pf::KeyboardNotificationInfo& info) override;

    virtual bool onTouchBegan(pf::Touch* touch, pf::Event* event);
    virtual void onTouchEnded(pf::Touch* touch, pf::Event* event);

    // A node's rectangle in the layer: its content size centred on its anchor.
    pf::Rect getRectInLayer(const pf::Node* node) const;
    pf::Node* getSelectedNode() const { return m_selectedNode; }
    const std::vector<pf::Node*>& getTrackNodes() const { return m_trackNodes; }

protected:
    KeyboardNotificationLayer() = default;
    ~KeyboardNotificationLayer() override;

private:
    pf::Node* m_selectedNode = nullptr;
    pf::Vec2 m_touchStart;
    std::vector<pf::Node*> m_trackNodes;
    pf::TouchListener* m_touchListener = nullptr;
};
