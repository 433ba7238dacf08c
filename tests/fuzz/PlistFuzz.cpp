// The property-list reader on any text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/io/PlistReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    pf::ValueMap map = pf::PlistReader::parseMap(text);
    pf::ValueList list = pf::PlistReader::parseList(text);
    // Both sizes are read so that the parsed results count as used, while the factor 0 keeps the
    // return value libFuzzer expects.
    return static_cast<int>(map.size() + list.size()) * 0;
}
