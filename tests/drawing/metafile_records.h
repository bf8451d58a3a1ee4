// A drawing recorded into an enhanced metafile made for a reference device context, and the
// records read back: each text with its place, its bounds, its face and colour, and every
// colour a pen, brush or text took.
#ifndef MIRT_TESTS_DRAWING_METAFILE_RECORDS_H
#define MIRT_TESTS_DRAWING_METAFILE_RECORDS_H

#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace drawingtest {

struct TextRecord {
  std::wstring text;
  POINT at{};     // the reference point, in logical units
  RECT bounds{};  // the record's bounds, in the reference's device units
  RECT clip{};    // the clipping rectangle of ETO_CLIPPED, logical units
  bool clipped = false;
  int width = 0;  // the sum of the characters' advances, logical units
  std::wstring face;
  LONG height = 0;  // of the font, logical units
  LONG weight = 0;
  COLORREF color = 0;
};

struct MetafileRecords {
  std::vector<TextRecord> texts;
  std::vector<COLORREF> colors;  // of every pen, brush and text colour
  int records = 0;
};

// Calls draw with a metafile device context for `reference` (null: the screen) whose
// frame is width x height of the reference's pixels, and reads the records.
MetafileRecords RecordDrawing(HDC reference, int width, int height,
                              const std::function<void(HDC)>& draw);
MetafileRecords ReadRecords(HENHMETAFILE metafile);

}  // namespace drawingtest

#endif
