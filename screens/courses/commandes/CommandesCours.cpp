/*
 * Carries out the commands on the courses of the sheet and the edits made from cells of the course
 * list. A property change asks for a value, gathers the sheet's courses, confirms if there is a
 * question, then calls a service; ModifierColonneFiche takes the same path without the question.
 * Windows and services are reached through the function ports of PortsCommandesCours, which
 * InstallerCommandesCours fills and which the commands test before use. The listing commands
 * filter courses, add the fathers of the sons kept and let the user pick one, which becomes the
 * new selection.
 */
#include "screens/courses/commandes/CommandesCours.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "base/parametres/ParametresUtilisateur.h"
#include "database/bases/NetBaseApplication.h"
#include "domain/acces/AccesCours.h"
#include "domain/fiche/FicheCours.h"
#include "domain/services/TraitementsCours.h"
#include "foundation/object/InstanceStatique.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/text/Textes.h"
#include "screens/courses/actions/DureeRegroupementCours.h"
#include "screens/courses/actions/FicheEtatCours.h"
#include "screens/courses/actions/NombreSemainesEditeur.h"
#include "screens/courses/actions/PlacementCours.h"
#include "screens/courses/actions/ProprietesCours.h"
#include "screens/courses/colonnes/CellulesCours.h"
#include "screens/courses/colonnes/ColonnesCours.h"
#include "screens/courses/colonnes/ServicesListeCours.h"
#include "screens/courses/commandes/ChoixCommandesCours.h"
#include "screens/courses/commandes/DialogueCoursSelection.h"
#include "screens/courses/extraction/ExtractionCours.h"
#include "screens/courses/extraction/FicheExtractionCours.h"
#include "screens/courses/occurrences/FenetreDetailPlaceCours.h"
#include "screens/courses/protection/FicheProtection.h"
#include "screens/courses/rules/ActualisationCours.h"
#include "screens/planning/domaines/BarreDomaines.h"
#include "screens/selection/ControleNomme.h"
#include "screens/selection/Selecteurs.h"
#include "ui/toolkit/forms/ConstructionDialogue.h"
#include "ui/toolkit/forms/TexteListe.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/ServicesApplication.h"

namespace vt {

namespace {

const TChaineRessource CleTitreAffectation{"SupConstAffecter", "Affecter"};
const TChaineRessource CleNouvelEffectif{"EcrEffectifCoursNouvelEffectif", "Nouvel effectif :"};
const TChaineRessource CleAnnuler{"SupConstAnnuler1", "Annuler"};
const TChaineRessource CleValider{"SupConstValider1", "Valider"};
const TChaineRessource CleChangerTypologie{"EcrCoursConfirmerChangerTypologie",
                                           "Voulez-vous changer le type des cours de la fiche"};
const TChaineRessource CleChangerPonderation{"EcrCoursVVChangerPonderationSelection",
                                             "Voulez-vous changer la pondération des cours de la fiche"};
const TChaineRessource CleChangerEffectif{"EcrCoursVVChangerEffectifSelection",
                                          "Voulez-vous changer l'effectif des cours de la fiche ?"};
const TChaineRessource CleChangerSite{"EcrCoursConfirmerChangerSite", "Voulez-vous changer le site des cours de la fiche"};
const TChaineRessource CleTypologie{"SupConstTypologie1", "Type de cours"};
const TChaineRessource CleNonPlacesDe{"EcrCoursNonPlacesDe", "Cours non placés de"};
const TChaineRessource ClePermutables{"EcrListeCoursPermutables", "Cours permutables"};
const TChaineRessource CleAucunCoursPlace{"EcrListeCoursAucunCoursPourCetteplace",
                                          "Aucun cours ne peut être échangé avec ce cours à cette place."};

constexpr uint32_t BoutonsOuiNonCommandes = 1 | 2;

TypeDomaineHebdomadaire SemainesTraitement() { return ParametresTraitement().DomaineTraitement(false); }

// A service wrapper of the array form on the processing weeks, its output array dropped.
template <class F>
std::function<uint32_t(const TCardinalDynArray&, uint32_t)> SurSemainesTraitement(F&& service) {
  // The wrapper is captured by value because the function is stored in a port and outlives this
  // call. The weeks are read inside the lambda, so each command uses those in force when it runs,
  // not those at installation.
  return [service](const TCardinalDynArray& cours, uint32_t valeur) {
    TCardinalDynArray dest;
    return service(cours, valeur, SemainesTraitement(), dest);
  };
}

bool DemanderConfirmationCommande(const std::string& question) {
  const auto& p = PortsCommandesCours();
  // With no Confirmer port the answer counts as yes, so the commands still run where no dialog is
  // installed.
  return !p.Confirmer || p.Confirmer(question);
}

// The question with the mention of the processing weeks.
std::string AvecSemaines(const TChaineRessource& cle) {
  std::string texte = cle.Texte();
  AjouterTexteSemainesActives(texte);
  return texte;
}

void Conclure(const TCardinalDynArray& cours) {
  // For the commands that call their service directly instead of going through ChangerPropriete.
  // The refresh is skipped when no Actualiser port is set.
  SignalerModificationBase();
  if (PortsCommandesCours().Actualiser) PortsCommandesCours().Actualiser(cours);
}

// A property of the sheet's courses (fathers replaced by their sons) set to
// the value chosen, after the question when there is one.
template <class Choix>
bool ChangerPropriete(Choix&& choisir, const std::string& question, const TypeChangementProprieteCours& changement,
                      const std::function<uint32_t(const TCardinalDynArray&, uint32_t)>& service) {
  // The steps run from cheapest to undo: a cancelled choice, an empty sheet or a refused question
  // each return false before the service is called. An empty question means no confirmation at
  // all, which is how the list's cells use it.
  uint32_t valeur = 0;
  if (!service || !choisir(valeur)) return false;
  const TCardinalDynArray cours = CoursFicheSansPeres();
  if (cours.empty()) return false;
  if (!question.empty() && !DemanderConfirmationCommande(question)) return false;
  // The service receives the array that ModifierProprieteCours hands to the lambda, not cours
  // itself, so any selection made in there is respected.
  return ModifierProprieteCours(cours, changement, [&](const TCardinalDynArray& soumis) { return service(soumis, valeur); });
}

// The head-count goes to every course, protected or not: the service judges.
const TypeChangementProprieteCours ChangementEffectif{CC_Eff, false, false};

}  // namespace

VT_INSTANCE_STATIQUE(PortsCommandesCours, TPortsCommandesCours)

void InstallerCommandesCours() {
  TPortsCommandesCours& p = PortsCommandesCours();
  p.ChoisirSite = [](uint32_t& site) {
    int32_t ligne = 0;
    if (!SelectionnerSite(true, ligne)) return false;
    // A negative row becomes 0 before the cast; -1 would otherwise turn into 4294967295 as a site
    // number.
    site = uint32_t(std::max(ligne, 0));
    return true;
  };
  p.SaisirEffectif = [](uint32_t& effectif) { return SaisirEffectifCours(effectif); };
  p.ChoisirTypologie = [](uint32_t& typologie) {
    // The typologies as the extraction dialog lists them.
    const auto& liste = PortsDialogueExtraction().Typologies;
    // The port is looked up at each call, so it may be filled after this installation. Without it
    // the list is empty and ChoisirParmiLignes returns false without a window.
    return ChoisirParmiLignes(CleTypologie.Texte(), liste ? liste() : TPortsDialogueExtraction::TLignes{}, typologie);
  };
  p.Confirmer = [](const std::string& question) {
    // Any reply other than BD_ReponseOui counts as a refusal.
    return AfficherBoiteDeDialogue(true, question, "", false, 0, 0, 0, nullptr, BoutonsOuiNonCommandes, GB_Confirmation) ==
           BD_ReponseOui;
  };
  p.Informer = [](const std::string& texte) {
    AfficherBoiteDeDialogue(true, texte, "", false, 0, 0, 0, nullptr, BD_OK, GB_InformationSimple);
  };
  p.ModifierTypologie = SurSemainesTraitement(ModifierTypologieTableauParService);
  p.ModifierPonderation = SurSemainesTraitement(ModifierPonderationTableauParService);
  p.ModifierPonderationT2 = SurSemainesTraitement(ModifierPonderationT2TableauParService);
  p.ModifierSite = SurSemainesTraitement(ModifierSiteTableauParService);
  // Not built with SurSemainesTraitement, because this wrapper takes no weeks and gives its count
  // through an output argument. The count is 0 unless the wrapper sets it.
  p.ModifierEffectif = [](const TCardinalDynArray& c, uint32_t v) {
    uint32_t n = 0;
    ModifierEffectifTableauParService(c, v, n);
    return n;
  };
  p.ModifierMatiere = [](const TCardinalDynArray& c, uint32_t v) { return ModifierMatiereTableauPereParService(c, v); };
  p.ModifierRespecterPauses = [](const TCardinalDynArray& c, bool v) {
    return ModifierRespecterPausesTableauParService(c, v, OOT_ContinuerSiErreur);
  };
  p.ChoisirCoursDansListe = [](const std::vector<uint32_t>& cours, const std::string& titre) {
    return ChoisirCoursDansSelection(cours, titre);
  };
  p.Actualiser = [](const TCardinalDynArray& c) { ActualiserAffichagesCours(c, false); };
  // Links the list's cells to this unit: a column number and the row's course arrive here and
  // ModifierColonneFiche decides what to do.
  ModificationsColonnesCours().Choisir = [](uint8_t colonne, uint32_t cours) {
    return ModifierColonneFiche(colonne, cours);
  };
  // The entry opens where the list was clicked, in the widget that has the
  // focus, three digits at most ("999": the week bar's own value).
  p.SaisirNombreSeances = [](uint32_t depart, int32_t& nombre) {
    QWidget* liste = QApplication::focusWidget();
    if (!liste) return false;
    const QPoint ici = liste->mapFromGlobal(QCursor::pos());
    QString texte = QString::number(depart);
    // The entry field is 40 by 18 and centred on the pointer: a click at (100, 50) in the list
    // puts its corner at (80, 41).
    if (!SaisirTexteDansListe(liste, QRect(ici.x() - 20, ici.y() - 9, 40, 18), texte, 3)) return false;
    bool nombreLu = false;
    // Blank or non-numeric text clears nombreLu, so the entry is refused instead of being taken as
    // 0 sessions.
    nombre = texte.trimmed().toInt(&nombreLu);
    return nombreLu;
  };
  // Every week of the year, holidays and unplaced sessions included (the
  // filters' defaults).
  p.AfficherDetails = [](uint32_t cours) {
    AfficherDetailPlaceCoursListe({{cours, DomainePlein}}, TypeFiltresDetailPlaceCours{});
  };
  p.AfficherFicheCours = [] {
    if (PortAffichagesCours().ActualiserFicheCours) PortAffichagesCours().ActualiserFicheCours();
  };
  InstallerChoixCommandesCours();
}

// Used for properties written on the sons. A father in the sheet is replaced by its sons, so the
// result can hold more courses than the sheet and can be empty.
TCardinalDynArray CoursFicheSansPeres() {
  TCardinalDynArray cours;
  SelectionnerCoursFicheTableau(cours);
  RemplacerPeresParFils(cours, false);
  return cours;
}

// Used where the family as a whole counts, such as the subject or the pause rule, and where the
// sheet's own courses are needed unchanged.
TCardinalDynArray CoursFicheAvecPeres() {
  TCardinalDynArray cours;
  SelectionnerCoursFicheTableau(cours);
  return cours;
}

bool ChangerTypologieSelection() {
  auto& p = PortsCommandesCours();
  if (!p.ChoisirTypologie) return false;
  // The question names the processing weeks because the service is applied to those weeks only;
  // the head-count question leaves them out, as its service takes none.
  return ChangerPropriete(p.ChoisirTypologie, AvecSemaines(CleChangerTypologie), {CC_Typologie}, p.ModifierTypologie);
}

bool ChangerPonderationSelection() {
  auto& p = PortsCommandesCours();
  // InstallerCommandesCours does not set ChoisirPonderation, so this test matters: calling an
  // empty std::function would throw.
  if (!p.ChoisirPonderation) return false;
  return ChangerPropriete([&](uint32_t& v) { return p.ChoisirPonderation(false, v); },
                          AvecSemaines(CleChangerPonderation), {CC_Pond}, p.ModifierPonderation);
}

bool ChangerPonderationT2Selection() {
  auto& p = PortsCommandesCours();
  if (!p.ChoisirPonderation) return false;
  // The flag true asks the chooser for the T2 weighting. The question is shared with the plain
  // weighting, and only the column and the service differ.
  return ChangerPropriete([&](uint32_t& v) { return p.ChoisirPonderation(true, v); },
                          AvecSemaines(CleChangerPonderation), {CC_PondT2}, p.ModifierPonderationT2);
}

bool ChangerEffectifSelection() {
  auto& p = PortsCommandesCours();
  if (!p.SaisirEffectif) return false;
  return ChangerPropriete(p.SaisirEffectif, CleChangerEffectif.Texte(), ChangementEffectif, p.ModifierEffectif);
}

bool ChangerSiteSelection() {
  auto& p = PortsCommandesCours();
  if (!p.ChoisirSite) return false;
  const bool fait = ChangerPropriete(p.ChoisirSite, AvecSemaines(CleChangerSite), {CC_Site}, p.ModifierSite);
  // The sheet is redrawn only after a successful change; a cancelled choice or a refused question
  // leaves it as it is.
  if (fait && p.AfficherFicheCours) p.AfficherFicheCours();
  return fait;
}

bool ChangerMatiereSelection() {
  auto& p = PortsCommandesCours();
  uint32_t matiere = 0;
  // The subject is chosen before the courses are gathered, and no question follows. Both ports are
  // tested first, so the window does not open when the choice could not be applied.
  if (!p.ChoisirMatiere || !p.ModifierMatiere || !p.ChoisirMatiere(matiere)) return false;
  // The subject is a family's: the fathers are kept.
  const TCardinalDynArray cours = CoursFicheAvecPeres();
  if (cours.empty()) return false;
  // The service's result is not used: true means that the request was sent and the displays
  // refreshed, not that the service accepted it.
  p.ModifierMatiere(cours, matiere);
  Conclure(cours);
  return true;
}

bool ModifierColonneFiche(uint8_t colonne, uint32_t cours) {
  // The type, weighting and site cells act on the sheet's courses whichever row was clicked. The
  // row's own course, cours, is used by the subject, protection, session-count and day/hour cells.
  // A false result means that the cell has nothing new to show.
  auto& p = PortsCommandesCours();
  // The list's cell acts without a question: the user chose the cell.
  switch (colonne) {
    case CC_Typologie:
      return p.ChoisirTypologie && ChangerPropriete(p.ChoisirTypologie, {}, {CC_Typologie}, p.ModifierTypologie);
    case CC_Pond:
    case CC_PondT2: {
      // Both weightings share this branch. The column is passed on as the changed property, so it
      // must stay in step with the chooser flag and the service, which t2 selects together.
      const bool t2 = colonne == CC_PondT2;
      return p.ChoisirPonderation && ChangerPropriete([&](uint32_t& v) { return p.ChoisirPonderation(t2, v); }, {},
                                                      {colonne}, t2 ? p.ModifierPonderationT2 : p.ModifierPonderation);
    }
    case CC_Site: {
      const bool fait = p.ChoisirSite && ChangerPropriete(p.ChoisirSite, {}, {CC_Site}, p.ModifierSite);
      if (fait && p.AfficherFicheCours) p.AfficherFicheCours();
      return fait;
    }
    case CC_Matiere: {
      uint32_t matiere = 0;
      if (!p.ChoisirMatiere || !p.ModifierMatiere || !p.ChoisirMatiere(matiere)) return false;
      // Only the row's course is submitted here, while ChangerMatiereSelection submits the whole
      // sheet. The refresh runs even after a refusal, and the returned value alone tells the two
      // apart.
      const bool fait = p.ModifierMatiere(CreerTableauCardinaux({cours}), matiere);
      Conclure(CoursFicheAvecPeres());
      return fait;
    }
    case CC_Mobile:
    case CC_Fractionnement: return ChoisirProprietesPlacementCours(true);
    case CC_Duree: return ChoisirDureeCours(nullptr, true);
    case CC_Etat: return ChoisirEtatCours(true);
    // Grouping under a name is confirmed even from the cell: taking the
    // grouping away loses it.
    case CC_Regroupement: return GrouperCoursFiche();
    case CC_Memo: return SaisirMemoCours(true, &EcrCoursModificationMemoLabel);
    // The protection of the row's course alone, not of the sheet's.
    case CC_Proprietaire: return OuvrirFicheProtectionCours(cours);
    // The day and hour open the course's sessions; the window's own edits
    // go through the services and refresh it, the cell changes nothing.
    // The session count goes through the main window's week bar, as if
    // typed in its potential-weeks editor.
    case CC_NbSeance: {
      TypeCoursXi c{};
      int32_t nombre = 0;
      // The course is read first because its present number of weeks is the text the entry starts
      // with. An unreadable course or a cancelled entry stops before the week bar is touched.
      if (!TCours::Lire(cours, c) || !p.SaisirNombreSeances || !p.SaisirNombreSeances(c.nombreSemaines, nombre))
        return false;
      return SaisirNombreSeancesBarre(BarreDomainesPrincipale(), nombre);
    }
    case CC_JourHeure:
      if (p.AfficherDetails) p.AfficherDetails(cours);
      return false;
    default: return false;
  }
}

bool AfficherDetailsCoursFiche() {
  const TCardinalDynArray cours = CoursFicheAvecPeres();
  auto& p = PortsCommandesCours();
  if (cours.empty() || !p.AfficherDetails) return false;
  // Only the first course of the sheet is shown, even when it holds several.
  p.AfficherDetails(cours.front());
  return true;
}

bool ModifierRespectPausesSelection(bool respecter) {
  auto& p = PortsCommandesCours();
  const TCardinalDynArray cours = CoursFicheAvecPeres();
  if (cours.empty() || !p.ModifierRespecterPauses) return false;
  // A refusal is ignored: the courses are shown as they stand.
  p.ModifierRespecterPauses(cours, respecter);
  Conclure(cours);
  return true;
}

std::vector<uint32_t> CoursAvecPeres(const std::vector<uint32_t>& cours) {
  // The set removes duplicates and sorts by number, so two sons of one father bring it in once.
  // Fathers given as input are dropped and come back only through a son: with 12 a son of 10 and 7
  // a simple course, {12, 7, 10} gives {7, 10, 12}, but {10} alone gives nothing.
  std::set<uint32_t> positions;
  for (uint32_t c : cours) {
    if (TCours::EstPere(c) || !TCours::Existe(c)) continue;
    positions.insert(c);
    if (TCours::EstFils(c)) positions.insert(TCours::NumeroPere(c));
  }
  return {positions.begin(), positions.end()};
}

std::vector<uint32_t> CoursNonPlacesParmi(const std::vector<uint32_t>& cours) {
  std::vector<uint32_t> retenus;
  for (uint32_t c : cours) {
    TypeCoursXi x{};
    // Courses that can't be read are skipped. Of the others, only those in the states EnEchec and
    // APoser count as not placed.
    if (!TCours::Lire(c, x)) continue;
    if (x.etat == uint8_t(TypeEtatCours::EnEchec) || x.etat == uint8_t(TypeEtatCours::APoser)) retenus.push_back(c);
  }
  // The state is tested before the fathers are added, so a father is listed because one of its
  // sons is unplaced, whatever its own state.
  return CoursAvecPeres(retenus);
}

void ListerCoursNonPlacesRessource(uint32_t ressource) {
  auto& p = PortsCommandesCours();
  if (!p.CoursDeLaRessource) return;
  const std::vector<uint32_t> cours = CoursNonPlacesParmi(p.CoursDeLaRessource(ressource));
  const std::string libelle = p.LibelleRessource ? p.LibelleRessource(ressource) : std::string();
  // An empty list is passed on too, without a message, unlike in ListerCoursPermutables. Without a
  // label port the title simply ends after the fixed text.
  ListerCoursDansSelection(cours, CleNonPlacesDe.Texte() + " " + libelle);
}

void ListerCoursPermutables(uint32_t cours, uint32_t place) {
  auto& p = PortsCommandesCours();
  // A missing port is treated like a search with no result: the user gets the message and no list
  // opens.
  const std::vector<uint32_t> trouves = p.CoursPermutables ? CoursAvecPeres(p.CoursPermutables(cours, place))
                                                           : std::vector<uint32_t>{};
  if (trouves.empty()) {
    if (p.Informer) p.Informer(CleAucunCoursPlace.Texte());
    return;
  }
  ListerCoursDansSelection(trouves, ClePermutables.Texte());
}

uint32_t CoursPermutableDeLaFiche() {
  const TCardinalDynArray cours = CoursFicheAvecPeres();
  // 0 stands for "no such course": the sheet must hold exactly one course and it must not be a
  // father. A sheet of {7} gives 7 if 7 is not a father; {7, 9} or an empty sheet gives 0.
  return cours.size() == 1 && !TCours::EstPere(cours.front()) ? cours.front() : 0;
}

bool ListerCoursPermutablesFiche() {
  const uint32_t cours = CoursPermutableDeLaFiche();
  TypeCoursXi x{};
  if (!cours || !TCours::Lire(cours, x)) return false;
  // The exchange is sought for the place the course holds now, as just read. The result is true
  // even if no course is found, since the user has then been told.
  ListerCoursPermutables(cours, x.place);
  return true;
}

void ListerCoursDansSelection(const std::vector<uint32_t>& cours, const std::string& titre) {
  auto& p = PortsCommandesCours();
  if (!p.ChoisirCoursDansListe) return;
  const std::optional<uint32_t> choisi = p.ChoisirCoursDansListe(cours, titre);
  // Leaving here on a cancelled choice keeps the current selection, which is cleared only once a
  // course has been picked.
  if (!choisi) return;
  CoursSelectionnes().clear();
  CoursConserves().clear();
  // Both sets are emptied first so that the picked course does not join the former selection.
  // CocherCours is called only when CoursExtrait does not already report the course.
  if (!CoursExtrait(*choisi)) CocherCours(*choisi, true);
  TCardinalDynArray famille = CreerTableauCardinaux({*choisi});
  if (p.Actualiser) p.Actualiser(famille);
  if (p.AfficherFicheCours) p.AfficherFicheCours();
}

bool SaisirEffectifDansListe(QWidget* liste, const QRect& cellule, uint32_t& effectif) {
  // A head-count of 0 opens as a blank field. Nine characters are accepted at most, so the largest
  // number typed, 999999999, fits in 32 bits; effectif is untouched if the entry is cancelled.
  QString texte = effectif ? QString::number(effectif) : QString();
  if (!SaisirTexteDansListe(liste, cellule, texte, 9)) return false;
  effectif = EffectifDepuisTexte(texte.toStdString());
  return true;
}

TFicheSaisieEffectifCours::TFicheSaisieEffectifCours(QWidget* parent)
    : TQLSkinFormArrondie(parent, Q(CleTitreAffectation), ServicesApplicationToolkit().GetSkinData(1)) {
  PreparerFicheDialogue(*this, "FicheSaisieEffectifCours");
  auto* colonne = new QVBoxLayout(Client());
  auto* ligne = new QHBoxLayout;
  auto* aide = Nomme(new QLabel(Q(CleNouvelEffectif), Client()), "MsgAide");
  panneau_ = Nomme(new QLabel("-", Client()), "PanelSaisieEffectif");
  QFont police("Arial");
  police.setBold(true);
  panneau_->setFont(police);
  panneau_->setFrameShape(QFrame::Panel);
  panneau_->setMinimumWidth(50);
  panneau_->setAlignment(Qt::AlignCenter);
  // A QLabel has no clicked signal, so its mouse events are caught by eventFilter below; without
  // this line the head-count could not be edited.
  panneau_->installEventFilter(this);
  ligne->addWidget(aide);
  ligne->addWidget(panneau_);
  colonne->addLayout(ligne);
  auto* boutons = new QHBoxLayout;
  annuler_ = Nomme(new QPushButton(Q(CleAnnuler), Client()), "BtnAnnuler");
  valider_ = Nomme(new QPushButton(Q(CleValider), Client()), "BtnValider");
  boutons->addWidget(annuler_);
  boutons->addWidget(valider_);
  colonne->addLayout(boutons);
  // The code 1 is the one SaisirEffectifCours accepts; 2, or any other way of closing, counts as
  // cancelled.
  connect(valider_, &QPushButton::clicked, this, [this] { done(1); });
  connect(annuler_, &QPushButton::clicked, this, [this] { done(2); });
}

void TFicheSaisieEffectifCours::SetEffectif(uint32_t effectif) {
  effectif_ = effectif;
  // Zero is shown as a dash, while effectif_ keeps the number that Effectif returns: 0 gives "-",
  // 24 gives "24".
  panneau_->setText(effectif ? QString::number(effectif) : QString("-"));
}

void TFicheSaisieEffectifCours::SaisirDansPanneau(const QString& texte) {
  SetEffectif(EffectifDepuisTexte(texte.toStdString()));
  // With the focus on the confirm button, the user can validate from the keyboard right after
  // typing.
  valider_->setFocus();
}

bool TFicheSaisieEffectifCours::eventFilter(QObject* objet, QEvent* e) {
  if (objet == panneau_ && e->type() == QEvent::MouseButtonRelease) {
    QString texte = effectif_ ? QString::number(effectif_) : QString();
    // The panel itself is the cell being edited, and a cancelled entry leaves the head-count as it
    // was.
    if (SaisirTexteDansListe(panneau_, panneau_->rect(), texte, 9)) SaisirDansPanneau(texte);
    // True ends the handling of the release whether or not a number was entered; other events go
    // on to the base class.
    return true;
  }
  return TQLSkinFormArrondie::eventFilter(objet, e);
}

bool SaisirEffectifCours(uint32_t& effectif) {
  TFicheSaisieEffectifCours fiche;
  // The dialog starts from the caller's value. ChangerPropriete passes 0, so the command opens on
  // the dash, and confirming without typing returns 0.
  fiche.SetEffectif(effectif);
  if (fiche.exec() != 1) return false;
  effectif = fiche.Effectif();
  return true;
}

}  // namespace vt
