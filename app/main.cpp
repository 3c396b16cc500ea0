// The process's entry point.

#include "app/Startup.h"
#include "platform/StandardStreams.h"

int main(int argc, char** argv, char** envp) {
  // Comes before the run time starts, since a later open could take a closed descriptor 0, 1 or 2.
  platform::OpenMissingStandardStreams();
  return RunApplication(argc, argv, envp);
}
