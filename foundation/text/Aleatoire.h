#pragma once
// The program's seedable pseudo-random generator: test data drawn from it is
// the same at every run once the seed is set. Passwords and secret words
// never come from here (they take the kernel's source, RandomMot).

#include <cstdint>

namespace vt {

// The seed: the same seed gives the same draws again.
void RandSeed(uint32_t graine);
// A seed from the clock and the kernel, for draws that need not repeat.
void Randomize();
// Uniform in [0, 1).
double Random();
// Uniform in [0, borne); 0 when borne is 0 or less.
int32_t Random(int32_t borne);
// Normally distributed (polar method), of that mean and standard deviation.
double RandG(double moyenne, double ecartType);

}  // namespace vt
