// The print screens of the courses of a resource: the options screen of a
// print and the screen that chooses which print of them. The printable
// they run is EcrImpCoursDeRessource.cpp's.
#include "printing/screens/courses-of-resource/EcrImpCoursDeRessource.h"

#include <set>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPolygon>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <bit>
#include <cmath>

#include "base/parametres/ParametresLibelleHeure.h"
#include "base/parametres/ParametresUtilisateur.h"
#include "base/temps/Grille.h"
#include "base/temps/Jours.h"
#include "base/users/DroitsFonctionnels.h"
#include "domain/acces/AccesCours.h"
#include "data/eleves/SupEleve.h"
#include "data/joursferies/SupJourFerie.h"
#include "data/matieres/SupMatiere.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/RelationRessources.h"
#include "data/textes/TextesRessources.h"
#include "foundation/serialisation/Proprietes.h"
#include "domain/sites/SingletonSites.h"
#include "printing/DessinImp.h"
#include "printing/dialogs/EnTeteEmail.h"
#include "printing/product/RessourcesAImprimer.h"
#include "printing/product/MembresRessources.h"
#include "printing/dialogs/EmailEmploi.h"
#include "printing/dialogs/FicheImpressionEmploi.h"
#include "printing/dialogs/RubriquesCours.h"
#include "foundation/calendar/Calendrier.h"
#include "foundation/calendar/Dates.h"
#include "printing/listes/FinDeRapport.h"
#include "printing/listes/FormateurColonne.h"
#include "printing/listes/ImprimanteListe.h"
#include "printing/listes/RapportListe.h"
#include "printing/product/DefinitionImpressionVT.h"
#include "printing/product/ImprimableEmploi.h"
#include "printing/product/ListesImpression.h"
#include "printing/product/rules/DecomptesDonnees.h"
#include "printing/product/rules/GenresImpression.h"
#include "printing/rules/ExceptionsImpression.h"
#include "printing/rules/TextesImpression.h"
#include "screens/courses/actions/ChoixEtatsCours.h"
#include "screens/courses/colonnes/CellulesCours.h"
#include "screens/courses/ressource/AffichageCoursRessource.h"
#include "screens/courses/ressource/rules/SourceCoursRessource.h"
#include "ui/toolkit/forms/SaisieDate.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/FlatBoutonImage.h"


namespace vt {

using namespace coursressource;

namespace {
// Keys the language module may lack: their French texts stand here.
const TChaineRessource CoursRessource_Dates{"SupConstDates", "Dates"};
// Rows follow the index k worked out in Construire (0 teachers, 1 diplomas, 2 students, 3 groups)
// and columns the levels 0 and 1. The three deeper levels have no entry: Construire builds their
// captions by appending to the second column.
const TChaineRessource CoursRessource_Niveaux[4][2] = {
    {{"EcrImpCoursDeRessourceCumulEnseignant1", "Enseignant"},
     {"EcrImpCoursDeRessourceCumulEnseignant2", "Enseignant / type ou famille"}},
    {{"EcrImpCoursDeRessourceCumulDiplome1", "Diplôme"},
     {"EcrImpCoursDeRessourceCumulDiplome2", "Diplôme / type ou famille"}},
    {{"EcrImpCoursDeRessourceCumulEtudiant1", "Étudiant"},
     {"EcrImpCoursDeRessourceCumulEtudiant2", "Étudiant / type ou famille"}},
    {{"EcrImpCoursDeRessourceCumulRegroupement1", "Regroupement"},
     {"EcrImpCoursDeRessourceCumulRegroupement2", "Regroupement / type ou famille"}}};
const TChaineRessource CoursRessource_Presentation{"EcrImpCoursDeRessourcePresentation", "Présentation"};
const TChaineRessource CoursRessource_Titre{"EcrImpressionEmploiTitre", "Titre"};
// Falls back to the same French word as the entry above but is looked up under its own key, so a
// language can caption the students' box differently.
const TChaineRessource CoursRessource_TitreEleve{"EcrImpressionEmploiTitrePourEleve", "Titre"};
const TChaineRessource CoursRessource_CoursAImprimer{"EcrImpCoursDeRessourceCoursAImprimer", "Cours à imprimer"};
const TChaineRessource CoursRessource_CoursDuDiplome{"SupConstCours_du_diplôme4", "cours du diplôme"};
const TChaineRessource CoursRessource_CoursDesTD{"SupConstCours_des_tds5", "cours des TD"};
const TChaineRessource CoursRessource_CoursDesOptions{"SupConstCours_des_options3", "cours des options"};
const TChaineRessource CoursRessource_PartiesLiees{"SupConstAvecCoursTdsOptionsLies",
                                                   "avec les cours des TD et options liés"};
const TChaineRessource CoursRessource_Matiere{"SupConstMatiere", "matière"};
const TChaineRessource CoursRessource_Diplome{"SupConstDiplome", "diplôme"};
const TChaineRessource CoursRessource_Enseignant{"SupConstEnseignant", "enseignant"};
const TChaineRessource CoursRessource_DetailSeances{"SupConstDetailDesSeances", "détail des séances"};
const TChaineRessource CoursRessource_EtatEnEchec{"SupConstEtatEnEchec", "en échec"};
const TChaineRessource CoursRessource_EtatImpose{"SupConstEtatImpose", "imposés"};
const TChaineRessource CoursRessource_EtatPose{"SupConstEtatPose", "placés"};
const TChaineRessource CoursRessource_EtatAPoser{"SupConstEtatAPoser", "à placer"};
const TChaineRessource CoursRessource_EtatNonPlacable{"SupConstEtatNonPlacable", "non plaçables"};
const TChaineRessource CoursRessource_InformationsDesCours{"EcrImpCoursDeRessourceInformationDesCours",
                                                           "Informations des cours"};
}  // namespace

// ---- The print screen -----------------------------------------------------------------------

namespace {
// Key of the last print used, kept as a cardinal 0 or 1 beside the two sets of settings named
// below.
const char* const kCleMode = "ListeCoursAImprimer";
// Indexed by the mode: 0 is the cumulated list, 1 the timetable as a list. Each print has its own
// set, so settings of one do not overwrite the other's. A changed key would no longer find what
// was saved under the old one.
const char* const kClesModes[] = {"CoursCumules", "EmploiDuTemps"};

QString TitreFenetre(uint8_t mode) {
  return Q(mode == 0 ? EcrImpCoursDeRessourceCumulTitreFenetre.Texte() : EcrImpCoursDeRessourceKVDTitreFenetre.Texte());
}

// The timetable list has one title for all kinds of resource. The cumulated list has one for each
// kind, and the default covers groups as well as the kind 0 that Construire sets when no
// definition key was given.
std::string TitrePage(uint8_t genre, uint8_t mode) {
  if (mode == 1) return EcrImpCoursDeRessourcetitrepageKVD.Texte();
  switch (genre) {
    case kEnseignants: return EcrImpCoursDeRessourceEnseignanttitrepageCumul.Texte();
    case kDiplomes: return EcrImpCoursDeRessourceDiplometitrepageCumul.Texte();
    case kEleves: return EcrImpCoursDeRessourceEleveTitrePageCumul.Texte();
    default: return EcrImpCoursDeRessourceGroupetitrepageCumul.Texte();
  }
}

// Adds up one column of counts in the element type of the array. Construire uses the columns as
// selection, extraction and everything; the choice screen tests the last one for zero.
TypeDecompteDonnees::value_type Total(const TypeDecompteDonnees& d) {
  TypeDecompteDonnees::value_type t = 0;
  for (auto n : d) t += n;
  return t;
}
}  // namespace

// Builds no widgets: the constructor receives just the parent, while the layout depends on the
// definition's keys, properties and initial value, which Construire reads at the first show.
TFicheImpCoursDeRessource::TFicheImpCoursDeRessource(QWidget* parent) : TQLSkinFormImpression(parent) {
  setObjectName("FicheImpCoursDeRessource");
}

// The panel is a child widget, which Qt deletes after this class's members, the report among them,
// are gone. Both links are cut first so that neither object keeps a pointer to one already
// destroyed. Both tests are needed for a screen that was never shown, where the two are still
// null.
TFicheImpCoursDeRessource::~TFicheImpCoursDeRessource() {
  if (panneau_) panneau_->FixerRapport(nullptr);
  if (rapport_) rapport_->Panneau = nullptr;
}

// Construction comes before the base handler so that the widgets exist when the show is processed.
// Later shows find construit_ set and keep the widgets and settings as they are.
void TFicheImpCoursDeRessource::showEvent(QShowEvent* e) {
  Construire();
  TQLSkinFormImpression::showEvent(e);
}

// Gives the set of settings of one print, adding an empty set the first time, so this const method
// can still change the definition's properties. Returns null when the screen has no properties at
// all, which callers must test. They use the pointer without freeing it.
TProprietes* TFicheImpCoursDeRessource::ProprietesDuMode(uint8_t mode) const {
  if (!ProprietesDefinition) return nullptr;
  const char* cle = kClesModes[mode ? 1 : 0];
  if (!ProprietesDefinition->Existe(cle)) ProprietesDefinition->Placer(cle, new TProprietes::TValeurProp(ValeurPropDepuisProprietes(new TProprietes)), true);
  TypeValeurProp v;
  ProprietesDefinition->Chercher(cle, v);
  return v.proprietes;
}

// Runs once, in an order that matters: kind and mode first, because captions and visibility depend
// on them, then the widgets, then their signals, then the mode the rights allow. CreerRapport
// comes after all that since it fills the widgets through AfficherOptions, and FixerSemaines last
// since it writes into the printable CreerRapport makes.
void TFicheImpCoursDeRessource::Construire() {
  if (construit_) return;
  construit_ = true;
  // Kind 0 matches none of the named kinds: the level captions then fall back to the teachers'
  // row, while the boxes reserved for given kinds stay hidden.
  genre_ = ClesDefinition.empty() ? 0 : GenreDeLOnglet(ClesDefinition[0]);
  mode_ = 0;
  // The mode is settled by layers: 0 by default, then the one saved with the definition, then the
  // initial value if there is one. A saved 1 with an initial value of 0 opens on the cumulated
  // list. The rights can still change it further down.
  if (ProprietesDefinition) mode_ = uint8_t(ProprietesDefinition->LireCardinal(kCleMode, 0) ? 1 : 0);
  // The pointer is untyped and is read as one uint8_t, so whoever sets it must point to a value of
  // exactly that type that is alive at the first show.
  if (ValeurInitiale) mode_ = *static_cast<const uint8_t*>(ValeurInitiale) ? 1 : 0;
  resize(680, 775);
  auto* pile = new QVBoxLayout(Client());
  pile->setContentsMargins(0, 0, 0, 0);
  panneau_ = new TQLSkinImprimanteListe(Client());
  pile->addWidget(panneau_);

  // The options: the print chosen, the period, each print's own choices.
  options_ = new QWidget;
  auto* colonne = new QVBoxLayout(options_);
  auto* choix = new QGroupBox(" " + Q(TraduireCle("SupImpressionChoisissezVotreImpression")) + " ");
  auto* choixPile = new QHBoxLayout(choix);
  boutonCumul_ = new QRadioButton(Q(genre_ == kEnseignants ? EcrImpCoursDeRessourceListeServicesEnseignant.Texte()
                                                             : EcrImpCoursDeRessourceListeCoursCumules.Texte()));
  boutonKVD_ = new QRadioButton(Q(EcrImpCoursDeRessourceKVDEnListe.Texte()));
  boutonCumul_->setObjectName("RadioButtonModeCumul");
  boutonKVD_->setObjectName("RadioButtonModeKVD");
  choixPile->addWidget(boutonCumul_);
  choixPile->addWidget(boutonKVD_);
  // The print chosen above the data choice, the period under the tabs:
  // both stay in sight whichever tab is open.
  panneau_->PlacerDansPanneau(0, choix);

  auto* periode = new QGroupBox(" " + Q(ImpressionPeriodeImpression.Texte()) + " ");
  auto* jours = new QHBoxLayout(periode);
  jourDebut_ = new QComboBox;
  jourFin_ = new QComboBox;
  jours->addWidget(new QLabel(Q(TraduireCle("SupConstDu"))));
  jours->addWidget(jourDebut_);
  jours->addWidget(new QLabel(Q(TraduireCle("SupConstAu"))));
  jours->addWidget(jourFin_);
  panneau_->PlacerDansPanneau(3, periode);

  auto coche = [&](QWidget* parent, QLayout* l, const std::string& texte, const char* nom) {
    auto* c = new QCheckBox(Q(texte), parent);
    c->setObjectName(nom);
    l->addWidget(c);
    return c;
  };
  // Two choices side by side, on a line of their own.
  auto paire = [](QBoxLayout* l, QRadioButton*& a, const std::string& texteA, QRadioButton*& b,
                  const std::string& texteB) {
    // The pointers are taken by reference, so this fills the members themselves. The buttons get
    // their parent when the line is added to l, which already belongs to a group box.
    a = new QRadioButton(Q(texteA));
    b = new QRadioButton(Q(texteB));
    auto* ligne = new QHBoxLayout;
    ligne->addWidget(a);
    ligne->addWidget(b);
    l->addLayout(ligne);
  };
  boiteCumul_ = new QGroupBox(" " + Q(EcrImpCoursDeRessourceListeCoursCumules.Texte()) + " ");
  auto* cumul = new QVBoxLayout(boiteCumul_);
  paire(cumul, triCumul_, EcrImpCoursDeRessourceTriCumul.Texte(), triChrono_,
        EcrImpCoursDeRessourceTriChronologique.Texte());
  unParPage_ = coche(boiteCumul_, cumul, EcrImpCoursDeRessourceUneRessourceParPage.Texte(), "CheckBoxUneRessourceParPage");
  salle_ = coche(boiteCumul_, cumul, TraduireCle("SupConstSalle1"), "CheckBoxColSalle");
  ponderation_ = coche(boiteCumul_, cumul, TraduireCle("SupConstPondération2"), "CheckBoxColPonderation");
  total_ = coche(boiteCumul_, cumul, TraduireCle("SupConstTotal1"), "CheckBoxColTotalOcc");
  apport_ = coche(boiteCumul_, cumul, TraduireCle("SupConstApport1"), "CheckBoxColApport");
  cursus_ = coche(boiteCumul_, cumul, TraduireCle("SupConstCursus1"), "CheckBoxColCursus");
  // Ties each box to its option, so that AfficherOptions and CopierOptions can run over the same
  // list in opposite directions. A box added here must also join the list of buttons connected to
  // CopierOptions below, or its ticks would be copied only when some other box changes.
  casesCumul_ = {{unParPage_, &TOptionsCumul::AvecUneRessourceParPage}, {salle_, &TOptionsCumul::AvecColSalle},
                 {ponderation_, &TOptionsCumul::AvecColPonderation},    {total_, &TOptionsCumul::AvecColTotalOcc},
                 {apport_, &TOptionsCumul::AvecColApport},              {cursus_, &TOptionsCumul::AvecColCursus}};
  // Boxes that do not suit the kind are hidden but stay in casesCumul_. They are still set from
  // the options and copied back, so a loaded value passes through unchanged.
  ponderation_->setVisible(genre_ == kEnseignants || genre_ == kDiplomes);
  total_->setVisible(genre_ == kEnseignants || genre_ == kDiplomes);
  apport_->setVisible(genre_ == kEnseignants);
  cursus_->setVisible(genre_ == kDiplomes);
  // The deepest level printed, each caption the level above it and one more
  // grouping.
  {
    auto* groupe = new QGroupBox(" " + Q(CoursRessource_Presentation.Texte()) + " ", boiteCumul_);
    groupe->setObjectName("GroupBoxNiveauDeploiement");
    auto* pileNiveaux = new QVBoxLayout(groupe);
    // Picks the row of CoursRessource_Niveaux; teachers, and a kind that is none of the four, take
    // row 0.
    const size_t k = genre_ == kDiplomes ? 1 : genre_ == kEleves ? 2 : genre_ == kGroupes ? 3 : 0;
    std::string texte;
    // The group makes the five levels exclude one another and gives each its level number as id,
    // so that idClicked hands over the value to store directly.
    auto* boutons = new QButtonGroup(this);
    // The pictures of the levels, darkest first, as the lists' level buttons
    // show the same depths.
    static const char* const images[] = {"CumulSombre", "CumulFonce", "CumulMoyen", "CumulClair", "CumulLight"};
    for (int32_t n = 0; n < 5; ++n) {
      // texte is kept from one turn to the next: levels 0 and 1 replace it, levels 2 to 4 extend
      // it. For diplomas level 2 reads "Diplôme / type ou famille / matière", level 3 adds " /
      // enseignant" and level 4 " / détail des séances". Teachers get " / diplôme" at level 3, as
      // their own kind already heads the line.
      texte = n < 2 ? CoursRessource_Niveaux[k][n].Texte()
              : n == 2 ? texte + " / " + CoursRessource_Matiere.Texte()
              : n == 3 ? texte + " / " + (genre_ == kEnseignants ? CoursRessource_Diplome : CoursRessource_Enseignant).Texte()
                       : texte + " / " + CoursRessource_DetailSeances.Texte();
      auto* ligne = new QHBoxLayout;
      auto* image = new TQLFlatBoutonImage(groupe);
      image->setObjectName(QString("SpeedButtonCumulNiveau%1").arg(n + 1));
      image->ChargerPNG(images[n]);
      image->setFixedSize(image->size());  // one state of its picture's strip
      image->SetCaption(QString::number(n + 1));
      // Checking a button from code does not make the group send idClicked, so the picture stores
      // the level itself. The test on the radio button keeps the picture without effect while the
      // chronological sort has the levels disabled.
      image->OnClick = [this, n] {
        if (!niveaux_[size_t(n)]->isEnabled()) return;
        niveaux_[size_t(n)]->setChecked(true);
        if (imprimable_) imprimable_->Cumul.NiveauCumul = n;
      };
      niveauxImages_[size_t(n)] = image;
      niveaux_[size_t(n)] = new QRadioButton(Q(texte), groupe);
      niveaux_[size_t(n)]->setObjectName(QString("RadioButtonCumulNiveau%1").arg(n + 1));
      boutons->addButton(niveaux_[size_t(n)], n);
      ligne->addWidget(image);
      ligne->addWidget(niveaux_[size_t(n)], 1);
      pileNiveaux->addLayout(ligne);
    }
    // Sent for the user's clicks and not for setChecked, so AfficherOptions can show a level
    // without it being written back. The levels are therefore stored here and left out of
    // CopierOptions. The printable is null until CreerRapport has run.
    connect(boutons, &QButtonGroup::idClicked, this, [this](int n) {
      if (imprimable_) imprimable_->Cumul.NiveauCumul = n;
    });
    cumul->addWidget(groupe);
  }
  colonne->addWidget(boiteCumul_);

  boiteKVD_ = new QGroupBox(" " + Q(EcrImpCoursDeRessourceKVDEnListe.Texte()) + " ");
  auto* kvd = new QVBoxLayout(boiteKVD_);
  paire(kvd, triMatiere_, EcrImpCoursDeRessourceTriParMatiere.Texte(), triDates_,
        EcrImpCoursDeRessourceTriParPlace.Texte());
  paire(kvd, parSeance_, EcrImpCoursDeRessourceParSeance.Texte(), parPeriode_,
        EcrImpCoursDeRessourceParPeriode.Texte());
  // How the title names the resource.
  {
    auto* groupe = new QGroupBox(" " + Q((genre_ == kEleves ? CoursRessource_TitreEleve : CoursRessource_Titre).Texte()) + " ",
                                 boiteKVD_);
    groupe->setObjectName("GroupBoxRessource");
    auto* ligne = new QHBoxLayout(groupe);
    const bool enseignants = genre_ == kEnseignants;
    // Runs parallel to options below: entry i here captions the option in entry i there. Teachers
    // are named by code, civility and name, the other kinds by code, name and long label.
    // Reordering one array alone would tie a caption to another option.
    const char* cles[] = {"SupConstCode1", enseignants ? "SupConstCivilité2" : "SupConstNom",
                          enseignants ? "SupConstNom1" : "SupConstLibellé_long3"};
    bool TOptionsKVD::* const options[] = {
        enseignants ? &TOptionsKVD::AvecCodeEnseignant : &TOptionsKVD::AvecTitreCode,
        enseignants ? &TOptionsKVD::AvecCiviliteEnseignant : &TOptionsKVD::AvecTitreNom,
        enseignants ? &TOptionsKVD::AvecNomEnseignant : &TOptionsKVD::AvecTitreLibelleLong};
    for (size_t i = 0; i < 3; ++i)
      casesKVD_.emplace_back(coche(groupe, ligne, TraduireCle(cles[i]), "CheckBoxTitre"), options[i]);
    kvd->addWidget(groupe);
  }
  // The courses printed: their states, and for a diploma, TD or option the
  // courses of the parts around it.
  {
    auto* groupe = new QGroupBox(" " + Q(CoursRessource_CoursAImprimer.Texte()) + " ", boiteKVD_);
    groupe->setObjectName("GroupBoxCoursAImprimer");
    auto* grille = new QGridLayout(groupe);
    // Row 0 is for the states; the rows by kind of diploma start at 1.
    grille->addWidget(new QLabel(Q(EcrImpCoursListeEtatsCours.Texte()), groupe), 0, 0);
    etats_ = new QLabel(groupe);
    etats_->setObjectName("PanelChoixEtats");
    grille->addWidget(etats_, 0, 1, 1, 2);
    choixEtats_ = new QPushButton(QStringLiteral("..."), groupe);
    choixEtats_->setObjectName("BoutonChoixEtat");
    choixEtats_->setFixedWidth(30);
    grille->addWidget(choixEtats_, 0, 3);
    connect(choixEtats_, &QPushButton::clicked, this, [this] { ChoisirEtats(); });
    if (genre_ == kDiplomes) {
      // Holds references and pointers to captions rather than copies. They are read while the rows
      // are being built and not kept afterwards; just the option's member pointer goes into
      // casesKVD_.
      struct Ligne {
        const TChaineRessource& libelle;
        std::vector<std::pair<const TChaineRessource*, bool TOptionsKVD::*>> cases;
      };
      // One row for each part printed: a diploma offers its own courses, those of its TD and those
      // of its options, while a TD and an option each offer the diploma's courses and those of the
      // linked parts. The rows differ in length, three boxes then two and two.
      const Ligne lignes[] = {
          {EmploiPourDiplome,
           {{&CoursRessource_CoursDuDiplome, &TOptionsKVD::AvecPourDiplomeCoursDiplome},
            {&CoursRessource_CoursDesTD, &TOptionsKVD::AvecPourDiplomeCoursTD},
            {&CoursRessource_CoursDesOptions, &TOptionsKVD::AvecPourDiplomeCoursOption}}},
          {EmploiPourTD,
           {{&CoursRessource_CoursDuDiplome, &TOptionsKVD::AvecPourTDCoursDiplome},
            {&CoursRessource_PartiesLiees, &TOptionsKVD::AvecPourTDCoursPartiesLies}}},
          {EmploiPourOption,
           {{&CoursRessource_CoursDuDiplome, &TOptionsKVD::AvecPourOptionCoursDiplome},
            {&CoursRessource_PartiesLiees, &TOptionsKVD::AvecPourOptionCoursPartiesLies}}}};
      int rang = 1;
      for (const Ligne& l : lignes) {
        grille->addWidget(new QLabel(Q(l.libelle.Texte()), groupe), rang, 0);
        // Column 0 holds the row's label, so the boxes start at 1.
        int colonneCase = 1;
        for (const auto& [texte, membre] : l.cases) {
          auto* c = new QCheckBox(Q(texte->Texte()), groupe);
          grille->addWidget(c, rang, colonneCase++);
          // Joining casesKVD_ is enough for the box to be shown, copied and connected, provided it
          // happens before the loop that connects the list further down.
          casesKVD_.emplace_back(c, membre);
        }
        ++rang;
      }
    }
    kvd->addWidget(groupe);
  }
  // Left empty here: AfficherInformations fills it once a printable exists, and again for each new
  // one.
  informations_ = new TCadreRubriquesCours(boiteKVD_);
  informations_->setTitle(" " + Q(CoursRessource_InformationsDesCours.Texte()) + " ");
  kvd->addWidget(informations_);
  colonne->addWidget(boiteKVD_);

  auto* communes = new QWidget;
  // One row: the tree above keeps its height.
  auto* communesPile = new QHBoxLayout(communes);
  date_ = coche(communes, communesPile, CoursRessource_Dates.Texte(), "CheckBoxDate");
  noSemaine_ = coche(communes, communesPile, TraduireCle("EcrImpCalendrierNoSemaine"), "CheckBoxNoSemaine");
  // One box for two options: AfficherOptions and CopierOptions tie it to the cumulated list's
  // component detail or to the timetable list's, by the current mode.
  composantes_ = coche(communes, communesPile, EcrImpCoursDeRessourceDetailComposante.Texte(), "CheckBoxDetailComposante");
  composantes_->setVisible(genre_ == kEnseignants || genre_ == kGroupes);
  colonne->addWidget(communes);
  colonne->addStretch(1);
  // The timetable list's choices are taller than the tab: they scroll.
  auto* defilement = new QScrollArea;
  defilement->setObjectName("DefilementOptions");
  defilement->setWidgetResizable(true);
  defilement->setFrameShape(QFrame::NoFrame);
  defilement->setWidget(options_);
  panneau_->PlacerDansOptions(defilement);

  // Radio groups of their own, so that each pair excludes only itself.
  for (auto [a, b] : {std::pair{boutonCumul_, boutonKVD_}, {triCumul_, triChrono_}, {triMatiere_, triDates_},
                      {parSeance_, parPeriode_}}) {
    // The two pairs of the timetable list share one parent box, where Qt's own exclusion would let
    // just one of the four buttons be checked: choosing a sort would uncheck "by session" or "by
    // period".
    auto* groupe = new QButtonGroup(this);
    groupe->addButton(a);
    groupe->addButton(b);
  }
  // A change of choice in a pair toggles both its buttons, so CopierOptions runs twice. It reads
  // the widgets afresh each time and the second run stores the same values.
  for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{
           triCumul_, triChrono_, triMatiere_, triDates_, parSeance_, parPeriode_, unParPage_, date_, noSemaine_, salle_,
           ponderation_, total_, apport_, cursus_, composantes_})
    connect(b, &QAbstractButton::toggled, this, [this] { CopierOptions(); });
  for (const auto& [c, membre] : casesKVD_) connect(c, &QAbstractButton::toggled, this, [this] { CopierOptions(); });
  // Listening to one button of the pair is enough, as the other is its opposite. The copie_ test
  // matters because ChoisirMode ends up in AfficherOptions, which checks these buttons again and
  // would otherwise come back here.
  connect(boutonCumul_, &QRadioButton::toggled, this, [this](bool coche) {
    if (!copie_) ChoisirMode(coche ? 0 : 1);
  });
  // The activated signal comes from the user's choices and not from setCurrentIndex, so
  // FixerSemaines can fill the two lists without going through these handlers.
  connect(jourDebut_, qOverload<int>(&QComboBox::activated), this, [this](int i) { ChoisirJourDebut(i); });
  connect(jourFin_, qOverload<int>(&QComboBox::activated), this, [this](int i) { ChoisirJourFin(i); });

  // The mails' subject and texts: groups are never mailed.
  if (genre_ != kGroupes && (Droit ? Droit(kCibleMail) : DroitEnvoiMails())) {
    // Droit, when supplied, answers for the rights in place of the application's global ones.
    // Where this block is skipped email_ and fondEmail_ stay null, which is why later code tests
    // email_ before touching either.
    fondEmail_ = new QWidget;
    fondEmail_->setObjectName("PanelFondEmail");
    auto* fond = new QVBoxLayout(fondEmail_);
    fond->setContentsMargins(0, 0, 0, 0);
    email_ = new TFrameImpEnTeteEmail(fondEmail_);
    email_->setObjectName("FrameImpEnTeteEmail");
    // The fixed height and the stretch below keep the frame at the top of the page when the window
    // is taller.
    email_->setFixedHeight(350);
    fond->addWidget(email_);
    fond->addStretch(1);
    panneau_->PlacerDansParametresEmail(fondEmail_);
  }

  TypeDecomptesChoix decomptes{};
  TListeImp::DecompterDonneesDuGenre(genre_, decomptes);
  // Without the print and PDF rights the cumulated list can only be mailed,
  // which only teachers are: the others get the timetable as a list.
  const bool papier = Droit ? (Droit(kCibleImprimante) || Droit(kCiblePDF)) : DroitImpressionOuPDF();
  // Done before CreerRapport, so that the report is built directly in a mode the user may run. For
  // students with the mail right alone, a saved mode 0 becomes 1 here, and the disabled button
  // below keeps the user from going back to it.
  if (!papier && genre_ != kEnseignants) mode_ = 1;
  boutonCumul_->setEnabled(papier || genre_ == kEnseignants);
  CreerRapport();
  // Columns 0, 1 and 2 of the counts feed the selection, extraction and everything choices of the
  // panel, in that order.
  panneau_->FixerNombreSelection(uint32_t(Total(decomptes[0])), true);
  panneau_->FixerNombreExtraction(uint32_t(Total(decomptes[1])), true);
  panneau_->FixerNombreTout(uint32_t(Total(decomptes[2])), true);
  // The screen closes when Imprimer returns true. Otherwise it stays open with its settings, ready
  // for another try.
  panneau_->OnClickButton = [this](QWidget*, int numero) {
    if (Imprimer(numero)) accept();
  };
  panneau_->OnFermer = [this] { reject(); };
  // Fills the day lists and sets the dates to the whole span of the user's selected weeks. It
  // needs the printable, hence its place after CreerRapport.
  FixerSemaines(ParametresUtilisateur().SemainesSelectionnees());
}

// Builds a report and its printable for the current kind and mode, at first show and at each
// change of mode. The printable's options start afresh each time, so the caller must have saved
// the old ones before. Anything that points into the old printable has to be set again, which the
// final AfficherOptions does for the information tree.
void TFicheImpCoursDeRessource::CreerRapport() {
  if (rapport_) {
    // The panel and the old report are separated in both directions before the assignment below
    // destroys that report.
    panneau_->FixerRapport(nullptr);
    rapport_->Panneau = nullptr;
  }
  rapport_ = std::make_unique<TRapportOldListeVT>();
  imprimable_ = new TImprimableCoursDeRessource(*rapport_, genre_, mode_);
  // These rights come before the mail target is considered, because the test below reads
  // DroitEnvoiEmail from the report. Without Droit the report keeps the rights it was constructed
  // with.
  if (Droit) {
    rapport_->DroitImpression = Droit(kCibleImprimante);
    rapport_->DroitPDF = Droit(kCiblePDF);
    rapport_->DroitEnvoiEmail = Droit(kCibleMail);
  }
  std::unique_ptr<TCibleRapport> email;
  // The pointer led to the old report's target, so it is cleared before the test that may set it
  // again. Its being null is what the rest of the class takes to mean that this print is not
  // mailed.
  cibleEmail_ = nullptr;
  if (genre_ != kGroupes && (mode_ == 1 || genre_ == kEnseignants) && rapport_->DroitEnvoiEmail) {
    // A mail target exists for the timetable list of teachers, diplomas and students, and for the
    // cumulated list of teachers. A diploma's cumulated list, for example, goes on without one
    // even when the user may send mails.
    auto cible = std::make_unique<TCibleMailImprimanteCoursDeRessource>(*rapport_, *imprimable_);
    if (mode_ == 0) TextesEmailCumul(cible->OptionsEmail(), genre_);
    else TextesEmailKVD(cible->OptionsEmail(), genre_);
    const uint8_t genreImp = GenreRessourceDeGenre(genre_);
    // The mail target is read from the report at each call: the report owns
    // it and may replace it (a target linked again without mail).
    TRapportOldListeVT* rapport = rapport_.get();
    // Tells whether a resource belongs to a given pass of the run, according to the mail options
    // as they stand at that moment. With no mail target the answer is yes for all resources. The
    // report is captured as a plain pointer, so the function must not be called once that report
    // is gone.
    auto retenue = [rapport, genreImp](uint32_t r, int32_t passe) {
      const auto* mail = dynamic_cast<const TCibleMailImprimanteCoursDeRessource*>(rapport->Cibles().Cible(kCibleMail));
      return !mail || mail->OptionsEmail().RessourceConcernee(r, genreImp, passe);
    };
    // Kept on the printable and not yet on its sources, because Imprimer builds the sources anew
    // at each run and puts the filter back on the one it uses.
    imprimable_->SourceCumulRetenue = retenue;
    imprimable_->SourceKVDRetenue = retenue;
    // Taken before the move: moving the unique_ptr hands over ownership but leaves the object at
    // the same address.
    cibleEmail_ = cible.get();
    email = std::move(cible);
  }
  // For a print that is not mailed, email is still null here and the report is linked without a
  // mail target.
  rapport_->LierImprimanteListe(panneau_, std::move(email));
  // The frame edits the options of the new mail target in place; without
  // one (a print that is not mailed) it is neither shown nor read.
  if (email_) {
    if (cibleEmail_) email_->Initialiser(cibleEmail_->OptionsEmail(), GenreRessourceDeGenre(genre_));
    fondEmail_->setVisible(cibleEmail_ != nullptr);
  }
  // The skinned frame draws its own title.
  SetCaption(TitreFenetre(mode_));
  // Loading comes after the mail frame has been given its new options, since it also loads that
  // frame, and before AfficherOptions, which shows the values that result.
  ChargerReglages();
  AfficherOptions();
}

// The settings come in layers. The title is set first, then the definition's saved settings are
// loaded, then the values that follow the current state of the application replace what was
// loaded: the selected weeks and, when the display of the courses exists, its grouping order and
// level.
void TFicheImpCoursDeRessource::ChargerReglages() {
  // Can be null, in which case the title settings are skipped and the rest still applies.
  TOptionsImprimableListe* o = rapport_->OptionsListe();
  if (o) {
    o->Titre = TitrePage(genre_, mode_);
    // The timetable list prints its own title and page counter.
    o->AvecTitre = mode_ == 0;
  }
  if (TProprietes* p = ProprietesDuMode(mode_)) {
    if (email_ && cibleEmail_) email_->Charger(*p);
    imprimable_->OptionsCours().Charger(*p);
    rapport_->ChargerOptions(*p);
  } else {
    panneau_->LireOptions();
  }
  // Placed after the loading so that the weeks are those selected now, whatever weeks the saved
  // settings held.
  imprimable_->OptionsCours().Domaine = ParametresUtilisateur().SemainesSelectionnees();
  if (const TFicheAffichageCoursDeRessource* a = TFicheAffichageCoursDeRessource::Instance()) {
    imprimable_->Cumul.LieesAvantMatiere = a->AutresAvantMatiere();
    // Keeps the level within the five buttons: a stored 7 becomes 4 and a negative one 0. Without
    // the display, the level loaded above stays.
    imprimable_->Cumul.NiveauCumul = std::clamp<int32_t>(ParametresUtilisateur().NiveauCoursDeRessource(), 0, 4);
  }
}

// Writes the current print's settings under mode_, so it has to run while mode_ and the printable
// still belong together. Does nothing before the first report or without properties, as there is
// then nothing to save or nowhere to put it.
void TFicheImpCoursDeRessource::SauverReglages() {
  if (!rapport_ || !ProprietesDefinition) return;
  uint32_t mode = mode_;
  if (ProprietesDefinition->Existe(kCleMode)) ProprietesDefinition->DefinirValeur(kCleMode, ValeurPropDepuisCardinal(mode));
  else ProprietesDefinition->EchangerCardinal(kCleMode, mode, 1);
  TProprietes* p = ProprietesDuMode(mode_);
  if (!p) return;
  // The set is emptied and then written whole, so that entries no longer saved do not linger from
  // an earlier session.
  p->Vider();
  if (email_ && cibleEmail_) email_->Sauver(*p);
  imprimable_->OptionsCours().Sauver(*p);
  rapport_->SauverOptions(*p);
}

// Changes print while keeping the settings of the one left. Saving comes before mode_ changes, or
// the old options would be stored under the other print's key. Asking for the mode already in
// place does nothing, so its options are not rebuilt for no reason.
void TFicheImpCoursDeRessource::ChoisirMode(uint8_t mode) {
  mode = mode ? 1 : 0;
  if (mode == mode_ && rapport_) return;
  SauverReglages();
  mode_ = mode;
  CreerRapport();
  // The new printable already has the user's weeks from ChargerReglages; this call refills the day
  // lists and resets both dates to the full span. Days picked for the previous print are not
  // carried over.
  FixerSemaines(imprimable_->OptionsCours().Domaine);
}

// Shows the printable's options in the widgets, the reverse of CopierOptions.
void TFicheImpCoursDeRessource::AfficherOptions() {
  // Holds back the toggled handlers until the end. Without it the first setChecked would call
  // CopierOptions, which would read the boxes not yet updated and overwrite the very options being
  // shown.
  copie_ = true;
  boutonCumul_->setChecked(mode_ == 0);
  boutonKVD_->setChecked(mode_ == 1);
  boiteCumul_->setVisible(mode_ == 0);
  boiteKVD_->setVisible(mode_ == 1);
  const TOptionsCumul& c = imprimable_->Cumul;
  const TOptionsKVD& k = imprimable_->KVD;
  // TriListe is 1 for the cumulated sort and 0 for the chronological one. For the timetable list,
  // TriCours is 0 by subject and 1 by date.
  triCumul_->setChecked(c.TriListe == 1);
  triChrono_->setChecked(c.TriListe == 0);
  for (const auto& [boite, membre] : casesCumul_) boite->setChecked(c.*membre);
  triMatiere_->setChecked(k.TriCours == 0);
  triDates_->setChecked(k.TriCours == 1);
  parSeance_->setChecked(k.AvecParSeanceEnseignement);
  parPeriode_->setChecked(!k.AvecParSeanceEnseignement);
  const TOptionsCoursDeRessource& o = imprimable_->OptionsCours();
  date_->setChecked(o.AvecDate);
  noSemaine_->setChecked(o.AvecNumeroSemaine);
  composantes_->setChecked(mode_ == 0 ? c.AvecCumulDetailComposante : k.AvecKVDDetailComposante);
  for (size_t n = 0; n < niveaux_.size(); ++n) {
    // The checked button is clamped for display alone; the option itself is left as it is.
    niveaux_[n]->setChecked(int32_t(n) == std::clamp<int32_t>(c.NiveauCumul, 0, 4));
    // Levels group the lines of the cumulated sort only.
    niveaux_[n]->setEnabled(c.TriListe == 1);
    niveauxImages_[n]->setEnabled(c.TriListe == 1);
  }
  for (const auto& [boite, membre] : casesKVD_) boite->setChecked(k.*membre);
  AfficherEtats();
  AfficherInformations();
  // The contribution and curriculum columns go with the cumulated sort, like the levels. They are
  // disabled and not unticked, so their choice is still there when the user comes back to that
  // sort.
  apport_->setEnabled(c.TriListe == 1);
  cursus_->setEnabled(c.TriListe == 1);
  copie_ = false;
}

// The states printed, in the chooser's order, as one line of names.
void TFicheImpCoursDeRessource::AfficherEtats() {
  // The label exists once Construire has made it and the printable once CreerRapport has run; this
  // needs both.
  if (!etats_ || !imprimable_) return;
  TOptionsKVD& k = imprimable_->KVD;
  // An empty set of states is replaced by imposed and placed. The default is written into the
  // options and not just shown, so the print uses it too.
  if (k.EtatsCoursImprimes == 0) k.EtatsCoursImprimes = (1 << kEtatImpose) | (1 << kEtatPose);
  // Indexed by the number of the state, which is also its bit in EtatsCoursImprimes, so the order
  // of the names must follow the states' numbering. With bits 1 and 2 set the label reads
  // "imposés, placés".
  const TChaineRessource* noms[] = {&CoursRessource_EtatEnEchec, &CoursRessource_EtatImpose, &CoursRessource_EtatPose,
                                    &CoursRessource_EtatAPoser, &CoursRessource_EtatNonPlacable};
  QStringList textes;
  for (uint8_t etat = 0; etat < 5; ++etat)
    if (k.EtatImprime(etat)) textes << Q(noms[etat]->Texte());
  etats_->setText(textes.join(", "));
}

// Turns the option's bits into a set, lets the user edit it, and turns the result back into bits.
// A refused dialog returns before anything is stored.
void TFicheImpCoursDeRessource::ChoisirEtats() {
  if (!imprimable_) return;
  TOptionsKVD& k = imprimable_->KVD;
  TypeEnsembleEtatCours etats;
  for (uint8_t etat = 0; etat < 5; ++etat)
    if (k.EtatImprime(etat)) etats.Inclure(TypeEtatCours(etat));
  if (!ChoisirEtatsCours(etats)) return;
  uint8_t bits = 0;
  for (uint8_t etat = 0; etat < 5; ++etat)
    if (etats.Contient(TypeEtatCours(etat))) bits = uint8_t(bits | (1 << etat));
  // If the user unticked all five states, bits is 0 here and AfficherEtats, called next, puts
  // imposed and placed back.
  k.EtatsCoursImprimes = bits;
  AfficherEtats();
}

// The timetable list keeps its rubrics in its own set: they go through a
// course rendering, which the tree edits, and come back at each tick.
void TFicheImpCoursDeRessource::AfficherInformations() {
  if (!informations_ || !imprimable_) return;
  TRenduKVD& k = imprimable_->KVD.Rendu;
  // Held by a member because the frame receives its address and the change handler reads it long
  // after this method has returned.
  renduInformations_ = std::make_unique<TRenduCoursVT>();
  TRenduCoursVT& r = *renduInformations_;
  // Ties each element of the course rendering to the flag of the timetable list it stands for. The
  // same table serves both ways, to fill the rendering below and to read it back in the handler.
  const std::pair<int32_t, bool*> actifs[] = {{kElementMatiere, &k.Matiere},     {kElementEnseignant, &k.Enseignant},
                                              {kElementSalle, &k.Salle},         {kElementDiplome, &k.Diplome},
                                              {kElementSite, &k.Site},           {kElementTypologie, &k.Typologie},
                                              {kElementPonderation, &k.Ponderation}, {kElementMemo, &k.Memo},
                                              {kElementEffectif, &k.Effectif}};
  // Four of the elements also carry a byte that says how they are rendered; the others are just on
  // or off.
  const std::pair<int32_t, uint8_t*> noms[] = {{kElementMatiere, &k.BitsMatiere},
                                               {kElementEnseignant, &k.BitsEnseignant},
                                               {kElementSalle, &k.BitsSalle},
                                               {kElementDiplome, &k.BitsDiplome}};
  for (const auto& [element, actif] : actifs) r.Element(element).Actif = *actif ? 1 : 0;
  for (const auto& [element, bits] : noms) r.Rendus[size_t(element)] = *bits;
  // Copies the two tables but not what they point to: the pointers lead into the current
  // printable's options. This method must therefore run again for each new printable, or a tick
  // would write into one that no longer exists.
  informations_->SurChangement = [this, actifs, noms] {
    const TRenduCoursVT& lu = *renduInformations_;
    for (const auto& [element, actif] : actifs) *actif = lu.Actif(element);
    for (const auto& [element, bits] : noms) *bits = lu.Rendu(element);
  };
  const uint8_t genre = genre_;
  // The offer depends on the kind of resource: a teacher's list does not offer the teachers and a
  // student's does not offer the diplomas, while rooms are offered to all. Sites appear when their
  // management is active.
  informations_->Remplir(&r, [genre](TImpChoixRendu& c) {
    c.AjouterRubriques(kRubriqueMatiere | kRubriqueTypologie | kRubriquePonderation | kRubriqueMemo |
                       kRubriqueEffectif);
    if (genre != kEnseignants) c.AjouterEnseignants();
    if (genre != kEleves) c.AjouterDiplomes();
    c.AjouterSalles();
    if (Sites().GestionSitesActive()) c.AjouterSites();
  });
}

// Writes the widgets into the printable's options at each tick, so Imprimer and SauverReglages can
// read the options without looking at the widgets. Just the current print's group is copied; the
// other group is hidden and does not describe this printable's choices.
void TFicheImpCoursDeRessource::CopierOptions() {
  if (copie_ || !imprimable_) return;
  TOptionsCumul& c = imprimable_->Cumul;
  TOptionsKVD& k = imprimable_->KVD;
  if (mode_ == 0) {
    c.TriListe = triCumul_->isChecked() ? 1 : 0;
    for (const auto& [boite, membre] : casesCumul_) c.*membre = boite->isChecked();
    c.AvecCumulDetailComposante = composantes_->isChecked();
    // Enabling is repeated here because a tick does not go through AfficherOptions: choosing the
    // chronological sort must disable the levels at once. The level checked stays checked, ready
    // for the return to the cumulated sort.
    for (QRadioButton* n : niveaux_) n->setEnabled(c.TriListe == 1);
    for (TQLFlatBoutonImage* n : niveauxImages_) n->setEnabled(c.TriListe == 1);
    apport_->setEnabled(c.TriListe == 1);
    cursus_->setEnabled(c.TriListe == 1);
  } else {
    k.TriCours = triDates_->isChecked() ? 1 : 0;
    k.AvecParSeanceEnseignement = parSeance_->isChecked();
    k.AvecKVDDetailComposante = composantes_->isChecked();
    for (const auto& [boite, membre] : casesKVD_) k.*membre = boite->isChecked();
  }
  // Common to both prints, and written to whichever options OptionsCours gives for the current
  // one.
  imprimable_->OptionsCours().AvecDate = date_->isChecked();
  imprimable_->OptionsCours().AvecNumeroSemaine = noSemaine_->isChecked();
}

// Sets the weeks to print and rebuilds the period from them: the first list offers days of the
// first week, the second days of the last. With weeks 10, 11 and 15 the span runs from week 10 to
// week 15, while Domaine still lacks the weeks between. A narrower period chosen before is lost.
void TFicheImpCoursDeRessource::FixerSemaines(const TypeDomaineHebdomadaire& semaines) {
  TOptionsCoursDeRessource& o = imprimable_->OptionsCours();
  o.Domaine = semaines;
  semaines_.clear();
  // Going through the year in order leaves semaines_ sorted, and the methods below rely on its
  // front and back being the first and last week.
  for (int w = PremiereSemaineAnnee; w <= DerniereSemaineAnnee; ++w)
    if (semaines.Contient(w)) semaines_.push_back(w);
  // Emptied before the test for weeks, so that no day of an earlier selection stays in sight when
  // there are none.
  jourDebut_->clear();
  jourFin_->clear();
  // Without weeks no day can be chosen.
  const bool avec = !semaines_.empty();
  jourDebut_->setEnabled(avec);
  jourFin_->setEnabled(avec);
  if (!avec) return;
  RemplirJoursPeriode(jourDebut_, jourFin_, semaines_.front(), semaines_.back());
  jourDebut_->setCurrentIndex(0);
  jourFin_->setCurrentIndex(jourFin_->count() - 1);
  // Set directly, since setCurrentIndex does not reach the handlers of the two lists. The index of
  // a day in its list is also its offset in the week: a list of five days makes the end day number
  // 4 of the last week.
  o.DateDebut = DateJourPeriode(semaines_.front(), 0);
  o.DateFin = DateJourPeriode(semaines_.back(), jourFin_->count() - 1);
}

// The index counts days within the first selected week. With a single week, an end on day 2 and a
// start chosen on day 4, the start is brought back to day 2. Without weeks, or for an index of -1,
// the dates are left alone.
void TFicheImpCoursDeRessource::ChoisirJourDebut(int indice) {
  if (semaines_.empty() || indice < 0) return;
  TOptionsCoursDeRessource& o = imprimable_->OptionsCours();
  o.DateDebut = DateJourPeriode(semaines_.front(), indice);
  // A start after the end becomes the end.
  if (o.DateDebut > o.DateFin) o.DateDebut = o.DateFin;
}

// The mirror of the start: the index counts days within the last selected week, and an end chosen
// before the start is moved up to it, so that DateDebut does not exceed DateFin.
void TFicheImpCoursDeRessource::ChoisirJourFin(int indice) {
  if (semaines_.empty() || indice < 0) return;
  TOptionsCoursDeRessource& o = imprimable_->OptionsCours();
  o.DateFin = DateJourPeriode(semaines_.back(), indice);
  if (o.DateFin < o.DateDebut) o.DateFin = o.DateDebut;
}

// Lists the resources of the panel's data choice. Students have a listing of their own; the other
// kinds go through the common one after their kind is converted.
std::vector<uint32_t> TFicheImpCoursDeRessource::RessourcesAImprimer() const {
  TCardinalDynArray liste;
  const uint8_t choix = uint8_t(panneau_ ? panneau_->ChoixDonnees() : 0);
  if (genre_ == kEleves) TListeImp::ListeEleves(choix, liste);
  else TListeImp::ListeRessources(GenreRessourceDeGenre(genre_), choix, liste);
  std::vector<uint32_t> r;
  // Drops duplicates but keeps the order of first appearance, which a sorted set would lose: 5, 3,
  // 5, 8 gives 5, 3, 8.
  for (uint32_t n : liste)
    if (std::find(r.begin(), r.end(), n) == r.end()) r.push_back(n);
  return r;
}

// Prepares and runs one print: the recipients' dialog if it is mailed, then the resources, then
// the source of the courses, then the printable. The sources are rebuilt at each call so that they
// follow the options as they are now. The result tells the panel's handler whether to close the
// screen.
bool TFicheImpCoursDeRessource::Imprimer(int numeroBouton) {
  const TFinDeRapport fin{*rapport_, {}};
  // A mailing asks its recipients first: their dialog confirms the run, and
  // a preview's output button shows it before anything leaves.
  std::unique_ptr<TFicheEmailEmploi> destinataires;
  // Takes the dialog back from the report when the method ends, by return or by exception. It is
  // declared after destinataires and so destroyed before it: the report lets go of the dialog
  // while the dialog still exists.
  struct SansConfirmation {
    TRapportOldListeVT& r;
    ~SansConfirmation() { r.FixerFicheAvantImpression(nullptr); }
  } sansConfirmation{*rapport_};
  // Tests the target the report authorises for the choice made, not the bare choice, so the
  // recipients are asked for when the run really goes by mail.
  if (cibleEmail_ && panneau_ && rapport_->CibleAutorisee(panneau_->CibleChoisie()) == kCibleMail) {
    // A reference to the target's own options, so what is filled in here and in the dialog is what
    // the sending and the filters read.
    TOptionsEmail& o = cibleEmail_->OptionsEmail();
    const bool diplomes = genre_ == kDiplomes;
    if (diplomes) {
      // A diploma's mail goes to its team and its students.
      TTableauIndices positions;
      ListeRessourcesAImprimer(uint8_t(panneau_->ChoixDonnees()), kListeClasses, positions, 0);
      TTableCardinalObjet table;
      // A diploma has a mail target in the timetable list alone, which is why the weeks can be
      // read straight from that list's options.
      TMembresRessources::EnseignantsDesRessources(positions, imprimable_->KVD.Domaine, false, table);
      o.EnseignantsParRessource = TMembresRessources::EnListes(table);
      TMembresRessources::EtudiantsDesRessources(positions, table);
      o.EtudiantsParRessource = TMembresRessources::EnListes(table);
    }
    destinataires = std::make_unique<TFicheEmailEmploi>(this);
    destinataires->Initialiser(o, diplomes, &DefinitionImpressionApplication().OptionsCommunes().Email.Destinataires,
                               diplomes);
    // An optional hook, called once the dialog is filled and before the report receives it, so it
    // can still change what the dialog shows.
    if (AvantEmail) AvantEmail(*destinataires);
    rapport_->FixerFicheAvantImpression(destinataires.get());
  }
  rapport_->AfficherPatience(3);
  imprimable_->FixerRessources(RessourcesAImprimer());
  if (mode_ == 0) {
    // The cumulated list is made from the display of the courses, not from the base. Without that
    // display there is nothing to print and the run stops with the exception for no data.
    const TFicheAffichageCoursDeRessource* a = TFicheAffichageCoursDeRessource::Instance();
    if (!a) throw EExceptionImpressionAucuneDonnee();
    imprimable_->SourceCumul = SourceCumulDeLAffichage(*a, genre_, imprimable_->Cumul);
    // The assignment above replaces the whole source, filter included, so the filter kept by
    // CreerRapport has to be put back after it.
    imprimable_->SourceCumul.Retenue = imprimable_->SourceCumulRetenue;
  } else {
    // Unlike the cumulated list, this one reads the base and needs no display. Its filter is put
    // back in the same way.
    imprimable_->SourceKVD = SourceKVDDeLaBase(genre_, imprimable_->KVD);
    imprimable_->SourceKVD.Retenue = imprimable_->SourceKVDRetenue;
    // A diploma's paper copies go to the people the mail options keep.
    if (cibleEmail_ && PortsImpressionCoursDeRessource().CopiesDiplome) {
      TRapportOldListeVT* rapport = rapport_.get();
      // Looks up the mail target when a diploma is printed and not now, so it reads the options as
      // the dialog left them. If the report no longer has a mail target, the diploma gets no
      // copies to named people.
      imprimable_->SourceKVD.CopiesDiplome = [rapport](uint32_t diplome) {
        const auto* mail =
            dynamic_cast<const TCibleMailImprimanteCoursDeRessource*>(rapport->Cibles().Cible(kCibleMail));
        return mail ? PortsImpressionCoursDeRessource().CopiesDiplome(diplome, mail->OptionsEmail())
                    : std::vector<TDestinataireCopie>{};
      };
    }
  }
  return imprimable_->Imprimer(*rapport_, numeroBouton == 1);
}

// Qt's accept and reject both pass through here, so one place saves for both ways out. The current
// print is saved now; the other was saved by ChoisirMode when it was left.
void TFicheImpCoursDeRessource::done(int resultat) {
  // Both prints keep their settings, printed or not.
  if (!sauve_) {
    // Keeps a second call from saving again.
    sauve_ = true;
    SauverReglages();
  }
  TQLSkinFormImpression::done(resultat);
}

// ---- The choice screen ----------------------------------------------------------------------

TFicheImpChoixRessourceCours::TFicheImpChoixRessourceCours(QWidget* parent) : TQLSkinFormImpression(parent) {
  setObjectName("FicheImpChoixRessourceCours");
  // The kind is the display's; with nothing of it in the base the screen
  // refuses to open.
  if (const TFicheAffichageCoursDeRessource* a = TFicheAffichageCoursDeRessource::Instance())
    genre_ = uint8_t(a->Genre());
  // Zeroed because the counting is skipped when there is no display. In that case no refusal is
  // set either, and the kind is taken from the definition at show time.
  TypeDecomptesChoix decomptes{};
  if (genre_) TListeImp::DecompterDonneesDuGenre(genre_, decomptes);
  if (genre_ && Total(decomptes[2]) == 0) MessageRefus = Q(TraduireCle("SupImpressionAucuneDonneeAImprimer"));
  auto* pile = new QVBoxLayout(Client());
  pile->addWidget(new QLabel(Q(TraduireCle("SupImpressionChoisissezVotreImpression"))));
  // Created without a text: its caption depends on the kind, which showEvent may still change.
  cumul_ = new QPushButton;
  kvd_ = new QPushButton(Q(EcrImpChoixRessourceEmploiDuTempsEnListe.Texte()));
  cumul_->setObjectName("ButtonCumul");
  // The cumulated list of a kind other than teachers cannot be mailed: with
  // the mail right alone there is nothing it could do.
  if (genre_ != kEnseignants && DroitEnvoiMails() && !DroitImpressionOuPDF()) cumul_->setEnabled(false);
  kvd_->setObjectName("ButtonKVD");
  nePlusAfficher_ = new QCheckBox(Q(EcrImpChoixRessourceCoursNePlusAfficher.Texte()));
  nePlusAfficher_->setObjectName("CheckBoxNePlusAfficher");
  pile->addWidget(cumul_);
  pile->addWidget(kvd_);
  pile->addWidget(nePlusAfficher_);
  connect(cumul_, &QPushButton::clicked, this, [this] { Choisir(0); });
  connect(kvd_, &QPushButton::clicked, this, [this] { Choisir(1); });
  // The box says "do not show again" while the option says "offer the choice", hence the
  // inversion: a ticked box stores false. The option is stored at once, under the tab's kind of
  // print, whether or not a print follows.
  connect(nePlusAfficher_, &QCheckBox::clicked, this, [this](bool coche) {
    DefinitionImpressionApplication().OptionsCommunes().FixerChoixRessourceCours(GenreImpressionOnglet(), !coche);
  });
  resize(360, 180);
  SetCaption(Q(EcrImpChoixRessourceCoursTitre.Texte()));
}

// Converts the definition's key to a kind of list and then to a kind of print, under which the "do
// not show again" option is both read and written. Gives -1 without a key.
int32_t TFicheImpChoixRessourceCours::GenreImpressionOnglet() const {
  if (ClesDefinition.empty()) return -1;
  return TConvertisseurGenreImp::GenreImpressionDeListe(TConvertisseurGenreImp::GenreListeDeDefinition(ClesDefinition[0]),
                                                        0);
}

// The definition's tab, when there is one, takes over from the kind the constructor read from the
// display. Captions and the box are worked out after that, before the base handler shows the
// window.
void TFicheImpChoixRessourceCours::showEvent(QShowEvent* e) {
  if (!ClesDefinition.empty()) genre_ = GenreDeLOnglet(ClesDefinition[0]);
  cumul_->setText(Q(genre_ == kEnseignants ? EcrImpChoixRessourceCoursBtnServicesEnseignant.Texte()
                                            : EcrImpChoixRessourceListeDesCours.Texte()));
  // The kind the list is of names the window.
  static const TChaineRessource promotion{"SupConstPromotionMin", "promotion"},
      etudiant{"SupConstEtudiant", "étudiant"}, regroupement{"SupConstRegroupement", "regroupement"};
  // Null for teachers, who have a complete title of their own, and for an unknown kind, which gets
  // the general title. For the others the word is appended to the common beginning of the title.
  const TChaineRessource* nom = genre_ == kDiplomes ? &promotion
                                : genre_ == kEleves ? &etudiant
                                : genre_ == kGroupes ? &regroupement
                                                     : nullptr;
  SetCaption(nom ? Q(EcrImpChoixRessourceCoursImpressionDelaListeDes.Texte() + " " + nom->Texte())
                 : Q(genre_ == kEnseignants ? EcrImpChoixRessourceCoursTitrePourEnseignant.Texte()
                                            : EcrImpChoixRessourceCoursTitre.Texte()));
  {
    // Shows the stored option, inverted as when it is saved, without the box signalling a change
    // of its own.
    const QSignalBlocker bloque(nePlusAfficher_);
    nePlusAfficher_->setChecked(!DefinitionImpressionApplication().OptionsCommunes().ChoixRessourceCours(
        GenreImpressionOnglet()));
  }
  TQLSkinFormImpression::showEvent(e);
}

// Runs the print screen from within this one, then closes with acceptance whatever became of the
// print. The mode is passed by the address of the parameter, which is valid until this method
// returns, so it must be read during the call.
void TFicheImpChoixRessourceCours::Choisir(uint8_t mode) {
  hide();
  if (!ClesDefinition.empty())
    DefinitionImpressionApplication().ImprimerDefinition({ClesDefinition[0], "COURSRESSOURCE", "IMPCOURSDERESSOURCE"},
                                                         &mode);
  accept();
}

// One shared object, created at the first call and returned by reference so that the application
// can plug its functions in. Imprimer tests CopiesDiplome before using it, as it may be left
// empty.
TPortsImpressionCoursDeRessource& PortsImpressionCoursDeRessource() {
  static TPortsImpressionCoursDeRessource port;
  return port;
}

// Works out who gets a diploma's list on paper. Mail alone gives nobody; mail and print gives all
// the recipients; any other mode gives those whose address is empty, or all of them when no
// address function is supplied. With teachers 4, 4 and 7 where 7 has an address, that last case
// gives one copy, for 4.
std::vector<TDestinataireCopie> CopiesDuDiplome(const TOptionsEmail& o, const std::vector<uint32_t>& enseignants,
                                                const std::vector<uint32_t>& etudiants,
                                                const std::function<std::string(uint32_t, uint8_t)>& adresse) {
  std::vector<TDestinataireCopie> copies;
  if (o.Mode == kModeEmailSeul) return copies;
  const bool tous = o.Mode == kModeEmailEtImpression;
  auto retenu = [&](uint32_t r, uint8_t genre) { return tous || !adresse || adresse(r, genre).empty(); };
  std::set<uint32_t> vus;
  // Destinataires is a set of bits, one for each kind of recipient. A teacher's copy carries its
  // number in the second field and 0 in the first; a student's is the other way round.
  if ((o.Destinataires >> kDestinataireProfesseur) & 1)
    for (uint32_t e : enseignants)
      if (vus.insert(e).second && retenu(e, kGenreImpProfesseur)) copies.push_back({0, e});
  // Teachers and students are numbered apart, so teacher 12 must not keep student 12 from a copy.
  vus.clear();
  if ((o.Destinataires >> kDestinataireEleve) & 1)
    for (uint32_t e : etudiants)
      if (vus.insert(e).second && retenu(e, kGenreImpEleve)) copies.push_back({e, 0});
  return copies;
}

// Registers both screens under their class names; until it has run, neither can be found by that
// name.
void InstallerImpressionsCoursDeRessource() {
  EnregistrerFicheImpression<TFicheImpChoixRessourceCours>("TFicheImpChoixRessourceCours");
  EnregistrerFicheImpression<TFicheImpCoursDeRessource>("TFicheImpCoursDeRessource");
}


}  // namespace vt
