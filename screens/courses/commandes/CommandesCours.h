#pragma once
// The commands that change one property of every course of the course
// sheet (typology, subject, weightings, head-count, site, pause rule), the
// head-count entry, and the lists of the unplaced courses of a resource and
// of the courses exchangeable with a block, picked in a course dialog.

#include <QRect>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "foundation/calendar/TypeDomaine.h"
#include "foundation/text/Textes.h"
#include "foundation/values/TableauxDynamiques.h"
#include "ui/toolkit/forms/FormeArrondie.h"

class QLabel;
class QPushButton;

namespace vt {

// What the commands ask of the dialogs and services; each member starts on
// the program's own routine (InstallerCommandesCours) and a test replaces it.
struct TPortsCommandesCours {
  // The choices: false when closed without validation or without a row.
  std::function<bool(uint32_t& typologie)> ChoisirTypologie;
  std::function<bool(uint32_t& matiere)> ChoisirMatiere;
  std::function<bool(bool secondePonderation, uint32_t& ponderation)> ChoisirPonderation;
  // The undefined site answers 0.
  std::function<bool(uint32_t& site)> ChoisirSite;
  std::function<bool(uint32_t& effectif)> SaisirEffectif;
  // A yes/no question, default yes; true on yes.
  std::function<bool(const std::string& question)> Confirmer;
  // The course service over the courses given, on the processing weeks;
  // each answers the count changed.
  std::function<uint32_t(const TCardinalDynArray& cours, uint32_t typologie)> ModifierTypologie;
  std::function<uint32_t(const TCardinalDynArray& cours, uint32_t ponderation)> ModifierPonderation;
  std::function<uint32_t(const TCardinalDynArray& cours, uint32_t ponderation)> ModifierPonderationT2;
  std::function<uint32_t(const TCardinalDynArray& cours, uint32_t site)> ModifierSite;
  std::function<uint32_t(const TCardinalDynArray& cours, uint32_t effectif)> ModifierEffectif;
  std::function<bool(const TCardinalDynArray& cours, uint32_t matiere)> ModifierMatiere;
  std::function<bool(const TCardinalDynArray& cours, bool respecter)> ModifierRespecterPauses;
  // The course dialog over the courses (in list order); the chosen course.
  std::function<std::optional<uint32_t>(const std::vector<uint32_t>& cours, const std::string& titre)>
      ChoisirCoursDansListe;
  // The courses exchangeable with the course at the place (placement engine, limit 25).
  std::function<std::vector<uint32_t>(uint32_t cours, uint32_t place)> CoursPermutables;
  // The courses linked to the resource over the default processing weeks.
  std::function<std::vector<uint32_t>(uint32_t ressource)> CoursDeLaRessource;
  std::function<std::string(uint32_t ressource)> LibelleRessource;
  // The session count typed over the list's cell, starting at depart;
  // false when given up or not a number.
  std::function<bool(uint32_t depart, int32_t& nombre)> SaisirNombreSeances;
  // The sessions of the course week by week, over the whole year, holidays
  // and unplaced courses shown (the course details window).
  std::function<void(uint32_t cours)> AfficherDetails;
  // The refreshes after a change.
  std::function<void(const TCardinalDynArray& cours)> Actualiser;
  std::function<void()> AfficherFicheCours;
  std::function<void(const std::string& texte)> Informer;
};
TPortsCommandesCours& PortsCommandesCours();
// The program's routines in every member.
void InstallerCommandesCours();

// The courses of the sheet, each father replaced by its sons.
TCardinalDynArray CoursFicheSansPeres();
// The sheet's courses as an action takes them (each family once, by its father).
TCardinalDynArray CoursFicheAvecPeres();

bool ChangerTypologieSelection();
bool ChangerMatiereSelection();
bool ChangerPonderationSelection();
bool ChangerPonderationT2Selection();
bool ChangerEffectifSelection();
bool ChangerSiteSelection();
bool ModifierRespectPausesSelection(bool respecter);
// A cell of the course list (typology, weightings, site, subject, duration,
// state, memo, placement properties) changed through the same choices,
// without question; the grouping with its question; the subject and the
// protection on the row's course alone.
bool ModifierColonneFiche(uint8_t colonne, uint32_t cours);
// The heading of the memo asked from the memo cell.
VT_TEXTE(EcrCoursModificationMemoLabel, "Mémo du cours :")
// The details of the sheet's current course (its first selected one);
// false when the sheet has none.
bool AfficherDetailsCoursFiche();

// The positions to list: each non-father course of those given that is
// failed or not placed, a son also bringing its father; in list order.
std::vector<uint32_t> CoursNonPlacesParmi(const std::vector<uint32_t>& cours);
// Each non-father course, a son also bringing its father.
std::vector<uint32_t> CoursAvecPeres(const std::vector<uint32_t>& cours);
void ListerCoursNonPlacesRessource(uint32_t ressource);
void ListerCoursPermutables(uint32_t cours, uint32_t place);
// The sheet's course whose exchanges can be listed: its only one, when it
// is not a father; 0 otherwise.
uint32_t CoursPermutableDeLaFiche();
// The exchanges of that course at its place; false when the sheet has none.
bool ListerCoursPermutablesFiche();
// The dialog over the courses; on validation the chosen course becomes
// current, extracted with its family when it was not, and is shown.
void ListerCoursDansSelection(const std::vector<uint32_t>& cours, const std::string& titre);

// The head-count typed in a list cell, from the head-count or an empty text
// for 0; true when validated (letters give 0).
bool SaisirEffectifDansListe(QWidget* liste, const QRect& cellule, uint32_t& effectif);
// The head-count dialog shown modally; true on OK.
bool SaisirEffectifCours(uint32_t& effectif);

class TFicheSaisieEffectifCours : public TQLSkinFormArrondie {
  Q_OBJECT
 public:
  explicit TFicheSaisieEffectifCours(QWidget* parent = nullptr);
  uint32_t Effectif() const { return effectif_; }
  void SetEffectif(uint32_t effectif);
  // The entry over the panel: a text that is not a number gives 0.
  void SaisirDansPanneau(const QString& texte);
  QLabel* Panneau() const { return panneau_; }
  QPushButton* BtnValider() const { return valider_; }

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  uint32_t effectif_ = 0;
  QLabel* panneau_;
  QPushButton *valider_, *annuler_;
};

}  // namespace vt
