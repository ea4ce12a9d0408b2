#pragma once
// The printer target: pages sent to a printer through Qt's printer, the
// user's printer settings changed only for the time of a run.

#include <QPageLayout>
#include <QPrinter>
#include <functional>
#include <memory>
#include <optional>

#include "printing/Rapport.h"

namespace vt {

VT_TEXTE(ImpressionCible_RS_MsgInfos, "Vous avez lancé une impression de %d pages. Confirmez-vous cette impression ?")
VT_TEXTE(ImpressionCible_RS_Attention, "Attention !")
VT_TEXTE(ImpressionMecanismeTxtCibleImpression, "Impression")
VT_TEXTE(ImpressionMecanismeEnCours, "en cours")
VT_TEXTE(ImpressionCible_RS_ImpressionNonCommencee, "Impossible de commencer l'impression")

class TCibleRapportImprimante : public TCibleRapport {
 public:
  // The printer used; one of its own (high resolution) when none is given.
  explicit TCibleRapportImprimante(TRapport& rapport, QPrinter* imprimante = nullptr);
  ~TCibleRapportImprimante() override;
  virtual TOptionsCibleImprimante& OptionsImprimante() const {
    return static_cast<TOptionsCibleImprimante&>(Options());
  }
  QPrinter& Imprimante() const { return *imprimante_; }

  void TaillePapier(int32_t& largeur, int32_t& hauteur) override;
  void Terminer() override;
  void TailleImprimable(int32_t& largeur, int32_t& hauteur) override;
  std::unique_ptr<TConvertisseurUnitesImp> CreerConvertisseurUnites() override;
  std::unique_ptr<TPageEnregistree> NouvellePage() override;
  bool LireReglages() override;
  void AppliquerReglages() override;
  void ChangerOrientation(bool paysage) override;
  bool Executer() override;

  // Asks before a print beyond the alert limit; a refusal interrupts it.
  void ConfirmerNombrePages(int32_t nombre);
  bool ImprimerDocument(const TDocument& document, int32_t premiere, int32_t derniere, const std::string& titre);
  // Keeps the paper code when the printer offers it, else A4, else its first paper.
  void VerifierFormatPapier();
  // Called before each print job with its title (tests name each job's file).
  std::function<void(QPrinter&, const std::string&)> AvantTravail;

 private:
  struct TReglages {
    QPageLayout mise;
    int copies;
    bool triees;
    QPrinter::ColorMode couleur;
  };
  std::unique_ptr<QPrinter> propre_;
  QPrinter* imprimante_;
  std::optional<TReglages> sauves_;
};

// The printer side of mailing printouts: its own options are the mail's;
// the printer options come from the output frame before any printing.
class TCibleRapportMailImprimante : public TCibleRapportImprimante {
 public:
  explicit TCibleRapportMailImprimante(TRapport& rapport, QPrinter* imprimante = nullptr);
  TOptionsCibleEmail& OptionsEmail() const { return static_cast<TOptionsCibleEmail&>(Options()); }
  // Not owned: the frame that gives them keeps them.
  void FixerOptionsImprimante(TOptionsCibleImprimante* options) { optionsImprimante_ = options; }
  TOptionsCibleImprimante& OptionsImprimante() const override;

 private:
  TOptionsCibleImprimante* optionsImprimante_ = nullptr;
};

}  // namespace vt
