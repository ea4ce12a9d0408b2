#pragma once
// The model SMS texts as the lists show them: a header row per recipient
// kind followed by the models of that kind in label order, the kinds shown,
// the selected model, and the help written under an SMS editor (the
// characters left).

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "foundation/text/Textes.h"

namespace vt {

VT_TEXTE(SupAffSMSTypePourEnseignants, "SMS pour les enseignants")
VT_TEXTE(SupAffSMSTypePourEtudiants, "SMS pour les étudiants")
VT_TEXTE(SupAffSMSTypeInfosLimitationCaractereMemo, "Un SMS est limité à %d caractères.")
VT_TEXTE(SupAffSMSTypeResteNCaracteres, " Il reste %d caractères.")
VT_TEXTE(SupAffSMSTypeNCaracteresEnTrop, " %d caractères en trop.")
VT_TEXTE(AffichageSMSTypeConfirmezSuppression, "Confirmez-vous la suppression du SMS type « %s » ?")

inline const TChaineRessource AffSMSType_Enseignants{"SupConstEnseignants1", "Enseignants"};
inline const TChaineRessource AffSMSType_Etudiants{"SupConstMajEtudiants", "Étudiants"};

VT_TEXTE(AffichageSMSTypeSuppressionImpossible, "Le SMS type n'a pas pu être supprimé.")

// What became of a deletion asked of the planner: he said no (or nothing was
// selected), everything went, or some could not be deleted (the others may
// have gone: the rows are to be read again).
enum class TIssueSuppressionSMS { Abandonnee, Effectuee, Echec };

// "Enseignants", "Étudiants", empty for any other kind.
std::string TexteGenreSMS(int32_t genre);

struct TAffSMSType {
  bool EstExtrait = true;
  int32_t GenreDestinataire = 0;
  int32_t Categorie = 0;
  std::string Libelle;
  uint32_t NumeroArticle = 0;
  bool LigneCumul() const noexcept { return NumeroArticle == 0; }
};

class TTableAffSMSType {
 public:
  TTableAffSMSType();
  virtual ~TTableAffSMSType() = default;

  // Rebuilds the rows from the model table and marks those shown.
  void Remplir();
  void AppliquerGenres(const std::set<int32_t>& genres);
  const std::set<int32_t>& Genres() const noexcept { return genres_; }
  int32_t NombreLignesAffichees() const;
  int32_t NombreModelesAffiches() const;
  int32_t NombreModeles() const;
  // The row at a 1-based position of the display order; nullptr past it.
  const TAffSMSType* LigneAffichee(int32_t position) const;
  const TAffSMSType* Ligne(int32_t genre, uint32_t numero) const;
  // The 1-based display position of a model; 0 when not shown.
  int32_t PositionDe(uint32_t numero) const;
  // The kind of a model's row, as read when the rows were built (the model
  // may have gone from the base since); -1 without row.
  int32_t GenreDe(uint32_t numero) const;
  // Asks, then deletes the model; a failure is told to the planner.
  TIssueSuppressionSMS SupprimerAvecConfirmation(int32_t genre, uint32_t numero);
  // The first shown model, in display order, that is its group's default.
  void SelectionnerPremier();
  static std::string LibelleGenre(int32_t genre);

  int32_t GenreSelection = 0;
  uint32_t NumeroSelection = 0;

 protected:
  // What the product's variant supplies.
  virtual bool Filtrer(const TAffSMSType&) const { return true; }
  virtual bool SupprimerModele(uint32_t numero);
  virtual bool EstPreselectionnable(uint32_t numero) const;

 private:
  void Marquer();
  std::vector<TAffSMSType> lignes_;  // in display order
  std::set<int32_t> genres_;
};

// True when the text holds neither SMS name tag (case ignored).
bool TexteSMSSansRubrique(const std::string& texte);
// The help under an SMS editor: the limit, then, without tags, the
// characters left or in excess (trop set).
std::string InfosCaracteres(const std::string& texte, bool& trop);

}  // namespace vt
