#pragma once
// The idle pass of the application services (the housekeeping kind 0: the
// checks, the collector of temporary objects, the scheduled tasks, the
// trimming of collectables; then kind 1), run when the main loop has nothing
// to do.
//
// It runs only at the level of one event loop (QThread::loopLevel), and only
// where no event handler is under way: a modal dialog's loop, or a handler
// that pumps events while it holds temporary objects, would see them freed
// under it.

namespace vt {

class TPasseOisive {
 public:
  // Runs the pass each time the event loop of that level is about to wait for
  // input; with auReveil also each time that level looks for events without
  // waiting (a test's body pumps them so: it stands for the main loop). A
  // level below 0 runs no pass.
  static void Activer(int niveau, bool auReveil = false);
  static void Desactiver() { Activer(-1); }

  // One pass (kind 0, then kind 1) when the level and no event handler
  // allow it; true when it ran. An exception of a service goes to the
  // application's exception event.
  static bool Executer();

  // Held by the application for the length of each event it delivers.
  class TTraitementEvenement {
   public:
    TTraitementEvenement() noexcept;
    ~TTraitementEvenement();
    TTraitementEvenement(const TTraitementEvenement&) = delete;
    TTraitementEvenement& operator=(const TTraitementEvenement&) = delete;
  };
};

}  // namespace vt
