#include "ThreadSignalStack.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <dlfcn.h>
#include <pthread.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

std::atomic<bool> g_enabled { false };

size_t SignalStackSize()
{
    const long minimum = sysconf(_SC_SIGSTKSZ);
    const size_t wanted = 64 * 1024;   // room for the handler's backtrace
    return minimum > 0 && size_t(minimum) > wanted ? size_t(minimum) : wanted;
}

// Lives in the thread's own storage: its destructor runs when the thread ends, also through
// pthread_exit, and switches the stack off before unmapping it.
struct ThreadStack
{
    void *base = nullptr;
    size_t size = 0;
    ~ThreadStack()
    {
        if (!base)
            return;
        stack_t off {};
        off.ss_flags = SS_DISABLE;
        sigaltstack(&off, nullptr);
        munmap(base, size);
    }
};

thread_local ThreadStack t_stack;

struct StartRoutine
{
    void *(*start)(void *);
    void *arg;
};

void *StartWithSignalStack(void *data)
{
    const StartRoutine routine = *static_cast<StartRoutine *>(data);
    std::free(data);
    InstallThreadSignalStack();
    return routine.start(routine.arg);
}

using PthreadCreate = int (*)(pthread_t *, const pthread_attr_t *, void *(*)(void *), void *);

PthreadCreate RealPthreadCreate()
{
    static const PthreadCreate real =
        reinterpret_cast<PthreadCreate>(dlsym(RTLD_NEXT, "pthread_create"));
    return real;
}

} // namespace

void InstallThreadSignalStack()
{
    stack_t current {};
    if (sigaltstack(nullptr, &current) == 0 && !(current.ss_flags & SS_DISABLE))
        return;
    const size_t size = SignalStackSize();
    void *base = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK, -1, 0);
    if (base == MAP_FAILED)
        return;
    stack_t alternate {};
    alternate.ss_sp = base;
    alternate.ss_size = size;
    if (sigaltstack(&alternate, nullptr) != 0) {
        munmap(base, size);
        return;
    }
    t_stack.base = base;
    t_stack.size = size;
}

void EnableThreadSignalStacks()
{
    RealPthreadCreate();   // resolved now, not first inside a thread start
    g_enabled.store(true);
}

// Every thread start of the process comes through here: the program's own calls and, because
// the executable's definition comes first in symbol lookup, those of Qt and the libraries.
extern "C" int pthread_create(pthread_t *thread, const pthread_attr_t *attr, void *(*start)(void *),
                              void *arg) noexcept
{
    const PthreadCreate real = RealPthreadCreate();
    if (!real)
        return EAGAIN;
    if (!g_enabled.load())
        return real(thread, attr, start, arg);
    auto *routine = static_cast<StartRoutine *>(std::malloc(sizeof(StartRoutine)));
    if (!routine)
        return EAGAIN;
    routine->start = start;
    routine->arg = arg;
    const int result = real(thread, attr, StartWithSignalStack, routine);
    if (result != 0)
        std::free(routine);
    return result;
}
