/*
 * Builds the settings window of the automatic teacher import on top of a driver, Import, which
 * holds the record, the column catalogue, the format file and the last preview. A separator,
 * first-line or column change goes into the driver's catalogue, marks the format as modified and
 * reads the file again for the preview; the path and trigger controls become a record in Valider.
 * ChargerParametresImport has to run before the window is shown, since it loads the format that
 * showEvent then copies into the controls. The grid points at cells the driver owns, so it is
 * emptied before a new read and before destruction.
 */
#include "exchange/autoimport/FicheImportAutomatique.h"

#include <QButtonGroup>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <filesystem>

#include "base/users/Utilisateurs.h"
#include "database/bases/NetBase.h"
#include "database/bases/NetBaseApplication.h"
#include "exchange/autoexport/FenetreEchangeAutomatique.h"
#include "exchange/catalogue/TextesEcransExport.h"
#include "exchange/import/ApercuImport.h"
#include "exchange/import/ChoixSeparateur.h"
#include "exchange/import/FicheImport.h"
#include "exchange/files/ChampsImportExport.h"
#include "exchange/files/EchangesAutomatiques.h"
#include "exchange/windows/DeclenchementEchange.h"
#include "exchange/windows/FenetresExportsAutomatiques.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/text/Fichiers.h"
#include "foundation/text/LoginCrypte.h"
#include "services/contrats/ServiceVT_ParametresTaches.h"
#include "ui/toolkit/forms/ConstructionDialogue.h"
#include "ui/toolkit/forms/DialogueFichiers.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/ServicesApplication.h"
#include "ui/toolkit/skin/SkinBouton.h"

namespace vt {

namespace {

const TChaineRessource AutoValider{"SupConstValider", "Valider"};
const TChaineRessource AutoFermer{"SupConstFermer", "Fermer"};
const TChaineRessource AutoOptions{"SupConstOptions1", "Options"};
const TChaineRessource AutoFiltreTexte{"EcrExporFiltreTexte", "Fichiers texte"};
const TChaineRessource AutoFiltreTous{"EcrExporFiltreTousFichiers", "Tous les fichiers"};

// The registry value behind LireFormat and EcrireFormat: the path of the last format loaded or
// saved is kept there for the next run.
constexpr const char* ValeurRegistreFormat = "Format Import Automatique";

QGroupBox* Groupe(QWidget* parent, const TChaineRessource& titre, const char* nom) {
  return GroupeEchange(parent, Q(titre), nom);
}

// A format file that could not be written or read, said under the window's
// title.
void SignalerFormat(const std::string& message) {
  // Tests may leave this dialog empty, and calling an empty std::function throws, hence the check
  // before each message.
  if (TFicheImportAutomatique::Dialogues().Signaler)
    TFicheImportAutomatique::Dialogues().Signaler(message, EcrImportAutomatiqueTitre.Texte());
}

}  // namespace

// One set of dialogs for the whole program, built at the first call and handed out by reference:
// replacing an entry changes it for windows already open too.
TFicheImportAutomatique::TDialogues& TFicheImportAutomatique::Dialogues() {
  static TDialogues dialogues{
      [](const std::string& initial, std::string& choisi) {
        QFileDialog dialogue(nullptr, Q(EcrImportImporter));
        dialogue.setObjectName("DialogueFichierImportAuto");
        dialogue.setOption(QFileDialog::DontUseNativeDialog);
        dialogue.setAcceptMode(QFileDialog::AcceptOpen);
        dialogue.setNameFilters({Q(AutoFiltreTexte) + " (*.TXT *.txt)", Q(AutoFiltreTous) + " (*)"});
        dialogue.setDefaultSuffix("TXT");
        // The current file's folder, or the open base's.
        QString dossier = initial.empty() ? QString() : QFileInfo(Q(initial)).absolutePath();
        if (dossier.isEmpty())
          if (TNetBase* base = NetBaseApplication(0)) dossier = QFileInfo(Q(base->NomFichier())).absolutePath();
        dialogue.setDirectory(dossier);
        if (!initial.empty()) dialogue.selectFile(QFileInfo(Q(initial)).fileName());
        // The caller's text is written after acceptance alone, so a cancel leaves it as it was.
        if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty()) return false;
        choisi = dialogue.selectedFiles().first().toStdString();
        return true;
      },
      [](bool enregistrer, const std::string& initial, std::string& choisi) {
        return ChoisirFichierFormatEchange(enregistrer, initial, Q(EcrExportLabelFormatImport), "FIM", choisi);
      },
      [](const std::string& question) { return ConfirmerEchange(question, EcrImportAutomatiqueTitre.Texte()); },
      [](const std::string& message, const std::string& titre) {
        AfficherBoiteDeDialogue(true, message, titre, false, 0, 0, 0, nullptr, BD_OK, GB_Alerte);
      },
  };
  return dialogues;
}

TFicheImportAutomatique::TFicheImportAutomatique(QWidget* parent)
    : TQLSkinFormArrondie(parent, Q(EcrImportAutomatiqueTitre), ServicesApplicationToolkit().GetSkinData(1)) {
  PreparerFicheDialogue(*this, "FicheImportAutomatique");
  auto* pile = new QVBoxLayout(Client());
  auto* haut = new QHBoxLayout;
  pile->addLayout(haut);

  // The file and its trigger.
  QGroupBox* modalites = Groupe(Client(), EcrImportAutomatiqueModaliteImport, "GBModalitesImport");
  auto* pileModalites = new QVBoxLayout(modalites);
  auto* libelleChemin = new QLabel(Q(EcrImportAutomatiqueChemin), modalites);
  libelleChemin->setObjectName("LabelCheminPrincipal");
  pileModalites->addWidget(libelleChemin);
  // The helper fills EditCheminImport, still null before this call and used just after it.
  pileModalites->addLayout(
      LigneCheminEchange(modalites, EditCheminImport, "EditCheminImport", [this] { ParcourirChemin(); }));
  EditCheminImport->setMinimumWidth(260);
  Declenchement = new TDeclenchementEchange(
      modalites, {Q(EcrImportAutomatiqueActiver), Q(EcrExportationAutoVerdaneFermeture),
                  Q(EcrExportationAutoVerdaneSave), Q(EcrExportationAutoVerdaneHeureFixe),
                  Q(EcrExportationAutoVerdaneIntervalle)});
  pileModalites->addWidget(Declenchement);
  // Bound to clicked, which setChecked does not emit: ActiverClique can untick the box without
  // being called again.
  connect(Declenchement->CheckBoxActiver, &QCheckBox::clicked, this, [this] { ActiverClique(); });
  haut->addWidget(modalites, 1);

  // The format file.
  const TBoiteFormatsEchange formats = BoiteFormatsEchange(Client(), "GroupBoxGestionFormats",
                                                           Q(TexteEcranExportNomFormat) + " : ",
                                                           "LabelLibelleNomFormat", "LabelNomFormat");
  LabelNomFormat = formats.NomFormat;
  BtnLoadFormat = formats.Charger;
  BtnSaveFormat = formats.Enregistrer;
  connect(BtnLoadFormat, &QPushButton::clicked, this, [this] { ChargerFormat(); });
  connect(BtnSaveFormat, &QPushButton::clicked, this, [this] { EnregistrerFormat(); });
  haut->addWidget(formats.Groupe);

  // The separator and the first line.
  auto* milieu = new QHBoxLayout;
  QGroupBox* type = Groupe(Client(), EcrImportSelectionTypeImport, "GroupBoxTypeImport");
  auto* pileType = new QHBoxLayout(type);
  const TChoixSeparateur choix = AjouterChoixSeparateur(type, pileType, this);
  Separateurs = choix.Boutons;
  EditAutre = choix.Autre;
  pileType->addStretch();
  // A separator set by MettreAJourFormatImport is no choice of the planner: the flag keeps it from
  // marking the format as modified or reading the file again.
  connect(Separateurs, &QButtonGroup::idClicked, this, [this](int) {
    if (!enMiseAJour_) ChoisirSeparateur();
  });
  // The free text counts while the button of id 0 is checked; typed under another separator, it
  // changes nothing.
  connect(EditAutre, &QLineEdit::textEdited, this, [this] {
    if (!enMiseAJour_ && Separateurs->checkedId() == 0) ChoisirSeparateur();
  });
  milieu->addWidget(type, 1);
  QGroupBox* options = Groupe(Client(), AutoOptions, "GroupBoxOptionsImport");
  auto* pileOptions = new QVBoxLayout(options);
  ChampsPremiereLigne = new QCheckBox(Q(EcrImportChampsLigneUn), options);
  ChampsPremiereLigne->setObjectName("ChampsPremiereLigne");
  pileOptions->addWidget(ChampsPremiereLigne);
  connect(ChampsPremiereLigne, &QCheckBox::clicked, this, [this](bool coche) {
    if (enMiseAJour_) return;
    Import.Catalogue.AvecEntete = coche;
    SignalerParametresModifies(true);
    PrevisualiserFichierImport(false);
  });
  milieu->addWidget(options);
  pile->addLayout(milieu);

  // The preview.
  auto* ligneApercu = new QHBoxLayout;
  auto* titreApercu = new QLabel(Q(EcrImportVisualisation), Client());
  titreApercu->setObjectName("LabelTitreVisualisation");
  ligneApercu->addWidget(titreApercu);
  ligneApercu->addStretch();
  CBToutVisualiser = new QCheckBox(Q(EcrImportVoir), Client());
  CBToutVisualiser->setObjectName("CBToutVisualiser");
  // This box changes how much of the file is read, not the format, so nothing is marked as
  // modified.
  connect(CBToutVisualiser, &QCheckBox::clicked, this, [this] { PrevisualiserFichierImport(false); });
  ligneApercu->addWidget(CBToutVisualiser);
  pile->addLayout(ligneApercu);
  AffListe = new TGrilleApercuImport(Client());
  AffListe->setObjectName("AffListe");
  AffListe->setMinimumHeight(220);
  pile->addWidget(AffListe, 1);
  PopupChoixColonne = new TMenuChoixColonne(Import.Catalogue, this);
  PopupChoixColonne->setObjectName("PopupChoixColonne");
  PopupChoixColonne->MontrerDonnee(DIE_ProfesseursAuto);
  // The menu opens just under the header clicked; the column it was opened
  // for takes the field chosen.
  RelierMenuAuxTitres(*AffListe, *PopupChoixColonne,
                      [this](int32_t colonne, int32_t numero) { ChoisirChamp(colonne, numero); });

  PiedValiderFermer(*this, pile, BtnValider, BtnFermer, Q(AutoValider), Q(AutoFermer), [this] { Valider(); });

  // Comes last because it needs BtnSaveFormat, and leaves a new window with nothing to save.
  SignalerParametresModifies(false);
}

// The body runs while both the grid, a child freed later by QWidget, and the Import member are
// still alive; past it, Import goes first.
TFicheImportAutomatique::~TFicheImportAutomatique() {
  // The grid lets go of the preview's cells before the driver frees them.
  AffListe->Definir(nullptr, 0, 0, {});
}

// Keeps the driver's flag and the save button in step. The driver clears its own flag when a
// format is loaded or saved but knows nothing of the button, so callers come here afterwards as
// well.
void TFicheImportAutomatique::SignalerParametresModifies(bool modifie) {
  Import.FormatModifie = modifie;
  BtnSaveFormat->setEnabled(modifie);
}

// Called when the window is filled and again by Valider. The record goes in first because
// InitialiserImport takes the default format's folder from it: with no format remembered, a file
// /data/profs.TXT gives a default format in /data.
void TFicheImportAutomatique::ChargerParametresImport(const TParametresImportAutoASCII& parametres) {
  Import.ChargerParametres(parametres);
  // The format once, when the file is known: its default lies beside it.
  // Loaded again at each Valider, it would drop the columns not yet saved.
  if (!initialise_) {
    initialise_ = true;
    Import.InitialiserImport();
    LabelNomFormat->setText(NomFormatEchange(Import.FichierFormat));
    SignalerParametresModifies(false);
  }
  EditCheminImport->setText(Q(parametres.Repertoire));
  EditCheminImport->setToolTip(Q(parametres.Repertoire));
  ChargerDeclenchement(*Declenchement, parametres);
}

// Copies the catalogue into the controls, the reverse of ChoisirSeparateur, with enMiseAJour_
// raised so that their handlers ignore the change. To be called after anything that may replace
// the catalogue's settings.
void TFicheImportAutomatique::MettreAJourFormatImport() {
  const TListeDonneesImportExportVT& c = Import.Catalogue;
  SansReactionEchange(enMiseAJour_, [&] {
    ChampsPremiereLigne->setChecked(c.AvecEntete);
    TChoixSeparateur{Separateurs, EditAutre}.Montrer(c.Separateur);
  });
  // The separator means something only for a text with a separator.
  const bool separateur = c.TypeFormat == 2;
  for (QAbstractButton* b : Separateurs->buttons()) b->setEnabled(separateur);
  EditAutre->setEnabled(separateur);
}

void TFicheImportAutomatique::ChoisirSeparateur() {
  Import.Catalogue.Separateur = TChoixSeparateur{Separateurs, EditAutre}.Choisi();
  SignalerParametresModifies(true);
  PrevisualiserFichierImport(false);
}

// Reads the file again and shows the result. Without force, nothing happens until showEvent has
// set montre_, which lets settings change beforehand without reading the file.
void TFicheImportAutomatique::PrevisualiserFichierImport(bool force) {
  if (!montre_ && !force) return;
  // A grid that has shown no preview keeps no place of its own: its default
  // left column, the one after a fixed column it does not have, would hide
  // the file's first field. The first preview starts at the top left.
  const bool garderPlace = apercuMontre_;
  // The place is read before the grid is emptied. The emptying must in turn precede Importer,
  // which frees the former preview's cells that the grid still points at.
  const QPoint hautGauche = AffListe->HautGauche();
  AffListe->Definir(nullptr, 0, 0, {});
  // A limit of 0 reads the whole file.
  Import.Importer(true, CBToutVisualiser->isChecked() ? 0 : LignesApercuImportAuto);
  // A file that could not be read through is told at once, with the reason.
  if (!Import.Echec.empty() && Dialogues().Signaler) Dialogues().Signaler(Import.Echec, EcrImportAutomatiqueTitre.Texte());
  // The run stays with the driver until the next import, which is what keeps the address of its
  // cells valid for the grid. The function given beside it finds the field placed at a column, for
  // the titles.
  if (TExecutionImport* apercu = Import.Apercu()) {
    TDonneeImportExport* profs = Import.Professeurs();
    AffListe->Definir(&apercu->Run().Cellules, Import.LignesApercu, Import.ColonnesApercu, [profs](int32_t p) {
      return static_cast<const TChampImportExport*>(profs->ChercherChampParPosition(GIE_Import, 0, p));
    });
  }
  // More than the preview's lines may follow.
  CBToutVisualiser->setEnabled(CBToutVisualiser->isChecked() || Import.SuiteApercu);
  AffListe->SetHautGauche(garderPlace ? hautGauche : QPoint(0, 0));
  // Once true it stays true, even if a later read gives no preview.
  apercuMontre_ = apercuMontre_ || Import.Apercu();
}

void TFicheImportAutomatique::ParcourirChemin() {
  std::string choisi;
  if (!Dialogues().ChoisirFichier || !Dialogues().ChoisirFichier(Import.Parametres.Repertoire, choisi)) return;
  ChoisirFichier(choisi);
}

// The extension is compared without case: profs.txt is kept, profs.csv becomes profs.csv.TXT. The
// path goes straight into the driver's record because Importer reads it from there, not from the
// edit box.
void TFicheImportAutomatique::ChoisirFichier(const std::string& nom) {
  std::string choisi = nom;
  if (EnMajuscules(std::filesystem::path(choisi).extension().string()) != ".TXT") choisi += ".TXT";
  Import.Parametres.Repertoire = choisi;
  EditCheminImport->setText(Q(choisi));
  EditCheminImport->setToolTip(Q(choisi));
  PopupChoixColonne->MontrerDonnee(DIE_ProfesseursAuto);
  MettreAJourFormatImport();
  PrevisualiserFichierImport(true);
}

// The path tested is the one displayed. If the file is missing, the box, the displayed path and
// the record's path are all cleared before the message; unticking needs no file. The trigger
// controls are refreshed in both cases, after the box has its final state.
void TFicheImportAutomatique::ActiverClique() {
  if (Declenchement->CheckBoxActiver->isChecked() && !TFile::Existe(EditCheminImport->text().toStdString())) {
    EditCheminImport->clear();
    Import.Parametres.Repertoire.clear();
    Declenchement->CheckBoxActiver->setChecked(false);
    if (Dialogues().Signaler)
      Dialogues().Signaler(EcrImportAutoFichierInexistant.Texte(), EcrImportAutoActivationImpossible.Texte());
  }
  Declenchement->MettreAJourActivation();
}

// A column below 1 or a placement the catalogue refuses leaves the preview and the modified flag
// alone. Otherwise the file is read again, since the checks on a column depend on its field.
void TFicheImportAutomatique::ChoisirChamp(int32_t colonne, int32_t numero) {
  TDonneeImportExport* profs = Import.Professeurs();
  if (!profs || colonne < 1 || !profs->PlacerChampImport(colonne, numero)) return;
  PrevisualiserFichierImport(true);
  SignalerParametresModifies(true);
}

bool TFicheImportAutomatique::EnregistrerFormat() {
  // A format not written stays the one to save: the former name and the
  // enabled button say so, beside the message.
  if (!EnregistrerFormatEchange(
          Dialogues().ChoisirFormat, Dialogues().Confirmer, Import.FichierFormat,
          [this](const std::string& chemin) { return Import.SauverFormat(chemin); }, SignalerFormat, *LabelNomFormat))
    return false;
  // SauverFormat has already cleared the driver's flag; this brings the button in line.
  SignalerParametresModifies(false);
  return true;
}

// On a cancel or a refused file it returns before touching the controls. After a load, the
// controls take the new catalogue first, then the preview is read with it.
void TFicheImportAutomatique::ChargerFormat() {
  if (!ChargerFormatEchange(
          Dialogues().ChoisirFormat, Import.FichierFormat,
          [this](const std::string& chemin) { return Import.ChargerFormat(chemin); }, SignalerFormat, *LabelNomFormat))
    return;
  MettreAJourFormatImport();
  SignalerParametresModifies(false);
  PrevisualiserFichierImport(false);
}

// Three cases. A missing file with the automation active gives a message and the window stays
// open. A missing file without it leaves the record as it was. An existing file gives a new record
// from the path and the trigger. The last two then go through the question about an unsaved
// format, and the window closes if that agrees.
void TFicheImportAutomatique::Valider() {
  const std::string fichier = EditCheminImport->text().toStdString();
  if (!TFile::Existe(fichier)) {
    // Without automation the window closes on the settings it had.
    if (Declenchement->Actif()) {
      if (Dialogues().Signaler)
        Dialogues().Signaler(FormaterChemin(EcrExportationAutoVerdaneRepInexistant.Texte(), fichier),
                             EcrExportationAutoVerdaneTitreRepInexistant.Texte());
      return;
    }
  } else {
    TParametresImportAutoASCII p;
    p.Repertoire = fichier;
    LireDeclenchement(*Declenchement, p);
    // The format is not loaded again here, since initialise_ was set when the window was first
    // filled: column changes survive until the question below.
    ChargerParametresImport(p);
  }
  if (FormatGardeAvantFermeture(Import.FormatModifie, Dialogues().Confirmer,
                                EcrImportConfirmerEnregistrementFormatImport.Texte(),
                                [this] { return EnregistrerFormat(); }))
    accept();
}

// ChargerParametresImport loads the format without touching the separator and first-line controls,
// so they are set here, ahead of the first preview.
void TFicheImportAutomatique::showEvent(QShowEvent* e) {
  DonnerPlaceAuContenu(*this, QSize(900, 640));
  montre_ = true;
  MettreAJourFormatImport();
  PrevisualiserFichierImport(true);
  TQLSkinFormArrondie::showEvent(e);
}

// The first function fills the window from the stored task settings; the second hands the
// resulting record to the service, field by field.
void CommandeImportAutomatique(QWidget* parent) {
  CommandeReglagesEchange<TFicheImportAutomatique>(
      parent, EcrImportAutomatiqueTitre.Texte(),
      [](TFicheImportAutomatique& fiche, const TParametresParametresTaches& taches) {
        fiche.ChargerParametresImport(taches.ImportASCII());
        fiche.Import.Source = 0;
      },
      [](const TParametresImportAutoASCII& p) {
        ServiceParametresTaches()->ModifierParametresImportASCII(p.Repertoire, p.Actif, p.Frequence, p.Heure,
                                                                 p.Intervalle);
      });
}

// To run before the first InitialiserImport, which reads these ports. Without the administrator
// test, the password column is made unavailable and loses its position; without the registry
// functions, the format falls back to the default beside the imported file. The wait screen serves
// whole-file previews.
void InstallerImportAutomatiqueFenetre() {
  TPortsImportAutomatique& ports = PortsImportAutomatique();
  DonnerRegistreFormat(ports.LireFormat, ports.EcrireFormat, ValeurRegistreFormat);
  ports.Administrateur = [] { return UtilisateurCourantEstAdministrateur(); };
  InstallerAttenteSkinnee(ports.Attente);
}

}  // namespace vt
