#pragma once
// The timer of the older control layer, and the small adapters that let a
// plain routine stand where a bound one is expected, as record walks ask.

#include <QTimer>
#include <cstdint>
#include <functional>

namespace vt {

// The platform's timer as the control layer uses it.
class TKvdTimer : public QTimer {
 public:
  using QTimer::QTimer;
};

using TRoutinePointeur = std::function<intptr_t(void* argument)>;

// Lets a plain routine be passed where a routine bound to an object is
// expected; the caller keeps it for the length of one call.
class TAppelRoutine {
 public:
  explicit TAppelRoutine(intptr_t (*routine)(void*)) : routine_(routine) {}
  void CommeMethode(TRoutinePointeur& methode) const {
    methode = [r = routine_](void* argument) { return r(argument); };
  }

 private:
  intptr_t (*routine_)(void*);
};

// A filter that accepts every record.
inline bool Toujours(void*) { return true; }
// An action that counts the records it sees and lets the walk go on.
inline bool Compter(int32_t& compteur) {
  ++compteur;
  return false;
}
// A routine with the object and the argument it is to be called with.
struct TFermeture {
  intptr_t (*routine)(void* objet, void* argument) = nullptr;
  void* objet = nullptr;
  void* argument = nullptr;
};
inline intptr_t AppelerFermeture(const TFermeture& f) { return f.routine(f.objet, f.argument); }

}  // namespace vt
