/*
 * Replaces the pwrite64 that SQLite's default VFS calls with Write, which asks the judge for the
 * fate of each numbered write and carries it out.
 */
#include "reliability/disk_faults.h"

#include <cerrno>
#include <csignal>
#include <stdexcept>

#include <sqlite3.h>
#include <unistd.h>

namespace magpie {
namespace {

// The system calls belong to the process, so these do too.
DiskFaults::Judge s_judge;
int s_writes = 0;

ssize_t Write(int file, const void* bytes, size_t count, off64_t offset) {
  const DiskFaults::Fate fate = s_judge(++s_writes);
  if (fate == DiskFaults::Fate::Refused) {
    errno = ENOSPC;
    return -1;
  }
  const bool isKilled = fate == DiskFaults::Fate::Killed;
  // The half is written before the signal, so of 4096 bytes the file is left with at most 2048 new
  // ones.
  const ssize_t written = pwrite64(file, bytes, isKilled ? count / 2 : count, offset);
  if (isKilled) raise(SIGKILL);
  return written;
}

// Null puts the system's own call back.
bool Intercept(sqlite3_syscall_ptr call) {
  sqlite3_vfs* files = sqlite3_vfs_find(nullptr);
  return files->xGetSystemCall(files, "pwrite64") &&
         files->xSetSystemCall(files, "pwrite64", call) == SQLITE_OK;
}

}  // namespace

DiskFaults::DiskFaults(Judge judge) {
  // Set before the interception, since Write calls the judge at once; the destructor goes the
  // other way round, because calling an empty judge would throw.
  s_judge = std::move(judge);
  s_writes = 0;
  if (!Intercept(reinterpret_cast<sqlite3_syscall_ptr>(Write)))
    throw std::runtime_error("This SQLite does not write through pwrite64");
}

DiskFaults::~DiskFaults() {
  Intercept(nullptr);
  s_judge = nullptr;
}

}  // namespace magpie
