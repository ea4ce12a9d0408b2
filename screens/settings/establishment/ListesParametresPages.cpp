/*
 * Builds two settings pages around lists. The weightings page holds a local copy of the number and
 * value pairs in lignes_, and its drawing, lookups and selection go through that copy by row
 * position. A change or a deletion goes out to the weighting functions, then Actualiser reads the
 * copy again and restores the selection by number. The course types page has no list logic of its
 * own: it borrows the body of a TFicheEdition and keeps that dialog hidden.
 */
#include "screens/settings/establishment/ListesParametresPages.h"

#include <QPainter>
#include <algorithm>
#include <QVBoxLayout>
#include <set>

#include "base/users/Sessions.h"
#include "database/bases/NetBaseApplication.h"
#include "screens/courses/typologies/FicheEdition.h"
#include "screens/curriculum/Ponderations.h"
#include "screens/curriculum/rules/FormatsPonderation.h"
#include "screens/selection/ControleNomme.h"
#include "screens/selection/TextesSelection.h"
#include "screens/settings/establishment/CommunEtablissement.h"
#include "screens/settings/pages/ArbresOnglets.h"
#include "screens/settings/users/CommunAdministration.h"
#include "ui/lists/core/InfoColonne.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/SkinBouton.h"

namespace vt {

namespace {

// The title is not added to the layout here, so its height plus 4 pixels is reserved at the top to
// keep the list below it.
QVBoxLayout* CorpsPageListe(QWidget* page, const QString& titre) {
  auto* corps = new QVBoxLayout(page);
  corps->setContentsMargins(0, 0, 0, 0);
  corps->addSpacing(TitrePage(page, titre)->height() + 4);
  return corps;
}

}  // namespace

// ---- Weightings ----------------------------------------------------------------------------------

TFicheParametresListePonderations::TFicheParametresListePonderations(QWidget* parent)
    : QWidget(parent), consultation_(ModeConnexion() == MC_Consultation) {
  setObjectName("FicheParametresListePonderations");
  auto* corps = CorpsPageListe(this, " " + Q(SupConstPondérations2));
  liste_ = Nomme(new TQLSkinListe(this), "ListePonderations");
  TKvdStringList* l = liste_->Liste();
  l->SetDefaultRowHeight(19);
  // In consultation the creation row is left out and nothing can be changed.
  l->SetFixedRows(consultation_ ? 1 : 2);
  if (!consultation_) {
    l->SetKvdOptions({TKvdOption::AvecCreation, TKvdOption::AvecSuppression, TKvdOption::AvecModification});
    liste_->SetLibelleCreationCourt(Q(EcrParametresListePonderationsCreationPonderation));
    liste_->SetLibelleCreationLong(Q(EcrParametresListePonderationsCreationPonderation));
    liste_->SurSuppression = [this](TQLSkinListe*) { SupprimerSelection(); };
    liste_->SurAccederInfoFantome = [this](TQLSkinListe*, int32_t, int32_t r) {
      const uint32_t n = PonderationDeLigne(r);
      for (const auto& [numero, valeur] : lignes_)
        if (numero == n) return Q(FormaterPonderation(valeur, FormatPonderationParDefaut()));
      return QString();
    };
    liste_->SurTerminerCreation = [this](TKvdCustomAbstractList*) {
      Actualiser();
      return true;
    };
  }
  // The column shows the creation row's text whole.
  auto* colonne =
      NouvelleColonneAdministration("1", std::max(180, int(l->LargeurLibelleCreation()) + 2), Q(SupConstCoefficient1));
  colonne->SurDessinerCellule = [this](TKvdCustomAbstractList* liste, int32_t, int32_t aRow, const QRect& rect,
                                       TListKvdDrawState) {
    QPainter* p = liste->Canvas();
    const int32_t r = aRow - liste->FixedRows();
    if (!p || r < 0 || r >= int32_t(lignes_.size())) return;
    DessinerPonderation(*p, rect, lignes_[size_t(r)].second, rect.width() / 2);
  };
  // continuer comes back true only after an accepted creation, which keeps the list creating; a
  // changed value ends the entry.
  if (!consultation_)
    colonne->SurModifier = [this](TKvdCustomAbstractList*, int32_t, int32_t aRow, TypeToucheDeValidation&,
                                  bool& continuer) { continuer = Modifier(aRow); };
  liste_->AjouterInfoColonne(colonne);
  liste_->setFixedWidth(liste_->LargeurTotale());
  corps->addWidget(liste_, 1, Qt::AlignLeft);
  // Cleared before the first fill, so that Actualiser has no selection to carry over.
  liste_->ViderSelection();
  Actualiser();
}

// Grid rows count the fixed rows first: with 2 of them, grid row 3 is lignes_[1], while rows 0 and
// 1 give a negative index and return 0. In consultation only 1 is fixed, so the same weighting
// sits at grid row 2.
uint32_t TFicheParametresListePonderations::PonderationDeLigne(int32_t ligne) const {
  const int32_t i = ligne - liste_->Liste()->FixedRows();
  return i >= 0 && size_t(i) < lignes_.size() ? lignes_[size_t(i)].first : 0;
}

int32_t TFicheParametresListePonderations::LigneDePonderation(uint32_t numero) const {
  return LigneDuNumero(liste_, lignes_.size(), [this](size_t r) { return lignes_[r].first; }, numero);
}

std::vector<uint32_t> TFicheParametresListePonderations::Selection() const {
  return NumerosSelectionnes(liste_, lignes_.size(), [this](size_t r) { return lignes_[r].first; });
}

void TFicheParametresListePonderations::Actualiser() {
  // The selected numbers are taken before lignes_ is replaced, because Selection turns rows into
  // numbers through the old copy.
  const std::vector<uint32_t> gardees = Selection();
  const TPortsEditionPonderation& p = PortsEditionPonderation();
  lignes_ = p.Liste ? p.Liste() : std::vector<std::pair<uint32_t, uint32_t>>{};
  liste_->InitialiserNombreLignes(int32_t(lignes_.size()), 2, 0);
  ReselectionnerLignes(liste_, gardees, [this](uint32_t n) { return LigneDePonderation(n); });
}

bool TFicheParametresListePonderations::Modifier(int32_t ligne) {
  if (consultation_) return false;
  // Any row above the data counts as the creation row and goes on with number 0; a row below the
  // last weighting also has number 0 but is refused by the next test.
  const bool creation = ligne < liste_->Liste()->FixedRows();
  const uint32_t numero = PonderationDeLigne(ligne);
  if (!creation && !numero) return false;
  bool accepte = false, remonte = false;
  ModifierPonderationDeLaListe(creation, numero, accepte, remonte);
  Actualiser();
  // The row follows the weighting its new value moved.
  if (numero) ReselectionnerLignes(liste_, {numero}, [this](uint32_t n) { return LigneDePonderation(n); });
  return creation && accepte;
}

bool TFicheParametresListePonderations::SupprimerSelection() {
  const std::vector<uint32_t> numeros = Selection();
  // The tests run left to right, so the deletion is called only outside consultation and with a
  // selection; when it returns false the rows and the selection stay as they were.
  if (consultation_ || numeros.empty() || !SupprimerPonderations(numeros)) return false;
  SignalerModificationBase();
  // Emptied while the old rows are still there, otherwise Actualiser would carry the deleted
  // numbers over and look for them in the new rows.
  liste_->ViderSelection();
  Actualiser();
  return true;
}

// ---- Course types -------------------------------------------------------------------------------

TFicheParametresListeTypes::TFicheParametresListeTypes(QWidget* parent) : QWidget(parent) {
  setObjectName("FicheParametresListeTypes");
  auto* corps = CorpsPageListe(this, Q(EcrEditionTypes));
  // The dialog stays the list's owner and logic; only its body is shown
  // here, without the dialog's closing button.
  edition_ = new TFicheEdition(1, this);
  edition_->hide();
  edition_->BoutonFermer()->hide();
  QWidget* client = edition_->Client();
  // Only the body changes parent; the dialog remains a child of the page, so Qt destroys both with
  // it.
  client->setParent(this);
  corps->addWidget(client, 1, Qt::AlignLeft);
}

}  // namespace vt
