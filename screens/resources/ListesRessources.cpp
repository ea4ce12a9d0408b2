/*
 * Serves the resource lists on three points: the label shown beside dragged rows, two hand-painted
 * cells and the deletion of the retained rows. The label and the deletion take their rows from
 * InfosListe by list genre, and the label reads the row's link to reach its resource. The deletion
 * itself is left to SupprimerRessourcesSelection.
 */
#include "screens/resources/ListesRessources.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRect>

#include "base/users/Utilisateurs.h"
#include "data/protection/SupProtectionRessource.h"
#include "data/ressources/RelationRessources.h"
#include "data/ressources/TableRessources.h"
#include "screens/resources/OperationsRessources.h"
#include "ui/lists/labels/DessinLibelles.h"
#include "ui/lists/labels/LibellesElements.h"
#include "ui/lists/labels/LibellesRessources.h"
#include "ui/lists/tabs/CompositionAffichage.h"
#include "ui/lists/tabs/InfosListes.h"
#include "ui/toolkit/forms/TexteListe.h"
#include "ui/toolkit/skin/Images.h"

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

void DessinerProprietaireSalleRecherche(uint32_t salle, QPainter& p, const QRect& rect, const QColor* fondRecherche) {
  if (!XiRessource) return;
  const std::unique_ptr<TGraphic> rouge = ChargerImageRessource(TClasseImage::Png, "PointRougeEnRelief");
  const std::unique_ptr<TGraphic> vert = ChargerImageRessource(TClasseImage::Png, "PointVertEnRelief");
  p.save();
  if (fondRecherche) {
    p.setPen(Qt::black);
    p.fillRect(rect, *fondRecherche);
  }
  // Stays empty when the room cannot be read: the cell then shows neither dot nor name.
  std::string proprietaire;
  {
    // RessourceCouranteProtegee receives no room number, so it is asked inside this block, while
    // the room just read is the current article. The owner's name is copied out for the drawing
    // below.
    TPositionXi position(XiRessource);
    if (XiLire(XiRessource, salle)) {
      const TypeRessourceXi& r = *XiRessource;
      proprietaire = r.proprietaire.EnChaine();
      if (r.salle.protection == uint32_t(TypeProtectionAcces::AccesProtege))
        (RessourceCouranteProtegee() ? rouge : vert)->Dessiner(p, rect.left(), rect.top());
    }
  }
  // The owner's name begins after a dot's width, dot or not, so that the
  // names of a column stand aligned.
  const int32_t debut = rouge->Largeur() + (fondRecherche ? 0 : 3);
  QFont police = p.font();
  police.setPointSize(8);
  p.setFont(police);
  // With a dot 10 wide, a cell at 100 of width 80 and no search background, debut is 13: the text
  // box starts at 113 and is 67 wide.
  DessinerTexteAvecMarges(p, QRect(rect.left() + debut, rect.top() + 2, rect.width() - debut, rect.height() - 2),
                          QString::fromStdString(proprietaire), fondRecherche ? 0 : 2, 0, Qt::AlignLeft);
  p.restore();
}

bool SupprimerSelectionRetenue() {
  IAffichageListe* liste = AffichageListeCourant();
  const int32_t genre = liste ? liste->GenreListe() : 0;
  if (genre <= 0) return false;
  // Passed by reference: the links that no longer exist are taken out of the retained selection
  // itself.
  return SupprimerRessourcesSelection(InfosListe(uint8_t(genre)).SelectionRetenue, uint8_t(genre));
}

}  // namespace vt
