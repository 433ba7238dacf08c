// What every benchmark of the game stands on: a temporary data folder as the
// writable folder and device storage, the game's Resources as the asset root, the
// 1280 x 720 view, a quiet log. The destructor resets every game singleton and the
// engine (without saving) and removes the folder.
#pragma once

#include <string>

class BenchWorkspace
{
public:
    explicit BenchWorkspace(const std::string& name);
    ~BenchWorkspace();
    BenchWorkspace(const BenchWorkspace&) = delete;
    BenchWorkspace& operator=(const BenchWorkspace&) = delete;

    // The data folder, with a trailing "/".
    const std::string& folder() const { return m_folder; }

    // Log lines below errors go nowhere: a run logs missing art on every frame.
    static void quietLog();

private:
    std::string m_root;
    std::string m_folder;
};
