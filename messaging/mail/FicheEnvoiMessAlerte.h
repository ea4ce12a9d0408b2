#pragma once
// The alert mail of the course sheet: one mail to the teachers of the
// sheet's courses, to the students of its classes, TD groups and options, or
// to both, with a subject, a body into which the courses' details can be
// inserted, and attachments. The texts typed are kept for the next time, in
// a generic form and, for the last course, as typed.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/text/Textes.h"
#include "messaging/mail/ChampFichiersJoints.h"
#include "messaging/rules/ListeDestinataires.h"
#include "ui/toolkit/forms/FormeArrondie.h"

class QCheckBox;
class QLineEdit;
class QMenu;
class QPlainTextEdit;

namespace vt {

class TRubrique;
class TQLbsSkinEdit;
class TQLbsSkinButton;

VT_TEXTE(EcrEnvoiMessAlerteDestineAuxPersonnes, "Envoi d'un message d'alerte aux personnes concernées par le cours")
VT_TEXTE(EcrEnvoiMailObjet, "Objet")
VT_TEXTE(EcrEnvoiMailJoindre, "Pièces jointes :")
VT_TEXTE(EcrEnvoiMessAlerteFermerFenetre, "Fermer la fenêtre après l'envoi")
VT_TEXTE(EcrEnvoiMessAlerteFermer, "Fermer")
VT_TEXTE(EcrEnvoiMessAlerteInserer, "Insérer")
VT_TEXTE(EcrEnvoiMessAlerteResume, "Résumé du cours")
VT_TEXTE(EcrEnvoiMessAlerteEnvoyerEnseignantsEtudiants, "Envoyer aux enseignants et aux étudiants")
VT_TEXTE(EcrEnvoiMessAlerteEnvoyerAuxEnseignants, "Envoyer aux enseignants")
VT_TEXTE(EcrEnvoiMessAlerteEnvoyerAuxEtudiant, "Envoyer aux étudiants")
VT_TEXTE(EcrEnvoiMailInsererFichier, "Joindre un fichier")
VT_TEXTE(EcrEnvoiMailInserer, "Insérer")
VT_TEXTE(EcrEnvoiMailTousFichiers, "Tous les fichiers (*)")
VT_TEXTE(EcrEnvoiMessAlerteAucuneAdresse, "Aucune des personnes concernées par le cours n'a d'adresse électronique.")

class TFicheEnvoiMessAlerte : public TQLSkinFormArrondie {
  Q_OBJECT
 public:
  explicit TFicheEnvoiMessAlerte(QWidget* parent = nullptr);

  // ---- Filled by the course sheet ----
  void ViderDestinataires();
  // A teacher heading adds the teacher; a class, TD-group or option heading
  // adds its students when the base manages students.
  void AjouterDestinatairesDeRubrique(const TRubrique& rubrique);
  bool EstActivable() const;
  bool DestinataireValideDisponible() const;

  // The course whose texts are remembered as typed, and the details the
  // insert menu offers (each a text inserted as it stands).
  void DefinirCours(uint32_t cours, std::vector<std::string> details);
  bool GestionEtudiants = false;

  const TListeDestinataires& Enseignants() const { return enseignants_; }
  const TListeDestinataires& Etudiants() const { return etudiants_; }
  const std::vector<std::string>& PiecesJointes() const { return piecesJointes_->Chemins(); }
  void AjouterPiecesJointes(const QStringList& chemins);
  // The text with every detail replaced by "<...>".
  std::string FormeGenerique(const std::string& texte) const;
  // Inserts a detail (its index; the last one is the summary).
  void Inserer(int32_t index);

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  void DisposerBoutons();
  void ConstruireMenu(QMenu& menu);
  void Envoyer(bool enseignants, bool etudiants);
  void EnregistrerTextes();

  TListeDestinataires enseignants_{GD_Enseignants};
  TListeDestinataires etudiants_{GD_Etudiants};
  TChampFichiersJoints* piecesJointes_;
  uint32_t cours_ = 0;
  std::vector<std::string> details_;
  QWidget* dernierChamp_ = nullptr;
  TQLbsSkinEdit* objet_;
  QPlainTextEdit* corps_;
  TQLbsSkinButton* inserer_;
  TQLbsSkinButton* joindre_;
  QCheckBox* fermerFenetre_;
  TQLbsSkinButton *envoyerEnseignants_, *envoyerEtudiants_, *envoyerTous_, *fermer_;
};

// The period, the day and hour, and the duration of a course, as the insert
// menu offers them after its resources (empty texts for what it lacks).
std::vector<std::string> DetailsTemporelsCours(uint32_t cours);

// The ✉ button of the course sheet: the form on the people of the sheet's
// courses, shown modally; a message says why when nobody can be reached.
void OuvrirAlerteFicheCours();

}  // namespace vt
