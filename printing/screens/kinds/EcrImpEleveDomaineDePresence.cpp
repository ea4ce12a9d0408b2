/*
 * Tells on which weeks and days a student is present by asking each resource he belongs to, and
 * describes the students' kind of presence print. The week mask is the union of the resources'
 * masks, while a day counts as soon as one resource has a course on it. Both functions go into a
 * description with the columns, the texts and the cell maker, and the shared presence screen works
 * from that description. The cell maker reads the student's record first, because the text
 * functions take no number and work on the current student.
 */
#include "printing/screens/kinds/EcrImpEleveDomaineDePresence.h"

#include "data/eleves/SupEleve.h"
#include "data/ressources/AccesRessources.h"
#include "database/xi/Xi.h"
#include "foundation/calendar/TypeDomaine.h"
#include "printing/listes/ImprimableOldListe.h"
#include "printing/product/ListesImpression.h"
#include "ui/lists/labels/TextesEleves.h"
#include "ui/toolkit/forms/TexteQt.h"

namespace vt {

namespace {
TCardinalDynArray RessourcesEleve(uint32_t eleve) {
  TCardinalDynArray ressources;
  RessourcesDeLEleve(eleve, ressources);
  return ressources;
}
}  // namespace

uint64_t SemainesPresenceEleve(uint32_t eleve) {
  uint64_t semaines = 0;
  // A resource on weeks 3 and 4 and another on weeks 4 and 5 give bits 3, 4 and 5. A student
  // without resources gives 0.
  for (uint32_t r : RessourcesEleve(eleve)) semaines |= SemainesPresenceRessource(r);
  return semaines & TypeDomaineHebdomadaire::MasqueSemaines;
}

bool ElevePresentLe(uint32_t eleve, TDateTime date, int32_t semaine) {
  // Stops at the first resource with a course. The resource list is rebuilt at each call, so
  // counting days over a year repeats that work for each date asked.
  for (uint32_t r : RessourcesEleve(eleve))
    if (RessourcePresenteLe(r, date, semaine)) return true;
  return false;
}

const TGenrePresence& GenrePresenceEleves() {
  // Built at the first call and kept until the program ends: the screen holds a reference to it,
  // not a copy.
  static const TGenrePresence genre = [] {
    using C = TColonnePresence;
    TGenrePresence g;
    g.Objet = "FicheImpEleveDomaineDePresence";
    g.Taille = {555, 670};
    g.TitreFenetre = &EcrImpEleveDomaineDePresenceTitreFenetre;
    g.TitrePage = &EcrImpEleveDomaineDePresenceTitre;
    g.GenreListe = kGenreListeEleves;
    g.SorteColonnes = 13;
    g.Colonnes = {{"ColEleveNom", C::Nom},           {"ColElevePrenom", C::Prenom},
                  {"ColEleveNaissance", C::Naissance}, {"ColEleveSexe", C::Sexe},
                  {"ColEleveNbJoursPresent", C::NbJours}, {"ColElevePresents", C::Presents},
                  {"ColEleveIdentifiant", C::Identifiant}, {"ColEleveCivilite", C::Civilite}};
    g.Obligatoires = {"ColEleveNom", "ColElevePrenom", "ColEleveNaissance", "ColEleveSexe", "ColElevePresents"};
    g.AImprimer = [](int choix) {
      TCardinalDynArray liste;
      // The choice is narrowed to a byte, so it has to lie between 0 and 255.
      TListeImp::ListeEleves(uint8_t(choix), liste);
      return std::vector<uint32_t>(liste.begin(), liste.end());
    };
    g.Semaines = SemainesPresenceEleve;
    g.PresentLe = ElevePresentLe;
    g.Cellule = [](TColonnePresence c, uint32_t n) {
      if (!XiLire(XiEleve, n)) return TCelluleImp{};
      switch (c) {
        case C::Nom: return CelluleTexte(Q(NomEleveCourant()));
        case C::Prenom: return CelluleTexte(Q(PrenomEleveCourant()));
        case C::Naissance: return CelluleTexte(Q(DateNaissanceEleveCourant()));
        case C::Civilite: return CelluleTexte(Q(CiviliteEleveCourant()));
        case C::Identifiant: return CelluleTexte(Q(IdentifiantEleveCourant()).trimmed());
        case C::Sexe: {
          // In black and white the short text replaces the picture.
          const QString sexe = Q(SexeEleveCourant(true));
          TCelluleImp s = CelluleImage(sexe.trimmed() == Q(SupAffEleveF) ? "SexeVenus" : "SexeMars", true, sexe);
          s.TexteNB = sexe;
          return s;
        }
        case C::NbJours:
          // Counts dates, not courses: a day on which two of his resources have courses adds 1.
          return CelluleTexte(
              QString::number(NombreJoursPresence([n](TDateTime d, int32_t s) { return ElevePresentLe(n, d, s); })),
              Qt::AlignRight | Qt::AlignVCenter);
        // The presence column also ends here with an empty cell, as its bar of weeks is not a
        // value cell.
        default: return TCelluleImp{};
      }
    };
    g.Nom = [](uint32_t n) { return LibelleEtudiantSelonAffichage(n); };
    return g;
  }();
  return genre;
}

}  // namespace vt
