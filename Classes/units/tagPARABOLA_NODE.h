// One planned jump segment in design pixels: take-off (x0, y0), landing (x1, y1).
// Also the payload of the tutorial's path drawing.
#pragma once

#include <vector>

struct tagPARABOLA_NODE
{
    tagPARABOLA_NODE() = default;
    tagPARABOLA_NODE(float x0_, float y0_, float x1_, float y1_) : x0(x0_), y0(y0_), x1(x1_), y1(y1_) {}

    float x0 = 0.0f;
    float y0 = 0.0f;
    float x1 = 0.0f;
    float y1 = 0.0f;
};

// The tutorial's path payload: user data of GUIDE_DRAW_SHOW points at one of
// these (two arcs); the second parameter at a pf::Vec2 (horizontal speed, gravity).
using tagPARABOLA_LIST = std::vector<tagPARABOLA_NODE*>;
