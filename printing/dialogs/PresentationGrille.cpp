/*
 * Edits the presentation options of a report's first grid printable through four panels: fonts and
 * sizes, hours, lines and course colours. Free functions in the presentation namespace hold the
 * rules on plain values, and the frame's handlers apply them straight to the printable's options,
 * then bring the controls or the sheet sketch back in line with what was stored. Initialiser must
 * run before the controls have any effect, since the report pointer it sets is how the handlers
 * reach the options. The colour buttons work through their toggled signals, so checking one from
 * code stores a colouring just as a click does.
 */
#include "printing/dialogs/PresentationGrille.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "domain/sites/SingletonSites.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/text/Format.h"
#include "printing/UtilitairesImpression.h"
#include "printing/dialogs/ApercuFeuille.h"
#include "printing/product/ImprimableEmploi.h"
#include "printing/rules/TextesImpression.h"
#include "ui/toolkit/forms/ChoixCouleur.h"
#include "ui/toolkit/forms/TexteListe.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "foundation/text/Nombres.h"

namespace vt::presentation {

// With sizes 8 wished and 6 minimum, asking for 5 gives 5 and 5, while asking for 7 leaves the
// minimum at 6. The minimum is only ever lowered here, so it never ends above the wished size.
void FixerTailleSouhaitee(TPoliceImpression& police, int32_t taille) {
  police.TailleSouhaitee = taille;
  if (taille < police.TailleMin) police.TailleMin = taille;
}

// Mirror of FixerTailleSouhaitee: with 8 wished and 6 minimum, a minimum of 10 gives 10 and 10,
// and a minimum of 7 leaves the wished size at 8.
void FixerTailleMin(TPoliceImpression& police, int32_t taille) {
  police.TailleMin = taille;
  if (taille > police.TailleSouhaitee) police.TailleSouhaitee = taille;
}

// The division is an integer one. With a minimum of 8 the threshold is 8 / 2 + 1 = 5: a size of 4
// brings the minimum down to 4, but a size of 5 leaves it at 8. The wished size can therefore stay
// below the minimum for these fonts, unlike those set by FixerTailleSouhaitee.
void FixerTailleSansMinimum(TPoliceImpression& police, int32_t taille) {
  police.TailleSouhaitee = taille;
  if (taille < police.TailleMin / 2 + 1) police.TailleMin = taille;
}

long double BorneLargeurMaxTranche(int32_t largeurPageMm, int32_t hauteurPageMm, bool paysage,
                                   long double margeGaucheMm, long double margeDroiteMm) {
  // The orientation alone decides which side is the width, so the page size may be passed with its
  // sides in either order.
  const int32_t largeur = paysage ? std::max(largeurPageMm, hauteurPageMm) : std::min(largeurPageMm, hauteurPageMm);
  // The floor of 1 keeps the interval [1, bound] from being empty when the margins take up nearly
  // the whole page.
  return std::max<long double>((largeur - margeGaucheMm - margeDroiteMm) / 30, 1);
}

// Needs a bound of at least 1, which BorneLargeurMaxTranche guarantees. With a bound of 6.33, 8
// becomes 6.33 and 0.5 becomes 1, both flagged; 1 and 6.33 themselves are accepted. The flag is
// written on each call, so the caller need not reset it.
long double BornerLargeurMaxTranche(long double valeur, long double borne, bool& horsBornes) {
  horsBornes = valeur < 1 || valeur > borne;
  return valeur > borne ? borne : valeur < 1 ? 1 : valeur;
}

// Colourings 6 and 7, the background and text ones by site, fall back to 1 and 2, which keeps the
// background or text choice. The others pass through unchanged.
uint8_t CouleurAffichee(uint8_t couleur, bool gestionSites) {
  if (gestionSites) return couleur;
  return couleur == 6 ? 1 : couleur == 7 ? 2 : couleur;
}

// Each row gives none, background, text and the sub-button's index. The table must stay the
// inverse of CouleurDuFond and CouleurDuTexte: 4 gives background with sub-button 1, and
// CouleurDuFond(1) gives 4 back. Initialiser relies on this round trip, because checking the
// buttons it reads here stores the colouring again. An unknown value has no flag set and ends up
// on the "none" button.
TypeBoutonsCouleur BoutonsCouleur(uint8_t couleur) {
  switch (couleur) {
    case 0: return {true, false, false, -1};
    case 1: return {false, true, false, 0};
    case 2: return {false, false, true, 0};
    case 3: return {false, true, false, 3};
    case 4: return {false, true, false, 1};
    case 5: return {false, false, true, 1};
    case 6: return {false, true, false, 2};
    case 7: return {false, false, true, 2};
    default: return {};
  }
}

// The default covers sub-button 0 as well as -1, so a missing choice gives the subject's
// colouring.
uint8_t CouleurDuFond(int32_t sousBouton) {
  switch (sousBouton) {
    case 3: return 3;
    case 1: return 4;
    case 2: return 6;
    default: return 1;
  }
}

// There is no case for 3 because the single colour exists for backgrounds only; 0 and any other
// index give the subject's text colouring.
uint8_t CouleurDuTexte(int32_t sousBouton) {
  switch (sousBouton) {
    case 1: return 5;
    case 2: return 7;
    default: return 2;
  }
}

}  // namespace vt::presentation

// ---- The frame ----

namespace vt {

// One instance is built on the first call and shared by all frames, so a port filled once serves
// every one of them.
TPortsPresentationGrille& PortsPresentationGrille() {
  static TPortsPresentationGrille ports;
  return ports;
}

namespace {

// Returns the pointer with its own type, so a widget can be created, named and stored in its
// member in one expression.
template <class W>
W* Nomme(W* w, const char* nom) {
  w->setObjectName(nom);
  return w;
}

// The sizes run from 1 to 20 without gaps, so an entry's index is its size minus 1. Selectionner
// and ChangerTaille both count on this, and changing the range means changing them too.
QComboBox* ComboTailles(QWidget* parent, const char* nom) {
  auto* c = new QComboBox(parent);
  c->setObjectName(nom);
  for (int32_t taille = 1; taille <= 20; ++taille) c->addItem(QString::number(taille));
  return c;
}

// The clamp affects the display only: a stored size of 25 shows as 20 and stays 25 in the options
// until the user picks another. The signals are blocked so that showing a value is not taken for a
// choice.
void Selectionner(QComboBox* c, int32_t taille) {
  const QSignalBlocker bloque(c);
  c->setCurrentIndex(std::clamp(taille, 1, 20) - 1);
}

// A font's desired size and its smallest allowed one on a row of the sizes'
// grid, each after its label.
void PlacerSouhaiteeEtMinimale(QGridLayout& grille, int32_t ligne, QComboBox* souhaitee, QComboBox* minimale) {
  // The labels take the wished combo's parent, so they are hidden and shown with the panel that
  // holds the pair.
  QWidget* parent = souhaitee->parentWidget();
  grille.addWidget(new QLabel(Q(FrameImpressionGrillePresentation_RS_Souhaitee), parent), ligne, 0);
  grille.addWidget(souhaitee, ligne, 1);
  grille.addWidget(new QLabel(Q(FrameImpressionGrillePresentation_RS_MinimaleAutorisee), parent), ligne, 2);
  grille.addWidget(minimale, ligne, 3);
}

QString Centimetres(long double valeur) { return Q(NombreAffiche(double(valeur), 1)); }

}  // namespace

TFrameImpGrillePresentation::TFrameImpGrillePresentation(QWidget* parent) : TQLSkinFrame(parent) {
  auto* pile = new QVBoxLayout(this);

  // Fonts and sizes.
  panelPolice_ = Nomme(new QWidget(this), "PanelPolice");
  auto* gp = new QGridLayout(panelPolice_);
  nomPolice_ = Nomme(new QComboBox(panelPolice_), "ComboBoxNomPolice");
  gp->addWidget(new QLabel(Q(ImpressionNom) + " :", panelPolice_), 0, 0);
  gp->addWidget(nomPolice_, 0, 1, 1, 3);
  gp->addWidget(new QLabel(Q(FrameImpressionGrillePresentation_RS_TailleCours), panelPolice_), 1, 0, 1, 4);
  taille_ = ComboTailles(panelPolice_, "ComboBoxTaillePolice");
  tailleMin_ = ComboTailles(panelPolice_, "ComboBoxTailleMinPolice");
  PlacerSouhaiteeEtMinimale(*gp, 2, taille_, tailleMin_);

  panelTranche_ = Nomme(new QWidget(panelPolice_), "PanelTaillePoliceTranche");
  auto* gt = new QGridLayout(panelTranche_);
  gt->setContentsMargins(0, 0, 0, 0);
  labelTailleTranche_ = Nomme(new QLabel(Q(FrameImpressionGrillePresentation_RS_TailleRessources), panelTranche_), "LabelPoliceTailleTranche");
  tranche_ = ComboTailles(panelTranche_, "ComboBoxTaillePoliceTranche");
  trancheMin_ = ComboTailles(panelTranche_, "ComboBoxTaillePoliceTrancheMin");
  gt->addWidget(labelTailleTranche_, 0, 0, 1, 4);
  PlacerSouhaiteeEtMinimale(*gt, 1, tranche_, trancheMin_);
  labelLargeur_ = Nomme(new QLabel(Q(FrameImpressionGrillePresentation_RS_LargeurMaxTranche), panelTranche_), "LabelLargeurMaxTranche");
  largeur_ = Nomme(new QLineEdit(panelTranche_), "EditLargeurMaxTranche");
  // The text cannot be typed directly: a click goes through eventFilter to
  // EditerLargeurMaxTranche, so that an entered value passes through the page's bounds before it
  // is stored.
  largeur_->setReadOnly(true);
  largeur_->setMaximumWidth(60);
  largeur_->installEventFilter(this);
  labelCm_ = Nomme(new QLabel(Q(FrameImpressionGrillePresentation_RS_Cm), panelTranche_), "LabelCm");
  gt->addWidget(labelLargeur_, 2, 0, 1, 2);
  gt->addWidget(largeur_, 2, 2);
  gt->addWidget(labelCm_, 2, 3);
  gp->addWidget(panelTranche_, 3, 0, 1, 4);

  panelTitreEtAutres_ = Nomme(new QWidget(panelPolice_), "PanelTailleTitreEtAutres");
  auto* ga = new QGridLayout(panelTitreEtAutres_);
  ga->setContentsMargins(0, 0, 0, 0);
  titre_ = ComboTailles(panelTitreEtAutres_, "ComboBoxTaillePoliceTitreDeGrille");
  titreMin_ = ComboTailles(panelTitreEtAutres_, "ComboBoxTailleMinPoliceTitreDeGrille");
  infos_ = ComboTailles(panelTitreEtAutres_, "ComboBoxTaillePoliceInfosEtPiedDeGrille");
  pied_ = ComboTailles(panelTitreEtAutres_, "ComboBoxTaillePolicePiedDePage");
  ga->addWidget(new QLabel(Q(FrameImpressionGrillePresentation_RS_TailleTitreGrille), panelTitreEtAutres_), 0, 0, 1, 4);
  PlacerSouhaiteeEtMinimale(*ga, 1, titre_, titreMin_);
  ga->addWidget(new QLabel(Q(FrameImpressionGrillePresentation_RS_AutresTailles), panelTitreEtAutres_), 2, 0, 1, 4);
  auto* infosLibelle = new QLabel(Q(FrameImpressionGrillePresentation_RS_InfosCompl), panelTitreEtAutres_);
  infosLibelle->setToolTip(Q(FrameImpressionGrillePresentation_RS_InfosComplAide));
  ga->addWidget(infosLibelle, 3, 0);
  ga->addWidget(infos_, 3, 1);
  ga->addWidget(new QLabel(Q(FrameImpressionGrillePresentation_RS_PiedDePage), panelTitreEtAutres_), 3, 2);
  ga->addWidget(pied_, 3, 3);
  gp->addWidget(panelTitreEtAutres_, 4, 0, 1, 4);
  pile->addWidget(panelPolice_);

  // Hours.
  panelHoraire_ = Nomme(new QWidget(this), "PanelHoraire");
  auto* lh = new QHBoxLayout(panelHoraire_);
  horairesGrille_ = Nomme(new QRadioButton(Q(EcrImpressionEmploiHorairesSurLaGrille), panelHoraire_), "RadioButtonHorairesGrille");
  horairesCours_ = Nomme(new QRadioButton(Q(EcrImpressionEmploiHorairesDansLesCours), panelHoraire_), "RadioButtonHorairesCours");
  modifierHoraire_ = Nomme(new QPushButton(Q(EcrImpressionEmploiHorairesModifier), panelHoraire_), "BtnModifierHoraire");
  lh->addWidget(horairesGrille_);
  lh->addWidget(horairesCours_);
  lh->addWidget(modifierHoraire_);
  pile->addWidget(panelHoraire_);

  // Lines.
  panelLignes_ = Nomme(new QWidget(this), "PanelLigneGrille");
  auto* gl = new QGridLayout(panelLignes_);
  lignesGrille_ = Nomme(new QCheckBox(Q(EcrImpressionEmploiQuadrillage), panelLignes_), "CheckBoxLignesGrille");
  demiPension_ = Nomme(new QCheckBox(Q(EcrImpressionEmploiTraitsMiJournee), panelLignes_), "CheckBoxLignesDemiPension");
  cadreJours_ = Nomme(new QCheckBox(Q(EcrImpressionEmploiEncadrerJours), panelLignes_), "CheckBoxCadreJours");
  cadreHoraires_ = Nomme(new QCheckBox(Q(EcrImpressionEmploiEncadrerHoraires), panelLignes_), "CheckBoxCadreHoraires");
  gl->addWidget(lignesGrille_, 0, 0);
  gl->addWidget(demiPension_, 0, 1);
  gl->addWidget(cadreJours_, 1, 0);
  gl->addWidget(cadreHoraires_, 1, 1);
  pile->addWidget(panelLignes_);

  // Colours: none, background or text, each with its sub-buttons.
  panelCouleurs_ = Nomme(new QWidget(this), "PanelCouleurs");
  auto* gc = new QGridLayout(panelCouleurs_);
  aucune_ = Nomme(new QRadioButton(Q(PresentationSupConstAucune), panelCouleurs_), "RadioButtonCouleurAucune");
  fond_ = Nomme(new QRadioButton(Q(EcrImpressionEmploiCouleurFond), panelCouleurs_), "RadioButtonFondCouleur");
  texte_ = Nomme(new QRadioButton(Q(EcrImpressionEmploiCouleurTexte), panelCouleurs_), "RadioButtonTexteCouleur");
  // The radio buttons of this panel share one parent, and Qt would make them all exclude each
  // other. Three separate groups let a main button, a background sub-button and a text sub-button
  // be checked at the same time.
  auto* principal = new QButtonGroup(panelCouleurs_);
  for (QRadioButton* b : {aucune_, fond_, texte_}) principal->addButton(b);
  gc->addWidget(aucune_, 0, 0);
  gc->addWidget(fond_, 1, 0);
  gc->addWidget(texte_, 2, 0);
  const TChaineRessource* libelles[4] = {&ImpressionMatiere, &ImpressionType,
                                         &PresentationSupConstSite, &PresentationSupConstAutre};
  const char* suffixes[4] = {"Matiere", "Typologie", "Site", "Uni"};
  auto* groupeFond = new QButtonGroup(panelCouleurs_);
  auto* groupeTexte = new QButtonGroup(panelCouleurs_);
  for (int32_t i = 0; i < 4; ++i) {
    sousFond_[i] = new QRadioButton(Q(*libelles[i]), panelCouleurs_);
    sousFond_[i]->setObjectName(QString("RadioButtonFondCouleur") + suffixes[i]);
    groupeFond->addButton(sousFond_[i]);
    gc->addWidget(sousFond_[i], 1, 1 + i);
    // The single colour has no text counterpart, so sousTexte_[3] stays null. Loops over the text
    // sub-buttons must stop at 3.
    if (i == 3) break;
    sousTexte_[i] = new QRadioButton(Q(*libelles[i]), panelCouleurs_);
    sousTexte_[i]->setObjectName(QString("RadioButtonTexteCouleur") + suffixes[i]);
    groupeTexte->addButton(sousTexte_[i]);
    gc->addWidget(sousTexte_[i], 2, 1 + i);
  }
  couleurUni_ = Nomme(new QLabel(panelCouleurs_), "PanelCouleurFondUni");
  couleurUni_->setFixedSize(28, 18);
  couleurUni_->setAutoFillBackground(true);
  // A label has no click signal, so its mouse release is caught by eventFilter to open the colour
  // choice.
  couleurUni_->installEventFilter(this);
  gc->addWidget(couleurUni_, 1, 5);
  pile->addWidget(panelCouleurs_);
  pile->addStretch();

  // Sizes, then the font name.
  for (QComboBox* c : {taille_, tailleMin_, titre_, titreMin_, tranche_, trancheMin_, infos_, pied_})
    connect(c, &QComboBox::activated, this, [this, c] { ChangerTaille(c); });
  // The activated signal comes from the user's choice only, so filling the list in Initialiser
  // does not write a name back into the options.
  connect(nomPolice_, &QComboBox::activated, this, [this] {
    if (TImprimableGrilleVT* g = Imprimable()) {
      g->Options().Police.Nom = nomPolice_->currentText().toStdString();
      g->AdapterPolices();
    }
  });
  // This lambda is local to the constructor, so the connections below capture it by value; a
  // reference would dangle once the constructor returns.
  auto horaires = [this](uint8_t valeur) {
    if (TImprimableGrilleVT* g = Imprimable()) g->OptionsVT().HorairesAffiches = valeur;
    ActualiserApercu();
  };
  connect(horairesGrille_, &QRadioButton::clicked, this, [horaires] { horaires(0); });
  connect(horairesCours_, &QRadioButton::clicked, this, [horaires] { horaires(1); });
  connect(modifierHoraire_, &QPushButton::clicked, this, [] {
    // The port may have been left empty, and calling an empty std::function throws; the test makes
    // the button do nothing in that case.
    if (const auto& ouvrir = PortsPresentationGrille().OuvrirFicheParametres) ouvrir("GEN", "HORAIRES");
  });
  // The pointer to member lets one handler serve the four boxes, each writing its own flag of
  // RenduGrille. It listens to clicked, which setChecked does not emit, so only the user's action
  // stores a flag.
  auto ligne = [this](QCheckBox* boite, bool TRenduGrille::* champ) {
    connect(boite, &QCheckBox::clicked, this, [this, champ](bool coche) {
      if (TImprimableGrilleVT* g = Imprimable()) g->OptionsVT().RenduGrille.*champ = coche;
      ActualiserApercu();
    });
  };
  ligne(lignesGrille_, &TRenduGrille::QuadrillerFond);
  ligne(demiPension_, &TRenduGrille::DemiPension);
  ligne(cadreJours_, &TRenduGrille::EncadrerTranches);
  ligne(cadreHoraires_, &TRenduGrille::EncadrerHoraires);

  // Switching between main buttons emits toggled twice, once for the button released and once for
  // the one checked. Only the checked one acts, otherwise the release could overwrite the new
  // colouring.
  connect(aucune_, &QRadioButton::toggled, this, [this](bool coche) {
    if (!coche) return;
    ActiverFondCouleur(false);
    ActiverTexteCouleur(false);
    FixerCouleur(0);
  });
  connect(fond_, &QRadioButton::toggled, this, [this](bool coche) {
    if (coche) ChoisirCouleurPrincipale(true);
  });
  connect(texte_, &QRadioButton::toggled, this, [this](bool coche) {
    if (coche) ChoisirCouleurPrincipale(false);
  });
  for (int32_t i = 0; i < 4; ++i) {
    connect(sousFond_[i], &QRadioButton::toggled, this, [this, i](bool coche) {
      // A sub-button checked while its main button is not stores nothing. Initialiser depends on
      // this: it checks the sub-button first, and the main button's handler then reads it.
      if (!coche || !fond_->isChecked()) return;
      FixerCouleur(presentation::CouleurDuFond(i));
    });
    if (i < 3)
      connect(sousTexte_[i], &QRadioButton::toggled, this, [this, i](bool coche) {
        if (!coche || !texte_->isChecked()) return;
        FixerCouleur(presentation::CouleurDuTexte(i));
      });
  }
}

// Checking the first sub-button already runs its handler, but one that was checked before emits
// nothing, hence the explicit FixerCouleur at the end. That call comes last because enabling or
// disabling the background side redraws the colour panel's frame from the colouring still stored,
// and only FixerCouleur refreshes it with the new one.
void TFrameImpGrillePresentation::ChoisirCouleurPrincipale(bool fond) {
  const auto activer = [this](bool cote, bool actif) { cote ? ActiverFondCouleur(actif) : ActiverTexteCouleur(actif); };
  activer(fond, true);
  QRadioButton* const(&sous)[4] = fond ? sousFond_ : sousTexte_;
  // The count of 3 on the text side keeps the search off the null fourth entry.
  int32_t coche = SousBoutonCoche(sous, fond ? 4 : 3);
  if (coche < 0) {
    sous[0]->setChecked(true);
    coche = 0;
  }
  activer(!fond, false);
  FixerCouleur(fond ? presentation::CouleurDuFond(coche) : presentation::CouleurDuTexte(coche));
}

// Looked up again on each call rather than kept. It is null before Initialiser, or when the first
// printable is of another type, and callers test for it. The report is not owned and must outlive
// the frame's use of it.
TImprimableGrilleVT* TFrameImpGrillePresentation::Imprimable() const {
  return rapport_ ? dynamic_cast<TImprimableGrilleVT*>(rapport_->Imprimable(0)) : nullptr;
}

int32_t TFrameImpGrillePresentation::SousBoutonCoche(QRadioButton* const (&boutons)[4], int32_t nombre) const {
  for (int32_t i = 0; i < nombre; ++i)
    if (boutons[i]->isChecked()) return i;
  return -1;
}

// Loads the controls from the options and can be called again for another report. It resets the
// slice sizes to hidden, the width to disabled and the hours' frame box to visible, so a screen
// that wants otherwise must say so after this call. A null sketch is accepted, as ActualiserApercu
// then does nothing.
void TFrameImpGrillePresentation::Initialiser(TRapport& rapport, TQLSkinImpressionPrevi* apercu) {
  rapport_ = &rapport;
  apercu_ = apercu;
  TImprimableGrilleVT* g = Imprimable();
  if (!g) throw EExceptionImpression("Le premier imprimable du rapport n'est pas une grille");
  AfficherTailleTranche(false);
  ActiverLargeurMaxTranche(false);

  TOptionsImprimableGrilleVT& o = g->OptionsVT();
  {
    const QSignalBlocker bloque(nomPolice_);
    QStringList familles = QFontDatabase::families();
    familles.sort(Qt::CaseInsensitive);
    nomPolice_->clear();
    nomPolice_->addItems(familles);
    const QString nom = QString::fromStdString(o.Police.Nom);
    // A font named in the options but not installed here is added at the end of the list, so that
    // it can be selected and its name is still shown.
    if (nomPolice_->findText(nom) < 0) nomPolice_->addItem(nom);
    nomPolice_->setCurrentIndex(nomPolice_->findText(nom));
  }
  g->AdapterPolices();
  AfficherTaillesAppariees(o);
  Selectionner(infos_, o.PoliceCommentaire.TailleSouhaitee);
  // The page foot's font belongs to the report's options, not to the grid's, here and in
  // ChangerTaille.
  Selectionner(pied_, rapport.Options().PolicePied.TailleSouhaitee);
  largeur_->setText(Centimetres(o.LargeurMaxTranche));
  // A positive width is brought within the current page's bounds and shown again; a width of zero
  // keeps the text set just above instead of being raised to 1.
  AfficherLargeurMaxTranche(&rapport);

  CocherSansSignal(o.HorairesAffiches == 1 ? horairesCours_ : horairesGrille_, true);
  CocherSansSignal(lignesGrille_, o.RenduGrille.QuadrillerFond);
  CocherSansSignal(demiPension_, o.RenduGrille.DemiPension);
  CocherSansSignal(cadreJours_, o.RenduGrille.EncadrerTranches);
  CocherSansSignal(cadreHoraires_, o.RenduGrille.EncadrerHoraires);

  // Must be known before the two Activer calls below, which use it to show or hide the site
  // buttons and to place those that follow.
  gestionSites_ = Sites().GestionSitesActive();
  const uint8_t couleur = presentation::CouleurAffichee(o.CouleurCours, gestionSites_);
  // Colourings 1, 3, 4 and 6 are backgrounds and 2, 5 and 7 are texts. With 0, both sides end up
  // disabled.
  ActiverFondCouleur(couleur == 1 || couleur == 3 || couleur == 4 || couleur == 6);
  ActiverTexteCouleur(couleur == 2 || couleur == 5 || couleur == 7);
  // Checking the buttons runs their handlers, which store the colouring.
  const presentation::TypeBoutonsCouleur b = presentation::BoutonsCouleur(couleur);
  // The sub-button goes before the main one: in the other order, the main button's handler would
  // find an old sub-button, or check the first, and store that colouring. For 5, sub-button 1 of
  // the text side is checked, then texte_ reads it and stores 5 again. Without site management a
  // stored 6 is shown as 1, and 1 is what gets stored.
  if (b.SousBouton >= 0) (b.Fond ? sousFond_ : sousTexte_)[b.SousBouton]->setChecked(true);
  QRadioButton* principal = b.Fond ? fond_ : b.Texte ? texte_ : aucune_;
  // A main button that is already checked, as on a second call, emits no toggled signal, so the
  // colouring is stored directly.
  if (principal->isChecked()) FixerCouleur(couleur);
  else principal->setChecked(true);
  ActualiserPanneauCouleur();
  PeindrePanneauCouleur();
  cadreHoraires_->setVisible(true);
  ActualiserApercu();
}

void TFrameImpGrillePresentation::LibelleCadreJours(const QString& texte) { cadreJours_->setText(texte); }
void TFrameImpGrillePresentation::AfficherCadreHoraires(bool visible) { cadreHoraires_->setVisible(visible); }
void TFrameImpGrillePresentation::LibelleTailleTranche(const QString& texte) { labelTailleTranche_->setText(texte); }

// A call for a report other than the one being edited is ignored, and so is a width of zero or
// less, which AppliquerLargeurMaxTranche would raise to 1.
void TFrameImpGrillePresentation::AfficherLargeurMaxTranche(TRapport* rapport) {
  if (!rapport || rapport != rapport_) return;
  if (TImprimableGrilleVT* g = Imprimable(); g && g->OptionsVT().LargeurMaxTranche > 0)
    AppliquerLargeurMaxTranche(g->OptionsVT().LargeurMaxTranche, false);
}

void TFrameImpGrillePresentation::AfficherTailleTranche(bool visible) {
  panelTranche_->setVisible(visible);
  // The title and other sizes take the place of the hidden slice sizes.
  auto* g = static_cast<QGridLayout*>(panelPolice_->layout());
  // Taking the panel out of the layout neither hides nor deletes it; it only frees its cell, so
  // that the panel is not held in two places. With the slice sizes shown it goes to row 4, below
  // them, otherwise to their row 3.
  g->removeWidget(panelTitreEtAutres_);
  g->addWidget(panelTitreEtAutres_, visible ? 4 : 3, 0, 1, 4, visible ? Qt::AlignBottom : Qt::Alignment());
}

// Disabling the edit also blocks the entry itself, since EditerLargeurMaxTranche checks that it is
// enabled. The list's type is spelled out because it mixes labels and an edit.
void TFrameImpGrillePresentation::ActiverLargeurMaxTranche(bool actif) {
  for (QWidget* w : std::initializer_list<QWidget*>{labelLargeur_, labelCm_, largeur_}) w->setEnabled(actif);
}

// Copies the options to the sketch in one direction, then asks for a repaint. Handlers must store
// their value before calling it.
void TFrameImpGrillePresentation::ActualiserApercu() {
  TImprimableGrilleVT* g = Imprimable();
  if (!apercu_ || !g) return;
  const TOptionsImprimableGrilleVT& o = g->OptionsVT();
  using P = TQLSkinImpressionPrevi;
  apercu_->HorairesAffiches = o.HorairesAffiches == 1 ? P::PreviHorairesDansCours : P::PreviHorairesSurGrille;
  apercu_->AfficheDemiPension = o.RenduGrille.DemiPension;
  apercu_->AfficheQuadrillage = o.RenduGrille.QuadrillerFond;
  apercu_->AfficheContourJours = o.RenduGrille.EncadrerTranches;
  apercu_->AfficheContourHoraires = o.RenduGrille.EncadrerHoraires;
  apercu_->CouleurFondUni = o.RenduGrille.CouleurCoursUni;
  // The sketch tells apart fewer colourings than the options: 2, 5 and 7 all show as subject text,
  // and 1, 4 and 6 as subject background.
  switch (o.CouleurCours) {
    case 0: apercu_->CouleurCoursTemoin = P::PreviCouleurSans; break;
    case 3: apercu_->CouleurCoursTemoin = P::PreviCouleurFondUni; break;
    case 2:
    case 5:
    case 7: apercu_->CouleurCoursTemoin = P::PreviCouleurTexteMatiere; break;
    default: apercu_->CouleurCoursTemoin = P::PreviCouleurFondMatiere; break;
  }
  apercu_->update();
}

// The combo's identity picks the font and the rule. After AdapterPolices the paired combos are
// read back, because one choice can move two sizes: raising the minimum to 10 over a wished 8 must
// show 10 in both. The comment and page foot combos need no such reading, as their rule stores
// exactly the size chosen.
void TFrameImpGrillePresentation::ChangerTaille(QComboBox* c) {
  TImprimableGrilleVT* g = Imprimable();
  if (!g) return;
  TOptionsImprimableGrilleVT& o = g->OptionsVT();
  const int32_t taille = c->currentIndex() + 1;
  if (c == taille_) presentation::FixerTailleSouhaitee(o.Police, taille);
  else if (c == tailleMin_) presentation::FixerTailleMin(o.Police, taille);
  else if (c == titre_) presentation::FixerTailleSouhaitee(o.RenduTitre.Police, taille);
  else if (c == titreMin_) presentation::FixerTailleMin(o.RenduTitre.Police, taille);
  else if (c == tranche_) presentation::FixerTailleSouhaitee(o.PoliceTranches, taille);
  else if (c == trancheMin_) presentation::FixerTailleMin(o.PoliceTranches, taille);
  else if (c == infos_) presentation::FixerTailleSansMinimum(o.PoliceCommentaire, taille);
  else if (c == pied_) presentation::FixerTailleSansMinimum(rapport_->Options().PolicePied, taille);
  g->AdapterPolices();
  AfficherTaillesAppariees(o);
}

void TFrameImpGrillePresentation::AfficherTaillesAppariees(const TOptionsImprimableGrilleVT& o) {
  Selectionner(taille_, o.Police.TailleSouhaitee);
  Selectionner(tailleMin_, o.Police.TailleMin);
  Selectionner(titre_, o.RenduTitre.Police.TailleSouhaitee);
  Selectionner(titreMin_, o.RenduTitre.Police.TailleMin);
  Selectionner(tranche_, o.PoliceTranches.TailleSouhaitee);
  Selectionner(trancheMin_, o.PoliceTranches.TailleMin);
}

// The page size comes in tenths of a millimetre and is divided by 10, while the margins are
// multiplied by 10 to reach millimetres. An upright page of 2100 x 2970 with margins of 1 gives
// 210, 297 and 10, so a bound of about 6.33 cm; asking for 8 stores that bound. The value stored
// keeps its full precision, whatever the rounding of the text shown.
void TFrameImpGrillePresentation::AppliquerLargeurMaxTranche(long double valeur, bool avertir) {
  TImprimableGrilleVT* g = Imprimable();
  if (!g) return;
  const QSize page = rapport_->TaillePageDixiemesMm();
  const TMarges& marges = rapport_->Options().Marges;
  const long double borne = presentation::BorneLargeurMaxTranche(
      page.width() / 10, page.height() / 10, rapport_->Options().Orientation == 1, marges.Valeurs[0] * 10,
      marges.Valeurs[2] * 10);
  bool horsBornes = false;
  const long double retenue = presentation::BornerLargeurMaxTranche(valeur, borne, horsBornes);
  if (horsBornes && avertir)
    AfficherBoiteDeDialogue(true,
                            Format(FrameImpressionGrillePresentation_RS_LargeurMaxTranche_SS.Texte(),
                                   {Centimetres(1).toStdString(), Centimetres(borne).toStdString()}),
                            FrameImpressionGrillePresentation_RS_ValeurImpossible.Texte(), false, 0, 0, 0, nullptr,
                            BD_OK, GB_Alerte);
  g->OptionsVT().LargeurMaxTranche = retenue;
  largeur_->setText(Centimetres(retenue));
}

// Works on a copy of the text, with a decimal comma turned into a point to match the entry mask.
// An abandoned entry or an unreadable number leaves both the option and the edit as they were.
void TFrameImpGrillePresentation::EditerLargeurMaxTranche() {
  if (!largeur_->isEnabled()) return;
  QString texte = largeur_->text().replace(',', '.');
  TypeToucheDeValidation touche = TypeToucheDeValidation::tvAucune;
  if (!SaisirNombre(largeur_, texte, QStringLiteral("##.#"), touche)) return;
  double valeur = 0;
  if (LireNombreDecimal(texte.trimmed().toStdString(), valeur)) AppliquerLargeurMaxTranche(valeur, true);
}

// Called with either state, it also rearranges the row: the single-colour button sits in column 4
// and its colour panel in 5 with sites, in 3 and 4 without. The frame is redrawn at the end
// because its relief depends on the panel being enabled.
void TFrameImpGrillePresentation::ActiverFondCouleur(bool actif) {
  for (QRadioButton* b : sousFond_) b->setEnabled(actif);
  couleurUni_->setEnabled(actif);
  // Without sites the other-colour button takes the site button's place.
  sousFond_[2]->setVisible(gestionSites_);
  auto* g = static_cast<QGridLayout*>(panelCouleurs_->layout());
  g->removeWidget(sousFond_[3]);
  g->removeWidget(couleurUni_);
  g->addWidget(sousFond_[3], 1, gestionSites_ ? 4 : 3);
  g->addWidget(couleurUni_, 1, gestionSites_ ? 5 : 4);
  ActualiserPanneauCouleur();
}

// The site button is the last of its row, so hiding it leaves no gap and nothing has to be moved,
// unlike on the background side.
void TFrameImpGrillePresentation::ActiverTexteCouleur(bool actif) {
  for (int32_t i = 0; i < 3; ++i) sousTexte_[i]->setEnabled(actif);
  sousTexte_[2]->setVisible(gestionSites_);
}

// The panel looks raised, like something to press, only when it is enabled and the single colour
// (3) is in use, which is also the condition ChoisirCouleurUnie sets on the colouring.
void TFrameImpGrillePresentation::ActualiserPanneauCouleur() {
  const TImprimableGrilleVT* g = Imprimable();
  const bool releve = couleurUni_->isEnabled() && g && g->OptionsVT().CouleurCours == 3;
  couleurUni_->setFrameStyle(QFrame::Panel | (releve ? QFrame::Raised : QFrame::Plain));
  couleurUni_->setLineWidth(releve ? 2 : 1);
}

void TFrameImpGrillePresentation::PeindrePanneauCouleur() {
  const TImprimableGrilleVT* g = Imprimable();
  if (!g) return;
  const uint32_t c = g->OptionsVT().RenduGrille.CouleurCoursUni;
  QPalette palette = couleurUni_->palette();
  // The colour is packed with red in the low byte: 0xFF8040 gives red 0x40, green 0x80 and blue
  // 0xFF. The Window role is visible because the label fills its own background.
  palette.setColor(QPalette::Window, QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)));
  couleurUni_->setPalette(palette);
}

// The one place in the frame that writes CouleurCours. The option is stored first, since both
// refreshes read it back.
void TFrameImpGrillePresentation::FixerCouleur(uint8_t couleur) {
  if (TImprimableGrilleVT* g = Imprimable()) g->OptionsVT().CouleurCours = couleur;
  ActualiserPanneauCouleur();
  ActualiserApercu();
}

// The choice is made on a copy, so a refused dialog leaves the stored colour untouched. Any
// colouring other than 3 makes the click do nothing.
void TFrameImpGrillePresentation::ChoisirCouleurUnie() {
  TImprimableGrilleVT* g = Imprimable();
  if (!g || g->OptionsVT().CouleurCours != 3) return;
  uint32_t couleur = g->OptionsVT().RenduGrille.CouleurCoursUni;
  if (!ChoisirCouleur(couleur)) return;
  g->OptionsVT().RenduGrille.CouleurCoursUni = couleur;
  PeindrePanneauCouleur();
  ActualiserApercu();
}

bool TFrameImpGrillePresentation::eventFilter(QObject* objet, QEvent* e) {
  // The event type is tested before the cast to a mouse event, which holds only for mouse events.
  // Whether the edit is enabled, or the single colour in use, is checked by the methods called, at
  // the moment they run.
  if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton &&
      (objet == largeur_ || objet == couleurUni_)) {
    // The entry and the colour dialog run their own loops: they open once
    // this release is handled.
    if (objet == largeur_) QMetaObject::invokeMethod(this, [this] { EditerLargeurMaxTranche(); }, Qt::QueuedConnection);
    else QMetaObject::invokeMethod(this, [this] { ChoisirCouleurUnie(); }, Qt::QueuedConnection);
    // The release is consumed for these two widgets; everything else goes on to the base class.
    return true;
  }
  return TQLSkinFrame::eventFilter(objet, e);
}

}  // namespace vt
