/*
 * Builds the week bar's record from the selected rows in one pass, then settles the label and the
 * inert weeks by the number of rows. The pass fills the counts for a sheet with one course and no
 * NombrePeres, but Valeur shows them only once avecValeurs is set, which also takes several rows
 * and a label.
 */
#include "screens/courses/rules/BarreSemainesFiche.h"

#include "domain/fiche/FicheCours.h"

namespace vt {

std::string TypeBarreSemainesFiche::Valeur(int semaine) const {
  // The range test must stay ahead of the array access: slots 1 to 52 are used and slot 0 stays
  // idle.
  if (!avecValeurs || semaine < 1 || semaine > 52 || !autorisees.Contient(semaine)) return {};
  const uint32_t n = compteurs[size_t(semaine)];
  // 99 still shows as "99"; 100 becomes "+".
  return n > 99 ? "+" : std::to_string(n);
}

TypeBarreSemainesFiche BarreSemainesSelection(const TypeFicheCours& fiche, const std::vector<const TRubrique*>& lignes,
                                              const std::function<std::string(const TRubrique&)>& libelleRessource,
                                              const std::function<std::string(uint8_t categorie)>& pluriel) {
  TypeBarreSemainesFiche b;
  b.autorisees = fiche.Synthese.SemainesAutorisees;
  if (lignes.empty()) {
    b.inertes = DomainePlein;
    b.libelle = SupConstRessource_4.Texte();
    return b;
  }
  const bool unSeulCours = fiche.Cours.Nombre == 1 && fiche.NombrePeres == 0;
  b.inertes = fiche.Synthese.SemainesAutorisees;
  for (const TRubrique* r : lignes) {
    if (unSeulCours)
      for (int s = 1; s <= 52; ++s)
        if (r->SemainesRelation.Contient(s)) ++b.compteurs[size_t(s)];
    // Bitwise union, so a week shared by two rows appears once.
    b.semaines = TypeDomaineHebdomadaire::DepuisEntier64(b.semaines.Semaines() | r->SemainesRelation.Semaines());
    if (lignes.size() == 1) b.secondaires = r->SemainesComplementaires;
    if (b.libelle.empty() && libelleRessource) b.libelle = libelleRessource(*r);
  }
  if (b.libelle.empty()) {
    b.libelle = SupConstRessource_4.Texte();
    b.inertes = DomainePlein;
  } else if (lignes.size() > 1) {
    // The row's own name gives way to the kind and the count: three rows end in " (3)".
    b.libelle = (pluriel ? pluriel(lignes.front()->Categorie) : std::string()) + " (" + std::to_string(lignes.size()) +
                ")";
    b.inertes = DomaineVide;
    if (unSeulCours)
      b.avecValeurs = true;
    else
      b.secondaires = b.semaines;
  }
  return b;
}

}  // namespace vt
