#pragma once
// Small services of the kernel: the deferred release of shared forms, the
// defaults of the archive list settings, and the record store of the
// protocol trace.

#include <cstdint>

#include "foundation/object/ChaineCourte.h"
#include "foundation/object/Classe.h"

namespace vt {

// Shared forms (the selection forms, the course sheet) are created into a
// reference and released later: a form asked to go waits until the next
// creation, or until LibererFichesEnAttente, so that it may be taken back.

// Frees the forms awaiting release, then creates one of the class into the reference.
void CreerFicheDifferee(TClass classe, TObject*& fiche);
// True when the reference was created here; its form then awaits release.
bool LibererFicheDifferee(TObject*& fiche);
// True when the form was awaiting release and no longer is.
bool AnnulerLiberationFiche(TObject*& fiche);
// Frees every form awaiting release, the last one first, and clears its reference.
void LibererFichesEnAttente();

// Archive lists of letters and SMS: per list, the two sort columns, the
// period shown and a value.
struct TypeTriArchive {
  TypeChaineCourte30 Colonne1;
  TypeChaineCourte30 Colonne2;
};
struct TypePeriodeArchive {
  double Debut = 0;  // TDateTime
  double Fin = 0;
};
void InitialiserTrisArchives(TypeTriArchive (&tris)[4]);
// Both dates of every period: now.
void InitialiserPeriodesArchives(TypePeriodeArchive (&periodes)[4]);
void InitialiserValeursArchives(int32_t (&valeurs)[4]);

// The current local date and time as a TDateTime.
double MaintenantLocal();

// The protocol trace: 88-byte records ordered by the date-time (a double)
// they begin with, in index 1. Made when the program starts.
inline constexpr uint32_t TailleArticleProtocole = 88;
void*& XiProtocole();
// Makes the store anew (an existing one is freed first).
void InitialiserProtocole();
void FinaliserProtocole();

}  // namespace vt
