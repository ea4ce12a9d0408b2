#pragma once
// Mailing timetables: the recipients dialog a print screen shows before it
// mails (who receives the mails, what becomes of the recipients without an
// address), the dialog of the other addresses, and the e-mail target of the
// timetable prints, which mails each printed resource's timetable to its
// people and prints paper copies as the dialog's mode asks.

#include <QString>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "foundation/text/Textes.h"
#include "printing/DefinitionImpression.h"
#include "printing/dialogs/EnTeteEmail.h"
#include "printing/product/CibleMailImprimanteVT.h"
#include "printing/product/rules/OptionsCommunes.h"
#include "ui/toolkit/forms/FormeArrondie.h"
#include "ui/toolkit/forms/SaisieEnLigne.h"

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace vt {

class TTableauIndices;
class TQLSkinListe;

VT_TEXTE(SupImpressionEmailDestinataires, "Destinataires")
// Keys other screens hold too, under names of their own here.
inline const TChaineRessource EmailEmploiAucun{"SupConstAucun1", "Aucun"};
inline const TChaineRessource EmailEmploiAnnuler{"SupConstAnnuler", "Annuler"};
inline const TChaineRessource EmailEmploiValider{"SupConstValider", "Valider"};
inline const TChaineRessource EmailEmploiNouveau{"SupConstNouveau1", "Nouveau"};
VT_TEXTE(EmailEmploiImprimerMailer, "Imprimer/Mailer")
VT_TEXTE(EmailEmploiMailer, "Mailer")
VT_TEXTE(EmailEmploiMailerSeul, "Mailer aux destinataires ayant une adresse e-mail")
VT_TEXTE(EmailEmploiMailerOuImprimer, "Mailer aux destinataires ayant une adresse e-mail et imprimer pour les autres")
VT_TEXTE(EmailEmploiMailerEtImprimer,
         "Tout imprimer et mailer un double aux destinataires ayant une adresse e-mail")
VT_TEXTE(EmailEmploiTexteImpression, "Ajouter \"A l'attention de ...\" lors de l'impression")
VT_TEXTE(EmailEmploiSaisirAdresses, "Saisissez les adresses e-mail")
VT_TEXTE(EmailEmploiResponsablesSalle, "Responsables de salle")
VT_TEXTE(EmailEmploiSaisieAutres, "Saisie des autres destinataires")
VT_TEXTE(EmailEmploiA, "A")
VT_TEXTE(EmailEmploiCc, "Cc")
VT_TEXTE(EmailEmploiCci, "Cci")
VT_TEXTE(EmailEmploiEnCopie, "Destinataires en copie")
VT_TEXTE(EmailEmploiEnCopieCachee, "Destinataires en copie cachée")
VT_TEXTE(EmailEmploiListeDestinataires, "Liste des destinataires")
VT_TEXTE(EmailEmploiCreerDestinataire, "Cliquer ici pour créer un nouveau destinataire")
VT_TEXTE(EmailEmploiDestinataireDejaPresent, "Destinataire déjà dans la liste")
VT_TEXTE(EmailEmploiEmail, "E-mail")
VT_TEXTE(EmailEmploiAucunCourrier, "Aucun courrier n'a été envoyé.")
VT_TEXTE(EmailEmploiAttention, "A l'attention de")

VT_TEXTE(EmailEmploiVotreEmploi, "Votre emploi du temps")
VT_TEXTE(EmailEmploiEmploiDuTemps, "Emploi du temps")
VT_TEXTE(EmailEmploiVeuillezVotre, "Veuillez trouver votre emploi du temps.")
VT_TEXTE(EmailEmploiVeuillez, "Veuillez trouver l'emploi du temps")
VT_TEXTE(EmailEmploiDeLaSalle, "de la salle")
VT_TEXTE(SupImpressionEmploiDuTempsDe, "de")
VT_TEXTE(SupImpressionEmailDeLEnseignant, "de l'enseignant")
VT_TEXTE(SupImpressionEmailDeLEtudiant, "de l'étudiant")

// The recipient kinds a timetable of this print kind offers and presets,
// and their default subject, body and attachment name: the teacher or
// student himself, a diploma's students and teachers, a room's managers,
// and other addresses. Other kinds offer none.
void TextesEmailEmploiParDefaut(TOptionsEmail& options, uint8_t genreImpression);

// The same for any grid sent to each resource's people, in its own words:
// subject and attachment "<document> X", body "<veuillez> X."; the
// teacher's (and the student's, `avecEleves`) own subject and body.
struct TMotsEmailGrille {
  std::string document, veuillez, votre, veuillezVotre;
};
void TextesEmailGrilleParDefaut(TOptionsEmail& options, uint8_t genreImpression, const TMotsEmailGrille& mots,
                                bool avecEleves);

// The address book: every known recipient (name, e-mail), those of one
// line of addresses ticked. Recipients are created from the creation row
// (name, then e-mail), renamed, given another e-mail or deleted; an e-mail
// is never held twice, nor a (name, e-mail) pair. OK writes the book back
// in the list's order and the ticked addresses into the chosen ones.
class TFicheEmailListeDestinataire : public TQLSkinFormArrondie {
  Q_OBJECT
 public:
  struct TLigne {
    bool coche = false;
    std::string nom, email;
  };
  explicit TFicheEmailListeDestinataire(QWidget* parent = nullptr);
  void Initialiser(TTableEmailDestinataires& connus, TTableEmailDestinataires& choisis);
  TQLSkinListe* ListeDestinataire() const { return liste_; }
  const std::vector<TLigne>& Lignes() const { return lignes_; }
  QPushButton* ButtonOK() const { return ok_; }
  // Ticks or unticks a row (0 the first data row); -1, the title, ticks
  // every row unless all are ticked, then unticks them all.
  void Basculer(int32_t ligne);
  // The entries of a row; -1 the creation row, where the name waits for
  // its e-mail. False, with the message, for a duplicate.
  bool ModifierNom(int32_t ligne, const std::string& nom);
  bool ModifierEmail(int32_t ligne, const std::string& email);
  void Supprimer(int32_t ligne);
  // The order: by name then e-mail, or by e-mail then name.
  void TrierParEmail(bool parEmail);

 private:
  void Actualiser();
  void Saisir(int colonne, int32_t aRow, TypeToucheDeValidation& touche, bool& continuer);
  int32_t LigneDeEmail(const std::string& email) const;
  TTableEmailDestinataires* connus_ = nullptr;
  TTableEmailDestinataires* choisis_ = nullptr;
  std::vector<TLigne> lignes_;
  std::string nomCree_;
  bool parEmail_ = false;
  TQLSkinListe* liste_ = nullptr;
  QPushButton* ok_ = nullptr;
};

// The other addresses: one line each for To, Cc and Bcc; typed line breaks
// become ";", and every address typed is kept in the address book.
class TFicheEmailAdresse : public TQLSkinFormArrondie {
  Q_OBJECT
 public:
  explicit TFicheEmailAdresse(QWidget* parent = nullptr);
  // The memos from the options; their addresses into the address book.
  void Initialiser(TOptionsEmail& options, TTableEmailDestinataires* connus);
  QPlainTextEdit* Memo(uint8_t ligne) const { return memos_[ligne > 2 ? 2 : ligne]; }
  // "A", "Cc", "Cci": the address book for that line.
  QPushButton* BoutonLigne(uint8_t ligne) const { return boutons_[ligne > 2 ? 2 : ligne]; }
  QPushButton* BoutonOK() const { return ok_; }
  // Tests answer the address book from here.
  std::function<void(TFicheEmailListeDestinataire&)> AvantListe;
  // Each address of the memos not yet in the book is added with no name.
  void EnregistrerAdresses();

 private:
  TOptionsEmail* options_ = nullptr;
  TTableEmailDestinataires* connus_ = nullptr;
  void OuvrirListe(uint8_t ligne);
  QPlainTextEdit* memos_[3] = {};
  QPushButton* boutons_[3] = {};
  QPushButton* ok_ = nullptr;
};

VT_TEXTE(EmailEmploiChoixEnseignants, "Choix des enseignants")
VT_TEXTE(EmailEmploiAucunProfesseur, "Aucun professeur")
VT_TEXTE(EmailEmploiTous, "Tous")
VT_TEXTE(EmailEmploiSelectionnezProfesseurs, "Sélectionnez les professeurs de l'équipe pédagogique")

// Which teachers of each group's teaching team get the group's timetable:
// one row per group followed by its teachers, ticked one by one, a group at
// once, or every row from the title. OK writes the ticked teachers back.
class TFicheEmailSelecProfesseur : public TQLSkinFormArrondie {
  Q_OBJECT
 public:
  using TTableEquipes = std::map<uint32_t, std::vector<uint32_t>>;
  struct TLigne {
    bool coche = false;
    bool groupe = false;
    uint8_t genre = 0;  // the group's print kind on a group row
    uint32_t ressourceGroupe = 0;
    uint32_t personne = 0;  // the teacher, or the group itself
    std::string texte;
    uint64_t cle = 0;
  };
  explicit TFicheEmailSelecProfesseur(QWidget* parent = nullptr);
  // The whole teams, and the chosen teachers the dialog edits.
  void Initialiser(const TTableEquipes& tous, TTableEquipes& choisis);
  TQLSkinListe* ListeSelection() const { return liste_; }
  const std::vector<TLigne>& Lignes() const { return lignes_; }
  QPushButton* ButtonOK() const { return ok_; }
  // A click on a row (0 the first data row); -1, the title, ticks every row
  // unless one is ticked, then unticks them all.
  void Basculer(int32_t ligne);

 private:
  void AccorderGroupe(uint32_t groupe);
  TTableEquipes* choisis_ = nullptr;
  std::vector<TLigne> lignes_;
  TQLSkinListe* liste_ = nullptr;
  QPushButton* ok_ = nullptr;
};

class TFicheEmailEmploi : public TQLSkinFormArrondie {
  Q_OBJECT
 public:
  explicit TFicheEmailEmploi(QWidget* parent = nullptr);

  // The options edited (only on OK); whether "A l'attention de" is offered;
  // whether the teachers of each group's team are chosen one by one (the
  // options' team table is then the whole teams, kept as the reference).
  void Initialiser(TOptionsEmail& options, bool avecTexteImpression, TTableEmailDestinataires* connus = nullptr,
                   bool avecChoixProfesseurs = false);
  void showEvent(QShowEvent* e) override;

  // OK is possible when one allowed kind is checked and enabled.
  void ActualiserOK();

  QCheckBox* CBDest(uint8_t destinataire) const { return dest_[destinataire & 3]; }
  QRadioButton* RBMode(uint8_t mode) const { return modes_[mode > 2 ? 2 : mode]; }
  QCheckBox* CBTxtImpression() const { return texte_; }
  QLabel* LabelAutreAucun() const { return aucun_; }
  QWidget* PanelDestinataire() const { return panelDest_; }
  QPushButton* BtnAutres() const { return autres_; }
  QPushButton* BtnProfesseur() const { return professeurs_; }
  QLabel* LabelNombreProfesseur() const { return nombreProfesseurs_; }
  // Tests answer the teachers' choice from here.
  std::function<void(TFicheEmailSelecProfesseur&)> AvantProfesseurs;
  QPushButton* ButtonOK() const { return ok_; }
  // Tests answer the other-addresses dialog from here.
  std::function<void(TFicheEmailAdresse&)> AvantAdresses;

 private:
  void Afficher();
  void Valider();
  void OuvrirAutres();
  void OuvrirProfesseurs();
  void AfficherNombreProfesseurs();
  bool AvecAdresses() const;
  bool avecChoixProfesseurs_ = false;
  std::map<uint32_t, std::vector<uint32_t>> reference_;
  QPushButton* professeurs_ = nullptr;
  QLabel* nombreProfesseurs_ = nullptr;

  TOptionsEmail* options_ = nullptr;
  TTableEmailDestinataires* connus_ = nullptr;
  bool avecTexteImpression_ = true;
  QWidget* panelDest_ = nullptr;
  QWidget* panels_[4] = {};
  QCheckBox* dest_[4] = {};
  QRadioButton* modes_[3] = {};
  QCheckBox* texte_ = nullptr;
  QLabel* aucun_ = nullptr;
  QPushButton* autres_ = nullptr;
  QPushButton* ok_ = nullptr;
};

// The e-mail target of timetable prints: the report's first printable is a
// timetable over one grid per resource.
class TCibleMailImprimanteVTEmploi : public TCibleMailImprimanteVT {
 public:
  explicit TCibleMailImprimanteVTEmploi(TRapport& rapport, QPrinter* imprimante = nullptr);

  // Mails, then prints what the mode asks; true when a mail went out or
  // paper copies were printed. Nothing sent is told to the user.
  bool Executer() override;
  void Generer() override;

  // The address book the other addresses are checked against.
  const TTableEmailDestinataires* Connus = nullptr;
  // The positions (students: numbers) of the grid source kept by the
  // recipients filter: stage 0 those with a mail to send, 1 those to print.
  std::vector<uint32_t> FiltrerRessources(const TTableauIndices& positions, uint8_t genre, int32_t etape) const;

 protected:
  void RessourcesDestinataires(int32_t page, uint32_t& ressource, uint8_t& genreImpression) override;
  void GenererImagesPNG(TGestionnaireEmailRessource& gestionnaire, bool imprimable) override;

 private:
  void ImprimerPourLesMembres(const std::vector<uint32_t>& positions);
  bool Mailer(const TTableauIndices& positions, uint8_t genre);
  bool Imprimer(const TTableauIndices& positions, uint8_t genre);
};

}  // namespace vt
