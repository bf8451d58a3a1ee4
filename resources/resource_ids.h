/* Identifiers of the program's resources, shared by the resource script and the code. */
#ifndef MIRT_RESOURCES_RESOURCE_IDS_H
#define MIRT_RESOURCES_RESOURCE_IDS_H

#define IDS_MONTH_SUBMENU 921
#define IDS_JUMP 922
#define IDS_DATA_EDIT 923
#define IDS_OPTIONS 924
#define IDS_HELP 925
#define IDS_ABOUT 926
#define IDS_CLOSE_ALL 927
#define IDS_TODAY_QUESTION 928
#define IDS_TODAY_CAPTION 929
#define IDS_BEFORE_GREGORIAN 930
#define IDS_AFTER_9999 931
#define IDS_OFFSET_BEFORE_GREGORIAN 932
#define IDS_NO_HOLIDAY_FILE 933
#define IDS_LOCALE 934

#define IDM_PREV_MONTH_CALENDAR 101
#define IDM_NEXT_MONTH_CALENDAR 102
#define IDM_JUMP 103
#define IDM_EDIT_FILE 104
#define IDM_OPTIONS 105
#define IDM_HELP 113
#define IDM_ABOUT 114
#define IDM_CLOSE_ALL 115
#define IDM_IMPORT 116
#define IDM_EXPORT 117
#define IDM_PRINT 118
/* Posted by help's watch when the program given the help page ends without opening it. */
#define IDM_HELP_NOT_OPENED 119
#define IDM_UNDO_IMPORT 120
#define IDM_SYNC_NOW 121
#define IDM_SCHEDULE 901
#define IDM_BIRTHDAY 903
#define IDM_DAY_OFF 904
#define IDM_YEARLY 905
#define IDM_MONTHLY 906
#define IDM_MONTHLY_LATER 907
#define IDM_MONTHLY_EARLIER 908
#define IDM_WEEKLY 909

#define IDC_STATUS_BAR 1100

#endif
