#pragma once
// The e-mail of printouts: the mail options of a printout (recipient kinds
// allowed and chosen, mode, texts per kind, other addresses, the teachers
// and students of classes), which resources are mailed or printed, the tags
// replaced in the texts, the names of attachments and printable versions,
// and the manager that turns each resource's generated pieces (page images,
// printable pages, PDF) into one mail per resource and recipient kind.
//
// The mails are built and sent by the mail services, above this library,
// through `PortCourriersImpression`, which the program fills at start.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/text/Textes.h"
#include "printing/product/rules/OptionsCommunes.h"
#include "printing/rules/Options.h"
#include "printing/rules/grille/Balises.h"

namespace vt {

// Recipient kinds (bit n of a set for kind n).
inline constexpr uint8_t kDestinataireEleve = 0, kDestinataireProfesseur = 1, kDestinataireResponsableSalle = 2,
                         kDestinataireAutre = 3;
inline constexpr uint8_t kModeEmailSeul = 0, kModeEmailEtImpressionSansAdresse = 1, kModeEmailEtImpression = 2;
inline constexpr uint8_t kLigneDirect = 0, kLigneCopie = 1, kLigneCopieCachee = 2;

VT_TEXTE(SupImpressionEmail_RS_VersionImprimable, "Version Imprimable")
VT_TEXTE(SupImpressionEmail_RS_PourVersionImprimable, "pour version imprimable")
VT_TEXTE(SupImpressionEmail_RS_PourEmail, "pour e-mail")
VT_TEXTE(SupEmailEmploi_RS_EnvoiEmail, "Envoi e-mails en cours ...")
VT_TEXTE(SupImpressionEmail_RS_MessagerieIndisponible,
         "L'envoi de courriers électroniques n'est pas disponible dans ce programme.")
VT_TEXTE(SupImpressionEmploiDuTempsDu, "Emploi du temps du")
VT_TEXTE(SupImpressionCommunVTDeLOption, "Emploi du temps de l'option")
inline const TChaineRessource EmailSupConstDiplome{"SupConstDiplome1", "diplôme"};
inline const TChaineRessource EmailSupConstTD{"SupConstTd2", "TD"};

class TOptionsEmail : public TOptionsCibleEmail {
 public:
  struct TypeTextesMail {
    std::string Objet, Contenu, Titre;
  };

  uint8_t DestinatairesPossibles = 15;
  uint8_t Destinataires = 0;
  uint8_t Mode = kModeEmailSeul;
  bool TexteImpression = false;
  // Resource number to teachers (or students) of a class.
  std::map<uint32_t, std::vector<uint32_t>> EnseignantsParRessource, EtudiantsParRessource;

  void FixerDestinataires(uint8_t ensemble) { Destinataires = ensemble & DestinatairesPossibles; }
  const TypeTextesMail& Textes(uint8_t genre) const { return textes_[genre & 3]; }
  void FixerTextes(uint8_t genre, const std::string& objet, const std::string& contenu, const std::string& titre);
  const std::string& Adresses(uint8_t ligne) const { return adresses_[ligne > 2 ? 2 : ligne]; }
  void FixerAdresses(uint8_t ligne, const std::string& texte) { adresses_[ligne > 2 ? 2 : ligne] = texte; }
  int32_t NombreDestinatairesPossibles() const;
  TImpBaliseListe& Balises(uint8_t genre) { return balises_[genre & 3]; }
  // Pass 0: the resource is mailed; 1: it is printed; 2: always.
  bool RessourceConcernee(uint32_t ressource, uint8_t genreImpression, int32_t passe) const;

 protected:
  void Echanger(TProprietes& p, int32_t mode) override;

 private:
  TypeTextesMail textes_[4];
  TImpBaliseListe balises_[4];
  std::string adresses_[3];
};

// The mail address of a teacher, a room's responsible or a student
// (trimmed; empty for the other kinds).
std::string AdresseDestinataire(uint32_t ressource, uint8_t genreImpression);
// The text before the first ";" taken off the list (all of it without one), trimmed.
std::string ExtraireAdresse(std::string& liste);
// Every CR LF replaced by ";".
std::string AdressesEnLigne(const std::string& texte);
// Every tag of the resource's print kind replaced in the text.
std::string RemplacerBalisesRessource(const std::string& texte, uint32_t ressource, uint8_t genreImpression);
// The resource's name (the student's surname), in 7-bit ASCII, blanks as "_".
std::string NomPieceJointe(uint32_t ressource, uint8_t genreImpression);
// The printable version's file name from its title (MHTML 0 or PDF 1).
std::string NomVersionImprimable(const std::string& titre, uint8_t typeDocument);
// The body text as HTML: entities for what is not ASCII, "<BR>" for CR LF.
std::string TexteVersHtml(const std::string& texte);

// ---- The mail services' side ----------------------------------------------------------------

// One mail being built by the mail services.
class ICourrierImpression {
 public:
  virtual ~ICourrierImpression() = default;
  virtual void AjouterDestinataire(uint8_t ligne, const std::string& prenom, const std::string& nom,
                                   const std::string& adresse) = 0;
  virtual void FixerTextes(const std::string& objet, const std::string& corpsHtml) = 0;
  virtual void AjouterImage(const std::string& png, const std::string& nom, const std::string& legende,
                            bool ajuster) = 0;
  virtual void AjouterImageVersionImprimable(const std::string& png, const std::string& nom,
                                             const std::string& legende) = 0;
  virtual void FixerNomVersionImprimable(const std::string& nom) = 0;
  virtual void AjouterPieceJointe(const std::string& octets, const std::string& nom) = 0;
};

struct TResultatEnvoiImpression {
  bool Erreur = false;
  std::string Message;
  // The mails the server accepted: a batch of which some failed still sent
  // these.
  int32_t Envoyes = 0;
};

// A batch of mails: MHTML mails with a printable version when asked.
class ILotCourriersImpression {
 public:
  virtual ~ILotCourriersImpression() = default;
  virtual ICourrierImpression& NouveauCourrier() = 0;
  virtual int32_t NombreCourriers() const = 0;
  // Sends every mail; the result the user is shown.
  virtual TResultatEnvoiImpression Envoyer() = 0;
};

struct TPortCourriersImpression {
  std::function<std::unique_ptr<ILotCourriersImpression>(bool mhtml)> NouveauLot;
};
TPortCourriersImpression& PortCourriersImpression();

// One generated piece of a resource: an image of the mail body, or a
// document (a page of the printable version or a PDF file).
struct TPieceEmail {
  std::string Image, Document, Nom, Description;
};

// The pieces of each resource, in order of their first piece, turned into
// the mails of the batch.
class TGestionnaireEmailRessource {
 public:
  // The common options' saved recipients check the other addresses.
  TGestionnaireEmailRessource(TOptionsEmail& options, uint8_t genreImpression,
                              const TTableEmailDestinataires* destinatairesConnus);
  ~TGestionnaireEmailRessource();

  void AjouterPiece(uint32_t ressource, TPieceEmail piece);
  const std::vector<std::pair<uint32_t, std::vector<TPieceEmail>>>& Pieces() const noexcept { return pieces_; }
  // Without mail services, nothing is prepared and sending says why.
  bool Disponible() const noexcept { return lot_ != nullptr; }
  ILotCourriersImpression* Lot() const noexcept { return lot_.get(); }
  // One mail per resource and chosen recipient kind; the pieces are emptied.
  void PreparerCourriers();
  // Sends the batch and shows its result; the result.
  TResultatEnvoiImpression Envoyer();

 private:
  ICourrierImpression& Courant();
  void Terminer() { courant_ = nullptr; }
  void AjouterDestinataire(const std::string& prenom, const std::string& nom, uint8_t ligne,
                           const std::string& adresse);
  void PreparerCourrier(uint8_t genre, uint32_t ressource, uint8_t genreRessource,
                        const std::vector<TPieceEmail>& pieces);
  void AjouterMembres(bool enseignants, uint32_t ressource, uint8_t genreRessource,
                      const std::vector<TPieceEmail>& pieces);
  bool AjouterAutresDestinataires();

  TOptionsEmail& options_;
  uint8_t genre_;
  const TTableEmailDestinataires* connus_;
  std::unique_ptr<ILotCourriersImpression> lot_;
  ICourrierImpression* courant_ = nullptr;
  std::vector<std::pair<uint32_t, std::vector<TPieceEmail>>> pieces_;
};

}  // namespace vt
