// The badge over a versus rival's head: the rival's name in red and its rank
// mark. The name comes from the game server, so it is shown as plain label text
// after sanitizeName; nothing else reads it.
#pragma once

#include <string>

namespace pf {
class Node;
class Sprite;
}
class RecordItem;

class RivalTitleBadge
{
public:
    enum RANK_MARK_ENUM
    {
        RANK_MARK_NONE = 0,
        RANK_MARK_PICTURE = 1,  // text: the picture file
        RANK_MARK_NUMBER = 2,   // text: the rank in decimal, for the bitmap font
    };
    struct tagRANK_MARK
    {
        int kind = RANK_MARK_NONE;
        std::string text;
    };

    static constexpr int kMaxNameChars = 16;
    static constexpr int kTopNumberedRank = 99999999;
    static constexpr float kNameFontSize = 40.0f;
    static constexpr float kNameY = 40.0f;
    static const char* const kRankFont;  // "fonts/Num2.fnt"

    RivalTitleBadge() = delete;

    // 2 second, 3 third, any other rank up to 3 champion; 4 .. 99999999 the
    // number; above that (the built-in rival) no mark.
    static tagRANK_MARK rankMark(int rank);
    // Valid UTF-8 (each bad byte becomes U+FFFD), without control characters,
    // cut to kMaxNameChars characters.
    static std::string sanitizeName(const std::string& raw);
    // An autoreleased empty sprite holding the name label (system font, size 40,
    // red, at y 40) and the rank mark at its origin. A mark picture that cannot
    // be made is left out.
    static pf::Sprite* create(const RecordItem& record);
    // Stops the badge's actions, puts its scale back to 1 and runs for ever a
    // scale by 1.2 over 0.5 s eased sine-in, then its reverse eased sine-out.
    static void runPulse(pf::Node* badge);
    // The versus rival's badge in `slot` over `parent` at height y: shown made
    // from the rival record when absent, then pulsing; hidden removes it and
    // clears the slot. The parent owns the badge; the slot is a weak reference.
    static void showOver(pf::Node* parent, pf::Sprite*& slot, float y, bool show);
};
