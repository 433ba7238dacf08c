// The run HUD. For now only its effect layer: the screen-space layer that world
// objects move onto when they fly over the HUD.
#pragma once

namespace pf {
class Node;
}

class MainPanel
{
public:
    // Retains the layer (releasing the previous one); null clears it.
    static void setEffectLayer(pf::Node* layer);
    // The effect layer, or null while no HUD is up.
    static pf::Node* getEffectLayer() { return s_pEffectLayer; }

private:
    static pf::Node* s_pEffectLayer;
};
