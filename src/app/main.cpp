/*
 * Runs the game and turns an escaping std::exception into a line on stderr and a failing exit
 * status.
 */
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "app/program.h"
#include "platform/system/environment.h"

int main() {
  magpie::SurviveFailedWrites();
  try {
    // The temporary is destroyed before the handler prints, so the window and the saves are
    // already closed by then.
    magpie::Program().Run();
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "magpie: %s\n", error.what());
    return EXIT_FAILURE;
  }
}
