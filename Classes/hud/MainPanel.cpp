#include "hud/MainPanel.h"

#include "platform/Node.h"

pf::Node* MainPanel::s_pEffectLayer = nullptr;

void MainPanel::setEffectLayer(pf::Node* layer)
{
    if (layer == s_pEffectLayer)
        return;
    if (layer)
        layer->retain();
    if (s_pEffectLayer)
        s_pEffectLayer->release();
    s_pEffectLayer = layer;
}
