#include "app/ChoixArchives.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>

#include <filesystem>
#include <string>
#include <utility>

#include "app/ApplicationVT.h"
#include "base/archives/ArchivesZip.h"
#include "base/fichiers/GestionnaireFichier.h"
#include "database/bases/NetBase.h"
#include "ui/toolkit/forms/DialogueFichiers.h"
#include "ui/toolkit/legacy/Registre.h"

namespace vt {
namespace {

QString Q(const TChaineRessource& t) { return QString::fromStdString(t.Texte()); }

QWidget* FenetreDuProgramme() {
  TApplicationVT* application = TApplicationVT::Instance();
  return application && QApplication::instance() ? application->EcranPrincipal() : nullptr;
}

// "Bases VELTARO (*.vlt)": a text and the extension, which starts with a dot.
QString Filtre(const TChaineRessource& texte, const std::string& extension) {
  const QString e = QString::fromStdString(extension);
  return Q(texte) + " (*" + e + " *" + e.toUpper() + ")";
}

bool ChoisirFichierExistant(std::string& nom, const TChaineRessource& titre, const QString& filtre) {
  const QString fichier = QFileDialog::getOpenFileName(FenetreDuProgramme(), Q(titre), DossierDesBases(), filtre);
  nom = fichier.toStdString();
  return !fichier.isEmpty();
}

bool ChoisirBaseAArchiver(std::string& nomBase) {
  return ChoisirFichierExistant(nomBase, EcrZipChoixBaseArchiver, Filtre(EcrZipFichiersVeltaro, ".vlt"));
}

// The save dialog of the archive, its three options of external files
// unticked at first under it. The command asks itself before replacing a
// file, so the dialog does not.
bool ChoisirArchive(std::string& nomArchive, TOptionsArchivage& options) {
  QFileDialog d(FenetreDuProgramme(), Q(EcrZipChoixRepertoire), DossierDesBases(), Filtre(EcrZipFichiersArchives, ".zip"));
  d.setAcceptMode(QFileDialog::AcceptSave);
  // The platform's dialog takes no widget of the program's.
  d.setOption(QFileDialog::DontUseNativeDialog, true);
  d.setOption(QFileDialog::DontConfirmOverwrite, true);
  d.setDefaultSuffix("zip");
  d.selectFile(QString::fromStdString(nomArchive));
  auto* groupe = new QGroupBox(Q(EcrZipOptionsFichierExterne), &d);
  groupe->setObjectName("OptionsArchive");
  auto* colonne = new QVBoxLayout(groupe);
  QCheckBox* documents = new QCheckBox(Q(EcrZipAvecDocJoint), groupe);
  QCheckBox* lettres = new QCheckBox(Q(EcrZipAvecLettreType), groupe);
  QCheckBox* courriers = new QCheckBox(Q(EcrZipAvecCourrier), groupe);
  for (QCheckBox* c : {documents, lettres, courriers}) colonne->addWidget(c);
  if (auto* grille = qobject_cast<QGridLayout*>(d.layout())) grille->addWidget(groupe, grille->rowCount(), 0, 1, -1);
  if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return false;
  nomArchive = d.selectedFiles().first().toStdString();
  options.DocumentsJoints = documents->isChecked();
  options.LettresTypes = lettres->isChecked();
  options.Courriers = courriers->isChecked();
  return true;
}

bool ChoisirArchiveARestaurer(std::string& nomArchive) {
  return ChoisirFichierExistant(nomArchive, EcrZipChoixUneArchiveRecuperer, Filtre(EcrZipFichiersArchives, ".zip"));
}

// The restored base's name, the proposed one first. The restore puts its
// files over those of that name without asking: the dialog asks.
bool ChoisirBaseRestauree(const std::string& extension, std::string& cible) {
  TOptionsDialogueFichiers options;
  options.Filtre = Filtre(EcrZipFichiersVeltaro, extension);
  options.Titre = Q(EcrZipChoixRepDecompacterArchive);
  options.DossierInitial = DossierDesBases();
  options.Extension = QString::fromStdString(extension).mid(1);
  QString fichier = QString::fromStdString(cible);
  if (!DialogueEnregistrer(fichier, options, FenetreDuProgramme())) return false;
  cible = fichier.toStdString();
  // Over the base that is open, the restored files would be written back
  // by the closing of that base when the restored one opens (its question
  // about the last changes, answered Oui, saved them over the restore): the
  // base is closed first, its question asked before anything is written,
  // and Annuler leaves it open and the archive unread.
  const auto& ouverte = PortsArchivage().BaseOuverte;
  TNetBase* base = ouverte ? ouverte() : nullptr;
  std::error_code erreur;
  if (base && !base->NomFichier().empty() && std::filesystem::equivalent(base->NomFichier(), cible, erreur))
    return TGestionnaireFichier::FermerBaseApresConfirmation(false);
  return true;
}

}  // namespace

namespace {

// The most recent base of the user's settings, as the product keeps its
// remembered bases.
constexpr const char* CleBasesMemorisees = "Session";
constexpr const char* NomDerniereBase = "Base 1";

}  // namespace

void RetenirDerniereBase(const std::string& chemin) {
  if (!chemin.empty()) TRegistre().EcrireChaine(CleBasesMemorisees, NomDerniereBase, chemin);
}

QString DossierDesBases() {
  const auto& ouverte = PortsArchivage().BaseOuverte;
  TNetBase* base = ouverte ? ouverte() : nullptr;
  if (base && !base->NomFichier().empty())
    return QString::fromStdString(std::filesystem::path(base->NomFichier()).parent_path().string());
  // No base open (a new base closes the open one before its dialog): the
  // folder of the last one, while it is there.
  const std::filesystem::path derniere = TRegistre().LireChaine(CleBasesMemorisees, NomDerniereBase);
  std::error_code erreur;
  if (!derniere.empty() && std::filesystem::is_directory(derniere.parent_path(), erreur))
    return QString::fromStdString(derniere.parent_path().string());
  return DossierDocuments();
}

void InstallerChoixArchives() {
  TPortsArchivage ports = PortsArchivage();
  if (!ports.ChoisirBaseAArchiver) ports.ChoisirBaseAArchiver = ChoisirBaseAArchiver;
  if (!ports.ChoisirArchive) ports.ChoisirArchive = ChoisirArchive;
  if (!ports.ChoisirArchiveARestaurer) ports.ChoisirArchiveARestaurer = ChoisirArchiveARestaurer;
  if (!ports.ChoisirBaseRestauree) ports.ChoisirBaseRestauree = ChoisirBaseRestauree;
  InstallerPortsArchivage(std::move(ports));
}

void CommandeArchiverBase() {
  std::string restauree;
  ArchiverOuRestaurerBase(true, restauree);
}

void CommandeRestaurerBase() {
  std::string restauree;
  if (ArchiverOuRestaurerBase(false, restauree) && !restauree.empty()) TGestionnaireFichier::OuvrirBase(restauree);
}

}  // namespace vt
