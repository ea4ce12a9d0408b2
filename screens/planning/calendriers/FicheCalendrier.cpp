/*
 * Builds the calendar editing page and turns its gestures into calls to the calendar rules. The
 * list widget holds the selection, while calendriers_ gives the calendar number behind each data
 * row and is refilled by Actualiser. Once a period or label has been changed, SurSelection reads
 * the record again and shows what is stored, not what was entered. chargement_ mutes the list's
 * selection callback while code alters the list, and Selectionner then refreshes the editors
 * itself.
 */
#include "screens/planning/calendriers/FicheCalendrier.h"

#include <QApplication>
#include <QGroupBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/users/DroitsFonctionnels.h"
#include "foundation/object/InstanceStatique.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "printing/product/DefinitionImpressionVT.h"
#include "screens/planning/ParametrageDomaines.h"
#include "screens/planning/calendriers/ReglesCalendriers.h"
#include "screens/selection/FicheSelection.h"
#include "ui/lists/skin/ListeLignes.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/forms/TexteListe.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/Images.h"
#include "ui/toolkit/skin/SkinPanelTitre.h"
#include "ui/toolkit/weeks/EditeurSemaines.h"

namespace vt {
using namespace ecrcalen;

namespace {

VT_INSTANCE_STATIQUE_VALEUR(Unique, TFicheCalendrier*, nullptr)

void Message(const std::string& texte) {
  AfficherBoiteDeDialogue(true, texte, "", false, 0, 0, 0, nullptr, BD_OK, 0);
}

}  // namespace

TFicheCalendrier* TFicheCalendrier::Instance() { return Unique(); }

TFicheCalendrier::TFicheCalendrier(QWidget* parent, std::optional<bool> modifiable) : QWidget(parent) {
  // A page built later replaces this one as the instance.
  Unique() = this;
  setObjectName("FicheCalendrier");
  // Read once, here: the creation row, the column's edit handler and the editors are all set up
  // from it, so a right that changes later does not reach an open page.
  modifiable_ = modifiable.value_or(DroitEditionCalendriers());
  auto* racine = new QVBoxLayout(this);
  // The title band's help button opens the calendars' help sheet.
  titre_ = new TQLSkinPanelTitre(this);
  titre_->setFixedHeight(24);
  titre_->SetCaption(Q(EcrCalenEditeurDesCalendriers.Texte()));
  titre_->SetBoutonAide(true);
  titre_->SetIdentifiantAide(AideCalendriers);
  racine->addWidget(titre_);
  auto* corps = new QHBoxLayout();
  auto* gauche = new QVBoxLayout();
  liste_ = new TQLSkinListe(this);
  liste_->setObjectName("ListeCalendrier");
  liste_->Liste()->SetDefaultRowHeight(18);
  // The title row, then the creation row for a user who may edit; a
  // calendar is chosen alone.
  PreparerListeLignes(liste_, modifiable_ ? 2 : 1,
                      modifiable_ ? TKvdOptions{TKvdOption::AvecCreation, TKvdOption::AvecSuppression,
                                                TKvdOption::AvecModification}
                                  : TKvdOptions{},
                      TScrollStyle::ssVertical, [this](int32_t ligne) { return CalendrierDeLigne(ligne) != 0; });
  liste_->SetLibelleCreationCourt(Q(SupConstNouveau1.Texte()));
  liste_->SetLibelleCreationLong(Q(EcrCalenCliquezPourCreer.Texte()));
  DeclarerColonne();
  liste_->setFixedWidth(liste_->LargeurTotale());
  liste_->setMinimumHeight(120);
  liste_->SurSelection = [this](TQLSkinListe*) {
    if (!chargement_) SurSelection();
  };
  liste_->SurSuppression = [this](TQLSkinListe*) { Supprimer(); };
  // r is a row of the inner list, fixed rows included; a row without a calendar gives an empty
  // hint.
  liste_->SurAccederInfoFantome = [this](TQLSkinListe*, int32_t, int32_t r) {
    const uint32_t c = CalendrierDeLigne(r);
    return c ? Q(NomAfficheCalendrier(c)) : QString();
  };
  gauche->addWidget(liste_);
  corps->addLayout(gauche);
  dupliquer_ = new QPushButton(Q(EcrCalenDupliquer.Texte()), this);
  dupliquer_->setVisible(modifiable_);
  auto* milieu = new QVBoxLayout();
  milieu->addWidget(dupliquer_);
  milieu->addStretch(1);
  // The print's opening byte: 1 the general calendar, 0 the detailed one.
  imprimerGeneral_ = new QPushButton(Q(EcrImpCalendrierImprimerCalendrierGeneral.Texte()), this);
  imprimerDetaille_ = new QPushButton(Q(EcrImpCalendrierImprimerCalendrierDetaille.Texte()), this);
  // Under the list, which keeps its width: the week editors keep theirs.
  gauche->addWidget(imprimerGeneral_);
  gauche->addWidget(imprimerDetaille_);
  // In the settings window (a dialog) the Return that ends a period's name
  // would press the first of these buttons: it copied the calendar.
  for (QPushButton* b : {dupliquer_, imprimerGeneral_, imprimerDetaille_}) b->setAutoDefault(false);
  // The list's width was fixed above, so it can be copied before any layout has run.
  imprimerGeneral_->setFixedWidth(liste_->width());
  imprimerDetaille_->setFixedWidth(liste_->width());
  connect(imprimerGeneral_, &QPushButton::clicked, this, [] {
    // Static, so that the address passed stays valid after the handler returns.
    static const uint8_t general = 1;
    DefinitionImpressionApplication().ImprimerDefinition({"SPECIAL", "CALENDRIER"}, &general);
  });
  connect(imprimerDetaille_, &QPushButton::clicked, this, [] {
    static const uint8_t detaille = 0;
    DefinitionImpressionApplication().ImprimerDefinition({"SPECIAL", "CALENDRIER"}, &detaille);
  });
  corps->addSpacing(20);
  corps->addLayout(milieu);

  groupe_ = new QGroupBox(this);
  auto* grille = new QGridLayout(groupe_);
  for (int i = 1; i <= 5; ++i) {
    auto* l = new QLineEdit(groupe_);
    // Twelve is also LongueurLibelle, the length ModifierLibellesPeriodes cuts to; the two must
    // change together.
    l->setMaxLength(12);
    l->setFixedWidth(90);
    l->setReadOnly(!modifiable_);
    // Qt sends this on Return and when the field loses the focus, so a label is saved without a
    // button.
    connect(l, &QLineEdit::editingFinished, this, [this] { LibelleModifie(); });
    auto* e = new TQLSkinCustomDomaine(groupe_);
    ParametrerEditeurDomaine(*e, 0x90FB90, {});
    e->SetEditionDomaine(true);
    // The settings window does not grow with its page: the editors share
    // what the group box has left beside the labels, 4 pixels a week at
    // the least, and never reach past its right edge.
    e->setMinimumSize(52 * 4, 34);
    e->setMaximumHeight(40);
    e->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    e->setEnabled(modifiable_);
    // The weeks holding a public holiday stand out over the periods.
    e->SetCouleurPoliceFerie(clBlanc);
    e->SetStylePoliceFerie(fsGras | fsBarre);
    e->SetTraitementCouleurPoliceFerie(Tc_Correspondante);
    e->SurPostModificationDomaine = [this, i](QObject*) { PeriodeModifiee(i); };
    libelles_[size_t(i - 1)] = l;
    editeurs_[size_t(i - 1)] = e;
    grille->addWidget(l, i - 1, 0);
    grille->addWidget(e, i - 1, 1);
  }
  corps->addWidget(groupe_, 1);
  racine->addLayout(corps);

  connect(dupliquer_, &QPushButton::clicked, this, [this] { Dupliquer(); });
  // The rows must exist before the first selection, since LigneDeCalendrier searches calendriers_.
  Actualiser();
  // The page opens on the calendar the week selector shows.
  Selectionner(CalendrierDuSelecteur());
}

TFicheCalendrier::~TFicheCalendrier() {
  // If a later page has taken the slot, clearing it without this test would make that page
  // unreachable through Instance.
  if (Unique() == this) Unique() = nullptr;
}

void TFicheCalendrier::DeclarerColonne() {
  liste_->SupprimerColonnes();
  TypeChaineCourte30 id{};
  id.Definir("1");
  auto* c = new TInfoColonneCallbacks(id, 250, 0, Q(Calendriers_Libelle.Texte()));
  c->SurDessinerTitre = DessinerTitreLibelle;
  c->SurDessinerCellule = [this](TKvdCustomAbstractList* l, int32_t, int32_t ligne, const QRect& rect,
                                 TListKvdDrawState) {
    const uint32_t calendrier = CalendrierDeLigne(ligne);
    QPainter* p = l->Canvas();
    if (!calendrier || !p) return;
    DessinerTexteAvecMarges(*p, rect, Q(NomAfficheCalendrier(calendrier)), 2, 2);
  };
  if (modifiable_)
    c->SurModifier = [this](TKvdCustomAbstractList*, int32_t colonne, int32_t ligne, TypeToucheDeValidation&,
                            bool& continuer) {
      // Set before SaisirNom, which runs the whole entry and the saving itself.
      continuer = false;
      SaisirNom(colonne, ligne);
    };
  liste_->AjouterInfoColonne(c);
}

// With two fixed rows (title and creation), row 2 is index 0 and the first calendar, while row 1
// gives -1 and so 0. Callers use that 0 to tell the other rows from calendars.
uint32_t TFicheCalendrier::CalendrierDeLigne(int ligne) const {
  const int r = ligne - liste_->Liste()->FixedRows();
  return r >= 0 && size_t(r) < calendriers_.size() ? calendriers_[size_t(r)] : 0;
}

// Number 0 means no calendar and matches no row, so Selectionner(0) just empties the selection.
int TFicheCalendrier::LigneDeCalendrier(uint32_t calendrier) const {
  for (size_t i = 0; i < calendriers_.size(); ++i)
    if (calendrier && calendriers_[i] == calendrier) return int(i) + liste_->Liste()->FixedRows();
  return -1;
}

void TFicheCalendrier::Actualiser() {
  // Remembered as a calendar number, not as a row, because a creation or a new name can move the
  // rows. It must be read before calendriers_ is replaced, as the number is found through the old
  // rows.
  const uint32_t choisi = CalendrierSelectionne();
  chargement_ = true;
  calendriers_ = CalendriersParNom();
  liste_->InitialiserNombreLignes(int32_t(calendriers_.size()), 2, 0);
  liste_->Liste()->viewport()->update();
  chargement_ = false;
  Selectionner(choisi);
}

void TFicheCalendrier::Selectionner(uint32_t calendrier) {
  chargement_ = true;
  liste_->ViderSelection();
  if (const int ligne = LigneDeCalendrier(calendrier); ligne >= 0) {
    liste_->AjouterSelection(uint32_t(ligne - liste_->Liste()->FixedRows() + 1));
    liste_->MontrerSelection();
  }
  liste_->Liste()->viewport()->update();
  chargement_ = false;
  // The callback was muted above, so the editors are refreshed here, once. This also blanks them
  // when the calendar has no row.
  SurSelection();
}

uint32_t TFicheCalendrier::CalendrierSelectionne() const {
  if (liste_->NombreSelections() < 1) return 0;
  return CalendrierDeLigne(int(liste_->LigneSelectionnee(1)) + liste_->Liste()->FixedRows() - 1);
}

void TFicheCalendrier::SurSelection() {
  const uint32_t n = CalendrierSelectionne();
  TypeCalendrierXi c{};
  // False when nothing is selected or the record cannot be read; the labels and weeks are then
  // emptied and the group disabled.
  const bool lu = LireCalendrier(n, c);
  // Worked out once for the five editors, since it may test 52 x 7 = 364 days.
  const TypeDomaineHebdomadaire feriees = lu ? SemainesAvecJourFerie() : TypeDomaineHebdomadaire{};
  for (int i = 1; i <= 5; ++i) {
    editeurs_[size_t(i - 1)]->SetDomaineFerie(feriees);
    // The editors run from the last period down to the first: editor 1 shows period 5, stored at
    // Periodes[4], and editor 5 shows period 1. PeriodeModifiee and LibelleModifie use the same
    // mirror, so all three must change together.
    const int k = 6 - i;
    editeurs_[size_t(i - 1)]->SetDomaine(lu ? TypeDomaineHebdomadaire::DepuisEntier64(c.Periodes[k - 1]) : TypeDomaineHebdomadaire{});
    libelles_[size_t(i - 1)]->setText(lu ? Q(LibellePeriode(c, k)) : QString());
  }
  groupe_->setEnabled(lu && modifiable_);
  groupe_->setTitle(lu ? Q(NomAfficheCalendrier(n) + " " + EcrCalenPeriodes.Texte()) : QString());
  dupliquer_->setEnabled(lu && modifiable_);
}

void TFicheCalendrier::SaisirNom(int colonne, int ligne) {
  TKvdStringList* l = liste_->Liste();
  // The last fixed row is the creation row only on a page that may edit; otherwise it is the title
  // row, which the modifiable_ test below turns away.
  const bool creation = ligne == l->FixedRows() - 1;
  const uint32_t n = creation ? 0 : CalendrierDeLigne(ligne);
  if (!modifiable_ || (!creation && !n)) return;
  // The default calendar keeps its empty name: told before any entry.
  if (n && EstCalendrierParDefaut(n)) {
    QApplication::beep();
    Message(EcrCalenCalendrierNonModifiable.Texte());
    return;
  }
  QString texte = n ? Q(NomAfficheCalendrier(n)) : QString();
  TypeToucheDeValidation touche = TypeToucheDeValidation::tvAucune;
  // A false answer ends the entry with nothing stored.
  if (!SaisirTexteDansListe(l, l->RectangleCellule(colonne, ligne), texte, touche, {}, SaisieObligatoire, 30))
    return;
  Nommer(ligne, texte);
}

// Public, so it checks the right and the row again instead of relying on SaisirNom. The creation
// row becomes number 0, which NommerCalendrier takes as a request to create.
void TFicheCalendrier::Nommer(int ligne, const QString& nom) {
  if (!modifiable_) return;
  const bool creation = ligne == liste_->Liste()->FixedRows() - 1;
  const uint32_t n = creation ? 0 : CalendrierDeLigne(ligne);
  if (!creation && !n) return;
  TypeRefusCalendrier refus;
  const uint32_t fait = NommerCalendrier(n, nom.toStdString(), refus);
  if (!fait) {
    QApplication::beep();
    // NommerCalendrier also reports an empty name and a failed service call as NomPris, so those
    // show the second text too.
    Message(refus == TypeRefusCalendrier::Defaut ? EcrCalenCalendrierNonModifiable.Texte()
                                                   : Calendriers_NomDejaPris.Texte());
    Actualiser();
    return;
  }
  // A renamed calendar is selected in the old rows, and Actualiser then keeps it. A created one
  // has no row until Actualiser has run, so only the second Selectionner finds it.
  Selectionner(fait);
  Actualiser();
  Selectionner(fait);
}

void TFicheCalendrier::Dupliquer() {
  const uint32_t modele = CalendrierSelectionne();
  if (!modele || !modifiable_) return;
  TypeRefusCalendrier refus;
  const uint32_t copie = DupliquerCalendrier(modele, refus);
  // The copy has no row before this call. When there is no copy, the model is selected again, and
  // the message comes last, over a list that is already up to date.
  Actualiser();
  Selectionner(copie ? copie : modele);
  if (!copie) {
    QApplication::beep();
    // NomPris here means that no proposed name was free; any other failure gets the general text.
    Message(refus == TypeRefusCalendrier::NomPris ? EcrCalenCopieSansNomLibre.Texte()
                                                  : EcrCalenDuplicationRefusee.Texte());
  }
}

void TFicheCalendrier::Supprimer() {
  const uint32_t n = CalendrierSelectionne();
  if (!n || !modifiable_) return;
  TypeRefusCalendrier refus;
  // Other failures stay silent here: SupprimerCalendrier also answers false when the planner
  // himself said no.
  if (!SupprimerCalendrier(n, refus) && refus == TypeRefusCalendrier::Defaut)
    Message(EcrCalenSuppressionImpossibleDefaut.Texte());
  // Actualiser then has no selection to restore, so the page ends with none, even when the
  // deletion was refused.
  liste_->ViderSelection();
  Actualiser();
}

void TFicheCalendrier::PeriodeModifiee(int i) {
  const uint32_t n = CalendrierSelectionne();
  if (!n) return;
  TypeRefusCalendrier refus;
  // Editor 2, for example, writes period 4. The rule checks the five periods together, so emptying
  // one is refused only when no week would be left in the calendar.
  if (!ModifierPeriodeCalendrier(n, 6 - i, editeurs_[size_t(i - 1)]->Domaine().Semaines(), refus) &&
      refus == TypeRefusCalendrier::VideInterdit)
    Message(EcrCalenCalendrierVideInterdit.Texte());
  // The editors show what is stored, refused or not.
  SurSelection();
}

void TFicheCalendrier::LibelleModifie() {
  const uint32_t n = CalendrierSelectionne();
  if (!n) return;
  std::array<std::string, 5> libelles;
  // Back in period order: field 1 goes to index 4, which is period 5. The five go together because
  // ModifierLibellesPeriodes replaces the whole set.
  for (int i = 1; i <= 5; ++i) libelles[size_t(5 - i)] = libelles_[size_t(i - 1)]->text().toStdString();
  ModifierLibellesPeriodes(n, libelles);
  // Shows the labels as stored, without their final blanks, or the old ones if the change failed.
  SurSelection();
}

// Given a parent, Qt deletes the page with it; without one the caller must.
QWidget* CreerFicheCalendrier(QWidget* parent) { return new TFicheCalendrier(parent); }

}  // namespace vt
