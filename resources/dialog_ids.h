/* Control identifiers of the dialogs "JUMPDLG" and "ABOUTDLG", shared by the resource
   script and the code; fixed, as the dialogs are driven by them. */
#ifndef MIRT_RESOURCES_DIALOG_IDS_H
#define MIRT_RESOURCES_DIALOG_IDS_H

#define IDC_JUMP_CALENDAR 301
#define IDC_JUMP_YEAR 302
#define IDC_JUMP_YEAR_SPIN 303
#define IDC_JUMP_MONTH 304
#define IDC_JUMP_DAY 305
#define IDC_JUMP_OFFSET 306
#define IDC_JUMP_TODAY 307
#define IDC_JUMP_OFFSET_SPIN 308

#define IDC_ABOUT_NAME 401
#define IDC_ABOUT_VERSION 402

#endif
