#pragma once
// The personalised subjects print ("CLASSES.MATIEREPERSO"): for the diplomas
// of the data choice, the subjects taught to them with the personalised
// subject the diplomas use in their place ("XXX" when they use different
// ones), in one list for all the diplomas or one list a diploma headed by
// their names; fixed columns, without column editor.

#include <QString>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "foundation/text/Textes.h"
#include "printing/listes/ImprimableListe.h"
#include "printing/screens/kinds/FicheImpressionParDiplome.h"
#include "printing/screens/kinds/rules/MatieresPersoImpression.h"

class QCheckBox;

namespace vt {

VT_TEXTE(EcrImpMatierePersoTitreFenetre, "Impression des matières personnalisées par promotion")
VT_TEXTE(EcrImpMatierePersoTitrePage, "Matières personnalisées par promotion")
VT_TEXTE(EcrImpMatierePersoListeParDiplome, "Une liste par promotion")
VT_TEXTE(EcrImpMatierePersoParPage, "Une liste par page")
VT_TEXTE(EcrImpMatierePersoUniquementPerso, "Uniquement les matières personnalisées")

class TOptionsMatierePerso : public TOptionsParDiplome {
 public:
  bool UniquementMatieresPerso = false;
  // Only the subjects with a course of the list's diplomas; not stored.
  bool AvecCoursUniquement = false;
  void Charger(const TProprietes& p) override;
  void Sauver(TProprietes& p) const override;
};

// The subjects of some diplomas with their common personalised subject.
class TListeMatierePerso : public TListe {
 public:
  TListeMatierePerso(std::vector<uint32_t> diplomes, bool finDePage, const TOptionsMatierePerso& options);
  // The subject and personalised subject of the current row; false beyond
  // the last one.
  bool LigneEnCours(uint32_t& matiere, int64_t& perso) const;
  // The names of the list's diplomas that still exist, with the continued
  // mark on a later page.
  std::string Titre() const;
  bool MemeDocument(const TListe& autre) const override;
  std::string Nom() const override;
  const std::vector<uint32_t>& Diplomes() const noexcept { return diplomes_; }
  const std::vector<impmatperso::TLigneMatierePerso>& Lignes() const noexcept { return lignes_; }

 private:
  std::vector<uint32_t> diplomes_;
  std::vector<impmatperso::TLigneMatierePerso> lignes_;
};
// The subjects of the subject table that a list may show, in name order:
// not the default subject, nor one the user does not see.
std::vector<uint32_t> MatieresPourPersonnalisation();

class TImprimableMatierePerso : public TImprimableListe {
 public:
  explicit TImprimableMatierePerso(TRapport& rapport);
  TOptionsMatierePerso& OptionsMatierePerso() const { return static_cast<TOptionsMatierePerso&>(Options()); }
  void FixerDiplomes(std::vector<uint32_t> diplomes) { diplomes_ = std::move(diplomes); }

  void Debuter() override;
  void PreparerColonnes(TBlocImpression& bloc) override;
  bool ImprimerLignes(TBlocImpression& bloc, bool debutPage) override;
  void ImprimerEnteteListe(TBlocImpression& bloc, bool debutPage) override;
  int32_t HauteurEnteteListe(TBlocImpression& bloc, bool debutPage) override;

 private:
  std::vector<uint32_t> diplomes_;
};

class TFicheImpMatierePerso : public TFicheImpressionParDiplome<TImprimableMatierePerso> {
  Q_OBJECT
 public:
  explicit TFicheImpMatierePerso(QWidget* parent = nullptr);
  QCheckBox* CaseUniquementPerso() const { return uniquementPerso_; }

 protected:
  void ApresChargement() override;
  void FixerDiplomes(std::vector<uint32_t> diplomes) override { imprimable_->FixerDiplomes(std::move(diplomes)); }

 private:
  QCheckBox* uniquementPerso_ = nullptr;
};

// Registers the screen with the print definitions (at start).
void EnregistrerImpressionMatierePerso();

}  // namespace vt
