/*
 * Spawns the host with its standard output and error joined into one pipe, then collects that pipe
 * as lines while watching for the child's exit. The read step, shared by the waiting methods, is
 * bounded by a timeout, so one thread can alternate between draining output and polling the
 * process. An exit status of -1 in the state means the child has not been reaped yet.
 */
#include "HostProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

extern char** environ;

std::string HostProcess::binary()
{
    return ZORVANE_HOST_BINARY;
}

HostProcess::HostProcess(const std::vector<std::string>& args)
{
    int fds[2];
    // On failure the pid stays -1, so started() is false and wait() returns -1 at once.
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copies made by dup2 lose the close-on-exec flag, so the child keeps descriptors 1 and 2
    // but not the original pipe ends.
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 2);
    std::vector<std::string> all{binary()};
    all.insert(all.end(), args.begin(), args.end());
    // The pointers refer into the strings of `all`, which must be complete by now: a later
    // insertion could move them.
    std::vector<char*> argv;
    for (std::string& a : all)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0)
        m_pid = pid;
    // The parent's write end has to be closed as well, or the read end would never report end of
    // file.
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    m_out = fds[0];
}

HostProcess::~HostProcess()
{
    // Only a child not yet reaped is killed; the wait then collects it so that no zombie stays
    // behind.
    if (m_pid > 0 && m_status < 0) {
        kill();
        wait(10.0);
    }
    if (m_out >= 0)
        ::close(m_out);
}

bool HostProcess::readSome(int timeoutMs)
{
    if (m_out < 0)
        return false;
    pollfd p{m_out, POLLIN, 0};
    const int ready = ::poll(&p, 1, timeoutMs);
    // A timeout or an interrupted poll returns true, since the output is still open.
    if (ready <= 0)
        return ready == 0 || errno == EINTR;
    char buffer[4096];
    const ssize_t n = ::read(m_out, buffer, sizeof buffer);
    if (n <= 0) {
        // The last line may lack a newline; it is kept as a line of its own.
        if (!m_partial.empty())
            m_lines.push_back(m_partial);
        m_partial.clear();
        ::close(m_out);
        m_out = -1;
        return false;
    }
    m_partial.append(buffer, static_cast<size_t>(n));
    size_t newline;
    while ((newline = m_partial.find('\n')) != std::string::npos) {
        m_lines.push_back(m_partial.substr(0, newline));
        m_partial.erase(0, newline + 1);
    }
    return true;
}

bool HostProcess::waitForLine(const std::string& text, std::chrono::steady_clock::time_point deadline)
{
    // Starts from the first stored line on each call, so text that arrived earlier also matches.
    size_t checked = 0;
    for (;;) {
        for (; checked < m_lines.size(); ++checked)
            if (m_lines[checked].find(text) != std::string::npos)
                return true;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || !readSome(static_cast<int>(left.count())))
            return false;
    }
}

void HostProcess::kill()
{
    if (m_pid > 0 && m_status < 0)
        ::kill(m_pid, SIGKILL);
}

int HostProcess::wait(double seconds)
{
    if (m_pid <= 0)
        return -1;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // Once set, the status is kept, and a later call does not wait again for a pid already reaped.
    while (m_status < 0) {
        int raw = 0;
        const pid_t done = ::waitpid(m_pid, &raw, WNOHANG);
        if (done == m_pid) {
            // Exit code 2 gives 2; death by SIGKILL, signal 9, gives 137.
            m_status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
            break;
        }
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, &raw, 0);
            m_status = 128 + SIGKILL;
            return -1;
        }
        // Drains the output meanwhile, so a chatty child never blocks on a full pipe.
        if (!readSome(20))
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Output can remain in the pipe after the exit. The limit matters when a descendant of the
    // child still holds the write end and end of file does not come.
    const auto drainUntil = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < drainUntil && readSome(200)) {
    }
    return m_status;
}
