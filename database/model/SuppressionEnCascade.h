#pragma once
// What the deletions in progress on this thread share. The rows whose
// deletion (or deletion test) is under way: a cascade that comes back to one
// of them, through references that form a cycle, leaves it to that deletion
// instead of starting it again. And, while a cascade runs, the changes it
// made (rows removed, references rewritten), so that they are undone in
// reverse order when one of its deletions fails.

#include <cstdint>
#include <vector>

#include "database/model/References.h"

namespace vt {

class TChampReference;

class TSuppressionEnCascade {
 public:
  // Whether the changes are being recorded.
  static bool EnCours() noexcept;
  static bool EstMarquee(const TypeReferenceArticle& reference);
  static void NoterReference(TChampReference* colonne, int32_t ligne, const TypeReferenceArticle& ancienne);
  // Takes the values of the row, about to be removed.
  static void NoterLigne(TCustomTable* table, int32_t ligne);

  // Marks a row for the length of a scope.
  class Marque {
   public:
    Marque(TCustomTable* table, int32_t ligne);
    ~Marque();
    Marque(const Marque&) = delete;
    Marque& operator=(const Marque&) = delete;

   private:
    TypeReferenceArticle reference_;
    bool posee_;
  };

  // Records the changes when no cascade records yet; only that outermost
  // one undoes them (Annuler) or forgets them (its end).
  class Journal {
   public:
    Journal();
    ~Journal();
    Journal(const Journal&) = delete;
    Journal& operator=(const Journal&) = delete;
    bool Externe() const noexcept { return externe_; }
    void Annuler();

   private:
    bool externe_;
  };
};

}  // namespace vt
