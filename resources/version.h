/* The program's version, for the version information and the about box. */
#ifndef MIRT_RESOURCES_VERSION_H
#define MIRT_RESOURCES_VERSION_H

#define MIRT_VERSION_BINARY 1, 0, 0, 0
#define MIRT_VERSION_TEXT "1.0.0"

#endif
