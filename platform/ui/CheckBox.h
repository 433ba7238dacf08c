// A check box: background, selected (pressed) background, check mark, disabled
// background and disabled check mark, each a Sprite child. A release inside toggles
// the selection; the selection callback, then ENDED and the click, all see the new
// state. The content size is the background's size, and that is what is hit-tested.
#pragma once

#include "platform/ui/Widget.h"

#include <functional>
#include <string>

namespace pf {

class Sprite;

class CheckBox : public Widget {
public:
    enum class EventType { SELECTED, UNSELECTED };
    using SelectCallback = std::function<void(Ref*, EventType)>;

    // An empty image name means none for that part. Autoreleased; null when init
    // fails (a missing image does not fail it).
    static CheckBox* create();
    static CheckBox* create(const std::string& background, const std::string& backgroundSelected,
                            const std::string& cross, const std::string& backgroundDisabled,
                            const std::string& crossDisabled, TextureResType type = TextureResType::LOCAL);

    bool init() override;
    virtual bool init(const std::string& background, const std::string& backgroundSelected,
                      const std::string& cross, const std::string& backgroundDisabled,
                      const std::string& crossDisabled, TextureResType type);
    void loadTextures(const std::string& background, const std::string& backgroundSelected,
                      const std::string& cross, const std::string& backgroundDisabled,
                      const std::string& crossDisabled, TextureResType type = TextureResType::LOCAL);

    // Changes the state without calling the selection callback.
    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    // One callback; a new one replaces the old.
    void addEventListener(const SelectCallback& callback) { m_selectCallback = callback; }

    // Never null after init.
    Sprite* getRendererBackground() const { return m_background; }
    Sprite* getRendererBackgroundSelected() const { return m_backgroundSelected; }
    Sprite* getRendererFrontCross() const { return m_cross; }
    Sprite* getRendererBackgroundDisabled() const { return m_backgroundDisabled; }
    Sprite* getRendererFrontCrossDisabled() const { return m_crossDisabled; }

protected:
    CheckBox() = default;

    void releaseUpEvent() override;
    void onPressStateChangedToNormal() override;
    void onPressStateChangedToPressed() override;
    void onPressStateChangedToDisabled() override;

private:
    // Shows the given background and, when selected, the given mark.
    void showParts(Sprite* background, Sprite* cross);

    Sprite* m_background = nullptr; // children of the check box
    Sprite* m_backgroundSelected = nullptr;
    Sprite* m_cross = nullptr;
    Sprite* m_backgroundDisabled = nullptr;
    Sprite* m_crossDisabled = nullptr;
    bool m_backgroundSelectedLoaded = false;
    bool m_backgroundDisabledLoaded = false;
    bool m_crossDisabledLoaded = false;
    bool m_selected = false;
    SelectCallback m_selectCallback;
};

} // namespace pf
