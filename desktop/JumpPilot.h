// A pilot for unattended runs (the host's --autoplay and the whole-run tests):
// once per frame it looks at the running run layer and acts like a player's
// touch on the HUD: it takes off where the hero's jump plan (or, without one,
// the course ahead) asks for a jump, jumps again over a gap, answers the
// tutorial hints with their button, and taps the condition panel's start and the
// revive offer's button (once it is live) while those panels are shown. Reads
// game state only; acts only through the HUD and touches.
#pragma once

class JumpPilot
{
public:
    // Call after each engine step.
    void step();

    int getJumps() const { return m_nJumps; }
    int getHintsAnswered() const { return m_nHints; }
    int getStarts() const { return m_nStarts; }
    int getRevives() const { return m_nRevives; }

private:
    void press();
    void release();

    int m_nHoldFrames = 0;
    int m_nJumps = 0;
    int m_nHints = 0;
    int m_nStarts = 0;
    int m_nRevives = 0;
    bool m_bDown = false;
    bool m_bSecondUsed = false;
};
