/*
 * Wraps SQLite's default file layer in one that passes every file call through to the real layer,
 * except two while the static `full` is set: writes return SQLITE_FULL and shared-memory mapping
 * returns SQLITE_IOERR_SHMSIZE. The constructor registers the wrapper as the default. The
 * destructor unregisters it and makes the saved layer the default again. Connections opened while
 * a FullDisk lives go through it.
 */
#pragma once
// A disk that fills up on demand: SQLite's own file layer, made the default
// for the test's life, answering as a full disk does while `full` is set:
// no room for the shared memory beside the file, no write taken.
#include <sqlite3.h>

namespace kavero::history::testing {

class FullDisk {
 public:
  FullDisk() {
    // A null name asks SQLite for the current default file layer.
    real_ = sqlite3_vfs_find(nullptr);
    vfs_ = *real_;
    vfs_.zName = "kavero-full-disk";
    // Each open file gets room for the wrapper header and, right after it, the real layer's own
    // file object.
    vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
    vfs_.pAppData = this;
    vfs_.xOpen = &Open;
    sqlite3_vfs_register(&vfs_, 1);
  }
  ~FullDisk() {
    sqlite3_vfs_unregister(&vfs_);
    sqlite3_vfs_register(real_, 1);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

  // One flag shared by every instance and every file; tests set it only around the calls that must
  // fail.
  static inline bool full = false;

 private:
  struct File {
    sqlite3_file base;
    sqlite3_file* real;
  };
  static sqlite3_file* Real(sqlite3_file* file) { return reinterpret_cast<File*>(file)->real; }

  static int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* out) {
    auto* self = static_cast<FullDisk*>(vfs->pAppData);
    auto* wrapped = reinterpret_cast<File*>(file);
    // The real file object sits in the extra bytes after the header that szOsFile reserved.
    wrapped->real = reinterpret_cast<sqlite3_file*>(wrapped + 1);
    // Stays null if the real open fails, so SQLite never closes a file that was never opened.
    wrapped->base.pMethods = nullptr;
    const int code = self->real_->xOpen(self->real_, name, wrapped->real, flags, out);
    if (wrapped->real->pMethods != nullptr) wrapped->base.pMethods = &kMethods;
    return code;
  }

  static const sqlite3_io_methods* Methods(sqlite3_file* file) { return Real(file)->pMethods; }

  // Version 3 method table. Each entry unwraps to the real file and calls the same method there;
  // only the write and the shared-memory map check `full`.
  static constexpr sqlite3_io_methods kMethods = {
      3,
      [](sqlite3_file* f) { return Methods(f)->xClose(Real(f)); },
      [](sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
        return Methods(f)->xRead(Real(f), data, amount, offset);
      },
      [](sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
        return full ? SQLITE_FULL : Methods(f)->xWrite(Real(f), data, amount, offset);
      },
      [](sqlite3_file* f, sqlite3_int64 size) { return Methods(f)->xTruncate(Real(f), size); },
      [](sqlite3_file* f, int flags) { return Methods(f)->xSync(Real(f), flags); },
      [](sqlite3_file* f, sqlite3_int64* size) { return Methods(f)->xFileSize(Real(f), size); },
      [](sqlite3_file* f, int lock) { return Methods(f)->xLock(Real(f), lock); },
      [](sqlite3_file* f, int lock) { return Methods(f)->xUnlock(Real(f), lock); },
      [](sqlite3_file* f, int* out) { return Methods(f)->xCheckReservedLock(Real(f), out); },
      [](sqlite3_file* f, int op, void* arg) { return Methods(f)->xFileControl(Real(f), op, arg); },
      [](sqlite3_file* f) { return Methods(f)->xSectorSize(Real(f)); },
      [](sqlite3_file* f) { return Methods(f)->xDeviceCharacteristics(Real(f)); },
      [](sqlite3_file* f, int page, int size, int extend, void volatile** out) {
        return full ? SQLITE_IOERR_SHMSIZE : Methods(f)->xShmMap(Real(f), page, size, extend, out);
      },
      [](sqlite3_file* f, int offset, int n, int flags) {
        return Methods(f)->xShmLock(Real(f), offset, n, flags);
      },
      [](sqlite3_file* f) { Methods(f)->xShmBarrier(Real(f)); },
      [](sqlite3_file* f, int remove) { return Methods(f)->xShmUnmap(Real(f), remove); },
      [](sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
        return Methods(f)->xFetch(Real(f), offset, amount, out);
      },
      [](sqlite3_file* f, sqlite3_int64 offset, void* page) {
        return Methods(f)->xUnfetch(Real(f), offset, page);
      },
  };

  sqlite3_vfs* real_;
  sqlite3_vfs vfs_{};
};

}  // namespace kavero::history::testing
