// The process's entry point.

#include "app/Startup.h"

int main(int argc, char** argv, char** envp) { return RunApplication(argc, argv, envp); }
