/*
 * Builds and runs the modal dialog that describes a new course and creates its copies.
 * OuvrirFicheCreation checks that some week is available, prepares the static creation sheet,
 * prefills it from the selected list and shows the dialog. Changes to rows, weeks and painted
 * places go straight into that sheet, and the handlers then lay out the week rows and repaint from
 * it. While the dialog writes to the week rows itself, actualisation_ makes their handlers do
 * nothing. Creer joins the sheet and the remaining controls for CreerCopies, and the destructor
 * resets the sheet.
 */
#include "screens/courses/creation/FicheCreation.h"

#include "foundation/object/InstanceStatique.h"
#include "screens/courses/creation/DessinSiteCombo.h"

#include <algorithm>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QFontMetrics>
#include <QIcon>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QPainter>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>

#include "base/parametres/ParametresUtilisateur.h"
#include "base/temps/Grille.h"
#include "base/parametres/ParametresLibelleHeure.h"
#include "data/civilites/SupPonderation.h"
#include "ui/toolkit/skin/Images.h"
#include "data/joursferies/SupJourFerie.h"
#include "data/matieres/SupMatiere.h"
#include "data/personnalisation/SupRelationRessourceMatiere.h"
#include "data/protection/SupProtectionRessource.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/RelationRessources.h"
#include "data/typologies/SupTypologieCours.h"
#include "data/visibilite/BlocVisibilite.h"
#include "database/xi/Xi.h"
#include "domain/fiche/FicheCours.h"
#include "domain/sites/SingletonSites.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "screens/courses/creation/ChoixRessources.h"
#include "screens/courses/creation/EditionRubriques.h"
#include "screens/courses/creation/OutilsRubriques.h"
#include "screens/courses/extraction/ExtractionCours.h"
#include "screens/courses/fiche/DessinTitreAjout.h"
#include "screens/courses/fiche/FenetreFicheCours.h"
#include "screens/courses/protection/AccesCreation.h"
#include "base/temps/Jours.h"
#include "data/ressources/TableRessources.h"
#include "screens/planning/ParametrageDomaines.h"
#include "screens/planning/calendriers/CalendriersObjet.h"
#include "screens/planning/calendriers/ReglesCalendriers.h"
#include "screens/planning/domaines/BoutonCalendriers.h"
#include "screens/planning/panneau/PeintureDisponibilites.h"
#include "screens/planning/rules/TitresGrilleJours.h"
#include "screens/selection/ControleNomme.h"
#include "ui/grid/control/GrilleJours.h"
#include "ui/grid/control/GrilleSkinnee.h"
#include "ui/lists/columns/ColonnesProduit.h"
#include "ui/lists/multi/MultiListes.h"
#include "ui/toolkit/forms/ListeFermee.h"
#include "ui/toolkit/forms/Curseurs.h"
#include "ui/toolkit/forms/Fantome.h"
#include "ui/toolkit/forms/PlacementEcran.h"
#include "ui/toolkit/forms/PlacementFenetre.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/BoutonAide.h"
#include "ui/toolkit/skin/FlatBoutonImage.h"
#include "ui/toolkit/skin/ServicesApplication.h"
#include "ui/toolkit/weeks/ObjetSemaines.h"
#include "ui/toolkit/weeks/EditeurSemaines.h"
#include "foundation/text/Nombres.h"

namespace vt {
using namespace ecrcreat;

using D = TypeDomaineHebdomadaire;
using G = TypeGenreRessource;

namespace {

VT_INSTANCE_STATIQUE_VALEUR(Ouverte, TFicheCreation*, nullptr)

// Remembered between two openings, changed only by "Créer".
struct TChoixMemorises {
  // An index in the duration list, not a duration; -1 means nothing is remembered yet and the
  // default applies.
  int duree = -1;
  uint32_t typologie = 0, ponderation = 0, site = 0;
  int modePeinture = 1;
};
VT_INSTANCE_STATIQUE(Memorises, TChoixMemorises)

constexpr int HauteurLigneCreation = 17;
constexpr int32_t LargeurListesCreation = 240;

// The dialog and the kind of a cell's list (the cells are plain routines).
TFicheCreation* CreationDeLaListe(TKvdCustomAbstractList* liste, int& k) {
  int32_t numero = 0;
  TFicheCreation* f = FenetreDuPanneau<TFicheCreation>(liste, numero);
  // The panel numbers its lists from 1, the row kinds from 0. When no dialog is found the kind
  // comes out as -1, which callers must test before using it as an index.
  k = numero - 1;
  return f;
}

QFont PoliceListeCreation(bool gras) {
  QFont f("Arial", 8);
  f.setBold(gras);
  return f;
}

// A list's title is its adding row: the subject's only while there is none.
void DessinerTitreCreation(TKvdCustomAbstractList* liste, int32_t aCol, int32_t, const QRect& rect,
                           TListKvdDrawState) {
  int k = -1;
  QPainter* p = liste->Canvas();
  if (!CreationDeLaListe(liste, k) || !p || aCol != 0 || k < 0 || k >= TFicheCreation::NombreListes) return;
  // The count includes the creation row, the one without element, so 1 means that no subject has
  // been chosen.
  const bool ajout = k != CategorieMatiere || FicheCreation().NombreRubriques(uint8_t(k)) <= 1;
  p->setFont(PoliceListeCreation(false));
  DessinerTitreAjout(*p, rect, Q(NomsListesFiche[k]->Texte()), ajout);
}

// A room too small for the head-count in some course week ends on a red "<".
void DessinerLigneCreation(TKvdCustomAbstractList* liste, int32_t, int32_t aRow, const QRect& rect,
                           TListKvdDrawState) {
  int k = -1;
  const TFicheCreation* f = CreationDeLaListe(liste, k);
  QPainter* p = liste->Canvas();
  if (!f || !p) return;
  p->setFont(PoliceListeCreation(true));
  // A marked line gives up 14 pixels on the right so that a long name does not run under the mark.
  const bool marque = f->SalleTropPetite(k, aRow);
  p->drawText(rect.adjusted(3, 0, marque ? -14 : -2, 0), int(Qt::AlignVCenter | Qt::AlignLeft),
              f->TexteLigne(k, aRow));
  if (!marque) return;
  const QPen avant = p->pen();
  p->setPen(Qt::red);
  p->drawText(QRect(rect.right() - 11, rect.top(), 12, rect.height()), int(Qt::AlignCenter), "<");
  p->setPen(avant);
}

// The creation row adds, another row is replaced.
void ModifierLigneCreation(TKvdCustomAbstractList* liste, int32_t, int32_t aRow, TypeToucheDeValidation&,
                           bool& continuer) {
  continuer = false;
  int k = -1;
  if (TFicheCreation* f = CreationDeLaListe(liste, k); f && k >= 0) f->ModifierRubrique(k, aRow);
}

uint32_t Courant(void* xi) { return xi ? XiArticleCourant(xi) : 0; }

void InformerCreation(const std::string& texte, const std::string& titre) {
  AfficherBoiteDeDialogue(true, texte, titre, false, 0, 0, 0, nullptr, BD_OK, 0);
}

uint32_t NombreSemaines(const D& d) { return uint32_t(__builtin_popcountll(d.Semaines())); }

// The calendar of a diploma, TD or option as an item of the calendar list
// (name order), -1 when it has none.
int32_t ItemCalendrierDeLaRessource(uint32_t ressource) {
  TypeRessourceXi r;
  // An unreadable resource is treated like one without calendar, so the calendar list keeps its
  // current item.
  if (!TRessource::Lire(ressource, r) || !r.groupe.calendrier) return -1;
  const std::vector<uint32_t> calendriers = CalendriersParNom();
  const auto trouve = std::find(calendriers.begin(), calendriers.end(), uint32_t(r.groupe.calendrier));
  return trouve == calendriers.end() ? -1 : int32_t(trouve - calendriers.begin());
}

D Verrouillees() {
  const auto& v = PortsParametresUtilisateur().SemainesVerrouillees;
  // The port is optional; without it no week is locked.
  return v ? v() : D{};
}

}  // namespace

VT_INSTANCE_STATIQUE(PortsCreation, TypePortsCreation)

TFicheCreation* TFicheCreation::Instance() { return Ouverte(); }

// Takes a row kind, counted from 0, where the panel counts its lists from 1.
TQLMListe* TFicheCreation::Liste(int k) const { return multi_->Liste(k + 1); }

TFicheCreation::TFicheCreation(QWidget* parent) : QDialog(parent) {
  setObjectName("FicheCreation");
  setWindowTitle(Q(EcrCreatTitreFenetre));
  Construire();
  // Published last, so Instance() does not answer a dialog whose controls are still being built.
  Ouverte() = this;
}

TFicheCreation::~TFicheCreation() {
  // Withdraws the pointer only if it is this dialog's, so that the instance registered by another
  // one survives.
  if (Ouverte() == this) Ouverte() = nullptr;
  // The access list prepared for this creation is not the next one's.
  OublierAccesCreation();
  // The creation sheet waits on the working weeks for the next opening.
  TypeFicheCours& fiche = FicheCreation();
  fiche.Initialiser(ParametresUtilisateur().SemainesSelectionnees());
  fiche.SemainesCours = fiche.SemainesPotentielles = SemainesDeCours(ParametresTraitement().DomaineTraitement(true));
}

void TFicheCreation::Construire() {
  QFont police("Arial", 8);
  setFont(police);
  auto* racine = new QGridLayout(this);
  racine->setContentsMargins(8, 8, 8, 8);
  racine->setHorizontalSpacing(10);

  // Characteristics.
  auto* caracteristiques = new QGroupBox(Q(SupConstCaracteristiques), this);
  auto* gc = new QGridLayout(caracteristiques);
  auto ligne = [&](int r, const QString& texte, QWidget* w) {
    gc->addWidget(new QLabel(texte, caracteristiques), r, 0);
    gc->addWidget(w, r, 1);
  };
  duree_ = new QComboBox(caracteristiques);
  duree_->setMaxVisibleItems(20);
  type_ = new QComboBox(caracteristiques);
  ponderation_ = new QComboBox(caracteristiques);
  ponderation_->setItemDelegate(new TDessinPonderationCreation(ponderation_));
  site_ = new QComboBox(caracteristiques);
  site_->setItemDelegate(new TDessinSiteCombo(site_));
  effectif_ = new QLineEdit(caracteristiques);
  effectif_->setPlaceholderText("-");
  effectif_->setValidator(new QIntValidator(0, 9999, effectif_));
  effectif_->setMaxLength(4);
  effectifCalcule_ = new QLineEdit("-", caracteristiques);
  effectifCalcule_->setEnabled(false);
  // Closed lists: a typed value none of their items starts with is told,
  // never turned into a neighbouring item.
  for (QComboBox* liste : {duree_, type_, ponderation_, site_}) FermerSaisieListe(liste);
  ligne(0, Q(Creation_SupConstDuree4), duree_);
  ligne(1, Q(EcrCreatTypologie), type_);
  ligne(2, Q(Creation_SupConstPonderation4), ponderation_);
  ligne(3, Q(EcrCreatSite), site_);
  // Shortcuts to the settings pages of typologies, weightings and sites; the
  // choices made before are kept when they still exist.
  for (int page = 1; page <= 3; ++page) {
    auto* acces = new QPushButton("...", caracteristiques);
    acces->setFixedWidth(24);
    // Return in a field never opens a settings page.
    acces->setAutoDefault(false);
    // The port is looked up while the dialog is being built: one installed later does not enable
    // the buttons of a dialog already open.
    acces->setEnabled(bool(PortsCreation().Parametres));
    connect(acces, &QPushButton::clicked, this, [this, page] {
      if (!PortsCreation().Parametres) return;
      // The current choices are lent to the remembered ones because RemplirCombos selects from
      // those. The real memory is put back at the end, so cancelling the dialog after a visit to
      // the settings leaves it as it was.
      const TChoixMemorises avant = Memorises();
      Memorises().typologie = type_->currentData().toUInt();
      Memorises().ponderation = ponderation_->currentData().toUInt();
      Memorises().site = SiteChoisi();
      Memorises().duree = duree_->currentIndex();
      // RemplirCombos puts the number of copies back to 1, so the choice is carried across by
      // hand. The combo is created further down, which is fine because this code runs on a click.
      const int exemplaires = exemplaires_->currentIndex();
      PortsCreation().Parametres(page);
      const bool creer = creer_->isEnabled();
      RemplirCombos();
      exemplaires_->setCurrentIndex(exemplaires);
      creer_->setEnabled(creer);
      Memorises() = avant;
    });
    gc->addWidget(acces, page, 2);
  }
  ligne(4, Q(EcrCreatEffectif), effectif_);
  ligne(5, Q(SupColonEffCalculeLong.Texte() + " :"), effectifCalcule_);
  racine->addWidget(caracteristiques, 1, 0);

  // Placement properties.
  auto* placement = new QGroupBox(Q(SupConstPlacement), this);
  auto* gp = new QGridLayout(placement);
  placeFixe_ = new QRadioButton(Q(Creation_SupConstPlaceFixe2), placement);
  placeVariable_ = new QRadioButton(Q(Creation_SupConstPlaceVariable2), placement);
  mobilesFixe_ = new QCheckBox(Q(Creation_SupConstSeancesMobiles3), placement);
  mobilesVariable_ = new QCheckBox(Q(Creation_SupConstSeancesMobiles3), placement);
  cumulables_ = new QCheckBox(Q(Creation_SupConstSeancesCumulables3), placement);
  nonPlacable_ = new QCheckBox(Q(Creation_SupConstNonPlacable3), placement);
  // The pictures of the placement kinds, as the course list shows them.
  const std::pair<QAbstractButton*, const char*> icones[] = {
      {placeFixe_, "CoursFixe"}, {placeVariable_, "CoursVariable"}, {nonPlacable_, "EtatNonPlacable"}};
  for (const auto& [bouton, nom] : icones) {
    // A picture that cannot be loaded leaves the button with its text alone.
    bool chargee = false;
    const auto graphique = ChargerImageRessource(TClasseImage::Png, nom, &chargee);
    if (chargee && graphique) bouton->setIcon(QIcon(QPixmap::fromImage(graphique->Image())));
  }
  gp->addWidget(placeFixe_, 0, 0);
  gp->addWidget(mobilesFixe_, 1, 0);
  gp->addWidget(placeVariable_, 0, 1);
  gp->addWidget(mobilesVariable_, 1, 1);
  gp->addWidget(cumulables_, 2, 1);
  gp->addWidget(nonPlacable_, 3, 0, 1, 2);
  // The help sheet on placement properties, its title as the hint.
  aidePlacement_ = Nomme(NouveauBoutonAide(placement, AideProprietesPlacement), "BtnAideProprietesPlacement");
  gp->addWidget(aidePlacement_, 0, 2, Qt::AlignRight | Qt::AlignTop);
  racine->addWidget(placement, 2, 0);

  // Subject and resources: one list per kind in one panel, each opening on
  // its creation row (a click adds, a double click on a row replaces it).
  auto* ressources = new QGroupBox(Q(SupConstMatiereEtRessources), this);
  auto* gr = new QVBoxLayout(ressources);
  multi_ = Nomme(new TQLMultiListes(ressources), "MultiListesCreation");
  multi_->SetListCount(NombreListes);
  multi_->SetDefaultRowHeight(HauteurLigneCreation);
  multi_->SetShowHint(true);
  multi_->SupprimerColonnes();
  // Leaves room for the scroll bar column and the borders. With a 16-pixel scroll bar the text
  // gets 240 - 16 - 4 = 220 pixels, and the panel 3 + 220 + 16 = 239.
  const int32_t largeurTexte = LargeurListesCreation - multi_->LargeurAscenseur() - 4;
  multi_->AjouterColonne("1", largeurTexte, ModifierLigneCreation, DessinerLigneCreation, DessinerTitreCreation,
                         DessinerTitreCreation);
  multi_->AjouterColonne("2", multi_->LargeurAscenseur(), ModifierLigneCreation);
  multi_->setFixedWidth(3 + largeurTexte + multi_->LargeurAscenseur());
  // Seven titles and three rows in view at the least: more scroll in their
  // list, and the dialog keeps within a 768-pixel high screen.
  multi_->setMinimumHeight((NombreListes + 3) * (HauteurLigneCreation + 1));
  multi_->SurSelection = [this](TQLSkinListe* l) {
    const int k = multi_->IndiceListe(l) - 1;
    courante_ = k > CategorieMatiere && l->NombreSelections() > 0
                    ? FicheCreation().RubriqueDeCategorie(size_t(l->LigneSelectionnee(1)) + 1, uint8_t(k))
                    : nullptr;
    DisposerEditeurs();
  };
  // The subject leaves only through another subject.
  multi_->SurRequeteSuppression = [this](TQLSkinListe* l, TListCoord) {
    return multi_->IndiceListe(l) - 1 > CategorieMatiere && courante_;
  };
  multi_->SurSuppression = [this](TQLSkinListe*) {
    RetirerRubriqueCourante();
    multi_->Deselectionner();
  };
  multi_->SurAccederInfoFantome = [](TQLSkinListe*, int32_t, int32_t) { return Q(Creation_Selection); };
  multi_->SurListeAccederHint = [this](QObject* s, int32_t k, uint32_t colonne, uint32_t ligne, QString& nomCol,
                                       int32_t& largeurSup) {
    // Columns count from 1 here: the label's is the first.
    if (colonne != 1) return QString();
    nomCol = "1";
    const QString libelle = TexteLigne(k, int(ligne));
    if (libelle.isEmpty()) return QString();
    // The hint is drawn in bold: the list weighs the bold width against its column.
    const QString hint = TexteHintLigne(libelle);
    QFont gras("Arial", 8);
    gras.setBold(true);
    const auto* l = static_cast<TQLSkinListe*>(s)->Liste();
    // The list measures the hint in its own font, markup included, so the difference may well be
    // negative: it replaces that width by the width of the bold label alone.
    largeurSup = QFontMetrics(gras).horizontalAdvance(libelle) - l->fontMetrics().horizontalAdvance(hint);
    return hint;
  };
  gr->addWidget(multi_, 1);
  racine->addWidget(ressources, 3, 0, 2, 1);

  // Weeks: one week-domain object whose rows follow the mobility, with the
  // calendar list (the period shortcuts of the chosen calendar) and the
  // button that opens the calendars.
  domaine_ = Nomme(new TQLSkinObjetDomaine(this), "DomaineCreation");
  domaine_->SetOptionDomaine(OdEdition);
  domaine_->SetOrientationBoutons(ObDroite);
  domaine_->SetCellHint(true);
  // The rows start where the longest fixed label ends: after the week
  // count's box (20 pixels), the label and, on the mobile sessions' count
  // row, its value box (32).
  int32_t libelle = 0;
  for (const TChaineRessource* t : {&SupConstPotentiel1, &Creation_SupConstNombreDeSeances4, &Creation_SupConstCours3,
                                    &SupConstRessource1})
    libelle = std::max(libelle, int32_t(domaine_->fontMetrics().horizontalAdvance(Q(*t))));
  // With a longest label of 100 pixels the rows start at 20 + 100 + 6 + 32 = 158; up to 82 pixels
  // the floor of 140 applies.
  domaine_->SetLeftDomaines(std::max(140, 20 + libelle + 6 + 32));
  domaine_->setMinimumWidth(860);
  domaine_->SetDatePremierJour(TTempsVT::PremiereDate());
  domaine_->SurAccederInfoFantome = [](QObject*, TQLSkinCustomDomaine*, int32_t semaine) {
    return TexteSemaineCellule(semaine);
  };
  domaine_->SurPreModificationDomaine = [this](QObject*, int32_t numero) {
    // The dialog is writing to the rows itself: this is not the user's change.
    if (actualisation_) return;
    // The row's index less the number of rows plus 4: 2 potential weeks,
    // 3 course weeks or sessions, 4 the current row's weeks.
    modifie_ = numero - domaine_->NombreDomaines() + 2;
    // Keeps the weeks as they were before the change. EditeurModifie compares them with the new
    // ones to find what was added and what was removed.
    if (TQLSkinCustomDomaine* e = Editeur(modifie_)) avant_[size_t(modifie_)] = e->Domaine();
    // The other rows offer nothing until the change is over.
    ActualiserEtatDomaines();
  };
  // A number of sessions the row cannot take stays as it was: the planner
  // is told why (the field still holds what he typed).
  domaine_->SurSaisieValeurHorsInterval = [this](QObject*, int32_t numero) {
    const TQLSkinCustomDomaine* e = domaine_->Domaine(numero);
    if (!e || !e->ChampValeur()) return;
    bool ok = false;
    const int32_t tape = e->ChampValeur()->text().toInt(&ok);
    // Text that is not a number is refused as 0 would be.
    const TypeRefusSeances refus = RefusNombreSeances(ok ? tape : 0, e->ValeurMaximale(), proprietes_);
    InformerCreation(refus.Texte, refus.Titre);
  };
  domaine_->SurPostModificationDomaine = [this](QObject*, int32_t) {
    // A change counts only when the handler above has recorded its row.
    if (actualisation_ || modifie_ < 0) return;
    const int i = modifie_;
    // Cleared before EditeurModifie runs, because the layout it triggers reads this field to
    // decide which rows are offered, and the change is now over.
    modifie_ = -1;
    EditeurModifie(i);
  };
  ParametrerCalendriersObjet(*domaine_);
  // A click while a week is being typed in would lose it.
  BrancherBoutonCalendriers(*domaine_, true);
  // Creates the two rows of a course without mobile sessions. Code that asks for Editeur(1) relies
  // on these rows existing.
  MettreAJourDomaineCreation(false);
  racine->addWidget(domaine_, 0, 0, 1, 2);

  // Unavailable and wished places painted on the day grid.
  auto* contraintes = new QGroupBox(Q(EcrCreatContraintesHoraires), this);
  auto* gg = new QVBoxLayout(contraintes);
  auto* pinceaux = new QHBoxLayout();
  pinceaux_[1] = new QPushButton(Q(Creation_SupConstIndisponibilites2), contraintes);
  pinceaux_[0] = new QPushButton(Q(SupConstVoeux1), contraintes);
  // The index of a button is also its paint mode, 1 for unavailable places and 0 for wishes; the
  // unavailable brush is simply laid out first.
  for (int m : {1, 0}) {
    pinceaux_[size_t(m)]->setCheckable(true);
    pinceaux_[size_t(m)]->setAutoDefault(false);
    pinceaux_[size_t(m)]->setStyleSheet(m ? "QPushButton:checked { color: red; font-weight: bold; }"
                                          : "QPushButton:checked { color: green; font-weight: bold; }");
    // The brush's picture is the one its cursor draws over the grid.
    const QPixmap pinceau =
        CurseurApplication(m == 1 ? CurseurPinceauIndisponibilite : CurseurPinceauVoeu).pixmap();
    if (!pinceau.isNull()) pinceaux_[size_t(m)]->setIcon(QIcon(pinceau));
    // Room for the caption in bold, as the chosen brush writes it.
    QFont gras = pinceaux_[size_t(m)]->font();
    gras.setBold(true);
    pinceaux_[size_t(m)]->setMinimumWidth(QFontMetrics(gras).horizontalAdvance(pinceaux_[size_t(m)]->text()) +
                                          pinceaux_[size_t(m)]->iconSize().width() + 24);
    connect(pinceaux_[size_t(m)], &QPushButton::clicked, this, [this, m] { ChoisirPinceau(m); });
    pinceaux->addWidget(pinceaux_[size_t(m)]);
  }
  pinceaux->addStretch(1);
  gg->addLayout(pinceaux);
  // The program's day grid on the processing weeks: a stroke of the brush
  // from the cell pressed to the cell the mouse is over.
  grille_ = Nomme(new TQLCustomGrille(contraintes), "GrilleCreation");
  QStringList jours, heures;
  for (const std::string& jour : TitresJoursOuvres(false)) jours << Q(jour);
  for (const std::string& heure : TitresPlacesJournee()) heures << Q(heure);
  // Low rows, so that every place of the day is in view within a 768-pixel
  // high screen; an hour's title may run over the untitled place below it.
  const TypeMesuresGrilleJours mesures{48, 12, 20, 40, int32_t(PlacesParHeure())};
  InitialiserGrilleJours(*grille_, jours, heures, mesures);
  grille_->SetGrilleColor(QColor::fromRgb(CouleurPeinteGrille));
  grille_->setMinimumSize(LargeurGrilleJours(*grille_, mesures),
                          mesures.epaisseurTitreColonnes + 4 + mesures.hauteurCellule * grille_->RowCount());
  // The hatching of a cell depends on its position in the grid, so the steps from one cell to the
  // next must be worked out again when the cells change size.
  grille_->OnPreResize = [this](QObject*) {
    phaseColonnes_ = PhaseHachures(grille_->ColWidth());
    phaseLignes_ = PhaseHachures(grille_->RowHeight());
  };
  grille_->OnDrawCell = [this](QWidget*, int32_t c, int32_t r, const QRect& rect) { DessinerCellule(c, r, rect); };
  // A press outside the cells gives a negative column or row and starts no stroke.
  grille_->SurGrilleMouseDown = [this](QObject*, Qt::MouseButton b, Qt::KeyboardModifiers, int32_t, int32_t,
                                       TCoordonneeGrille c) {
    if (b == Qt::LeftButton && c.Col >= 0 && c.Row >= 0) Peindre(c.Col, c.Row, true);
  };
  grille_->SurGrilleMouseMove = [this](QObject*, Qt::KeyboardModifiers, int32_t, int32_t, TCoordonneeGrille c) {
    // Moving the mouse paints only while a stroke is open, that is after a left press on a cell
    // and until the release.
    if (peinture_ && c.Col >= 0 && c.Row >= 0) Peindre(c.Col, c.Row, false);
  };
  grille_->SurGrilleMouseUp = [this](QObject*, Qt::MouseButton b, Qt::KeyboardModifiers, int32_t, int32_t,
                                     TCoordonneeGrille) {
    // Ends the stroke. What it painted is already in the sheet, so nothing has to be written here.
    if (b == Qt::LeftButton) peinture_.reset();
  };
  gg->addWidget(grille_);
  racine->addWidget(contraintes, 1, 1, 3, 1);
  racine->setRowStretch(4, 1);

  // Protection, memo, breaks.
  auto* bas = new QWidget(this);
  auto* gb = new QGridLayout(bas);
  gb->setContentsMargins(0, 0, 0, 0);
  protection_ = new QCheckBox(Q(Creation_SupConstCoursProtege4), bas);
  accesGroupe_ = new QRadioButton(Q(EcrCreatUtilisateurGroupe), bas);
  accesPersonnalise_ = new QRadioButton(Q(EcrCreatPersonnalise), bas);
  boutonAcces_ = new QPushButton(Q(EcrCreatBtnPersonnalise), bas);
  boutonAcces_->setFixedWidth(24);
  boutonAcces_->setAutoDefault(false);
  accesGroupe_->setChecked(true);
  gb->addWidget(protection_, 0, 0);
  gb->addWidget(accesGroupe_, 0, 1);
  gb->addWidget(accesPersonnalise_, 0, 2);
  gb->addWidget(boutonAcces_, 0, 3);
  gb->addWidget(new QLabel(Q(EcrCreatMemo), bas), 1, 0);
  memo_ = new QPlainTextEdit(bas);
  memo_->setFixedHeight(44);
  gb->addWidget(memo_, 1, 1, 1, 3);
  pauses_ = new QCheckBox(Q(EcrCreatRespecterLesPauses), bas);
  gb->addWidget(pauses_, 2, 0, 1, 2);
  racine->addWidget(bas, 4, 1);

  auto* boutons = new QHBoxLayout();
  boutons->addWidget(new QLabel(Q(EcrCreatNombreExemplaires), this));
  exemplaires_ = new QComboBox(this);
  for (int i = 1; i <= 10; ++i) exemplaires_->addItem(QString::number(i));
  boutons->addWidget(exemplaires_);
  boutons->addStretch(1);
  creer_ = new QPushButton(Q(EcrCreatCreer), this);
  annuler_ = new QPushButton(Q(ecrcreat::SupConstAnnuler), this);
  boutons->addWidget(creer_);
  boutons->addWidget(annuler_);
  racine->addLayout(boutons, 5, 0, 1, 2);

  connect(creer_, &QPushButton::clicked, this, [this] { Creer(); });
  connect(annuler_, &QPushButton::clicked, this, &QDialog::reject);
  // These boxes and buttons are wired on clicked, which Qt does not emit for setChecked. The
  // handlers can therefore set one another's boxes without being called again, but code that sets
  // a box must call the handler itself.
  connect(placeFixe_, &QRadioButton::clicked, this, [this] { PlaceFixeOuVariable(); });
  connect(placeVariable_, &QRadioButton::clicked, this, [this] { PlaceFixeOuVariable(); });
  connect(mobilesFixe_, &QCheckBox::clicked, this, [this] { MobileCoche(false); });
  connect(mobilesVariable_, &QCheckBox::clicked, this, [this] { MobileCoche(true); });
  connect(cumulables_, &QCheckBox::clicked, this, [this] { CumulablesCoche(); });
  connect(nonPlacable_, &QCheckBox::clicked, this, [this] { NonPlacableCoche(); });
  connect(protection_, &QCheckBox::clicked, this, [this] { ProtectionCochee(); });
  // The rights dialog opens first, then the button that reopens it is enabled, as protection and
  // the personalised choice allow.
  connect(accesPersonnalise_, &QRadioButton::clicked, this, [this] {
    if (PortsCreation().AccesPersonnalise) PortsCreation().AccesPersonnalise(this);
    ProtectionCochee();
  });
  connect(accesGroupe_, &QRadioButton::clicked, this, [this] { ProtectionCochee(); });
  connect(boutonAcces_, &QPushButton::clicked, this, [this] {
    if (PortsCreation().AccesPersonnalise) PortsCreation().AccesPersonnalise(this);
  });
  connect(effectif_, &QLineEdit::editingFinished, this, [this] { ValiderEffectif(); });
  // The room lines show their own site only while no site is chosen, so their text depends on this
  // combo.
  connect(site_, &QComboBox::currentIndexChanged, this, [this] { multi_->Invalider(); });
}

void TFicheCreation::RemplirCombos() {
  duree_->clear();
  const uint32_t places = PlacesParJour();
  // Item n - 1 stands for a duration of n places; Creer adds the 1 back, so index 3 creates a
  // course of 4 places.
  for (uint32_t n = 1; n <= places; ++n) duree_->addItem(Q(LibelleHeure(2 * n)));
  // The default is a number of places, turned into an index; the floor keeps a default of 0 from
  // selecting nothing.
  const int parDefaut = std::max(DureeTypologieAucun() - 1, 0);
  duree_->setCurrentIndex(Memorises().duree >= 0 && Memorises().duree < duree_->count() ? Memorises().duree
                                                                                         : parDefaut);

  type_->clear();
  if (XiTypologieCours) {
    XiEmpiler(XiTypologieCours);
    for (bool ok = XiPremier(XiTypologieCours, IndexTypologieNom); ok; ok = XiSuivant(XiTypologieCours, IndexTypologieNom)) {
      std::string nom;
      const uint32_t n = Courant(XiTypologieCours);
      NomTypologieCours(n, nom);
      type_->addItem(Q(nom), n);
    }
    XiDepiler(XiTypologieCours);
  }
  // Tries the remembered typology, then the one that stands for none, then the first item.
  // findData answers -1 when the record has gone, which the floor at 0 turns into the first item.
  int i = type_->findData(Memorises().typologie);
  type_->setCurrentIndex(i >= 0 ? i : std::max(type_->findData(NumeroTypologieAucun()), 0));

  ponderation_->clear();
  if (XiPonderation) {
    XiEmpiler(XiPonderation);
    for (bool ok = XiPremier(XiPonderation, IndexPonderationValeur); ok;
         ok = XiSuivant(XiPonderation, IndexPonderationValeur)) {
      const uint32_t v = PonderationCourante().Valeur;
      // The stored value is divided by 36000 for display: 36000 reads as 1 and 18000 as one half.
      // The raw value goes under its own role below, for the delegate that draws the fraction.
      ponderation_->addItem(Q(NombreAffiche(v / 36000.0, 3)), Courant(XiPonderation));
      ponderation_->setItemData(ponderation_->count() - 1, v, RoleValeurPonderation);
      // As long as nothing is remembered, the record holding the default value is adopted, which
      // makes the search below find it.
      if (v == ValeurPonderationParDefaut && Memorises().ponderation == 0) Memorises().ponderation = Courant(XiPonderation);
    }
    XiDepiler(XiPonderation);
  }
  i = ponderation_->findData(Memorises().ponderation);
  // A remembered weighting deleted since gives way to the unit weighting, not
  // to the smallest one (0 would make the course count for nothing).
  if (i < 0) i = ponderation_->findData(NumeroPonderationParDefaut());
  ponderation_->setCurrentIndex(i >= 0 ? i : 0);

  site_->clear();
  // Without sites the combo stays empty and disabled, and SiteChoisi then answers 0.
  const bool sites = Sites().AvecSites();
  if (sites) {
    site_->addItem(Q(SupConstAucun1), 0u);
    for (uint32_t k = 1; k <= Sites().NombreSites(); ++k) site_->addItem(Q(Sites().NomSiteDIndice(k)), Sites().SiteDIndice(k));
    i = site_->findData(Memorises().site);
    site_->setCurrentIndex(i >= 0 ? i : 0);
  }
  site_->setEnabled(sites);
  // The number of copies is not remembered: it goes back to 1 whenever the combos are filled.
  exemplaires_->setCurrentIndex(0);
}

void TFicheCreation::Initialiser(const D& semaines) {
  // Sets the sheet first and the controls after it, because the handlers called below read the
  // sheet to lay out the rows.
  TypeFicheCours& fiche = FicheCreation();
  fiche.Initialiser(semaines);
  fiche.SemainesCours = fiche.SemainesPotentielles = semaines;
  fiche.NombreSemaines = NombreSemaines(semaines);
  fiche.NombreProteges = 0;
  fiche.Effectif = 0;
  CreerOccupation(fiche.IndisposCours);
  CreerOccupation(fiche.VoeuxCours);
  // The number of sessions offered the first time mobile sessions are ticked: one for each week of
  // the course.
  seancesMemorisees_ = fiche.NombreSemaines;
  // The pointer must not outlive the rows of the sheet that has just been initialised.
  courante_ = nullptr;
  RemplirCombos();
  // Checking the button in code does not fire its handler, so PlaceFixeOuVariable is called by
  // hand once the remembered boxes are cleared. It sets proprietes_ and lays out the week rows.
  placeFixe_->setChecked(true);
  mobileMemorise_ = cumulableMemorise_ = false;
  PlaceFixeOuVariable();
  protection_->setChecked(false);
  ProtectionCochee();
  memo_->clear();
  pauses_->setVisible(PausesConcernees());
  ChoisirPinceau(Memorises().modePeinture);
  ActualiserListes();
  AfficherEffectifCalcule();
  FicheCreation().CalculerOccupations();
  RepeindreGrille();
}

void TFicheCreation::SetRubriqueCourante(TRubrique* r) {
  // A row the sheet no longer ranks is refused, which leaves no current row rather than a pointer
  // to a deleted one.
  courante_ = r && FicheCreation().RangDeRubrique(r) ? r : nullptr;
}

uint32_t TFicheCreation::SiteChoisi() const {
  // Item 0 is the entry without site, so both it and a disabled combo answer 0.
  return site_->isEnabled() && site_->currentIndex() > 0 ? site_->currentData().toUInt() : 0;
}

QString TFicheCreation::TexteLigne(int k, int ligne) const {
  const TypeFicheCours& fiche = FicheCreation();
  // Rank 1 is the row without element, the creation row.
  const TRubrique* r = ligne > 0 ? fiche.RubriqueDeCategorie(size_t(ligne + 1), uint8_t(k)) : nullptr;
  if (!r) return {};
  QString texte = Q(TexteRubrique(r, true, 0));
  // With no site chosen for the course, the rooms may be on different sites, so each line names
  // its own.
  if (k == CategorieSalle && Sites().AvecSites() && SiteChoisi() == 0)
    texte += " (" + Q(Sites().NomSite(SiteDeLaSalle(r->Element))) + ")";
  return texte;
}

// The weeks of the lowest editor: the course weeks, or the potential weeks
// with mobile sessions.
bool TFicheCreation::SalleTropPetite(int k, int ligne) const {
  const TypeFicheCours& fiche = FicheCreation();
  return k == CategorieSalle && ligne > 0 && fiche.RubriqueDeCategorie(size_t(ligne + 1), uint8_t(k)) &&
         SallesTropPetites(fiche, domaine_->Domaine(1)->Domaine().Semaines() | fiche.SemainesCours.Semaines());
}

void TFicheCreation::ActualiserListes() {
  // The creation row is shown as the title and not as a line: a kind with 4 rows in the sheet gets
  // 3 lines. The floor keeps an empty kind at 0.
  for (int k = 0; k < NombreListes; ++k)
    multi_->SetNombreLignes(k + 1, std::max(int32_t(FicheCreation().NombreRubriques(uint8_t(k))) - 1, 0));
  multi_->Invalider();
  // Comes with each refresh of the lists, and may open a message box when the check raises an
  // alert.
  ControlerCreation();
}

void TFicheCreation::SelectionnerRubriqueCourante() {
  multi_->Deselectionner();
  // The mask drops the top bit of the category to get the kind. The rank counts the creation row,
  // hence the 1 taken off to reach the line.
  if (courante_)
    if (TQLMListe* l = multi_->Liste((courante_->Categorie & 127) + 1))
      l->AjouterSelection(uint32_t(FicheCreation().Rubriques->Rang(courante_)) - 1);
  multi_->Invalider();
  DisposerEditeurs();
}

void TFicheCreation::AfficherEffectifCalcule() {
  const uint32_t e = vt::EffectifCalcule(FicheCreation(), proprietes_);
  // A computed head-count of 0 is shown as a dash, like the empty field above it.
  effectifCalcule_->setText(e ? QString::number(e) : "-");
}

int32_t TFicheCreation::NumeroEditeur(int i) const {
  const int32_t n = domaine_->NombreDomaines();
  // Maps the rows 0 potential, 1 course and 2 resource to the object's numbering, counted from the
  // lowest. With three rows they are 1, 2 and 3; with two, the course is 1, the resource 2, and
  // the potential row gives 0, meaning absent.
  const int32_t numero = i + n - 2;
  return numero >= 1 && numero <= n ? numero : 0;
}

TQLSkinCustomDomaine* TFicheCreation::Editeur(int i) const {
  const int32_t numero = NumeroEditeur(i);
  // Answers nullptr for the potential row while sessions are not mobile, so callers that may ask
  // for it have to test.
  return numero ? domaine_->Domaine(numero) : nullptr;
}

std::string TFicheCreation::LibelleEditeur(int i) const {
  const int32_t numero = NumeroEditeur(i);
  const auto& libelles = domaine_->LibelleDomaines();
  // The labels may be fewer than the rows just after a rebuild; the text is then empty.
  return numero && size_t(numero) <= libelles.size() ? libelles[size_t(numero - 1)] : std::string();
}

void TFicheCreation::MettreAJourDomaineCreation(bool mobile) {
  const int32_t n = mobile ? 3 : 2;
  // The rows are rebuilt only when their number changes, which leaves their settings alone in the
  // ordinary refreshes.
  if (domaine_->NombreDomaines() != n) {
    // Rebuilding can reach the change handlers, which must not take it for the user's editing.
    actualisation_ = true;
    ParametrerObjetDomaineEtEditeurs(*domaine_, n, 1);
    struct TRang {
      const char* image;
      TCouleur couleur;
    };
    // From the lowest row up.
    const std::vector<TRang> rangs = mobile ? std::vector<TRang>{{"BtnPeriodePotentiel", 0xFFB793},
                                                                  {"BtnPeriodeCours", 0x90FB90},
                                                                  {"BtnPeriodeRessource", 0x85FAFC}}
                                            : std::vector<TRang>{{"BtnPeriodeCours", 0x90FB90},
                                                                  {"BtnPeriodeRessource", 0x85FAFC}};
    for (int32_t numero = 1; numero <= n; ++numero)
      ParametrerEditeurDomaineDeLObjet(*domaine_, numero, numero > 1, rangs[size_t(numero - 1)].image,
                                       rangs[size_t(numero - 1)].couleur);
    TQLSkinCustomDomaine* cours = Editeur(1);
    // With mobile sessions the course row edits a number and its weeks are closed; otherwise it is
    // the other way round.
    cours->SetEditionValeur(mobile);
    cours->SetEditionDomaine(!mobile);
    if (mobile) Editeur(0)->SetEditionDomaine(true);
    Editeur(2)->SetEditionDomaine(true);
    // The lowest editor shows the weeks' numbers.
    domaine_->Domaine(1)->SetOptions(domaine_->Domaine(1)->Options() | Ocd_Nombres);
    // Two rows make 104 pixels and three 132. The dialog grows with them, and resizeEvent then
    // brings it back onto the screen.
    domaine_->setFixedHeight(48 + 28 * n);
    actualisation_ = false;
    // Every editor shows the sheet again; the new rows choose their current one.
    avant_ = {};
    // Neither 0 nor 1, so the next ActualiserEtatDomaines finds a difference and sets the resource
    // row and the current row again.
    ligneActive_ = -1;
  }
}

// Writes the sheet into the week rows. It is also how a refused edit is undone: the sheet was not
// changed, so showing it again brings the old weeks back.
void TFicheCreation::DisposerEditeurs() {
  const TypeFicheCours& fiche = FicheCreation();
  const bool mobile = proprietes_.Mobilite != 0;
  // Comes first: the number of rows must suit the mobility before any row is asked for.
  MettreAJourDomaineCreation(mobile);
  actualisation_ = true;
  std::vector<std::string> libelles;
  if (mobile) libelles.push_back(SupConstPotentiel1.Texte());
  libelles.push_back(mobile ? Creation_SupConstNombreDeSeances4.Texte() : Creation_SupConstCours3.Texte() + " ");
  TQLSkinCustomDomaine* cours = Editeur(1);
  if (mobile) {
    TQLSkinCustomDomaine* potentiel = Editeur(0);
    potentiel->SetDomaine(fiche.SemainesPotentielles);
    potentiel->SetDomaineVerrouille(Verrouillees());
    // The ceiling goes in before the value, which would otherwise be held to the previous one.
    // Ordinary mobile sessions cannot outnumber the potential weeks; cumulable ones may, up to
    // 999.
    cours->SetValeurMaximale(proprietes_.Mobilite == 2 ? 999 : int32_t(NombreSemaines(fiche.SemainesPotentielles)));
    cours->SetValeur(int32_t(fiche.NombreSemaines));
    // Mobile sessions are not tied to weeks yet, so the row shows a count and no week.
    cours->SetDomaine(D{});
  } else {
    cours->SetDomaine(fiche.SemainesCours);
  }
  cours->SetDomaineVerrouille(Verrouillees());
  TQLSkinCustomDomaine* ligne = Editeur(2);
  ligne->SetDomaineVerrouille(mobile ? Verrouillees() : D{});
  if (courante_ && courante_->Element) {
    libelles.push_back(TexteRubrique(courante_, false, 0) + " : ");
    ligne->SetDomaine(courante_->SemainesRelation);
  } else {
    libelles.push_back(SupConstRessource1.Texte());
    ligne->SetDomaine(D{});
  }
  domaine_->SetLibelleDomaines(libelles);
  actualisation_ = false;
  // A diploma, TD or option brings its calendar and that calendar's periods.
  if (courante_ && courante_->Element) {
    const uint8_t k = uint8_t(courante_->Categorie & 127);
    if (k >= 3 && k <= 5)
      if (const int32_t item = ItemCalendrierDeLaRessource(courante_->Element); item >= 0)
        domaine_->SetItemIndexCalendriers(item);
  }
  // Called once the writing is over, since it depends on the weeks and the current row just shown.
  ActualiserEtatDomaines();
}

void TFicheCreation::ActualiserEtatDomaines() {
  const TypeFicheCours& fiche = FicheCreation();
  // Gets the state of the three rows from the change in progress, if there is one. The answer is
  // indexed by row, like Editeur.
  const auto etats =
      EtatsRangsSemaines(modifie_, proprietes_, fiche.SemainesPotentielles, fiche.SemainesCours, Verrouillees());
  // The previous value is put back at the end instead of false, so a call made during a larger
  // update does not reopen the handlers too early.
  const bool dedans = actualisation_;
  actualisation_ = true;
  for (int i = RangPotentiel; i <= RangRubrique; ++i) {
    TQLSkinCustomDomaine* e = Editeur(i);
    // The potential row does not exist without mobile sessions.
    if (!e) continue;
    const TypeEtatRangSemaines& etat = etats[size_t(i)];
    e->SetDomaineActif(etat.Actives);
    if (etat.Vide) e->SetDomaine(D{});
    // A bound set again would bring a count above it down to it.
    if (etat.ValeurMaximale >= 0 && e->ValeurMaximale() != etat.ValeurMaximale)
      e->SetValeurMaximale(etat.ValeurMaximale);
  }
  actualisation_ = dedans;
  // The row of a resource takes the keyboard's shortcuts when it comes on,
  // the course row when it goes off.
  TQLSkinCustomDomaine* ligne = Editeur(RangRubrique);
  const int8_t entree = courante_ ? 1 : 0;
  // Acts only when a current row appears or disappears; moving from one resource to another does
  // not shift the active row.
  if (entree != ligneActive_) {
    ligneActive_ = entree;
    ligne->setEnabled(entree);
    domaine_->SetItemIndexDomaines(NumeroEditeur(entree ? RangRubrique : RangCours));
  }
}

void TFicheCreation::ControlerCreation() {
  const TypeControleCreation c = vt::ControlerCreation(FicheCreation(), proprietes_);
  // The button follows the check each time, so a sheet that becomes valid again enables it without
  // any other action.
  creer_->setEnabled(c.Creer);
  // Row 1 is the course row in both layouts: it turns red with the alert and goes back to black
  // without it.
  Editeur(1)->SetColor(c.Alerte ? 0xFF0000 : 0x000000);
  if (c.Alerte) InformerCreation(TexteAlerteSeances(), EcrCreatAlerteTitre.Texte());
}

void TFicheCreation::EditeurModifie(int i) {
  TypeFicheCours& fiche = FicheCreation();
  // The kind given here does not matter, as the week editors do not read it; 1 merely fills the
  // argument when no row is current.
  TEditeurRubriques edition(fiche, courante_ ? uint8_t(courante_->Categorie & 127) : 1);
  const bool mobile = proprietes_.Mobilite != 0;
  TQLSkinCustomDomaine* editeur = Editeur(i);
  if (!editeur) return DisposerEditeurs();
  const uint64_t avant = avant_[size_t(i)].Semaines(), apres = editeur->Domaine().Semaines();
  auto appliquer = [&](bool cours) {
    // Only the difference is applied. From weeks 1-3 to weeks 2-4, week 1 is removed and week 4
    // added, while weeks 2 and 3 are not touched in any row.
    const uint64_t enleves = avant & ~apres, ajoutes = apres & ~avant;
    if (cours) {
      edition.ChangerSemainesCours(enleves, false, mobile);
      edition.ChangerSemainesCours(ajoutes, true, mobile);
    } else {
      edition.ChangerSemainesRessource(courante_, enleves, false);
      edition.ChangerSemainesRessource(courante_, ajoutes, true);
    }
  };
  // The rows show the sheet again, the others' offers back with them.
  auto refuser = [&](const TChaineRessource& message) {
    // The rows are laid out before the message opens, so the planner sees the former weeks behind
    // it.
    DisposerEditeurs();
    InformerCreation(message.Texte(), "");
  };
  if (i == 0 && mobile) {
    // A course must keep at least one potential week. The test comes before any change, which is
    // what makes the refusal harmless to the sheet.
    if (!(apres & D::MasqueSemaines)) return refuser(EcrCreatActivezAuMoinsUneSemaineDomainePotentielCours);
    appliquer(true);
  } else if (i == 1 && !mobile) {
    if (!(apres & D::MasqueSemaines)) return refuser(EcrCreatActivezAuMoinsUneSemaineDomaineCours);
    appliquer(true);
  } else if (i == 1) {
    // The course row holds a number of sessions here, so no week changes hands.
    fiche.NombreSemaines = uint32_t(std::max(editeur->Valeur(), 0));
  } else if (i == 2 && courante_) {
    appliquer(false);
  }
  AfficherEffectifCalcule();
  multi_->Invalider();
  DisposerEditeurs();
  // The occupations depend on the weeks just changed and colour the grid, so they are recomputed
  // before the repaint.
  fiche.CalculerOccupations();
  RepeindreGrille();
  ControlerCreation();
}

void TFicheCreation::ModifierRubrique(int k, int ligne) {
  TypeFicheCours& fiche = FicheCreation();
  TEditeurRubriques edition(fiche, uint8_t(k));
  TRubrique* remplacee = ligne > 0 ? fiche.RubriqueDeCategorie(size_t(ligne + 1), uint8_t(k)) : nullptr;
  const QRect ancre(multi_->mapToGlobal(QPoint(0, 0)), multi_->size());
  if (k == CategorieMatiere) {
    // The creation row of the subject replaces the subject there is.
    if (!remplacee) remplacee = fiche.PremiereRubriqueMatiere();
    if (const uint32_t matiere = ChoisirMatiere(ancre)) {
      // The row is about to be deleted, so the current pointer lets go of it first. With no
      // subject chosen, nothing is touched.
      if (remplacee == courante_) courante_ = nullptr;
      edition.ChoisirMatiereFiche(remplacee, matiere);
    }
  } else {
    // Recorded before the selection opens: 0 tells the editing context that this is an addition.
    SetRessourceRemplacee(remplacee ? remplacee->Element : 0);
    for (const TypeRessourceChoisie& c : ChoisirRessources(CategorieVersGenre(uint8_t(k)), remplacee == nullptr, ancre)) {
      // A resource is added once per occurrence, and at least once if the count is 0. A room group
      // asked for 3 rooms goes through three times, once per room.
      for (uint32_t n = 0; n < std::max<uint32_t>(c.Occurrences, 1); ++n) {
        if (remplacee == courante_) courante_ = nullptr;
        TRubrique* choisie = nullptr;
        if (!edition.AjouterRessourceChoisie(remplacee, c.Ressource, choisie)) {
          if (TRessource::Genre(c.Ressource) == G::Groupe)
            AfficherBoiteDeDialogue(true, SupConstLe_regroupement_ne_contient_pas_de_compo7.Texte(), "", false, 0, 0, 0,
                                    nullptr, BD_OK, 3);
          break;
        }
        // The first addition has used up the row to replace, which is now deleted; those that
        // follow are plain additions.
        remplacee = nullptr;
        if (choisie) courante_ = choisie;
      }
    }
  }
  // An addition may delete other rows, a class removing a grouping for example, so the current row
  // is kept only if the sheet still holds it.
  SetRubriqueCourante(courante_);
  ActualiserListes();
  SelectionnerRubriqueCourante();
  AfficherEffectifCalcule();
  FicheCreation().CalculerOccupations();
  RepeindreGrille();
}

void TFicheCreation::RetirerRubriqueCourante() {
  if (!courante_) return;
  // Reads the kind from the row while it still exists, since the removal below deletes it.
  TEditeurRubriques edition(FicheCreation(), uint8_t(courante_->Categorie & 127));
  TRubrique* r = courante_;
  // Cleared before the removal so that no refresh meets a pointer to a deleted row.
  courante_ = nullptr;
  edition.RetirerRessourceFiche(r);
  ActualiserListes();
  SelectionnerRubriqueCourante();
  AfficherEffectifCalcule();
  FicheCreation().CalculerOccupations();
  RepeindreGrille();
}

// The label is escaped so that an ampersand or an angle bracket in a name shows as written and is
// not read as markup.
QString TexteHintLigne(const QString& libelle) {
  // "<qt>": styled on purpose, the list shows it as rich text.
  return "<qt><span style=\"font-family:Arial; font-size:8pt; font-weight:bold\">" + libelle.toHtmlEscaped() +
         "</span></qt>";
}

void TFicheCreation::ValiderEffectif() {
  // Blank, "-" or no number: no head-count entered.
  bool ok = false;
  const int n = effectif_->text().remove(' ').toInt(&ok);
  // Zero and negative numbers count as no head-count; the field is then emptied and shows its
  // placeholder dash.
  FicheCreation().Effectif = ok && n > 0 ? uint32_t(n) : 0;
  effectif_->setText(FicheCreation().Effectif ? QString::number(FicheCreation().Effectif) : QString());
  // The mark on rooms that are too small depends on the head-count, so the lists are drawn again.
  multi_->Invalider();
}

void TFicheCreation::keyPressEvent(QKeyEvent* e) {
  // Return validates the value being typed (the head-count, the number of
  // sessions) and nothing more: the planner has not finished describing
  // the course. A button that has the focus takes it itself.
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    if (focusWidget() == effectif_) ValiderEffectif();
    // The key stops here. QDialog would pass it on to its default button, and the course could be
    // created too early.
    return e->accept();
  }
  QDialog::keyPressEvent(e);
}

void TFicheCreation::GarderSurEcran() { move(CoinSurEcran(pos(), frameGeometry().size(), screen())); }

void TFicheCreation::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // The window's frame is known once it is shown: its title kept in view.
  QTimer::singleShot(0, this, [this] { GarderSurEcran(); });
}

void TFicheCreation::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  // The third week editor of mobile sessions makes the dialog higher: it
  // stays whole on its screen.
  if (isVisible()) QTimer::singleShot(0, this, [this] { GarderSurEcran(); });
}

void TFicheCreation::Peindre(int32_t jour, int32_t place, bool debut) {
  // A non-placeable course has no place to paint.
  if (nonPlacable_->isChecked()) return;
  // Mouse moves inside the same cell change nothing, so they do not cause a repaint.
  if (!debut && jour == jourPeint_ && place == placePeinte_) return;
  TypeFicheCours& fiche = FicheCreation();
  // A reference into the sheet itself: the stroke is stored as it is drawn, and Creer reads it
  // from there.
  TypeOccupation& ensemble = modePeinture_ == 1 ? fiche.IndisposCours : fiche.VoeuxCours;
  if (debut || !peinture_)
    peinture_ = std::make_unique<TPeintureGrille>(ensemble, place, jour, int32_t(PlacesParJour()));
  jourPeint_ = jour;
  placePeinte_ = place;
  // The set is replaced, not added to: the stroke answers the whole set for the cell now reached.
  ensemble = peinture_->Vers(place, jour);
  RepeindreGrille();
}

void TFicheCreation::RepeindreGrille() { grille_->Rafraichir(); }

void TFicheCreation::DessinerCellule(int32_t jour, int32_t place, const QRect& r) {
  QPainter* p = grille_->Canvas();
  if (!p || jour < 0 || place < 0) return;
  // Places are numbered through the days one after the other: with 10 places a day, place 3 of day
  // 2, both from 0, is 3 + 2 * 10 = 23.
  const TypeCouleursCaseCreation couleurs =
      CouleursCaseCreation(FicheCreation(), uint32_t(place) + uint32_t(jour) * PlacesParJour());
  // The background covers the cell first; the hatching goes over it.
  p->fillRect(r, QColor::fromRgb(couleurs.Fond));
  // The places the sheet's resources already take are hatched with the mark.
  if (couleurs.Marque != CouleurPeinteGrille)
    HachurerCellule(*p, r, QColor::fromRgb(couleurs.Marque), (jour * phaseColonnes_ + place * phaseLignes_ + 3) % 12);
}

void TFicheCreation::ChoisirPinceau(int mode) {
  modePeinture_ = mode;
  // The two buttons are checkable but not grouped. Setting both keeps one pressed, even when the
  // planner clicks the brush already chosen, which Qt has just unchecked.
  pinceaux_[1]->setChecked(mode == 1);
  pinceaux_[0]->setChecked(mode == 0);
  // The brush's own cursor over the grid.
  if (!nonPlacable_->isChecked())
    grille_->SetGrilleCursor(CurseurApplication(mode == 1 ? CurseurPinceauIndisponibilite : CurseurPinceauVoeu));
}

// ---- Placement properties -----------------------------------------------------------------

void TFicheCreation::PlaceFixeOuVariable() {
  // Carries the mobility ticked on one side over to the other. The boxes of the side left are
  // cleared and disabled, and what they said is kept in mobileMemorise_ and cumulableMemorise_.
  if (placeFixe_->isChecked()) {
    // Read before the boxes are cleared. Fixed places have no cumulable sessions, so they become
    // plain mobile ones, and the memory ticks cumulable again on the way back.
    cumulableMemorise_ = cumulables_->isChecked() || cumulableMemorise_;
    const bool mobile = mobilesVariable_->isChecked() || mobileMemorise_ || cumulables_->isChecked();
    cumulables_->setChecked(false);
    mobilesVariable_->setChecked(false);
    cumulables_->setEnabled(false);
    mobilesVariable_->setEnabled(false);
    mobilesFixe_->setEnabled(true);
    mobilesFixe_->setChecked(mobile);
    // The first number is the variability, the second the mobility: fixed is 0 and 0 or 1,
    // variable 1 and 0 or 1, cumulable 2 and 2.
    proprietes_ = {0, uint8_t(mobilesFixe_->isChecked() ? 1 : 0)};
  } else {
    mobileMemorise_ = mobilesFixe_->isChecked() || mobileMemorise_;
    mobilesFixe_->setChecked(false);
    mobilesFixe_->setEnabled(false);
    mobilesVariable_->setEnabled(true);
    // The two boxes of the variable side exclude each other: a remembered mobility goes to one or
    // the other.
    mobilesVariable_->setChecked(mobileMemorise_ && !cumulableMemorise_);
    cumulables_->setEnabled(true);
    cumulables_->setChecked(mobileMemorise_ && cumulableMemorise_);
    proprietes_ = cumulables_->isChecked() ? TypeProprietesPlacement{2, 2}
                                           : TypeProprietesPlacement{1, uint8_t(mobilesVariable_->isChecked() ? 1 : 0)};
  }
  ApresProprietes();
}

void TFicheCreation::MobileCoche(bool variable) {
  TypeFicheCours& fiche = FicheCreation();
  QCheckBox* boite = variable ? mobilesVariable_ : mobilesFixe_;
  mobileMemorise_ = boite->isChecked();
  if (boite->isChecked()) {
    // A box set here does not call its own handler, so the remembered cumulable state is cleared
    // by hand as well.
    if (variable) cumulables_->setChecked(false);
    cumulableMemorise_ = false;
    proprietes_ = {uint8_t(variable ? 1 : 0), 1};
    // Mobile sessions have a count but no fixed weeks: the remembered number comes back and the
    // course weeks are emptied.
    fiche.NombreSemaines = seancesMemorisees_;
    fiche.SemainesCours = D{};
  } else {
    proprietes_ = {uint8_t(variable ? 1 : 0), 0};
    // The course is held in all its potential weeks again.
    fiche.SemainesCours = fiche.SemainesPotentielles;
    // Saved before the next line overwrites it. With 12 sessions over 30 potential weeks,
    // unticking remembers 12 and sets the count to 30; ticking again brings the 12 back.
    seancesMemorisees_ = fiche.NombreSemaines;
    fiche.NombreSemaines = NombreSemaines(fiche.SemainesPotentielles);
  }
  ApresProprietes();
}

void TFicheCreation::CumulablesCoche() {
  TypeFicheCours& fiche = FicheCreation();
  cumulableMemorise_ = cumulables_->isChecked();
  if (cumulables_->isChecked()) {
    // Cumulable sessions are mobile by nature, so the plain mobile box goes off while the mobility
    // stays remembered.
    mobilesVariable_->setChecked(false);
    mobileMemorise_ = true;
    proprietes_ = {2, 2};
    fiche.NombreSemaines = seancesMemorisees_;
    fiche.SemainesCours = D{};
  } else {
    proprietes_ = {1, 0};
    // The session count is saved first, since the next line replaces it by the number of potential
    // weeks.
    seancesMemorisees_ = fiche.NombreSemaines;
    fiche.NombreSemaines = NombreSemaines(fiche.SemainesPotentielles);
    fiche.SemainesCours = fiche.SemainesPotentielles;
  }
  ApresProprietes();
}

void TFicheCreation::NonPlacableCoche() {
  const bool non = nonPlacable_->isChecked();
  if (non) {
    // The state of the boxes is noted before they are cleared, so that unticking can give it back.
    mobileMemorise_ = mobilesFixe_->isChecked() || mobilesVariable_->isChecked();
    cumulableMemorise_ = cumulables_->isChecked();
    for (QCheckBox* b : {mobilesFixe_, mobilesVariable_, cumulables_}) {
      b->setChecked(false);
      b->setEnabled(false);
    }
    placeFixe_->setEnabled(false);
    placeVariable_->setEnabled(false);
    pinceaux_[0]->setEnabled(false);
    pinceaux_[1]->setEnabled(false);
    // Ends a stroke that might still be open, as Peindre refuses to paint from now on.
    peinture_.reset();
    grille_->SetGrilleCursor(CurseurApplication(CurseurSensInterdit));
  } else {
    placeFixe_->setEnabled(true);
    placeVariable_->setEnabled(true);
    // The radio buttons kept their choice while disabled, so they tell which side's boxes come
    // back.
    mobilesFixe_->setEnabled(placeFixe_->isChecked());
    mobilesFixe_->setChecked(placeFixe_->isChecked() && mobileMemorise_ && !cumulableMemorise_);
    mobilesVariable_->setEnabled(placeVariable_->isChecked());
    mobilesVariable_->setChecked(placeVariable_->isChecked() && mobileMemorise_ && !cumulableMemorise_);
    cumulables_->setEnabled(placeVariable_->isChecked());
    cumulables_->setChecked(placeVariable_->isChecked() && cumulableMemorise_);
    pinceaux_[0]->setEnabled(true);
    pinceaux_[1]->setEnabled(true);
    // Puts back the brush's cursor, which the forbidden sign had replaced.
    ChoisirPinceau(modePeinture_);
  }
  // The sheet's placement follows the boxes as they now stand.
  const uint8_t variabilite = placeVariable_->isChecked() ? (cumulables_->isChecked() ? 2 : 1) : 0;
  const uint8_t mobilite = cumulables_->isChecked() ? 2 : (mobilesFixe_->isChecked() || mobilesVariable_->isChecked() ? 1 : 0);
  TypeFicheCours& fiche = FicheCreation();
  // Weeks and session count are converted only when mobility really starts or stops. A course of
  // 12 mobile sessions made non-placeable keeps the 12 in memory and gets them back when the box
  // is unticked.
  if (mobilite == 0 && proprietes_.Mobilite != 0) {
    seancesMemorisees_ = fiche.NombreSemaines;
    fiche.SemainesCours = fiche.SemainesPotentielles;
    fiche.NombreSemaines = NombreSemaines(fiche.SemainesPotentielles);
  } else if (mobilite != 0 && proprietes_.Mobilite == 0) {
    fiche.NombreSemaines = seancesMemorisees_;
    fiche.SemainesCours = D{};
  }
  // Assigned after the tests above, which need the former mobility.
  proprietes_ = {variabilite, mobilite};
  ApresProprietes();
}

void TFicheCreation::ApresProprietes() {
  // The rows come first: the check at the end colours the course row, which has to be the one of
  // the new layout.
  DisposerEditeurs();
  AfficherEffectifCalcule();
  ControlerCreation();
}

void TFicheCreation::ProtectionCochee() {
  const bool p = protection_->isChecked();
  accesGroupe_->setEnabled(p);
  accesPersonnalise_->setEnabled(p);
  // The button needs all three: protection, the personalised choice, and a port to open the rights
  // dialog.
  boutonAcces_->setEnabled(p && accesPersonnalise_->isChecked() && bool(PortsCreation().AccesPersonnalise));
  // The sheet counts protected courses; for the one being described it is 1 or 0.
  FicheCreation().NombreProteges = p ? 1 : 0;
}

// ---- Creating -----------------------------------------------------------------------------

void TFicheCreation::Creer() {
  TypeFicheCours& fiche = FicheCreation();
  // Courses outside the working weeks would be created out of sight.
  const D travail = ParametresUtilisateur().SemainesSelectionnees();
  // Tested on no week in common at all. With working weeks 1-10 and a course on 12-15, the working
  // weeks become 1-10 and 12-15; a course on 9-12 changes nothing.
  if (!(fiche.SemainesPotentielles.Semaines() & travail.Semaines())) {
    ParametresUtilisateur().DefinirSemainesSelectionnees(
        D::DepuisEntier64(travail.Semaines() | fiche.SemainesPotentielles.Semaines()));
    // The courses of the weeks now shown come into the displays.
    ActualiserApresChangementSemaines();
    AfficherBoiteDeDialogue(true, EcrConstAugmentationDuFiltreAvecSemainesCoursCree.Texte(), "", false, 0, 0, 0,
                            nullptr, BD_OK, 3);
  }
  // From here the choices are kept for the next opening; leaving the dialog by another way does
  // not reach this point.
  Memorises().duree = duree_->currentIndex();
  Memorises().typologie = type_->currentData().toUInt();
  Memorises().ponderation = ponderation_->currentData().toUInt();
  Memorises().site = SiteChoisi();
  Memorises().modePeinture = modePeinture_;
  // Stays off while the copies are made, so the button cannot start a second creation.
  creer_->setEnabled(false);
  // Turns the index back into a number of places, the first item being 1.
  fiche.Duree = uint32_t(duree_->currentIndex() + 1);
  bool ok = false;
  // Read from the field again, without relying on ValiderEffectif having run for the last
  // keystrokes.
  const int effectif = effectif_->text().remove(' ').toInt(&ok);
  fiche.Effectif = ok && effectif > 0 ? uint32_t(effectif) : 0;
  // The typology and the weighting are applied from their tables' current records.
  if (XiTypologieCours && Memorises().typologie) XiLire(XiTypologieCours, Memorises().typologie);
  if (XiPonderation && Memorises().ponderation) XiLire(XiPonderation, Memorises().ponderation);

  TypeChoixCreation choix;
  choix.Proprietes = proprietes_;
  choix.NonPlacable = nonPlacable_->isChecked();
  choix.Protege = protection_->isChecked();
  choix.AccesPersonnalise = accesPersonnalise_->isChecked();
  choix.Exemplaires = uint32_t(exemplaires_->currentIndex() + 1);
  choix.Site = SiteChoisi();
  choix.Memo = memo_->toPlainText().toStdString();
  choix.RespecterPauses = pauses_->isChecked();
  // The painted places are taken from the sheet, where each stroke has stored them.
  choix.Indisponibilites = fiche.IndisposCours;
  choix.Voeux = fiche.VoeuxCours;
  // The course sheet is emptied onto the working weeks before the copies are made, and its domains
  // and occupations are computed after them.
  FicheCours().Initialiser(ParametresUtilisateur().SemainesSelectionnees());
  bilan_ = CreerCopies(fiche, choix);
  FicheCours().CalculerDomaines();
  FicheCours().CalculerOccupations();
  accept();
  // The display is refreshed once the dialog has been accepted, and only if a screen has installed
  // the routine.
  if (EcransFicheCours().RafraichirAffichageCourant) EcransFicheCours().RafraichirAffichageCourant();
}

// ---- Opening ------------------------------------------------------------------------------

bool CreationPossible() { return !ParametresTraitement().DomaineTraitement(true).EstVide(); }

namespace {

// The first subject of a teacher's subject list, 0 when he teaches none.
uint32_t PremiereMatiereDuProfesseur(uint32_t professeur) {
  uint32_t matiere = 0;
  ParcourirMatieresDeLaRessource(TypeGenreRessource::Professeur, professeur, [&] {
    matiere = XiArticleCourant(XiMatiere);
    return true;
  });
  return matiere;
}

// The dialog filled from the selection of the main window's current list.
// The resource lists select their rows' composition links, not the
// resources: each link gives the resource its row shows.
void PreRemplir(TFicheCreation& dialogue) {
  TypeFicheCours& fiche = FicheCreation();
  const TCardinalDynArray selection = SelectionListeCourante();
  if (selection.empty()) return;
  const int32_t genre = GenreListeCourante();
  // The first row of the kind becomes the current one, as the planner sees
  // it at the top of its list.
  auto ajouter = [&](const TCardinalDynArray& ressources, uint8_t courante) {
    for (uint32_t ressource : ressources) {
      // Protected resources are passed over without a message.
      if (RessourceProtegee(ressource)) continue;
      // A fresh editor for each resource, set to that resource's own kind, so no exclusion carries
      // over from the one before.
      TEditeurRubriques(fiche, rubriques::CategorieDe(ressource)).AjouterRessourceFiche(nullptr, ressource);
    }
    for (TRubrique* r : fiche.ListeRubriquesDeCategorie(courante))
      if (r->Element) return dialogue.SetRubriqueCourante(r);
  };
  switch (genre) {
    case 1:  // subjects
      // A course has one subject, so a selection of several fills in none.
      if (selection.size() == 1) TEditeurRubriques(fiche, CategorieMatiere).ChoisirMatiereFiche(nullptr, selection[0]);
      break;
    case 3:  // teachers
    case 4:  // classes
    case 7: {  // rooms
      const TCardinalDynArray ressources = TRelationRessources::RessourcesDesRelations(selection);
      // The links may lead to no resource, and the next line reads the first one.
      if (ressources.empty()) break;
      ajouter(ressources, rubriques::CategorieDe(ressources[0]));
      // A single teacher also brings his subject; when he has none the number is 0, which
      // ChoisirMatiereFiche ignores.
      if (genre == 3 && ressources.size() == 1)
        TEditeurRubriques(fiche, CategorieMatiere)
            .ChoisirMatiereFiche(nullptr, PremiereMatiereDuProfesseur(ressources[0]));
      break;
    }
    case 5:  // students: the resources the first one belongs to
      // Only the first student selected counts, and the current row is then looked for among the
      // classes.
      if (TCardinalDynArray ressources; RessourcesDeLEleve(selection[0], ressources) > 0)
        ajouter(ressources, GenreVersCategorie(uint8_t(TypeGenreRessource::Classe)));
      break;
    case 6:  // groups
      if (const TCardinalDynArray groupes = TRelationRessources::RessourcesDesRelations(selection); groupes.size() == 1) {
        // A grouping without components cannot be used: the dialog still opens, but without it.
        if (NombreComposantesDuGroupe(groupes[0]) > 0)
          ajouter(groupes, rubriques::CategorieDe(groupes[0]));
        else
          AfficherBoiteDeDialogue(true, EcrCreatCreationImpossible.Texte(), "", false, 0, 0, 0, nullptr, BD_OK, 0);
      }
      break;
    default:
      break;
  }
}

}  // namespace

void OuvrirFicheCreation() {
  // Tested before anything is hidden or built, so a refusal leaves the screen as it was.
  if (!CreationPossible()) {
    AfficherBoiteDeDialogue(true, EcrCreatActivezAuMoinsUneSemaine.Texte(), EcrCreatCreationDeCoursImpossible.Texte(),
                            false, 0, 0, 0, nullptr, BD_OK, 0);
    return;
  }
  MasquerFicheCours();
  // Taken before the dialog exists, since the dialog becomes the active window once shown.
  QWidget* principale = QApplication::activeWindow();
  TFicheCreation dialogue(principale);
  // A new course takes the working weeks in which something is taught: a week
  // of holidays would leave it without a place.
  dialogue.Initialiser(SemainesDeCours(ParametresTraitement().DomaineTraitement(true)));
  // Comes after Initialiser, which would wipe the rows added here.
  PreRemplir(dialogue);
  // The occupations take the prefilled rows into account. The lists then get their lines, and the
  // selection comes last because it needs a line to select.
  FicheCreation().CalculerOccupations();
  dialogue.ActualiserListes();
  dialogue.SelectionnerRubriqueCourante();
  // Where the planner left it, else over the main window; whole on its
  // screen either way (centred by the toolkit alone, its title went above a
  // 768-pixel high screen).
  dialogue.adjustSize();
  const std::string cle = ClePlacementFenetre("TFicheCreation");
  SuivrePlacementFenetre(dialogue, cle);
  // The first opening has no saved position to restore, so the dialog is centred on the main
  // window.
  if (!RestaurerPlacementFenetre(dialogue, cle)) CentrerFenetreSur(dialogue, principale);
  dialogue.GarderSurEcran();
  // Returns when the dialog closes. It is a local object, so its destructor runs on leaving this
  // function and resets the creation sheet, whether the course was created or not.
  dialogue.exec();
}

}  // namespace vt
