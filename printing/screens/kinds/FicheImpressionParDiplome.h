#pragma once
// What the subject prints laid out per diploma share (the personalised
// subjects, the weekly hours per subject): the "one list a diploma" option,
// the diplomas' counts of the data choice, the content group of
// CasesParDiplome.h among the options and the run over the diplomas chosen.

#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "database/services/TypesNoyau.h"
#include "printing/listes/FicheImpressionListe.h"
#include "printing/listes/ImprimableListe.h"
#include "printing/listes/ImprimanteListe.h"
#include "printing/listes/RapportListe.h"
#include "printing/product/ListesImpression.h"
#include "printing/product/rules/DecomptesDonnees.h"
#include "printing/screens/kinds/CasesParDiplome.h"
#include "printing/screens/kinds/ImpressionListeRessources.h"
#include "ui/toolkit/forms/TexteQt.h"

class QCheckBox;

namespace vt {

inline constexpr uint8_t kGenreDiplomesParDiplome = uint8_t(TypeGenreRessource::Classe);

// The diplomas' counts of the three data choices (selection, extraction, all).
std::array<uint32_t, 3> DecomptesDiplomes();

class TOptionsParDiplome : public TOptionsImprimableListe {
 public:
  bool UneListeParDiplome = false;
  void Charger(const TProprietes& p) override;
  void Sauver(TProprietes& p) const override;
};

// TImprimable's options derive from TOptionsParDiplome; the screen gives
// the printable the diplomas of a run in FixerDiplomes.
template <class TImprimable>
class TFicheImpressionParDiplome : public TFicheImpressionListe {
 public:
  TRapportListeVT* Rapport() const noexcept { return RapportListe(); }
  TImprimable* Imprimable() const noexcept { return imprimable_; }
  QCheckBox* CaseListeParDiplome() const { return parDiplome_; }
  QCheckBox* CaseParPage() const { return parPage_; }

  bool Imprimer(int numeroBouton) override {
    Construire();
    return Rapport()->ExecuterAvecPatience(numeroBouton == 1, [&] {
      TCardinalDynArray diplomes;
      TListeImp::ListeRessources(kGenreDiplomesParDiplome, uint8_t(Panneau()->ChoixDonnees()), diplomes);
      FixerDiplomes(std::move(diplomes));
    });
  }

 protected:
  explicit TFicheImpressionParDiplome(QWidget* parent) : TFicheImpressionListe(parent) {
    if (DecomptesDiplomes()[2] == 0) MessageRefus = Q(ImpressionAucuneDonneeAImprimer);
  }

  std::unique_ptr<TRapportListeVT> CreerRapport() override {
    return CreerRapportEtImprimable<TRapportListeVT>(imprimable_);
  }

  // The counts and the content group with its two boxes; a screen adds its
  // own boxes to the group, then places it among the options.
  TCasesParDiplome AjouterDecomptesEtCases(const QString& parDiplome, const QString& parPage) {
    FixerDecomptes(*Panneau(), DecomptesDiplomes());
    const TCasesParDiplome cases = AjouterCasesParDiplome(
        this, parDiplome, parPage, [this]() -> bool& { return OptionsParDiplome().UneListeParDiplome; },
        [this]() -> bool& { return OptionsParDiplome().AutoriserSautPageAnticipe; });
    parDiplome_ = cases.parDiplome;
    parPage_ = cases.parPage;
    return cases;
  }

  virtual void FixerDiplomes(std::vector<uint32_t> diplomes) = 0;

  TImprimable* imprimable_ = nullptr;

 private:
  TOptionsParDiplome& OptionsParDiplome() const { return static_cast<TOptionsParDiplome&>(imprimable_->Options()); }

  QCheckBox *parDiplome_ = nullptr, *parPage_ = nullptr;
};

}  // namespace vt
