// What the shipped programs take in place of the C++ runtime's exception machinery. The
// programs are built without exceptions, so a failure the library would throw (memory
// gone, an index out of range, a bad call) ends the program either way; these definitions
// end it at once with abort(), as the runtime's terminate would, and keep the library's
// throwing objects, the unwinder and the POSIX thread layer they lean on (some 150 KB of
// each program) out of the link. Function-local statics are guarded by one process-wide
// lock of the system, since the list window runs in a thread of its own. The C library's
// formatting is the system's own (msvcrt): the programs format only integers, characters
// and strings, which it writes exactly as the C99 formatter that would otherwise be linked
// into each of them.
#include <windows.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <new>

namespace std {

[[noreturn]] void __throw_bad_exception() { abort(); }
[[noreturn]] void __throw_bad_alloc() { abort(); }
[[noreturn]] void __throw_bad_array_new_length() { abort(); }
[[noreturn]] void __throw_bad_cast() { abort(); }
[[noreturn]] void __throw_bad_typeid() { abort(); }
[[noreturn]] void __throw_logic_error(const char*) { abort(); }
[[noreturn]] void __throw_domain_error(const char*) { abort(); }
[[noreturn]] void __throw_invalid_argument(const char*) { abort(); }
[[noreturn]] void __throw_length_error(const char*) { abort(); }
[[noreturn]] void __throw_out_of_range(const char*) { abort(); }
[[noreturn]] void __throw_out_of_range_fmt(const char*, ...) { abort(); }
[[noreturn]] void __throw_runtime_error(const char*) { abort(); }
[[noreturn]] void __throw_range_error(const char*) { abort(); }
[[noreturn]] void __throw_overflow_error(const char*) { abort(); }
[[noreturn]] void __throw_underflow_error(const char*) { abort(); }
[[noreturn]] void __throw_ios_failure(const char*) { abort(); }
[[noreturn]] void __throw_ios_failure(const char*, int) { abort(); }
[[noreturn]] void __throw_system_error(int) { abort(); }
[[noreturn]] void __throw_future_error(int) { abort(); }
[[noreturn]] void __throw_bad_function_call() { abort(); }

}  // namespace std

namespace {

void* Allocate(std::size_t size) {
  void* p = std::malloc(size == 0 ? 1 : size);
  if (p == nullptr) abort();
  return p;
}

// The statics' lock, made on first use by whichever thread comes first.
CRITICAL_SECTION* StaticsLock() {
  static CRITICAL_SECTION lock;
  static volatile LONG state = 0;  // 0 none, 1 being made, 2 ready
  if (__atomic_load_n(&state, __ATOMIC_ACQUIRE) != 2) {
    if (InterlockedCompareExchange(&state, 1, 0) == 0) {
      InitializeCriticalSection(&lock);
      InterlockedExchange(&state, 2);
    } else {
      while (__atomic_load_n(&state, __ATOMIC_ACQUIRE) != 2) Sleep(0);
    }
  }
  return &lock;
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return std::malloc(size ? size : 1);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

// The guard's first byte says the static is made. The lock is the system's recursive one,
// so a static whose making needs another static goes on.
extern "C" int __cxa_guard_acquire(char* guard) {
  if (__atomic_load_n(guard, __ATOMIC_ACQUIRE) != 0) return 0;
  EnterCriticalSection(StaticsLock());
  if (__atomic_load_n(guard, __ATOMIC_RELAXED) != 0) {
    LeaveCriticalSection(StaticsLock());
    return 0;
  }
  return 1;
}

extern "C" void __cxa_guard_release(char* guard) {
  __atomic_store_n(guard, 1, __ATOMIC_RELEASE);
  LeaveCriticalSection(StaticsLock());
}

extern "C" void __cxa_guard_abort(char*) { LeaveCriticalSection(StaticsLock()); }

extern "C" void __cxa_pure_virtual() { abort(); }
extern "C" void __cxa_deleted_virtual() { abort(); }

namespace {

// C99's results (the length the whole text needs; at most size - 1 characters and a NUL)
// from msvcrt's formatter, which returns -1 and leaves no NUL where the text is cut.
template <typename Char>
int FormatC99(Char* buffer, size_t size, const Char* format, va_list fields,
              int (*count)(const Char*, va_list), int (*write)(Char*, size_t, const Char*, va_list)) {
  va_list counting;
  va_copy(counting, fields);
  const int needed = count(format, counting);
  va_end(counting);
  if (size == 0 || buffer == nullptr) return needed;
  const size_t room = size - 1;
  if (needed >= 0) write(buffer, room, format, fields);
  buffer[needed < 0 ? 0 : static_cast<size_t>(needed) < room ? static_cast<size_t>(needed) : room] =
      Char{};
  return needed;
}

}  // namespace

// snprintf and vsnprintf, swprintf and vswprintf of the C++ headers come here.
extern "C" int __cdecl __mingw_vsnprintf(char* buffer, size_t size, const char* format,
                                         va_list fields) {
  return FormatC99(buffer, size, format, fields, _vscprintf, _vsnprintf);
}

extern "C" int __cdecl __mingw_vsnwprintf(wchar_t* buffer, size_t size, const wchar_t* format,
                                          va_list fields) {
  return FormatC99(buffer, size, format, fields, _vscwprintf, _vsnwprintf);
}
