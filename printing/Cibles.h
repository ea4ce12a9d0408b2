#pragma once
// The output targets of a print run: screen images (pages sized from the
// image rendering, for previews, mails and publication), PDF files or
// streams, and the list of the targets a print screen holds with the keys of
// their options.

#include <QIODevice>
#include <QPageLayout>
#include <QPageSize>
#include <functional>
#include <memory>
#include <string>

#include "printing/Rapport.h"

namespace vt {

VT_TEXTE(ImpressionMecanismeTxtCibleGenerationImage, "Génération des pages")
VT_TEXTE(ImpressionCibleCreationFichierPDF, "Création du fichier PDF")
VT_TEXTE(VclQrReportVerifiezOuverturePDF, "Vérifiez que le fichier n'est pas ouvert dans une autre application.")
VT_TEXTE(VclQrReportCreation, "Création de")
VT_TEXTE(VclQrReportImpossible, "impossible")
VT_TEXTE(ImpressionPDFFichiers, "Fichiers")
VT_TEXTE(ImpressionPDFEnregistrerFichiers, "Enregistrer les fichiers")
VT_TEXTE(ImpressionPDFSous, "sous")

// Target kinds, as the run and the output frame number them.
inline constexpr uint8_t kCibleAucune = 0, kCibleImprimante = 1, kCibleMail = 2, kCiblePDF = 3,
                         kCiblePublication = 4;

// Pages for screens and images. Qt's PDF output stands for the installed
// printer, so pages are referenced to its resolution.
class TCibleRapportEcran : public TCibleRapport {
 public:
  static constexpr int32_t kResolutionReference = 300;
  // Resolutions of the reference device and of the screen; 0 reads them
  // (the reference's constant, the primary screen's).
  explicit TCibleRapportEcran(TRapport& rapport, int32_t dpiReference = 0, int32_t dpiEcran = 0);
  TOptionsCibleImage& OptionsImage() const { return static_cast<TOptionsCibleImage&>(Options()); }
  static bool ImprimanteDisponible() { return true; }

  void TaillePapier(int32_t& largeur, int32_t& hauteur) override;
  void Terminer() override {}
  void TailleImprimable(int32_t& largeur, int32_t& hauteur) override;
  std::unique_ptr<TConvertisseurUnitesImp> CreerConvertisseurUnites() override;
  std::unique_ptr<TPageEnregistree> NouvellePage() override;
  bool LireReglages() override {
    AppliquerReglages();
    return false;
  }
  void AppliquerReglages() override;
  void ChangerOrientation(bool) override { AppliquerReglages(); }
  bool Executer() override { return false; }

 protected:
  TCibleRapportEcran(TRapport& rapport, std::unique_ptr<TOptionsCible> options, int32_t dpiReference,
                     int32_t dpiEcran);
  int32_t dpiReference_, dpiEcran_;
};

// The PDF writer: pages into a file (written beside its name and renamed
// over it) or into a stream; a non-printable PDF is refused printing.
class TPDFQuarlo {
 public:
  TPDFQuarlo();
  bool VersFichier = true;
  bool Imprimable = true;
  std::string NomFichier;
  void FixerVersFichier(bool versFichier);
  void EcrireDansFlux(QIODevice* flux);
  // Begins the document; the file name's name part is made file-safe.
  void Debuter(const QPageSize& taille, QPageLayout::Orientation orientation, int32_t resolution);
  void DessinerPage(const TPageEnregistree& image, const QPageSize& taille, QPageLayout::Orientation orientation);
  // Ends the document and puts the file in place.
  void Terminer();
  bool SupprimerFichier();
  // The user's documents folder (DossierDocuments).
  static std::string DossierPDFParDefaut();
  // True when a folder was created now; an impossible folder falls back to
  // the default one.
  static bool CreerDossier(std::string& dossier);
  // The save dialog, replaceable (tests, a display-less run): answers the
  // chosen full path, or nothing when refused.
  using TDialogueEnregistrer = std::function<bool(std::string& fichier, const std::string& filtre,
                                                  const std::string& titre, const std::string& dossierInitial,
                                                  bool confirmerEcrasement)>;
  static TDialogueEnregistrer InstallerDialogueEnregistrer(TDialogueEnregistrer dialogue);
  static bool ChoisirFichierPDF(std::string& dossier, std::string& nom, bool confirmerEcrasement);

 private:
  struct TEtat;
  std::shared_ptr<TEtat> etat_;
  QIODevice* flux_ = nullptr;
};

class TCibleRapportPDF : public TCibleRapportEcran {
 public:
  explicit TCibleRapportPDF(TRapport& rapport, int32_t dpiReference = 0, int32_t dpiEcran = 0);
  TOptionsCiblePDF& OptionsPDF() const { return static_cast<TOptionsCiblePDF&>(Options()); }
  bool PDFImprimable = true;
  bool Executer() override;
  // Writes a document's pages; into the stream when one is given. False
  // (after telling the user) when the file cannot be written.
  bool EcrireDocument(const TDocument& document, QIODevice* flux = nullptr);
  void CreerEcrivain(bool versFichier);
  TPDFQuarlo* Ecrivain() const { return ecrivain_.get(); }
  // Folders opened after writing (the shell's explorer; replaceable in tests).
  static std::function<void(const std::string&)>& OuvrirDossier();

 private:
  std::unique_ptr<TPDFQuarlo> ecrivain_;
};

class TListeCibleRapport {
 public:
  TCibleRapport* Cible(uint8_t genre) const;
  void FixerCible(std::unique_ptr<TCibleRapport> cible, uint8_t genre);
  static std::string CleOptions(uint8_t genre);
  void ChargerOptions(const TProprietes& p);
  void SauverOptions(TProprietes& p);
  void Vider();

 private:
  std::unique_ptr<TCibleRapport> cibles_[4];
};

}  // namespace vt
