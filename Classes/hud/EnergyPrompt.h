// The short prompt a panel pops up when a run is refused (too little energy) or a
// stage is not there yet: a picture that grows from 0.1 to its size while it
// rises 200 px (both 0.5 s, back-out), stays 2 s and goes. Optionally it stands
// over a modal backdrop that takes every touch meanwhile.
#pragma once

#include <cstdint>

namespace pf {
class Node;
}

class EnergyPrompt
{
public:
    static const char* const kEnergyImage;  // "Images/ui/textSpiritPrompt.png"

    struct tagPROMPT_ARGS
    {
        const char* image;
        float x;
        float y;
        float finalScale;
        bool backdrop;
        uint8_t backdropOpacity;
    };

    // The energy prompt of the run panels: the picture at the design centre.
    static tagPROMPT_ARGS energy(bool withBackdrop, uint8_t backdropOpacity = 192);

    // Removes the prompt that `slot` names (made by an earlier call), then adds a
    // new one to `parent` at z and stores it in `slot`; the slot is cleared when
    // the prompt goes. The slot must live as long as `parent` (a member of the
    // parent or of its owner): the prompt is a child of the parent and dies with it.
    static pf::Node* show(pf::Node* parent, int z, const tagPROMPT_ARGS& args, pf::Node*& slot);
    // Stops and removes the prompt in the slot, if any.
    static void remove(pf::Node*& slot);
};
