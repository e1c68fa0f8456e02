// Stand-in for the maker's restart helper. Started detached by Restovane with Restovane's
// process id; waits for that process to end, then starts "Restovane" from its own folder,
// detached, with that folder as working folder. Appends one record to "Brisolet.log":
//
//     launch pid=<own pid>
//     arg=<first argument>
//     waited pid=<old pid> ended|timeout|none
//     started pid=<new pid>            (or: failed errno=<n>)
//     end
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <signal.h>
#include <string>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// How long the old process may take to shut down before the restart is given up.
const int kWaitLimitMs = 120000;
const int kPollMs = 100;

std::string programFolder()
{
    char buf[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", buf, sizeof(buf) - 1);
    if (n <= 0)
        return ".";
    const std::string path(buf, size_t(n));
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

std::string escaped(const char *text)
{
    std::string out;
    for (const char *p = text; *p; ++p) {
        switch (*p) {
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        default: out += *p; break;
        }
    }
    return out;
}

// A process that has exited but was not yet collected by its parent counts as ended.
bool processRunning(pid_t pid)
{
    const std::string statPath = "/proc/" + std::to_string(pid) + "/stat";
    const int fd = open(statPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    char buf[512];
    const ssize_t n = read(fd, buf, sizeof(buf) - 1);
    close(fd);
    if (n <= 0)
        return false;
    buf[n] = '\0';
    // The state follows the command name, which is in parentheses and may hold anything.
    const char *paren = strrchr(buf, ')');
    if (!paren || paren[1] != ' ')
        return true;
    const char state = paren[2];
    return state != 'Z' && state != 'X' && state != 'x';
}

bool parsePid(const char *text, pid_t *pid)
{
    if (!text || !*text)
        return false;
    char *end = nullptr;
    errno = 0;
    const long value = strtol(text, &end, 10);
    if (errno != 0 || *end != '\0' || value <= 1 || value > INT_MAX)
        return false;
    *pid = pid_t(value);
    return true;
}

// fork, new session, fork again: the new program belongs to nobody here and outlives us.
// The middle process reports the new process id (or -1 and errno); the new process reports
// errno only when its exec fails; the pipe closes on a successful exec.
// Returns the new process id, or -1 with errno set.
pid_t startDetached(const std::string &program, const std::string &folder)
{
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0)
        return -1;
    const pid_t middle = fork();
    if (middle < 0) {
        const int error = errno;
        close(report[0]);
        close(report[1]);
        errno = error;
        return -1;
    }
    if (middle == 0) {
        close(report[0]);
        setsid();
        const pid_t child = fork();
        if (child != 0) {
            const int error = errno;
            (void)!write(report[1], &child, sizeof(child));
            if (child < 0)
                (void)!write(report[1], &error, sizeof(error));
            _exit(0);
        }
        if (chdir(folder.c_str()) == 0) {
            char *const argv[] = {const_cast<char *>(program.c_str()), nullptr};
            execv(program.c_str(), argv);
        }
        const int error = errno;
        (void)!write(report[1], &error, sizeof(error));
        _exit(127);
    }
    close(report[1]);
    pid_t started = -1;
    int error = ECHILD;
    if (read(report[0], &started, sizeof(started)) != ssize_t(sizeof(started)))
        started = -1;
    else if (started < 0)
        (void)!read(report[0], &error, sizeof(error));
    else if (read(report[0], &error, sizeof(error)) == ssize_t(sizeof(error)))
        started = -1;
    close(report[0]);
    waitpid(middle, nullptr, 0);
    if (started < 0)
        errno = error;
    return started;
}

} // namespace

int main(int argc, char **argv)
{
    std::string record = "launch pid=" + std::to_string(getpid()) + "\n";
    for (int i = 1; i < argc; ++i)
        record += "arg=" + escaped(argv[i]) + "\n";

    const std::string folder = programFolder();
    pid_t oldPid = 0;
    bool mayStart = true;
    if (argc > 1 && parsePid(argv[1], &oldPid)) {
        int waited = 0;
        while (processRunning(oldPid) && waited < kWaitLimitMs) {
            std::this_thread::sleep_for(std::chrono::milliseconds(kPollMs));
            waited += kPollMs;
        }
        mayStart = !processRunning(oldPid);
        record += "waited pid=" + std::to_string(oldPid) + (mayStart ? " ended\n" : " timeout\n");
    } else {
        record += "waited pid=none\n";
    }

    int status = 1;
    if (mayStart) {
        const pid_t started = startDetached(folder + "/Restovane", folder);
        if (started > 0) {
            record += "started pid=" + std::to_string(started) + "\n";
            status = 0;
        } else {
            record += "failed errno=" + std::to_string(errno) + "\n";
        }
    }
    record += "end\n";

    const std::string logPath = folder + "/Brisolet.log";
    const int fd = open(logPath.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd >= 0) {
        (void)!write(fd, record.data(), record.size());
        close(fd);
    }
    return status;
}
