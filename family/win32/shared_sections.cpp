// Named file mappings over the paging file for the eleven sections, and the mutex.
#include "family/win32/shared_sections.h"

#include "engine/base/profile.h"
#include "family/settings.h"
#include "family/win32/ansi_path.h"

namespace mirt {
namespace {

// Sets up and tears down the shared memory of the calendars. Handles, views, kSectionNames and
// kSectionSizes all run on the same section index, and this function turns that index into the
// typed pointer in g.views. A process calls either CreateSharedSections or one of the open
// functions; both map through MapSharedSections and fail if any view is missing.
// LeaveInstanceCount has to run before ReleaseSharedSections, because the count lies in the mirt
// view.
void** ViewSlot(SectionSet& g, int section) {
  switch (section) {
    case SECTION_DAY: return reinterpret_cast<void**>(&g.views.day);
    case SECTION_DAT: return reinterpret_cast<void**>(&g.views.dat);
    case SECTION_PATH: return reinterpret_cast<void**>(&g.views.path);
    case SECTION_COLOR: return reinterpret_cast<void**>(&g.views.color);
    case SECTION_FONT: return reinterpret_cast<void**>(&g.views.font);
    case SECTION_DATETP: return reinterpret_cast<void**>(&g.views.dateTp);
    case SECTION_STYLE: return reinterpret_cast<void**>(&g.views.style);
    case SECTION_ENV: return reinterpret_cast<void**>(&g.views.env);
    case SECTION_MIRT: return reinterpret_cast<void**>(&g.views.mirt);
    case SECTION_OVL: return reinterpret_cast<void**>(&g.views.ovl);
    default: return reinterpret_cast<void**>(&g.views.menu);
  }
}

bool AllMapped(SectionSet& g) {
  for (int i = 0; i < kSectionCount; ++i)
    if (*ViewSlot(g, i) == nullptr) return false;
  return true;
}

// The program's path in the ANSI code page (its short form where the long one cannot be
// written there); one too long for a path slot when there is no such path (it is refused
// then). The programs check the folder first and tell the user (ModulePathInAnsi).
std::string ProgramPath() {
  const AnsiPath path = ModulePathInAnsi();
  return path.usable ? path.ansi : std::string(1024, 'x');
}

}  // namespace

void MapSharedSections(SectionSet& g) {
  for (int i = 0; i < kSectionCount; ++i) {
    *ViewSlot(g, i) = g.sectionHandle[i]
                          ? MapViewOfFile(g.sectionHandle[i], FILE_MAP_WRITE, 0, 0, 0)
                          : nullptr;
  }
}

bool ClaimFirstInstance(SectionSet& g) {
  HANDLE mutex = CreateMutexA(nullptr, TRUE, kMutexName);
  if (mutex == nullptr) return false;
  // CreateMutexA returns a valid handle for an existing mutex too, so only the last error tells
  // the two cases apart. It is read at once, before another call can change it.
  if (GetLastError() == ERROR_ALREADY_EXISTS) {
    CloseHandle(mutex);
    return false;
  }
  g.mutex = mutex;
  return true;
}

bool CreateSharedSections(SectionSet& g, const char* programFile,
                          std::vector<std::string>* refused) {
  if (g.mutex == nullptr) g.mutex = CreateMutexA(nullptr, TRUE, kMutexName);
  // The TRUE makes the section handles inheritable by child processes.
  SECURITY_ATTRIBUTES attributes = {sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  for (int i = 0; i < kSectionCount; ++i) {
    g.sectionHandle[i] = CreateFileMappingA(INVALID_HANDLE_VALUE, &attributes, PAGE_READWRITE,
                                            0, kSectionSizes[i], kSectionNames[i]);
  }
  MapSharedSections(g);
  // On this failure the handles and views made so far stay in g until ReleaseSharedSections.
  if (!AllMapped(g)) return false;
  // The count holds the calendars besides the first: 0 with one running, 2 after two more have
  // called OpenSharedSections.
  g.views.mirt->instanceCount = 0;

  const std::string path = programFile ? std::string(programFile) : ProgramPath();
  SettingsMetrics metrics;
  metrics.captionHeight = GetSystemMetrics(SM_CYCAPTION);
  metrics.horizontalScrollHeight = GetSystemMetrics(SM_CYHSCROLL);
  return FillSettingsSections(SystemProfileStore(), path.c_str(), metrics, g.views, refused);
}

bool OpenSiblingSections(SectionSet& g) {
  for (int i = 0; i < kSectionCount; ++i) {
    g.sectionHandle[i] = OpenFileMappingA(FILE_MAP_ALL_ACCESS, FALSE, kSectionNames[i]);
  }
  MapSharedSections(g);
  if (!AllMapped(g)) {
    ReleaseSharedSections(g);
    return false;
  }
  return true;
}

bool OpenSharedSections(SectionSet& g) {
  if (!OpenSiblingSections(g)) return false;
  // Other processes change the same word, so a plain increment could lose a count.
  InterlockedIncrement(reinterpret_cast<volatile LONG*>(&g.views.mirt->instanceCount));
  return true;
}

bool LeaveInstanceCount(SectionSet& g) {
  if (g.views.mirt == nullptr) return true;
  auto* count = reinterpret_cast<volatile LONG*>(&g.views.mirt->instanceCount);
  for (;;) {
    LONG seen = *count;
    if (seen <= 0) return true;
    // Writes seen - 1 only if the count still equals seen; otherwise the loop reads it again. From
    // a count of 2, three closing calendars get false (1 left), false (0 left) and true.
    if (InterlockedCompareExchange(count, seen - 1, seen) == seen) return false;
  }
}

void ReleaseSharedSections(SectionSet& g) {
  for (int i = 0; i < kSectionCount; ++i) {
    void** view = ViewSlot(g, i);
    // Pointers and handles are nulled once released, so a partly filled set is accepted and a
    // second call does nothing.
    if (*view) UnmapViewOfFile(*view);
    *view = nullptr;
  }
  for (HANDLE& h : g.sectionHandle) {
    if (h) CloseHandle(h);
    h = nullptr;
  }
  if (g.mutex) CloseHandle(g.mutex);
  g.mutex = nullptr;
}

}  // namespace mirt
