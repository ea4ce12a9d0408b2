// The texts the student sort compares, read from the student table and the
// tables it refers to, as the student list shows them.

#include <cstdio>
#include <set>

#include "base/users/Utilisateurs.h"
#include "data/eleves/SupEleve.h"
#include "data/eleves/SupRelationRessourceEleve.h"
#include "data/ressources/AccesRessources.h"
#include "database/bases/NetBaseApplication.h"
#include "database/xi/Xi.h"
#include "foundation/calendar/Dates.h"
#include "ui/lists/columns/InstallationColonnes.h"
#include "ui/lists/logic/LogiqueRubriques.h"

namespace vt {

namespace {

// Joins the names in the container's own order. A number whose resource can't be read is skipped,
// and the separator goes in only once the text holds something, so 4, 9, 12 with 9 unreadable
// gives two names and one comma.
template <typename Numeros>
std::string NomsJoints(const Numeros& ressources) {
  std::string texte;
  for (uint32_t n : ressources) {
    TypeRessourceXi r{};
    if (!TRessource::Lire(n, r)) continue;
    if (!texte.empty()) texte += ", ";
    texte += r.nom.Texte();
  }
  return texte;
}

// An unset flag is empty text, which compares before "1".
std::string Drapeau(bool pose) { return pose ? "1" : std::string(); }

}  // namespace

std::optional<std::string> TexteTriEleve(std::string_view colonne, uint32_t eleve) {
  if (!XiEleve) return std::nullopt;
  TPositionXi position(XiEleve);
  // The getters ending in Courant take no student number: they depend on this read, which must
  // stay ahead of them.
  if (!XiLire(XiEleve, eleve)) return std::nullopt;
  const TypeEleveXi e = EleveCourant();
  if (colonne == "ColEleveNom") return NomEleveCourant();
  if (colonne == "ColEleveCivilite") return CiviliteEleveCourant();
  if (colonne == "ColElevePrenom") return PrenomEleveCourant();
  if (colonne == "ColEleveNoNation") return NumeroNationalEleveCourant();
  if (colonne == "ColEleveMajeur") return MajeurEleveCourant();
  if (colonne == "ColEleveEmail") return EmailEleveCourant();
  if (colonne == "ColEleveIdentifiant") return IdentifiantEleveCourant();
  if (colonne == "ColEleveSexe") return SexeEleveCourant(false);
  if (colonne == "ColEleveProprietaire") return ProprietaireEleveCourant();
  if (colonne == "ColEleveClasse") return NomsJoints(RessourcesDeLEleveDuGenre(eleve, TypeGenreRessource::Classe));
  if (colonne == "ColEleveTD") return NomsJoints(RessourcesDeLEleveDuGenre(eleve, TypeGenreRessource::TD));
  if (colonne == "ColEleveOption") return NomsJoints(RessourcesDeLEleveDuGenre(eleve, TypeGenreRessource::Option));
  if (colonne == "ColEleveGroupes") {
    // The set drops a group added twice and yields ascending numbers, so the names are not joined
    // alphabetically.
    std::set<uint32_t> groupes;
    AjouterGroupesDesRessourcesDeLEleve(eleve, groupes);
    return NomsJoints(groupes);
  }
  // A zero or negative date gives empty text, which is still an answer, unlike nullopt.
  if (colonne == "ColEleveNaissance") {
    // Year first, so that the texts sort as the dates do.
    if (!(e.NaissanceDate > 0)) return std::string();
    int32_t annee = 0, mois = 0, jour = 0;
    DecoderDate(e.NaissanceDate, annee, mois, jour);
    char texte[16];
    // Zero padding keeps text order equal to date order: 5 March 2009 gives "20090305", before
    // "20091231", whereas an unpadded "200935" would come after it.
    std::snprintf(texte, sizeof texte, "%04d%02d%02d", annee, mois, jour);
    return std::string(texte);
  }
  if (colonne == "ColEleveProfil") {
    return NomGroupeUtilisateurDeLogin(e.Proprietaire.NomProtege(), NumeroProfilCourant());
  }
  if (colonne == "ColEleveFamille") {
    // The students' first family (no other family choice is kept).
    std::string texte;
    // No student is passed here either, so the table must still stand on the one read above.
    LibelleSousFamilles(1, GF_Eleves, false, texte);
    return texte;
  }
  if (colonne == "ColEleveVisible") return Drapeau(e.Visible != 0);
  if (colonne == "ColElevePubliable") return Drapeau(e.EstPublie != 0);
  if (colonne == "ColEleveSMS") return Drapeau(e.AvecReceptionSMS != 0);
  // An unknown column name gives nullopt, distinct from a known column with empty text.
  return std::nullopt;
}

}  // namespace vt
