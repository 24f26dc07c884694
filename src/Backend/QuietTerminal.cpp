/*
 * The constructor keeps a duplicate of standard error and points the original at /dev/null; the
 * destructor puts it back.
 */
#include "Backend/QuietTerminal.h"

#include <fcntl.h>
#include <unistd.h>

QuietTerminal::QuietTerminal() : terminal_(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
  if (terminal_ < 0) return;
  const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
  dup2(nowhere, STDERR_FILENO);
  close(nowhere);
}

QuietTerminal::~QuietTerminal() {
  if (terminal_ < 0) return;
  dup2(terminal_, STDERR_FILENO);
  close(terminal_);
}
