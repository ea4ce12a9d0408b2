#pragma once
// The course list print ("COURS.LISTE"): the list print panel over the
// courses of the course list's selection, extraction or all of them, one
// block of lines a course (a line per teacher, class or group and room, by
// period or by session when asked), fathers before their sons, no block cut
// by a page end when it fits on a page. The lines are laid out by the rules
// of rules/LignesCoursListe.h from what LireCoursImprime reads.

#include <functional>
#include <memory>
#include <vector>

#include "foundation/text/Textes.h"
#include "printing/listes/FicheImpressionListe.h"
#include "printing/rules/TextesImpression.h"
#include "printing/screens/kinds/rules/LignesCoursListe.h"

class QCheckBox;
class QLabel;
class QWidget;

namespace vt {

class TImprimableCoursListe;

VT_TEXTE(EcrImpCoursListeTitreFenetre, "Impression de la liste des cours")
inline const TChaineRessource EcrImpCoursListeTitrePage{"SupConstListe_des_cours3", "Liste des cours"};
VT_TEXTE(EcrImpCoursListeGBDetaillerCours, "Détailler les cours")
VT_TEXTE(EcrImpCoursListeDetailCoursParPeriode, "par période")
VT_TEXTE(EcrImpCoursListeDetailCoursParSeanceEnseignement, "par séance d'enseignement")
VT_TEXTE(EcrImpCoursListeCoursAImprimer, "Cours à imprimer")
VT_TEXTE(EcrImpCoursListeRepeterInfosRedondantes, "Répéter les informations redondantes")
VT_TEXTE(EcrImpCoursListeSalle, "Salle :")
VT_TEXTE(EcrImpCoursListeImprimerSigne, "imprimer le signe")
VT_TEXTE(EcrImpCoursListeCapaciteInsuffisante, "si la capacité est insuffisante")
VT_TEXTE(EcrImpEnseignantCoursSeanceMobile, "séance mobile")
VT_TEXTE(EcrImpEnseignantCoursSeancesMobiles, "séances mobiles")

// What the course list answers the print: its rows in display order, its
// selection, and the values it shows for a course (texts, styles and
// colours of the first line, the state colour, the capacity). Filled by the
// program at start; unset, the print reads the tables alone.
struct TPortsImpressionCoursListe {
  std::function<std::vector<uint32_t>()> CoursAffiches;
  std::function<std::vector<uint32_t>()> CoursSelectionnes;
  // Called after the reader filled the course's structure; `couleur` off
  // for a black and white print.
  std::function<void(uint32_t cours, bool couleur, impcours::CoursLu& lu)> Valeurs;
  // The course-state chooser on the set (one bit a state); false when left.
  std::function<bool(uint8_t& etats)> ChoisirEtats;
};
TPortsImpressionCoursListe& PortsImpressionCoursListe();

// The settings of the print, as its properties keep them.
struct TReglagesCoursListe {
  bool signeCapacite = true, parSeance = false, parPeriode = false, redondance = false;
  uint8_t etats = impcours::EtatsParDefaut;
  void Lire(const TProprietes& p);
  void Ecrire(TProprietes& p) const;
};

// The course's structure from the tables: family, state, weeks, and its
// teachers, groups (or classes, TD groups and options) and rooms with the
// weeks each attends; texts as the lists show them. The values of the first
// line come from the course list's port.
impcours::CoursLu LireCoursImprime(uint32_t cours, bool dernierFils);

// The course list sorted on the print's two keys while it lives (nothing
// happens when they are the list's own); the list's keys and order back
// when it ends, also when the run fails.
class TTriCoursImprime {
 public:
  TTriCoursImprime();
  ~TTriCoursImprime();
  TTriCoursImprime(const TTriCoursImprime&) = delete;
  TTriCoursImprime& operator=(const TTriCoursImprime&) = delete;

 private:
  uint8_t premier_ = 0, second_ = 0;
  bool trie_ = false;
};

class TFicheImpCoursListe : public TFicheImpressionOldListe {
  Q_OBJECT
 public:
  explicit TFicheImpCoursListe(QWidget* parent = nullptr);

  TReglagesCoursListe& Reglages() noexcept { return reglages_; }
  QCheckBox* CaseParPeriode() const noexcept { return parPeriode_; }
  QCheckBox* CaseParSeance() const noexcept { return parSeance_; }
  QCheckBox* CaseRedondance() const noexcept { return redondance_; }
  QCheckBox* CaseSigneCapacite() const noexcept { return signe_; }
  QWidget* PanneauSigneCapacite() const noexcept { return panneauSigne_; }
  // The courses of a data choice (0 selection, 1 extraction, 2 all) as
  // positions of the display order, in the printed states, fathers added.
  std::vector<uint32_t> CoursAImprimer(int choix) const;
  // The lines of the courses for the current settings and page.
  impcours::LignesCours Lignes(int lignesParPage, bool noirEtBlanc) const;
  bool Imprimer(int numeroBouton) override;
  void done(int resultat) override;
  // The capacity sign is offered only while the room column is printed.
  void ActualiserSigneCapacite();

 protected:
  std::unique_ptr<TRapportListeVT> CreerRapport() override;
  void ApresChargement() override;

 private:
  void ConstruireOptions();
  TImprimableCoursListe* imprimable_ = nullptr;
  TReglagesCoursListe reglages_;
  QCheckBox *parPeriode_ = nullptr, *parSeance_ = nullptr, *redondance_ = nullptr, *signe_ = nullptr;
  QWidget* panneauSigne_ = nullptr;
  QLabel* etatsChoisis_ = nullptr;
};

// Registers the screen with the print definitions (at start).
void EnregistrerImpressionCoursListe();

}  // namespace vt
