/*
 * Adapts the messaging layer's batches of HTML mails to the interfaces the print layer writes to.
 * The installed port makes a batch, the batch hands out one adapter for each new mail, and the
 * adapter forwards recipients, texts, images and attachments to that mail. Sending ends the
 * adapters' life and reduces the outcome to the print layer's own result.
 */
#include "app/CourriersImpression.h"

#include <memory>
#include <vector>

#include "foundation/services/IdentiteProduit.h"
#include "messaging/rules/EnvoiCourriers.h"
#include "messaging/rules/Mime.h"
#include "printing/product/rules/EmailImpression.h"

namespace vt {

namespace {

// Borrows its mail and owns nothing. The second pointer is the same mail seen as its MHTML type,
// or null in a plain batch, where the calls for the printable version do nothing.
class TCourrierLot : public ICourrierImpression {
 public:
  explicit TCourrierLot(TCourrierImagesHtml& c, TCourrierImagesHtmlMhtml* mhtml) : c_(c), mhtml_(mhtml) {}
  void AjouterDestinataire(uint8_t ligne, const std::string& prenom, const std::string& nom,
                           const std::string& adresse) override {
    c_.Destinataires(TypeDestinataires(ligne > 2 ? 2 : ligne)).push_back(FormaterAdresse(nom, prenom, adresse));
  }
  void FixerTextes(const std::string& objet, const std::string& corpsHtml) override {
    c_.Sujet = objet;
    c_.CorpsHtml = corpsHtml;
  }
  void AjouterImage(const std::string& png, const std::string& nom, const std::string& legende, bool ajuster) override {
    c_.AjouterImage(png, "image/png", ajuster, legende, "", nom);
  }
  void AjouterImageVersionImprimable(const std::string& png, const std::string& nom,
                                     const std::string& legende) override {
    if (mhtml_) mhtml_->AjouterImageMhtml(png, "image/png", false, legende, "", nom);
  }
  void FixerNomVersionImprimable(const std::string& nom) override {
    if (mhtml_) mhtml_->DefinirNomFichierMhtml(nom);
  }
  void AjouterPieceJointe(const std::string& octets, const std::string& nom) override {
    c_.AjouterPieceJointe(&octets, nom);
  }

 private:
  TCourrierImagesHtml& c_;
  TCourrierImagesHtmlMhtml* mhtml_;
};

class TLotCourriers : public ILotCourriersImpression {
 public:
  explicit TLotCourriers(bool mhtml) : mhtml_(mhtml) {
    const TypeVersion identite = IdentiteProduit();
    const std::string version = ConstruireTexteVersion(identite, true, {}, 4);
    if (mhtml_)
      lot_ = std::make_unique<TEnvoiCourriersImagesHtmlMhtml>(identite.Nom.Texte(), version);
    else
      lot_ = std::make_unique<TEnvoiCourriersImagesHtml>(identite.Nom.Texte(), version);
  }
  ICourrierImpression& NouveauCourrier() override {
    TCourrierImagesHtmlMhtml* mhtml = nullptr;
    TCourrierImagesHtml* courrier = nullptr;
    if (mhtml_) {
      // This cast holds only because the constructor chose the MHTML batch on the same flag, which
      // must not change afterwards.
      mhtml = &static_cast<TEnvoiCourriersImagesHtmlMhtml&>(*lot_).NouveauCourrier();
      courrier = mhtml;
    } else {
      courrier = &lot_->NouveauCourrier();
    }
    // Each adapter is allocated on its own, so references already handed out stay valid when the
    // vector grows.
    courriers_.push_back(std::make_unique<TCourrierLot>(*courrier, mhtml));
    return *courriers_.back();
  }
  int32_t NombreCourriers() const override { return lot_->NombreCourriers(); }
  TResultatEnvoiImpression Envoyer() override {
    IPtr<IResultat> resultat = lot_->Envoyer();
    // References obtained from NouveauCourrier end here and must not be used after sending.
    courriers_.clear();
    if (!resultat) return {};
    // A cancelled settings dialog needs no report.
    if (resultat->EstAnnulation()) return {false, {}};
    // The count of mails sent exists only in the HTML batch's own result type; another type
    // reports 0.
    const auto* lot = dynamic_cast<const TResultatEnvoiCourriersHtml*>(resultat.get());
    return {resultat->EstErreur(), resultat->Message(), lot ? lot->NombreSucces : 0};
  }

 private:
  bool mhtml_;
  std::unique_ptr<TEnvoiCourriersImagesHtml> lot_;
  std::vector<std::unique_ptr<TCourrierLot>> courriers_;
};

}  // namespace

void InstallerCourriersImpression() {
  PortCourriersImpression().NouveauLot = [](bool mhtml) -> std::unique_ptr<ILotCourriersImpression> {
    return std::make_unique<TLotCourriers>(mhtml);
  };
}

}  // namespace vt
