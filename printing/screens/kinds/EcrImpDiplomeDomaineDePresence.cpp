/*
 * Describes the diplomas' print of presence weeks as one record of texts, column identifiers and
 * callbacks, which the shared print window reads to build its panel and its rows. The record is
 * built on the first call and the same reference is returned afterwards. Rows come from AImprimer;
 * for a row, Cellule gives the text columns, while Semaines gives the weeks of the bar.
 */
#include "printing/screens/kinds/EcrImpDiplomeDomaineDePresence.h"

#include "data/ressources/TableRessources.h"
#include "data/textes/TextesRessources.h"
#include "database/xi/Xi.h"
#include "printing/dialogs/FicheImpressionPortees.h"
#include "printing/listes/ImprimableOldListe.h"
#include "printing/product/ListesImpression.h"
#include "printing/product/rules/GenresImpression.h"
#include "printing/screens/kinds/EcrImpGroupeListe.h"
#include "ui/lists/labels/LibellesRessources.h"
#include "ui/toolkit/forms/TexteQt.h"

namespace vt {

namespace {
constexpr uint8_t kListeDiplomesPresence = 4;

// The code and name in the style of the list of diplomas: with their parts
// shown, a diploma bold, a TD group or option indented and italic with its
// partition's colour.
TCelluleImp CelluleDesParties(const QString& texte) {
  // XiRessource must already stand on the diploma to print, as the style is taken from the current
  // record and not from a number.
  return CelluleComposante(texte, *XiRessource, TOutils::AvecSousElements(kListeDiplomesPresence),
                           TypeGenreRessource::Classe);
}
}  // namespace

const TGenrePresence& GenrePresenceDiplomes() {
  // Static because the window keeps a reference to the record, which must outlive it.
  static const TGenrePresence genre = [] {
    using C = TColonnePresence;
    TGenrePresence g;
    g.Objet = "FicheImpDiplomeDomaineDePresence";
    g.Taille = {555, 635};
    g.TitreFenetre = &EcrImpDiplomeDomaineDePresenceTitreFenetre;
    g.TitrePage = &ecrImpDiplomeDomaineDePresencetitre;
    g.GenreListe = kListeDiplomesPresence;
    g.SorteColonnes = 9;
    g.AvecCalendrier = false;
    g.Colonnes = {{"ColClasseCode", C::Code},
                  {"ColClasseNom", C::Nom},
                  {"ColClasseNbJoursPresent", C::NbJours},
                  {"ColClassePresents", C::Presents},
                  {"ColClasseIdentifiant", C::Identifiant}};
    g.Obligatoires = {"ColClasseNom", "ColClassePresents"};
    // Diplomas, with their TD groups and options when the list shows them.
    g.AImprimer = [](int choix) { return RessourcesPresenceAImprimer(uint8_t(TypeGenreRessource::Classe), choix); };
    g.Semaines = SemainesPresenceRessource;
    g.PresentLe = RessourcePresenteLe;
    g.Cellule = [](TColonnePresence c, uint32_t n) {
      // Makes n the current resource, which IdentifiantRessourceCourante and CelluleDesParties
      // rely on; a failed read gives an empty cell.
      if (!XiLire(XiRessource, n)) return TCelluleImp{};
      switch (c) {
        case C::Code: return CelluleDesParties(Q(CodeRessource(n)).trimmed());
        case C::Nom: return CelluleDesParties(Q(LibelleDiplomeSelonAffichage(n, false, GA_Liste)));
        case C::Identifiant: return CelluleTexte(Q(IdentifiantRessourceCourante()).trimmed());
        case C::NbJours:
          return CelluleTexte(
              QString::number(NombreJoursPresence([n](TDateTime d, int32_t s) { return RessourcePresenteLe(n, d, s); })),
              Qt::AlignRight | Qt::AlignVCenter);
        // Presents would end here with an empty cell; the print draws its bar of weeks without
        // asking for a cell.
        default: return TCelluleImp{};
      }
    };
    g.Nom = [](uint32_t n) { return LibelleDiplomeSelonAffichage(n, false, GA_Liste); };
    return g;
  }();
  return genre;
}

}  // namespace vt
