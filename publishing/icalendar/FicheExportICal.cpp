/*
 * Builds the export dialog, fills it from the settings kept with the print definition, and runs
 * the export on the rows the user picks. The widgets push their state into the form's fields
 * through signals; the export and the saving read those fields, never the widgets. The
 * definition's first key fixes the kind of list, which gives the title word, the default folder
 * and the genre passed to the row chooser. Whatever depends on that key waits for the first
 * showEvent instead of the constructor. An export attempt saves the settings whether it succeeds
 * or reports a problem; cancelling does not.
 */
#include "publishing/icalendar/FicheExportICal.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>

#include "database/bases/NetBase.h"
#include "database/bases/NetBaseApplication.h"
#include "foundation/object/Exceptions.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/text/Dictionnaire.h"
#include "printing/dialogs/ChoixDonneesGrille.h"
#include "printing/product/RessourcesAImprimer.h"
#include "publishing/icalendar/ExportICal.h"
#include "publishing/rules/DossierProvisoire.h"
#include "ui/toolkit/forms/ChoixRepertoire.h"
#include "ui/toolkit/forms/ConstructionDialogue.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/SkinBouton.h"

namespace vt {

namespace {

namespace fs = std::filesystem;

const TChaineRessource ICal_Enseignants{"SupConstEnseignants", "enseignants"};
const TChaineRessource ICal_Diplomes{"SupConstDiplomes1", "diplômes"};
const TChaineRessource ICal_Etudiants{"SupConstEtudiants", "étudiants"};
const TChaineRessource ICal_Salles{"SupConstSalles", "salles"};
const TChaineRessource ICal_Annuler{"SupConstAnnuler1", "Annuler"};
const TChaineRessource ICal_Exporter{"SupConstExporter", "Exporter"};
const TChaineRessource ICal_Valider{"SupConstValider", "Valider"};

constexpr const char* kOptions = "OptionsExportICAL";

// Full name of a setting: Chemin("Repertoire") gives "OptionsExportICAL.Repertoire". Loading and
// saving both go through it, so the two cannot drift apart.
std::string Chemin(std::string_view option) {
  std::string chemin(kOptions);
  chemin.push_back('.');
  chemin.append(option);
  return chemin;
}

QGroupBox* Groupe(QWidget* parent, const TChaineRessource& titre) {
  return new QGroupBox(QString::fromStdString(" " + titre.Texte() + " "), parent);
}

}  // namespace

// Only builds and connects the widgets; no setting is read here. The Qt parents own what is
// created with new, so nothing is deleted by hand.
TFicheExportICAL::TFicheExportICAL(QWidget* parent) : TQLSkinFormImpression(parent) {
  PreparerFicheDialogue(*this, "FicheExportICAL");
  auto* page = new QVBoxLayout(Client());
  auto* explications = new QLabel(Q(EcrExportICALLabelExplications), Client());
  explications->setWordWrap(true);
  page->addWidget(explications);

  auto* ligneDossier = new QHBoxLayout;
  ligneDossier->addWidget(new QLabel(Q(EcrExportExporterDans), Client()));
  repertoire_ = new QLineEdit(Client());
  repertoire_->setObjectName("EditRepertoire");
  ligneDossier->addWidget(repertoire_, 1);
  parcourir_ = AjouterBoutonSkinne(ligneDossier, Client(), "...", QSize(25, 21), "BtnParcourir");
  page->addLayout(ligneDossier);

  QGroupBox* donnees = Groupe(Client(), EcrExportICALRessourcesAExporter);
  auto* donneesLayout = new QVBoxLayout(donnees);
  choix_ = new TFrameImpGrilleChoixDonnees(donnees);
  donneesLayout->addWidget(choix_);
  page->addWidget(donnees);

  QGroupBox* noms = Groupe(Client(), EcrExportICALNomFichier);
  auto* nomsLayout = new QVBoxLayout(noms);
  nomsLayout->addWidget(new QLabel(Q(EcrExportICALLabelNomFichier), noms));
  date_ = new QCheckBox(Q(EcrExportICALAjouterDate), noms);
  date_->setObjectName("CheckBoxDateFichier");
  nomsLayout->addWidget(date_);
  page->addWidget(noms);

  ouvrir_ = new QCheckBox(Q(EcrExportICALOuvertureDossier), Client());
  ouvrir_->setObjectName("CheckBoxOuvertureDossier");
  page->addWidget(ouvrir_);

  QGroupBox* fuseaux = Groupe(Client(), FicheExportICAL_RS_GestionFuseaux);
  auto* fuseauxLayout = new QVBoxLayout(fuseaux);
  avecFuseau_ = new QRadioButton(Q(FicheExportICAL_RS_AvecFuseau), fuseaux);
  sansFuseau_ = new QRadioButton(Q(FicheExportICAL_RS_SansFuseau), fuseaux);
  avecFuseau_->setObjectName("RBAvecFuseauHoraire");
  sansFuseau_->setObjectName("RBSansFuseauHoraire");
  fuseauxLayout->addWidget(avecFuseau_);
  fuseauxLayout->addWidget(sansFuseau_);
  page->addWidget(fuseaux);

  // The two button members are null until this call has filled them, so it has to come before the
  // connections below.
  page->addLayout(LigneBoutonsSkinnes(
      Client(), {{annuler_, Q(ICal_Annuler), "BtnAnnuler"}, {exporter_, Q(ICal_Exporter), "BtnExporter"}}));

  connect(date_, &QCheckBox::toggled, this, [this](bool v) { AvecDateCreation = v; });
  connect(ouvrir_, &QCheckBox::toggled, this, [this](bool v) { OuvertureDossier = v; });
  // One connection serves both radio buttons: they share a parent and exclude each other, so
  // checking the other one toggles this one to false.
  connect(avecFuseau_, &QRadioButton::toggled, this, [this](bool v) { GestionFuseauHoraire = v; });
  // textEdited fires for typing only, not for setText. Code that changes the text itself must
  // therefore also set Repertoire, as Parcourir does.
  connect(repertoire_, &QLineEdit::textEdited, this, [this](const QString& t) { Repertoire = t.toStdString(); });
  connect(parcourir_, &QAbstractButton::clicked, this, [this] { Parcourir(); });
  connect(annuler_, &QAbstractButton::clicked, this, [this] { reject(); });
  connect(exporter_, &QAbstractButton::clicked, this, [this] { Exporter(); });
}

// Only the first key counts, matched exactly. No key, or an unknown one, gives 0, for which
// MotDuGenre returns an empty text.
uint8_t TFicheExportICAL::GenreListe() const {
  const std::string genre = ClesDefinition.empty() ? std::string() : ClesDefinition.front();
  if (genre == "PROFESSEURS") return 3;
  if (genre == "CLASSES") return 4;
  if (genre == "ETUDIANTS") return 5;
  if (genre == "SALLES") return 7;
  return 0;
}

std::string TFicheExportICAL::MotDuGenre() const {
  switch (GenreListe()) {
    case 3: return ICal_Enseignants.Texte();
    case 4: return ICal_Diplomes.Texte();
    case 5: return ICal_Etudiants.Texte();
    case 7: return ICal_Salles.Texte();
    default: return {};
  }
}

// For a base stored as /data/x.vlt and the teachers' list, the result is /data/ICAL/enseignants
// when the word is not translated. With no base open, or one without a file name, the current
// directory replaces /data.
std::string TFicheExportICAL::RepertoireParDefaut() const {
  const TNetBase* base = NetBaseApplication(0);
  const fs::path dossier = base && !base->NomFichier().empty() ? fs::path(base->NomFichier()).parent_path()
                                                              : fs::current_path();
  return (dossier / "ICAL" / MotDuGenre()).string();
}

// Each read passes the field's present value as its default, so a setting that was never stored
// leaves the field as it was. That is why the default folder is assigned first.
void TFicheExportICAL::ChargerOptions() {
  Repertoire = RepertoireParDefaut();
  if (const TProprietes* p = ProprietesDefinition) {
    AvecDateCreation = p->LireBoolean(Chemin("AvecDateCreation"), AvecDateCreation);
    OuvertureDossier = p->LireBoolean(Chemin("OuvertureDossier"), OuvertureDossier);
    Repertoire = p->LireString(Chemin("Repertoire"), Repertoire);
    GestionFuseauHoraire = p->LireBoolean(Chemin("GestionFuseauHoraire"), GestionFuseauHoraire);
    // A stored choice beyond the three is not one.
    const int32_t choix = p->LireInteger(Chemin("ChoixDonnees"), choix_->Choix);
    // The range is tested on the 32-bit value, before narrowing: cast first, 256 would become 0
    // and pass for a valid choice.
    if (choix >= 0 && choix <= 2) choix_->Choix = uint8_t(choix);
  }
}

void TFicheExportICAL::SauverOptions() {
  TProprietes* p = ProprietesDefinition;
  if (!p) return;
  // The whole former group is taken out and deleted here, so the settings below are written afresh
  // and nothing from an earlier group lingers.
  if (TProprietes* ancien = p->Extraire(kOptions)) delete ancien;
  int32_t choix = choix_->Choix;
  p->EchangerBoolean(Chemin("AvecDateCreation"), AvecDateCreation, 1);
  p->EchangerBoolean(Chemin("OuvertureDossier"), OuvertureDossier, 1);
  p->EchangerString(Chemin("Repertoire"), Repertoire, 1);
  p->EchangerBoolean(Chemin("GestionFuseauHoraire"), GestionFuseauHoraire, 1);
  p->EchangerInteger(Chemin("ChoixDonnees"), choix, 1);
}

void TFicheExportICAL::showEvent(QShowEvent* e) {
  // A window can be shown several times. Without this guard a later showing would reload the
  // stored settings over what the user has just changed.
  if (!montre_) {
    montre_ = true;
    resize(559, 330);
    const QString titre = QString::fromStdString(EcrExportICALTitre.Texte() + " " + MotDuGenre());
    setWindowTitle(titre);
    SetCaption(titre);
    // Loading comes before Initialiser so that the stored row choice is already in choix_->Choix
    // when the frame is set up, and before the widgets are filled from the fields.
    ChargerOptions();
    choix_->Initialiser(GenreListe(), false, {}, {});
    repertoire_->setText(QString::fromStdString(Repertoire));
    // Changing a box here fires its toggled signal, which writes the same value back into the
    // field, so the fields stay as loaded.
    date_->setChecked(AvecDateCreation);
    ouvrir_->setChecked(OuvertureDossier);
    (GestionFuseauHoraire ? avecFuseau_ : sansFuseau_)->setChecked(true);
    // At least its usual size, grown to what its boxes need.
    const QSize voulu = Client()->sizeHint();
    SetClientSize(std::max(ClientWidth(), voulu.width()), std::max(ClientHeight(), voulu.height()));
  }
  TQLSkinFormImpression::showEvent(e);
}

void TFicheExportICAL::Parcourir() {
  // A folder made only to open the chooser in goes again, with the parents
  // made for it, unless the chosen one lies inside it.
  std::string depart = Repertoire;
  std::optional<TDossierProvisoire> cree;
  std::error_code erreur;
  // The overload with an error code does not throw: a path that cannot be examined simply counts
  // as not being a folder.
  if (!fs::is_directory(depart, erreur)) {
    cree.emplace(depart);
    if (!cree->Cree()) {
      // When the typed folder cannot be made, the chooser starts from the default one. The second
      // emplace destroys the first object before building its replacement.
      depart = RepertoireParDefaut();
      cree.emplace(depart);
    }
  }
  std::string choisi = depart;
  const bool valide = ChoisirRepertoire(choisi, windowTitle().toStdString(), ICal_Valider.Texte());
  // On cancel there is no chosen folder to spare, hence the empty text.
  if (cree) cree->Retirer(valide ? choisi : std::string());
  if (valide && choisi != Repertoire) {
    Repertoire = choisi;
    repertoire_->setText(QString::fromStdString(Repertoire));
  }
}

// Gathers the options from the fields, lists the chosen rows and runs the export. There are five
// outcomes: no rows, an exception, a folder that is not available, no file written, and success.
// Only the last closes the form and returns true; the others show a message and leave it open.
bool TFicheExportICAL::Exporter() {
  TypeOptionsExportICal options;
  options.repertoire = Repertoire;
  options.enUTC = GestionFuseauHoraire;
  // Genre 5 is the students' list, whose items are students; the other lists give display
  // positions of resources.
  options.parEtudiant = GenreListe() == 5;
  options.ouvrirDossier = OuvertureDossier;
  options.avecDate = AvecDateCreation;
  TTableauIndices elements;
  ListeRessourcesAImprimer(choix_->Choix, GenreListe(), elements, 0);
  // A scope with nobody in it writes nothing: said, no folder made, the
  // form kept open for another choice.
  auto rien = [this] {
    SauverOptions();
    AfficherBoiteDeDialogue(true, EcrExportICALAucuneRessource.Texte(), FicheExportICAL_RS_ExportImpossible.Texte(),
                            false, 0, 0, 0, nullptr, BD_OK, GB_Alerte);
    return false;
  };
  if (elements.Nombre() == 0) return rien();
  bool fait = false;
  TExportICAL export_(options);
  try {
    fait = export_.Exporter(elements);
  } catch (const Exception& e) {
    // A time the clock change skips, or a file that could not be written:
    // the files written so far stay, the form stays open with its reason.
    SauverOptions();
    AfficherBoiteDeDialogue(true, e.Message(), FicheExportICAL_RS_ExportImpossible.Texte(), false, 0, 0, 0, nullptr,
                            BD_OK, GB_Alerte);
    return false;
  }
  // Saved before the result is looked at, so the user's choices are kept even when the folder
  // turns out to be unavailable.
  SauverOptions();
  if (!fait) {
    AfficherBoiteDeDialogue(true, TraduireCleFormat(FicheExportICAL_RS_RepertoireIntrouvable_S.Cle(), {Repertoire}),
                            FicheExportICAL_RS_ExportImpossible.Texte(), false, 0, 0, 0, nullptr, BD_OK, GB_Alerte);
    return false;
  }
  // Chosen rows whose timetable gave no calendar (no longer in the base).
  if (export_.FichiersEcrits().empty()) return rien();
  // The form is accepted first, so the closing message appears once it is hidden. The object still
  // exists at that point, and its title can still be read.
  accept();
  AfficherBoiteDeDialogue(true, EcrExportExportTermine.Texte(), windowTitle().toStdString(), false, 0, 0, 0, nullptr,
                          BD_OK, GB_Information);
  return true;
}

// The registered function makes a new form at each call and hands its ownership to the caller.
void EnregistrerFicheExportICAL() {
  EnregistrerFicheImpression("TFicheExportICAL",
                             [](QWidget* parent) { return std::make_unique<TFicheExportICAL>(parent); });
}

}  // namespace vt
