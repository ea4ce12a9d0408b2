/*
 * Lists the places of the day with their start and end labels and their screen and print boxes,
 * beside a preview grid. Edits change only libelles_ and the boxes; stockes_, ecranStocke_ and
 * impressionStocke_ keep what was loaded, and the destructor saves the places that differ from
 * them. The vectors are all indexed by place and have the same length. A label change goes through
 * AfficherLibelles, which also refreshes the preview, while a click on a box refreshes the preview
 * alone.
 */
#include "screens/settings/establishment/HorairesEtablissement.h"

#include <QMouseEvent>
#include <QScrollArea>
#include <algorithm>

#include "base/parametres/ParametresLibelleHeure.h"
#include "base/temps/Grille.h"
#include "base/temps/Jours.h"
#include "database/bases/NetBaseApplication.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "screens/selection/FicheSelection.h"
#include "screens/settings/establishment/CommunEtablissement.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "ui/toolkit/forms/CheckBox.h"
#include "ui/toolkit/skin/SkinBoxCtrls.h"
#include "services/contrats/ServiceVT_ParametresBase.h"
#include "ui/grid/zoom/GrilleZoom.h"
#include "ui/toolkit/forms/SaisieEnLigne.h"
#include "ui/toolkit/forms/TexteListe.h"
#include "ui/toolkit/forms/TexteQt.h"

namespace vt {

TLibellePlace::TLibellePlace(uint32_t place, bool debut, QWidget* parent)
    : QLabel(parent), Place(place), Debut(debut) {
  setAlignment(Qt::AlignCenter);
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, debut ? QColor(Qt::white) : QColor(0xC0, 0xC0, 0xC0));
  setPalette(p);
  if (!debut) {
    QFont f = font();
    f.setPointSize(8);
    setFont(f);
  }
}

void TLibellePlace::mouseDoubleClickEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) emit Editer(this);
}

TFicheParametreEtablissementHoraires::TFicheParametreEtablissementHoraires(QWidget* parent) : QWidget(parent) {
  setObjectName("FicheParametreEtablissementHoraires");
  // An entry left open by the page before this one ends here.
  SaisieEnCours(true);
  // Read once: it decides which controls are enabled and whether double clicks are connected, and
  // Editer, Reinitialiser and Enregistrer test it again.
  modifiable_ = EtablissementModifiable();
  TitrePage(this, Q(SupConstHoraires));
  auto* saisie = new QLabel(Q(EcrParametreEtablissementHorairesSaisie), this);
  saisie->setGeometry(8, 28, 300, 18);
  auto* ecran = new QLabel(Q(EcrParametreEtablissementHorairesEcran), this);
  ecran->setGeometry(8 + 100, 48, 60, 18);
  auto* impression = new QLabel(Q(SupConstImpression1), this);
  impression->setGeometry(8 + 160, 48, 70, 18);
  auto* visualisation = new QLabel(Q(EcrParametreEtablissementHorairesVisualisation), this);
  visualisation->setGeometry(300, 28, 200, 18);

  const uint32_t n = PlacesParJour();
  auto* defilement = new QScrollArea(this);
  defilement->setGeometry(8, 68, 260, 380);
  lignes_ = new QWidget;
  lignes_->setObjectName("ScrollBox");
  lignes_->setAutoFillBackground(true);
  QPalette gris = lignes_->palette();
  gris.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
  lignes_->setPalette(gris);
  // Each place takes 48 pixels: 10 places give 2 + 480 + 6 = 488, more than the 380 of the scroll
  // area, which then scrolls.
  lignes_->setFixedSize(230, int(2 + 48 * n + 6));
  defilement->setWidget(lignes_);

  // May be null; the labels then start empty and the boxes unticked.
  const TParametresLibelleHeure* stock = ParametresLibelleHeureDe(BaseCourante());
  for (uint32_t i = 0; i < n; ++i) {
    // Place 3 starts at 2 + 144 = 146: its line is there, its start label at 147, and its end
    // label runs from 178 to 194, where the line of place 4 is drawn.
    const int t = int(2 + 48 * i);
    TLibellesPlace l;
    if (stock) l = {stock->LireLibelle(H_Debut, i), stock->LireLibelle(H_Fin, i)};
    libelles_.push_back(l);
    ecranStocke_.push_back(stock && stock->EstVisibleEcran(H_Debut, i));
    impressionStocke_.push_back(stock && stock->EstVisibleImpression(H_Debut, i));
    auto* ligne = new QFrame(lignes_);
    ligne->setGeometry(0, t, 80, 1);
    ligne->setStyleSheet("background: black;");
    auto* debut = new TLibellePlace(i, true, lignes_);
    debut->setGeometry(0, t + 1, 45, 16);
    auto* fin = new TLibellePlace(i, false, lignes_);
    fin->setGeometry(35, t + 32, 45, 16);
    for (TLibellePlace* lp : {debut, fin}) {
      lp->setEnabled(true);
      if (modifiable_) connect(lp, &TLibellePlace::Editer, this, &TFicheParametreEtablissementHoraires::Editer);
    }
    debuts_.push_back(debut);
    fins_.push_back(fin);
    auto creerCase = [&](int x, int y, bool coche, bool active, bool visible) {
      auto* c = CaseACocher({}, lignes_);
      c->setGeometry(x, y, 16, 16);
      // Set without notification, since the preview grid does not exist yet while the boxes are
      // being filled.
      c->SetCheckedSansNotification(coche);
      c->setEnabled(active);
      c->setVisible(visible);
      return c;
    };
    ecran_.push_back(creerCase(111, t + 2, ecranStocke_[i], modifiable_, true));
    impression_.push_back(creerCase(171, t + 2, impressionStocke_[i], modifiable_, true));
    // Every place gets an end box for the screen so that the vector stays indexed by place, but
    // only the last place shows it. The end boxes are never enabled: they display a state and take
    // no clicks.
    finEcran_.push_back(creerCase(111, t + 32, stock && stock->EstVisibleEcran(H_Fin, i), false, i + 1 == n));
    // The stored state given here lasts only for the last place; ActualiserExemple overwrites the
    // others from the start box of the next place.
    finImpression_.push_back(creerCase(171, t + 32, stock && stock->EstVisibleImpression(H_Fin, i), false, true));
    // clicked is emitted for the user's clicks and not for changes made by code, so the refresh
    // cannot call itself through the boxes.
    connect(ecran_.back(), &QCheckBox::clicked, this, [this] { ActualiserExemple(); });
    connect(impression_.back(), &QCheckBox::clicked, this, [this] { ActualiserExemple(); });
  }
  // The reference that Enregistrer compares with; it is not changed afterwards.
  stockes_ = libelles_;

  repartir_ = CaseACocher(Q(EcrParametreEtablissementHorairesRepartir), this);
  repartir_->setObjectName("CheckRepartir");
  repartir_->setGeometry(8, 456, 380, 20);
  repartir_->setEnabled(modifiable_);
  reinitialiser_ = BoutonPage(Q(EcrParametreEtablissementHorairesReinitialiser), this);
  reinitialiser_->setObjectName("BtnReinitaliserLibellesHoraires");
  reinitialiser_->setGeometry(400, 454, 220, 24);
  reinitialiser_->setEnabled(modifiable_);
  connect(reinitialiser_, &QAbstractButton::clicked, this, &TFicheParametreEtablissementHoraires::Reinitialiser);

  // The preview: the places of Monday and Tuesday as the timetables show
  // them, at most 20 rows in sight.
  exemple_ = new TCustomGrilleZoom(this);
  exemple_->setObjectName("GrilleExemple");
  exemple_->SetEpaisseurTitreLignes(45);
  exemple_->setGeometry(300, 48, 300, 400);
  // Must stay last: it fills the labels and draws the preview, so it needs the vectors complete
  // and exemple_ created.
  AfficherLibelles();
}

// Saving here can still read the boxes, because the child widgets are deleted by the base class
// destructor, which runs after this body.
TFicheParametreEtablissementHoraires::~TFicheParametreEtablissementHoraires() { Enregistrer(); }

void TFicheParametreEtablissementHoraires::AfficherLibelles() {
  for (size_t i = 0; i < libelles_.size(); ++i) {
    // An empty label is shown as "00h00" but stays empty in libelles_, so showing it does not make
    // the place count as changed.
    debuts_[i]->setText(Q(libelles_[i].debut.empty() ? "00h00" : libelles_[i].debut));
    fins_[i]->setText(Q(libelles_[i].fin.empty() ? "00h00" : libelles_[i].fin));
  }
  ActualiserExemple();
}

// Copies the print boxes of the starts to the ends before them, then rebuilds the preview from the
// page's current state. The copy loop tests i + 1 < n because n - 1 would wrap round to a huge
// number with no places.
void TFicheParametreEtablissementHoraires::ActualiserExemple() {
  const size_t n = libelles_.size();
  // An end is shown or printed as the next place's start is.
  for (size_t i = 0; i + 1 < n; ++i) finImpression_[i]->SetCheckedSansNotification(impression_[i + 1]->isChecked());
  // The row titles read the page's labels and boxes, not the stored ones.
  TLibellesHoraires page;
  page.lire = [this](TypePositionPlage p, uint32_t i) {
    // A place past the end gives an empty text instead of a read outside the vector.
    return i < libelles_.size() ? (p == H_Debut ? libelles_[i].debut : libelles_[i].fin) : std::string();
  };
  page.visibleEcran = [this](TypePositionPlage p, uint32_t i) {
    if (i >= libelles_.size()) return false;
    // Only the day's last end has a box of its own.
    return p == H_Debut ? ecran_[i]->isChecked() : i + 1 == libelles_.size() && finEcran_[i]->isChecked();
  };
  // Bit d stands for weekday d, with Monday as 1 and Tuesday as 2, so the set is 2 + 4 = 6.
  constexpr TypeEnsembleJours lundiMardi = (1u << 1) | (1u << 2);
  InitialiserGrilleJours(*exemple_, 0, int32_t(n), lundiMardi, int32_t(PlacesParHeure()), TTempsVT::JoursOuvres(),
                         TTempsVT::PremiereDate(), page);
  exemple_->SetTitreColonnes({Q(TJourVT::NomJour(1, true, false, true)), Q(TJourVT::NomJour(2, true, false, true))});
  // With 48 places 20 rows are in sight, with 12 all of them, and with none still 1.
  exemple_->SetVisibleRow(std::clamp(int32_t(n), 1, 20));
  exemple_->update();
}

void TFicheParametreEtablissementHoraires::Editer(TLibellePlace* libelle) {
  // Nothing opens while another entry is reported as open.
  if (!modifiable_ || SaisieEnCours(false)) return;
  QString texte = libelle->text();
  // Five characters are enough for a full label such as "23h59". An entry that is given up leaves
  // the label as it was.
  if (!SaisirTexteDansListe(lignes_, libelle->geometry().adjusted(-2, -2, 2, 2), texte, 5)) return;
  AppliquerSaisie(libelle, texte.toStdString());
}

void TFicheParametreEtablissementHoraires::AppliquerSaisie(TLibellePlace* libelle, const std::string& saisi) {
  std::string l;
  // The checked text comes back in l, and that is what gets applied, not the raw entry. An invalid
  // text changes nothing beyond showing the message.
  if (!LibelleSaisiValide(saisi, l)) {
    AfficherBoiteDeDialogue(true, EcrEtatHoraireNonValide.Texte(), "", false, 0, 0, 0, nullptr, BD_OK, GB_Alerte);
    return;
  }
  // The box asks for no ripple when it is ticked.
  AppliquerLibelle(libelles_, libelle->Place, libelle->Debut, l, !repartir_->isChecked());
  AfficherLibelles();
  SignalerModificationBase();
}

void TFicheParametreEtablissementHoraires::Reinitialiser() {
  if (!modifiable_) return;
  // Replaces the labels in memory only; the boxes keep their state. The store is written when the
  // page is destroyed, and only for places whose new labels differ from the loaded ones.
  libelles_ = LibellesReinitialises(uint32_t(libelles_.size()), PlacesParHeure());
  AfficherLibelles();
}

// Gathers the changed places into parallel lists, where entry k of each label list belongs to
// entry k of placesLibelles. A place is sent with both its labels even if only one changed, and a
// place with one changed box is sent for the screen and for printing alike.
void TFicheParametreEtablissementHoraires::Enregistrer() {
  TCardinalDynArray placesLibelles, placesCases;
  TStringDynArray debuts, fins;
  TBooleanDynArray ecranDebut, ecranFin, impressionDebut, impressionFin;
  const size_t n = libelles_.size();
  for (size_t i = 0; i < n; ++i) {
    if (modifiable_ && !(libelles_[i] == stockes_[i])) {
      placesLibelles.push_back(uint32_t(i));
      debuts.push_back(libelles_[i].debut);
      fins.push_back(libelles_[i].fin);
    }
    if (ecran_[i]->isChecked() != ecranStocke_[i] || impression_[i]->isChecked() != impressionStocke_[i]) {
      placesCases.push_back(uint32_t(i));
      ecranDebut.push_back(ecran_[i]->isChecked());
      impressionDebut.push_back(impression_[i]->isChecked());
      // Ends are added only for places that are neither first nor last, so their positions can
      // differ from those in placesCases. With changes at places 0 and 2 of 5, placesCases is {0,
      // 2} while ecranFin first holds the value of place 2 alone, then is padded to two entries.
      if (i != 0 && i + 1 != n) {
        ecranFin.push_back(ecran_[i]->isChecked());
        impressionFin.push_back(impression_[i]->isChecked());
      }
    }
  }
  // The first and the last place give no end of the place before, yet the
  // service wants the end lists as long as the places: a change that took
  // either was refused whole. The entries added at the end are never read.
  ecranFin.resize(placesCases.size(), false);
  impressionFin.resize(placesCases.size(), false);
  // With no changed place the service is not called at all.
  if (!placesLibelles.empty())
    AppelSilencieux([&] { ServiceLibelleHeure()->ModifierTableauHoraire(placesLibelles, debuts, fins); });
  if (!placesCases.empty()) {
    AppelSilencieux([&] { ServiceLibelleHeure()->ModifierTableauVisibleEcran(placesCases, ecranDebut, ecranFin); });
    AppelSilencieux(
        [&] { ServiceLibelleHeure()->ModifierTableauVisibleImpression(placesCases, impressionDebut, impressionFin); });
  }
}

}  // namespace vt
