// Long unbroken runs of a message box's text (a path without spaces) broken into lines: the
// system wraps a box's text only at spaces, so a long path would make the box wider than
// the screen and push the reason after it out of sight.
#ifndef MIRT_FAMILY_BOX_LINES_H
#define MIRT_FAMILY_BOX_LINES_H

#include <cstddef>
#include <string>

namespace mirt {

// Width of a path's line in a box, in half-width characters (a Japanese character counts
// two): about 430 pixels in the boxes' font, narrow enough for a 640-pixel screen.
inline constexpr std::size_t kBoxRunWidth = 72;

// The text with every path in it (a run without a space or line end that holds a '\' or
// '/') wider than `width` half-width characters broken by CR LF: after the last separator
// that keeps the line within `width`, or at `width` when there is none. Everything else
// stays as it is.
std::wstring BreakLongRuns(const std::wstring& text, std::size_t width = kBoxRunWidth);

}  // namespace mirt

#endif
