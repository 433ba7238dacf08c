// Runs the desktop host as a child process for the host tests: its standard
// output and error are read line by line, and the test decides when it ends
// (waits for it, bounded, or kills it).
#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

class HostProcess
{
public:
    // Starts the host binary with `args`; started() tells whether it runs.
    explicit HostProcess(const std::vector<std::string>& args);
    ~HostProcess();
    HostProcess(const HostProcess&) = delete;
    HostProcess& operator=(const HostProcess&) = delete;

    bool started() const { return m_pid > 0; }

    // Reads output until a line containing `text` arrives (true) or the output
    // ends or the deadline passes (false).
    bool waitForLine(const std::string& text, std::chrono::steady_clock::time_point deadline);
    void kill();
    // Reads the rest of the output and reaps the child within `seconds`. The exit
    // status, 128 + signal for a signal, or -1 when it did not end in time (it is
    // then killed).
    int wait(double seconds);

    const std::vector<std::string>& lines() const { return m_lines; }
    // The whole host binary path the tests run.
    static std::string binary();

private:
    // One read of at most `timeoutMs`; false once the output has ended.
    bool readSome(int timeoutMs);

    pid_t m_pid = -1;
    int m_out = -1;
    std::string m_partial;
    std::vector<std::string> m_lines;
    int m_status = -1;
};
