/*
 * Measures elapsed milliseconds with one static timer, started thread-safely by the first call.
 */
#include "ui/toolkit/forms/Horloge.h"

#include <QElapsedTimer>

namespace vt {

uint64_t TicksMs() {
  static QElapsedTimer chrono = [] {
    QElapsedTimer c;
    c.start();
    return c;
  }();
  return uint64_t(chrono.elapsed());
}

}  // namespace vt
