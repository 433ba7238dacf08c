/*
 * Gathers the entries of property lists, read through FileSystem, in one map and answers lookups
 * from it.
 */
#include "platform/io/Configuration.h"

#include "platform/base/Log.h"
#include "platform/io/FileSystem.h"
#include "platform/scene/Engine.h"

namespace pf {

namespace {

std::unique_ptr<Configuration> s_configuration;

} // namespace

Configuration* Configuration::getInstance()
{
    if (!s_configuration) {
        s_configuration.reset(new Configuration());
        // Registered once, with the creation. A reset empties the map but keeps the object, so
        // pointers from getInstance() stay valid.
        Engine::addResetHook("pf.Configuration", [] { Configuration::getInstance()->resetForTests(); });
    }
    return s_configuration.get();
}

bool Configuration::loadConfigFile(const std::string& path)
{
    ValueMap loaded = FileSystem::getInstance()->getValueMapFromFile(path);
    if (loaded.empty()) {
        logWarn("Configuration: '%s' gave no dictionary", path.c_str());
        return false;
    }
    // Only the top level is merged: a nested dictionary under an equal key is replaced whole, and
    // keys that only the earlier one had are gone.
    for (auto& entry : loaded)
        m_values[entry.first] = std::move(entry.second);
    return true;
}

Value Configuration::getValue(const std::string& key, const Value& defaultValue) const
{
    const auto it = m_values.find(key);
    return it != m_values.end() ? it->second : defaultValue;
}

void Configuration::resetForTests()
{
    m_values.clear();
}

} // namespace pf
