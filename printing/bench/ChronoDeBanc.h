#pragma once
// The print benchmarks' clock: elapsed and processor seconds since it was
// made (the machine is often shared, and processor time is what the run
// itself costs).

#include <QElapsedTimer>
#include <ctime>

namespace vt::banc {

struct TChrono {
  QElapsedTimer mur;
  std::clock_t processeur = std::clock();
  TChrono() { mur.start(); }
  double Mur() const { return mur.elapsed() / 1000.0; }
  double Processeur() const { return double(std::clock() - processeur) / CLOCKS_PER_SEC; }
};

}  // namespace vt::banc
