// The newcomer notice: a modal page shown by the home screen to a player who has
// not got through the jump tutorial. Its confirm sends NEWER_TASK_HIDE and the
// notice goes 0.1 s later.
#pragma once

#include "SpriteBase.h"

namespace pf {
class Button;
class Ref;
}

class NewerTask : public SpriteBase
{
public:
    // Autoreleased; null when init fails. Placed at (0, 0) of the home layer.
    static NewerTask* create();
    bool init() override;
    void onClickCloseBtnHandler(pf::Ref* sender);
    void delayRemoveThis(float dt);
    pf::Button* getConfirmButton() const { return m_confirmButton; }

protected:
    NewerTask() = default;
    ~NewerTask() override = default;

private:
    pf::Button* m_confirmButton = nullptr;
};
