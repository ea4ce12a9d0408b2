#pragma once
// The weekly hours per subject ("CLASSES.OCCUPATIONMATIERE"): for the
// diplomas of the data choice, a row a subject with its hours in each week
// of the user's weeks, a total column and a totals row; the subject column
// on every page, the week columns scrolling from page to page, the month
// names in bands above the week labels. One list for all the diplomas, or
// one a diploma.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "foundation/calendar/TypeDomaine.h"
#include "foundation/text/Textes.h"
#include "printing/listes/ImprimableListe.h"
#include "printing/screens/kinds/FicheImpressionParDiplome.h"
#include "printing/screens/kinds/rules/VolumesHorairesMatiere.h"

class QCheckBox;

namespace vt {

VT_TEXTE(EcrImpOccupationMatiereTitreFenetre, "Impression des volumes horaires par matière et par semaine")
VT_TEXTE(EcrImpOccupationMatiereTitrePage, "Volume horaire par matière et par semaine")
VT_TEXTE(EcrImpOccupationMatiereListeParDiplome, "Une liste par promotion")
VT_TEXTE(EcrImpOccupationMatiereParPage, "Une liste par page")
inline const TChaineRessource ImpOccupationMatiere_Matieres{"SupConstMatieres1", "Matières"};

class TOptionsOccupationMatiere : public TOptionsParDiplome {};

// The minutes of the diplomas' courses per subject and week over the
// weeks, as the occupation spreads them under the user's settings.
volumes::TVolumesMatieres CalculerVolumesMatieres(const std::vector<uint32_t>& diplomes,
                                                  const TypeDomaineHebdomadaire& domaine);
// Minutes as hours and minutes ("12h30"); empty for none.
std::string TexteMinutesOccupation(int64_t minutes);

// The key of a list of diplomas' documents: its first diploma's.
std::string NomListeDiplomes(const std::vector<uint32_t>& diplomes);
// The names of the diplomas that still exist, joined by ", ", with the
// continued mark on a later page.
std::string TitreListeDiplomes(const std::vector<uint32_t>& diplomes, bool suite);

class TListeOccupationMatiere : public TListeParcoursColonnes {
 public:
  TListeOccupationMatiere(std::vector<uint32_t> diplomes, bool finDePage, const TypeDomaineHebdomadaire& domaine);
  void DeclarerColonnes(TBlocImpression& bloc) override;
  bool MemeDocument(const TListe& autre) const override;
  std::string Nom() const override;
  std::string Titre() const;
  // The values of the current row's subject; nullptr on the totals row.
  const volumes::TValeursMatiere* ValeursCourantes() const;
  const volumes::TVolumesMatieres& Volumes() const noexcept { return volumes_; }
  const std::vector<uint32_t>& Diplomes() const noexcept { return diplomes_; }
  const std::vector<int32_t>& Semaines() const noexcept { return semaines_; }

 private:
  std::vector<uint32_t> diplomes_;
  std::vector<int32_t> semaines_;
  volumes::TVolumesMatieres volumes_;
};

class TImprimableOccupationMatiere : public TImprimableListe {
 public:
  explicit TImprimableOccupationMatiere(TRapport& rapport);
  TOptionsOccupationMatiere& OptionsOccupation() const { return static_cast<TOptionsOccupationMatiere&>(Options()); }
  std::vector<uint32_t> Diplomes;
  TypeDomaineHebdomadaire Domaine = DomainePlein;

  void Debuter() override;
  void PreparerColonnes(TBlocImpression& bloc) override;
  bool ImprimerLignes(TBlocImpression& bloc, bool debutPage) override;
  void ImprimerEnteteListe(TBlocImpression& bloc, bool debutPage) override;
  int32_t HauteurEnteteListe(TBlocImpression& bloc, bool debutPage) override;

 private:
  void ImprimerLigne(TBlocImpression& bloc, TListeOccupationMatiere& liste);
};

class TFicheImpOccupationMatiere : public TFicheImpressionParDiplome<TImprimableOccupationMatiere> {
  Q_OBJECT
 public:
  explicit TFicheImpOccupationMatiere(QWidget* parent = nullptr);

 protected:
  void ApresChargement() override;
  // With the weeks of the user's working period at the time of the run.
  void FixerDiplomes(std::vector<uint32_t> diplomes) override;
};

void EnregistrerImpressionOccupationMatiere();

}  // namespace vt
