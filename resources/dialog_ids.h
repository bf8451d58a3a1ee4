/* Control identifiers of the dialogs "JUMPDLG", "ABOUTDLG" and "EXPORTDLG", shared by the resource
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

#define IDC_EXPORT_HOLIDAYS 501
#define IDC_EXPORT_ROKUYOU 502
#define IDC_EXPORT_LUNAR 503
#define IDC_EXPORT_DAYS_OFF 504
#define IDC_EXPORT_SCHEDULES 505
#define IDC_EXPORT_BIRTHDAYS 506
#define IDC_EXPORT_FROM 507
#define IDC_EXPORT_TO 508
#define IDC_EXPORT_KOYOMI 509

#endif
