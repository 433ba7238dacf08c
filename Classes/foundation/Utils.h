// Stateless helpers shared by the whole game: wall-clock day numbers, a float
// approach step, text splitting and UTF-8, string-map and XML lookups, and the
// three sound players that respect the player's music and sound switches.
#pragma once

#include <cstddef>
#include <ctime>
#include <map>
#include <string>
#include <vector>

#include "platform/base/Types.h"

namespace tinyxml2 {
class XMLElement;
}
namespace pf {
class Animate;
class Node;
}

// ---- Time (wall clock; the stepped frame clock is not involved) ----
int getUtcTimeInSeconds();
// Fills `out` with the local time now (full year, month 1..12); returns the UTC seconds.
int getDateInfo(std::tm& out);
// Start of the current UTC day plus the local time of day.
int getLocalTimeInSeconds();
// Days since the epoch; changes at 00:00 UTC. Every daily counter uses it.
int getLocalDay();
// Only the microsecond part (0..999999) of the current time.
double getCurrentMicroSec();
int getNowsecond();
// The same rules for a given UTC moment (the clock forms call these).
int localTimeInSecondsAt(std::time_t utcSeconds);
int localDayAt(std::time_t utcSeconds);

// ---- Motion ----
// Moves `value` toward `target` by |speed x dt|, landing on it when closer;
// nothing when already there or speed is 0. Returns the new value.
float closeToValue(float& value, float target, float speed, float dt);

// ---- Text ----
// Appends to `out` the pieces of `text` between occurrences of `separator`.
// With `skipEmpty` empty pieces are left out. A null or empty separator
// yields the whole text as one piece.
void splitString(std::vector<std::string>& out, const std::string& text, const char* separator, bool skipEmpty);
// Bytes >= 0x80 become "%xx" (lower-case hex), a blank "%20"; the rest is kept.
std::string utf8ToUrl(const std::string& text);
int calcCharsOfUtf8(const std::string& text);
// The first maxChars - 1 characters plus the suffix when the text is longer
// than maxChars (> 0) characters; otherwise the text unchanged.
std::string omitUtf8String(const std::string& text, int maxChars, const std::string& suffix);
// A name that came from the server, safe to keep, save and draw: valid UTF-8
// (each bad byte becomes U+FFFD), control characters dropped, at most
// `maxChars` characters (any number when negative) and kMaxServerNameBytes
// bytes, cut at a character boundary; the rest of `raw` is not read.
constexpr size_t kMaxServerNameBytes = 64;
std::string cleanServerName(const std::string& raw, int maxChars = -1);
// The number in decimal, left-padded with "0" to at least `width` characters.
std::string formatNum(unsigned int number, int width);
std::string IntToString(int value);
// The number as text owned by the engine's autorelease pool: valid until the
// end of the current frame; copy it to keep it.
const char* IntToChar(int value);

// ---- String-map lookups (attribute maps of the configuration readers) ----
using StringMap = std::map<std::string, std::string>;
int getInt(const StringMap& map, const char* key, int defaultValue);
float getFloat(const StringMap& map, const char* key, float defaultValue);
std::string getString(const StringMap& map, const char* key, const std::string& defaultValue);

// ---- XML ----
// The index-th (from 0; negative counts as 0) child element named `name`, or null.
tinyxml2::XMLElement* findXmlNode(tinyxml2::XMLElement* element, const char* name, int index);
const tinyxml2::XMLElement* findXmlNode(const tinyxml2::XMLElement* element, const char* name, int index);
// Applies findXmlNode along the path with the same index at every step; an
// empty path gives the element itself.
tinyxml2::XMLElement* findNode(tinyxml2::XMLElement* element, const std::vector<std::string>& path, int index);
const tinyxml2::XMLElement* findNode(const tinyxml2::XMLElement* element, const std::vector<std::string>& path,
                                     int index);

// ---- Sound (-1 and nothing played while the matching switch is off) ----
int playBackgroundMusic(const std::string& file, bool loop);
// Plays once at volume 1; the loop flag is ignored.
int playSoundEffect(const char* file, bool loop);
// Plays through the simple effect player (pitch 1, pan 0, gain 1).
int playSoundEffect1(const char* file, bool loop);

// ---- Engine conveniences ----
// A uniform integer in [a, b] (either order).
int randomInt(int a, int b);
// A uniform float in [a, b).
float randomFloat(float a, float b);
// Adds the positions of `node` and its ancestors up to, not including, the
// first one whose tag is `tag` (or up to the top).
pf::Vec2 convertToRootSpace(pf::Node* node, const pf::Vec2& point, int tag);
// An animation of the frames named by `pattern` for i = 0..lastIndex, 0.15 s
// each, played once. Mode 111 formats with i alone, any other with (mode, i).
pf::Animate* Creat_Action(const char* pattern, int lastIndex, int mode);
