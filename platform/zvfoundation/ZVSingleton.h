#pragma once

namespace ZVFoundation {

// One process-wide object per type, made on first use (thread-safe) and never destroyed, so
// nothing depends on the order of destruction at exit.
template <class T>
class CSingleton
{
public:
    static T *Instance()
    {
        static T *const s_instance = new T;
        return s_instance;
    }

private:
    CSingleton() = delete;
};

} // namespace ZVFoundation
