/*
 * Builds the page for the half-day boundary and the kept lunch period, and mirrors the half-board
 * parameters of the current base on it. The methods look these parameters up afresh, and changes
 * go out through ServiceDemiPension calls wrapped in AppelSilencieux. A bar drop arrives in
 * DeposerBarre and a click on a kind box in ChangerGenres; when the page may be edited, both end
 * by showing the stored values again, so the widgets follow what was kept and not what was asked.
 * While the lunch period is inactive, only the start bar shows, and it stands for the half-day
 * boundary.
 */
#include "screens/settings/establishment/PauseDejeuner.h"

#include <QComboBox>
#include <QLabel>

#include "base/parametres/ParametresDemiPension.h"
#include "base/parametres/ParametresLibelleHeure.h"
#include "database/bases/NetBaseApplication.h"
#include "screens/selection/FicheSelection.h"
#include "screens/settings/establishment/CommunEtablissement.h"
#include "ui/toolkit/forms/CheckBox.h"
#include "ui/toolkit/skin/SkinBoxCtrls.h"
#include "screens/settings/establishment/GrilleBarres.h"
#include "screens/settings/rules/ReglesEtablissement.h"
#include "services/contrats/ServiceVT_ParametresBase.h"
#include "ui/toolkit/forms/TexteQt.h"

namespace vt {

namespace {

// Can be null, so each caller tests it before use.
TParametresDemiPension* DemiPension() { return ParametresDemiPensionDe(BaseCourante()); }
const QColor Vert(0, 0x80, 0), Jaune(0xFF, 0xFF, 0), Magenta(0xFF, 0, 0xFF);

}  // namespace

TFicheParametreEtablissementPauseDejeuner::TFicheParametreEtablissementPauseDejeuner(QWidget* parent)
    : TPageGrilleJour(parent) {
  setObjectName("FicheParametreEtablissementPauseDejeuner");
  modifiable_ = EtablissementModifiable();
  TitrePage(this, " " + Q(EcrParametreEtablissementPauseDejeunerTitre));
  const TParametresDemiPension* dp = DemiPension();

  auto* preserver = new QLabel(" " + Q(EcrParametreEtablissementPauseDejeunerPreserverPause), this);
  preserver->setGeometry(330, 30, 300, 20);
  enseignants_ = CaseACocher(Q(EcrParametreEtablissementPauseDejeunerPensionEns), this);
  enseignants_->setObjectName("CheckBoxPauseEnseignants");
  enseignants_->setGeometry(340, 54, 250, 20);
  diplomes_ = CaseACocher(Q(EcrParametreEtablissementPauseDejeunerPensionDipl1), this);
  diplomes_->setObjectName("CheckBoxDemiPensionDiplome");
  diplomes_->setGeometry(340, 76, 250, 20);
  libelleDuree_ = new QLabel(Q(EcrParametreEtablissementPauseDejeunerDureeService), this);
  libelleDuree_->setGeometry(340, 104, 140, 22);
  duree_ = new TQLbsSkinComboBox(this);
  duree_->setObjectName("ComboBoxDureeServiceDemiPension");
  duree_->setGeometry(480, 104, 90, 22);

  // Both buttons show the single flag RegroupementAutourDP; without parameters the second one is
  // checked.
  auto* regroupement = new QLabel(Q(EcrParametrePreferencePlacementRegrouperCours), this);
  regroupement->setGeometry(330, 140, 300, 20);
  autour_ = BoutonRadio(Q(EcrParametrePreferencePlacementAutourDP), this);
  autour_->setObjectName("RadioButtonAutourDemiJournee");
  autour_->setGeometry(340, 164, 260, 20);
  auPlusTot_ = BoutonRadio(Q(EcrParametrePreferencePlacementAuPlusTot), this);
  auPlusTot_->setObjectName("RadioButtonAuPlusTotJournee");
  auPlusTot_->setGeometry(340, 186, 260, 20);
  (dp && dp->RegroupementAutourDP ? autour_ : auPlusTot_)->SetCheckedSansNotification(true);
  autour_->setEnabled(modifiable_);
  auPlusTot_->setEnabled(modifiable_);
  // One handler serves both buttons: it reads the state of the first, whichever was clicked. The
  // comparison with the stored flag spares a service call when the click changes nothing.
  for (TQLSkinRadioButton* r : {autour_, auPlusTot_})
    connect(r, &QAbstractButton::clicked, this, [this] {
      const TParametresDemiPension* d = DemiPension();
      const bool autour = autour_->isChecked();
      if (d && d->RegroupementAutourDP != autour)
        AppelSilencieux([&] { ServiceDemiPension()->ModifierRegroupementAutourDP(autour); });
    });

  grille_ = CreerGrilleJour(this);
  grille_->setObjectName("GrilleFermeture");
  PlacerGrilleJour(*grille_, *this);
  grille_->setEnabled(modifiable_);
  PermettreSaisieLibelles(*grille_, [this] { return modifiable_; });
  debut_ = new TBarreGlissee(*grille_, Vert, 7);
  debut_->setObjectName("PanelBarreDebutDemiPension");
  fin_ = new TBarreGlissee(*grille_, Vert, 6);
  fin_->setObjectName("PanelBarreFinDemiPension");
  // Two marks for each of four breaks. They are disabled because they only inform: the breaks
  // cannot be moved from this page.
  for (int32_t i = 0; i < 8; ++i) {
    pauses_[i] = new TBarreGlissee(*grille_, Jaune, 5);
    pauses_[i]->setEnabled(false);
    pauses_[i]->hide();
  }
  // The limits are read at each call, so they follow the last stored start and end. With the
  // period inactive the bar marks the half-day boundary, and the line passes unchanged.
  debut_->Borner = [](int32_t l) {
    const TParametresDemiPension* d = DemiPension();
    return d && d->Activation ? BornerBarreDemiPension(l, true, d->Debut, d->Fin) : l;
  };
  fin_->Borner = [](int32_t l) {
    const TParametresDemiPension* d = DemiPension();
    return d && d->Activation ? BornerBarreDemiPension(l, false, d->Debut, d->Fin) : l;
  };
  debut_->Deposer = [this](int32_t l) { DeposerBarre(true, l); };
  fin_->Deposer = [this](int32_t l) { DeposerBarre(false, l); };

  connect(enseignants_, &QCheckBox::clicked, this, &TFicheParametreEtablissementPauseDejeuner::ChangerGenres);
  connect(diplomes_, &QCheckBox::clicked, this, &TFicheParametreEtablissementPauseDejeuner::ChangerGenres);
  // Item 0 is a duration of one place, so choosing index 2 stores 3.
  connect(duree_, &QComboBox::activated, this, [this](int i) {
    AppelSilencieux([&] { ServiceDemiPension()->ModifierDureeService(uint32_t(i + 1)); });
    SignalerModificationBase();
  });
  // Must come last, since it uses the boxes, the duration list, the bars and the marks created
  // above.
  PlacerBarres();
}

void TFicheParametreEtablissementPauseDejeuner::PlacerBarres() {
  AfficherPauses();
  AfficherDemiPension();
}

// Break n owns marks 2(n - 1) and 2(n - 1) + 1: break 3 has marks 4 and 5. The array holds eight
// marks, so NombrePauses must not exceed 4.
void TFicheParametreEtablissementPauseDejeuner::AfficherPauses() {
  const TParametresDemiPension* dp = DemiPension();
  for (TypePause n = 1; n <= NombrePauses; ++n) {
    TBarreGlissee* gauche = pauses_[2 * (n - 1)];
    TBarreGlissee* droite = pauses_[2 * (n - 1) + 1];
    const bool active = dp && dp->PauseActive(n);
    gauche->setVisible(active);
    droite->setVisible(active);
    // Here dp cannot be null, as active is true only when it was found.
    if (active) PlacerReperes(*gauche, *droite, int32_t(dp->PausePlace(n)));
  }
}

void TFicheParametreEtablissementPauseDejeuner::AfficherDemiPension() {
  const TParametresDemiPension* dp = DemiPension();
  if (!dp) return;
  const bool active = dp->Activation;
  {
    const QSignalBlocker b1(enseignants_), b2(diplomes_);
    // With the period inactive both boxes are shown unchecked, whatever kinds are stored.
    enseignants_->SetCheckedSansNotification(active && dp->GenresRessources.Contient(TypeGenreRessource::Professeur));
    // Classe alone decides for this box, though ChangerGenres stores it together with TD and
    // Option.
    diplomes_->SetCheckedSansNotification(active && dp->GenresRessources.Contient(TypeGenreRessource::Classe));
  }
  for (QWidget* w : std::initializer_list<QWidget*>{enseignants_, diplomes_, grille_, debut_, fin_})
    w->setEnabled(modifiable_);
  // The duration has a meaning only inside an active period, so it needs more than the right to
  // edit.
  duree_->setEnabled(modifiable_ && active);
  libelleDuree_->setEnabled(modifiable_ && active);
  // The start bar is always placed: on the start of the period when active, otherwise on the
  // half-day boundary.
  debut_->PlacerSurLigne(int32_t(active ? dp->Debut : dp->PlaceDemiJournee));
  fin_->setVisible(active);
  // The start bar is half magenta, half green while the lunch break is kept.
  debut_->setStyleSheet(active ? "background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #FF00FF, stop:0.5 "
                                 "#FF00FF, stop:0.51 #008000, stop:1 #008000);"
                               : "background: #FF00FF;");
  if (active) {
    fin_->PlacerSurLigne(int32_t(dp->Fin));
    RemplirDurees();
  } else {
    duree_->clear();
  }
}

// Offers each duration from one place up to the whole period, then selects the stored one. A start
// of 8 and an end of 12 give four entries.
void TFicheParametreEtablissementPauseDejeuner::RemplirDurees() {
  const TParametresDemiPension* dp = DemiPension();
  if (!dp) return;
  const QSignalBlocker bloque(duree_);
  duree_->clear();
  // The test keeps the unsigned subtraction from wrapping to a huge count when the end is not
  // after the start; the list is then empty.
  const uint32_t n = dp->Fin > dp->Debut ? dp->Fin - dp->Debut : 0;
  for (uint32_t k = 1; k <= n; ++k) duree_->addItem(Q(LibelleHeure(2 * k)));
  const uint32_t duree = DureeDemiPensionBornee(dp->Duree, dp->Debut, dp->Fin);
  // A stored duration out of the interval is brought back into it.
  if (duree != dp->Duree && modifiable_) AppelSilencieux([&] { ServiceDemiPension()->ModifierDureeService(duree); });
  // Entries start at one place, so a duration of 2 selects index 1.
  duree_->setCurrentIndex(int(duree) - 1);
}

// Stores the line on which a bar was dropped. Which value it changes depends on the bar and on
// whether the lunch period is active; without parameters or the right to edit, nothing happens.
void TFicheParametreEtablissementPauseDejeuner::DeposerBarre(bool debut, int32_t ligne) {
  const TParametresDemiPension* dp = DemiPension();
  if (!dp || !modifiable_) return;
  const uint32_t l = uint32_t(ligne);
  bool modifie = false;
  if (dp->Activation && debut) {
    // In an active period the half-day boundary goes with the start of the lunch, so both receive
    // the same line.
    if (dp->PlaceDemiJournee != l) AppelSilencieux([&] { ServiceDemiPension()->ModifierPlaceDemiJournee(l); });
    if (dp->Debut != l) modifie = AppelSilencieux([&] { ServiceDemiPension()->ModifierDebut(l); });
  } else if (dp->Activation) {
    if (dp->Fin != l) modifie = AppelSilencieux([&] { ServiceDemiPension()->ModifierFin(l); });
  } else {
    // With the period inactive, the dropped bar can only be the half-day boundary.
    modifie = AppelSilencieux([&] { ServiceDemiPension()->ModifierPlaceDemiJournee(l); });
  }
  // If nothing was stored, the other branch puts the bar back on its stored line.
  if (modifie) ApresModification();
  else AfficherDemiPension();
}

// Rebuilds the whole set of kinds from the two boxes; with both unchecked, an empty set is stored.
void TFicheParametreEtablissementPauseDejeuner::ChangerGenres() {
  if (!modifiable_) return;
  TypeListeGenreRessource genres;
  if (enseignants_->isChecked()) genres.Inclure(TypeGenreRessource::Professeur);
  if (diplomes_->isChecked())
    genres.Inclure(TypeGenreRessource::Classe).Inclure(TypeGenreRessource::TD).Inclure(TypeGenreRessource::Option);
  AppelSilencieux([&] { ServiceDemiPension()->ModifierGenresRessources(genres); });
  // Read after the kinds are stored, so that the test on Activation sees the state left by that
  // call.
  const TParametresDemiPension* dp = DemiPension();
  // An active period must have the half-day boundary on its start, as DeposerBarre also keeps it.
  if (dp && dp->Activation && dp->PlaceDemiJournee != dp->Debut) {
    const uint32_t d = dp->Debut;
    AppelSilencieux([&] { ServiceDemiPension()->ModifierPlaceDemiJournee(d); });
  }
  ApresModification();
}

// Common end of a stored change: the page shows the new values before DemiPensionModifiee is
// called.
void TFicheParametreEtablissementPauseDejeuner::ApresModification() {
  AfficherDemiPension();
  grille_->update();
  DemiPensionModifiee();
}

}  // namespace vt
