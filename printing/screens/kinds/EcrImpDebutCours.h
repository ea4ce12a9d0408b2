#pragma once
// The course-starts print ("PROFESSEURS.DEBUTCOURS", "CLASSES.DEBUTCOURS"):
// for each chosen teacher or diploma, its placed courses grouped by diploma
// or subject, with the first and last sessions, the weeks on a ruler, the
// hours and the number of sessions; a list a resource, optionally a page a
// resource, a PDF document a resource.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/text/Textes.h"
#include "printing/listes/FicheImpressionListe.h"
#include "printing/listes/ImprimableListe.h"
#include "ui/lists/logic/AffichageDebutCours.h"

class QCheckBox;
class QPushButton;

namespace vt {

class TRapportListeVT;
class TImpressionReglette;

VT_TEXTE(EcrImpDebutCoursTitreFenetre, "Impression des débuts des cours")
VT_TEXTE(EcrImpDebutCoursTitrePage, "Débuts des cours")
VT_TEXTE(EcrImpDebutCoursAucunCours, "Aucun cours défini.")
inline const TChaineRessource EcrImpDebutCours_UnProfesseurParPage{"EcrImpCoursDeRessourceUnProfesseurParPage",
                                                                   "Un enseignant par page"};
inline const TChaineRessource EcrImpDebutCours_UnDiplomeParPage{"EcrImpCoursDeRessourceUnDiplomeParPage",
                                                                "Un diplôme par page"};

// One resource's list: its course starts, gathered when it is made.
class TListeDeDebutCours : public TListe {
 public:
  TListeDeDebutCours(uint32_t ressource, bool uneParPage);
  std::string Nom() const override;
  bool MemeDocument(const TListe& autre) const override;
  uint32_t Ressource() const noexcept { return ressource_; }
  const TAffichageDebutCours& Table() const noexcept { return table_; }
  bool SansCours() const noexcept { return table_.Nombre() == 0; }

 private:
  uint32_t ressource_;
  TAffichageDebutCours table_;
};

// The course-starts print's own options, kept with the printable's: one
// resource a page, and the week ruler's presence, background and alternate
// colours. A key that is missing keeps its value.
class TOptionsDebutCours : public TOptionsImprimableListe {
 public:
  TOptionsDebutCours();
  bool UneRessourceParPage = false;
  uint32_t CouleurPresence = 0, CouleurFond = 0xFF000014, CouleurAlternee = 0xFF000000;
  // The three colours' defaults.
  void CouleursParDefaut();
  void Charger(const TProprietes& p) override;
  void Sauver(TProprietes& p) const override;
};

class TImprimableDebutCours : public TImprimableListe {
 public:
  explicit TImprimableDebutCours(TRapport& rapport);
  ~TImprimableDebutCours() override;
  TOptionsDebutCours& OptionsDebutCours() const { return static_cast<TOptionsDebutCours&>(Options()); }

  // The columns chosen in the layout editor, in order, with their widths.
  struct TColonne {
    std::string Identifiant;
    int32_t Dixiemes = 0;
  };
  std::vector<TColonne> ColonnesChoisies;
  std::vector<uint32_t> Ressources;

  void Debuter() override;
  void PreparerColonnes(TBlocImpression& bloc) override;
  bool ImprimerLignes(TBlocImpression& bloc, bool debutPage) override;
  void ImprimerEnteteListe(TBlocImpression& bloc, bool debutPage) override;
  int32_t HauteurEnteteListe(TBlocImpression& bloc, bool debutPage) override;

 private:
  int32_t EcrireTitre(TBlocImpression& bloc, bool dessiner);
  std::vector<std::string> imprimees_;
  bool avecPeriode_ = false;
  std::unique_ptr<TImpressionReglette> reglette_;
};

class TFicheImpDebutCours : public TFicheImpressionListe {
  Q_OBJECT
 public:
  explicit TFicheImpDebutCours(QWidget* parent = nullptr);
  TImprimableDebutCours* Imprimable() const noexcept { return imprimable_; }
  // 3 teachers, 4 diplomas, from the print's key.
  uint8_t GenreImpression() const noexcept { return genre_; }
  bool Imprimer(int numeroBouton) override;
  QCheckBox* CaseUneRessourceParPage() const noexcept { return uneParPage_; }
  void CouleursParDefaut();

 protected:
  std::unique_ptr<TRapportListeVT> CreerRapport() override;
  void ApresChargement() override;
  void showEvent(QShowEvent* e) override;

 private:
  void PeindrePanneaux();
  TImprimableDebutCours* imprimable_ = nullptr;
  uint8_t genre_ = 3;
  QCheckBox* uneParPage_ = nullptr;
  std::array<QPushButton*, 3> panneaux_{};
};

void EnregistrerImpressionDebutCours();

}  // namespace vt
