#pragma once
// The rows of the archive of sent SMS: for one kind of recipient and a
// period, the SMS either flat, sorted on a column, or as a tree of month,
// class and recipient groups with their counts and total costs; the grand
// total of the period; the SMS selected; folding a group.
//
// Levels: 0 flat (SMS rows only), 1 months, 2 classes, 3 recipients, 4 SMS.
// Teachers have no class groups.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/calendar/Dates.h"
#include "foundation/text/Textes.h"
#include "messaging/rules/AffichageSMSType.h"

namespace vt {

VT_TEXTE(SupListeArciveSMSCumulMois, "Total de %s %d")

// Columns of the archive list, by kind.
enum TypeColonneArchiveSMS : int32_t {
  CAS_Date = 1,
  CAS_Classe,
  CAS_Destinataire,
  CAS_Modele,
  CAS_Telephone,
  CAS_Etat,
  CAS_Nombre,
  CAS_Cout
};

// The identifier of a column kind ("ColArcSMSDate"...), under which the
// planner's sort column is kept; any other kind names the date.
std::string IdentifiantColonneArchiveSMS(int32_t colonne);
// The kind of a column identifier; CAS_Date for an unknown one.
int32_t ColonneArchiveSMSDepuisIdentifiant(const std::string& identifiant);

struct TLigneArchiveSMS {
  bool Affichee = false;
  bool Deployee = false;
  int32_t Niveau = 4;
  TDateTime Date = 0;
  std::string Classe, Destinataire, Etat, Modele, Telephone;
  double Cout = 0;
  int32_t Genre = 0;
  uint32_t NumeroDestinataire = 0;
  uint32_t NumeroSMS = 0;
  int32_t Nombre = 0;
  int64_t TriNombre = 0;
  std::string TriTexte;
  bool EstGroupe() const noexcept { return Niveau < 4; }
  // year x 12 + month.
  int32_t Mois() const;
};

// The diplomas of a student as the archive writes them.
using TClassesEleveSMS = std::function<std::string(uint32_t eleve)>;

class TInfosAffichageSMSEnvoyes {
 public:
  // Rebuilds the rows of the kind's SMS sent from the start date to the end
  // of the end date, then applies the sort column and the level.
  void Charger(int32_t genre, TDateTime debut, TDateTime fin, const TClassesEleveSMS& classes = {});
  void DefinirNiveau(int32_t niveau);
  void DefinirTri(int32_t colonne);
  int32_t NombreLignes() const;
  // The row at a 1-based position of the display order; nullptr past it.
  const TLigneArchiveSMS* Ligne(int32_t position) const;
  // Expands or collapses the group row at that position.
  void Basculer(int32_t position);
  static std::string LibelleDate(const TLigneArchiveSMS& ligne);
  // Asks, then deletes the selected SMS.
  TIssueSuppressionSMS SupprimerSelection();
  // The SMS of the rows at those positions (groups skipped).
  void LireSelection(const std::vector<int32_t>& positions);

  int32_t Niveau() const noexcept { return niveau_; }
  int32_t Tri() const noexcept { return tri_; }
  int32_t Genre() const noexcept { return genre_; }
  TDateTime Debut() const noexcept { return debut_; }
  TDateTime Fin() const noexcept { return fin_; }
  double TotalGeneral() const noexcept { return total_; }
  const std::vector<TLigneArchiveSMS>& Lignes() const noexcept { return lignes_; }
  std::vector<uint32_t> Selection;

 private:
  // The shown rows in the display order: the tree's, or at level 0 the
  // sort keys'.
  void Afficher();
  std::vector<TLigneArchiveSMS> lignes_;  // in the tree's order
  std::vector<size_t> affichage_;
  int32_t niveau_ = 4, tri_ = CAS_Date, genre_ = 0;
  TDateTime debut_ = 0, fin_ = 0;
  double total_ = 0;
};

}  // namespace vt
