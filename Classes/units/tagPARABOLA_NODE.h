// One planned jump segment of a unit: take-off (x0, y0) and landing (x1, y1), px.
#pragma once

struct tagPARABOLA_NODE
{
    tagPARABOLA_NODE() = default;
    tagPARABOLA_NODE(float x0, float y0, float x1, float y1) : x0(x0), y0(y0), x1(x1), y1(y1) {}

    float x0 = 0.0f;
    float y0 = 0.0f;
    float x1 = 0.0f;
    float y1 = 0.0f;
};
