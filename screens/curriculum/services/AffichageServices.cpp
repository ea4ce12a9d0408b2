#include "screens/curriculum/services/AffichageServices.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "base/parametres/ParametresUtilisateur.h"
#include "base/temps/Jours.h"
#include "data/civilites/SupPonderation.h"
#include "data/matieres/SupMatiere.h"
#include "data/relations/RelationsCours.h"
#include "data/ressources/AccesRessources.h"
#include "data/textes/TextesRessources.h"
#include "database/xi/Xi.h"
#include "domain/acces/AccesCours.h"
#include "domain/fiche/FicheCours.h"
#include "foundation/services/AvancerPatience.h"
#include "foundation/services/Patience.h"
#include "foundation/text/Textes.h"
#include "screens/courses/fiche/FenetreFicheCours.h"
#include "screens/courses/ressource/AffichageCoursRessource.h"
#include "screens/courses/ressource/rules/LignesCoursRessource.h"
#include "screens/curriculum/rules/FormatsPonderation.h"
#include "screens/curriculum/rules/TextesServices.h"
#include "data/familles/SupFamille.h"
#include "data/familles/SupSousFamille.h"
#include "foundation/serialisation/Proprietes.h"
#include "screens/resources/sheets/FicheFamille.h"
#include "ui/lists/columns/CatalogueColonnes.h"
#include "ui/lists/tabs/InfosListes.h"
#include "ui/lists/tabs/ObjetsAffichage.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/SkinPanelTitre.h"

namespace vt {

VT_TEXTE(EcrAffServicesDecomptesHoraires, "Décomptes horaires")
VT_TEXTE(EcrAffServicesPersonnalise, "Extraction personnalisée,")
VT_TEXTE(EcrAffServicesAPartirCoursExtraits, "à partir des cours extraits")
VT_TEXTE(EcrAffServicesAPartirTousCours, "à partir de tous les cours")
VT_TEXTE(SupConstCalcul_des_services_en_cours_9, "Calcul des services en cours...")
VT_TEXTE(EcrAffServicesHeuresPonderees, "Heures pondérées")
VT_TEXTE(EcrAffServicesHintTotal, "Total des heures placées, non placées et pondérées")
VT_TEXTE(EcrAffServicesHintTotal2, "Total des heures placées et non placées")
VT_TEXTE(EcrAffServicesHintEcart, "Écart entre le total et l'apport")
VT_TEXTE(EcrAffServicesPond, "Pondération")
VT_TEXTE(EcrAffServicesEcartP, "Écart P.")
VT_TEXTE(EcrAffServicesEcartPond, "Afficher l'écart dû à la pondération")
VT_TEXTE(EcrAffServicesPonderation, "Afficher la pondération")
VT_TEXTE(SupConstPermuter_les_colonnes_enseignant_et_dipl5, "Permuter les colonnes enseignant et diplôme")
VT_TEXTE(EcrAffServicesPermuterSurProf, "Permuter les colonnes matière et diplôme")
VT_TEXTE(EcrAffServicesPermuterSurClasse, "Permuter les colonnes matière et enseignant")
VT_TEXTE(SupConstDeploiement_en_cours4, "Déploiement en cours...")
VT_TEXTE(EcrAffServicesCumulerPar, "Cumuler par")
VT_TEXTE(EcrAffServicesRubriques, "rubriques")
VT_TEXTE(EcrAffServicesDetailDesCours, "détail des cours")
VT_TEXTE(EcrAffServicesSansEnseignant, "Sans enseignant")
VT_TEXTE(EcrAffServicesSansDiplome, "Sans diplôme")
VT_TEXTE(EcrAffServicesSansSalle, "Sans salle")
VT_TEXTE(EcrAffServicesNonPlaces, "Non placés")
VT_TEXTE(EcrAffServicesSurOuvres, "Hors fériés")
VT_TEXTE(EcrAffServicesSurFeries, "Fériés")
VT_TEXTE(EcrAffServicesTotal, "Total")
VT_TEXTE(EcrAffServicesRubrique, "Rubrique")
VT_TEXTE(EcrAffServicesLabelTotaux, "Totaux : ")
VT_TEXTE(EcrParametresListesPreferencesServicesMatieres, "Préférences des services par matière")
VT_TEXTE(EcrParametresListesPreferencesServicesEnseignants, "Préférences des services par enseignant")
VT_TEXTE(EcrParametresListesPreferencesServicesDiplomes, "Préférences des services par diplôme")
VT_TEXTE(EcrParametresListesPreferencesServicesSalles, "Préférences des services par salle")
VT_TEXTE(EcrParamServicesUnqtDesCoursExtraits, "Calculer uniquement à partir des cours extraits")
VT_TEXTE(EcrParamServicesNePasAfficherSansRubriquesMatiere, "Afficher les matières sans rubrique")
VT_TEXTE(EcrParamServicesNePasAfficherSansRubriquesProfesseur, "Afficher les enseignants sans rubrique")
VT_TEXTE(EcrParamServicesNePasAfficherSansRubriquesClasse, "Afficher les diplômes sans rubrique")
VT_TEXTE(EcrParamServicesNePasAfficherSansRubriquesSalle, "Afficher les salles sans rubrique")
VT_TEXTE(EcrParamServicesSansColonneMatiere, "Afficher la colonne des matières")
// Keys whose texts other screens already give.
inline const TChaineRessource Services_SupConstAu{"SupConstAu", "au"};
inline const TChaineRessource Services_SupConstFermer{"SupConstFermer", "Fermer"};
inline const TChaineRessource Services_SupConstPreferencesDeCalcul{"SupConstPreferencesDeCalcul",
                                                                   "Préférences de calcul"};
inline const TChaineRessource Services_SupConstPreferencesDAffichage{"SupConstPreferencesDAffichage",
                                                                     "Préférences d'affichage"};
inline const TChaineRessource Services_SupConstComptabiliserCoursNonPlaces{"SupConstComptabiliserCoursNonPlaces",
                                                                           "Comptabiliser les cours non placés"};
inline const TChaineRessource Services_SupConstComptabiliserJoursFeries{"SupConstComptabiliser_les_jours_fériés6",
                                                                        "Comptabiliser les jours fériés"};
inline const TChaineRessource Services_SupConstSansRubrique{"SupConstSans_rubrique2", "Sans rubrique"};
inline const TChaineRessource Services_SupConstMatiereMin{"SupConstMatiereMin", "matière"};
inline const TChaineRessource Services_SupConstEnseignantMin{"SupConstEnseignantMin", "enseignant"};
inline const TChaineRessource Services_SupConstDiplome1{"SupConstDiplome1", "diplôme"};
inline const TChaineRessource Services_SupConstSalle{"SupConstSalle", "salle"};
inline const TChaineRessource Services_SupConstMatiere{"SupConstMatière2", "Matière"};
inline const TChaineRessource Services_SupConstEnseignant{"SupConstEnseignant1", "Enseignant"};
inline const TChaineRessource Services_SupConstDiplome{"SupConstDiplome2", "Diplôme"};
inline const TChaineRessource Services_SupConstSalle1{"SupConstSalle1", "Salle"};
inline const TChaineRessource Services_SupConstPlaces{"SupConstPlacés2", "Placés"};
inline const TChaineRessource Services_SupConstApport{"SupConstApport1", "Apport"};
inline const TChaineRessource Services_SupConstEcart{"SupConstEcart1", "Ecart"};

using namespace services;

namespace {

TFicheAffichageServices* ficheServices = nullptr;
// The level shown of each view, kept for the run: rubric totals at first.
std::array<uint8_t, 4> niveauxServices{};

const TChaineRessource& TitreParametresServices(TModeServices m) {
  switch (m) {
    case MS_Matieres: return EcrParametresListesPreferencesServicesMatieres;
    case MS_Professeurs: return EcrParametresListesPreferencesServicesEnseignants;
    case MS_Diplomes: return EcrParametresListesPreferencesServicesDiplomes;
    case MS_Salles: return EcrParametresListesPreferencesServicesSalles;
  }
  return EcrParametresListesPreferencesServicesEnseignants;
}

// The grouping of each column position of the view: the user's column order
// when it was built, else the order of the catalogue's defaults.
std::array<uint8_t, 6> ColonnesDeLaVueServices(TModeServices m) {
  std::array<uint8_t, 6> c{};
  const auto& criteres = CriteresServices();
  for (size_t p = 1; p <= 5; ++p) c[p] = criteres[size_t(m) * 5 + p - 1];
  const bool construites = c[1] || c[2] || c[3];
  if (construites) return c;
  switch (m) {
    case MS_Matieres: return {0, CS_Famille, CS_Matiere, CS_Professeur, CS_Diplome, CS_Rien};
    case MS_Professeurs: return {0, CS_Famille, CS_Professeur, CS_Matiere, CS_Diplome, CS_Rien};
    case MS_Diplomes: return {0, CS_Famille, CS_Diplome, CS_Matiere, CS_Professeur, CS_Rien};
    case MS_Salles: return {0, CS_Famille, CS_Salle, CS_Matiere, CS_Professeur, CS_Diplome};
  }
  return c;
}

TypeGenreRessource GenreDuCritereServices(uint8_t critere) {
  switch (critere) {
    case CS_Professeur: return TypeGenreRessource::Professeur;
    case CS_Salle: return TypeGenreRessource::Salle;
    default: return TypeGenreRessource::Classe;
  }
}

// The course's resources of the criterion's kind, by name.
QString RessourcesDuCoursServices(uint32_t cours, uint8_t critere) {
  TCardinalDynArray relations;
  TRelationCours::RelationsDuCours(cours, relations);
  QStringList noms;
  const TypeGenreRessource genre = GenreDuCritereServices(critere);
  for (uint32_t n : relations) {
    TypeRelationCoursXi l{};
    if (!TRelationCours::Lire(n, l)) continue;
    const TypeGenreRessource g = l.genre;
    const bool retenu = genre == TypeGenreRessource::Classe
                            ? g == TypeGenreRessource::Classe || g == TypeGenreRessource::TD ||
                                  g == TypeGenreRessource::Option || g == TypeGenreRessource::Groupe
                            : g == genre;
    if (!retenu) continue;
    const QString nom = QString::fromStdString(NomRessource(uint32_t(l.ressource)));
    if (!noms.contains(nom)) noms << nom;
  }
  return noms.join(", ");
}

QColor CouleurNiveauServices(uint32_t niveau) {
  static const QColor couleurs[3] = {QColor(0x31, 0x58, 0x9C), QColor(0xA9, 0xC4, 0xEB), QColor(0xD3, 0xE1, 0xF5)};
  return couleurs[std::min<uint32_t>(niveau, 2)];
}

bool ContinueServices(const TypeDomaineHebdomadaire& d) {
  // One unbroken run of weeks: the bits above the lowest form a single block.
  const uint64_t s = d.Semaines();
  if (!s) return true;
  const uint64_t bas = s & (~s + 1);
  return ((s + bas) & s) == 0;
}

}  // namespace

TFicheAffichageServices* TFicheAffichageServices::Instance() { return ficheServices; }

TModeServices TFicheAffichageServices::ModeDeOnglet(const std::string& onglet) {
  if (onglet == "MATIERES") return MS_Matieres;
  if (onglet == "CLASSES") return MS_Diplomes;
  if (onglet == "SALLES") return MS_Salles;
  return MS_Professeurs;
}

TFicheAffichageServices::TFicheAffichageServices(QWidget* parent, std::string onglet)
    : QWidget(parent), onglet_(std::move(onglet)) {
  ficheServices = this;
  setObjectName(QStringLiteral("FicheAffichageServices"));
  titre_ = new TQLSkinPanelTitre(this);
  titre_->setFixedHeight(24);
  comboDebut_ = new QComboBox(this);
  comboDebut_->setObjectName(QStringLiteral("ComboDateDebut"));
  comboDebut_->setMaxVisibleItems(7);
  comboFin_ = new QComboBox(this);
  comboFin_->setObjectName(QStringLiteral("ComboDateFin"));
  comboFin_->setMaxVisibleItems(7);
  connect(comboDebut_, &QComboBox::activated, this, [this](int i) { ChoisirJourDebut(i); });
  connect(comboFin_, &QComboBox::activated, this, [this](int i) { ChoisirJourFin(i); });
  labelAu_ = new QLabel(Q(Services_SupConstAu), this);
  labelDetail_ = new QLabel(this);
  labelDetail_->setObjectName(QStringLiteral("LabelDetail"));
  parametres_ = new QToolButton(this);
  parametres_->setText(QStringLiteral("..."));
  parametres_->setObjectName(QStringLiteral("BoutonParametres"));
  parametres_->setFixedSize(20, 20);
  connect(parametres_, &QToolButton::clicked, this, [this] { OuvrirParametres(); });
  niveaux_ = CreerBoutonsNiveaux(this, 4, [this](int n) { CliquerNiveau(n); });
  boutonInverser_ = new QToolButton(this);
  boutonInverser_->setObjectName(QStringLiteral("BoutonInverser"));
  boutonInverser_->setText(QStringLiteral("⇄"));
  boutonInverser_->setFixedSize(21, 21);
  connect(boutonInverser_, &QToolButton::clicked, this, [this] { Inverser(); });
  boutonPonderation_ = new QToolButton(this);
  boutonPonderation_->setObjectName(QStringLiteral("BoutonPonderation"));
  boutonPonderation_->setText(QStringLiteral("▾"));
  boutonPonderation_->setFixedSize(15, 15);
  connect(boutonPonderation_, &QToolButton::clicked, this, [this] {
    QMenu menu(this);
    menu.addAction(Q(EcrAffServicesEcartPond), this, [this] { ChoisirTextePonderation(false); });
    menu.addAction(Q(EcrAffServicesPonderation), this, [this] { ChoisirTextePonderation(true); });
    menu.exec(boutonPonderation_->mapToGlobal(QPoint(0, boutonPonderation_->height())));
  });
  boutonFamille_ = new QToolButton(this);
  boutonFamille_->setObjectName(QStringLiteral("BoutonFamille"));
  boutonFamille_->setText(QStringLiteral("▾"));
  boutonFamille_->setFixedSize(15, 15);
  connect(boutonFamille_, &QToolButton::clicked, this, [this] { OuvrirMenuFamille(); });
  liste_ = new QTableWidget(this);
  liste_->setObjectName(QStringLiteral("ListeServices"));
  PreparerTableDeLignes(liste_);
  connect(liste_, &QTableWidget::itemSelectionChanged, this, [this] {
    if (!remplissage_) SurSelection();
  });
  connect(liste_, &QTableWidget::cellDoubleClicked, this, [this](int ligne, int) { BasculerLigneAffichee(ligne); });
  labelTotaux_ = new QLabel(Q(EcrAffServicesLabelTotaux), this);
  totaux_ = new QTableWidget(this);
  totaux_->setObjectName(QStringLiteral("ListeTotaux"));
  totaux_->verticalHeader()->hide();
  totaux_->horizontalHeader()->hide();
  totaux_->setSelectionMode(QAbstractItemView::NoSelection);
  totaux_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  totaux_->setRowCount(1);
  totaux_->verticalHeader()->setDefaultSectionSize(19);
  DefinirVue();
}

TFicheAffichageServices::~TFicheAffichageServices() {
  if (ficheServices == this) ficheServices = nullptr;
}

QSize TFicheAffichageServices::CalculerDimensions(TClasseTaille, const QRect& disponible, bool& sansSeparateur) {
  sansSeparateur = true;
  return disponible.size();
}

void TFicheAffichageServices::Disposer(TClasseTaille, const QRect&, const QRect& zone) {
  setGeometry(zone);
  DisposerElements();
}

void TFicheAffichageServices::DefinirVue() {
  // Each tab has its own display: while tabs switch, the current tab may
  // still be the one left.
  const auto& onglet = PortAffichageCourant().NomOngletCourant;
  vue_.Mode = ModeDeOnglet(!onglet_.empty() ? onglet_ : onglet ? onglet() : std::string());
  vue_.AvecColonneMatiere = ParametresUtilisateur().SansColonneMatiere();
  vue_.Colonnes = ColonnesDeLaVueServices(vue_.Mode);
  vue_.NiveauAffiche = niveauxServices[vue_.Mode];
}

void TFicheAffichageServices::Afficher() {
  ficheServices = this;
  DefinirVue();
  affiche_ = true;
  DeclarerColonnes();
}

void TFicheAffichageServices::Masquer() {
  affiche_ = false;
  MasquerFicheCours();
}

void TFicheAffichageServices::Actualiser(int32_t) {
  if (!affiche_) return;
  Recalculer();
}

void TFicheAffichageServices::Recalculer() {
  DefinirVue();
  coursSelectionnes_.clear();
  DeclarerColonnes();
  RemplirPeriode();
  Calculer();
}

void TFicheAffichageServices::DeclarerColonnes() {
  using C = TColonne;
  const auto& p = ParametresUtilisateur();
  colonnes_.clear();
  colonnes_.push_back(C::Rubrique);
  // The grouping columns in the view's order.
  for (size_t pos = 2; pos <= 5; ++pos) switch (vue_.Colonnes[pos]) {
      case CS_Matiere:
        if (vue_.Mode != MS_Matieres || vue_.AvecColonneMatiere) colonnes_.push_back(C::Matiere);
        break;
      case CS_Professeur: colonnes_.push_back(C::Professeur); break;
      case CS_Diplome: colonnes_.push_back(C::Diplome); break;
      case CS_Salle: colonnes_.push_back(C::Salle); break;
      default: break;
    }
  if (p.ComptabiliserJoursFeries() && vue_.Mode != MS_Salles) {
    colonnes_.push_back(C::HorsFeries);
    colonnes_.push_back(C::SurFeries);
  } else {
    colonnes_.push_back(C::Placee);
  }
  if (p.CompterCoursNonPlaces()) colonnes_.push_back(C::NonPlacee);
  if (vue_.Mode == MS_Matieres || vue_.Mode == MS_Professeurs) colonnes_.push_back(C::Ponderee);
  colonnes_.push_back(C::Totale);
  if (vue_.Mode == MS_Professeurs) {
    colonnes_.push_back(C::Apport);
    colonnes_.push_back(C::EcartApport);
  }
  liste_->clear();
  liste_->setColumnCount(int(colonnes_.size()));
  QStringList titres;
  for (TColonne c : colonnes_) titres << TitreColonne(c);
  liste_->setHorizontalHeaderLabels(titres);
  for (int k = 0; k < int(colonnes_.size()); ++k)
    liste_->setColumnWidth(k, colonnes_[size_t(k)] == C::Placee ? 150 : k < 4 ? 140 : 75);
  const bool enseignants = vue_.Mode == MS_Professeurs;
  totaux_->setVisible(enseignants);
  labelTotaux_->setVisible(enseignants);
  boutonPonderation_->setVisible(enseignants);
  boutonFamille_->setVisible(NombreFamillesDuGenre(GenreFamilleRubriques(vue_.Mode)) > 0);
  switch (vue_.Mode) {
    case MS_Matieres:
    case MS_Salles: boutonInverser_->setToolTip(Q(SupConstPermuter_les_colonnes_enseignant_et_dipl5)); break;
    case MS_Professeurs: boutonInverser_->setToolTip(Q(EcrAffServicesPermuterSurProf)); break;
    case MS_Diplomes: boutonInverser_->setToolTip(Q(EcrAffServicesPermuterSurClasse)); break;
  }
  parametres_->setToolTip(Q(TitreParametresServices(vue_.Mode)));
  // The level hints name the groupings down to the courses.
  QStringList noms{Q(EcrAffServicesRubriques)};
  for (size_t pos = 2; pos <= 3; ++pos) switch (vue_.Colonnes[pos]) {
      case CS_Matiere: noms << Q(Services_SupConstMatiereMin); break;
      case CS_Professeur: noms << Q(Services_SupConstEnseignantMin); break;
      case CS_Diplome: noms << Q(Services_SupConstDiplome1); break;
      case CS_Salle: noms << Q(Services_SupConstSalle); break;
      default: break;
    }
  noms << Q(EcrAffServicesDetailDesCours);
  const QList<QToolButton*> boutons = niveaux_->findChildren<QToolButton*>();
  for (int n = 0; n < boutons.size(); ++n)
    boutons[n]->setToolTip(Q(EcrAffServicesCumulerPar) + " " + QStringList(noms.mid(0, n + 1)).join(" / "));
  DisposerElements();
}

QString TFicheAffichageServices::TitreColonne(TColonne c) const {
  switch (c) {
    case TColonne::Rubrique: return Q(EcrAffServicesRubrique);
    case TColonne::Matiere: return Q(Services_SupConstMatiere);
    case TColonne::Professeur: return Q(Services_SupConstEnseignant);
    case TColonne::Diplome: return Q(Services_SupConstDiplome);
    case TColonne::Salle: return Q(Services_SupConstSalle1);
    case TColonne::Placee: return Q(Services_SupConstPlaces);
    case TColonne::HorsFeries: return Q(Services_SupConstPlaces) + "\n" + Q(EcrAffServicesSurOuvres);
    case TColonne::SurFeries: return Q(Services_SupConstPlaces) + "\n" + Q(EcrAffServicesSurFeries);
    case TColonne::NonPlacee: return Q(EcrAffServicesNonPlaces);
    case TColonne::Ponderee: return textePonderation_ ? Q(EcrAffServicesPond) : Q(EcrAffServicesEcartP);
    case TColonne::Totale: return Q(EcrAffServicesTotal);
    case TColonne::Apport: return Q(Services_SupConstApport);
    case TColonne::EcartApport: return Q(Services_SupConstApport) + "\n" + Q(Services_SupConstEcart);
  }
  return {};
}

void TFicheAffichageServices::RemplirPeriode() {
  semaines_.clear();
  const uint64_t ouvrees = ParametresUtilisateur().SemainesSelectionnees().Semaines() & MasqueSemainesServices;
  for (int32_t w = 1; w <= 52; ++w)
    if ((ouvrees >> w) & 1u) semaines_.push_back(w);
  const int32_t jours = TTempsVT::JoursOuvres().Nombre();
  const bool avecSemaines = !semaines_.empty() && jours > 0;
  comboDebut_->setEnabled(avecSemaines);
  comboFin_->setEnabled(avecSemaines);
  labelAu_->setText(ContinueServices(ParametresUtilisateur().SemainesSelectionnees()) ? Q(Services_SupConstAu)
                                                                               : QStringLiteral("-"));
  if (!avecSemaines) {
    comboDebut_->clear();
    comboFin_->clear();
    return;
  }
  RemplirJoursPeriode(comboDebut_, comboFin_, semaines_.front(), semaines_.back());
  // The weekday of the stored dates, else the first and the last working day.
  TypePeriodes periodes = ParametresUtilisateur().DatesPeriodes();
  TypePeriode& p = periodes[size_t(vue_.Mode)];
  // The stored date's weekday among the working days; the last one when it
  // is not a working day any more.
  const auto rang = [&](TDateTime date, int32_t semaine, int32_t defaut) {
    if (date == 0) return defaut;
    const int32_t jour = TJourVT::JourDeLaDate(date);
    for (int32_t j = 0; j < jours; ++j)
      if (TJourVT::JourDeLaDate(DateJourPeriode(semaine, j)) == jour) return j;
    return jours - 1;
  };
  const int32_t debut = rang(p.debut, semaines_.front(), 0);
  int32_t fin = rang(p.fin, semaines_.back(), jours - 1);
  p.debut = DateJourPeriode(semaines_.front(), debut);
  p.fin = DateJourPeriode(semaines_.back(), fin);
  if (p.debut > p.fin) {
    p.fin = p.debut;
    fin = debut;
  }
  comboDebut_->setCurrentIndex(debut);
  comboFin_->setCurrentIndex(std::clamp(fin, 0, comboFin_->count() - 1));
  if (!(periodes == ParametresUtilisateur().DatesPeriodes())) ParametresUtilisateur().DefinirDatesPeriodes(periodes);
}

void TFicheAffichageServices::ChoisirJourDebut(int32_t indice) {
  if (semaines_.empty()) return;
  TypePeriodes periodes = ParametresUtilisateur().DatesPeriodes();
  TypePeriode& p = periodes[size_t(vue_.Mode)];
  p.debut = DateJourPeriode(semaines_.front(), indice);
  // A start after the end takes the end's place.
  if (p.fin != 0 && p.debut > p.fin) p.debut = p.fin;
  ParametresUtilisateur().DefinirDatesPeriodes(periodes);
  RemplirPeriode();
  Calculer();
}

void TFicheAffichageServices::ChoisirJourFin(int32_t indice) {
  if (semaines_.empty()) return;
  TypePeriodes periodes = ParametresUtilisateur().DatesPeriodes();
  TypePeriode& p = periodes[size_t(vue_.Mode)];
  p.fin = DateJourPeriode(semaines_.back(), indice);
  if (p.fin < p.debut) p.fin = p.debut;
  ParametresUtilisateur().DefinirDatesPeriodes(periodes);
  RemplirPeriode();
  Calculer();
}

void TFicheAffichageServices::Calculer() {
  const auto& u = ParametresUtilisateur();
  TParametresCalculServices p;
  p.Vue = vue_;
  const TypePeriode periode = u.DatesPeriodes()[size_t(vue_.Mode)];
  p.Debut = periode.debut;
  p.Fin = periode.fin;
  p.SemainesCourantes = u.SemainesSelectionnees().Semaines();
  p.ComptabiliserFeries = u.ComptabiliserJoursFeries() && vue_.Mode != MS_Salles;
  p.CompterNonPlaces = u.CompterCoursNonPlaces();
  p.SansRubriqueAffichee = u.PasSansRubrique();
  p.RangFamilleRubriques = FamilleRubriquesDuGenre()[GenreFamilleRubriques(vue_.Mode)];
  p.GenreRubriquesEnseignants = ChoixColonnesFamilles();
  p.LimiterAuxRessourcesVisibles = LimiterAuxRessourcesVisibles();
  // "Extracted courses only" is the display's own request, replayed first.
  DemandesServices().DefinirUniquementExtraits(u.UniquementCoursExtraits());
  p.Demandes = &DemandesServices().Liste();
  // The wait window's interrupt button stops the walk at the next course.
  bool interruption = false;
  uint32_t compte = 0;
  p.Interrompre = [&] {
    if (++compte % 256 == 0) AvancerPatience();
    return interruption;
  };
  liste_->setVisible(false);
  PatienterImp(
      SupConstCalcul_des_services_en_cours_9.Texte(),
      [&] { resultat_ = std::make_unique<TResultatServices>(CalculerServices(p)); }, false, true,
      [&] { interruption = true; });
  interrompu_ = resultat_ && resultat_->Interrompu;
  if (interrompu_) return;
  liste_->setVisible(true);
  ActualiserTitre();
  RemplirListe();
}

QMenu* TFicheAffichageServices::MenuFamille() {
  // Rebuilt at each opening: the families may have changed since.
  auto* menu = new QMenu(this);
  menu->setObjectName(QStringLiteral("PopupFamille"));
  menu->setAttribute(Qt::WA_DeleteOnClose);
  const TypeGenreFamilles genre = GenreFamilleRubriques(vue_.Mode);
  TPossede<TArrayOfNumero> familles(TArrayOfNumero::Create(false, false));
  FamillesDuGenre(genre, familles.get());
  for (int32_t i = 0; i < familles->GetNombreElements(); ++i) {
    const uint32_t rang = uint32_t(i) + 1;
    QAction* a = menu->addAction(QString::fromStdString(NomFamille(familles->Element(i))), this,
                                 [this, genre, rang] { ChoisirFamilleRubriques(genre, rang); });
    a->setCheckable(true);
    a->setChecked(FamilleRubriquesDuGenre()[genre] == rang);
  }
  return menu;
}

void TFicheAffichageServices::OuvrirMenuFamille() {
  QMenu* menu = MenuFamille();
  if (menu->isEmpty()) {
    delete menu;
    return;
  }
  menu->popup(boutonFamille_->mapToGlobal(QPoint(0, boutonFamille_->height())));
}

void TFicheAffichageServices::ChoisirFamilleRubriques(TypeGenreFamilles genre, uint32_t rang) {
  FamilleRubriquesDuGenre()[genre] = rang;
  Recalculer();
}

void TFicheAffichageServices::ActualiserTitre() {
  const auto& u = ParametresUtilisateur();
  titre_->SetCaption(Q(EcrAffServicesDecomptesHoraires));
  labelDetail_->setText((u.UniquementCoursExtraits() ? Q(EcrAffServicesAPartirCoursExtraits)
                                                     : Q(EcrAffServicesAPartirTousCours)));
}

QString TFicheAffichageServices::LibelleGroupement(const TLigneService& l, TCritereService critere) const {
  const TypeGenreRessource genreLigne = GenreRessourceDesLignes(vue_);
  switch (critere) {
    case CS_Famille:
      return l.RangRubrique ? QString::fromStdString(NomRubriqueDuRang(l.RangRubrique)) : Q(Services_SupConstSansRubrique);
    case CS_Matiere: {
      const uint32_t m = MatiereDuRang(l.RangMatiere);
      TypeMatiereXi x{};
      return m && TMatiere::Lire(m, x) ? QString::fromStdString(x.Libelle.Texte()) : QString();
    }
    case CS_Professeur:
    case CS_Diplome:
    case CS_Salle:
      if (GenreDuCritereServices(critere) == genreLigne ||
          (genreLigne == TypeGenreRessource::Classe && critere == CS_Diplome)) {
        if (l.RangRessource) return QString::fromStdString(NomRessource(RessourceDuRang(l.RangRessource)));
        switch (critere) {
          case CS_Professeur: return Q(EcrAffServicesSansEnseignant);
          case CS_Salle: return Q(EcrAffServicesSansSalle);
          default: return Q(EcrAffServicesSansDiplome);
        }
      }
      return l.Cours ? RessourcesDuCoursServices(l.Cours, critere) : QString();
    default: return {};
  }
}

TCritereService TFicheAffichageServices::CritereDeColonne(TColonne c) const {
  switch (c) {
    case TColonne::Rubrique: return CS_Famille;
    case TColonne::Matiere: return CS_Matiere;
    case TColonne::Professeur: return CS_Professeur;
    case TColonne::Diplome: return CS_Diplome;
    case TColonne::Salle: return CS_Salle;
    default: return CS_Rien;
  }
}

QString TFicheAffichageServices::TexteCellule(const TLigneService& l, int32_t colonne) const {
  if (colonne < 0 || size_t(colonne) >= colonnes_.size()) return {};
  const TColonne c = colonnes_[size_t(colonne)];
  const auto duree = [](std::optional<int64_t> v) {
    return v ? QString::fromStdString(TexteDureeSecondes(*v)) : QString();
  };
  if (const TCritereService critere = CritereDeColonne(c); critere != CS_Rien) {
    // A grouping column shows from its own level down: a total line of level
    // n fills the first n + 1 columns.
    if (l.Niveau < 3 && uint32_t(colonne) > l.Niveau) return {};
    return LibelleGroupement(l, critere);
  }
  switch (c) {
    case TColonne::Placee: return duree(FigureService(l, FS_Placee));
    case TColonne::HorsFeries: return duree(FigureService(l, FS_HorsFeries));
    case TColonne::SurFeries: return duree(FigureService(l, FS_SurFeries));
    case TColonne::NonPlacee: return duree(FigureService(l, FS_NonPlacee));
    case TColonne::Ponderee:
      if (textePonderation_ && l.Cours) {
        TypePonderationXi p{};
        return XiPonderation && XiLireDans(XiPonderation, l.Ponderation, &p)
                   ? QString::fromStdString(FormaterPonderation(p.Valeur, 0))
                   : QString();
      }
      return duree(FigureService(l, FS_Ponderee));
    case TColonne::Totale: return duree(FigureService(l, FS_Totale));
    case TColonne::Apport: {
      const auto v = FigureService(l, FS_Apport);
      return v ? QString::fromStdString(TexteApport(*v, TexteDureeSecondes)) : QString();
    }
    case TColonne::EcartApport: return duree(FigureService(l, FS_EcartApport));
    default: return {};
  }
}

void TFicheAffichageServices::RemplirListe() {
  const TLignesServices* lignes = Lignes();
  affichees_.clear();
  if (lignes)
    for (uint32_t n : lignes->Ordre())
      if (lignes->Ligne(n).Visible) affichees_.push_back(n);
  remplissage_ = true;
  liste_->clearSelection();
  liste_->setRowCount(int(affichees_.size()));
  for (size_t i = 0; i < affichees_.size(); ++i) {
    const TLigneService& l = lignes->Ligne(affichees_[i]);
    for (int k = 0; k < int(colonnes_.size()); ++k) {
      auto* item = new QTableWidgetItem(TexteCellule(l, k));
      if (CritereDeColonne(colonnes_[size_t(k)]) == CS_Rien)
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      QFont f = liste_->font();
      f.setBold(l.Niveau < 3);
      item->setFont(f);
      // A total line is painted from its own column on; left of it grey.
      if (l.Niveau < 3 && uint32_t(k) >= l.Niveau) item->setBackground(CouleurNiveauServices(l.Niveau));
      if (l.Niveau == 0)
        item->setForeground(Qt::white);
      else if (uint32_t(k) < std::min<uint32_t>(l.Niveau, 3))
        item->setForeground(Qt::gray);
      if (colonnes_[size_t(k)] == TColonne::Ponderee && textePonderation_ && l.Cours) item->setForeground(Qt::red);
      liste_->setItem(int(i), k, item);
    }
  }
  remplissage_ = false;
  RemplirTotaux();
  SelectionnerLignesDesCours();
  DisposerElements();
}

void TFicheAffichageServices::RemplirTotaux() {
  if (vue_.Mode != MS_Professeurs || !resultat_) return;
  const TTotauxGeneraux& t = resultat_->Lignes.Totaux();
  const bool feries = ParametresUtilisateur().ComptabiliserJoursFeries();
  std::vector<std::pair<QString, TTotalGeneral>> cellules;
  cellules.emplace_back(Q(Services_SupConstPlaces), TG_Placee);
  if (feries) cellules.emplace_back(Q(EcrAffServicesSurFeries), TG_SurFeries);
  if (ParametresUtilisateur().CompterCoursNonPlaces()) cellules.emplace_back(Q(EcrAffServicesNonPlaces), TG_NonPlacee);
  cellules.emplace_back(Q(EcrAffServicesEcartP), TG_Ponderation);
  cellules.emplace_back(Q(EcrAffServicesTotal), TG_Total);
  cellules.emplace_back(Q(Services_SupConstApport), TG_Apport);
  cellules.emplace_back(Q(Services_SupConstEcart), TG_Ecart);
  totaux_->setColumnCount(int(cellules.size()));
  for (int k = 0; k < int(cellules.size()); ++k) {
    const auto v = TotalGeneral(t, cellules[size_t(k)].second, feries);
    auto* item = new QTableWidgetItem(cellules[size_t(k)].first + " " +
                                      (v ? QString::fromStdString(TexteDureeSecondes(*v)) : QString()));
    item->setForeground(Qt::white);
    item->setBackground(CouleurNiveauServices(0));
    totaux_->setItem(0, k, item);
    totaux_->setColumnWidth(k, 130);
  }
}

void TFicheAffichageServices::SurSelection() {
  MasquerFicheCours();
  coursSelectionnes_.clear();
  const TLignesServices* lignes = Lignes();
  if (!lignes) return;
  for (const QModelIndex& i : liste_->selectionModel()->selectedRows()) {
    const size_t n = size_t(i.row());
    if (n < affichees_.size())
      if (const uint32_t c = lignes->Ligne(affichees_[n]).Cours; c && TCours::Existe(c)) coursSelectionnes_.insert(c);
  }
  FicheCours().Initialiser(ParametresUtilisateur().SemainesSelectionnees());
  for (uint32_t c : coursSelectionnes_) FicheCours().ChargerCours(c, true, false);
  if (!coursSelectionnes_.empty()) AfficherFicheCours(true);
  SelectionnerLignesDesCours();
}

void TFicheAffichageServices::SelectionnerLignesDesCours() {
  const TLignesServices* lignes = Lignes();
  if (!lignes) return;
  remplissage_ = true;
  for (size_t i = 0; i < affichees_.size(); ++i)
    if (const uint32_t c = lignes->Ligne(affichees_[i]).Cours; c && coursSelectionnes_.count(c))
      liste_->selectionModel()->select(liste_->model()->index(int(i), 0),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
  remplissage_ = false;
}

void TFicheAffichageServices::CliquerNiveau(int32_t bouton) {
  if (!resultat_) return;
  const uint8_t niveau = uint8_t(std::clamp(bouton - 1, 0, 3));
  Patienter(SupConstDeploiement_en_cours4.Texte(), [&] { resultat_->Lignes.AfficherNiveau(niveau); });
  niveauxServices[vue_.Mode] = niveau;
  vue_.NiveauAffiche = niveau;
  coursSelectionnes_.clear();
  MasquerFicheCours();
  FicheCours().Initialiser(ParametresUtilisateur().SemainesSelectionnees());
  RemplirListe();
}

void TFicheAffichageServices::BasculerLigneAffichee(int32_t ligneAffichee) {
  if (!resultat_ || ligneAffichee < 0 || size_t(ligneAffichee) >= affichees_.size()) return;
  const uint32_t n = affichees_[size_t(ligneAffichee)];
  TLignesServices& lignes = resultat_->Lignes;
  if (lignes.Ligne(n).Niveau >= 3) return;
  // Folded when the next line shown is one of its children.
  const bool deploye = size_t(ligneAffichee) + 1 < affichees_.size() &&
                       lignes.Ligne(affichees_[size_t(ligneAffichee) + 1]).LigneParente == n;
  lignes.BasculerLigne(n, !deploye);
  coursSelectionnes_.clear();
  RemplirListe();
}

void TFicheAffichageServices::Inverser() {
  // The two deepest groupings change places (positions 4 and 5 in the rooms
  // view, 3 and 4 in the others).
  const size_t a = vue_.Mode == MS_Salles ? 4 : 3;
  auto& criteres = CriteresServices();
  std::array<uint8_t, 6> c = vue_.Colonnes;
  std::swap(c[a], c[a + 1]);
  for (size_t pos = 1; pos <= 5; ++pos) criteres[size_t(vue_.Mode) * 5 + pos - 1] = c[pos];
  coursSelectionnes_.clear();
  MasquerFicheCours();
  Recalculer();
}

void TFicheAffichageServices::ChoisirTextePonderation(bool texte) {
  if (textePonderation_ == texte) return;
  textePonderation_ = texte;
  DeclarerColonnes();
  RemplirListe();
}

void TFicheAffichageServices::OuvrirParametres() {
  {
    TFicheParamServices dialogue(vue_.Mode, this);
    dialogue.exec();
  }
  Recalculer();
}

void TFicheAffichageServices::DisposerElements() {
  const int32_t h = titre_->height();
  const int32_t l = width();
  titre_->setGeometry(0, 0, l, h);
  const int32_t gauche = 190;
  comboDebut_->setGeometry(gauche, 2, 200, 20);
  labelAu_->setGeometry(comboDebut_->x() + 205, 2, 20, 20);
  comboFin_->setGeometry(labelAu_->x() + 25, 2, 200, 20);
  labelDetail_->setGeometry(comboFin_->x() + 205, 2, std::max(l - 40 - (comboFin_->x() + 205), 10), 20);
  parametres_->setGeometry(std::max(l - 24, 0), 2, 20, 20);
  for (QWidget* w : std::initializer_list<QWidget*>{comboDebut_, comboFin_, labelAu_, labelDetail_, parametres_})
    w->raise();
  int32_t haut = h + 3;
  niveaux_->setGeometry(2, haut, 120, 18);
  haut += 20;
  const bool totaux = vue_.Mode == MS_Professeurs;
  const int32_t basTotaux = totaux ? 24 : 0;
  liste_->setGeometry(1, haut, std::max(l - 3, 1), std::max(height() - haut - 4 - basTotaux, 1));
  if (totaux) {
    labelTotaux_->setGeometry(4, liste_->y() + liste_->height() + 2, 60, 21);
    totaux_->setGeometry(66, liste_->y() + liste_->height() + 1, std::max(l - 70, 1), 22);
  }
  // The swap button between the two deepest grouping columns.
  const int groupement = vue_.Mode == MS_Salles ? 3 : 2;
  if (groupement + 1 < liste_->columnCount()) {
    const int x = liste_->x() + liste_->horizontalHeader()->sectionViewportPosition(groupement + 1) - 15;
    boutonInverser_->setGeometry(x, liste_->y() + 12, 21, 21);
    boutonInverser_->raise();
  }
  // The family menu's button in the rubric column's header.
  if (liste_->columnCount() > 0) {
    boutonFamille_->setGeometry(liste_->x() + liste_->columnWidth(0) - 17, liste_->y() + 3, 15, 15);
    boutonFamille_->raise();
  }
  const auto p = std::find(colonnes_.begin(), colonnes_.end(), TColonne::Ponderee);
  if (p != colonnes_.end() && totaux) {
    const int k = int(p - colonnes_.begin());
    const int x = liste_->x() + liste_->horizontalHeader()->sectionViewportPosition(k) + liste_->columnWidth(k) - 17;
    boutonPonderation_->setGeometry(x, liste_->y() + 3, 15, 15);
    boutonPonderation_->raise();
  }
}

void TFicheAffichageServices::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  DisposerElements();
}

// ---- Parameters ------------------------------------------------------------------------------

TFicheParamServices::TFicheParamServices(TModeServices mode, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FicheParamServices"));
  setWindowTitle(Q(TitreParametresServices(mode)));
  auto& p = ParametresUtilisateur();
  auto* calcul = new QGroupBox(Q(Services_SupConstPreferencesDeCalcul), this);
  auto* c = new QVBoxLayout(calcul);
  c->setSpacing(2);
  nonPlaces_ = new QCheckBox(Q(Services_SupConstComptabiliserCoursNonPlaces), calcul);
  extraits_ = new QCheckBox(Q(EcrParamServicesUnqtDesCoursExtraits), calcul);
  feries_ = new QCheckBox(Q(Services_SupConstComptabiliserJoursFeries), calcul);
  nonPlaces_->setChecked(p.CompterCoursNonPlaces());
  extraits_->setChecked(p.UniquementCoursExtraits());
  feries_->setChecked(p.ComptabiliserJoursFeries());
  c->addWidget(nonPlaces_);
  c->addWidget(extraits_);
  // Holidays are not looked for in the rooms view.
  if (mode != MS_Salles) c->addWidget(feries_);
  else feries_->hide();
  auto* affichage = new QGroupBox(Q(Services_SupConstPreferencesDAffichage), this);
  auto* a = new QVBoxLayout(affichage);
  a->setSpacing(2);
  static const TChaineRessource* const sansRubrique[] = {
      &EcrParamServicesNePasAfficherSansRubriquesMatiere, &EcrParamServicesNePasAfficherSansRubriquesProfesseur,
      &EcrParamServicesNePasAfficherSansRubriquesClasse, &EcrParamServicesNePasAfficherSansRubriquesSalle};
  sansRubrique_ = new QCheckBox(Q(*sansRubrique[mode]), affichage);
  // Without a sub-family every line is without rubric: the box shows it.
  sansRubrique_->setChecked(ServicesSansRubriqueAffiches(mode, p.PasSansRubrique()));
  sansRubrique_->setEnabled(NombreSousFamillesDuGenre(GenreFamilleRubriques(mode)) > 0);
  a->addWidget(sansRubrique_);
  colonneMatiere_ = new QCheckBox(Q(EcrParamServicesSansColonneMatiere), affichage);
  colonneMatiere_->setChecked(p.SansColonneMatiere());
  if (mode == MS_Matieres) a->addWidget(colonneMatiere_);
  else colonneMatiere_->hide();
  // Each box writes its choice at once, as the user's other preferences.
  connect(nonPlaces_, &QCheckBox::toggled, this, [](bool v) { ParametresUtilisateur().DefinirCompterCoursNonPlaces(v); });
  connect(extraits_, &QCheckBox::toggled, this, [](bool v) { ParametresUtilisateur().DefinirUniquementCoursExtraits(v); });
  connect(feries_, &QCheckBox::toggled, this, [](bool v) { ParametresUtilisateur().DefinirComptabiliserJoursFeries(v); });
  connect(sansRubrique_, &QCheckBox::toggled, this, [](bool v) { ParametresUtilisateur().DefinirPasSansRubrique(v); });
  connect(colonneMatiere_, &QCheckBox::toggled, this, [](bool v) { ParametresUtilisateur().DefinirSansColonneMatiere(v); });
  auto* fermer = new QPushButton(Q(Services_SupConstFermer), this);
  fermer->setObjectName(QStringLiteral("BtnFermer"));
  connect(fermer, &QPushButton::clicked, this, &QDialog::accept);
  auto* principal = new QVBoxLayout(this);
  principal->addWidget(calcul);
  principal->addWidget(affichage);
  auto* bas = new QHBoxLayout;
  bas->addStretch();
  bas->addWidget(fermer);
  principal->addLayout(bas);
  principal->setSizeConstraint(QLayout::SetFixedSize);
}

bool LimiterAuxRessourcesVisibles() {
  TypeValeurProp v;
  return ParametresUtilisateur().ProprietesSupplementaires().Chercher(ProprieteLimiterAuxRessourcesVisibles, v) &&
         v.genre == tvBoolean && v.entier != 0;
}

// ---- Installation ----------------------------------------------------------------------------

void InstallerAffichageServices() {
  EnregistrerCadre("TFicheAffichageServices",
                   [](QWidget* parent, TAffichage& affichage) -> QWidget* {
                     const TOnglet* onglet = affichage.Onglet();
                     return new TFicheAffichageServices(parent, onglet ? onglet->Nom() : std::string());
                   });
  // New families take the kind of the resources the display shows.
  PortsFicheFamille().GenreAffichageServices = []() -> std::optional<TypeGenreRessource> {
    const TFicheAffichageServices* f = TFicheAffichageServices::Instance();
    if (!f || !f->isVisible()) return std::nullopt;
    switch (f->Mode()) {
      case MS_Professeurs: return TypeGenreRessource::Professeur;
      case MS_Diplomes: return TypeGenreRessource::Classe;
      case MS_Salles: return TypeGenreRessource::Salle;
      default: return std::nullopt;
    }
  };
}

}  // namespace vt
