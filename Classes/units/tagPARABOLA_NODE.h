// One planned jump segment in design pixels: take-off (x0, y0), landing (x1, y1).
// Also the payload of the tutorial's path drawing.
#pragma once

struct tagPARABOLA_NODE
{
    tagPARABOLA_NODE() = default;
    tagPARABOLA_NODE(float x0_, float y0_, float x1_, float y1_) : x0(x0_), y0(y0_), x1(x1_), y1(y1_) {}

    float x0 = 0.0f;
    float y0 = 0.0f;
    float x1 = 0.0f;
    float y1 = 0.0f;
};
