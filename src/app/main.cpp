// Tabulix, the desktop program.
#include "app/program.h"

int main(int argc, char** argv) { return tabulix::RunProgram(argc, argv); }
