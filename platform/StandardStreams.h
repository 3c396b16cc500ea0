#pragma once
// The process's standard input, output and error.

namespace platform {

// Opens /dev/null on each of descriptors 0, 1 and 2 that is not open, so that no file the
// process opens later (the display connection among them) takes its number and receives
// what is written to standard output or error. Call it first, before the toolkit starts.
void OpenMissingStandardStreams();

}  // namespace platform
