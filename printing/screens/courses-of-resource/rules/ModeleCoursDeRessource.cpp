/*
 * Turns row counts into page counts, tells where a document begins in a run, loads and saves the
 * three print switches, and scales column weights to a total width. The functions keep no state:
 * the row builders pass in their own row count and page size.
 */
#include "printing/screens/courses-of-resource/rules/ModeleCoursDeRessource.h"

#include "foundation/calendar/Domaine.h"
#include "foundation/serialisation/Proprietes.h"

namespace vt::coursressource {

uint8_t GenreRessourceDeGenre(uint8_t genre) {
  switch (genre) {
    case kDiplomes: return 2;
    case kEleves: return 6;
    case kGroupes: return 1;
    default: return 0;
  }
}

bool GenreValide(uint8_t genre) { return genre >= kEnseignants && genre <= kGroupes; }

int32_t NombrePages(int32_t lignes, int32_t lignesParPage) {
  // Tested before the division, so a page size still at 0 gives no pages. At 10 rows a page, 25
  // rows give 34 / 10 = 3 and 20 rows give 29 / 10 = 2.
  if (lignes <= 0 || lignesParPage <= 0) return 0;
  return (lignes + lignesParPage - 1) / lignesParPage;
}

int32_t LignesPageEnCours(int32_t lignes, int32_t lignesParPage) {
  return lignesParPage > 0 && lignes > 0 ? lignes % lignesParPage : 0;
}

int32_t PremiereLigneDePage(int32_t page, int32_t lignesParPage) { return (page - 1) * lignesParPage + 1; }

bool DebutDocument(int32_t page, const TClePage& cle, const TClePage& precedente) {
  if (cle.Vide()) return false;
  return page <= 1 || !(cle == precedente);
}

bool SemainesContinues(const TypeDomaineHebdomadaire& d) { return TMethodesDomaine::EstIntervalle(d); }

void TOptionsCoursDeRessource::Charger(const TProprietes& p) {
  // Sauver writes these same three names; one changed on a single side would lose the saved
  // choice.
  AvecRegroupementCoursComposante = p.LireBoolean("AvecRegroupementCoursComposante", false);
  AvecDate = p.LireBoolean("AvecDate", false);
  AvecNumeroSemaine = p.LireBoolean("AvecNumeroSemaine", false);
}

void TOptionsCoursDeRessource::Sauver(TProprietes& p) const {
  p.AjouterValeur("AvecRegroupementCoursComposante", ValeurPropDepuisBoolean(AvecRegroupementCoursComposante));
  p.AjouterValeur("AvecDate", ValeurPropDepuisBoolean(AvecDate));
  p.AjouterValeur("AvecNumeroSemaine", ValeurPropDepuisBoolean(AvecNumeroSemaine));
}

std::vector<int32_t> LargeursProportionnelles(const std::vector<int32_t>& poids, int32_t largeurDixiemes) {
  int64_t somme = 0;
  for (int32_t p : poids) somme += p;
  std::vector<int32_t> largeurs;
  largeurs.reserve(poids.size());
  // The product is taken in 64 bits because it can pass 32. Each division drops its remainder:
  // weights 1, 1, 1 over 100 give 33, 33, 33.
  for (int32_t p : poids) largeurs.push_back(somme == 0 ? p : int32_t(int64_t(p) * largeurDixiemes / somme));
  return largeurs;
}

}  // namespace vt::coursressource
