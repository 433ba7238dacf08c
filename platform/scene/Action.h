// Base of every action: a timed change applied to one target node, stepped by
// the ActionRunner. An action instance runs on one target at a time; use clone()
// to run the same change elsewhere. clone() and reverse() return autoreleased
// objects; reverse() of an action that cannot be reversed logs and returns null.
#pragma once

#include "platform/base/Ref.h"

namespace pf {

class Node;

class Action : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    ~Action() override;

    virtual Action* clone() const = 0;
    virtual Action* reverse() const;

    // Binds the target and resets progress; called by the runner when it starts.
    virtual void startWithTarget(Node* target);
    // Called once when the action has finished or is stopped on purpose.
    virtual void stop();
    // Advances by dt seconds of frame time.
    virtual void step(float dt);
    // Applies progress t (0 start, 1 end; an ease may go beyond).
    virtual void update(float t);
    virtual bool isDone() const;

    Node* getTarget() const { return m_target; }
    void setTarget(Node* target) { m_target = target; }
    Node* getOriginalTarget() const { return m_originalTarget; }
    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

protected:
    Action() = default;

    Node* m_target = nullptr;
    Node* m_originalTarget = nullptr;
    int m_tag = INVALID_TAG;
};

} // namespace pf
