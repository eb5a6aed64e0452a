// One running copy of the program per user session: the first copy holds a
// named mutex for as long as it runs; a later copy finds it taken and leaves.
#pragma once

#include "toolkit/core/GdiOwners.h"

#include <windows.h>

class SingleInstance {
public:
    SingleInstance() = default;
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;
    ~SingleInstance() = default;

    // True when this process is the one copy (also when the mutex cannot be
    // made at all: a program that cannot tell must still start).
    bool Acquire();

private:
    UniqueKernelHandle m_mutex;
};
