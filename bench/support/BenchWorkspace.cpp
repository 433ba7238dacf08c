/*
 * Points the file system at a fresh folder before the log is filtered and the view set up, then on
 * destruction resets the game before that folder goes.
 */
#include "support/BenchWorkspace.h"

#include <cstdio>

#include "platform/io/FileSystem.h"
#include "platform/base/Log.h"
#include "support/GameTestSupport.h"

BenchWorkspace::BenchWorkspace(const std::string& name)
{
    m_root = GameTestSupport::makeTempFolder("bench-" + name);
    m_folder = m_root + "/";
    pf::FileSystem* files = pf::FileSystem::getInstance();
    files->setAssetRoot(ZORVANE_RESOURCES);
    files->setWritablePath(m_folder);
    quietLog();
    GameTestSupport::useDesignView();
}

BenchWorkspace::~BenchWorkspace()
{
    GameTestSupport::resetAll();
    GameTestSupport::removeFolder(m_root);
}

void BenchWorkspace::quietLog()
{
    // The sink captures nothing, so it stays usable after the workspace is gone.
    pf::setLogSink([](pf::LogLevel level, const std::string& line) {
        if (level == pf::LogLevel::Error)
            std::fprintf(stderr, "%s\n", line.c_str());
    });
}
