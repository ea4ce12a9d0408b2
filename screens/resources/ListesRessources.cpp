#include "screens/resources/ListesRessources.h"

#include <QPainter>
#include <QRect>

#include "data/ressources/RelationRessources.h"
#include "data/ressources/TableRessources.h"
#include "screens/resources/OperationsRessources.h"
#include "ui/lists/labels/DessinLibelles.h"
#include "ui/lists/labels/LibellesElements.h"
#include "ui/lists/labels/LibellesRessources.h"
#include "ui/lists/tabs/CompositionAffichage.h"
#include "ui/lists/tabs/InfosListes.h"

namespace vt {

std::string TexteInfoFantomeListeRessources(uint8_t genreListe) {
  const std::vector<uint32_t>& selection = InfosListe(genreListe).Selection;
  if (selection.empty()) return {};
  TypeRelationRessourcesXi l{};
  if (!TRelationRessources::Lire(selection.front(), l)) return {};
  return LibelleRessourceSelonAffichage(l.ressource2, l.genre2 != TypeGenreRessource::Groupe, GA_Liste);
}

void DessinerMatieresEnseignant(uint32_t enseignant, QPainter& p, const QRect& rect) {
  DessinerLibellesElements(p, rect, FormatAffichageUtilisateur(CR_Matieres, GA_Liste), Qt::AlignLeft, 0, false,
                           MatieresDeLaRessource(enseignant), CR_Matieres);
}

bool SupprimerSelectionRetenue() {
  IAffichageListe* liste = AffichageListeCourant();
  const int32_t genre = liste ? liste->GenreListe() : 0;
  if (genre <= 0) return false;
  return SupprimerRessourcesSelection(InfosListe(uint8_t(genre)).SelectionRetenue, uint8_t(genre));
}

}  // namespace vt
