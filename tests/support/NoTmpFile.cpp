// Preloaded into a child process, makes every folder answer like a file system without unnamed
// temporary files (exFAT, FAT): open() with O_TMPFILE fails with EOPNOTSUPP, so writers fall back
// to a named temporary file beside the target.
#include <cerrno>
#include <cstdarg>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/types.h>

namespace {

using OpenAtFn = int (*)(int, const char *, int, ...);

bool refused(int flags)
{
    if ((flags & O_TMPFILE) != O_TMPFILE)
        return false;
    errno = EOPNOTSUPP;
    return true;
}

mode_t modeOf(int flags, va_list args)
{
    return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? mode_t(va_arg(args, int)) : 0;
}

// Every open goes through the real openat: open(path) is openat(AT_FDCWD, path).
int openChecked(int dir, const char *path, int flags, mode_t mode)
{
    if (refused(flags))
        return -1;
    static const OpenAtFn real = reinterpret_cast<OpenAtFn>(dlsym(RTLD_NEXT, "openat"));
    return real(dir, path, flags, mode);
}

} // namespace

// The mode argument is there only with O_CREAT or O_TMPFILE.
#define RV_MODE_OF(flags)                                                                          \
    va_list args;                                                                                  \
    va_start(args, flags);                                                                         \
    const mode_t mode = modeOf(flags, args);                                                       \
    va_end(args)

extern "C" int open(const char *path, int flags, ...)
{
    RV_MODE_OF(flags);
    return openChecked(AT_FDCWD, path, flags, mode);
}

extern "C" int open64(const char *path, int flags, ...)
{
    RV_MODE_OF(flags);
    return openChecked(AT_FDCWD, path, flags, mode);
}

extern "C" int openat(int dir, const char *path, int flags, ...)
{
    RV_MODE_OF(flags);
    return openChecked(dir, path, flags, mode);
}

extern "C" int openat64(int dir, const char *path, int flags, ...)
{
    RV_MODE_OF(flags);
    return openChecked(dir, path, flags, mode);
}
