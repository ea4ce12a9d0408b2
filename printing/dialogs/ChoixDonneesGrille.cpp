/*
 * Lets a grid print screen pick what it prints: the data choice with its counts, the weeks and the
 * months. A screen hands its saved values and a callback to a frame's Initialiser, a change by the
 * user comes back through that callback, and the screen then reads the chosen state from the
 * frame. In the data choice the counts decide which buttons are enabled, then which choice is
 * kept, then what the labels say. The week and month frames each wrap an editor whose hook
 * forwards the change. InstallerListesImpression plugs the application's lists into the shared
 * print ports.
 */
#include "printing/dialogs/ChoixDonneesGrille.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>

#include "base/temps/Jours.h"
#include "data/eleves/SupEleve.h"
#include "data/relations/ParcoursCours.h"
#include "foundation/calendar/Calendrier.h"
#include "data/ressources/RelationRessources.h"
#include "database/xi/Xi.h"
#include "printing/UtilitairesImpression.h"
#include "printing/product/ListesImpression.h"
#include "printing/product/PortsImpression.h"
#include "printing/product/rules/GenresImpression.h"
#include "printing/rules/TextesImpression.h"
#include "ui/lists/tabs/InfosListes.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/ServicesApplication.h"
#include "ui/toolkit/skin/SkinData.h"
#include "ui/toolkit/weeks/EditeurSemaines.h"
#include "ui/toolkit/weeks/ObjetSemaines.h"

namespace vt {

namespace {
// Sized in pixels rather than points, so the height does not follow the screen's dots per inch.
QFont PoliceArial(int pixels) {
  QFont f("Arial");
  f.setPixelSize(pixels);
  return f;
}
// What a list has selected: its rows at its last change, else what its tab's
// displays still work on (a list reloaded without its rows keeps that one).
TCardinalDynArray SelectionDeLaListe(uint8_t genreListe) {
  const TInfosListe& infos = InfosListe(genreListe);
  // With both vectors empty the result is an empty array, which reads as no selection.
  const std::vector<uint32_t>& s = infos.Selection.empty() ? infos.SelectionRetenue : infos.Selection;
  return TCardinalDynArray(s.begin(), s.end());
}

// The entries a list shows (mode 1) or has extracted (mode 2): students by
// number, the other lists by display link, with the sub-entries the list
// shows.
TCardinalDynArray EntreesDeLaListe(uint8_t genreListe, int32_t mode) {
  using G = TypeGenreRessource;
  // Stays empty for a mode other than 1 or 2, for a genre outside the five lists and when the
  // index to walk is null; a caller cannot tell these cases from a list with nothing in it.
  TCardinalDynArray entrees;
  if (mode != 1 && mode != 2) return entrees;
  if (genreListe == kListeEleves) {
    if (!XiEleve) return entrees;
    TPositionXi position(XiEleve);
    const uint32_t tous = XiNombre(XiEleve);
    TypeEleveXi e{};
    // The shown students come first in this index.
    for (uint32_t rang = 1; rang <= tous; ++rang) {
      const uint32_t numero = XiLireRang(XiEleve, IndexEleveVisible, rang, &e);
      // Stopping at the first miss relies on the order of the index: in mode 2 the extracted
      // students must also come before the other shown ones, or those after the first gap would be
      // lost. A rank that yields no number ends the walk too.
      if (!numero || !e.Visible || (mode == 2 && !e.Affiche)) break;
      entrees.push_back(numero);
    }
    return entrees;
  }
  // Left unset here because every case below assigns it and the default returns.
  G genre;
  switch (genreListe) {
    case kListeProfesseurs: genre = G::Professeur; break;
    case kListeClasses: genre = G::Classe; break;
    case kListeGroupes: genre = G::Groupe; break;
    case kListeSalles: genre = G::Salle; break;
    default: return entrees;
  }
  const bool sousElements = TOutils::AvecSousElements(genreListe);
  // All the shown entries in the list's order (the walk by mode takes them
  // in resource order).
  if (mode == 1) {
    if (!XiRelationRessources) return entrees;
    // Ranks start at 1 and the loop ends at the first rank that cannot be reached, so no count is
    // needed. The positioning function depends on whether the list shows sub-entries, and the
    // record it lands on gives the link.
    TPositionXi position(XiRelationRessources);
    for (uint32_t rang = 1; sousElements ? PositionnerRelationRessourcesAuRang(genre, 1, rang)
                                         : PositionnerRelationRessourcesAuRangMemeGenre(genre, 1, rang);
         ++rang)
      entrees.push_back(XiArticleCourant(XiRelationRessources));
    return entrees;
  }
  // Reached in mode 2 alone, since mode 1 has returned above. The entries come in resource order
  // here, not in the list's order.
  ParcourirRelationsRessourcesDuGenre(
      mode, genre,
      [&entrees] {
        entrees.push_back(XiArticleCourant(XiRelationRessources));
        return false;
      },
      sousElements);
  return entrees;
}

// A middle shade of the windows' skin set: its lightest shades are too close
// to the face of the weeks not chosen to tell them apart.
TCouleur CouleurSemainesChoisies() {
  // A missing skin and a skin whose colour set is empty both fall back on the default set, so the
  // shade is taken from a set in either case.
  TQLbsSkinData* skin = ServicesApplicationToolkit().GetSkinData(1);
  const TJeuxCouleurs jeu =
      skin && !skin->SkinJeuxCouleurs().EstVide() ? skin->SkinJeuxCouleurs() : JeuCouleursDefaut();
  return jeu.Teinte(4);
}

}  // namespace

// Each port is tested by itself: a layer that gave one of them keeps it and still gets the other.
// A second call changes nothing.
void InstallerListesImpression() {
  TPortsImpression& ports = PortsImpression();
  if (!ports.SelectionListe) ports.SelectionListe = SelectionDeLaListe;
  if (!ports.EntreesListe) ports.EntreesListe = EntreesDeLaListe;
}

TFrameImpGrilleChoixDonnees::TFrameImpGrilleChoixDonnees(QWidget* parent) : TQLSkinFrame(parent) {
  setObjectName("FrameImpGrilleChoixDonnees");
  auto* ligne = new QHBoxLayout(this);
  ligne->setContentsMargins(5, 2, 5, 2);
  // The index in these arrays is also the value of Choix that the button stands for, and the index
  // of its entry in decomptes_: 0 the selection, 1 the extraction, 2 all. The order must stay the
  // same in all of them.
  const char* noms[] = {"RadioButtonSelection", "RadioButtonExtraction", "RadioButtonTout"};
  const char* labels[] = {"LabelNbSelections", "LabelNbExtractions", "LabelNbTout"};
  for (uint8_t i = 0; i < 3; ++i) {
    boutons_[i] = new QRadioButton(this);
    boutons_[i]->setObjectName(noms[i]);
    // This text stands until AfficherNombres writes the real count.
    nombres_[i] = new QLabel("(888)", this);
    nombres_[i]->setObjectName(labels[i]);
    nombres_[i]->setFont(PoliceArial(11));
    ligne->addWidget(boutons_[i]);
    ligne->addWidget(nombres_[i]);
    ligne->addSpacing(12);
    // Only the user's click notifies; the screen's own settings do not.
    connect(boutons_[i], &QRadioButton::clicked, this, [this, i] { Choisir(i); });
  }
  auto* colonne = new QVBoxLayout;
  colonne->setSpacing(0);
  for (int i = 0; i < 2; ++i) {
    parties_[i] = new QLabel(this);
    parties_[i]->setObjectName(i == 0 ? "LabelNombreDiplomeOuRegroupement" : "LabelNombreComposanteOuParties");
    parties_[i]->setFont(PoliceArial(9));
    colonne->addWidget(parties_[i]);
  }
  ligne->addLayout(colonne);
  ligne->addStretch(1);
}

// A widget accepts a new layout once its old one is gone, so the deletion comes first. The nested
// column that held parties_ goes with the row; the labels belong to the frame and are placed again
// below the choices, across both columns.
void TFrameImpGrilleChoixDonnees::EmpilerChoix() {
  // The row's layout goes; its widgets stay, to be placed again.
  delete layout();
  auto* grille = new QGridLayout(this);
  grille->setContentsMargins(5, 2, 5, 2);
  grille->setVerticalSpacing(2);
  for (int i = 0; i < 3; ++i) {
    grille->addWidget(boutons_[i], i, 0);
    grille->addWidget(nombres_[i], i, 1);
  }
  grille->addWidget(parties_[0], 3, 0, 1, 2);
  grille->addWidget(parties_[1], 4, 0, 1, 2);
  grille->setColumnStretch(2, 1);
}

uint32_t TFrameImpGrilleChoixDonnees::NombreDonneesDuGenre(uint8_t genreListe) {
  using G = TypeGenreRessource;
  switch (genreListe) {
    case kListeProfesseurs: return NombreRessourcesDuGenre(G::Professeur, 1);
    case kListeClasses: return NombreRessourcesDuGenre(G::Classe, 1);
    case kListeEleves: return NombreEleves(1);
    case kListeGroupes: return NombreRessourcesDuGenre(G::Groupe, 1);
    case kListeSalles: return NombreRessourcesDuGenre(G::Salle, 1);
    default: return 0;
  }
}

void TFrameImpGrilleChoixDonnees::Initialiser(uint8_t genreListe, bool avecParties,
                                              std::function<void()> surChangement,
                                              std::function<void(QObject*)> surAvantChangement) {
  // The callbacks are stored before the counts are applied, yet setting up the buttons calls
  // neither of them: they are reached from Choisir, which answers a click.
  surChangement_ = std::move(surChangement);
  surAvantChangement_ = std::move(surAvantChangement);
  TypeDecomptesChoix d{};
  if (genreListe != kListeCours) TListeImp::DecompterDonneesDuGenre(genreListe, d);
  InitialiserDecomptes(genreListe, avecParties, d);
}

void TFrameImpGrilleChoixDonnees::InitialiserDecomptes(uint8_t genreListe, bool avecParties,
                                                       const TypeDecomptesChoix& decomptes) {
  // Both fields are set before Appliquer, because AfficherNombres reads them to decide on the two
  // extra labels.
  Genre = genreListe;
  AvecParties = avecParties;
  if (genreListe == kListeCours) {
    // The grid of the main window: one resource, whatever the choice.
    for (TypeDecompteDonnees& d : decomptes_) InitialiserDecompteDonnees(1, d);
    return;
  }
  boutons_[0]->setText(Q(ImpressionSelection));
  boutons_[1]->setText(Q(ChoixDonneesExtraction));
  boutons_[2]->setText(Q(ChoixDonneesTout));
  const bool parties = genreListe == kListeClasses || genreListe == kListeEleves || genreListe == kListeGroupes;
  parties_[0]->setVisible(parties);
  parties_[1]->setVisible(parties);
  Appliquer(decomptes);
}

void TFrameImpGrilleChoixDonnees::Appliquer(const TypeDecomptesChoix& decomptes) {
  decomptes_ = decomptes;
  for (uint8_t i = 0; i < 3; ++i) {
    // A choice with a zero total cannot be clicked. Its count is greyed with it, except the count
    // of the whole list, which keeps its normal look even at 0.
    const bool actif = TotalDecompteDonnees(decomptes_[i]) > 0;
    boutons_[i]->setEnabled(actif);
    if (i < 2) nombres_[i]->setEnabled(actif);
  }
  // A saved choice that has nothing now falls back on the next one.
  if (Choix == 0 && TotalDecompteDonnees(decomptes_[0]) == 0) Choix = 1;
  // The order of these tests makes the fallback cascade. With totals 0, 0 and 120 a saved choice 0
  // first becomes 1, then 2. Choice 2 is kept even when its own total is 0.
  if (Choix == 1 && TotalDecompteDonnees(decomptes_[1]) == 0) Choix = 2;
  // Choix is a public field a screen fills from outside; a value past 2 would index beyond the
  // three counts.
  if (Choix > 2) Choix = 2;
  for (uint8_t i = 0; i < 3; ++i) CocherSansSignal(boutons_[i], i == Choix);
  AfficherNombres();
}

void TFrameImpGrilleChoixDonnees::AfficherNombres() {
  // Emptied first, so that texts written for an earlier genre or choice do not remain when the
  // test below fails.
  parties_[0]->clear();
  parties_[1]->clear();
  for (uint8_t i = 0; i < 3; ++i)
    nombres_[i]->setText(QString("(%1)").arg(TotalDecompteDonnees(decomptes_[i])));
  // Students get the two labels visible but empty, as the texts are made for classes and groups,
  // and for these when AvecParties is set. Both texts depend on Choix, hence the call on each
  // click.
  if ((Genre == kListeClasses || Genre == kListeGroupes) && AvecParties) {
    parties_[0]->setText(QString::fromStdString(LibelleCompte(decomptes_, Genre, Choix, 0)));
    parties_[1]->setText(QString::fromStdString(LibelleDecompte(decomptes_, Genre, Choix, " - ", false)));
  }
}

// The order matters to the screen. The first callback runs while Choix still holds the previous
// value, and receives the button clicked; it is skipped for the selection. The last one runs once
// Choix and the labels are up to date, so it can read them.
void TFrameImpGrilleChoixDonnees::Choisir(uint8_t choix) {
  if (choix > 0 && surAvantChangement_) surAvantChangement_(boutons_[choix]);
  Choix = choix;
  AfficherNombres();
  if (surChangement_) surChangement_();
}

TFrameImpDomaine::TFrameImpDomaine(QWidget* parent) : TQLSkinFrame(parent) {
  setObjectName("FrameImpDomaine");
  auto* ligne = new QHBoxLayout(this);
  ligne->setContentsMargins(5, 0, 5, 0);
  domaine_ = new TQLSkinObjetDomaine(this);
  domaine_->setObjectName("DomaineImp");
  domaine_->SetOptionDomaine(OdEdition);
  domaine_->SetOrientationBoutons(ObDroite);
  domaine_->SetAfficherTotal(true);
  domaine_->SetCellHint(true);
  domaine_->SetCouleurFondMois(8454143);
  // The editor holds a single domain, numbered from 1: the other methods reach it as Domaine(1).
  domaine_->SetNombreDomaines(1);
  domaine_->SetLeftDomaines(100);
  domaine_->setMinimumHeight(35);
  ligne->addWidget(domaine_);
}

void TFrameImpDomaine::Initialiser(const TypeDomaineHebdomadaire& semaines, bool semainesCalendaires,
                                   std::function<void()> surModification) {
  surModification_ = std::move(surModification);
  domaine_->SetLibelleDomaines({});
  if (TQLSkinCustomDomaine* d = domaine_->Domaine(1)) {
    d->SetLeftDomaine(40);
    d->SetLibelle("");
    // The chosen weeks in the windows' skin colour: left at the editor's own
    // face colour they drew exactly as the weeks not chosen.
    const TCouleur couleur = CouleurSemainesChoisies();
    d->SetCouleurSelection(couleur);
    d->SetCouleurMoisSelection(couleur);
    // Added to the options the domain already has, which a plain assignment would drop.
    d->SetOptions(TypeOptionCustomDomaine(d->Options() | Ocd_Nombres));
  }
  domaine_->SetDatePremierJour(TTempsVT::PremiereDate());
  domaine_->SetSur1Chiffre(true);
  domaine_->SetSemainesCalendaires(semainesCalendaires);
  // The calendar flag is captured by value, as the hook outlives this call; the first date is read
  // again at each hint.
  domaine_->SurAccederInfoFantome = [semainesCalendaires](QObject*, TQLSkinCustomDomaine*, int32_t semaine) {
    return TMethodesCalendrier::LibelleSemaine(semaine, semainesCalendaires, TTempsVT::PremiereDate());
  };
  // The hook looks up surModification_ when it fires, so a later Initialiser replaces the
  // callback, and an empty one is skipped.
  domaine_->SurPostModificationDomaine = [this](QObject*, int32_t) {
    if (surModification_) surModification_();
  };
  // The calendars and their period buttons, as on the main window's bar.
  domaine_->SetNombreCalendriers(0);
  // The calendars have just been brought back to none, so a second Initialiser does not start from
  // the earlier ones. Without this port the editor keeps none.
  if (PortsImpression().CalendriersDomaine) PortsImpression().CalendriersDomaine(*domaine_);
  domaine_->SetItemIndexDomaines(1);
  // The weeks go in last, once the dates, the calendars and the current domain are set.
  if (TQLSkinCustomDomaine* d = domaine_->Domaine(1)) d->SetDomaine(semaines);
}

TFrameImpMois::TFrameImpMois(QWidget* parent) : TQLSkinFrame(parent) {
  setObjectName("FrameImpMois");
  auto* ligne = new QHBoxLayout(this);
  ligne->setContentsMargins(5, 0, 5, 0);
  compteur_ = new QLabel(this);
  compteur_->setObjectName("PanelCompteurMois");
  compteur_->setAlignment(Qt::AlignCenter);
  compteur_->setMinimumWidth(20);
  mois_ = new TQLSkinCustomDomaine(this);
  mois_->setObjectName("DomaineMoisImp");
  mois_->SetModeEdition(meMois);
  // Replaces the editor's options as a whole, unlike the week frame, which adds to them.
  mois_->SetOptions(TypeOptionCustomDomaine(Ocd_Nombres | Ocd_Rect3d));
  mois_->setMinimumHeight(35);
  ligne->addWidget(compteur_);
  ligne->addWidget(mois_, 1);
}

void TFrameImpMois::Initialiser(const TypeDomaineHebdomadaire& semaines, bool semainesCalendaires,
                                std::function<void()> surModification) {
  surModification_ = std::move(surModification);
  const TCouleur couleur = CouleurSemainesChoisies();
  mois_->SetCouleurSelection(couleur);
  mois_->SetCouleurMoisSelection(couleur);
  mois_->SetDatePremierJour(TTempsVT::PremiereDate());
  mois_->SetSemainesCalendaires(semainesCalendaires);
  // Every month of the year can be chosen.
  mois_->SetDomaineActif(TypeDomaineHebdomadaire::Plage(PremiereSemaineAnnee, DerniereSemaineAnnee));
  // On a first call the months are set before the hook below exists, which is why this method ends
  // by calling Compter itself.
  mois_->SetMoisSelectionnes(TMethodesDomaineDates::MoisComplets(semaines, false, TTempsVT::PremiereDate()));
  // The count is refreshed before the screen is told, so its callback finds the label in step with
  // the months.
  mois_->SurPostModificationDomaine = [this](QObject*) {
    Compter();
    if (surModification_) surModification_();
  };
  Compter();
}

// The mask keeps bits 1 to 13 and drops the rest: a raw value of 0x4003, with bits 0, 1 and 14
// set, comes out as 0x0002, month 1 alone.
TypeEnsembleMois TFrameImpMois::Mois() const { return TypeEnsembleMois(mois_->MoisSelectionnes() & 0x3FFEu); }

void TFrameImpMois::Compter() { compteur_->setText(QString::number(TMethodesDomaineDates::NombreMois(Mois()))); }

// Gives an empty domain when the editor has no domain 1, so the caller needs no null test.
TypeDomaineHebdomadaire TFrameImpDomaine::Semaines() const {
  const TQLSkinCustomDomaine* d = domaine_->Domaine(1);
  return d ? d->Domaine() : TypeDomaineHebdomadaire{};
}

}  // namespace vt
