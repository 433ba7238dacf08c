// The global configuration dictionary: loaded from property lists at start-up
// and kept for the rest of the run. Singleton, game thread only.
#pragma once

#include "platform/base/Value.h"

#include <memory>
#include <string>

namespace pf {

class Configuration {
public:
    static Configuration* getInstance();

    // Merges the top-level dictionary of a plist (asset path or absolute) into the
    // configuration; later loads override equal keys. False when the file gives
    // no dictionary (the configuration is left as it was).
    bool loadConfigFile(const std::string& path);

    // The value stored under key, else the default.
    Value getValue(const std::string& key, const Value& defaultValue = Value()) const;
    // Every key and its value.
    const ValueMap& getValues() const { return m_values; }

    // Forgets every key.
    void resetForTests();

private:
    Configuration() = default;

    ValueMap m_values;
};

} // namespace pf
