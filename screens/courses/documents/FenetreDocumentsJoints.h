#pragma once
// The attached documents window: the documents of the owners of some
// programme contents, a tick for those attached to the row's content, a
// creation row when an owner is given; documents are attached or detached,
// added from a file, renamed, replaced, retrieved to a file and deleted, each
// through the document service, after which the list is read again.

#include <QDialog>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "foundation/text/Textes.h"
#include "screens/selection/TextesSelection.h"
#include "screens/courses/documents/DocumentsJoints.h"

class QPushButton;

namespace vt {

class TQLSkinListe;

VT_TEXTE(EcrSelectionDocumentJointCaption, "Documents joints")
VT_TEXTE(EcrSelectionDocumentJointMAJ, "Mettre à jour")
VT_TEXTE(EcrSelectionDocumentJointRecuperer, "Récupérer")
VT_TEXTE(EcrSelectionDocumentJointSuppressionMenus, "Supprimer")
VT_TEXTE(SupConstFermer, "Fermer")
VT_TEXTE(EcrSelectionDocumentJointNom, "Nom")
VT_TEXTE(EcrRechercherBaseTaille, "Taille")
inline const TChaineRessource FenetreDocumentsJoints_SupConstProfesseur1{"SupConstProfesseur1", "Professeur"};
VT_TEXTE(EcrSelectionDocumentJointInfosTaille, "La taille d'un document ne peut dépasser %s Mo.")
VT_TEXTE(EcrSelectionDocumentJointNExistePas, "Ce document n'existe plus.")
VT_TEXTE(EcrSelectionDocumentJointDejaExistant, "Un document de ce nom existe déjà.")
VT_TEXTE(EcrSelectionDocumentJointSuccesTransfert, "Le document a été transféré.")
VT_TEXTE(EcrSelectionDocumentJointImpossibleCopier, "Impossible de copier le document.")
VT_TEXTE(EcrSelectionDocumentJointAccesFichierImpossible, "Impossible d'accéder au fichier.")
VT_TEXTE(EcrSelectionDocumentJointSuppression, "Supprimer ce document ?")
VT_TEXTE(EcrSelectionDocumentJointEchecSuppression, "Le document n'a pas pu être supprimé.")
VT_TEXTE(EcrSelectionDocumentJointSuccesRecuperation, "Le document a été récupéré.")
VT_TEXTE(EcrSelectionDocumentMessageConfirmationTitre, "Récupération du document")
VT_TEXTE(VtServeurPrincipalNouveauEnregistrerSous, "Enregistrer sous")
VT_TEXTE(EcrSelectionDocumentJointOuvrirLeDocument, "Ouvrir le document")
VT_TEXTE(EcrSelectionDocumentJointOuvrirDossier, "Ouvrir le dossier")
VT_TEXTE(EcrExporFormatUnFichierPresentSurDisque, "Le fichier %s existe déjà.")
VT_TEXTE(EcrRechercherBaseEcraser, "Voulez-vous l'écraser")
VT_TEXTE(EcrMenusPointInter, "?")

// What the window does outside itself; each member defaults to the document
// service, the file dialogs and the desktop.
struct TypeActionsDocumentsJoints {
  std::function<bool(uint32_t document, uint32_t contenu, bool attacher)> Attacher;
  std::function<bool(uint32_t proprietaire, const std::string& nom, const std::string& chemin, const std::string& octets,
                     uint32_t contenu)>
      Creer;
  std::function<bool(uint32_t document, const std::string& nom)> Renommer;
  std::function<bool(uint32_t document, const std::string& chemin, const std::string& octets)> Remplacer;
  std::function<bool(uint32_t document, std::string& octets)> Recuperer;
  std::function<bool(uint32_t document)> Supprimer;
  std::function<bool(uint32_t proprietaire, const std::string& nom)> Existe;
  // A file to read (empty: cancelled), from a path or the documents folder.
  std::function<std::string(const std::string& depart)> ChoisirFichier;
  // Where to write a retrieved document (empty: cancelled).
  std::function<std::string(const std::string& nom)> ChoisirCible;
  // The user's choice after a retrieval: true the document, false its folder.
  std::function<bool()> OuvrirLeDocument;
  std::function<void(const std::string& chemin)> Ouvrir;
};
TypeActionsDocumentsJoints ActionsDocumentsJointsDuProgramme();

class TFicheSelectionDocumentJoint : public QDialog {
  Q_OBJECT
 public:
  TFicheSelectionDocumentJoint(uint32_t proprietaire, std::vector<uint32_t> contenus, bool consultation,
                               TypePortDocumentsJoints port, TypeActionsDocumentsJoints actions,
                               QWidget* parent = nullptr);
  // True when at least one document is listed.
  bool Remplir();

  const std::vector<TypeAffichageDocumentJoint>& Lignes() const noexcept { return lignes_; }
  TQLSkinListe* Liste() const noexcept { return liste_; }
  // A document row's text (0 the first row) in column 1 (name), 2 (size) or
  // 3 (owner).
  QString TexteCellule(size_t ligne, int colonne) const;
  QPushButton* BoutonMAJ() const noexcept { return maj_; }
  QPushButton* BoutonRecuperer() const noexcept { return recuperer_; }
  int LigneCreation() const noexcept { return creation_ ? 0 : -1; }
  // The row of the list showing a document line (-1: none).
  int LigneDe(size_t ligne) const { return int(ligne) + (creation_ ? 1 : 0); }

  void Cliquer(int ligne, int colonne);
  void RenommerLigne(size_t ligne, const std::string& saisie);
  void NouveauDocument();
  void MettreAJour();
  void Recuperer();
  void Supprimer();

 private:
  const TypeAffichageDocumentJoint* Selection() const;
  void Informer(const TChaineRessource& texte) const;
  // The chosen file read once within the size limit; the user is told why not.
  bool LireFichierChoisi(const std::string& chemin, std::string& octets) const;

  uint32_t proprietaire_;
  std::vector<uint32_t> contenus_;
  bool consultation_;
  bool creation_;
  TypePortDocumentsJoints port_;
  TypeActionsDocumentsJoints actions_;
  std::vector<TypeAffichageDocumentJoint> lignes_;
  TQLSkinListe* liste_;
  QPushButton *maj_, *recuperer_, *fermer_;
};

}  // namespace vt
