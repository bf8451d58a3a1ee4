/* The family's version, the one place it is written: the version information of the
   programs, the about box and the name of the release zip (scripts/release reads it). */
#ifndef MIRT_RESOURCES_VERSION_H
#define MIRT_RESOURCES_VERSION_H

#define MIRT_VERSION_BINARY 1, 0, 0, 0
#define MIRT_VERSION_TEXT "1.0.0"

#endif
