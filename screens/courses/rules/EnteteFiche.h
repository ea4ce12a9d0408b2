#pragma once
// What the course sheet writes in its head for the courses it holds (title,
// state picture, protection, period and placement texts), and which
// resources a removal of sheet rows takes out of the courses. Both are
// decided here, on the sheet record and the tables, so that the window only
// shows them.

#include <cstdint>
#include <string>
#include <vector>

#include "domain/fiche/FicheCours.h"
#include "foundation/text/Textes.h"

namespace vt {

VT_TEXTE(EcrFicheCours, "Fiche cours")
VT_TEXTE(SupConstCours, "Cours")
VT_TEXTE(EcrFicheCoursSeances, "Séances")
VT_TEXTE(EcrFicheCoursDont, "dont")
VT_TEXTE(SupConstDe, "de")
VT_TEXTE(SupConstA1, "à")
VT_TEXTE(EcrFicheCoursEffectifEgal, "élèves")
VT_TEXTE(SupConstVariable, "Variable")
VT_TEXTE(SupConstFixe, "Fixe")
VT_TEXTE(EcrFicheCoursSeancesMobiles, "Séances mobiles")
VT_TEXTE(EcrFicheCoursSeancesCumulables, "Séances cumulables")

struct TypeEnteteFiche {
  std::string titre;
  // The state picture of a single course; empty for none.
  std::string imageEtat;
  bool protege = false;
  bool demandeReservation = false;
  std::string periode, hintPeriode;
  std::string placement;
  std::string imageStatut, imageMobilite;
};

// The head for the sheet; the course cursor is kept.
TypeEnteteFiche RemplirEnteteFicheCours(const TypeFicheCours& fiche);

// The resources that a removal of rows of one kind (1 to 6) takes out: the
// rows' resources, without those whose weeks hold weeks but none to process
// outside the locked weeks; none for the subject row.
std::vector<uint32_t> RessourcesARetirer(const TypeFicheCours& fiche, uint8_t categorie,
                                         const std::vector<uint32_t>& rangsDansCategorie);

}  // namespace vt
