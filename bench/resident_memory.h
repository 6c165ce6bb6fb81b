// Resident memory of a process, as the kernel accounts it.
#ifndef BENCH_RESIDENT_MEMORY_H
#define BENCH_RESIDENT_MEMORY_H

#include <fstream>
#include <string>

// Resident memory in KiB, from a process's status file ("/proc/self/status"
// or "/proc/<pid>/status"); -1 if it cannot be read.
inline long ResidentKiB(const std::string& statusPath)
{
    std::ifstream status(statusPath);
    std::string key;
    long value = 0;
    while ( status >> key )
    {
        if ( key == "VmRSS:" && status >> value )
            return value;
        status.ignore(4096, '\n');
    }
    return -1;
}

#endif // BENCH_RESIDENT_MEMORY_H
