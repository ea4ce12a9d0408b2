/*
 * Runs the timetable print dialogue: it builds the screen, keeps it in step with one
 * TOptionsImprimableEmploi object, and launches the printing, PDF, mail or web output. Construire
 * creates the report, the printable, the targets and the widgets, loads the saved options, then
 * initialises the frames from them. After that a click usually writes its option and calls
 * ActualiserMode, which derives the captions, visibility and ticks of the screen from the options
 * again. Lancer changes the same options for the length of a run and relies on two destructors to
 * put them back. The free functions at the end are small layout and naming helpers, the
 * publication port and the registration of the dialogue.
 */
#include "printing/dialogs/FicheImpressionEmploi.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QComboBox>
#include <QFrame>
#include <QPalette>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QLayout>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <tuple>

#include "base/parametres/ParametresConfiguration.h"
#include "base/parametres/ParametresUtilisateur.h"
#include "base/users/DroitsFonctionnels.h"
#include "data/textes/TextesRessources.h"
#include "database/bases/NetBaseApplication.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/values/TableauIndices.h"
#include "printing/UtilitairesImpression.h"
#include "printing/dialogs/ApercuFeuille.h"
#include "printing/dialogs/ApercuImpression.h"
#include "printing/dialogs/ChoixDonneesGrille.h"
#include "printing/dialogs/CibleGrille.h"
#include "printing/dialogs/DispositionGrille.h"
#include "printing/dialogs/EmailEmploi.h"
#include "printing/dialogs/EnTeteEmail.h"
#include "printing/dialogs/PageGrille.h"
#include "printing/dialogs/PresentationGrille.h"
#include "printing/product/DefinitionImpressionVT.h"
#include "printing/product/ImprimableEmploi.h"
#include "printing/product/MembresRessources.h"
#include "printing/product/PortsImpression.h"
#include "printing/product/RapportVT.h"
#include "printing/product/RessourcesAImprimer.h"
#include "printing/dialogs/RubriquesCours.h"
#include "printing/product/rules/GenresImpression.h"
#include "printing/product/rules/RessourcesParGrille.h"
#include "printing/rules/ExceptionsImpression.h"
#include "printing/rules/TextesImpression.h"
#include "ui/toolkit/forms/ConstructionDialogue.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/Images.h"
#include "ui/toolkit/skin/Recoloration.h"
#include "ui/toolkit/skin/ServicesApplication.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "ui/toolkit/skin/SkinData.h"

namespace vt {

namespace {

// The colour set the program's pictures are drawn in (olive).
constexpr int32_t kJeuCouleursDesImages = 3;

// The text broken at its blanks into lines no wider than `largeur`: a box's
// caption then stands whole beside its box in a narrow column.
QString TexteEnLignesEmploi(const QFontMetrics& mesure, const QString& texte, int largeur) {
  QStringList lignes;
  QString ligne;
  // Skipping the empty parts makes a run of several blanks count as one, so the joined text holds
  // single blanks only.
  for (const QString& mot : texte.split(' ', Qt::SkipEmptyParts)) {
    const QString essai = ligne.isEmpty() ? mot : ligne + ' ' + mot;
    // The test on an empty line keeps a first word wider than `largeur` from pushing an empty line
    // before itself; such a word stands alone on its line and overflows it.
    if (!ligne.isEmpty() && mesure.horizontalAdvance(essai) > largeur) {
      lignes << ligne;
      ligne = mot;
    } else {
      ligne = essai;
    }
  }
  if (!ligne.isEmpty()) lignes << ligne;
  return lignes.join('\n');
}

// Breaks a check box's caption into lines for the box's width at each of
// its resizes.
class TLignesSelonLargeurEmploi : public QObject {
 public:
  // The box is also the QObject parent, so it deletes this filter with itself. That is why the
  // creator can call `new` and keep no pointer.
  TLignesSelonLargeurEmploi(QCheckBox* boite, QString texte) : QObject(boite), boite_(boite), texte_(std::move(texte)) {
    boite->installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* e) override {
    // False is returned on every path, so the box still handles the resize itself; this filter
    // merely reacts to it.
    if (e->type() != QEvent::Resize) return false;
    QStyleOptionButton option;
    option.initFrom(boite_);
    // The left edge of the contents is the room taken by the tick square and its gap. With a box
    // 200 wide and a text starting at 20, the lines get max(60, 200 - 20 - 4) = 176 pixels; the
    // floor of 60 covers a box that is still tiny before its first layout.
    const int texte = boite_->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, boite_).left();
    const QString lignes = TexteEnLignesEmploi(boite_->fontMetrics(), texte_, std::max(60, boite_->width() - texte - 4));
    // The text is set only when the line breaks really differ: setting it asks for a new layout,
    // which can resize the box and come back here.
    if (lignes != boite_->text()) boite_->setText(lignes);
    return false;
  }

 private:
  QCheckBox* boite_;
  QString texte_;
};

// The settings of the courses' tab print are those of the kind of the
// resource it prints.
std::string ProprietesEmploiDuGenre(uint8_t genreImpression) {
  // Any kind not listed, students included, uses the teachers' settings.
  switch (genreImpression) {
    case kGenreImpGroupe: return "ImpGroupeKVD";
    case kGenreImpClasse: return "ImpDiplomeKVD";
    case kGenreImpSalle: return "ImpSalleKVD";
    default: return "ImpEnseignantKVD";
  }
}

// Takes a print kind (kGenreImp...), like the function above, but students have their own text
// here while they share the teachers' settings there.
const TChaineRessource& TexteOrdreParRessource(uint8_t genreImpression) {
  switch (genreImpression) {
    case kGenreImpGroupe: return EcrImpressionEmploiOrdonnerParGroupe;
    case kGenreImpClasse: return EcrImpressionEmploiOrdonnerParDiplome;
    case kGenreImpSalle: return EcrImpressionEmploiOrdonnerParSalle;
    case kGenreImpEleve: return EcrImpressionEmploiOrdonnerParEtudiant;
    default: return EcrImpressionEmploiOrdonnerParEnseignant;
  }
}

// Takes a list kind (kListe...), not a print kind. The result is never null, so the caller
// dereferences it at once; the courses' list gets the general title.
const TChaineRessource* TitreFenetre(uint8_t genre) {
  switch (genre) {
    case kListeProfesseurs: return &EcrImpressionEmploiTitreFenetreKvdEnseignants;
    case kListeClasses: return &EcrImpressionEmploiTitreFenetreKvdDiplomes;
    case kListeEleves: return &EcrImpressionEmploiTitreFenetreKvdEleves;
    case kListeGroupes: return &EcrImpressionEmploiTitreFenetreKvdRegroupements;
    case kListeSalles: return &EcrImpressionEmploiTitreFenetreKvdSalles;
    default: return &EcrImpressionEmploiTitreFenetreKvd;
  }
}

// The options a run changes for itself, put back after it whatever
// happens, so that the options saved are the screen's.
struct TInstantaneOptions {
  // Both references must outlive the snapshot, since the destructor writes through them.
  TRapport& rapport;
  TOptionsImprimableEmploi& o;
  int32_t grilles, lignes, exemplaires, tranchesMin;
  bool modifies, saut, repetition, optimiser, optimiserLignes, vides;
  uint8_t renvois, renduDiplome, dateSeance;
  uint16_t filtre;
  // An option joins the snapshot in three places: its field, its initialiser here and its line in
  // the destructor. If one that Lancer changes is left out, the run's value stays on the screen
  // and goes with the options when they are saved.
  TInstantaneOptions(TRapport& r, TOptionsImprimableEmploi& options)
      : rapport(r),
        o(options),
        grilles(o.NbGrillesMaxParPage),
        lignes(o.NbLignesParGrille),
        exemplaires(r.Options().ExemplairesParFeuille),
        tranchesMin(o.NbTranchesMin),
        modifies(o.GenererEmploisModifies),
        saut(o.AutoriserSautPageAnticipe),
        repetition(o.AutoriserRepetitionGrilles),
        optimiser(o.OptimiserNbGrillesParPage),
        optimiserLignes(o.OptimiserNbLignesParPage),
        vides(o.IgnorerGrillesVides),
        renvois(o.GestionRenvois),
        renduDiplome(o.Rendu().Rendus[size_t(kElementDiplome)]),
        dateSeance(o.Rendu().Element(kElementDateSeance).Actif),
        filtre(o.FiltreCours) {}
  // Runs on whichever way Lancer is left once the snapshot exists, an exception included, so no
  // path needs a restore of its own.
  ~TInstantaneOptions() {
    o.NbGrillesMaxParPage = grilles;
    o.NbLignesParGrille = lignes;
    rapport.Options().ExemplairesParFeuille = exemplaires;
    o.NbTranchesMin = tranchesMin;
    o.GenererEmploisModifies = modifies;
    o.AutoriserSautPageAnticipe = saut;
    o.AutoriserRepetitionGrilles = repetition;
    o.OptimiserNbGrillesParPage = optimiser;
    o.OptimiserNbLignesParPage = optimiserLignes;
    o.IgnorerGrillesVides = vides;
    o.GestionRenvois = renvois;
    o.Rendu().Rendus[size_t(kElementDiplome)] = renduDiplome;
    o.Rendu().Element(kElementDateSeance).Actif = dateSeance;
    o.FiltreCours = filtre;
  }
  TInstantaneOptions(const TInstantaneOptions&) = delete;
  TInstantaneOptions& operator=(const TInstantaneOptions&) = delete;
};

}  // namespace

// Only prepares the empty window. The widgets and the report come from Construire, which can
// refuse.
TFicheImpressionEmploi::TFicheImpressionEmploi(QWidget* parent) : TFicheImpressionAGrilles(parent) {
  PreparerFicheDialogue(*this, "FicheImpressionEmploi");
}

// The body of a destructor runs before the members are destroyed, so Detacher still finds the
// report, the printable and the targets alive.
TFicheImpressionEmploi::~TFicheImpressionEmploi() { Detacher(); }

// Returns false with MessageRefus set when there is nothing to print or no way to publish, and
// these tests come before any widget is made. Past them the order matters: defaults, widgets,
// saved options, frames, then a first full refresh.
bool TFicheImpressionEmploi::Construire() {
  Genre = ClesDefinition.empty() ? kListeAucune : TConvertisseurGenreImp::GenreListeDeDefinition(ClesDefinition[0]);
  Publication = ContientCle("PUBLIHTML");
  // The courses' tab prints the timetable of the resource its grids show
  // first, with the settings of that resource's kind.
  RessourceAffichee = 0;
  if (Genre == kListeCours) {
    const auto& grille = PortsImpression().RessourceGrilleEmploi;
    // The port may be empty when no grid has installed it; that counts as no resource and ends in
    // the same refusal.
    const uint32_t ressource = grille ? grille() : 0;
    if (ressource == 0) {
      MessageRefus = Q(ImpressionAucuneDonneeAImprimer);
      return false;
    }
    // When publishing, RessourceAffichee stays 0 even from the courses' tab, so GenreImpression is
    // worked out from 0 while the settings just below are still picked from the resource on show.
    if (!Publication) RessourceAffichee = ressource;
    ProprietesDefinition = DefinitionImpressionApplication().ProprietesImpression(
        ProprietesEmploiDuGenre(TConvertisseurGenreImp::GenreImpressionDeListe(Genre, ressource)));
  } else if (TFrameImpGrilleChoixDonnees::NombreDonneesDuGenre(Genre) == 0) {
    MessageRefus = Q(ImpressionAucuneDonneeAImprimer);
    return false;
  }

  // Tested here because the target is created further down by calling CreerCible without another
  // check.
  if (Publication && !PortPublicationEmploi().CreerCible) {
    MessageRefus = Q(EcrImpressionEmploiPublicationIndisponible);
    return false;
  }
  construit_ = true;
  GenreImpression = TConvertisseurGenreImp::GenreImpressionDeListe(Genre, RessourceAffichee);
  // The web site's own words: it publishes, it does not print.
  SetCaption(Q(Publication ? EcrImpressionEmploiHTMLTitreFenetreKvd : *TitreFenetre(Genre)));

  // The report comes first: the printable is built on a reference to it, and so are the targets.
  rapport_ = std::make_unique<TRapportVT>();
  emploi_ = std::make_unique<TImprimableEmploi>(*rapport_, std::make_unique<TRessourcesGrilles>(GenreImpression));
  // Rights given beforehand by the caller are kept. By default mail and PDF each have their own
  // right and any other target follows the right to print.
  if (!DroitCible) DroitCible = [](uint8_t genre) {
    return genre == kCibleMail ? DroitEnvoiMails() : genre == kCiblePDF ? DroitGenerationPDF() : DroitImpression();
  };
  if (Publication) {
    cibles_.FixerCible(PortPublicationEmploi().CreerCible(*rapport_, *emploi_), kCiblePublication);
    // The site is the only output: the target frame offers nothing else.
    DroitCible = [](uint8_t genre) { return genre == kCiblePublication; };
  } else {
    cibles_.FixerCible(std::make_unique<TCibleRapportImprimanteVT>(*rapport_), kCibleImprimante);
    cibles_.FixerCible(std::make_unique<TCibleRapportPDFVT>(*rapport_), kCiblePDF);
  }
  // Mail goes to teachers, diplomas' people, room managers and students.
  const bool mail = !Publication && DroitCible(kCibleMail) &&
                    (GenreImpression == kGenreImpProfesseur || GenreImpression == kGenreImpClasse ||
                     GenreImpression == kGenreImpSalle || GenreImpression == kGenreImpEleve);
  if (mail) {
    auto m = std::make_unique<TCibleMailImprimanteVTEmploi>(*rapport_);
    // The pointer is taken before the target moves into cibles_, which then owns it. A null
    // cibleMail_ means elsewhere that this dialogue sends no mail.
    cibleMail_ = m.get();
    cibleMail_->Connus = &DefinitionImpressionApplication().OptionsCommunes().Email.Destinataires;
    cibles_.FixerCible(std::move(m), kCibleMail);
  }

  // Many of the lambdas below capture this reference, so the options object must stay in place for
  // as long as the dialogue lives: its content may be replaced, not the object.
  TOptionsImprimableEmploi& o = Emploi().OptionsEmploi();
  // Defaults a saved value replaces.
  o.NbGrillesMaxParPage = 1;
  // Lines per page for the week-line mode, kept apart from the grids per page of the other modes,
  // so switching modes loses neither number.
  o.NbLignesParGrille = 10;
  rapport_->Options().Titre = EcrImpressionEmploiEmploiDuTemps.Texte();
  if (Publication) {
    // A page a timetable on the site.
    o.AutoriserSautPageAnticipe = true;
    o.AutoriserRepetitionGrilles = false;
    o.OptimiserNbGrillesParPage = false;
  }
  // A course does not repeat the resource whose timetable it is in.
  const int32_t propre = GenreImpression == kGenreImpProfesseur ? kElementEnseignant
                         : GenreImpression == kGenreImpSalle    ? kElementSalle
                         : GenreImpression == kGenreImpClasse || Genre == kListeEleves ? kElementDiplome
                                                                                          : -1;
  // A print kind without an element of its own, such as groups, gives -1 and leaves the elements
  // as they are. Being set before Charger, this is a starting value that a saved choice can
  // override.
  if (propre >= 0) o.Rendu().Element(propre).Actif = 0;
  if (cibleMail_) TextesEmailEmploiParDefaut(cibleMail_->OptionsEmail(), GenreImpression);
  // ---- Layout ----
  // Tight margins: the screen's 768 x 680 leave no room for wide ones.
  auto* colonne = new QVBoxLayout(Client());
  colonne->setContentsMargins(4, 4, 4, 4);
  colonne->setSpacing(4);
  auto* haut = new QHBoxLayout;
  auto* gauche = new QVBoxLayout;
  auto* groupeDonnees = new QGroupBox(
      CadreTexte(Publication ? EcrImpressionEmploiHTMLRessourcesAImprimer : EcrImpressionEmploiRessourcesAImprimer), Client());
  groupeDonnees->setObjectName("GroupBoxChoixDonnees");
  donnees_ = new TFrameImpGrilleChoixDonnees(groupeDonnees);
  donnees_->EmpilerChoix();
  auto* colonneDonnees = new QVBoxLayout(groupeDonnees);
  colonneDonnees->addWidget(donnees_);
  modifies_ = new QCheckBox(Q(EcrImpressionEmploiSeulementModifies), groupeDonnees);
  modifies_->setObjectName("CheckBoxImpressionKVDModifie");
  modifies_->setVisible(Publication);
  // The box takes the column's width, not its caption's: the caption takes
  // lines, broken again each time the column's width changes.
  modifies_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  new TLignesSelonLargeurEmploi(modifies_, Q(EcrImpressionEmploiSeulementModifies));
  colonneDonnees->addWidget(modifies_);
  connect(modifies_, &QCheckBox::clicked, this, [this](bool c) { Emploi().OptionsEmploi().GenererEmploisModifies = c; });
  gauche->addWidget(groupeDonnees);
  // The courses' tab names the resource printed in place of the data choice.
  panneauCours_ = new QLabel(Client());
  panneauCours_->setObjectName("PanelNomRessourceCoursCourant");
  panneauCours_->setVisible(Genre == kListeCours);
  if (Genre == kListeCours) {
    // The data choice is hidden, not left out: donnees_->Choix and its counts are still read by
    // Preparer, CasesVersFiltre and AjusterPanneauxOptions.
    groupeDonnees->hide();
    // RessourceAffichee is 0 when publishing, so the port is asked again. It can be called without
    // a test, as an empty port has already led to a refusal above.
    panneauCours_->setText(Q(EcrImpressionEmploiTitrePanelCours) + " " +
                           QString::fromStdString(NomRessource(RessourceAffichee ? RessourceAffichee
                                                                                 : PortsImpression().RessourceGrilleEmploi())));
  }
  gauche->addWidget(panneauCours_);
  gauche->addStretch(1);
  // The choice of data takes what its buttons need, the output the rest.
  haut->addLayout(gauche);
  AjouterCadreCible(colonne, haut, CadreTexte(EcrImpressionEmploiSortie));
  auto* groupeSemaines =
      new QGroupBox(CadreTexte(Publication ? EcrImpressionEmploiHTMLDefinitionPeriodeImpression
                                      : EcrImpressionEmploiDefinitionPeriodeImpression),
                    Client());
  groupeSemaines->setObjectName("GroupBoxParSemaine");
  semaines_ = new TFrameImpDomaine(groupeSemaines);
  semaines_->setMinimumHeight(50);
  auto* colonneSemaines = new QVBoxLayout(groupeSemaines);
  colonneSemaines->addWidget(semaines_);
  // The month tables print months: their editor takes the weeks' place.
  mois_ = new TFrameImpMois(groupeSemaines);
  mois_->setMinimumHeight(50);
  // The weeks and the months share one column of the group; ActualiserMode then shows one of them
  // according to the mode.
  mois_->hide();
  colonneSemaines->addWidget(mois_);
  colonne->addWidget(groupeSemaines);

  auto* milieu = new QHBoxLayout;
  // Must come before the first tab is added: onglets_ and page_ are used from the next line on.
  CreerOngletsEtApercu();
  AjouterOngletDefilant(onglets_, page_, Q(EmploiSupConstPage1));
  auto* contenu = new QWidget(onglets_);
  contenu->setObjectName("Contenu");
  auto* colonneContenu = new QVBoxLayout(contenu);
  // A box on an option of its own, set by the planner's click only.
  auto boite = [this](QWidget* parent, const char* nom, const QString& texte, std::function<void(bool)> effet) {
    auto* c = new QCheckBox(texte, parent);
    c->setObjectName(nom);
    connect(c, &QCheckBox::clicked, this, [this, effet](bool coche) {
      // The option is written before the refresh. The other way round, ActualiserMode would set
      // the box back from the old value.
      effet(coche);
      ActualiserMode();
    });
    return c;
  };
  TRenduGrille& renduGrille = o.RenduGrille;
  auto* groupeIndispo = new QGroupBox(CadreTexte(GrillesIndisponibilites), contenu);
  groupeIndispo->setObjectName("GroupBoxIndisponibilites");
  auto* ligneIndispo = new QHBoxLayout(groupeIndispo);
  for (auto [nom, texte, bit] : {std::tuple{"CheckBoxIndispo", Q(GrillesIndisponibilites) + " (--)", 0},
                                 std::tuple{"CheckBoxVoeux", Q(GrillesVoeux) + " (++)", 1}}) {
    QCheckBox* c = boite(groupeIndispo, nom, texte, [&renduGrille, bit](bool coche) {
      // One byte holds both boxes: bit 0 for the unavailabilities, bit 1 for the wishes. From 1,
      // ticking the wishes gives 1 | 2 = 3, and unticking the unavailabilities then gives 3 & ~1 =
      // 2. ActualiserMode reads them back with the masks 1 and 2.
      uint8_t& d = renduGrille.Disponibilites;
      d = coche ? uint8_t(d | (1u << bit)) : uint8_t(d & ~(1u << bit));
    });
    (bit == 0 ? indispo_ : voeux_) = c;
    ligneIndispo->addWidget(c);
  }
  ligneIndispo->addStretch(1);
  colonneContenu->addWidget(groupeIndispo);
  auto* ligneContenu = new QHBoxLayout;
  rubriques_ = new TCadreRubriquesCours(contenu);
  ligneContenu->addWidget(rubriques_, 1);
  panneauOptions_ = new QWidget(contenu);
  panneauOptions_->setObjectName("PanelOptions");
  auto* colonneOptions = new QVBoxLayout(panneauOptions_);
  colonneOptions->setContentsMargins(0, 0, 0, 0);
  // The apprenticeship-centre summary under a teacher's grid.
  optionsCCCA_ = new QGroupBox(CadreTexte(EcrImpressionEmploiOptionsCCCA), panneauOptions_);
  optionsCCCA_->setObjectName("OptionsCCCA");
  auto* colonneCCCA = new QVBoxLayout(optionsCCCA_);
  recapCCCA_ = boite(optionsCCCA_, "CheckBoxImprimerRecapitulatifCCCA",
                     Q(Publication ? EcrImpressionEmploiHTMLRecapCCCA : EcrImpressionEmploiRecapCCCA),
                     [&o](bool c) { o.RecapitulatifCCCAPourProf = c; });
  cumulCCCA_ = boite(optionsCCCA_, "CheckBoxAvecCumulDebutAnnee", Q(EcrImpressionEmploiCumulCCCA),
                     [&o](bool c) { o.CumulDebutAnneePourProf = c; });
  colonneCCCA->addWidget(recapCCCA_);
  colonneCCCA->addWidget(cumulCCCA_);
  colonneOptions->addWidget(optionsCCCA_);
  // A group's components recalled under its grid.
  optionsRegroupement_ = new QGroupBox(CadreTexte(EcrImpressionEmploiRappel), panneauOptions_);
  optionsRegroupement_->setObjectName("OptionsRegroupement");
  listeComposant_ = boite(optionsRegroupement_, "CheckBoxListeComposant",
                          Q(EcrImpressionEmploiRappelComposantesBasDePage),
                          [&o](bool c) { o.CompositionRegroupements = c; });
  (new QVBoxLayout(optionsRegroupement_))->addWidget(listeComposant_);
  colonneOptions->addWidget(optionsRegroupement_);
  // The courses printed with a diploma, a part or a group.
  groupeFiltre_ = new QGroupBox(
      CadreTexte(Publication ? EcrImpressionEmploiHTMLCoursAImprimer : EcrImpressionEmploiCoursAImprimer), panneauOptions_);
  groupeFiltre_->setObjectName("GroupBoxCoursAImprimer");
  auto* grilleFiltre = new QGridLayout(groupeFiltre_);
  // The row is incremented before each use, hence the start at -1. Bit 0 puts its title on row 0
  // and its box on row 1, bits 1 and 2 take rows 2 and 3, then the title of bit 3 opens the next
  // block on row 4. The boxes stand in column 1, indented under their titles.
  int ligneFiltre = -1, colFiltre = 0;
  for (int32_t bit = 0; bit < 8; ++bit) {
    if (const TChaineRessource* titre = TitreCaseFiltreCours(bit)) {
      auto* label = new QLabel(Q(*titre), groupeFiltre_);
      // The bit travels with the label so that AjusterPanneauxOptions can show or hide a title
      // together with its boxes.
      label->setProperty("bitFiltre", bit);
      titresFiltre_.push_back(label);
      grilleFiltre->addWidget(label, ++ligneFiltre, 0);
      colFiltre = 1;
    }
    // The new state of the box is ignored because the filter is worked out from the nine boxes
    // together, not from one bit at a time.
    filtre_[size_t(bit)] = boite(groupeFiltre_, NomCaseFiltreCours(bit), Q(TexteCaseFiltreCours(bit)),
                                 [this](bool) { CasesVersFiltre(); });
    grilleFiltre->addWidget(filtre_[size_t(bit)], ++ligneFiltre, colFiltre);
  }
  colonneOptions->addWidget(groupeFiltre_);
  colonneOptions->addStretch(1);
  ligneContenu->addWidget(panneauOptions_);
  colonneContenu->addLayout(ligneContenu, 1);
  AjouterOngletDefilant(onglets_, contenu, Q(ImpressionContenu));

  QVBoxLayout* colonneDisposition = nullptr;
  QWidget* disposition = CreerOngletDisposition(colonneDisposition);
  auto* lignePlages = new QHBoxLayout;
  auto* groupePlages = new QGroupBox(CadreTexte(EcrImpressionEmploiPlagesAImprimer), disposition);
  groupePlages->setObjectName("GroupBoxPlageAImprimer");
  plagesUtiles_ = boite(groupePlages, "CheckBoxPlagesUtiles", Q(EcrImpressionEmploiIgnorerLesPlagesSansCours),
                        [&renduGrille](bool c) { renduGrille.SeulementHorairesUtiles = c; });
  (new QVBoxLayout(groupePlages))->addWidget(plagesUtiles_);
  lignePlages->addWidget(groupePlages, 1);
  // A diploma's parts chosen with it may share its grid.
  groupeRegroupement_ = new QGroupBox(CadreTexte(EcrImpressionEmploiPartieMemeDiplome), disposition);
  groupeRegroupement_->setObjectName("GroupBoxPartieDiplome");
  auto* ligneRegroupement = new QHBoxLayout(groupeRegroupement_);
  // The ninth box is made apart from the loop: it lives in the layout tab, and its click has to
  // compare the screen before and after, which the `boite` helper does not do.
  filtre_[8] = new QCheckBox(Q(EcrImpressionEmploiRegrouperRessource), groupeRegroupement_);
  filtre_[8]->setObjectName(NomCaseFiltreCours(8));
  ligneRegroupement->addWidget(filtre_[8]);
  ligneRegroupement->addWidget(new QLabel(Q(EcrImpressionEmploiRegrouperRessourceLabel), groupeRegroupement_));
  connect(filtre_[8], &QCheckBox::clicked, this, [this] {
    // The filter of the boxes gives way to the grouping: the planner is told.
    if (!panneauOptions_->isHidden() && !groupeFiltre_->isHidden() && Emploi().OptionsEmploi().FiltreCours != 0)
      TMessageGrille::AvertirOptionsIncompatibles(0x100);
    // These two calls come after the warning because they change what its test reads: the filter,
    // and the visibility of panneauOptions_, which disappears once the grouping is ticked.
    CasesVersFiltre();
    ActualiserMode();
  });
  lignePlages->addWidget(groupeRegroupement_, 1);
  colonneDisposition->addLayout(lignePlages);
  auto* groupeModes = new QGroupBox(CadreTexte(EcrImpressionEmploiKvdAImprimer), disposition);
  groupeModes->setObjectName("GroupBoxDispoBlocs");
  auto* colonneModes = new QVBoxLayout(groupeModes);
  // The position in this array and in the one for the names is the value stored in
  // GrilleAImprimer: 0 whole period, 1 one grid per distinct timetable, 2 one grid per week, 3 one
  // line per week, 4 one table per month. The tests on `mode` throughout the class rest on this
  // order.
  const TChaineRessource* textesModes[] = {
      &EcrImpressionEmploiKvdUneGrillePourPeriodeImpression, &EcrImpressionEmploiKvdUneGrilleParKvdDifferent,
      &EcrImpressionEmploiKvdUneGrilleParSemaine, &EcrImpressionEmploiKvdUneLigneParSemaine,
      &EcrImpressionEmploiKvdUnTableauParMois};
  const char* nomsModes[] = {"RadioButton1GrilleParPeriode", "RadioButton1GrilleKvdDifferent",
                             "RadioButton1GrilleParSemaine", "RadioButton1LigneParSemaine",
                             "RadioButton1TableauParMois"};
  // Kept as a member because ActualiserMode moves the marker within it. Column 0 is for the
  // marker, column 1 for the modes, column 2 for the order panels.
  grilleModes_ = new QGridLayout;
  auto* grilleModes = grilleModes_;
  // The marker beside the mode chosen.
  curseurModes_ = CreerMarqueurMode(groupeModes);
  for (uint8_t i = 0; i < 5; ++i) {
    modes_[i] = new QRadioButton(Q(*textesModes[i]), groupeModes);
    modes_[i]->setObjectName(nomsModes[i]);
    grilleModes->addWidget(modes_[i], i, 1);
    connect(modes_[i], &QRadioButton::clicked, this, [this, i] {
      // What the new mode suspends, from the screen before the change.
      const uint16_t suspendus = SuspensionsDuMode(i);
      Emploi().OptionsEmploi().GrilleAImprimer = i;
      ActualiserMode();
      // The message comes once the new mode is on screen. It informs the planner and nothing here
      // undoes the switch.
      if (suspendus) TMessageGrille::AvertirOptionsIncompatibles(suspendus);
    });
  }
  // The order of the weekly grids and of the month tables.
  auto ordre = [&](const char* nom, const char* nomRessource, const char* nomPeriode, const TChaineRessource& periode,
                   QRadioButton*& parRessource, QRadioButton*& parPeriode, bool& option) {
    // Radio buttons exclude one another among the children of one parent. Without a panel of its
    // own, choosing an order would untick the mode chosen in groupeModes.
    auto* panneau = new QWidget(groupeModes);
    panneau->setObjectName(nom);
    auto* ligne = new QHBoxLayout(panneau);
    ligne->setContentsMargins(0, 0, 0, 0);
    ligne->addWidget(new QLabel(Q(EcrImpressionEmploiOrdonner) + " :", panneau));
    parRessource = new QRadioButton(Q(TexteOrdreParRessource(GenreImpression)), panneau);
    parRessource->setObjectName(nomRessource);
    parPeriode = new QRadioButton(Q(periode), panneau);
    parPeriode->setObjectName(nomPeriode);
    ligne->addWidget(parRessource);
    ligne->addWidget(parPeriode);
    ligne->addStretch(1);
    // The address is copied into the two lambdas, because the parameter itself ends with this call
    // while the option it refers to lives on. False orders by resource, true by period.
    bool* o = &option;
    connect(parRessource, &QRadioButton::clicked, this, [o] { *o = false; });
    connect(parPeriode, &QRadioButton::clicked, this, [o] { *o = true; });
    return panneau;
  };
  ordonnerSemaine_ = ordre("PanelOrdonnerSemaine", "RBOrdGrilleSemaineParRessource", "RBOrdGrilleSemaineParSemaine",
                           EcrImpressionEmploiOrdonnerParSemaine, ordSemaineRessource_, ordSemainePeriode_,
                           o.OrdonnerParDomaine);
  ordonnerMois_ = ordre("PanelOrdonnerMois", "RBOrdGrilleMoisParRessource", "RBOrdGrilleMoisParMois",
                        EcrImpressionEmploiOrdonnerParMois, ordMoisRessource_, ordMoisPeriode_, o.OrdonnerParMois);
  // Rows 2 and 4 are those of the weekly grids and of the month tables, so each order stands
  // beside the mode it belongs to.
  grilleModes->addWidget(ordonnerSemaine_, 2, 2);
  grilleModes->addWidget(ordonnerMois_, 4, 2);
  grilleModes->setColumnStretch(2, 1);
  colonneModes->addLayout(grilleModes);
  const TLigneNombreParPage parPage = AjouterLigneNombreParPage(groupeModes, colonneModes);
  libelleParPage_ = parPage.libelle;
  nombreParPage_ = parPage.nombre;
  nombreParPage_->setMaxVisibleItems(20);
  auto* grilleCases = new QGridLayout;
  // The empty caption, like those of maximiserLigne_ and domainesSansCours_, is filled by
  // ActualiserMode, since its words depend on the mode or on the direction of the hours.
  repeter_ = boite(groupeModes, "CheckBoxRepeterMemeGrille", {},
                   [&o](bool c) { o.AutoriserRepetitionGrilles = c; });
  maximiserGrille_ = boite(groupeModes, "CheckBoxMaximiserGrille", Q(EcrImpressionEmploiMaximiserTailleGrilles),
                           [&o](bool c) { o.OptimiserNbGrillesParPage = c; });
  maximiserLigne_ = boite(groupeModes, "CheckBoxMaximiserLigne", {}, [&o](bool c) { o.OptimiserNbLignesParPage = c; });
  sautPage_ = boite(groupeModes, "CheckBoxSautPageChaqueRessource", Q(EcrImpressionEmploiSautPageChaqueRessource),
                    [&o](bool c) { o.AutoriserSautPageAnticipe = c; });
  calendrierBas_ = boite(groupeModes, "CheckBoxCalendrierBasPage", Q(EcrImpressionEmploiCalendrierBasDePage),
                         [&o](bool c) { o.PeriodesCalendrierEnBasPage = c; });
  // The weeks or dates without courses: one option, kept apart per mode.
  semaineSansCours_ = boite(groupeModes, "CheckBoxSemaineSansCours", Q(EcrImpressionEmploiIgnorerSemainesSansCours),
                            [this, &renduGrille](bool c) { renduGrille.SeulementTranchesUtiles = ignorerSemaines_ = c; });
  joursSansCours_ = boite(groupeModes, "CheckBoxJoursSansCours", Q(EcrImpressionEmploiIgnorerDatesSansCours),
                          [this, &renduGrille](bool c) { renduGrille.SeulementTranchesUtiles = ignorerJours_ = c; });
  domainesSansCours_ = boite(groupeModes, "CheckBoxDomainesSansCours", {}, [&o](bool c) { o.IgnorerGrillesVides = c; });
  libSemaineNumero_ = boite(groupeModes, "CheckBoxLibSemaineEnNumero",
                            Q(EcrImpressionEmploiNommerLesSemainesParLeurNumero),
                            [&o](bool c) { o.AvecLibelleSemaineEnNumero = c; });
  // One box of each place shows in a mode.
  grilleCases->addWidget(repeter_, 0, 0);
  grilleCases->addWidget(maximiserLigne_, 0, 0);
  grilleCases->addWidget(maximiserGrille_, 0, 1);
  // These three share a cell: the first shows in mode 3, the second in mode 4, the third in modes
  // 0 to 2. Another box put in a shared cell needs a visibility test in ActualiserMode that
  // excludes the others, or they are drawn over one another.
  grilleCases->addWidget(semaineSansCours_, 1, 0);
  grilleCases->addWidget(joursSansCours_, 1, 0);
  grilleCases->addWidget(domainesSansCours_, 1, 0);
  grilleCases->addWidget(sautPage_, 1, 1);
  grilleCases->addWidget(calendrierBas_, 2, 0);
  grilleCases->addWidget(libSemaineNumero_, 2, 1);
  colonneModes->addLayout(grilleCases);
  // `activated` is sent for the planner's choice only, so refilling the list in ActualiserMode
  // does not come back here.
  connect(nombreParPage_, &QComboBox::activated, this, [this](int i) {
    TOptionsImprimableEmploi& o = Emploi().OptionsEmploi();
    // The number is read from the item's data, not from its text nor from its position, as the
    // list offered changes with the mode.
    const int32_t n = nombreParPage_->itemData(i).toInt();
    // In the week-line mode the number counts lines, so the tests on grids per page do not apply.
    if (o.GrilleAImprimer != 3) {
      // What more grids on a page suspend: the footnotes under each grid,
      // the summary or the recall under a grid alone.
      uint16_t suspendus = 0;
      if (o.NbGrillesMaxParPage <= 3 && n >= 4 && renvois_[1]->isEnabled() && renvois_[1]->isChecked())
        suspendus |= 0x20;
      if (o.NbGrillesMaxParPage == 1 && n > 1) {
        // isHidden() asks whether the group itself was hidden by the mode. isVisible() would also
        // be false when the group merely sits on a tab that is not in front, as it does while this
        // list is used.
        if (!optionsCCCA_->isHidden() && recapCCCA_->isChecked()) suspendus |= 0x40;
        if (!optionsRegroupement_->isHidden() && listeComposant_->isChecked()) suspendus |= 0x200;
      }
      if (suspendus) TMessageGrille::AvertirOptionsIncompatibles(suspendus);
    }
    // Stored after the tests above, which compare the new number with the old one still in the
    // options.
    FixerNombreParPage(o, o.GrilleAImprimer, n);
    ActualiserMode();
    page_->ActualiserApercu();
  });
  colonneDisposition->addWidget(groupeModes);
  colonneDisposition->addStretch(1);
  AjouterOngletDefilant(onglets_, disposition, Q(ImpressionDisposition));
  QVBoxLayout* colonnePresentation = nullptr;
  QWidget* ongletPresentation = CreerOngletPresentation(colonnePresentation);
  CreerGroupeRenvois(
      ongletPresentation, CadreTexte(EcrImpressionEmploiRenvois),
      [this](uint8_t i) {
        // The button's index is the stored value: 0 to 3, from the first button to the last.
        Emploi().OptionsEmploi().GestionRenvois = i;
        ActualiserRenvois();
      },
      [this](bool c) {
        Emploi().OptionsEmploi().EstRenvoisParBloc = c;
        ActualiserRenvois();
      });
  lignesSousGrille_ = new QLabel(groupeRenvois_);
  lignesSousGrille_->setObjectName("LabelInfoNbLignesSousGrille");
  separateurRenvois_ = DisposerGroupeRenvois(groupeRenvois_, renvois_, lignesSousGrille_, renvoisParBloc_);
  colonnePresentation->addWidget(groupeRenvois_);
  colonnePresentation->addStretch(1);
  AjouterOngletDefilant(onglets_, ongletPresentation, Q(EcrImpressionEmploiPresentation));
  AjouterEmailEtMilieu(colonne, milieu);
  AjouterBoutons(colonne, Q(EmploiSupConstImprimer), 90);

  // ---- Options ----
  if (email_) email_->InitialiserGenre(cibleMail_->OptionsEmail(), Genre);
  // Loading comes after the defaults, so that a saved value wins over them, and before the frames
  // are initialised, so that they start from the loaded options.
  Charger();
  // The weeks the planner proposes for printing; never the saved ones.
  o.FixerDomaine(ParametresUtilisateur().SemainesSelectionnees());
  donnees_->Initialiser(
      Genre, false,
      [this] {
        // The filter depends on whether the choice is a selection, so it is worked out again when
        // the choice changes, and the refresh follows.
        CasesVersFiltre();
        ActualiserMode();
      },
      [this](QObject*) {
        // Leaving the selection ends the grouping of its diplomas' parts.
        if (donnees_->Choix == kChoixSelection && !groupeRegroupement_->isHidden() && filtre_[8]->isChecked())
          TMessageGrille::AvertirOptionsIncompatibles(0x80);
      });
  // The saved options hold one value for both boxes. The weeks and the dates start from it and
  // then go their own way until the dialogue closes.
  ignorerSemaines_ = ignorerJours_ = o.RenduGrille.SeulementTranchesUtiles;
  // Ticks the boxes from the loaded filter. From then on the boxes are the reference, as
  // CasesVersFiltre rebuilds the filter from them.
  FiltreVersCases();
  semaines_->Initialiser(o.Domaine(), false, [this] { Emploi().OptionsEmploi().FixerDomaine(semaines_->Semaines()); });
  mois_->Initialiser(o.Domaine(), false, [this] { CopierMois(); });
  // Called once by hand: the callback above serves the later changes, and the options need the
  // editor's months from the start.
  CopierMois();
  InitialiserCible([this] { CibleChangee(); });
  // A published page is a timetable grid whatever the main window shows: its
  // title takes the grid's tags, and the picture has no margins nor header.
  page_->Initialiser(*rapport_, previ_, TConvertisseurGenreImp::GenreTitreDImpression(GenreImpression), {},
                     Publication);
  disposition_->Initialiser(
      rapport_->Options(), o,
      [this] {
        page_->ActualiserApercu();
        ActualiserPrevi();
      },
      previ_);
  presentation_->Initialiser(*rapport_, previ_);
  if (email_) email_->Initialiser(cibleMail_->OptionsEmail(), GenreImpression);
  // The first full refresh waits until the frames are initialised, because it sets captions in
  // disposition_, presentation_ and page_.
  ActualiserMode();
  CibleChangee();

  RelierBoutons();
  SetClientSize(768, 680);
  imprimer_->setFocus();
  return true;
}

// Fills the headings of the sample grid and returns the number of grids on the page. Week lines
// form a single grid whose headings are as many as the lines per page, so 10 lines return 1; month
// tables use 31 dates; weekly grids at 4 per page use the days and return 4. A stored number below
// 1 counts as 1.
int32_t TFicheImpressionEmploi::RemplirPrevi(TQLSkinImpressionPrevi& previ) {
  const TOptionsImprimableEmploi& o = Emploi().OptionsEmploi();
  previ.Items1 = o.GrilleAImprimer == 3   ? NumerosPrevi("S ", o.NbLignesParGrille)
                 : o.GrilleAImprimer == 4 ? NumerosPrevi("J ", 31)
                                          : JoursPrevi(o.RenduGrille);
  return o.GrilleAImprimer == 3 ? 1 : std::max(o.NbGrillesMaxParPage, 1);
}

// Brings the screen into line with the options and can be called at any time once the frames
// exist. The options are the source and most boxes mere copies; the filter boxes work the other
// way round and are not ticked here.
void TFicheImpressionEmploi::ActualiserMode() {
  TOptionsImprimableEmploi& o = Emploi().OptionsEmploi();
  // A reference, so the correction of a bad value on the next line reaches the options themselves.
  uint8_t& mode = o.GrilleAImprimer;
  // A saved value beyond the five modes falls back to the single grid for the whole period; it
  // would otherwise leave no button ticked and send the marker to a row without a mode.
  if (mode > 4) mode = 0;
  const bool lignes = mode == 3;
  // The month tables print the months of their editor, the others the weeks.
  semaines_->setVisible(mode != 4);
  mois_->setVisible(mode == 4);
  for (uint8_t i = 0; i < 5; ++i) CocherSansSignal(modes_[i], i == mode);
  // The per-page list counts lines in the week-line mode, grids otherwise;
  // a stored value the list does not offer shows no item.
  const TChaineRessource& libelle = lignes      ? EcrImpressionEmploiNbreLignesParPage
                                    : mode == 4 ? EcrImpressionEmploiNbreTableauxParPage
                                                : EcrImpressionEmploiNbreGrillesParPage;
  libelleParPage_->setText(Q(libelle) + " :");
  const int32_t grilles = o.NbGrillesMaxParPage;
  // One grid repeated over the sheet: the week lines never repeat.
  repeter_->setText(Q(lignes      ? EcrImpressionEmploiRepeterMemeListe
                      : mode == 4 ? EcrImpressionEmploiRepeterMemeTableau
                                  : EcrImpressionEmploiRepeterMemeGrille));
  // When the hours run along the lines, the weeks become columns, and the caption must speak of
  // columns.
  const bool enLignes = o.RenduGrille.HorairesEnLignes;
  maximiserLigne_->setText(Q(enLignes ? EcrImpressionEmploiMaximiserTailleColonnes
                                      : EcrImpressionEmploiMaximiserTailleLignes));
  domainesSansCours_->setText(Q(mode == 2 ? EcrImpressionEmploiIgnorerSemainesSansCours
                                          : EcrImpressionEmploiIgnorerGrillesSansCours));
  const bool diplomesOuEtudiants = GenreImpression == kGenreImpClasse || GenreImpression == kGenreImpEleve;
  repeter_->setVisible(!lignes && !Publication);
  // The number of repetitions is the number of grids per page, so with 1 there is nothing to
  // repeat.
  repeter_->setEnabled(grilles > 1);
  // Enlarging the grids and breaking the page early matter when different grids share a page. Four
  // grids per page enable both boxes; one grid, or one grid repeated four times, disables them.
  const bool plusieursSansRepetition = grilles >= 2 && !o.AutoriserRepetitionGrilles;
  maximiserGrille_->setVisible(!lignes && !Publication);
  maximiserGrille_->setEnabled(plusieursSansRepetition);
  sautPage_->setVisible(!lignes && !Publication);
  sautPage_->setEnabled(plusieursSansRepetition);
  calendrierBas_->setVisible(!lignes && diplomesOuEtudiants && !Publication);
  calendrierBas_->setEnabled(grilles == 1);
  semaineSansCours_->setVisible(lignes);
  joursSansCours_->setVisible(mode == 4);
  domainesSansCours_->setVisible(!lignes && mode != 4);
  maximiserLigne_->setVisible(lignes && !Publication);
  maximiserLigne_->setEnabled(o.NbLignesParGrille > 1);
  libSemaineNumero_->setVisible(lignes);
  ordonnerSemaine_->setVisible(mode == 2);
  ordonnerMois_->setVisible(mode == 4);
  // The lines or columns of a grid are its days, the weeks of the week
  // lines or the dates of a month table; the week lines frame no hours.
  disposition_->LibelleJours(Q(lignes ? SupConstSemaines1 : FrameImpressionGrilleDisposition_RS_Jours));
  presentation_->LibelleCadreJours(Q(lignes      ? EcrImpressionEmploiEncadrerSemaines
                                     : mode == 4 ? EcrImpressionEmploiEncadrerDates
                                                 : EcrImpressionEmploiEncadrerJours));
  presentation_->AfficherCadreHoraires(!lignes);
  // Adding a widget that the layout already holds moves it, so the marker leaves its former row
  // for that of the current mode.
  grilleModes_->addWidget(curseurModes_, mode, 0);
  // The title's period ruler belongs to a grid of several weeks; the period
  // is a grid's, the week a grid's or a line's, never a month table's.
  if (TFrameImpPageTitre* titre = page_->FrameTitre()) titre->ConfigurerReglette(mode <= 1, mode != 4, mode <= 2, false);
  // The apprenticeship-centre summary and a group's recall go under a grid
  // alone on its page.
  const bool seule = !lignes && grilles == 1;
  optionsCCCA_->setVisible(GenreImpression == kGenreImpProfesseur && CFAActive() && seule);
  recapCCCA_->setEnabled(!lignes);
  // The running total is a detail of the summary: it needs the summary ticked and also allowed by
  // the options.
  cumulCCCA_->setEnabled(!lignes && o.RecapitulatifCCCAPourProf && o.AvecRecapitulatifCCCA());
  optionsRegroupement_->setVisible(GenreImpression == kGenreImpGroupe && seule && !Publication);
  // From here the boxes take their options' values without emitting signals, so that copying the
  // state to the screen does not look like a choice of the planner.
  CocherSansSignal(repeter_, o.AutoriserRepetitionGrilles);
  CocherSansSignal(modifies_, o.GenererEmploisModifies);
  CocherSansSignal(indispo_, o.RenduGrille.Disponibilites & 1);
  CocherSansSignal(voeux_, o.RenduGrille.Disponibilites & 2);
  CocherSansSignal(plagesUtiles_, o.RenduGrille.SeulementHorairesUtiles);
  CocherSansSignal(maximiserGrille_, o.OptimiserNbGrillesParPage);
  CocherSansSignal(maximiserLigne_, o.OptimiserNbLignesParPage);
  CocherSansSignal(sautPage_, o.AutoriserSautPageAnticipe);
  CocherSansSignal(calendrierBas_, o.PeriodesCalendrierEnBasPage);
  // This box and the next read the dialogue's own two values, not SeulementTranchesUtiles, which
  // is one field serving both modes.
  CocherSansSignal(semaineSansCours_, ignorerSemaines_);
  CocherSansSignal(joursSansCours_, ignorerJours_);
  CocherSansSignal(domainesSansCours_, o.IgnorerGrillesVides);
  CocherSansSignal(libSemaineNumero_, o.AvecLibelleSemaineEnNumero);
  CocherSansSignal(recapCCCA_, o.RecapitulatifCCCAPourProf);
  CocherSansSignal(cumulCCCA_, o.CumulDebutAnneePourProf);
  CocherSansSignal(listeComposant_, o.CompositionRegroupements);
  CocherSansSignal(ordSemaineRessource_, !o.OrdonnerParDomaine);
  CocherSansSignal(ordSemainePeriode_, o.OrdonnerParDomaine);
  CocherSansSignal(ordMoisRessource_, !o.OrdonnerParMois);
  CocherSansSignal(ordMoisPeriode_, o.OrdonnerParMois);
  AjusterPanneauxOptions();
  // Comes after repeter_ has been shown, enabled and ticked above, because the footnotes' rules
  // read the state of that box.
  ActualiserRenvois();
  ActualiserPrevi();
  // The session date means something only on a grid of the whole period.
  if (mode != modeArbre_) {
    // The tree is refilled only when the mode changes. Besides the mode, its content depends on
    // GenreImpression, which Construire sets once for the dialogue.
    modeArbre_ = mode;
    // Although `mode` is a reference, the capture copies its value, so the lambda keeps the mode
    // it was made for.
    rubriques_->Remplir(&o.Rendu(), [this, mode](TImpChoixRendu& c) {
      AjouterRubriquesDesRessources(c, kRubriquesTexteCours, GenreImpression, GenreImpression != kGenreImpGroupe);
      if (mode == 0) c.AjouterDateSeance();
    });
  }
  // The web site: its own orientation, and a page for each timetable but
  // in the week lines.
  if (Publication) {
    // Placed after the general rules, as it narrows them for the site.
    libelleParPage_->setVisible(lignes);
    nombreParPage_->setVisible(lignes);
    disposition_->PanelOrientation()->hide();
  }
  // Emptying and refilling the list would otherwise send index changes while it is half built. It
  // is rebuilt at each refresh because the numbers offered depend on the mode.
  const QSignalBlocker bloque(nombreParPage_);
  nombreParPage_->clear();
  for (int32_t n : NombresParPageProposes(mode)) nombreParPage_->addItem(QString::number(n), n);
  // For a number that is not offered, findData returns -1, which leaves the list without a current
  // item; the stored option is not touched.
  nombreParPage_->setCurrentIndex(nombreParPage_->findData(NombreParPage(o, mode)));
}

// Shows the filter boxes that suit the print kind and decides between two exclusive ways of
// handling a diploma's parts: the detailed filter or the grouping into one grid.
void TFicheImpressionEmploi::AjusterPanneauxOptions() {
  // The filter: bits 0 to 6 for diplomas and students, bit 7 for groups.
  const bool parties = GenreImpression == kGenreImpClasse || GenreImpression == kGenreImpEleve;
  const bool groupes = GenreImpression == kGenreImpGroupe;
  for (int32_t bit = 0; bit < 8; ++bit) filtre_[size_t(bit)]->setVisible(bit == 7 ? groupes && !Publication : parties);
  for (QLabel* titre : titresFiltre_) {
    const int32_t bit = titre->property("bitFiltre").toInt();
    titre->setVisible(bit == 7 ? groupes && !Publication : parties);
  }
  groupeFiltre_->setVisible(parties || groupes);
  // The grouping is offered when the selection counts something beyond its counter 0. With 2 in
  // counter 0 and 3 elsewhere, 5 > 2 shows the box; with the 2 alone, 2 > 2 is false and it stays
  // hidden.
  const TypeDecompteDonnees& selection = donnees_->Decomptes()[kChoixSelection];
  const bool regroupement = GenreImpression == kGenreImpClasse && donnees_->Choix == kChoixSelection &&
                            TotalDecompteDonnees(selection) > CompteurDecompte(selection, 0);
  groupeRegroupement_->setVisible(regroupement);
  // Once the grouping is offered and ticked, it replaces the filter, so the whole panel goes. A
  // ticked box that is itself hidden does not count.
  panneauOptions_->setVisible(GenreImpression != kGenreImpEleve && !(regroupement && filtre_[8]->isChecked()));
}

// Used once after loading. Each of the nine boxes takes its own bit: a filter of 5, binary 101,
// ticks boxes 0 and 2 and clears the rest.
void TFicheImpressionEmploi::FiltreVersCases() {
  uint16_t& f = Emploi().OptionsEmploi().FiltreCours;
  for (size_t bit = 0; bit < 9; ++bit) CocherSansSignal(filtre_[bit], (f >> bit) & 1);
  if (f & kFiltreUneGrilleParParent) {
    // The boxes were ticked from the loaded bits just before, so reducing the filter to bit 0 and
    // the grouping flag does not clear their ticks: unticking the grouping later finds them again.
    f = uint16_t(1u | kFiltreUneGrilleParParent);
    // The grouping of a diploma's parts stands for a group's components.
    if (GenreImpression == kGenreImpGroupe) CocherSansSignal(filtre_[7], false);
  }
}

// The way back from the boxes to the option. Hidden boxes are read too, since a box keeps its tick
// when hidden; FiltreCoursDesCases decides what counts, knowing whether the choice is a selection.
void TFicheImpressionEmploi::CasesVersFiltre() {
  std::array<bool, 9> cases{};
  for (size_t bit = 0; bit < 9; ++bit) cases[bit] = filtre_[bit]->isChecked();
  Emploi().OptionsEmploi().FiltreCours = FiltreCoursDesCases(cases, donnees_->Choix == kChoixSelection);
}

// Limits the footnote choices to those that suit the layout, and moves a stored choice that has
// become impossible to value 2. The steps build on one another: the forced value first, then the
// limits, and the ticks at the end from what remains.
void TFicheImpressionEmploi::ActualiserRenvois() {
  TOptionsImprimableEmploi& o = Emploi().OptionsEmploi();
  const bool lignes = o.GrilleAImprimer == 3;
  groupeRenvois_->setVisible(!Publication);
  // The web site puts the footnotes after each page.
  if (Publication) o.GestionRenvois = 2;
  // Footnotes under a grid need room: with 1 or 2 grids per page they are possible, from 3 on they
  // are not. Week lines make a single grid, so they always allow them.
  const bool sousGrille = lignes || o.NbGrillesMaxParPage < 3;
  renvois_[1]->setEnabled(sousGrille);
  lignesSousGrille_->setEnabled(sousGrille);
  // The option itself changes, not just the screen: a choice of 1 with four grids per page becomes
  // 2 and stays 2 if the number of grids comes down again.
  if (!sousGrille && o.GestionRenvois == 1) o.GestionRenvois = 2;
  // The maximum is 3 lines for a grid alone on its page or for week lines, and 2 when two grids
  // share the page.
  lignesSousGrille_->setText("(" + Q(EcrImpressionEmploiMax) + " " +
                             QString::number(lignes || o.NbGrillesMaxParPage == 1 ? 3 : 2) + " " +
                             Q(EcrImpressionEmploiLignes) + ")");
  renvoisParBloc_->setVisible(!lignes);
  separateurRenvois_->setVisible(!lignes);
  // A layout per grid needs several distinct grids on the page and a footnote choice other than 0.
  renvoisParBloc_->setEnabled(!o.AutoriserRepetitionGrilles && o.GestionRenvois != 0 && o.NbGrillesMaxParPage > 1);
  // A repeated grid lays its footnotes out like itself.
  CocherSansSignal(renvoisParBloc_, o.AutoriserRepetitionGrilles || o.EstRenvoisParBloc);
  // Reads the box set just above rather than the option, so a repeated grid counts as laid out per
  // block. The repetition box counts only while it is shown and enabled, as its tick survives in
  // modes where it has no effect.
  const bool sansCumul = (renvoisParBloc_->isChecked() && !lignes) ||
                         (!repeter_->isHidden() && repeter_->isEnabled() && repeter_->isChecked());
  renvois_[3]->setEnabled(!sansCumul);
  if (sansCumul && o.GestionRenvois == 3) o.GestionRenvois = 2;
  // An unknown stored value shows as choice 0 on the screen and is left as it is in the options.
  const uint8_t choisi = o.GestionRenvois <= 3 ? o.GestionRenvois : 0;
  for (uint8_t i = 0; i < 4; ++i) CocherSansSignal(renvois_[i], i == choisi);
}

// Tells, as a set of bits for TMessageGrille, which active options the given mode would put aside.
// It changes nothing and must be called before the mode is stored, because it judges from what is
// shown and ticked now. For a teacher going to week lines with the summary shown and ticked and a
// ruler possible, it gives 0x40 | 4 = 0x44; modes 0 and 1 give 0.
uint16_t TFicheImpressionEmploi::SuspensionsDuMode(uint8_t mode) const {
  const TOptionsImprimableEmploi& o = Emploi().OptionsEmploi();
  const TOptionsTitre& titre = o.Titre;
  const bool reglette = titre.ReglettePossible();
  const bool parties = GenreImpression == kGenreImpClasse || GenreImpression == kGenreImpEleve;
  uint16_t m = 0;
  switch (mode) {
    case 2:
      if (reglette) m |= 4;
      break;
    case 3:
      // The summary counts only when its group is shown. A tick left in a group already hidden has
      // no effect now, so there is nothing to warn about.
      if (GenreImpression == kGenreImpProfesseur && !optionsCCCA_->isHidden() && recapCCCA_->isChecked()) m |= 0x40;
      if (GenreImpression == kGenreImpGroupe && !optionsRegroupement_->isHidden() && listeComposant_->isChecked())
        m |= 0x200;
      if (parties && titre.AvecBalisePeriode) m |= 2;
      if (!renvoisParBloc_->isHidden() && renvoisParBloc_->isChecked()) m |= 0x10;
      if (reglette) m |= 4;
      break;
    case 4:
      if (reglette) m |= 4;
      if (titre.AvecBaliseSemaine) m |= 1;
      if (GenreImpression == kGenreImpClasse && titre.AvecBalisePeriode) m |= 2;
      break;
    default: break;
  }
  return m;
}

// Follows a change of output: margins, the caption of the launch button, the mail tab and the
// orientation. Construire also calls it once, to set the starting state.
void TFicheImpressionEmploi::CibleChangee() {
  page_->VerifierMarges();
  const uint8_t genre = GenreCibleCourant();
  // The mail alone when the planner may neither print nor write PDF files.
  const bool imprimer = DroitCible && (DroitCible(kCibleImprimante) || DroitCible(kCiblePDF));
  imprimer_->setText(genre == kCiblePDF           ? Q(GrillesGenererUnPdf)
                     : genre == kCibleMail        ? Q(imprimer ? GrillesImprimerMailer : GrillesMailerSeul)
                     : genre == kCiblePublication ? Q(EcrImpressionEmploiHTMLGenerer)
                                                  : Q(GrillesSupConstImprimer1));
  if (email_) onglets_->setTabVisible(onglets_->indexOf(email_), genre == kCibleMail);
  ImposerOrientation(*cible_, *disposition_, rapport_->Options(), genre);
}

// Without a configuration for the current database the answer is false, which hides the summary
// options.
bool TFicheImpressionEmploi::CFAActive() {
  const TParametresConfiguration* configuration = ParametresConfigurationDe(BaseCourante());
  return configuration && configuration->ActivationCFA();
}

// Turns the editor's months, one bit per month in an integer, into the byte set of the options.
// Month 9 goes to byte 9 / 8 = 1, bit 9 % 8 = 1, so it adds 2 there; month 13 adds 32 to the same
// byte. Bit 0 is not read.
void TFicheImpressionEmploi::CopierMois() {
  TOptionsImprimableEmploi& o = Emploi().OptionsEmploi();
  // Cleared first, as the loop only sets bits: a month unticked in the editor would otherwise
  // remain.
  o.Mois = {};
  const TypeEnsembleMois mois = mois_->Mois();
  for (uint32_t m = 1; m <= 13; ++m)
    if ((mois >> m) & 1u) o.Mois[m / 8] = uint8_t(o.Mois[m / 8] | (1u << (m % 8)));
}

// Works out the resources from the choice of data, or from the one resource shown when printing
// from the courses' tab, and hands them to the printable. Lancer calls it for each run, so the
// list matches the choice at that moment.
void TFicheImpressionEmploi::Preparer() {
  TTableauIndices positions;
  ListeRessourcesAImprimer(donnees_->Choix, Genre, positions, RessourceAffichee);
  Emploi().SourceEmploi().FixerRessources(positions);
}

// Makes one run, a preview when `apercu` is true. It returns false without touching the printing
// options when there is no target or the mail dialogue is declined; otherwise it adapts the
// options, executes, and returns whether the run was done.
bool TFicheImpressionEmploi::Lancer(bool apercu) {
  const uint8_t genreCible = GenreCibleCourant();
  TCibleRapport* cible = cibles_.Cible(genreCible);
  if (!cible) return false;
  // A diploma's timetable goes to the teachers of its team: all of them
  // to start with, then those the planner keeps. The team takes in the
  // teachers of the TD and options whose courses the grid prints.
  const bool equipes = GenreImpression == kGenreImpClasse;
  if (equipes && genreCible == kCibleMail && cibleMail_) {
    TTableauIndices positions;
    ListeRessourcesAImprimer(donnees_->Choix, Genre, positions, 0);
    TTableCardinalObjet table;
    const uint16_t filtre = Emploi().OptionsEmploi().FiltreCours;
    // Bits 1 and 2 of the filter are the boxes for the courses of the TD and of the options. With
    // a filter of 5, (5 >> 1) & 1 = 0 leaves out the first and (5 >> 2) & 1 = 1 takes in the
    // second.
    TMembresRessources::EnseignantsDesRessourcesEtParties(positions, Emploi().OptionsEmploi().Domaine(),
                                                          (filtre >> 1) & 1, (filtre >> 2) & 1, table);
    cibleMail_->OptionsEmail().EnseignantsParRessource = TMembresRessources::EnListes(table);
  }
  // Declared at this level so that a mail dialogue, if one is created, stays alive until the run
  // has ended.
  std::unique_ptr<TFicheEmailEmploi> dialogue;
  if (!DemanderEmail(dialogue, genreCible, apercu, GenreImpression != kGenreImpSalle, equipes)) return false;
  TOptionsImprimableEmploi& o = Emploi().OptionsEmploi();
  // After the run (and after the options are put back): the filter from
  // the boxes, the weeks or dates without courses as the mode keeps them.
  struct Apres {
    TFicheImpressionEmploi& f;
    ~Apres() {
      TOptionsImprimableEmploi& o = f.Emploi().OptionsEmploi();
      // The snapshot does not hold this field, so it is set again here. In modes 0 to 2 the run
      // borrows it for the useful hours, and it goes back to false.
      o.RenduGrille.SeulementTranchesUtiles = o.GrilleAImprimer == 4   ? f.ignorerJours_
                                              : o.GrilleAImprimer == 3 ? f.ignorerSemaines_
                                                                       : false;
      f.CasesVersFiltre();
    }
  } apres{*this};
  // Declared after `apres` and therefore destroyed before it: the snapshot restores the old filter
  // first, then `apres` rebuilds it from the boxes. In the other order the snapshot would have the
  // last word.
  TInstantaneOptions instantane(*rapport_, o);
  Preparer();
  // Rooms name the diplomas of their courses by their long label.
  if (GenreImpression == kGenreImpSalle) o.Rendu().Rendus[size_t(kElementDiplome)] = 2;
  // Options of this run only. A grid repeated over the sheet is the
  // report's copies per sheet of a one-grid page.
  const int32_t repetitions =
      o.AutoriserRepetitionGrilles && o.GrilleAImprimer != 3 ? std::max(o.NbGrillesMaxParPage, 1) : 1;
  // With 4 grids per page and repetition, the sheet gets 4 copies and the page is reduced to 1
  // grid further down. Without repetition it stays at 1 copy and the page keeps its 4 grids.
  rapport_->Options().ExemplairesParFeuille = repetitions;
  o.NbTranchesMin = 0;
  if (o.GrilleAImprimer == 3) {
    // The last lines of a resource keep the height of a full page of lines,
    // unless the lines are to fill the page.
    if (!o.OptimiserNbLignesParPage) o.NbTranchesMin = o.NbLignesParGrille;
    // Week lines make one grid per page, so the options that deal with several grids are
    // neutralised for the run; the snapshot brings back the planner's values.
    o.NbGrillesMaxParPage = 1;
    o.AutoriserRepetitionGrilles = false;
    o.AutoriserSautPageAnticipe = true;
    o.OptimiserNbGrillesParPage = false;
    o.IgnorerGrillesVides = false;
    o.RenduGrille.SeulementTranchesUtiles = ignorerSemaines_;
  } else {
    // The month tables follow their own box for empty dates. In modes 0 to 2 the field follows the
    // box for ranges without courses, which has no separate effect in week lines.
    o.RenduGrille.SeulementTranchesUtiles =
        o.GrilleAImprimer == 4 ? ignorerJours_ : o.RenduGrille.SeulementHorairesUtiles;
    if (repetitions >= 2) o.NbGrillesMaxParPage = 1;
    // Cleared even when the planner asked for repetition, as the copies per sheet now carry it.
    o.AutoriserRepetitionGrilles = false;
    if (o.GrilleAImprimer == 4) o.IgnorerGrillesVides = false;
    o.OptimiserNbLignesParPage = false;
  }
  // A session's date belongs to a grid of the whole period.
  if (o.GrilleAImprimer != 0) o.Rendu().Element(kElementDateSeance).Actif = 0;
  // The lesson number of each course in a one-week grid, as the user asks.
  o.Rendu().NumeroSeance = ParametresUtilisateur().NumeroOrdreSeance();
  // Only the web site keeps what it generated last.
  if (!Publication) o.GenererEmploisModifies = false;
  // The regrouping by diploma only applies to a selection of diplomas.
  if (!(GenreImpression == kGenreImpClasse && donnees_->Choix == kChoixSelection)) o.FiltreCours &= uint16_t(~0x100u);
  // Comes last among the adjustments, so that it works on the options as the steps above leave
  // them.
  AjusterPourUnPDFParRessource(o, genreCible, cible->Options().UnDocumentParRessource);
  const bool fait = Executer(apercu, cible, genreCible);
  if (fait) NoterPublication(genreCible);
  return fait;
}

// Called after a successful run only. For a target other than publication, or when no test for a
// site is installed, PagesPubliees becomes false, which also clears the result of an earlier run.
void TFicheImpressionEmploi::NoterPublication(uint8_t genreCible) {
  // The supervision follows only a run that left a site to look at.
  const auto& present = PortPublicationEmploi().SitePresent;
  PagesPubliees = genreCible == kCiblePublication && present && present();
}

// The label belongs to `parent`, and the caller places it in a layout.
QLabel* CreerMarqueurMode(QWidget* parent) {
  auto* marqueur = new QLabel(parent);
  marqueur->setObjectName("PanelImgCurseurVertical");
  marqueur->setFixedWidth(12);
  // Drawn in the pictures' own colour set, shown in the skin's.
  QImage image = ChargerImageRessource(TClasseImage::Png, "CURSEURVERTICAL")->Image();
  TQLbsSkinData* skin = ServicesApplicationToolkit().GetSkinData(1);
  // Without a skin, or with a skin that has no colour sets, the picture keeps its own colours. The
  // recolouring changes the image in place, so it must precede the conversion to a pixmap.
  if (skin && !skin->SkinJeuxCouleurs().EstVide())
    RecolorerImages({&image}, JeuCouleurs(kJeuCouleursDesImages), false, skin->SkinJeuxCouleurs());
  marqueur->setPixmap(QPixmap::fromImage(image));
  return marqueur;
}

void AjouterOngletDefilant(QTabWidget* onglets, QWidget* page, const QString& titre) {
  // Tight margins: the tab's room is that of a 1024 x 768 screen.
  if (QLayout* l = page->layout()) {
    // The margins are capped, not fixed: a margin of 11 becomes 4, and one of 2 stays 2.
    const QMargins m = l->contentsMargins();
    l->setContentsMargins(std::min(m.left(), 4), std::min(m.top(), 4), std::min(m.right(), 4), std::min(m.bottom(), 4));
  }
  auto* defilement = new QScrollArea(onglets);
  defilement->setFrameShape(QFrame::NoFrame);
  // The page then follows the size of the scroll area and scrolls only below its minimum size;
  // otherwise it would keep its own size whatever the tab's.
  defilement->setWidgetResizable(true);
  // The scroll area takes ownership of the page and becomes the tab itself, so looking up `page`
  // with the tab widget's indexOf would not find it.
  defilement->setWidget(page);
  onglets->addTab(defilement, titre);
}

// Sets the four choices in a column, with `info` beside the second one when it is given. The line
// returned belongs to the group; the caller keeps the pointer to hide it together with `parBloc`.
QFrame* DisposerGroupeRenvois(QGroupBox* groupe, QRadioButton* const (&renvois)[4], QLabel* info,
                              QCheckBox* parBloc) {
  auto* grille = new QGridLayout(groupe);
  for (int i = 0; i < 4; ++i) grille->addWidget(renvois[i], i, 0);
  if (info) grille->addWidget(info, 1, 1);
  // The layout of the footnotes stands apart from where they go.
  auto* separateur = new QFrame(groupe);
  separateur->setObjectName("PanelSeparateurRenvois");
  separateur->setFrameShape(QFrame::VLine);
  separateur->setFrameShadow(QFrame::Sunken);
  // The line spans the four rows of choices. The empty column 4 stretched below takes the spare
  // width and keeps everything to the left.
  grille->addWidget(separateur, 0, 2, 4, 1);
  grille->addWidget(parBloc, 3, 3);
  grille->setColumnStretch(4, 1);
  return separateur;
}

// Sets the orientation that the target demands and locks the choice, or frees it when nothing is
// demanded. A printer never imposes one, whatever the target frame says.
void ImposerOrientation(const TFrameImpGrilleCible& cible, TFrameImpGrilleDisposition& disposition,
                        const TOptionsRapport& rapport, uint8_t genreCible) {
  // A picture of a size of its own is as high or as wide as that size.
  bool portrait = true;
  const bool imposee = genreCible != kCibleImprimante && cible.OrientationImposee(portrait);
  // Enabled before the click because click() does nothing on a disabled button, and the panel may
  // still be locked from the previous target. The final state is set after it.
  disposition.PanelOrientation()->setEnabled(true);
  // Orientation 0 is portrait. If the report is in landscape and portrait is imposed, false
  // differs from true and the portrait button is clicked; if they already agree, nothing is
  // clicked. A real click lets the button's handlers update the report and the pictures.
  if (imposee && (rapport.Orientation == 0) != portrait) (portrait ? disposition.Portrait() : disposition.Paysage())->click();
  disposition.PanelOrientation()->setEnabled(!imposee);
}

// The index is the bit in FiltreCours, 8 being the grouping box; a value outside 0 to 8 is brought
// to the nearest end. The order must stay that of TexteCaseFiltreCours.
const char* NomCaseFiltreCours(int32_t bit) {
  static const char* const noms[] = {"CheckBoxPourDiplomeCoursDiplome",    "CheckBoxPourDiplomeCoursTD",
                                     "CheckBoxPourDiplomeCoursOptions",    "CheckBoxPourTDCoursDiplome",
                                     "CheckBoxPourTDCoursPartiesLies",     "CheckBoxPourOptionCoursDiplome",
                                     "CheckBoxPourOptionCoursPartiesLies", "CheckBoxPourRegroupementCoursComposantes",
                                     "CheckBoxRegrouperRessourcesMemeDiplome"};
  return noms[std::clamp(bit, 0, 8)];
}

// Several bits share a text, such as 0, 3 and 5; the title that TitreCaseFiltreCours puts above
// each block tells them apart.
const TChaineRessource& TexteCaseFiltreCours(int32_t bit) {
  static const TChaineRessource* const textes[] = {
      &EcrImpressionEmploiCoursDiplome,      &EcrImpressionEmploiCoursTD,           &EcrImpressionEmploiCoursOptions,
      &EcrImpressionEmploiCoursDiplome,      &EcrImpressionEmploiCoursPartiesLiees, &EcrImpressionEmploiCoursDiplome,
      &EcrImpressionEmploiCoursPartiesLiees, &EcrImpressionEmploiCoursComposantes,  &EcrImpressionEmploiRegrouperRessource};
  return *textes[std::clamp(bit, 0, 8)];
}

// A title marks the first bit of a block: 0, 3, 5 and 7. Null means that the box continues the
// block above, and Construire then adds no label.
const TChaineRessource* TitreCaseFiltreCours(int32_t bit) {
  switch (bit) {
    case 0: return &EmploiPourDiplome;
    case 3: return &EmploiPourTD;
    case 5: return &EmploiPourOption;
    case 7: return &EcrImpressionEmploiPourRegroupement;
    default: return nullptr;
  }
}

// One port for the whole program, created at the first call and returned by reference, so that
// what is installed in it is seen by every later call. Construire refuses to publish as long as
// CreerCible is empty.
TPortPublicationEmploi& PortPublicationEmploi() {
  static TPortPublicationEmploi port;
  return port;
}

// Installs the print lists, then registers the dialogue's class under its name.
void InstallerImpressionEmploi() {
  InstallerListesImpression();
  EnregistrerFicheImpression<TFicheImpressionEmploi>("TFicheImpressionEmploi");
}

}  // namespace vt
