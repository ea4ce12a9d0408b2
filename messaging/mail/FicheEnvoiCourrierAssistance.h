/*
 * Declares a Qt form class and the French texts it displays. The form works on a
 * TCourrierAssistance handed over through PreparerFiche and held as a bare pointer, so that object
 * has to outlive the form's use of it. Labels ending in an asterisk belong with the text saying
 * such fields are mandatory, so both have to change together.
 */
#pragma once
// "Poser une question au service d'assistance": the question, who asks it
// and how to call back, the support address, and the base to attach.

#include <cstdint>

#include "base/archives/ArchivesZip.h"
#include "foundation/text/Textes.h"
#include "ui/toolkit/forms/FormeArrondie.h"

// Forward declarations are enough because the class holds only pointers to these widgets; code
// that calls into them has to include their headers.
class QCheckBox;
class QPlainTextEdit;
class QRadioButton;
class QWidget;

namespace vt {

class TQLbsSkinEdit;
class TQLbsSkinButton;

VT_TEXTE(FicheAssistance_RS_Titre, "Poser une question au service d'assistance")
VT_TEXTE(FicheAssistance_RS_Description, "Description du problème : *")
VT_TEXTE(FicheAssistance_RS_Etablissement, "Nom de l'établissement :")
VT_TEXTE(FicheAssistance_RS_Expediteur, "Nom de l'expéditeur : *")
VT_TEXTE(FicheAssistance_RS_Telephone, "Téléphone : *")
VT_TEXTE(FicheAssistance_RS_Direct, "Direct")
VT_TEXTE(FicheAssistance_RS_Standard, "Standard")
VT_TEXTE(FicheAssistance_RS_Contact, "Nom de votre contact :")
VT_TEXTE(FicheAssistance_RS_Destinataire, "E-Mail du destinataire : *")
VT_TEXTE(FicheAssistance_RS_Parcourir, "Parcourir...")
VT_TEXTE(FicheAssistance_RS_AvecBase, "Joindre une base de données")
VT_TEXTE(FicheAssistance_RS_Obligatoires, "Les champs marqués d'un astérisque (*) sont obligatoires.")
VT_TEXTE(FicheAssistance_RS_Envoyer, "Envoyer")
VT_TEXTE(FicheAssistance_RS_Annuler, "Annuler")
VT_TEXTE(FicheAssistance_RS_BaseInexistanteTitre, "Base de données inexistante !")
VT_TEXTE(FicheAssistance_RS_BaseInexistante, "Vérifier le nom et le chemin d'accès de la base.")
VT_TEXTE(FicheAssistance_RS_EnvoiImpossible, "Envoi impossible !")
VT_TEXTE(FicheAssistance_RS_BaseAbsente, "La base de données n'existe pas ou le chemin d'accès n'est pas correct.")
VT_TEXTE(FicheAssistance_RS_ChampManquant, "Un des champs obligatoires n'est pas rempli.")

class TFicheEnvoiCourrierAssistance : public TQLSkinFormArrondie {
  Q_OBJECT
 public:
  explicit TFicheEnvoiCourrierAssistance(QWidget* parent = nullptr);

  // The mail the form fills; with the base imposed its file cannot change.
  void PreparerFiche(TCourrierAssistance* courrier, bool baseImposee);

 protected:
  void showEvent(QShowEvent* e) override;
  // Qt calls this only for objects on which the form was installed as event filter; returning true
  // would keep the event from reaching its target.
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  void Charger();
  void PrendreTelephone();
  void QuitterFichier();
  void Parcourir();
  void Envoyer();
  void Refuser(const TChaineRessource& texte, const TChaineRessource& titre, QWidget* focus);

  // Null until a mail is given, so an event handled earlier finds no mail here.
  TCourrierAssistance* courrier_ = nullptr;
  bool baseImposee_ = false;
  // Unlike the two fields above, the widget pointers from here on have no initial value and are
  // indeterminate until assigned.
  QPlainTextEdit* description_;
  TQLbsSkinEdit *etablissement_, *expediteur_, *telephone_, *contact_, *destinataire_, *fichier_;
  QRadioButton *direct_, *standard_;
  QWidget* panelFichier_;
  TQLbsSkinButton* parcourir_;
  QCheckBox* avecBase_;
  TQLbsSkinButton *envoyer_, *annuler_;
};

}  // namespace vt
