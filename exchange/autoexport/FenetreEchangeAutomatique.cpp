/*
 * Builds the parts that the settings windows of automatic exchanges have in common and runs their
 * format-file steps. Saving and loading follow one path: a chooser yields an optional file name,
 * then PasserFormatEchange hands it to the window's own read or write function and updates the
 * name label or reports the refusal. Dialogs, questions and messages arrive as std::function
 * arguments, and most steps accept an empty one. No state is kept here between calls; what must
 * last goes to the registry or stays with the window.
 */
#include "exchange/autoexport/FenetreEchangeAutomatique.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "exchange/catalogue/TextesEcransExport.h"
#include "exchange/files/ChampsImportExport.h"
#include "exchange/windows/FenetresExportsAutomatiques.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/legacy/Registre.h"
#include "ui/toolkit/skin/FlatBoutonImage.h"

namespace vt {

namespace {
constexpr const char* CleRegistreSession = "Session";

// The format file chosen (none on cancel) written or read by `passer`, its
// name then shown in `nom`; a file refused is said by `refus` with its path.
bool PasserFormatEchange(const std::optional<std::string>& choisi,
                         const std::function<bool(const std::string& chemin)>& passer, const std::string& refus,
                         const std::function<void(const std::string& message)>& signaler, QLabel& nom) {
  // A cancelled choice ends silently: `signaler` is kept for a file that was chosen and then
  // refused.
  if (!choisi) return false;
  if (!passer(*choisi)) {
    if (signaler) signaler(FormaterChemin(refus, *choisi));
    return false;
  }
  // The label changes after `passer` has succeeded, so it keeps naming the last file really
  // written or read.
  nom.setText(NomFormatEchange(*choisi));
  return true;
}

}  // namespace

// `chemin` is an output: the caller's pointer receives the new edit, owned by `parent`. The
// returned layout has no parent yet, so the caller must add it to one of its own.
QHBoxLayout* LigneCheminEchange(QWidget* parent, QLineEdit*& chemin, const char* nom,
                                const std::function<void()>& parcourir, bool saisie) {
  auto* ligne = new QHBoxLayout;
  chemin = new QLineEdit(parent);
  chemin->setObjectName(nom);
  chemin->setReadOnly(!saisie);
  auto* bouton = new TQLFlatBoutonImage(parent);
  bouton->setObjectName("ParcourirChemin");
  bouton->ChargerPNG("Btn3PointsPetit");
  bouton->setFixedSize(bouton->size());  // one state of its picture's strip, as loaded
  bouton->OnClick = parcourir;
  ligne->addWidget(chemin, 1);
  ligne->addWidget(bouton);
  return ligne;
}

TBoiteFormatsEchange BoiteFormatsEchange(QWidget* parent, const char* nomGroupe, const QString& libelle,
                                         const char* nomLibelle, const char* nomFormat) {
  TBoiteFormatsEchange b;
  b.Groupe = GroupeEchange(parent, Q(TexteEcranExportGestionFormats), nomGroupe);
  auto* pile = new QVBoxLayout(b.Groupe);
  auto* ligne = new QHBoxLayout;
  auto* titre = new QLabel(libelle, b.Groupe);
  if (nomLibelle) titre->setObjectName(nomLibelle);
  ligne->addWidget(titre);
  b.NomFormat = new QLabel(b.Groupe);
  b.NomFormat->setObjectName(nomFormat);
  ligne->addWidget(b.NomFormat, 1);
  pile->addLayout(ligne);
  b.Charger = BoutonEchange(b.Groupe, Q(TexteEcranExportCharger), "BtnLoadFormat");
  b.Enregistrer = BoutonEchange(b.Groupe, Q(TexteEcranExportEnregistrer), "BtnSaveFormat");
  pile->addWidget(b.Charger);
  pile->addWidget(b.Enregistrer);
  pile->addStretch();
  return b;
}

// Only the last extension goes: "dir/cours.v2.FEX" gives "cours.v2".
QString NomFormatEchange(const std::string& chemin) { return QFileInfo(Q(chemin)).completeBaseName(); }

std::optional<std::string> FormatAEnregistrer(const TChoixFormatEchange& choisir,
                                              const std::function<bool(const std::string&)>& confirmer,
                                              const std::string& actuel) {
  std::string choisi;
  // A window that supplies no chooser is treated as a cancelled choice.
  if (!choisir || !choisir(true, actuel, choisi)) return std::nullopt;
  // Upper-casing both sides makes "Cours" and "COURS" one name, so a mere change of case asks no
  // question.
  const bool autreNom = NomFormatEchange(choisi).toUpper() != NomFormatEchange(actuel).toUpper();
  // The tests run from left to right, so the question comes up only for another name whose file
  // exists. With no `confirmer` the save goes on unasked.
  if (autreNom && QFileInfo::exists(Q(choisi)) && confirmer && !confirmer(TexteEcranExportRemplacerFormat.Texte()))
    return std::nullopt;
  return choisi;
}

std::optional<std::string> FormatACharger(const TChoixFormatEchange& choisir, const std::string& actuel) {
  std::string choisi;
  if (!choisir || !choisir(false, actuel, choisi)) return std::nullopt;
  return choisi;
}

bool EnregistrerFormatEchange(const TChoixFormatEchange& choisir,
                              const std::function<bool(const std::string&)>& confirmer, const std::string& actuel,
                              const std::function<bool(const std::string& chemin)>& sauver,
                              const std::function<void(const std::string& message)>& signaler, QLabel& nom) {
  return PasserFormatEchange(FormatAEnregistrer(choisir, confirmer, actuel), sauver,
                             EcrExportFormatNonEnregistre.Texte(), signaler, nom);
}

bool ChargerFormatEchange(const TChoixFormatEchange& choisir, const std::string& actuel,
                          const std::function<bool(const std::string& chemin)>& charger,
                          const std::function<void(const std::string& message)>& signaler, QLabel& nom) {
  return PasserFormatEchange(FormatACharger(choisir, actuel), charger, EcrFormatEchangeIllisible.Texte(), signaler,
                             nom);
}

bool FormatGardeAvantFermeture(bool modifie, const std::function<bool(const std::string&)>& confirmer,
                               const std::string& question, const std::function<bool()>& enregistrer) {
  // `enregistrer` runs only after a yes to the question. An unchanged format, an empty `confirmer`
  // or a no gives true at once, and a yes gives the result of the save.
  return !(modifie && confirmer && confirmer(question) && !enregistrer());
}

bool ConfirmerEchange(const std::string& question, const std::string& titre) {
  return AfficherBoiteDeDialogue(true, question, titre, false, 0, 0, 0, nullptr, BD_Oui | BD_Non | BD_DefautRefus,
                                 GB_Confirmation) == BD_ReponseOui;
}

void DonnerRegistreFormat(std::function<std::string()>& lire, std::function<void(const std::string&)>& ecrire,
                          const char* valeur) {
  // Both lambdas keep the pointer `valeur`, not a copy of its text, so it must outlive the ports:
  // pass a literal or a constant.
  lire = [valeur] { return TRegistre().LireChaine(CleRegistreSession, valeur); };
  ecrire = [valeur](const std::string& chemin) { TRegistre().EcrireChaine(CleRegistreSession, valeur, chemin); };
}

void SansReactionEchange(bool& enMiseAJour, const std::function<void()>& f) {
  // The former value is put back instead of false, so a call nested inside another leaves the
  // outer one's handlers quiet until it ends.
  const bool avant = enMiseAJour;
  enMiseAJour = true;
  f();
  enMiseAJour = avant;
}

}  // namespace vt
