#pragma once
// The programme print ("PROFESSEURS.PROGRAMME"): for the teachers of the
// data choice, one list a programme: a bold title (teacher, programme, the
// linked teachers and subject), then a row a content with its session
// numbers, number of sessions, title, description and attached documents,
// each row as high as its longest wrapped text. Page breaks after each
// teacher, and after each programme with it; or only the programmes
// selected in the programme display.

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "foundation/text/Textes.h"
#include "printing/listes/FicheImpressionListe.h"
#include "printing/listes/ImprimableListe.h"

class QCheckBox;
class QRadioButton;

namespace vt {

VT_TEXTE(EcrImpProgrammeTitreFenetre, "Impression des programmes des cours")
VT_TEXTE(EcrImpProgrammeTitrePage, "Programmes des cours")
VT_TEXTE(SupImprimableProgrammeAucuneSeance, "Aucune séance définie pour ce programme")
VT_TEXTE(SupImprimableProgrammeNumero, "N°")
VT_TEXTE(SupImprimableProgrammeNombre, "Nb")
VT_TEXTE(SupImprimableProgrammeTitre, "Titre")
VT_TEXTE(SupImprimableProgrammeDescription, "Description")
VT_TEXTE(SupImprimableProgrammePiecesJointes, "Pièces jointes")
VT_TEXTE(EcrImpProgrammeDonnees, "Données à imprimer ")
VT_TEXTE(EcrImpProgrammeLeProgramme, "Uniquement le programme sélectionné")
VT_TEXTE(EcrImpProgrammeEnseignants, "Les programmes des enseignants...")
VT_TEXTE(EcrImpProgrammeSautDePage, "Saut de page")
VT_TEXTE(EcrImpProgrammeApresEnseignant, "Après chaque enseignant")
VT_TEXTE(EcrImpProgrammeApresProgramme, "Après chaque programme")

class TOptionsProgramme : public TOptionsImprimableListe {
 public:
  bool PrgSelectionne = false;
  bool SdpApresEnseignant = false;
  bool SdpApresProgramme = false;
  void Charger(const TProprietes& p) override;
  void Sauver(TProprietes& p) const override;
};

// One programme's list: its contents in their order, or one message row.
class TListeDeProgrammes : public TListe {
 public:
  TListeDeProgrammes(uint32_t programme, bool unDocumentParRessource, bool sautParProgramme, bool sautParEnseignant);
  bool MemeDocument(const TListe& autre) const override { return &autre == this; }
  std::string Nom() const override;
  std::string Titre() const;
  bool ContenuCourant(uint32_t& contenu) const;
  bool SansContenu() const noexcept { return contenus_.empty(); }
  uint32_t Programme() const noexcept { return programme_; }
  uint32_t Enseignant() const noexcept { return enseignant_; }

 private:
  uint32_t programme_ = 0, enseignant_ = 0;
  std::vector<uint32_t> contenus_;
  bool nomAvecProgramme_ = false, nomAvecEnseignant_ = false;
};

class TImprimableProgramme : public TImprimableListe {
 public:
  explicit TImprimableProgramme(TRapport& rapport);
  TOptionsProgramme& OptionsProgramme() const { return static_cast<TOptionsProgramme&>(Options()); }
  void FixerProgrammes(std::vector<uint32_t> programmes);
  bool AvecPiecesJointes() const noexcept { return piecesJointes_; }

  void Debuter() override;
  void PreparerColonnes(TBlocImpression& bloc) override;
  bool ImprimerLignes(TBlocImpression& bloc, bool debutPage) override;
  int32_t HauteurLigneListe(TBlocImpression& bloc) override;
  void ImprimerEnteteListe(TBlocImpression& bloc, bool debutPage) override;
  int32_t HauteurEnteteListe(TBlocImpression& bloc, bool debutPage) override;

 private:
  // The current content's texts wrapped in their columns; the lines needed.
  int32_t Decouper(TBlocImpression& bloc, std::vector<QStringList>& textes, uint32_t& contenu);
  std::vector<uint32_t> programmes_;
  bool piecesJointes_ = false;
};

// The programmes selected in the programme display; none until it is installed.
struct TPortsImpressionProgramme {
  std::function<std::vector<uint32_t>()> ProgrammesSelectionnes;
};
TPortsImpressionProgramme& PortsImpressionProgramme();

class TFicheImpProgramme : public TFicheImpressionListe {
  Q_OBJECT
 public:
  explicit TFicheImpProgramme(QWidget* parent = nullptr);
  TRapportListeVT* Rapport() const noexcept { return RapportListe(); }
  TImprimableProgramme* Imprimable() const noexcept { return imprimable_; }
  // The programmes of the run, teacher after teacher of the data choice.
  std::vector<uint32_t> ProgrammesAImprimer() const;
  bool Imprimer(int numeroBouton) override;

  QRadioButton* BoutonLeProgramme() const { return leProgramme_; }
  QRadioButton* BoutonEnseignants() const { return enseignants_; }
  QCheckBox* CaseApresEnseignant() const { return apresEnseignant_; }
  QCheckBox* CaseApresProgramme() const { return apresProgramme_; }

 protected:
  std::unique_ptr<TRapportListeVT> CreerRapport() override;
  void ApresChargement() override;

 private:
  void Activer();
  TImprimableProgramme* imprimable_ = nullptr;
  std::vector<uint32_t> selectionnes_;
  std::array<uint32_t, 3> decomptes_{};
  QRadioButton *leProgramme_ = nullptr, *enseignants_ = nullptr;
  QCheckBox *apresEnseignant_ = nullptr, *apresProgramme_ = nullptr;
};

void EnregistrerImpressionProgramme();

}  // namespace vt
