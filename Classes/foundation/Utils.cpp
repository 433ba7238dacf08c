/*
 * Gathers stateless helpers for clock readings, stepped motion, text and UTF-8 handling, typed
 * reads from string maps, XML lookup, sound, random numbers and sprite animations. Most functions
 * are thin layers over a few private primitives: the calendar functions go through localTm, the
 * text limits through the UTF-8 classifiers, and the random ranges through drawUnit. The sound
 * functions ask GlobalData's music or sound setting on every call before they reach a player. Bad
 * input generally gives a default, a null pointer, -1 or the unchanged argument instead of an
 * error.
 */
#include "foundation/Utils.h"

#include <chrono>
#include <climits>
#include <cstdint>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <algorithm>

#include <tinyxml2.h>

#include "data/GlobalData.h"
#include "platform/audio/AudioEngine.h"
#include "platform/audio/EffectPlayer.h"
#include "platform/base/Random.h"
#include "platform/base/Ref.h"
#include "platform/nodes/Animate.h"
#include "platform/nodes/Animation.h"
#include "platform/nodes/SpriteFrameCache.h"
#include "platform/scene/Node.h"

namespace {

const char kHex[] = "0123456789abcdef";

// Standard decimal conversion (blanks, sign, digits; garbage gives 0),
// clamped to the int range instead of overflowing.
int toInt(const char* text)
{
    // Where long is no wider than int the two comparisons below never hold, but strtol itself
    // already saturates at the limits of long, so the result is clamped either way.
    const long v = std::strtol(text, nullptr, 10);
    if (v > INT_MAX)
        return INT_MAX;
    if (v < INT_MIN)
        return INT_MIN;
    return static_cast<int>(v);
}

// localtime_r fills the caller's own struct, so a result is not overwritten by a later call as it
// would be with localtime's shared buffer.
std::tm localTm(std::time_t t)
{
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm;
}

bool isContinuationByte(unsigned char c)
{
    return (c & 0xC0) == 0x80;
}

// A lead byte (or plain ASCII) starts a character; continuation bytes and the
// two bytes that can never start one (0xFE, 0xFF) do not.
bool startsCharacter(unsigned char c)
{
    return c < 0x80 || (!isContinuationByte(c) && c < 0xFE);
}

const char* const kReplacementCharacter = "\xEF\xBF\xBD";  // U+FFFD

// Length of the valid sequence starting at text[i] and its code point, or 0.
size_t decodeUtf8(const std::string& text, size_t i, uint32_t& codePoint)
{
    // The caller passes an i below text.size(). Bytes are read as unsigned because a plain char
    // may be negative and would fail the range comparisons below.
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    size_t length = 0;
    uint32_t value = 0;
    uint32_t minimum = 0;
    if (lead < 0x80) {
        codePoint = lead;
        // 0xC0 and 0xC1 are left out of the next range since they could only begin overlong forms
        // of ASCII; leads above 0xF4 would pass U+10FFFF.
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1F;
        minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0F;
        minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07;
        minimum = 0x10000;
    } else {
        return 0;
    }
    // Checked before any continuation byte is read, so a sequence cut off by the end of the text
    // counts as invalid.
    if (i + length > text.size())
        return 0;
    for (size_t k = 1; k < length; ++k) {
        const unsigned char next = byte(i + k);
        if ((next & 0xC0) != 0x80)
            return 0;
        // Each continuation byte adds six bits. For E2 82 AC the value goes from 0x2 to 0x82 to
        // 0x20AC, the euro sign.
        value = (value << 6) | (next & 0x3F);
    }
    // The minimum rejects overlong forms: E0 80 80 decodes to 0, below 0x800. Surrogate halves are
    // not characters in UTF-8 and are refused too.
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return 0;
    codePoint = value;
    return length;
}

// Covers the ASCII controls, DEL and the range U+0080 to U+009F. It takes a decoded code point,
// not a raw byte, because bytes 0x80 to 0x9F also occur inside ordinary characters.
bool isControlCharacter(uint32_t codePoint)
{
    return codePoint < 0x20 || (codePoint >= 0x7F && codePoint <= 0x9F);
}

// A text that lives in the autorelease pool until the end of the frame.
class PooledText : public pf::Ref
{
public:
    explicit PooledText(std::string t) : text(std::move(t)) {}
    std::string text;
};

// Uniform in [0, 1).
double drawUnit()
{
    // A draw of exactly 1 is thrown away and repeated, since randomInt relies on the open upper
    // end to stay within its range.
    float r = pf::Random::next01();
    while (r >= 1.0f)
        r = pf::Random::next01();
    return static_cast<double>(r);
}

} // namespace

// ---------------------------------------------------------------------------
// Time

int getUtcTimeInSeconds()
{
    return static_cast<int>(std::time(nullptr));
}

// Fills `out` with the full year and a month from 1 to 12, so March 2024 gives 2024 and 3 where
// the C library has 124 and 2. Such a struct must not go back to mktime or strftime unadjusted.
// The returned seconds are for the same instant as the fields.
int getDateInfo(std::tm& out)
{
    const std::time_t now = std::time(nullptr);
    out = localTm(now);
    out.tm_year += 1900;
    out.tm_mon += 1;
    return static_cast<int>(now);
}

int localTimeInSecondsAt(std::time_t utcSeconds)
{
    const std::tm tm = localTm(utcSeconds);
    const long long t = static_cast<long long>(utcSeconds);
    const long long dayStart = t - (t % 86400);
    return static_cast<int>(dayStart + tm.tm_hour * 3600 + tm.tm_min * 60 + tm.tm_sec);
}

int localDayAt(std::time_t utcSeconds)
{
    return localTimeInSecondsAt(utcSeconds) / 86400;
}

int getLocalTimeInSeconds()
{
    return localTimeInSecondsAt(std::time(nullptr));
}

int getLocalDay()
{
    return localDayAt(std::time(nullptr));
}

// Gives only the position within the current second, 0 to 999999. It wraps every second, so the
// difference of two readings can be negative.
double getCurrentMicroSec()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const long long us = std::chrono::duration_cast<std::chrono::microseconds>(now).count();
    return static_cast<double>(us % 1000000);
}

int getNowsecond()
{
    const std::tm tm = localTm(std::time(nullptr));
    return tm.tm_hour * 3600 + tm.tm_min * 60 + tm.tm_sec;
}

// ---------------------------------------------------------------------------
// Motion

float closeToValue(float& value, float target, float speed, float dt)
{
    if (value == target || speed == 0.0f)
        return value;
    const float step = std::fabs(speed * dt);
    const float distance = std::fabs(target - value);
    // Once the remaining distance is no more than a step, the target is assigned exactly; this
    // prevents overshooting and lets callers compare for equality to detect arrival.
    if (distance > step)
        value += target > value ? step : -step;
    else
        value = target;
    return value;
}

// ---------------------------------------------------------------------------
// Text

void splitString(std::vector<std::string>& out, const std::string& text, const char* separator, bool skipEmpty)
{
    const size_t sepLength = separator ? std::strlen(separator) : 0;
    if (sepLength == 0) {
        // Searching for an empty separator would match everywhere without advancing.
        if (!(skipEmpty && text.empty()))
            out.push_back(text);
        return;
    }
    size_t start = 0;
    while (true) {
        const size_t at = text.find(separator, start, sepLength);
        const size_t end = at == std::string::npos ? text.size() : at;
        if (!(skipEmpty && end == start))
            out.push_back(text.substr(start, end - start));
        if (at == std::string::npos)
            return;
        start = at + sepLength;
    }
}

// Escapes only spaces and non-ASCII bytes, so "é" becomes "%c3%a9". Characters such as '%', '&'
// and '?' pass unchanged: existing escapes survive, but a value containing them is not encoded as
// a single query parameter.
std::string utf8ToUrl(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if (c >= 0x80) {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        } else if (c == ' ') {
            out += "%20";
        } else {
            out += ch;
        }
    }
    return out;
}

// Counts starting bytes without validating sequences: a truncated sequence still counts as one, a
// stray continuation byte as none. cleanServerName counts differently, by decoding.
int calcCharsOfUtf8(const std::string& text)
{
    int count = 0;
    for (const char ch : text) {
        if (startsCharacter(static_cast<unsigned char>(ch)))
            ++count;
    }
    return count;
}

// A negative maxChars lifts the character limit, while the byte limit still holds. Dropped control
// characters use up neither limit.
std::string cleanServerName(const std::string& raw, int maxChars)
{
    std::string out;
    int chars = 0;
    size_t i = 0;
    while (i < raw.size() && (maxChars < 0 || chars < maxChars)) {
        uint32_t codePoint = 0;
        const size_t length = decodeUtf8(raw, i, codePoint);
        const bool valid = length > 0;
        // The replacement takes three bytes in place of one bad byte, so the output can outgrow
        // the input and the limit must be tested against this width.
        const size_t width = valid ? length : std::strlen(kReplacementCharacter);
        if (valid && isControlCharacter(codePoint)) {
            i += length;
            continue;
        }
        // Stops before a character that would not fit whole, so the result never ends in a partial
        // sequence.
        if (out.size() + width > kMaxServerNameBytes)
            break;
        if (valid)
            out.append(raw, i, length);
        else
            out += kReplacementCharacter;
        ++chars;
        // After a bad byte only that byte is skipped, so decoding resumes at the next one and a
        // valid character right behind it is kept.
        i += valid ? length : 1;
    }
    return out;
}

// A shortened text keeps maxChars - 1 characters and then the whole suffix, whatever its length:
// "abcdef" with 4 and ".." gives "abc..". A limit of zero or less means no shortening.
std::string omitUtf8String(const std::string& text, int maxChars, const std::string& suffix)
{
    if (maxChars <= 0 || calcCharsOfUtf8(text) <= maxChars)
        return text;
    // Cut before the lead byte of character number maxChars (counting from 1).
    int seen = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (!startsCharacter(static_cast<unsigned char>(text[i])))
            continue;
        if (seen == maxChars - 1)
            return text.substr(0, i) + suffix;
        ++seen;
    }
    return text;
}

// Pads with leading zeros but never cuts: 7 at width 3 gives "007", 1234 at width 3 stays "1234".
std::string formatNum(unsigned int number, int width)
{
    char digits[16];
    std::snprintf(digits, sizeof digits, "%u", number);
    std::string out(digits);
    if (width > 0 && out.size() < static_cast<size_t>(width))
        out.insert(0, static_cast<size_t>(width) - out.size(), '0');
    return out;
}

std::string IntToString(int value)
{
    char digits[16];
    std::snprintf(digits, sizeof digits, "%d", value);
    return digits;
}

// The pointer refers to text inside the pooled object, so a caller that needs it after the pool
// releases that object must copy it.
const char* IntToChar(int value)
{
    PooledText* pooled = new PooledText(IntToString(value));
    pooled->autorelease();
    return pooled->text.c_str();
}

// ---------------------------------------------------------------------------
// String maps

int getInt(const StringMap& map, const char* key, int defaultValue)
{
    if (key == nullptr)
        return defaultValue;
    const auto it = map.find(key);
    return it == map.end() ? defaultValue : toInt(it->second.c_str());
}

float getFloat(const StringMap& map, const char* key, float defaultValue)
{
    if (key == nullptr)
        return defaultValue;
    const auto it = map.find(key);
    return it == map.end() ? defaultValue : std::strtof(it->second.c_str(), nullptr);
}

std::string getString(const StringMap& map, const char* key, const std::string& defaultValue)
{
    if (key == nullptr)
        return defaultValue;
    const auto it = map.find(key);
    return it == map.end() ? defaultValue : it->second;
}

// ---------------------------------------------------------------------------
// XML

const tinyxml2::XMLElement* findXmlNode(const tinyxml2::XMLElement* element, const char* name, int index)
{
    if (element == nullptr || name == nullptr)
        return nullptr;
    int remaining = index < 0 ? 0 : index;
    for (const tinyxml2::XMLElement* child = element->FirstChildElement(name); child != nullptr;
         child = child->NextSiblingElement(name)) {
        if (remaining-- == 0)
            return child;
    }
    return nullptr;
}

tinyxml2::XMLElement* findXmlNode(tinyxml2::XMLElement* element, const char* name, int index)
{
    return const_cast<tinyxml2::XMLElement*>(
        findXmlNode(static_cast<const tinyxml2::XMLElement*>(element), name, index));
}

// Descends one level per name, applying the same index at each level: {"a", "b"} with index 1
// finds the second b inside the second a. An empty path returns the element itself.
const tinyxml2::XMLElement* findNode(const tinyxml2::XMLElement* element, const std::vector<std::string>& path,
                                     int index)
{
    const tinyxml2::XMLElement* node = element;
    for (const std::string& name : path) {
        node = findXmlNode(node, name.c_str(), index);
        if (node == nullptr)
            return nullptr;
    }
    return node;
}

tinyxml2::XMLElement* findNode(tinyxml2::XMLElement* element, const std::vector<std::string>& path, int index)
{
    return const_cast<tinyxml2::XMLElement*>(
        findNode(static_cast<const tinyxml2::XMLElement*>(element), path, index));
}

// ---------------------------------------------------------------------------
// Sound

int playBackgroundMusic(const std::string& file, bool loop)
{
    if (GlobalData::getInstance()->getEnableMusic() < 1)
        return -1;
    return pf::AudioEngine::play(file, loop, 1.0f);
}

// The loop argument is ignored and the sound plays once; playSoundEffect1 honours it, and plays
// through EffectPlayer instead of AudioEngine.
int playSoundEffect(const char* file, bool /*loop*/)
{
    if (file == nullptr || GlobalData::getInstance()->getEnableSound() < 1)
        return -1;
    return pf::AudioEngine::play(file, false, 1.0f);
}

int playSoundEffect1(const char* file, bool loop)
{
    if (file == nullptr || GlobalData::getInstance()->getEnableSound() < 1)
        return -1;
    return pf::EffectPlayer::getInstance()->playEffect(file, loop, 1.0f, 0.0f, 1.0f);
}

// ---------------------------------------------------------------------------
// Engine conveniences

int randomInt(int a, int b)
{
    if (a > b)
        std::swap(a, b);
    // Floor, not truncation, keeps negative ranges inside [a, b].
    const double v = std::floor((static_cast<double>(b) - a + 1.0) * drawUnit() + a);
    return static_cast<int>(std::min(v, static_cast<double>(b)));
}

float randomFloat(float a, float b)
{
    return static_cast<float>((static_cast<double>(b) - a) * drawUnit() + a);
}

// Sums plain positions from the node upwards, stopping before the first node with the tag, or
// after the topmost one if none has it. Scale, rotation and anchor points play no part.
pf::Vec2 convertToRootSpace(pf::Node* node, const pf::Vec2& point, int tag)
{
    pf::Vec2 result = point;
    for (pf::Node* n = node; n != nullptr && n->getTag() != tag; n = n->getParent())
        result = result + n->getPosition();
    return result;
}

// lastIndex is inclusive. The pattern must take one int, the frame index, when mode is 111, and
// otherwise two, mode first and then the index.
pf::Animate* Creat_Action(const char* pattern, int lastIndex, int mode)
{
    if (pattern == nullptr)
        return nullptr;
    std::vector<pf::SpriteFrame*> frames;
    for (int i = 0; i <= lastIndex; ++i) {
        char name[256];
        if (mode == 111)
            std::snprintf(name, sizeof name, pattern, i);
        else
            std::snprintf(name, sizeof name, pattern, mode, i);
        // A name without a frame is skipped, so gaps in the numbering shorten the animation
        // instead of failing it.
        if (pf::SpriteFrame* frame = pf::SpriteFrameCache::getInstance()->getSpriteFrameByName(name))
            frames.push_back(frame);
    }
    pf::Animation* animation = pf::Animation::createWithSpriteFrames(frames, 0.15f, 1);
    return animation ? pf::Animate::create(animation) : nullptr;
}
