// Family names from a font's name table.
#include "customiser/face_names.h"

#include <cstdint>
#include <vector>

#include "family/win32/wide_text.h"

namespace mirt {
namespace {

constexpr DWORD kNameTable = 0x656D616E;  // "name", as GetFontData takes the tag

// Joins two bytes, high byte first, so 01 02 gives 258. There is no bounds check here: the caller
// must know that at + 1 lies inside the table.
std::uint16_t BigEndian16(const std::vector<unsigned char>& data, std::size_t at) {
  return static_cast<std::uint16_t>(data[at] << 8 | data[at + 1]);
}

}  // namespace

void AddFamilyNames(HDC dc, const wchar_t* face, BYTE charSet, std::set<std::string>& names) {
  LOGFONTW wanted{};
  wanted.lfCharSet = charSet;
  lstrcpynW(wanted.lfFaceName, face, LF_FACESIZE);
  HFONT font = CreateFontIndirectW(&wanted);
  if (font == nullptr) return;
  HGDIOBJ old = SelectObject(dc, font);
  // With a null buffer GetFontData only reports the table's size, or GDI_ERROR when there is none.
  // Less than the 6-byte header, or 1 MiB and more, is not read.
  const DWORD size = GetFontData(dc, kNameTable, 0, nullptr, 0);
  std::vector<unsigned char> table;
  if (size != GDI_ERROR && size >= 6 && size < (1u << 20)) {
    table.resize(size);
    if (GetFontData(dc, kNameTable, 0, table.data(), size) != size) table.clear();
  }
  // A font still selected into a DC must not be deleted, so the old one goes back first.
  SelectObject(dc, old);
  DeleteObject(font);
  if (table.size() < 6) return;
  const std::size_t count = BigEndian16(table, 2);
  const std::size_t strings = BigEndian16(table, 4);
  // Records of 12 bytes follow the header. The count comes from the font, so the table's real size
  // limits the loop too: 30 bytes hold two records, at 6 and 18.
  for (std::size_t i = 0; i < count && 6 + 12 * (i + 1) <= table.size(); ++i) {
    const std::size_t record = 6 + 12 * i;
    const std::uint16_t platform = BigEndian16(table, record);
    const std::uint16_t nameId = BigEndian16(table, record + 6);
    const std::size_t length = BigEndian16(table, record + 8);
    const std::size_t offset = strings + BigEndian16(table, record + 10);
    // Platform 3 strings are big-endian UTF-16, which the loop below relies on.
    if (platform != 3 || (nameId != 1 && nameId != 16) || offset + length > table.size()) continue;
    std::wstring name;
    for (std::size_t b = 0; b + 1 < length; b += 2)
      name += static_cast<wchar_t>(table[offset + b] << 8 | table[offset + b + 1]);
    // LF_FACESIZE includes the terminator, so 31 characters is the longest name kept.
    if (name.empty() || name.size() >= LF_FACESIZE) continue;
    const std::string sjis = SjisFromWide(name);
    // A name the code page cannot write comes back with '?' in it: not one to match.
    if (WideFromSjis(sjis) == name) names.insert(sjis);
  }
}

}  // namespace mirt
