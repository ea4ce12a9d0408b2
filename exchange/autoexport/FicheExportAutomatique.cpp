/*
 * Lets the planner set up the automatic course export: output folder and file name, trigger,
 * columns, kind of file, options and format file, with a preview of the result. The settings live
 * in Export, and the controls mirror them. A change by the planner is written to Export, then
 * Modifie marks the format as unsaved and redraws the preview. In the other direction,
 * MettreAJourFormatExport and MettreAJourListes copy Export to the controls with enMiseAJour_ set,
 * so that the handlers stay quiet. The window is filled by ChargerParametres, then
 * InitialiserExport, and previews nothing until it is shown.
 */
#include "exchange/autoexport/FicheExportAutomatique.h"

#include <algorithm>

#include <QButtonGroup>
#include <QCheckBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "database/bases/NetBaseApplication.h"
#include "exchange/autoexport/FenetreEchangeAutomatique.h"
#include "exchange/catalogue/TextesEcransExport.h"
#include "exchange/export/ListeChamps.h"
#include "exchange/files/ChampsImportExport.h"
#include "exchange/files/EchangesAutomatiques.h"
#include "exchange/files/FichierImportExport.h"
#include "exchange/import/ChoixSeparateur.h"
#include "exchange/windows/DeclenchementEchange.h"
#include "exchange/windows/FenetresExportsAutomatiques.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/text/Fichiers.h"
#include "services/contrats/ServiceVT_ParametresTaches.h"
#include "ui/toolkit/forms/ChoixRepertoire.h"
#include "ui/toolkit/forms/SaisieDossier.h"
#include "ui/toolkit/forms/ConstructionDialogue.h"
#include "ui/toolkit/forms/DialogueFichiers.h"
#include "ui/toolkit/forms/FichePatience.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/ServicesApplication.h"
#include "ui/toolkit/skin/SkinBouton.h"

namespace vt {

namespace {

// The window's texts; a key shared with other screens keeps their default.
const TChaineRessource AutoTitre{"EcrMenusExportASCIIAuto", "Exportation automatique des cours..."};
const TChaineRessource AutoModalites{"EcrExportAutomatiqueModaliteExport", "Modalités de l'exportation"};
const TChaineRessource AutoActiver{"EcrExportAutomatiqueActiver", "Activer l'exportation automatique"};
const TChaineRessource AutoChemin{"EcrExportAutomatiqueChemin", "Dossier du fichier exporté :"};
const TChaineRessource AutoNomFichier{"EcrExportAutomatiqueNomFichier", "Nom du fichier"};
const TChaineRessource AutoOptions{"SupConstOptions1", "Options"};
const TChaineRessource AutoValider{"SupConstValider", "Valider"};
const TChaineRessource AutoAnnuler{"SupConstAnnuler", "Annuler"};
const TChaineRessource AutoChoisirRep{"EcrExportationAutoVerdaneChoisirRep", "Choisir le dossier d'exportation"};

// Read and written through the ports that InstallerExportAutomatiqueFenetre fills.
constexpr const char* ValeurRegistreFormat = "Format Export Automatique";

// An empty folder stays empty, since adding the slash would turn it into the root. "D:/export"
// becomes "D:/export/", and a folder that already ends with a slash is returned as it came.
std::string AvecBarre(std::string dossier) {
  if (!dossier.empty() && dossier.back() != '/') dossier += '/';
  return dossier;
}

QGroupBox* Groupe(QWidget* parent, const TChaineRessource& titre, const char* nom) {
  return GroupeEchange(parent, Q(titre), nom);
}

QPushButton* Bouton(QWidget* parent, const QString& texte, const char* nom) { return BoutonEchange(parent, texte, nom); }

}  // namespace

// One set serves all windows of this class. It is built on the first call and returned by
// reference, so a function replaced in it is used from the next call on.
TFicheExportAutomatique::TDialogues& TFicheExportAutomatique::Dialogues() {
  static TDialogues dialogues{
      [](bool enregistrer, const std::string& initial, std::string& choisi) {
        return ChoisirFichierFormatEchange(enregistrer, initial, Q(TexteEcranExportLabelFormat), "FEX", choisi);
      },
      [](const std::string& question) { return ConfirmerEchange(question, AutoTitre.Texte()); },
      [](std::string& dossier) { return ChoisirRepertoire(dossier, AutoChoisirRep.Texte(), AutoValider.Texte()); },
  };
  return dialogues;
}

// Only builds and connects the controls. Their values come afterwards from ChargerParametres and
// InitialiserExport, which need the controls to exist.
TFicheExportAutomatique::TFicheExportAutomatique(QWidget* parent)
    : TQLSkinFormArrondie(parent, Q(AutoTitre), ServicesApplicationToolkit().GetSkinData(1)) {
  PreparerFicheDialogue(*this, "FicheExportAutomatique");
  auto* pile = new QVBoxLayout(Client());
  auto* haut = new QHBoxLayout;
  pile->addLayout(haut);

  // The output file and its trigger.
  QGroupBox* modalites = Groupe(Client(), AutoModalites, "GBModalitesExport");
  auto* pileModalites = new QVBoxLayout(modalites);
  pileModalites->addWidget(new QLabel(Q(AutoChemin), modalites));
  pileModalites->addLayout(LigneCheminEchange(modalites, EditCheminExport, "EditCheminExport", [this] {
    std::string dossier = EditCheminExport->text().toStdString();
    // A cancelled choice leaves the typed path untouched.
    if (!Dialogues().ChoisirDossier || !Dialogues().ChoisirDossier(dossier)) return;
    EditCheminExport->setText(Q(AvecBarre(dossier)));
  }, true));
  auto* ligneNom = new QHBoxLayout;
  ligneNom->addWidget(new QLabel(Q(AutoNomFichier) + " : ", modalites));
  EditNomFichierExport = new QLineEdit(modalites);
  EditNomFichierExport->setObjectName("EditNomFichierExport");
  ligneNom->addWidget(EditNomFichierExport, 1);
  pileModalites->addLayout(ligneNom);
  // textEdited answers typing but not setText, so the corrected text written below does not call
  // this handler again.
  connect(EditNomFichierExport, &QLineEdit::textEdited, this, [this](const QString& texte) {
    const std::string nom = FiltrerNomFichierExport(texte.toStdString());
    Export.Parametres.NomFichier = nom;
    // The text is put back only when the filter changed it, because setText sends the cursor to
    // the end and would disturb typing in the middle of a name.
    if (Q(nom) != texte) EditNomFichierExport->setText(Q(nom));
  });
  Declenchement = new TDeclenchementEchange(
      modalites, {Q(AutoActiver), Q(EcrExportationAutoVerdaneFermeture), Q(EcrExportationAutoVerdaneSave),
                  Q(EcrExportationAutoVerdaneHeureFixe), Q(EcrExportationAutoVerdaneIntervalle)});
  pileModalites->addWidget(Declenchement);
  haut->addWidget(modalites);

  // The format file.
  const TBoiteFormatsEchange formats = BoiteFormatsEchange(Client(), "GBGestionFormats",
                                                           Q(TexteEcranExportNomFormat) + " :", nullptr,
                                                           "LabelNomFichierFormat");
  LabelNomFichierFormat = formats.NomFormat;
  BtnLoadFormat = formats.Charger;
  BtnSaveFormat = formats.Enregistrer;
  connect(BtnLoadFormat, &QPushButton::clicked, this, [this] { ChargerFormat(); });
  connect(BtnSaveFormat, &QPushButton::clicked, this, [this] { EnregistrerFormat(); });
  haut->addWidget(formats.Groupe);

  // The columns.
  QGroupBox* champs = Groupe(Client(), TexteEcranExportChampsExporter, "GBChampsExport");
  auto* grille = new QGridLayout(champs);
  ListChampsDisponibles = new TListeChamps(champs, "ListChampsDisponibles", Q(TexteEcranExportDisponibles));
  ListChampsAExporter = new TListeChamps(champs, "ListChampsAExporter", Q(TexteEcranExportAExporter));
  grille->addWidget(ListChampsDisponibles, 0, 0);
  auto* transferts = new QVBoxLayout;
  BtnAjouterChamps = Bouton(champs, ">>", "BtnAjouterChamps");
  BtnSupprimerChamps = Bouton(champs, "<<", "BtnSupprimerChamps");
  BtnTous = Bouton(champs, Q(TexteEcranExportTous) + " >", "BtnTous");
  BtnAucun = Bouton(champs, "< " + Q(TexteEcranExportAucun), "BtnAucun");
  for (QPushButton* b : {BtnAjouterChamps, BtnSupprimerChamps, BtnTous, BtnAucun}) transferts->addWidget(b);
  transferts->addStretch();
  grille->addLayout(transferts, 0, 1);
  grille->addWidget(ListChampsAExporter, 0, 2);
  ListChampsAExporter->AjouterFleches([this](int32_t sens) { MonterChamp(sens); });
  BtnMonter = ListChampsAExporter->Haut();
  BtnDescendre = ListChampsAExporter->Bas();
  connect(BtnAjouterChamps, &QPushButton::clicked, this, [this] { AjouterChamp(); });
  connect(BtnSupprimerChamps, &QPushButton::clicked, this, [this] { RetirerChamp(); });
  connect(BtnTous, &QPushButton::clicked, this, [this] { TousLesChamps(); });
  connect(BtnAucun, &QPushButton::clicked, this, [this] { AucunChamp(); });
  // A row chosen in one list lets go the other's.
  ListChampsDisponibles->SurChangement = [this] {
    // Only a list that holds a row clears the other. The list just set to -1 fails this test in
    // its own handler, so it cannot clear the row that was clicked.
    if (ListChampsDisponibles->Courante() >= 0) ListChampsAExporter->SetCourante(-1);
    MettreAJourBoutons();
  };
  ListChampsAExporter->SurChangement = [this] {
    if (ListChampsAExporter->Courante() >= 0) ListChampsDisponibles->SetCourante(-1);
    MettreAJourBoutons();
  };
  ListChampsDisponibles->SurDoubleClic = [this] { AjouterChamp(); };
  ListChampsAExporter->SurDoubleClic = [this] { RetirerChamp(); };
  pile->addWidget(champs);

  // The kind of file and its separator; the options.
  auto* milieu = new QHBoxLayout;
  QGroupBox* type = Groupe(Client(), TexteEcranExportTypeExport, "GBTypeExport");
  auto* pileType = new QVBoxLayout(type);
  // The tags 0, 1 and 2 given below are the values of Catalogue.TypeFormat, so a click stores its
  // tag directly and button(TypeFormat) finds the button to check.
  groupeType_ = new QButtonGroup(this);
  auto radio = [](QWidget* parent, QButtonGroup* groupe, QVBoxLayout* pile, QRadioButton*& r, const QString& texte,
                  const char* nom, int tag) {
    r = new QRadioButton(texte, parent);
    r->setObjectName(nom);
    groupe->addButton(r, tag);
    pile->addWidget(r);
  };
  radio(type, groupeType_, pileType, RBExportDBase, Q(TexteEcranExportFormatDBase), "RBExportDBase", 0);
  radio(type, groupeType_, pileType, RBExportTexteFixe, Q(TexteEcranExportFormatFixe), "RBExportTexteFixe", 1);
  radio(type, groupeType_, pileType, RBExportTexteAvecSeparateur, Q(TexteEcranExportFormatSeparateur),
        "RBExportTexteAvecSeparateur", 2);
  // Radio buttons with the same parent exclude each other by default. A group of its own lets a
  // separator stay checked beside the kind of file, though all of them are children of the same
  // box.
  groupeSeparateur_ = new QButtonGroup(this);
  auto* separateurs = new QVBoxLayout;
  separateurs->setContentsMargins(20, 0, 0, 0);
  radio(type, groupeSeparateur_, separateurs, RBSeparateurTabulation, Q(TexteEcranExportTabulation), "RBSeparateurTabulation", 9);
  radio(type, groupeSeparateur_, separateurs, RBSeparateurEspace, Q(TexteEcranExportEspace), "RBSeparateurEspace", 32);
  radio(type, groupeSeparateur_, separateurs, RBSeparateurVirgule, Q(TexteEcranExportVirgule), "RBSeparateurVirgule", 44);
  radio(type, groupeSeparateur_, separateurs, RBSeparateurPointVirgule, Q(TexteEcranExportPointVirgule),
        "RBSeparateurPointVirgule", 59);
  auto* ligneAutre = new QHBoxLayout;
  RBSeparateurAutre = new QRadioButton(Q(TexteEcranExportAutre) + " :", type);
  RBSeparateurAutre->setObjectName("RBSeparateurAutre");
  // Tag 0 differs from the four character codes above; the character itself is typed in the field
  // beside the button, limited to one.
  groupeSeparateur_->addButton(RBSeparateurAutre, 0);
  EditAutre = new QLineEdit(type);
  EditAutre->setObjectName("EditAutre");
  EditAutre->setMaxLength(1);
  EditAutre->setFixedWidth(30);
  ligneAutre->addWidget(RBSeparateurAutre);
  ligneAutre->addWidget(EditAutre);
  ligneAutre->addStretch();
  separateurs->addLayout(ligneAutre);
  pileType->addLayout(separateurs);
  milieu->addWidget(type);
  // idClicked answers a click and not setChecked. Clicking the kind already chosen is ignored, so
  // it does not mark the format as changed.
  connect(groupeType_, &QButtonGroup::idClicked, this, [this](int tag) {
    if (enMiseAJour_ || tag == Export.Catalogue.TypeFormat) return;
    Export.Catalogue.TypeFormat = uint8_t(tag);
    // The extension follows the kind of file: tag 0 gives .DBF, tags 1 and 2 give .TXT. Valider
    // derives it again by the same rule.
    Export.Parametres.Extension = tag == 0 ? ".DBF" : ".TXT";
    MettreAJourFormatExport();
    Modifie();
  });
  connect(groupeSeparateur_, &QButtonGroup::idClicked, this, [this](int) {
    if (!enMiseAJour_) ChoisirSeparateur();
  });
  // Typing in the field counts only while its own button is checked; otherwise one of the fixed
  // separators stays in force.
  connect(EditAutre, &QLineEdit::textEdited, this, [this] {
    if (!enMiseAJour_ && RBSeparateurAutre->isChecked()) ChoisirSeparateur();
  });

  QGroupBox* options = Groupe(Client(), AutoOptions, "GBOptions");
  auto* grilleOptions = new QGridLayout(options);
  // Creates and names the box without placing it, so that the grid positions can be given together
  // further down.
  auto boite = [this, options](QCheckBox*& b, const TChaineRessource& texte, const char* nom) {
    b = new QCheckBox(Q(texte), options);
    b->setObjectName(nom);
  };
  boite(CBChampsPremiereLigne, TexteEcranExportEntete, "CBChampsPremiereLigne");
  boite(CBDureeEnDecimales, TexteEcranExportDecimales, "CBDureeEnDecimales");
  boite(CBNomsCompletsParties, TexteEcranExportNomsComplets, "CBNomsCompletsParties");
  boite(CheckBoxExportCapValley, TexteEcranExportCapValley, "CheckBoxExportCapValley");
  boite(CBCoursDeployes, TexteEcranExportDeployerCours, "CBCoursDeployes");
  boite(CBDetaillerParSeances, TexteEcranExportSeances, "CBDetaillerParSeances");
  boite(CBExtraireLesDiplomes, TexteEcranExportDiplomes, "CBExtraireLesDiplomes");
  boite(CBExporterToutesFamilles, TexteEcranExportToutesFamilles, "CBExporterToutesFamilles");
  boite(CBNomsProfsAvecCivilite, TexteEcranExportCivilite, "CBNomsProfsAvecCivilite");
  boite(CBNomsProfsAvecNom, TexteEcranExportNom, "CBNomsProfsAvecNom");
  boite(CBNomsProfsAvecPrenom, TexteEcranExportPrenom, "CBNomsProfsAvecPrenom");
  // The name is always written.
  CBNomsProfsAvecNom->setChecked(true);
  CBNomsProfsAvecNom->setEnabled(false);
  grilleOptions->addWidget(CBChampsPremiereLigne, 0, 0);
  grilleOptions->addWidget(CBDureeEnDecimales, 1, 0);
  grilleOptions->addWidget(CBNomsCompletsParties, 2, 0);
  grilleOptions->addWidget(CheckBoxExportCapValley, 3, 0);
  grilleOptions->addWidget(CBCoursDeployes, 0, 1);
  grilleOptions->addWidget(CBDetaillerParSeances, 1, 1);
  grilleOptions->addWidget(CBExtraireLesDiplomes, 2, 1);
  auto* profs = new QHBoxLayout;
  profs->addWidget(new QLabel(Q(TexteEcranExportNomsProfs), options));
  profs->addWidget(CBNomsProfsAvecCivilite);
  profs->addWidget(CBNomsProfsAvecNom);
  profs->addWidget(CBNomsProfsAvecPrenom);
  profs->addStretch();
  grilleOptions->addLayout(profs, 4, 0, 1, 2);
  // Families are not a course's: the box stays off.
  CBExporterToutesFamilles->setVisible(false);
  CBExtraireLesDiplomes->setVisible(false);
  milieu->addWidget(options, 1);
  pile->addLayout(milieu);
  // Ties a box to one bool of the catalogue through a pointer to member. Unlike a click signal,
  // toggled also answers setChecked, hence the test of enMiseAJour_: without it, showing a loaded
  // format would mark it as changed.
  auto option = [this](QCheckBox* b, bool TListeDonneesImportExportVT::*champ) {
    connect(b, &QCheckBox::toggled, this, [this, champ](bool coche) {
      if (enMiseAJour_) return;
      Export.Catalogue.*champ = coche;
      Modifie();
    });
  };
  option(CBChampsPremiereLigne, &TListeDonneesImportExportVT::AvecEntete);
  option(CBDureeEnDecimales, &TListeDonneesImportExportVT::DureesEnDecimal);
  option(CBNomsCompletsParties, &TListeDonneesImportExportVT::NomsComplets);
  option(CBCoursDeployes, &TListeDonneesImportExportVT::CoursDeployes);
  option(CBDetaillerParSeances, &TListeDonneesImportExportVT::CoursParSeance);
  option(CBExtraireLesDiplomes, &TListeDonneesImportExportVT::DiplomeSeulement);
  option(CBExporterToutesFamilles, &TListeDonneesImportExportVT::ExportToutesFamilles);
  // Two boxes make one value, so both share a handler that reads the pair whichever of them was
  // toggled.
  for (QCheckBox* b : {CBNomsProfsAvecCivilite, CBNomsProfsAvecPrenom})
    connect(b, &QCheckBox::toggled, this, [this] {
      if (enMiseAJour_) return;
      const bool civilite = CBNomsProfsAvecCivilite->isChecked(), prenom = CBNomsProfsAvecPrenom->isChecked();
      // The title counts 2 and the first name 1: both ticked give 3, the title alone 2, the first
      // name alone 1, neither 0. MettreAJourFormatExport decodes the same values.
      Export.Catalogue.FormatNomsProfs = civilite && prenom ? 3 : civilite ? 2 : prenom ? 1 : 0;
      Modifie();
    });
  connect(CheckBoxExportCapValley, &QCheckBox::toggled, this, [this](bool coche) {
    if (enMiseAJour_ || coche == Export.Catalogue.ExportCapValley) return;
    Export.Catalogue.ExportCapValley = coche;
    // Applied before the refresh, so that the controls show what it left in Export. Unticking
    // clears the flag alone and does not bring back the earlier settings.
    if (coche) Export.AppliquerCapValley();
    MettreAJourFormatExport();
    Modifie();
  });

  // The preview.
  auto* ligneApercu = new QHBoxLayout;
  ligneApercu->addWidget(new QLabel(Q(TexteEcranExportVisualisation), Client()));
  ligneApercu->addStretch();
  CBToutVisualiser = new QCheckBox(Q(TexteEcranExportToutVisualiser), Client());
  CBToutVisualiser->setObjectName("CBToutVisualiser");
  // This box changes the view and not the format, so it redraws the preview without going through
  // Modifie.
  connect(CBToutVisualiser, &QCheckBox::toggled, this, [this] { Previsualiser(); });
  ligneApercu->addWidget(CBToutVisualiser);
  pile->addLayout(ligneApercu);
  AffListe = new TListeApercuExport(Client());
  AffListe->setMinimumHeight(120);
  pile->addWidget(AffListe, 1);

  PiedValiderFermer(*this, pile, BtnValider, BtnFermer, Q(AutoValider), Q(AutoAnnuler), [this] { Valider(); });
  BtnSaveFormat->setEnabled(false);
}

// Serves both at opening and in Valider. The folder and name are shown as read back from Export,
// while the trigger is shown from `parametres`.
void TFicheExportAutomatique::ChargerParametres(const TParametresExportAutoASCII& parametres) {
  Export.ChargerParametres(parametres);
  EditCheminExport->setText(Q(Export.Parametres.Repertoire));
  EditNomFichierExport->setText(Q(Export.Parametres.NomFichier));
  ChargerDeclenchement(*Declenchement, parametres);
}

// Comes after ChargerParametres when the window opens. The folder is shown a second time because
// it is read from Export once more after its initialisation.
void TFicheExportAutomatique::InitialiserExport() {
  Export.InitialiserExport();
  EditCheminExport->setText(Q(Export.Parametres.Repertoire));
  LabelNomFichierFormat->setText(NomFormatEchange(Export.FichierFormat));
  MettreAJourFormatExport();
  // Cleared after the filling, so that the window opens with nothing to save and Valider does not
  // ask about an untouched format.
  Export.FormatModifie = false;
  BtnSaveFormat->setEnabled(false);
}

// Shows the whole catalogue in the controls, and must be called after a change that can touch
// several settings at once, such as a loaded format or another kind of file. It does not redraw
// the preview; callers do that themselves.
void TFicheExportAutomatique::MettreAJourFormatExport() {
  // Done before the lists are rebuilt, since MettreAJourListes reads the Disponible flag of each
  // field.
  Export.AppliquerDisponibilites();
  const TListeDonneesImportExportVT& c = Export.Catalogue;
  SansReactionEchange(enMiseAJour_, [&] {
    CBChampsPremiereLigne->setChecked(c.AvecEntete);
    CBCoursDeployes->setChecked(c.CoursDeployes);
    CBDetaillerParSeances->setChecked(c.CoursParSeance);
    CBDureeEnDecimales->setChecked(c.DureesEnDecimal);
    CBNomsCompletsParties->setChecked(c.NomsComplets);
    CBExtraireLesDiplomes->setChecked(c.DiplomeSeulement);
    CheckBoxExportCapValley->setChecked(c.ExportCapValley);
    CBExporterToutesFamilles->setChecked(false);
    CBNomsProfsAvecCivilite->setChecked(c.FormatNomsProfs == 2 || c.FormatNomsProfs == 3);
    CBNomsProfsAvecPrenom->setChecked(c.FormatNomsProfs == 1 || c.FormatNomsProfs == 3);
    // button() gives null when no button has that tag; the checked button then stays as it was.
    if (QAbstractButton* b = groupeType_->button(c.TypeFormat)) b->setChecked(true);
    // The buttons are tagged by their character, as the import windows' are.
    TChoixSeparateur{groupeSeparateur_, EditAutre}.Montrer(c.Separateur);
  });
  // Only kind 2, text with a separator, uses these controls. They are disabled for the others but
  // still show the stored separator, which is ready again when the planner comes back to kind 2.
  const bool separateur = c.TypeFormat == 2;
  for (QWidget* w : {static_cast<QWidget*>(RBSeparateurTabulation), static_cast<QWidget*>(RBSeparateurEspace),
                     static_cast<QWidget*>(RBSeparateurVirgule), static_cast<QWidget*>(RBSeparateurPointVirgule),
                     static_cast<QWidget*>(RBSeparateurAutre), static_cast<QWidget*>(EditAutre)})
    w->setEnabled(separateur);
  // A dBase table always has its field names.
  CBChampsPremiereLigne->setVisible(c.TypeFormat != 0);
  MettreAJourListes();
}

// Rebuilds both lists from the fields' positions, where 0 means not exported and 1 upwards gives
// the column order. With A at 0, B at 2 and C at 1, all available, the left list shows A and the
// right one C, then B.
void TFicheExportAutomatique::MettreAJourListes() {
  TDonneeImportExport* cours = Export.Cours();
  SansReactionEchange(enMiseAJour_, [&] {
    std::vector<std::pair<QString, int32_t>> disponibles, aExporter;
    auto ajouter = [](std::vector<std::pair<QString, int32_t>>& liste, TChampImportExport& champ) {
      // The identifier travels with the caption, so that AjouterChamp and RetirerChamp find the
      // field again from its row, whatever the caption says.
      liste.emplace_back(champ.Libelle.empty() ? QStringLiteral("???") : Q(champ.Libelle), champ.Identifiant);
    };
    // With no course data both lists are filled with nothing, which then disables the validate
    // button.
    if (cours) {
      for (int32_t i = 0; i < cours->NombreChampsListe(); ++i) {
        TChampImportExport& champ = cours->ChampListe(i);
        if (champ.Disponible[GIE_Export] && champ.NonPositionne(GIE_Export, 0)) ajouter(disponibles, champ);
      }
      // Walking the positions instead of the fields gives the column order. A position that no
      // field holds is passed over.
      for (int32_t p = 1; p <= cours->PositionMax(GIE_Export, 0); ++p)
        if (TChampImportExport* champ = cours->ChercherChampParPosition(GIE_Export, 0, p)) ajouter(aExporter, *champ);
    }
    ListChampsDisponibles->Remplir(std::move(disponibles), false);
    ListChampsAExporter->Remplir(std::move(aExporter), false);
  });
  MettreAJourBoutons();
}

// Must follow each change of a list's content or chosen row. With three exported columns, row 0
// can only go down, row 2 only up and row 1 both ways; with no row chosen, neither arrow works. A
// format without columns cannot be validated.
void TFicheExportAutomatique::MettreAJourBoutons() {
  const int exportes = ListChampsAExporter->Nombre();
  const int ligne = ListChampsAExporter->Courante();
  BtnAjouterChamps->setEnabled(ListChampsDisponibles->Courante() >= 0);
  BtnSupprimerChamps->setEnabled(ligne >= 0);
  BtnTous->setEnabled(ListChampsDisponibles->Nombre() > 0);
  BtnAucun->setEnabled(exportes > 0);
  BtnMonter->setEnabled(ligne > 0);
  BtnDescendre->setEnabled(ligne >= 0 && ligne < exportes - 1);
  BtnValider->setEnabled(exportes > 0);
  CBExporterToutesFamilles->setEnabled(false);
}

// The common end of a change made by the planner. Code that merely shows stored settings must not
// call it, or the window would offer to save a format nobody touched.
void TFicheExportAutomatique::Modifie() {
  Export.FormatModifie = true;
  BtnSaveFormat->setEnabled(true);
  MettreAJourBoutons();
  Previsualiser();
}

void TFicheExportAutomatique::ChoisirSeparateur() {
  // The inverse of Montrer, which sets the same group and field from the stored separator.
  Export.Catalogue.Separateur = TChoixSeparateur{groupeSeparateur_, EditAutre}.Choisi();
  Modifie();
}

void TFicheExportAutomatique::AjouterChamp() {
  const int32_t ligne = ListChampsDisponibles->Courante();
  TDonneeImportExport* cours = Export.Cours();
  if (ligne < 0 || !cours) return;
  // The identifier is read before the lists are rebuilt, because the row number means nothing
  // afterwards.
  const int32_t numero = ListChampsDisponibles->Numero(ligne);
  if (TChampImportExport* champ = cours->ChercherChampParIdentifiant(numero))
    champ->ModifierPosition(GIE_Export, 0, cours->PositionMax(GIE_Export, 0) + 1);
  MettreAJourListes();
  // The added column is the last row. Choosing it lets the arrows move it at once.
  ListChampsAExporter->SetCourante(ListChampsAExporter->Nombre() - 1);
  Modifie();
}

void TFicheExportAutomatique::RetirerChamp() {
  const int32_t ligne = ListChampsAExporter->Courante();
  TDonneeImportExport* cours = Export.Cours();
  if (ligne < 0 || !cours) return;
  if (TChampImportExport* champ = cours->ChercherChampParIdentifiant(ListChampsAExporter->Numero(ligne)))
    champ->ModifierPosition(GIE_Export, 0, 0);
  // Taking column 2 out of 1, 2, 3 leaves 1 and 3. The positions must follow on again without a
  // gap, because MonterChamp takes a row plus one as the position.
  cours->NormaliserPositions(GIE_Export, 0);
  MettreAJourListes();
  Modifie();
}

// Numbers the available fields in the order of the course's own field list, so an order arranged
// by hand is replaced.
void TFicheExportAutomatique::TousLesChamps() {
  TDonneeImportExport* cours = Export.Cours();
  if (!cours) return;
  int32_t position = 0;
  for (int32_t i = 0; i < cours->NombreChampsListe(); ++i) {
    TChampImportExport& champ = cours->ChampListe(i);
    // The counter advances only on an available field: available, not available, available gives
    // positions 1, 0, 2.
    champ.ModifierPosition(GIE_Export, 0, champ.Disponible[GIE_Export] ? ++position : 0);
  }
  MettreAJourListes();
  Modifie();
}

void TFicheExportAutomatique::AucunChamp() {
  TDonneeImportExport* cours = Export.Cours();
  if (!cours) return;
  // With all positions at 0 there is no gap to close, so no normalising is needed here as in
  // RetirerChamp.
  for (int32_t i = 0; i < cours->NombreChampsListe(); ++i) cours->ChampListe(i).ModifierPosition(GIE_Export, 0, 0);
  MettreAJourListes();
  Modifie();
}

// Exchanges the chosen column with the one `sens` rows away. Rows count from 0 and positions from
// 1: row 2 with `sens` -1 swaps positions 3 and 2. A move past either end does nothing.
void TFicheExportAutomatique::MonterChamp(int sens) {
  const int ligne = ListChampsAExporter->Courante(), autre = ligne + sens;
  TDonneeImportExport* cours = Export.Cours();
  if (!cours || ligne < 0 || autre < 0 || autre >= ListChampsAExporter->Nombre()) return;
  // Both fields are found before either moves; after the first ModifierPosition two fields share a
  // position, and a search by position could return the wrong one.
  TChampImportExport* a = cours->ChercherChampParPosition(GIE_Export, 0, ligne + 1);
  TChampImportExport* b = cours->ChercherChampParPosition(GIE_Export, 0, autre + 1);
  if (!a || !b) return;
  a->ModifierPosition(GIE_Export, 0, autre + 1);
  b->ModifierPosition(GIE_Export, 0, ligne + 1);
  MettreAJourListes();
  // The choice follows the moved column, so that repeated presses of an arrow carry the same one
  // along.
  ListChampsAExporter->SetCourante(autre);
  Modifie();
}

// Answers false on a cancelled choice as well as on a failed write. Valider relies on this to keep
// the window open.
bool TFicheExportAutomatique::EnregistrerFormat() {
  // A format not written stays the one to save: the former name and the
  // enabled button say so, beside the message.
  if (!EnregistrerFormatEchange(
          Dialogues().ChoisirFormat, Dialogues().Confirmer, Export.FichierFormat,
          [this](const std::string& chemin) { return Export.SauverFormat(chemin); }, PortsExportAutomatique().Signaler,
          *LabelNomFichierFormat))
    return false;
  BtnSaveFormat->setEnabled(false);
  return true;
}

// On a cancel or a refused file it returns before the refresh, so the controls stay as they are.
// After a successful load it redraws the preview directly rather than through Modifie, because a
// format fresh from its file has nothing to save.
void TFicheExportAutomatique::ChargerFormat() {
  if (!ChargerFormatEchange(
          Dialogues().ChoisirFormat, Export.FichierFormat,
          [this](const std::string& chemin) { return Export.ChargerFormat(chemin); }, PortsExportAutomatique().Signaler,
          *LabelNomFichierFormat))
    return;
  MettreAJourFormatExport();
  BtnSaveFormat->setEnabled(false);
  Previsualiser();
}

void TFicheExportAutomatique::Previsualiser() {
  // Before the window is shown, a change of settings does not run the export; showEvent makes the
  // first preview.
  if (!montre_) return;
  TApercuExport apercu;
  // Runs the real export into `apercu`, limited by 30 unless the planner asks to see everything,
  // which passes 0.
  Export.Exporter(&apercu, CBToutVisualiser->isChecked() ? 0 : 30);
  QStringList lignes;
  // Tabs are drawn as "->", so that a tab separator can be seen in the list.
  for (const std::string& ligne : apercu.Lignes()) lignes << Q(ligne).replace('\t', "->");
  AffListe->Remplir(std::move(lignes));
}

void TFicheExportAutomatique::showEvent(QShowEvent* e) {
  DonnerPlaceAuContenu(*this, QSize(860, 660));
  // Set before the call to Previsualiser, which would otherwise return at once and leave the first
  // preview empty.
  montre_ = true;
  Previsualiser();
  TQLSkinFormArrondie::showEvent(e);
}

void TFicheExportAutomatique::Valider() {
  // The folder as chosen, typed or pasted; one that cannot take the file is
  // said with its reason while the export is on.
  std::string raison;
  // Gives an empty folder when the typed one cannot be used, with the reason in `raison` for the
  // message below.
  const std::string dossier = DossierSaisi(EditCheminExport->text().toStdString(), raison);
  if (dossier.empty()) {
    if (Declenchement->Actif()) {
      AfficherBoiteDeDialogue(true, raison, AutoTitre.Texte(), false, 0, 0, 0, nullptr, BD_OK, GB_Alerte);
      EditCheminExport->setFocus();
      return;
    }
  } else {
    // The settings are gathered afresh from the controls, since edits to the folder and the
    // trigger are not copied to Export as they happen. ChargerParametres then stores them and
    // shows them back.
    TParametresExportAutoASCII p;
    p.Repertoire = dossier;
    p.NomFichier = EditNomFichierExport->text().toStdString();
    p.Extension = Export.Catalogue.TypeFormat == 0 ? ".DBF" : ".TXT";
    LireDeclenchement(*Declenchement, p);
    ChargerParametres(p);
  }
  // Asked last, once the settings are in Export. When the planner wants the format saved and the
  // save is cancelled or fails, the window stays open, and the next validation reads the controls
  // again.
  if (FormatGardeAvantFermeture(Export.FormatModifie, Dialogues().Confirmer,
                                TexteEcranExportEnregistrerFormat.Texte(), [this] { return EnregistrerFormat(); }))
    accept();
}

// Supplies the two ends of the dialogue: one function fills the window from the stored task
// settings, the other hands the settings to the service. ChargerParametres must come before
// InitialiserExport, which works on the Export it has filled.
void CommandeExportAutomatique(QWidget* parent) {
  CommandeReglagesEchange<TFicheExportAutomatique>(
      parent, AutoTitre.Texte(),
      [](TFicheExportAutomatique& fiche, const TParametresParametresTaches& taches) {
        fiche.ChargerParametres(taches.ExportASCII());
        fiche.InitialiserExport();
      },
      [](const TParametresExportAutoASCII& p) {
        ServiceParametresTaches()->ModifierParametresExportASCII(p.Repertoire, p.NomFichier, p.Extension, p.Actif,
                                                                 p.Frequence, p.Heure, p.Intervalle);
      });
}

// Connects the export's ports to the registry, the message box and the waiting window. It must run
// before the window's format buttons are used: with no Signaler installed, a refused format file
// would go unreported.
void InstallerExportAutomatiqueFenetre() {
  TPortsExportAutomatique& ports = PortsExportAutomatique();
  DonnerRegistreFormat(ports.LireFormat, ports.EcrireFormat, ValeurRegistreFormat);
  ports.Signaler = [](const std::string& message) {
    AfficherBoiteDeDialogue(true, message, AutoTitre.Texte(), false, 0, 0, 0, nullptr, BD_OK, GB_Alerte);
  };
  InstallerAttenteSkinnee(ports.Attente);
}

}  // namespace vt
