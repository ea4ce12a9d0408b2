#pragma once
// The product's e-mail target: the printout of each resource rendered as
// page images for the mail body, pages of an MHTML printable version or one
// PDF file per resource, handed to the mail manager, which turns them into
// one mail per resource and recipient kind and sends them through the mail
// services. The print screens derive their own target from it and tell, for
// each page, which resource receives it.

#include <cstdint>
#include <memory>
#include <string>

#include "printing/CibleImprimante.h"
#include "printing/product/rules/EmailImpression.h"

namespace vt {

VT_TEXTE(SupEmailEmploiCreationPieceJointePDF, "Création des pièces jointes PDF")

class TCibleMailImprimanteVT : public TCibleRapportMailImprimante {
 public:
  explicit TCibleMailImprimanteVT(TRapport& rapport, QPrinter* imprimante = nullptr);

  TOptionsEmail& OptionsEmail() const { return static_cast<TOptionsEmail&>(Options()); }

  // Every piece the options ask for, into the manager; true when something
  // was produced.
  bool GenererPiecesJointes(TGestionnaireEmailRessource& gestionnaire);
  // The page images of the mail body and of the MHTML version.
  bool GenererImages(TGestionnaireEmailRessource& gestionnaire);

  // The whole mailing, in the order every derived target drives it: the
  // pieces, the mails of each resource, the sending with its report shown to
  // the user. Without mail services, or without any recipient kind chosen,
  // nothing is generated and the user is told why. Without a table of known
  // recipients, the other addresses are looked up in the common options'.
  TResultatEnvoiImpression EnvoyerCourriers(uint8_t genreImpression,
                                            const TTableEmailDestinataires* destinatairesConnus);

 protected:
  // The file-name stem of a resource's pieces.
  virtual std::string NomPieceJointe(uint32_t ressource, uint8_t genreImpression) {
    return vt::NomPieceJointe(ressource, genreImpression);
  }
  // The caption under a page image of the mail body; none here.
  virtual std::string TexteImage(int32_t /*page*/, uint32_t /*ressource*/, uint8_t /*genreImpression*/,
                                 bool /*premiere*/) {
    return {};
  }
  // The resource page n is printed for, and its print kind.
  virtual void RessourcesDestinataires(int32_t page, uint32_t& ressource, uint8_t& genreImpression) = 0;
  // Prepares the report before step n (0 body images, 1 printable version's
  // images, 2 PDF); false when there is nothing to generate.
  virtual bool PreparerEtape(int32_t /*etape*/) { return true; }
  virtual bool GenererPieceJointePDF(TGestionnaireEmailRessource& gestionnaire);
  virtual void GenererImagesPNG(TGestionnaireEmailRessource& gestionnaire, bool imprimable);
};

}  // namespace vt
