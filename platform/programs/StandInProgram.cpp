// Stand-in for an outside program of the maker. It does nothing but append how it was started
// to a log file in its own folder, where the caller (or a test) can read it.
#include "ProgramChannels.h"
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <unistd.h>

#ifndef RV_STANDIN_LOG
#error "RV_STANDIN_LOG names the log file"
#endif

namespace {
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

// One argument per line, so line breaks inside an argument are written as escapes.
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
}

int main(int argc, char **argv)
{
    std::string record = "launch pid=" + std::to_string(getpid()) + "\n";
    for (int i = 1; i < argc; ++i)
        record += "arg=" + escaped(argv[i]) + "\n";
#ifdef RV_STANDIN_TAKES_PASSWORD
    // Only whether it came: the value itself stays out of the log.
    const char *password = std::getenv(ProgramChannels::kFeedbackPasswordVariable);
    record += std::string("password=") + (password && *password ? "received" : "missing") + "\n";
#endif
    record += "end\n";
#ifdef RV_STANDIN_EXIT_FILE
    // The exit status a test or a person chose, in a file beside the program; 0 without one.
    int status = 0;
    const std::string exitPath = programFolder() + "/" RV_STANDIN_EXIT_FILE;
    if (FILE *f = std::fopen(exitPath.c_str(), "r")) {
        if (std::fscanf(f, "%d", &status) != 1)
            status = 0;
        std::fclose(f);
    }
#else
    const int status = 0;
#endif

    const std::string logPath = programFolder() + "/" RV_STANDIN_LOG;
    const int fd = open(logPath.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0)
        return 1;
    // One write, so launches that overlap never mix their lines.
    const ssize_t written = write(fd, record.data(), record.size());
    close(fd);
    return written == ssize_t(record.size()) ? status : 1;
}
