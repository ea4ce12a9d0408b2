/*
 * Describes to the shared presence print what is particular to teachers: titles, columns, the list
 * of people to print, and the functions that give a row's weeks, days, cells and name. The form in
 * the header hands this description to its base class, which works from it. The cell function
 * reads the teacher first and then takes the values from the shared current record.
 */
#include "printing/screens/kinds/EcrImpEnseignantDomaineDePresence.h"

#include "data/textes/TextesRessources.h"
#include "database/xi/Xi.h"
#include "printing/listes/ImprimableOldListe.h"
#include "printing/product/ListesImpression.h"
#include "ui/lists/labels/LibellesRessources.h"
#include "ui/toolkit/forms/TexteQt.h"

namespace vt {

int32_t NombreJoursPresenceEnseignant(uint32_t enseignant) {
  return NombreJoursPresence([enseignant](TDateTime d, int32_t s) { return RessourcePresenteLe(enseignant, d, s); });
}

const TGenrePresence& GenrePresenceEnseignants() {
  // Built on the first call and shared by every later one, so the reference returned stays valid
  // for the life of the program.
  static const TGenrePresence genre = [] {
    using C = TColonnePresence;
    TGenrePresence g;
    g.Objet = "FicheImpEnseignantDomaineDePresence";
    g.Taille = {555, 670};
    g.TitreFenetre = &EcrImpEnseignantDomaineDePresenceTitreFenetre;
    g.TitrePage = &EcrImpEnseignantDomaineDePresencetitre;
    g.GenreListe = 3;
    g.SorteColonnes = 5;
    g.Colonnes = {{"ColProfCivilite", C::Civilite}, {"ColProfCode", C::Code},
                  {"ColProfNom", C::Nom},           {"ColProfPrenom", C::Prenom},
                  {"ColProfNbJoursPresent", C::NbJours}, {"ColProfPresents", C::Presents},
                  {"ColProfIdentifiant", C::Identifiant}};
    g.Obligatoires = {"ColProfNom", "ColProfPresents"};
    g.AImprimer = [](int choix) { return RessourcesPresenceAImprimer(uint8_t(TypeGenreRessource::Professeur), choix); };
    g.Semaines = SemainesPresenceRessource;
    g.PresentLe = RessourcePresenteLe;
    g.Cellule = [](TColonnePresence c, uint32_t n) {
      // The accessors ending in Courante read whatever XiRessource points at, so this read has to
      // come first. When it fails the cell stays empty.
      if (!XiLire(XiRessource, n)) return TCelluleImp{};
      switch (c) {
        case C::Civilite: return CelluleTexte(Q(CiviliteRessourceCourante()));
        case C::Code: return CelluleTexte(Q(CodeRessource(n)).trimmed());
        case C::Nom: return CelluleTexte(Q(NomRessourceCourante()));
        case C::Prenom: return CelluleTexte(Q(PrenomRessourceCourante()));
        case C::Identifiant: return CelluleTexte(Q(IdentifiantRessourceCourante()).trimmed());
        case C::NbJours:
          return CelluleTexte(QString::number(NombreJoursPresenceEnseignant(n)), Qt::AlignRight | Qt::AlignVCenter);
        default: return TCelluleImp{};
      }
    };
    // An empty display label falls back to the plain resource name.
    g.Nom = [](uint32_t n) {
      std::string nom = LibelleEnseignantSelonAffichage(n, GA_Liste);
      return nom.empty() ? NomRessource(n) : nom;
    };
    return g;
  }();
  return genre;
}

}  // namespace vt
