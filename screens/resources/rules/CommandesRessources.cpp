/*
 * Decides what a menu command does with a selection, without calling any service itself. A command
 * first filters its resources, keeping those it may change and counting the refusals to report;
 * the list views to sort again are worked out from the value it changed. The subject picker
 * follows its own path: a state is computed for each subject, clicks alter it, and validation
 * turns the altered rows into additions and removals. No state is kept between calls.
 */
#include "screens/resources/rules/CommandesRessources.h"

#include "screens/resources/rules/CellulesRessources.h"

namespace vt {

TRessourcesRetenues FiltrerRessourcesCommande(const std::vector<TRessourceCommande>& ressources,
                                              TypeFiltreCommande filtre, uint8_t genreListe) {
  TRessourcesRetenues r;
  for (const TRessourceCommande& e : ressources) {
    bool garder = true;
    switch (filtre) {
      case TypeFiltreCommande::Tous: break;
      case TypeFiltreCommande::Professeurs: garder = e.Genre == TypeGenreRessource::Professeur; break;
      case TypeFiltreCommande::NombreSalles:
        garder = !e.Protegee && e.NombreSallesAdmis;
        // Either reason counts as a refusal, unlike the filters below, which drop some resources
        // without counting them.
        if (!garder) ++r.Refusees;
        break;
      case TypeFiltreCommande::Site:
        // Tested before the protection, so a protected room of a group is dropped without being
        // counted. An open room, a protected one and a protected one in a group give one kept and
        // one refused.
        if (e.SalleDUnGroupe) garder = false;
        else if (e.Protegee) garder = false, ++r.Refusees;
        break;
      case TypeFiltreCommande::Effectif:
        if (genreListe == 6 && e.Genre != TypeGenreRessource::Groupe) garder = false;
        else if (e.Protegee) garder = false, ++r.Refusees;
        break;
    }
    if (garder) r.Gardees.push_back(e.Numero);
  }
  return r;
}

bool AvertirDroitsRessource(TypeGenreRessource genre, bool droitModifierTD, bool droitModifierDiplomes) {
  if (genre == TypeGenreRessource::TD || genre == TypeGenreRessource::Option) return !droitModifierTD;
  return genre == TypeGenreRessource::Classe && !droitModifierDiplomes;
}

// Returns the minimum itself, not the number of characters missing: a length of 8 with nothing
// stored gives 12.
std::optional<int32_t> RefusMotDePasseSaisi(size_t longueur, int32_t longueurStockee) {
  const int32_t minimum = LongueurMinimaleMotDePasse(longueurStockee);
  if (longueur >= size_t(minimum)) return std::nullopt;
  return minimum;
}

std::string TexteEchecGeneration(int32_t professeurs, int32_t succes) {
  if (succes >= professeurs) return {};
  // The first call fills the number of failures and the second the total: 7 successes for 10
  // teachers read 3, then 10.
  std::string texte = FormaterAvecNombre(CmdRes_EchecGeneration.Texte(), professeurs - succes);
  return FormaterAvecNombre(texte, professeurs);
}

TCocheMatiere CocheMatiere(uint32_t matiere, int32_t enseignants, int32_t professeurs) {
  TCocheMatiere c;
  c.Matiere = matiere;
  // Without any teacher neither flag is set, where 0 >= 0 alone would tick every subject. For 3
  // teachers, 3 give Toutes, 1 gives Certaines and 0 gives neither.
  c.Toutes = professeurs > 0 && enseignants >= professeurs;
  c.Certaines = enseignants > 0 && enseignants < professeurs;
  return c;
}

void CocherMatiere(TCocheMatiere& coche) {
  // Must run before Certaines is cleared: a grey row would otherwise become green and not
  // unticked.
  coche.Toutes = !coche.Toutes && !coche.Certaines;
  coche.Certaines = false;
  // Stays set even when a second click brings back the first state, so the subject is still sent
  // on validation.
  coche.Change = true;
}

TChangementsMatieres ChangementsMatieres(const std::vector<TCocheMatiere>& coches) {
  TChangementsMatieres c;
  for (const TCocheMatiere& m : coches) {
    if (!m.Change) continue;
    if (m.Toutes) c.Ajoutees.push_back(m.Matiere);
    else if (!m.Certaines) c.Enlevees.push_back(m.Matiere);
  }
  return c;
}

// The result holds one list at most, and is empty when nothing needs sorting again. Some values
// look at the sort criterion alone, others also require the list or tab to be the current one.
std::vector<uint8_t> ListesARetrierApresCommande(TypeValeurCommande valeur, uint8_t genreListe,
                                                 const std::string& onglet, const TCriteresListes& c) {
  using V = TypeValeurCommande;
  std::vector<uint8_t> r;
  auto si = [&r](bool condition, uint8_t genre) {
    if (condition) r.push_back(genre);
  };
  switch (valeur) {
    case V::Civilite: si(c.Enseignants == 1, 3); break;
    case V::MaxHeuresJour:
    case V::MaxHeuresSemaine: {
      // Both values share the tests and differ only in the column: 46 or 47 for the teachers, 9 or
      // 10 for the diplomas.
      const bool jour = valeur == V::MaxHeuresJour;
      si(onglet == "PROFESSEURS" && c.Enseignants == (jour ? 46 : 47), 3);
      si(onglet == "CLASSES" && c.Classes == (jour ? 9 : 10), 4);
      break;
    }
    case V::MaxJours: si(genreListe == 3 && c.Enseignants == 67, 3); break;
    case V::NombreSalles: si(c.Salles == 8, 7); break;
    case V::Site: si(c.Salles == 4, 7); break;
    case V::Effectif:
      si(genreListe == 7 && c.Salles == 7, 7);
      si(genreListe == 4 && c.Classes == 6, 4);
      si(genreListe == 6 && c.Groupes == 5, 6);
      break;
    case V::MotDePasse: si(c.Enseignants == 56, 3); break;
    case V::Publication:
      si(genreListe == 1 && c.Matieres == 13, 1);
      si(genreListe == 3 && c.Enseignants == 65, 3);
      si(genreListe == 4 && c.Classes == 22, 4);
      // The students have two sort criteria; a match on either is enough, and the list is still
      // added once.
      si(genreListe == 5 && (c.Eleves1 == 17 || c.Eleves2 == 17), 5);
      si(genreListe == 7 && c.Salles == 14, 7);
      break;
    case V::ReceptionSMS:
      si(genreListe == 3 && c.Enseignants == 71, 3);
      si(genreListe == 5 && (c.Eleves1 == 20 || c.Eleves2 == 20), 5);
      break;
  }
  return r;
}

}  // namespace vt
