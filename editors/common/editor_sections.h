// The family's shared state as an editor sees it: the sections of a running calendar, or,
// when no calendar runs, the same filled from the settings files beside the program, as
// the first calendar would fill them.
#ifndef MIRT_EDITORS_COMMON_EDITOR_SECTIONS_H
#define MIRT_EDITORS_COMMON_EDITOR_SECTIONS_H

#include <windows.h>

#include <memory>
#include <string>

#include "family/win32/section_set.h"
#include "schedule/editor_target.h"

namespace mirt::editors {

class EditorSections {
 public:
  EditorSections() = default;
  ~EditorSections();
  EditorSections(const EditorSections&) = delete;
  EditorSections& operator=(const EditorSections&) = delete;

  // Opens the sections, or fills local ones. False with a Shift-JIS message when the
  // program's path does not fit the sections; false with none when its folder's name cannot
  // be written in the code page (told already).
  bool Open(std::string& problem);
  const SharedViews& Views() const { return views_; }
  bool Shared() const { return shared_; }
  int LocaleFlag() const { return views_.mirt->localeFlag; }
  const std::int32_t* ListFormats() const { return &views_.dateTp->listFormats.codes[0][0]; }

  // The date to open on: the published selected date of the Day section when it is a date
  // of the range, otherwise today. Days from today are filled in.
  DateRecord StartDate() const;
  // The date of the command line when it is one of the range, otherwise StartDate().
  DateRecord StartDate(const EditorStart& start) const;

 private:
  SectionSet set_;
  SharedViews views_;
  bool shared_ = false;
  std::unique_ptr<LocalSections> local_;
};

}  // namespace mirt::editors

#endif
