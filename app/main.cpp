// The program's entry point: runs the start-up registration of every unit,
// then finalises the static classes and ends. It grows as the application
// shell lands.

#include <cstdio>
#include <exception>

#include "app/Demarrage.h"
#include "foundation/object/ObjetInterfacable.h"

int main(int argc, char** argv) {
  try {
    vt::EnregistrerUnites();
    vt::FinaliserClasses();
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
}
