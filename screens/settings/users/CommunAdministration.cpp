/*
 * Supplies the administration pages with their confirmation question, their list columns and
 * settings, their column hints and two painted pictures. The functions keep no state of their own:
 * what a list needs later is copied into the callbacks given to it.
 */
#include "screens/settings/users/CommunAdministration.h"

#include <QPainter>
#include <QPainterPath>

#include "foundation/services/BoiteDeDialogue.h"
#include "screens/selection/Confirmation.h"
#include "screens/selection/FicheSelection.h"
#include "ui/lists/core/ListeAbstraite.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/legacy/BoutonsDialogue.h"

namespace vt {

namespace {

// A new pixmap has undefined contents, so it is filled before anything is painted; transparent
// lets the row's background show around the drawing.
QPixmap Vierge(int l, int h) {
  QPixmap p(l, h);
  p.fill(Qt::transparent);
  return p;
}

}  // namespace

namespace {
// Any answer other than Yes counts as a refusal.
bool Demander(const std::string& question, uint32_t boutons) {
  return AfficherBoiteDeDialogue(true, question, "", false, 0, 0, 0, nullptr, boutons, GB_Confirmation) ==
         BD_ReponseOui;
}
}  // namespace

bool DemanderSuppressionAdministration(const std::string& question) {
  return Demander(question, MDB_Oui | MDB_Non | MDB_DefautRefus);
}

TInfoColonneCallbacks* NouvelleColonneAdministration(const char* identifiant, int32_t largeur, const QString& titre) {
  TypeChaineCourte30 id{};
  id.Definir(identifiant);
  auto* c = new TInfoColonneCallbacks(id, largeur, 0, titre);
  // The title is captured by value because the callback is called long after this function has
  // returned.
  c->SurDessinerTitre = [titre](TKvdCustomAbstractList* liste, int32_t, int32_t, const QRect& rect, TListKvdDrawState) {
    if (QPainter* p = liste->Canvas()) DessinerTitreGras(*p, rect, titre);
  };
  return c;
}

void PreparerListeAdministration(TQLSkinListe* liste, const QString& creationCourt, const QString& creationLong) {
  TKvdStringList* l = liste->Liste();
  l->SetFixedRows(2);
  l->SetDefaultRowHeight(19);
  l->SetKvdOptions({TKvdOption::AvecCreation, TKvdOption::AvecSuppression, TKvdOption::AvecModification});
  liste->SetLibelleCreationCourt(creationCourt);
  liste->SetLibelleCreationLong(creationLong);
}

// Two callbacks work together: the first turns a column number, counted from 1, into its
// identifier and hint (column 1 reads bulles[0]), the second finds that identifier again to say
// whether the hint may show. Each holds its own copy of the table.
void DonnerBullesColonnes(TQLSkinListe* liste, std::vector<std::pair<QString, QString>> bulles) {
  liste->ShowHint = true;
  liste->SurAccederHint = [bulles](TQLSkinListe*, uint32_t colonne, uint32_t, QString& nomCol, int32_t&) {
    if (colonne < 1 || colonne > bulles.size()) return QString();
    nomCol = bulles[colonne - 1].first;
    return bulles[colonne - 1].second;
  };
  liste->SurAutoriserHint = [bulles](TQLSkinListe*, uint32_t, const QString& nomCol) {
    for (const auto& [id, bulle] : bulles)
      if (id == nomCol) return !bulle.isEmpty();
    return false;
  };
}

QPixmap ImageCocheVerte() {
  QPixmap image = Vierge(14, 14);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(0, 150, 0), 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  QPainterPath coche;
  coche.moveTo(2.5, 7.5);
  coche.lineTo(5.5, 10.5);
  coche.lineTo(11.5, 3);
  p.drawPath(coche);
  return image;
}

QPixmap ImageVerrouRouge() {
  QPixmap image = Vierge(12, 14);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(200, 0, 0), 1.6));
  // Qt counts angles in sixteenths of a degree, so 180 * 16 is a half turn: the top of the
  // shackle. It ends at y = 5, where the two sides start; they run to 7, inside the body that
  // begins at 6.5.
  p.drawArc(QRectF(2.5, 1, 7, 8), 0, 180 * 16);
  p.drawLine(QPointF(2.5, 5), QPointF(2.5, 7));
  p.drawLine(QPointF(9.5, 5), QPointF(9.5, 7));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(200, 0, 0));
  p.drawRoundedRect(QRectF(1, 6.5, 10, 7), 1.5, 1.5);
  return image;
}

}  // namespace vt
