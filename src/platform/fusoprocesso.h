#pragma once
// The process's own time zone, fixed once at start.
//
// With TZ unset, the C library opens the system's zone file again on every local-time
// conversion (each QDateTime in local time makes one): thousands of file opens for one
// fleet read. Naming the same file in TZ makes it read once; the zone is the same.

// Sets TZ to the system's zone file when TZ is not set at all; a TZ the user set (even an
// empty one, which means UTC) is left as it is.
void fixarFusoDoProcesso();
