#pragma once
// The title printed above each grid of a print: a text typed by the user in
// which tags stand for values of the printed resource and of the period, the
// tags each kind of print offers, its default title, and the switches of the
// period ruler.

#include <cstdint>
#include <string>

#include "base/temps/Jours.h"
#include "foundation/calendar/TypeDomaine.h"
#include "foundation/serialisation/Proprietes.h"
#include "foundation/text/Textes.h"
#include "printing/rules/grille/Balises.h"

namespace vt {

VT_TEXTE(SupConstPlanning1, "Planning")

// The weeks of month `mois` of the school year (month 1 holds the base's
// first date); empty for a month below 1.
TypeDomaineHebdomadaire DomaineDuMois(int32_t mois);

// Kinds of resource of the grids of a title.
inline constexpr uint8_t kTitreProfesseurs = 1, kTitreRegroupements = 2, kTitrePromotions = 3,
                         kTitreTDOptions = 4, kTitreSalles = 5, kTitreEleves = 6;

class TOptionsTitre {
 public:
  std::string TexteTitre;
  TImpBaliseListe Balises;
  bool AvecReglette = false, AvecDateSurReglette = true, AvecSemaineSurReglette = false;
  bool RegletteAutorisee = true;
  bool AvecBaliseDate = false, AvecBaliseSemaine = false, AvecBalisePeriode = false, AvecBaliseJour = false;
  bool SemainesAutorisees = true, DatesAutorisees = true, JoursAutorises = true;
  uint8_t GenreTitre = 0;
  std::string NomImpression;
  uint8_t FamilleBalises = 0;
  bool AvecBaliseNom = false;
  bool TexteTitreLu = false;

  void Charger(const TProprietes& p);
  void Sauver(TProprietes& p) const;
  // The tags of the print, then (unless the title was read) its default title.
  void Initialiser(uint8_t genre, const std::string& nomImpression);
  std::string TitreParDefaut() const;
  void RecenserBalises();
  bool ReglettePossible() const { return AvecReglette && RegletteAutorisee; }
  // The title of a resource grid: the resource (a student for kind 6), its
  // weeks, the date format's level (0 to 2), the first and last useful days
  // as indexes among the working days, and the month of a month grid.
  void Developper(uint32_t ressource, const TypeDomaineHebdomadaire& semaines, bool numerotationCalendaire,
                  int32_t niveau, int32_t premierJourUtile, int32_t dernierJourUtile, uint8_t periode,
                  std::string& texte);
  // The title of a day grid of a planning: days as bits 1 (Monday) to 7.
  void DevelopperJour(const TypeDomaineHebdomadaire& semaines, TypeEnsembleJours jours, bool numerotationCalendaire,
                      int32_t niveau, std::string& texte);
  void TexteJours(TypeEnsembleJours jours, std::string& texte) const;

 private:
  std::string ValeurRessource(int32_t i, uint32_t ressource);
  std::string ValeurPeriode(uint8_t type, uint32_t ressource, const TypeDomaineHebdomadaire& semaines,
                            bool numerotationCalendaire, int32_t niveau, int32_t premier, int32_t dernier,
                            uint8_t periode) const;
  std::string TexteDates(const TypeDomaineHebdomadaire& semaines, int32_t niveau, int32_t premier,
                         int32_t dernier) const;
  std::string PromotionsEleve(uint32_t eleve, uint8_t type);
  // Each tag of the list found in the text replaced by its value, in list order.
  template <class Valeur>
  void Remplacer(std::string& texte, Valeur&& valeur);
};

}  // namespace vt
