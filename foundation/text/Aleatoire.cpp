#include "foundation/text/Aleatoire.h"

#include <chrono>
#include <cmath>
#include <random>

namespace vt {

namespace {

std::mt19937& Generateur() {
  static std::mt19937 g(0);
  return g;
}

}  // namespace

void RandSeed(uint32_t graine) { Generateur().seed(graine); }

void Randomize() {
  std::random_device source;
  const auto horloge = uint32_t(std::chrono::steady_clock::now().time_since_epoch().count());
  Generateur().seed(source() ^ horloge);
}

double Random() {
  // 32 bits of one draw over 2^32: the same sequence on every platform,
  // which the distributions of the standard library do not promise.
  return double(Generateur()()) / 4294967296.0;
}

int32_t Random(int32_t borne) {
  if (borne <= 0) return 0;
  return int32_t((uint64_t(Generateur()()) * uint64_t(borne)) >> 32);
}

double RandG(double moyenne, double ecartType) {
  double u1, u2, s;
  do {
    u1 = 2 * Random() - 1;
    u2 = 2 * Random() - 1;
    s = u1 * u1 + u2 * u2;
  } while (s >= 1 || s == 0);
  return std::sqrt(-2 * std::log(s) / s) * u1 * ecartType + moyenne;
}

}  // namespace vt
