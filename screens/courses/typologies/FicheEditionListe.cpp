/*
 * Builds the dialog that edits one list of names and keeps its grid in step with the stored rows.
 * Rows come from the port of the dialog's mode into lignes_, and the grid's callbacks look them up
 * there by row when drawing, selecting or editing. A typed name or a deletion goes out through
 * SaisirNomParametre or SupprimerParametres, then Recharger reads the list again. Three numberings
 * coexist: grid rows that count the creation row, selection rows that start at 1 on the first
 * entry, and indexes from 0 into lignes_.
 */
#include "screens/courses/typologies/FicheEditionListe.h"

#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>
#include <set>

#include "screens/courses/typologies/FicheEdition.h"
#include "screens/planning/domaines/AppelPort.h"
#include "screens/selection/ControleNomme.h"
#include "ui/lists/core/InfoColonne.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/forms/ConstructionDialogue.h"
#include "ui/toolkit/forms/TexteListe.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/ServicesApplication.h"
#include "ui/toolkit/skin/SkinBouton.h"

namespace vt {

// The consultation state is read once here, so an open dialog keeps the state it started with. The
// fixed row count, the list's options and the editing callback all follow from it.
TFicheEditionListe::TFicheEditionListe(uint8_t mode, QWidget* parent)
    : TQLSkinFormArrondie(parent, Q(PresentationListe(mode).titre), ServicesApplicationToolkit().GetSkinData(1)),
      mode_(mode),
      consultation_(AppelerPort(PortTypologies().Consultation)),
      presentation_(PresentationListe(mode)) {
  PreparerFicheDialogue(*this, "FicheEdition");
  auto* colonne = new QVBoxLayout(Client());
  liste_ = Nomme(new TQLSkinListe(Client()), "ListeParametresDonnees");
  TKvdStringList* l = liste_->Liste();
  l->SetDefaultRowHeight(19);
  // The weightings have no vertical lines.
  TListOptions options{TListOption::goFixedHorzLine, TListOption::goHorzLine};
  if (mode != ModePonderations) options.Inclure(TListOption::goVertLine);
  l->SetOptions(options);
  // In consultation the list only shows: no creation row, nothing changes,
  // nothing is deleted.
  l->SetFixedRows(consultation_ ? 0 : 1);
  if (!consultation_) {
    l->SetKvdOptions({TKvdOption::AvecMultiSelec, TKvdOption::AvecCreation, TKvdOption::AvecSuppression,
                      TKvdOption::AvecModification});
    liste_->SetLibelleCreationCourt(Q(presentation_.nouveau));
    liste_->SetLibelleCreationLong(Q(presentation_.nouveauLong));
    liste_->SurSuppression = [this](TQLSkinListe*) { SupprimerSelection(); };
    liste_->SurAccederInfoFantome = [this](TQLSkinListe*, int32_t, int32_t r) {
      const TypeParametreListe* p = ParametreDeLigne(r);
      return p ? Q(p->nom) : QString();
    };
  } else {
    l->SetKvdOptions({});
  }
  // The creation row has no entry, so ParametreDeLigne answers nullptr for it and these two
  // callbacks accept entry rows only.
  liste_->SurAccederAuPremier = [this](TQLSkinListe*, TListCoord c) { return ParametreDeLigne(c.Y) != nullptr; };
  liste_->SurAvancer = liste_->SurAccederAuPremier;
  liste_->SurParseur = [](TQLSkinListe*, const QString&) { return 0; };
  TypeChaineCourte30 id{};
  id.Definir("1");
  auto* c = new TInfoColonneCallbacks(id, presentation_.largeur, 0, QString());
  c->SurDessinerCellule = [this](TKvdCustomAbstractList* liste, int32_t, int32_t aRow, const QRect& rect,
                                 TListKvdDrawState) {
    const TypeParametreListe* p = ParametreDeLigne(aRow);
    if (QPainter* peintre = liste->Canvas(); p && peintre)
      DessinerTexteAvecMarges(*peintre, rect.adjusted(0, 2, 0, 0), Q(p->nom), 2, 2);
  };
  // Without this callback the column has no edit handler under consultation; SaisirNom tests the
  // state again itself.
  if (!consultation_)
    c->SurModifier = [this](TKvdCustomAbstractList*, int32_t, int32_t aRow, TypeToucheDeValidation& touche,
                            bool& continuer) { SaisirNom(aRow, touche, continuer); };
  liste_->AjouterInfoColonne(c);
  // Wide enough for the column without a horizontal bar.
  liste_->SetScrollBars(TScrollStyle::ssVertical);
  liste_->setFixedWidth(liste_->LargeurTotale());
  colonne->addWidget(liste_, 1);

  colonne->addLayout(LigneBoutonsSkinnes(Client(), {{valider_, Q(edition::EcrEditionQuitterEdition.Texte())}}));
  // LigneBoutonsSkinnes fills valider_, so the connection has to come after the button row is
  // built.
  connect(valider_, &QAbstractButton::clicked, this, [this] { done(1); });
  // Recharger works on liste_ and its fixed row count, so it runs once both are set. Selection row
  // 1 is the first entry, whether or not a creation row stands above it.
  Recharger();
  if (!lignes_.empty()) liste_->AjouterSelection(1);
  // A list 240 wide gives a client width of 260, while one 150 wide gets the minimum of 200.
  SetClientSize(std::max(liste_->width() + 20, 200), 300);
}

void TFicheEditionListe::Recharger() {
  // Replacing lignes_ invalidates every pointer that ParametreDeLigne handed out before; copy an
  // entry that must outlive this call.
  lignes_ = AppelerPort(PortListeParametres(mode_).Lister);
  liste_->InitialiserNombreLignes(int32_t(lignes_.size()), 2, 0);
  liste_->Liste()->viewport()->update();
}

const TypeParametreListe* TFicheEditionListe::ParametreDeLigne(int32_t ligne) const {
  // With one fixed row, grid row 0 gives -1 and so nullptr, and grid row 1 gives the first entry.
  // In consultation there are no fixed rows and grid row 0 is the first entry.
  const int32_t i = ligne - liste_->Liste()->FixedRows();
  return i >= 0 && size_t(i) < lignes_.size() ? &lignes_[size_t(i)] : nullptr;
}

int32_t TFicheEditionListe::LigneDuParametre(uint32_t numero) const {
  for (size_t i = 0; i < lignes_.size(); ++i)
    if (lignes_[i].numero == numero) return int32_t(i) + liste_->Liste()->FixedRows();
  return -1;
}

std::vector<TypeParametreListe> TFicheEditionListe::Selection() const {
  std::vector<TypeParametreListe> r;
  const int32_t fixes = liste_->Liste()->FixedRows();
  // Selections are counted from 1 and so are the rows they give. With one fixed row, selected row
  // 2 is grid row 2 and index 1; with none it is grid row 1, again index 1. The entries are
  // returned as copies, which a later Recharger leaves intact.
  for (int32_t s = 1; s <= liste_->NombreSelections(); ++s)
    if (const TypeParametreListe* p = ParametreDeLigne(int32_t(liste_->LigneSelectionnee(s)) + fixes - 1))
      r.push_back(*p);
  return r;
}

void TFicheEditionListe::Selectionner(uint32_t numero) {
  // The old selection goes even when the number is no longer listed, which leaves nothing
  // selected.
  liste_->ViderSelection();
  if (const int32_t r = LigneDuParametre(numero); r >= 0) {
    liste_->AjouterSelection(uint32_t(r - liste_->Liste()->FixedRows() + 1));
    liste_->MontrerSelection();
  }
  liste_->Liste()->viewport()->update();
}

bool SaisirNomDeLigne(TKvdStringList* liste, const QRect& cellule, QString texte, int32_t longueur, bool creation,
                      TypeToucheDeValidation& touche, const std::function<bool(const std::string&)>& valider) {
  // An entry that is not completed never reaches valider. A rename always answers false here, even
  // when the name was taken, so the list does not move on to another row.
  if (!SaisirTexteDansListe(liste, cellule, texte, touche, {}, 0, longueur)) return false;
  const bool fait = valider(texte.toStdString());
  return creation && fait && !(EtatSaisie() & SaisieAnnulee);
}

void TFicheEditionListe::SaisirNom(int32_t ligne, TypeToucheDeValidation& touche, bool& continuer) {
  const TypeParametreListe* p = ParametreDeLigne(ligne);
  // Rows above the first entry count as creation. Under consultation there are none, so a row is
  // either an entry or refused.
  const bool creation = ligne < liste_->Liste()->FixedRows();
  if (consultation_ || (!creation && !p)) {
    continuer = false;
    return;
  }
  TKvdStringList* l = liste_->Liste();
  continuer = SaisirNomDeLigne(l, l->RectangleCellule(0, ligne), p ? Q(p->nom) : QString(), presentation_.longueur,
                               creation, touche,
                               [this, ligne](const std::string& nom) { return ValiderNom(ligne, nom); });
}

bool TFicheEditionListe::ValiderNom(int32_t ligne, const std::string& texte) {
  const TypeParametreListe* p = ParametreDeLigne(ligne);
  // The entry is copied before the change because Recharger replaces the vector p points into. Its
  // number finds the row again afterwards, since a new name can move it in the name order. A
  // creation has no previous entry, so no row is reselected.
  const std::optional<TypeParametreListe> avant = p ? std::optional(*p) : std::nullopt;
  if (!SaisirNomParametre(mode_, avant ? &*avant : nullptr, texte)) return false;
  Recharger();
  if (avant) Selectionner(avant->numero);
  return true;
}

bool TFicheEditionListe::SupprimerSelection() {
  const bool fait = SupprimerParametres(mode_, Selection());
  if (fait) liste_->ViderSelection();
  // The rows are read again even after a refusal, while the selection is cleared only after a
  // deletion.
  Recharger();
  return fait;
}

}  // namespace vt
