#include <string>

#include "ui/lists/columns/CatalogueColonnes.h"
#include "ui/lists/columns/EditeurColonnes.h"
#include "ui/lists/columns/TriCours.h"
#include "ui/lists/columns/TriRessources.h"
#include "ui/lists/skin/ListeSkinnee.h"

namespace vt {

namespace {

// Whether a list sorting on that column number would sort on a column the
// planner no longer sees. A placeholder ("no sort") is never hidden.
bool Masquee(uint8_t sorte, uint8_t colonne) {
  const auto& ids = IdentifiantsDeLaSorte(sorte);
  if (colonne >= ids.size() || EstColonneFictive(ids[colonne])) return false;
  return !EstColonneAffichee(sorte, ids[colonne]);
}

void PlacerCurseur(TQLSkinListe* liste, int32_t curseur, std::string_view identifiant) {
  if (liste) liste->SetColonneTri(curseur, QString::fromStdString(std::string(identifiant)));
}

// One criterion of a resource list back to its default when hidden.
void Ressource(TypeListeTriee l, uint8_t sorte, std::string_view defaut, TQLSkinListe* liste) {
  TypeEtatTri& e = EtatTri(l);
  if (!Masquee(sorte, e.Courant)) return;
  e.Courant = uint8_t(NumeroColonne(sorte, defaut));
  PlacerCurseur(liste, 1, defaut);
  TrierListe(l, 2, false, true);
}

}  // namespace

void ReinitialiserCriteresTriMasques(uint8_t sorte, TQLSkinListe* liste) {
  switch (sorte) {
    case SLC_Matieres: {
      TypeEtatTriMatieres& e = EtatTriMatieres();
      if (!Masquee(sorte, e.Courant)) return;
      e.Courant = uint8_t(NumeroColonneMatiere("ColMatiereLibelle"));
      PlacerCurseur(liste, 1, "ColMatiereLibelle");
      TrierListeMatieres(2, false, true);
      return;
    }
    case SLC_Classes: Ressource(TypeListeTriee::Classes, sorte, "ColClasseNom", liste); return;
    case SLC_Salles: Ressource(TypeListeTriee::Salles, sorte, "ColSalleNom", liste); return;
    case SLC_Eleves: {
      TypePreferencesTri& p = PreferencesTri();
      if (!Masquee(sorte, p.Eleves1)) return;
      p.Eleves1 = uint8_t(NumeroColonneEleve("ColEleveNom"));
      PlacerCurseur(liste, 1, "ColEleveNom");
      uint8_t masque = 2;
      TrierListeEleves(masque, p.Eleves1, p.Eleves2);
      return;
    }
    case SLC_Cours: {
      // Each hidden criterion takes the teacher, or the subject when the
      // other criterion already sorts by teacher.
      TypeEtatTriCours& e = EtatTriCours();
      const uint8_t prof = uint8_t(NumeroColonneCours("ColCoursProf"));
      const uint8_t matiere = uint8_t(NumeroColonneCours("ColCoursMatiere"));
      bool change = false;
      uint8_t* criteres[2] = {&e.Premier, &e.Second};
      for (int i = 0; i < 2; ++i) {
        if (!Masquee(sorte, *criteres[i])) continue;
        *criteres[i] = *criteres[1 - i] == prof ? matiere : prof;
        PlacerCurseur(liste, i + 1, *criteres[i] == prof ? "ColCoursProf" : "ColCoursMatiere");
        change = true;
      }
      if (!change) return;
      bool enAttente = true;
      TrierListeCours(enAttente, 2, false, true, false);
      return;
    }
    default: return;
  }
}

}  // namespace vt
