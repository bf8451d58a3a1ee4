// Reading back the records of an enhanced metafile: texts with their fonts and colours.
#include "tests/drawing/metafile_records.h"

#include <map>

namespace drawingtest {
namespace {

// Turns a GDI drawing into data a test can check: the drawing goes into an enhanced metafile,
// whose records are then handed to a callback one by one. A text record names neither its font nor
// its colour, so the Reader passed through the callback's data pointer keeps what earlier records
// set. The records must therefore be read in recorded order, with a fresh Reader for each
// metafile.
struct Reader {
  MetafileRecords out;
  std::map<DWORD, LOGFONTW> fonts;
  LOGFONTW font{};
  COLORREF textColor = 0;
};

int CALLBACK ReadRecord(HDC, HANDLETABLE*, const ENHMETARECORD* record, int, LPARAM data) {
  Reader& r = *reinterpret_cast<Reader*>(data);
  ++r.out.records;
  switch (record->iType) {
    case EMR_EXTCREATEFONTINDIRECTW: {
      const auto* f = reinterpret_cast<const EMREXTCREATEFONTINDIRECTW*>(record);
      r.fonts[f->ihFont] = f->elfw.elfLogFont;
      break;
    }
    case EMR_SELECTOBJECT: {
      const auto* s = reinterpret_cast<const EMRSELECTOBJECT*>(record);
      auto it = r.fonts.find(s->ihObject);
      // Pens, brushes and stock objects are selected by the same record type; their index is not
      // in the map, so the font in force stays.
      if (it != r.fonts.end()) r.font = it->second;
      break;
    }
    case EMR_DELETEOBJECT:
      // A freed index can be taken by a later pen or brush, which must not be found here as a
      // font. The selected font is a copy and outlives the entry.
      r.fonts.erase(reinterpret_cast<const EMRDELETEOBJECT*>(record)->ihObject);
      break;
    case EMR_SETTEXTCOLOR:
      r.textColor = reinterpret_cast<const EMRSETTEXTCOLOR*>(record)->crColor;
      r.out.colors.push_back(r.textColor);
      break;
    case EMR_CREATEBRUSHINDIRECT:
      r.out.colors.push_back(reinterpret_cast<const EMRCREATEBRUSHINDIRECT*>(record)->lb.lbColor);
      break;
    case EMR_CREATEPEN:
      r.out.colors.push_back(reinterpret_cast<const EMRCREATEPEN*>(record)->lopn.lopnColor);
      break;
    case EMR_EXTCREATEPEN:
      r.out.colors.push_back(reinterpret_cast<const EMREXTCREATEPEN*>(record)->elp.elpColor);
      break;
    case EMR_EXTTEXTOUTW: {
      const auto* t = reinterpret_cast<const EMREXTTEXTOUTW*>(record);
      // The offset counts bytes from the start of the record, and the length comes from nChars,
      // not from a terminator.
      const auto* chars = reinterpret_cast<const wchar_t*>(reinterpret_cast<const BYTE*>(record) +
                                                           t->emrtext.offString);
      TextRecord text;
      text.text.assign(chars, t->emrtext.nChars);
      text.at = {t->emrtext.ptlReference.x, t->emrtext.ptlReference.y};
      text.bounds = {t->rclBounds.left, t->rclBounds.top, t->rclBounds.right, t->rclBounds.bottom};
      text.face = r.font.lfFaceName;
      text.height = r.font.lfHeight;
      text.weight = r.font.lfWeight;
      text.color = r.textColor;
      text.clip = {t->emrtext.rcl.left, t->emrtext.rcl.top, t->emrtext.rcl.right,
                   t->emrtext.rcl.bottom};
      text.clipped = (t->emrtext.fOptions & ETO_CLIPPED) != 0;
      if (t->emrtext.offDx != 0) {
        const auto* dx =
            reinterpret_cast<const INT*>(reinterpret_cast<const BYTE*>(record) + t->emrtext.offDx);
        // Advances of 8, 8 and 9 give a width of 25; without an advance array it stays 0.
        for (DWORD i = 0; i < t->emrtext.nChars; ++i) text.width += dx[i];
      }
      r.out.texts.push_back(text);
      break;
    }
    default: break;
  }
  // Zero would end the enumeration early.
  return 1;
}

}  // namespace

MetafileRecords ReadRecords(HENHMETAFILE metafile) {
  Reader reader;
  EnumEnhMetaFile(nullptr, metafile, ReadRecord, &reader, nullptr);
  return reader.out;
}

MetafileRecords RecordDrawing(HDC reference, int width, int height,
                              const std::function<void(HDC)>& draw) {
  HDC screen = reference == nullptr ? GetDC(nullptr) : nullptr;
  HDC ref = reference != nullptr ? reference : screen;
  // The frame is in 0.01 mm.
  const RECT frame{0, 0,
                   MulDiv(width, GetDeviceCaps(ref, HORZSIZE) * 100, GetDeviceCaps(ref, HORZRES)),
                   MulDiv(height, GetDeviceCaps(ref, VERTSIZE) * 100, GetDeviceCaps(ref, VERTRES))};
  // On a reference 320 mm and 1280 pixels wide, a width of 301 gives a frame of 301 * 32000 / 1280
  // = 7525, or 75.25 mm.
  HDC dc = CreateEnhMetaFileW(ref, nullptr, &frame, nullptr);
  draw(dc);
  HENHMETAFILE metafile = CloseEnhMetaFile(dc);
  MetafileRecords records = ReadRecords(metafile);
  DeleteEnhMetaFile(metafile);
  // Only a context obtained here is released; the caller keeps its own.
  if (screen != nullptr) ReleaseDC(nullptr, screen);
  return records;
}

}  // namespace drawingtest
