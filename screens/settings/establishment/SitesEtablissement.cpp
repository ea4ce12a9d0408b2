/*
 * Runs the settings page that lists sites, the journeys between pairs of them and the rules for
 * changing site during a day, plus the small dialog that picks a journey's delay. The widgets are
 * filled from Sites(); a change by the user is written there at once, SignalerModificationBase is
 * told, and the Actualiser methods redraw from what is stored. trajetsListe_ is a sorted copy that
 * turns grid rows into journeys, so ActualiserTrajets has to follow a change to sites or delays.
 * BasculerGestion is the central switch: creating, renaming or deleting a site calls it when the
 * number of sites no longer fits the management box.
 */
#include "screens/settings/establishment/SitesEtablissement.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include "base/parametres/ParametresLibelleHeure.h"
#include "base/temps/Grille.h"
#include "base/users/Sessions.h"
#include "database/bases/NetBaseApplication.h"
#include "domain/sites/SingletonSites.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/text/LoginCrypte.h"
#include "screens/selection/Confirmation.h"
#include "screens/selection/TextesSelection.h"
#include "screens/selection/FicheSelection.h"
#include "screens/settings/establishment/CommunEtablissement.h"
#include "ui/toolkit/legacy/BoutonsDialogue.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "ui/toolkit/forms/CheckBox.h"
#include "ui/toolkit/skin/SkinBoxCtrls.h"
#include "ui/toolkit/skin/PuceTitre.h"
#include "ui/toolkit/skin/SkinData.h"
#include "screens/settings/rules/ReglesEtablissement.h"
#include "screens/settings/users/CommunAdministration.h"
#include "solver/screens/EcranPlacement.h"
#include "ui/lists/columns/CatalogueColonnes.h"
#include "ui/lists/core/InfoColonne.h"
#include "ui/lists/skin/ListeLignes.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/forms/ChoixCouleur.h"
#include "ui/toolkit/forms/SaisieEnLigne.h"
#include "ui/toolkit/forms/TexteListe.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/Couleurs.h"
#include "ui/toolkit/skin/ServicesApplication.h"

namespace vt {

namespace {

// Holds the replaceable delay chooser in a function-local static, so it exists from first use
// whatever the order of start-up. It stays empty until InstallerDialogueDelai fills it.
TDialogueDelai& Dialogue() {
  static TDialogueDelai d;
  return d;
}

// Falls back to the bare place number when the current base has no hour labels.
std::string LibellePlace(uint32_t p) {
  const TParametresLibelleHeure* l = ParametresLibelleHeureDe(BaseCourante());
  return l ? l->LireLibelle(H_Debut, p) : std::to_string(p);
}

// Takes a snapshot of the three breaks. Sites() counts them from 1 and the arrays from 0, so break
// 1 is at index 0. Changing the snapshot stores nothing; the caller has to write the differences
// back.
TPausesSites EtatPauses() {
  TPausesSites p;
  for (uint32_t n = 0; n < 3; ++n) {
    p.actives[n] = Sites().PauseActive(n + 1);
    p.places[n] = Sites().PausePosition(n + 1);
  }
  return p;
}

}  // namespace

// ---- Travel delay dialog -----------------------------------------------------------------------

TFicheDelaiTrajetSite::TFicheDelaiTrajetSite(uint32_t trajet, QWidget* parent)
    : TQLSkinFormArrondie(parent, Q(EcrEtatTitre3ListeTrajet), ServicesApplicationToolkit().GetSkinData(1)),
      trajet_(trajet),
      code_(Sites().DureeTrajetDe(trajet)) {
  setObjectName("FicheDelaiTrajetSite");
  SetConfiguration(false);
  SetAide(false);
  QWidget* client = Client();
  const TChaineRessource* textes[4] = {&SupTrajetSiteDelaiAucun, &EcrDelaiTrajetSiteEnHeure, &EcrDelaiTrajetSiteEnJour,
                                       &EcrDelaiTrajetSiteEnSemaine};
  // There is one more button than lists: button 0 stands alone for no delay, and button i + 1
  // shares its row with list i. Button 1 and list 0, for instance, both sit at y = 40.
  for (int32_t i = 0; i < 4; ++i) {
    boutons_[i] = BoutonRadio(Q(*textes[i]), client);
    boutons_[i]->setGeometry(10, 10 + 30 * i, 110, 22);
  }
  for (int32_t i = 0; i < 3; ++i) {
    listes_[i] = new TQLbsSkinComboBox(client);
    listes_[i]->setGeometry(125, 40 + 30 * i, 195, 22);
    QFont gras = listes_[i]->font();
    gras.setBold(true);
    listes_[i]->setFont(gras);
  }
  // The position of an entry in its list is the number later given to the matching DelaiChoix
  // function, so entries must be added in order and without gaps.
  for (uint32_t k = 0; k < PlacesParJour(); ++k) listes_[0]->addItem(Q(TSites::TexteChoixDuree(k)));
  for (uint32_t k = 0; k < TSites::NombreChoixJours; ++k) listes_[1]->addItem(Q(TSites::TexteChoixJours(k)));
  for (uint32_t k = 0; k < TSites::NombreChoixSemaines; ++k) listes_[2]->addItem(Q(TSites::TexteChoixSemaines(k)));
  // The lists as wide as their longest entry in bold, with the arrow's room.
  int32_t largeur = 195;
  for (QComboBox* l : listes_)
    for (int k = 0; k < l->count(); ++k) largeur = std::max(largeur, l->fontMetrics().horizontalAdvance(l->itemText(k)) + 40);
  for (QComboBox* l : listes_) l->resize(largeur, l->height());
  // The two buttons are aligned on the right edge of the lists. At the minimum width of 195 that
  // edge is 320, so the cancel button starts at 160, the confirm button at 245, and the client
  // area is 330 wide.
  const int32_t droite = 125 + largeur;
  auto* annuler = BoutonPage(Q(ecrplacement::SupConstAnnuler), client);
  annuler->setGeometry(droite - 160, 135, 75, 25);
  valider_ = BoutonPage(Q(ecrplacement::SupConstValider), client);
  valider_->setGeometry(droite - 75, 135, 75, 25);
  connect(annuler, &QAbstractButton::clicked, this, &QDialog::reject);
  connect(valider_, &QAbstractButton::clicked, this, &QDialog::accept);
  connect(boutons_[0], &QAbstractButton::clicked, this, &TFicheDelaiTrajetSite::ChoisirAucun);
  for (int32_t i = 0; i < 3; ++i) {
    // Clicking a button takes whatever entry its list is already on. The activated signal answers
    // the user's choice and not setCurrentIndex, so the refresh in AfficherDelai does not come
    // back here.
    connect(boutons_[i + 1], &QAbstractButton::clicked, this, [this, i] { ChoisirListe(i, listes_[i]->currentIndex()); });
    connect(listes_[i], &QComboBox::activated, this, [this, i](int index) { ChoisirListe(i, index); });
  }
  SetClientSize(droite + 10, 170);
  // Comes last because it touches the buttons, the lists and valider_, which must all exist by
  // then.
  AfficherDelai();
}

void TFicheDelaiTrajetSite::ChoisirAucun() {
  code_ = 0;
  AfficherDelai();
}

// Turns a list and an entry into a delay code: list 0 holds durations, 1 days, 2 weeks. A list
// without a current entry gives -1, which is taken as its first entry.
void TFicheDelaiTrajetSite::ChoisirListe(int32_t liste, int index) {
  if (index < 0) index = 0;
  const uint32_t i = uint32_t(index);
  code_ = liste == 0 ? TSites::DelaiChoixDuree(i) : liste == 1 ? TSites::DelaiChoixJours(i) : TSites::DelaiChoixSemaines(i);
  AfficherDelai();
}

// Rebuilds the whole display from code_, so what is shown and what CodeDelai returns cannot drift
// apart. Everything is unticked and disabled first, then the one matching row is brought back.
void TFicheDelaiTrajetSite::AfficherDelai() {
  for (TQLSkinRadioButton* b : boutons_) {
    const QSignalBlocker bloque(b);
    b->SetCheckedSansNotification(false);
  }
  for (QComboBox* l : listes_) l->setEnabled(false);
  int32_t index = 0;
  // The decoder returns the row number and sets index. A result of 2 with index 0 ticks
  // boutons_[2] and opens listes_[1] on its first entry; a result outside 1 to 3 shows no delay.
  const uint32_t liste = TSites::DecoderDelaiTrajet(code_, index);
  if (liste >= 1 && liste <= 3) {
    listes_[liste - 1]->setCurrentIndex(index);
    listes_[liste - 1]->setEnabled(true);
    boutons_[liste]->SetCheckedSansNotification(true);
  } else {
    boutons_[0]->SetCheckedSansNotification(true);
  }
  // The code may be refused for this journey, in which case the dialog can only be cancelled or
  // another delay picked.
  valider_->setEnabled(Sites().DelaiTrajetModifiable(trajet_, code_));
}

// Returns true only when a delay was accepted and stored, which is the caller's cue to signal the
// change. An installed chooser replaces everything below, the write included, and its answer is
// returned as it stands.
bool ChoisirDelaiTrajet(uint32_t trajet, const QRect& rectangle) {
  if (Dialogue()) return Dialogue()(trajet, rectangle);
  TFicheDelaiTrajetSite fiche(trajet, QApplication::activeWindow());
  const QWidget* principale = QApplication::activeWindow();
  // With no active window the available area of the primary screen serves as the frame for placing
  // the dialog. The dialog's own size is already known, since its constructor sets it.
  const QRect cadre = principale ? principale->frameGeometry() : QApplication::primaryScreen()->availableGeometry();
  const auto [x, y] = PlacerDialogueDelai({rectangle.x(), rectangle.y(), rectangle.width(), rectangle.height()},
                                          fiche.width(), fiche.height(),
                                          {cadre.x(), cadre.y(), cadre.width(), cadre.height()});
  fiche.move(x, y);
  if (fiche.exec() != QDialog::Accepted) return false;
  const int32_t code = fiche.CodeDelai();
  // The rule is checked once more before writing, and a refusal skips the write and gives false.
  return Sites().DelaiTrajetModifiable(trajet, code) && Sites().ModifierDureeTrajet(trajet, code);
}

// Installing an empty function brings the built-in dialog back, since ChoisirDelaiTrajet tests for
// one before calling it.
void InstallerDialogueDelai(TDialogueDelai dialogue) { Dialogue() = std::move(dialogue); }

// ---- The page ------------------------------------------------------------------------------------

TFicheParametreEtablissementSites::TFicheParametreEtablissementSites(QWidget* parent) : QWidget(parent) {
  setObjectName("FicheParametreEtablissementSites");
  // Both rights are read once, here. The handlers below test modifiable_ rather than asking again,
  // so they follow the rights as they were when the page was built.
  modifiable_ = EtablissementModifiable();
  consultation_ = ModeConnexion() == MC_Consultation;
  TitrePage(this, Q(EcrEtatSites));
  etat_ = new TQLSkinPuceTitre(this);
  etat_->setObjectName("GBGestionSite");
  etat_->setGeometry(8, 30, 200, 22);
  active_ = CaseACocher(Q(EcrEtatActiverGestionSites), this);
  active_->setObjectName("ActiveSite");
  active_->setGeometry(210, 30, 250, 22);
  active_->SetCheckedSansNotification(Sites().Activation() != TypeGenreActivation::Aucune);
  // The clicked signal does not fire when code sets the box, so a method that ticks or unticks it
  // must call BasculerGestion itself, as CreerSite and SupprimerSite do.
  connect(active_, &QCheckBox::clicked, this, &TFicheParametreEtablissementSites::BasculerGestion);

  sites_ = new TQLSkinListe(this);
  sites_->setObjectName("ListeSite");
  PreparerListeAdministration(sites_, Q(SupConstNouveau1), Q(EcrParametreEtablissementSitesCreationSite));
  PreparerListeLignes(sites_, 2, sites_->Liste()->KvdOptions(), TScrollStyle::ssVertical,
                      [this](int32_t r) { return SiteDeLigne(r) != 0; });
  DeclarerColonnesSites();
  // The width is the sum of the columns, so they must be declared before this line. The journeys
  // list is then placed from the right edge of this one, which makes the order of the two blocks
  // matter as well.
  sites_->setGeometry(8, 76, sites_->LargeurTotale(), 150);
  // The default site keeps its name.
  sites_->SurRequeteModification = [this](TQLSkinListe* s, TListCoord c) {
    // Grid columns count from 0 and displayed columns from 1, hence the + 1. The creation row has
    // no site, gives 0 and is therefore let through.
    const uint32_t site = SiteDeLigne(c.Y);
    return !(site && Sites().EstSiteParDefaut(site) && s->IdentifiantColonneAffichee(c.X + 1) == "2");
  };
  // Down the names, the default site's is passed by.
  sites_->SurContinuerEdition = [this](TKvdCustomAbstractList* liste, TListCoord c, TypeToucheDeValidation t,
                                       TListCoord& offset) {
    // The ordinary move is worked out first, then the row it lands on is tested. If that is the
    // default site, one more step is taken the same way: an offset of 1 becomes 2, and -1 becomes
    // -2. From a fixed row, such as the creation row, the offset is left alone.
    liste->ContinuerEditionParDefaut(c, t, offset);
    const uint32_t site = c.Y >= liste->FixedRows() ? SiteDeLigne(c.Y + offset.Y) : 0;
    if (offset.Y != 0 && site && Sites().EstSiteParDefaut(site)) offset.Y += offset.Y > 0 ? 1 : -1;
  };
  sites_->SurSuppression = [this](TQLSkinListe* s) {
    if (s->NombreSelections() > 0) SupprimerSite(int32_t(s->LigneSelectionnee(1)) + s->Liste()->FixedRows() - 1);
  };
  sites_->SurAccederInfoFantome = [this](TQLSkinListe*, int32_t, int32_t r) {
    const uint32_t site = SiteDeLigne(r);
    return site ? Q(Sites().NomSite(site)) : QString();
  };
  // A site's colour opens with one click on its cell.
  sites_->OnMouseDown = [this](TQLSkinListe* s, QMouseEvent* e) {
    // Lets through a plain left press only. A double click arrives as another event type, and a
    // press with a modifier key is ignored here, so neither opens the colour chooser.
    if (e->type() != QEvent::MouseButtonPress || e->button() != Qt::LeftButton || e->modifiers() != Qt::NoModifier)
      return;
    const TListCoord c = s->Liste()->SourisVersCellule(e->position().toPoint().x(), e->position().toPoint().y());
    if (SiteDeLigne(c.Y) && s->IdentifiantColonneAffichee(c.X + 1) == "1") ColorerSite(c.Y);
  };
  auto* creation = new QLabel(Q(EcrParametreEtablissementSitesCreationSite), this);
  creation->setGeometry(8, 228, sites_->width(), 30);
  creation->setWordWrap(true);
  QFont petite = creation->font();
  petite.setPointSize(petite.pointSize() - 1);
  creation->setFont(petite);

  trajets_ = new TQLSkinListe(this);
  trajets_->setObjectName("ListeTrajetSite");
  // A row is a journey when its index past the fixed rows falls inside trajetsListe_. The handlers
  // below take this lambda by copy, because it is local to the constructor and they outlive it.
  auto ligneTrajet = [this](int32_t r) {
    const int32_t i = r - trajets_->Liste()->FixedRows();
    return i >= 0 && size_t(i) < trajetsListe_.size();
  };
  // The rights of both lists follow the management switch (ActualiserEtat).
  trajets_->Liste()->SetDefaultRowHeight(19);
  PreparerListeLignes(trajets_, 1, TKvdOptions{}, TScrollStyle::ssVertical, ligneTrajet);
  DeclarerColonnesTrajets();
  const int32_t gaucheTrajets = sites_->geometry().right() + 14;
  trajets_->setGeometry(gaucheTrajets, 76, trajets_->LargeurTotale(), 150);
  trajets_->SurAccederInfoFantome = [this, ligneTrajet](TQLSkinListe* s, int32_t, int32_t r) {
    if (!ligneTrajet(r)) return QString();
    const uint32_t j = trajetsListe_[size_t(r - s->Liste()->FixedRows())];
    return Q(Sites().NomSiteATrajet(j) + " - " + Sites().NomSiteBTrajet(j));
  };
  // A journey's delay opens with one click on its cell.
  trajets_->OnMouseDown = [this, ligneTrajet](TQLSkinListe* s, QMouseEvent* e) {
    if (e->type() != QEvent::MouseButtonPress || e->button() != Qt::LeftButton || e->modifiers() != Qt::NoModifier)
      return;
    const TListCoord c = s->Liste()->SourisVersCellule(e->position().toPoint().x(), e->position().toPoint().y());
    if (ligneTrajet(c.Y) && s->IdentifiantColonneAffichee(c.X + 1) == "3") ChangerDelai(c.Y);
  };
  auto* trajet = new QLabel(Q(EcrParametreEtablissementSitesDureeTrajet), this);
  trajet->setGeometry(gaucheTrajets, 56, 350, 18);

  // The lists above, the options of a change of site below.
  auto* separateur = new QWidget(this);
  separateur->setObjectName("PanelSeparateur2");
  separateur->setGeometry(8, 258, trajets_->geometry().right() - 8, 2);
  separateur->setAutoFillBackground(true);
  if (TQLbsSkinData* skin = ServicesApplicationToolkit().GetSkinData(1)) {
    QPalette fond = separateur->palette();
    fond.setColor(QPalette::Window, VersQColor(skin->SkinJeuxCouleurs().Teinte(4)));
    separateur->setPalette(fond);
  }
  auto* options = new TQLSkinPuceTitre(this, Q(EcrEtatOptionsChangementsSites));
  options->setObjectName("GBTitreOptions");
  options->setGeometry(8, 262, 300, 20);
  auto* permettre = new QLabel(Q(EcrEtatPermettreChangement), this);
  permettre->setGeometry(8, 284, 250, 20);
  toutMoment_ = BoutonRadio(Q(EcrEtatAToutMoment), this);
  toutMoment_->setObjectName("RBToutMoment");
  toutMoment_->setGeometry(20, 306, 200, 20);
  surPauses_ = BoutonRadio(Q(EcrEtatSurPausesDefinies), this);
  surPauses_->setObjectName("RBSurPauses");
  surPauses_->setGeometry(20, 328, 200, 20);
  for (TQLSkinRadioButton* b : {toutMoment_, surPauses_})
    connect(b, &QAbstractButton::clicked, this, [this] {
      // The mode is read from both buttons and not from the sender, so one handler serves the two.
      // It is stored before ActualiserPauses runs, since that method reads it back to decide which
      // breaks to show.
      const TypeGenreActivation a = toutMoment_->isChecked()  ? TypeGenreActivation::ToutMoment
                                    : surPauses_->isChecked() ? TypeGenreActivation::SurPauses
                                                              : TypeGenreActivation::Aucune;
      Sites().ModifierActivation(a, false);
      SignalerModificationBase();
      ActualiserPauses();
    });
  const TChaineRessource* noms[3] = {&EcrEtatPause1, &EcrEtatPause2, &EcrEtatPause3};
  for (int32_t n = 0; n < 3; ++n) {
    pauses_[n] = CaseACocher(Q(*noms[n]), this);
    pauses_[n]->setObjectName(QString("PanelPause%1").arg(n + 1));
    pauses_[n]->setGeometry(240, 306 + 24 * n, 90, 22);
    listesPauses_[n] = new TQLbsSkinComboBox(this);
    listesPauses_[n]->setObjectName(QString("ComboBoxPause%1").arg(n + 1));
    listesPauses_[n]->setGeometry(335, 306 + 24 * n, 90, 22);
    connect(pauses_[n], &QCheckBox::clicked, this, [this, n] {
      const bool coche = pauses_[n]->isChecked();
      // The box has already flipped when clicked arrives, so a refusal has to put the former tick
      // back. The rule counts breaks from 0 while Sites() counts from 1.
      if (!PauseSiteBasculable(EtatPauses(), uint8_t(n), coche)) {
        const QSignalBlocker bloque(pauses_[n]);
        pauses_[n]->SetCheckedSansNotification(!coche);
        return;
      }
      Sites().ModifierPauseActive(uint32_t(n + 1), coche, false);
      // Filling clears the lists and loses their current entry, so ActualiserPauses must come
      // after it to select the stored places again.
      RemplirPauses();
      SignalerModificationBase();
      ActualiserPauses();
    });
    connect(listesPauses_[n], &QComboBox::activated, this, [this, n](int i) {
      // The value received is a rank in the list, not a place, and ChoisirPauseSite turns it into
      // one. All three places are then compared with the earlier copy, so another break moved by
      // that choice is stored too and unchanged ones are not written.
      TPausesSites p = EtatPauses();
      const TPausesSites avant = p;
      ChoisirPauseSite(p, uint8_t(n), i);
      for (uint32_t k = 0; k < 3; ++k)
        if (p.places[k] != avant.places[k]) Sites().ModifierPausePosition(k + 1, p.places[k], false);
      SignalerModificationBase();
      RemplirPauses();
      ActualiserPauses();
    });
  }
  auto* nombre = new QLabel(Q(EcrEtatMaximumDeChangements), this);
  nombre->setGeometry(8, 380, 300, 20);
  auto* profs = new QLabel(Q(EcrEtatMaximumPourProfs), this);
  profs->setGeometry(20, 404, 160, 22);
  auto* classes = new QLabel(Q(EcrEtatMaximumPourClasses), this);
  classes->setGeometry(20, 430, 160, 22);
  maxProfs_ = new TQLbsSkinComboBox(this);
  maxProfs_->setObjectName("ComboMaxProfs");
  maxProfs_->setGeometry(190, 404, 60, 22);
  maxEleves_ = new TQLbsSkinComboBox(this);
  maxEleves_->setObjectName("ComboMaxEleves");
  maxEleves_->setGeometry(190, 430, 60, 22);
  // The lists run from 0 to this limit, so an entry's index is also its value. A stored maximum
  // above the limit is only shown lowered: with a limit of 4, a stored 6 appears as 4 and stays 6
  // until the user picks an entry.
  const uint32_t a = MaximumChangementsSites(PlacesParJour());
  for (auto [liste, genre] : {std::pair{maxProfs_, uint8_t(0)}, std::pair{maxEleves_, uint8_t(1)}}) {
    for (uint32_t k = 0; k <= a; ++k) liste->addItem(QString::number(k));
    liste->setCurrentIndex(int(std::min(a, Sites().MaxChangements(genre))));
    connect(liste, &QComboBox::activated, this, [genre](int i) {
      Sites().ModifierMaxChangements(genre, uint32_t(i), false);
      SignalerModificationBase();
    });
  }
  // The break lists must hold their entries before ActualiserPauses selects one. ActualiserEtat
  // also precedes ActualiserSites, because it sets the number of fixed rows from which rows are
  // turned into sites.
  RemplirPauses();
  ActualiserEtat();
  ActualiserPauses();
  ActualiserSites();
  ActualiserTrajets();
  // Read-only for anyone but an administrator outside the consultation mode.
  if (!modifiable_)
    for (QWidget* w : findChildren<QWidget*>())
      if (w != sites_ && w != trajets_ && !sites_->isAncestorOf(w) && !trajets_->isAncestorOf(w)) w->setEnabled(false);
}

// Turns a grid row into a site, with 0 meaning no site, which callers use as their test. With two
// fixed rows, row 2 gives rank 1 and the creation row 1 gives rank 0, hence 0. In read-only mode
// there is one fixed row, so rank 1 is on row 1.
uint32_t TFicheParametreEtablissementSites::SiteDeLigne(int32_t ligne) const {
  const int32_t r = ligne - sites_->Liste()->FixedRows() + 1;
  return r >= 1 && uint32_t(r) <= Sites().NombreSites() ? Sites().SiteDeRang(uint32_t(r)) : 0;
}

// The reverse of SiteDeLigne, found by walking the ranks: rank 1 is on row 2 when there are two
// fixed rows. Gives -1 for a site that is not listed.
int32_t TFicheParametreEtablissementSites::LigneDeSite(uint32_t site) const {
  for (uint32_t r = 1; r <= Sites().NombreSites(); ++r)
    if (Sites().SiteDeRang(r) == site) return int32_t(r) + sites_->Liste()->FixedRows() - 1;
  return -1;
}

void TFicheParametreEtablissementSites::DeclarerColonnesSites() {
  sites_->SupprimerColonnes();
  // The colour has no title and no entry of its own: one click opens it.
  for (const auto& [id, largeur, titre] : {std::tuple{"1", 30, QString()}, std::tuple{"2", 130, Q(EcrPrappSites)}}) {
    auto* c = NouvelleColonneAdministration(id, largeur, titre);
    // The column number comes from the identifier's single digit, "1" giving 0 and "2" giving 1.
    // The handlers set in the constructor compare these same identifiers as text, so they must
    // change together.
    const int32_t colonne = id[0] - '1';
    c->SurDessinerCellule = [this, colonne](TKvdCustomAbstractList*, int32_t, int32_t aRow, const QRect& rect,
                                            TListKvdDrawState etat) {
      DessinerSite(colonne, aRow, rect, etat.Contient(TListKvdDrawStateItem::gdSelected));
    };
    if (colonne == 1)
      c->SurModifier = [this](TKvdCustomAbstractList*, int32_t aCol, int32_t aRow, TypeToucheDeValidation& touche,
                              bool& continuer) { ModifierNom(aCol, aRow, touche, continuer); };
    sites_->AjouterInfoColonne(c);
  }
}

// Declares three columns with identifiers "1" to "3"; the click handler recognises the delay by
// "3". None gets an entry of its own, because a delay is chosen in the dialog. The hints are
// collected by identifier and handed over together once the columns exist.
void TFicheParametreEtablissementSites::DeclarerColonnesTrajets() {
  const TChaineRessource* titres[3] = {&EcrEtatTitre1ListeTrajet, &EcrEtatTitre2ListeTrajet, &EcrEtatTitre3ListeTrajet};
  const TChaineRessource* bulles[3] = {&EcrEtatTitre1ListeTrajetHint, &EcrEtatTitre2ListeTrajetHint,
                                       &EcrEtatTitre3ListeTrajetHint};
  std::vector<std::pair<QString, QString>> aides;
  trajets_->SupprimerColonnes();
  for (int32_t colonne = 0; colonne < 3; ++colonne) {
    const std::string id = std::to_string(colonne + 1);
    auto* c = NouvelleColonneAdministration(id.c_str(), 115, Q(*titres[colonne]));
    c->SurDessinerCellule = [this, colonne](TKvdCustomAbstractList*, int32_t, int32_t aRow, const QRect& rect,
                                            TListKvdDrawState etat) {
      DessinerTrajet(colonne, aRow, rect, etat.Contient(TListKvdDrawStateItem::gdSelected));
    };
    trajets_->AjouterInfoColonne(c);
    aides.emplace_back(Q(id), Q(*bulles[colonne]));
  }
  DonnerBullesColonnes(trajets_, std::move(aides));
}

void TFicheParametreEtablissementSites::DessinerSite(int32_t colonne, int32_t rangee, const QRect& rect,
                                                    bool selectionnee) {
  const uint32_t site = SiteDeLigne(rangee);
  QPainter* p = sites_->Canevas();
  if (!site || !p) return;
  if (colonne == 0) {
    p->save();
    p->setPen(Qt::black);
    p->setBrush(VersQColor(TCouleur(Sites().CouleurSite(site))));
    // A one-pixel outline is drawn one pixel past the rectangle's right and bottom, so taking off
    // 4 there and 3 on the other sides leaves an even margin. A cell 30 wide gets a box covering
    // 24 pixels, with 3 free on each side.
    p->drawRect(rect.adjusted(3, 3, -4, -4));
    p->restore();
    return;
  }
  // The names that cannot change show the list's own background.
  if (!selectionnee && (Sites().EstSiteParDefaut(site) || !modifiable_))
    p->fillRect(rect, VersQColor(TQLSkinListe::CouleurFond(sites_->Liste())));
  DessinerTexteAvecMarges(*p, rect.adjusted(0, 2, 0, 0), Q(Sites().NomSite(site)), 3, 2);
}

void TFicheParametreEtablissementSites::DessinerTrajet(int32_t colonne, int32_t rangee, const QRect& rect,
                                                      bool selectionnee) {
  const int32_t i = rangee - trajets_->Liste()->FixedRows();
  QPainter* p = trajets_->Canevas();
  // The row is checked against trajetsListe_ itself, so a row the grid holds beyond the journeys
  // is left blank instead of reading past the end.
  if (!p || i < 0 || size_t(i) >= trajetsListe_.size()) return;
  const uint32_t t = trajetsListe_[size_t(i)];
  // Only the delay changes, and only while the list may be changed.
  const bool modifiable = trajets_->Liste()->KvdOptions().Contient(TKvdOption::AvecModification);
  if (!selectionnee && (colonne < 2 || !modifiable))
    p->fillRect(rect, VersQColor(TQLSkinListe::CouleurFond(trajets_->Liste())));
  const std::string texte = colonne == 0 ? Sites().NomSiteATrajet(t)
                            : colonne == 1 ? Sites().NomSiteBTrajet(t)
                                           : Sites().TexteDureeTrajet(t);
  DessinerTexteAvecMarges(*p, rect.adjusted(0, 2, 0, 0), Q(texte), 3, 2);
}

// Brings the controls and the rights of both lists in line with the stored mode and the user's
// rights. It stores nothing, so it can be called after any change of mode.
void TFicheParametreEtablissementSites::ActualiserEtat() {
  const bool geree = Sites().Activation() != TypeGenreActivation::Aucune;
  active_->setEnabled(modifiable_);
  etat_->SetCaption(Q(geree ? EcrEtatGestionSiteActivee : EcrEtatGestionSiteInactive));
  for (QWidget* w : std::initializer_list<QWidget*>{toutMoment_, surPauses_, maxProfs_, maxEleves_})
    w->setEnabled(geree && modifiable_);
  {
    // Both buttons are silenced together, since ticking one of an exclusive pair can untick the
    // other. With management off neither is ticked.
    const QSignalBlocker b1(toutMoment_), b2(surPauses_);
    toutMoment_->SetCheckedSansNotification(Sites().Activation() == TypeGenreActivation::ToutMoment);
    surPauses_->SetCheckedSansNotification(Sites().Activation() == TypeGenreActivation::SurPauses);
  }
  if (!geree) {
    sites_->ViderSelection();
    trajets_->ViderSelection();
  }
  // Site management on: the sites are made, changed and deleted, the
  // delays changed; off, sites are only made. Nothing changes in
  // consultation, where the sites list has no creation row.
  TKvdStringList* s = sites_->Liste();
  s->SetKvdOptions(!modifiable_ ? TKvdOptions{}
                   : geree      ? TKvdOptions{TKvdOption::AvecCreation, TKvdOption::AvecSuppression,
                                         TKvdOption::AvecModification}
                                : TKvdOptions{TKvdOption::AvecCreation});
  // When changes are allowed, the row under the titles is the creation row and counts as fixed,
  // which makes two. The row count is raised first so that at least one row lies beyond them: 2
  // rows with 2 fixed become 3. SiteDeLigne reads the fixed rows at each call and so follows the
  // change.
  const int32_t fixes = modifiable_ ? 2 : 1;
  if (s->RowCount() <= fixes) s->SetRowCount(fixes + 1);
  s->SetFixedRows(fixes);
  trajets_->Liste()->SetKvdOptions(geree && modifiable_ ? TKvdOptions{TKvdOption::AvecModification} : TKvdOptions{});
}

// Only the number of rows is passed on; names and colours are read from Sites() while drawing, so
// a repaint is enough to show them.
void TFicheParametreEtablissementSites::ActualiserSites() {
  sites_->InitialiserNombreLignes(int32_t(Sites().NombreSites()), 2, 0);
  sites_->Liste()->viewport()->update();
}

// The copy is refreshed before the row count, so the new rows find their journeys. Row indexes
// taken before this call may point to other journeys afterwards.
void TFicheParametreEtablissementSites::ActualiserTrajets() {
  Sites().ListeTrajetsTriee(trajetsListe_);
  trajets_->InitialiserNombreLignes(int32_t(trajetsListe_.size()), 2, 0);
  trajets_->Liste()->viewport()->update();
}

// Offers each break the places it may take. The first list is filled even when its break is off,
// while a later one stays empty until its break is active. Clearing drops the current entry, so
// ActualiserPauses has to follow.
void TFicheParametreEtablissementSites::RemplirPauses() {
  const TPausesSites p = EtatPauses();
  for (int32_t n = 0; n < 3; ++n) {
    const QSignalBlocker bloque(listesPauses_[n]);
    listesPauses_[n]->clear();
    if (n > 0 && !p.actives[n]) continue;
    for (uint32_t place : PlacesPauseSite(p, uint8_t(n), PlacesParJour())) listesPauses_[n]->addItem(Q(LibellePlace(place)));
  }
}

void TFicheParametreEtablissementSites::ActualiserPauses() {
  const bool surPauses = Sites().Activation() == TypeGenreActivation::SurPauses;
  // Changes of site on breaks need at least one break, so the first is switched on and stored
  // here. This refresh can therefore modify the base, which is why it is held back in consultation
  // or without the right to change.
  if (surPauses && !consultation_ && !Sites().PauseActive(1) && modifiable_) {
    Sites().ModifierPauseActive(1, true, false);
    SignalerModificationBase();
    RemplirPauses();
  }
  const TPausesSites p = EtatPauses();
  const uint32_t places = PlacesParJour();
  for (int32_t n = 0; n < 3; ++n) {
    // The first box is shown ticked as soon as this mode is on, whereas a later one needs its own
    // break to be active.
    const bool visible = surPauses && (n == 0 || p.actives[n]);
    {
      const QSignalBlocker bloque(pauses_[n]);
      pauses_[n]->SetCheckedSansNotification(visible);
    }
    // A later break's box shows too, unticked, while the one before it may be followed.
    const bool suivante = n > 0 && surPauses && p.actives[n - 1] && p.places[n - 1] + 1 < places;
    pauses_[n]->setVisible(visible || suivante);
    pauses_[n]->setEnabled(modifiable_ && (n == 0 ? surPauses : suivante));
    listesPauses_[n]->setVisible(visible);
    listesPauses_[n]->setEnabled(modifiable_);
    // Relies on each list holding consecutive places, the first from place 1 and a later one from
    // just after the preceding break. Place 3 for break 1 is index 2, and place 5 for break 2
    // after it is index 1. On an empty list the combo box stays without a selection.
    const int32_t index = n == 0 ? int32_t(p.places[0]) - 1 : int32_t(p.places[n]) - int32_t(p.places[n - 1]) - 1;
    const QSignalBlocker bloque(listesPauses_[n]);
    listesPauses_[n]->setCurrentIndex(index);
  }
}

// Handles the entry of a name, for a new site or an existing one. The creation row is the last
// fixed row, row 1 when there are two. continuer tells the list whether to open the next name, and
// it stays false on a refusal, an abandoned entry or a creation.
void TFicheParametreEtablissementSites::ModifierNom(int32_t colonne, int32_t rangee, TypeToucheDeValidation& touche,
                                                   bool& continuer) {
  TKvdStringList* l = sites_->Liste();
  const bool creation = rangee == l->FixedRows() - 1;
  const uint32_t site = creation ? 0 : SiteDeLigne(rangee);
  // A site is made one at a time; the default site keeps its name.
  continuer = false;
  if (!modifiable_ || (!creation && (!site || Sites().EstSiteParDefaut(site)))) return;
  QString texte = site ? Q(Sites().NomSite(site)) : QString();
  // The limit of 30 characters matches the TypeChaineCourte<30> the name is stored in. A false
  // result leaves the site as it was.
  if (!SaisirTexteDansListe(l, l->RectangleCellule(colonne, rangee), texte, touche, {}, SaisieObligatoire, 30))
    return;
  if (site) {
    RenommerSite(rangee, texte.toStdString());
    // Return goes on down the names.
    continuer = touche != TypeToucheDeValidation::tvAucune;
  } else {
    CreerSite(texte.toStdString());
  }
}

// Surrounding blanks are dropped and an empty name is ignored without a message, while a refusal
// by Sites() is reported as a name already in the list.
void TFicheParametreEtablissementSites::CreerSite(const std::string& saisi) {
  const std::string nom = SansBlancsAutour(saisi);
  if (!modifiable_ || nom.empty()) return;
  TypeChaineCourte<30> n;
  n.Definir(nom);
  if (!Sites().CreerSite(n, CouleurSiteParDefaut)) {
    AfficherInformation(EcrPrAppNomDejaDansListe.Texte());
    return;
  }
  // A second site made while management is off turns it on.
  if (!active_->isChecked()) {
    // The new site already exists at this point, so BasculerGestion counts it and does not open
    // the creation row again. When the entry was opened by BasculerGestion itself the box is
    // already ticked, and this nested call is skipped.
    active_->SetCheckedSansNotification(true);
    BasculerGestion();
  }
  SignalerModificationBase();
  ActualiserSites();
  ActualiserTrajets();
}

// Follows the same steps as CreerSite, except that the default site is left alone.
void TFicheParametreEtablissementSites::RenommerSite(int32_t ligne, const std::string& saisi) {
  const std::string nom = SansBlancsAutour(saisi);
  const uint32_t site = SiteDeLigne(ligne);
  if (!modifiable_ || nom.empty() || !site || Sites().EstSiteParDefaut(site)) return;
  TypeChaineCourte<30> n;
  n.Definir(nom);
  if (!Sites().RenommerSite(site, n)) {
    AfficherInformation(EcrPrAppNomDejaDansListe.Texte());
    return;
  }
  // With several sites and management off, a rename turns it on. With one site it must not, since
  // BasculerGestion would then open the entry of a second one.
  if (!active_->isChecked() && Sites().NombreSites() > 1) {
    active_->SetCheckedSansNotification(true);
    BasculerGestion();
  }
  SignalerModificationBase();
  ActualiserSites();
  // The first two journey columns show site names, so that list needs refreshing as well.
  ActualiserTrajets();
}

void TFicheParametreEtablissementSites::SupprimerSite(int32_t ligne) {
  const uint32_t site = SiteDeLigne(ligne);
  if (!modifiable_ || !site) return;
  if (Sites().EstSiteParDefaut(site)) {
    AfficherInformation(EcrPrAppSuppressionImpossible.Texte());
    return;
  }
  // Only a site in use asks for confirmation, with refusal as the default answer; an unused one
  // goes at once.
  if (Sites().SiteUtilise(site) &&
      AfficherBoiteDeDialogue(true, SupEtatConfirmerSiteSuppression.Texte(), "", false, 0, 0, 0, nullptr,
                              MDB_Oui | MDB_Non | MDB_DefautRefus, GB_Confirmation) != BD_ReponseOui)
    return;
  if (!Sites().SupprimerSite(site)) return;
  SignalerModificationBase();
  ActualiserSites();
  // One site left: site management goes off with it.
  const bool plusieurs = Sites().NombreSites() > 1;
  if (active_->isChecked() != plusieurs) {
    // The box is set before the call because BasculerGestion reads it to choose the mode. Going
    // from two sites to one unticks it, and the mode becomes Aucune.
    active_->SetCheckedSansNotification(plusieurs);
    BasculerGestion();
  }
  ActualiserTrajets();
  // The journeys have been listed again, so an old selection could now point to another one. The
  // first line, counted from 1, is selected instead when there is one.
  trajets_->ViderSelection();
  if (!trajetsListe_.empty()) trajets_->AjouterSelection(1);
  trajets_->Liste()->viewport()->update();
}

void TFicheParametreEtablissementSites::ColorerSite(int32_t ligne) {
  const uint32_t site = SiteDeLigne(ligne);
  if (!modifiable_ || !site) return;
  // The chooser starts from the current colour and changes it in place; giving up leaves the site
  // untouched. The base is marked as modified only if Sites() accepts the new colour.
  uint32_t couleur = uint32_t(Sites().CouleurSite(site));
  if (!ChoisirCouleur(couleur)) return;
  if (Sites().ModifierCouleurSite(site, int32_t(couleur))) SignalerModificationBase();
  ActualiserSites();
}

void TFicheParametreEtablissementSites::ChangerDelai(int32_t ligne) {
  const int32_t i = ligne - trajets_->Liste()->FixedRows();
  if (!modifiable_ || Sites().Activation() == TypeGenreActivation::Aucune || i < 0 || size_t(i) >= trajetsListe_.size())
    return;
  // The list's rectangle is given in screen coordinates, because the dialog is a separate window
  // and is moved in those.
  const QRect r(trajets_->mapToGlobal(QPoint(0, 0)), trajets_->size());
  if (ChoisirDelaiTrajet(trajetsListe_[size_t(i)], r)) {
    SignalerModificationBase();
    ActualiserTrajets();
  }
}

// Applies the state of the management box. It is called by a click and also by the methods that
// set the box themselves, so it works from the box and the number of sites, never from what
// triggered it.
void TFicheParametreEtablissementSites::BasculerGestion() {
  if (!modifiable_) return;
  TypeGenreActivation mode = TypeGenreActivation::ToutMoment;
  if (!active_->isChecked()) {
    mode = TypeGenreActivation::Aucune;
  } else if (Sites().NombreSites() <= 1) {
    // A single site: the entry of a second one opens at once; left empty,
    // management stays off.
    etat_->SetCaption(Q(EcrEtatGestionSiteActivee));
    // The box is disabled during the entry so that a second click cannot start this again. The
    // number of sites is read straight afterwards, which relies on the entry being finished when
    // OuvrirLigneCreation returns.
    active_->setEnabled(false);
    if (!SaisieEnCours(false)) sites_->Liste()->OuvrirLigneCreation();
    active_->setEnabled(true);
    if (Sites().NombreSites() <= 1) {
      active_->SetCheckedSansNotification(false);
      mode = TypeGenreActivation::Aucune;
    }
  }
  // ToutMoment is only the mode given when management is switched on. If SurPauses is already
  // stored and the box is ticked, nothing is written and the user's choice is kept; from Aucune,
  // ToutMoment is stored. Switching off is written whatever the mode was.
  if (Sites().Activation() != mode && !(mode == TypeGenreActivation::ToutMoment && Sites().Activation() != TypeGenreActivation::Aucune))
    Sites().ModifierActivation(mode, false);
  SignalerModificationBase();
  // The state comes first because it sets the fixed rows and rights the lists depend on. The
  // breaks are refreshed after the mode is stored, since they show or hide according to it.
  ActualiserEtat();
  ActualiserSites();
  ActualiserTrajets();
  ActualiserPauses();
  AppelSilencieux([] { AjusterColonnesSites(); });
}

}  // namespace vt
