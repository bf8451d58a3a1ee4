// Window geometry kept by the engine per window index and stored in the window's own
// settings file, section [pos] keys "left", "top", "width", "height". The calendar thread
// (index 0) and the list thread (index 3) use it at once, so the table is locked.
#include <cstdio>
#include <mutex>

#include "engine/base/profile.h"
#include "engine/mirtcore.h"

namespace {

struct Geometry {
  int left, top, width, height;
};

constexpr int kWindows = 4;
constexpr char kSection[] = "pos";

// Defaults that give a usable window: the calendar fits 7 x 6 cells of about 40 x 30
// pixels under its bands; the list window stands beside it.
constexpr Geometry kDefaults[kWindows] = {
    {100, 100, 300, 330}, {100, 100, 300, 330}, {100, 100, 300, 330}, {420, 100, 320, 300}};

Geometry g_geometry[kWindows] = {kDefaults[0], kDefaults[1], kDefaults[2], kDefaults[3]};
std::mutex g_geometryLock;

bool ValidIndex(int index) { return index >= 0 && index < kWindows; }

// One field of one window, read under the lock; 0 for an unknown index.
int Field(int index, int Geometry::*field) {
  if (!ValidIndex(index)) return 0;
  std::lock_guard<std::mutex> hold(g_geometryLock);
  return g_geometry[index].*field;
}

void SetField(int index, int Geometry::*field, int value) {
  if (!ValidIndex(index)) return;
  std::lock_guard<std::mutex> hold(g_geometryLock);
  g_geometry[index].*field = value;
}

int ReadNumber(const char* ini, const char* key, int fallback) {
  char def[16], text[16];
  std::snprintf(def, sizeof def, "%d", fallback);
  mirt::SystemProfileStore().ReadString(ini, kSection, key, def, text, sizeof text);
  return mirt::ParseDecimal(text);
}

bool WriteNumber(const char* ini, const char* key, int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%d", value);
  return mirt::SystemProfileStore().WriteString(ini, kSection, key, text);
}

}  // namespace

extern "C" {

void LoadWindowGeometry(int index, const char* iniPath, int sizable) {
  if (!ValidIndex(index)) return;
  Geometry g = kDefaults[index];
  if (iniPath != nullptr) {
    g.left = ReadNumber(iniPath, "left", g.left);
    g.top = ReadNumber(iniPath, "top", g.top);
    // A window without a sizing frame always opens at its natural size.
    if (sizable) {
      g.width = ReadNumber(iniPath, "width", g.width);
      g.height = ReadNumber(iniPath, "height", g.height);
      if (g.width <= 0) g.width = kDefaults[index].width;
      if (g.height <= 0) g.height = kDefaults[index].height;
    }
  }
  // The settings file is read outside the lock; only the store is guarded.
  std::lock_guard<std::mutex> hold(g_geometryLock);
  g_geometry[index] = g;
}

void InitWindowGeometry(int index) {
  if (!ValidIndex(index)) return;
  std::lock_guard<std::mutex> hold(g_geometryLock);
  g_geometry[index] = kDefaults[index];
}

int GetWindowLeft(int index) { return Field(index, &Geometry::left); }
int GetWindowTop(int index) { return Field(index, &Geometry::top); }
int GetWindowWidth(int index) { return Field(index, &Geometry::width); }
int GetWindowHeight(int index) { return Field(index, &Geometry::height); }

void SetWindowWidth(int index, int width) { SetField(index, &Geometry::width, width); }
void SetWindowHeight(int index, int height) { SetField(index, &Geometry::height, height); }

int SaveWindowPosition(int left, int top, const char* iniPath) {
  if (iniPath == nullptr) return 0;
  return WriteNumber(iniPath, "left", left) && WriteNumber(iniPath, "top", top) ? 1 : 0;
}

int SaveWindowSize(int width, int height, const char* iniPath) {
  if (iniPath == nullptr) return 0;
  return WriteNumber(iniPath, "width", width) && WriteNumber(iniPath, "height", height) ? 1 : 0;
}

}  // extern "C"
