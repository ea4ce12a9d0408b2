/*
 * Deletes selections of rubrics and lists the rubrics that an element has in a family. The element
 * is not passed in: it is the current record of the table that matches the family kind, so the
 * caller must position that table first. LibelleSousFamilles finds a family by its rank, gets the
 * ordered rubrics from SousFamillesDeLElement and joins their names. Deletions go through the port
 * shared with the calendars or, when its member is empty, through the service.
 */
#include "ui/lists/logic/LogiqueRubriques.h"

#include "data/commun/TableEntite.h"
#include "data/cursus/SupCursus.h"
#include "data/eleves/SupEleve.h"
#include "data/familles/SupRelationFamille.h"
#include "data/familles/SupSousFamille.h"
#include "data/matieres/SupMatiere.h"
#include "data/modules/SupModule.h"
#include "data/ressources/TableRessources.h"
#include "database/model/Possede.h"
#include "foundation/services/Patience.h"
#include "services/contrats/ServiceVT_SousFamille.h"
#include "ui/lists/logic/LogiqueCalendriers.h"
#include "ui/lists/logic/SuppressionSelection.h"

namespace vt {

namespace {

// The table whose current record is the element of a family kind.
const void* TableDuGenre(TypeGenreFamilles genre) {
  switch (genre) {
    case GF_Matieres:
      return XiMatiere;
    case GF_Eleves:
      return XiEleve;
    case GF_Cursus:
      return XiCursus;
    case GF_Modules:
      return XiModule;
    // Teachers, classes and rooms are records of one table, so the table alone does not tell the
    // kind; the kind has to be passed along with the element.
    case GF_Professeurs:
    case GF_Classes:
    case GF_Salles:
      return XiRessource;
  }
  return nullptr;
}

}  // namespace

bool SupprimerSousFamillesParService(TArrayOfNumero* rubriques) {
  // The same array carries the numbers to delete in and the failures out, so its content may
  // differ after the call.
  return AppelerServiceAvecEchecs<IServiceSousFamille>(
      [&](IServiceSousFamille& s) { return s.SupprimerTableau(rubriques, OOT_ContinuerSiErreur); }, rubriques);
}

bool SupprimerRubriques(const TCardinalDynArray& selection, TCardinalDynArray* restees) {
  static const TTextesSuppression textes{&Rubriques_UnSelectionne, &Rubriques_Selectionnees,  &Rubriques_UneSur,
                                         &Rubriques_PlusieursSur,  &Suppression_EstUtilisee, &Suppression_SontUtilisees,
                                         &Rubriques_Utilisee,      &Rubriques_Utilisees};
  const TIssueSuppression issue = SupprimerSelection(
      selection, [](uint32_t n) { return !SousFamilleUtilisee(n); }, textes,
      [](TArrayOfNumero* numeros) {
        // The result leaves the waiting block through this variable. It starts as false, so work
        // that does not reach its end does not count as a success.
        bool ok = false;
        Patienter2(Rubriques_Traitement.Texte(), [&] {
          const auto& port = PortSuppressionListes();
          ok = port.SousFamilles ? port.SousFamilles(numeros) : SupprimerSousFamillesParService(numeros);
        });
        return ok;
      },
      {}, {}, [](uint32_t n) { return NomSousFamille(n); });
  if (restees) *restees = issue.restees;
  return issue.Toutes();
}

int32_t SousFamillesDeLElement(uint32_t famille, TypeGenreFamilles genre, TArrayOfNumero* rubriques) {
  // Emptied before the checks, so each early return leaves an empty array and not the rubrics of
  // an earlier call.
  rubriques->Vider();
  const void* table = TableDuGenre(genre);
  if (!table || !XiFamille || !XiRelationFamille) return 0;
  TypeFamilleXi f{};
  // A family that does not accept this kind has no rubrics for the element, and its relations are
  // not looked up.
  if (!XiLireDans(XiFamille, famille, &f) || !f.Genres.Contient(genre)) return 0;
  const uint32_t element = XiArticleCourant(table);
  TPossede<TArrayOfNumero> relations(TArrayOfNumero::Create(false, false));
  const uint32_t nombre = RelationsDeLElementDansLaFamille(famille, element, genre, relations.get());
  // Holds the rank of each rubric at the same index as in rubriques; both get their insertions at
  // the same place and must stay in step.
  std::vector<uint32_t> rangs;
  for (int32_t i = 0; i < relations->GetNombreElements(); ++i) {
    TypeRelationFamilleXi r{};
    if (!XiLireDans(XiRelationFamille, relations->Element(i), &r)) continue;
    // Before the first rubric of equal or greater position.
    const uint32_t rang = RangSousFamille(r.SousFamille);
    // Ranks that arrive as 4, 2, 4 are placed at 0, 0 and 1, which gives 2, 4, 4 with the later of
    // the two equal ranks in front.
    int32_t place = 0;
    while (place < int32_t(rangs.size()) && rangs[size_t(place)] < rang) ++place;
    rangs.insert(rangs.begin() + place, rang);
    rubriques->Inserer(r.SousFamille, place);
  }
  // This is the answer of the relation lookup, not the size of rubriques, from which a relation
  // that cannot be read is missing.
  return int32_t(nombre);
}

std::string NomSousFamilleCourante() { return XiSousFamille ? SousFamilleCourante().Nom.Texte() : std::string(); }

std::string NomSousFamille(uint32_t rubrique) {
  TypeSousFamilleXi s{};
  // A number that is not in the table gives an empty name, which the joined label then shows as an
  // empty item.
  if (!XiSousFamille || !XiExiste(XiSousFamille, rubrique) || !XiLireDans(XiSousFamille, rubrique, &s))
    return std::string();
  return s.Nom.Texte();
}

void LibelleSousFamilles(uint32_t rangFamille, TypeGenreFamilles genre, bool avecFamille, std::string& texte) {
  texte.clear();
  if (!XiFamille) return;
  // Finding the family by rank moves the current record, so the positions are held until the
  // return.
  TPositionXi familles(XiFamille);
  TPositionXi relations(XiRelationFamille);
  if (!PositionnerFamilleDuGenreAuRang(rangFamille, genre)) return;
  const uint32_t famille = XiArticleCourant(XiFamille);
  const std::string nomFamille = FamilleCourante().Nom.Texte();
  TPossede<TArrayOfNumero> rubriques(TArrayOfNumero::Create(true, false));
  SousFamillesDeLElement(famille, genre, rubriques.get());
  for (int32_t i = 0; i < rubriques->GetNombreElements(); ++i) {
    if (i > 0) texte += ", ";
    // The family name is repeated before each rubric: family F with rubrics A and B gives "<F>A,
    // <F>B".
    if (avecFamille) texte += "<" + nomFamille + ">";
    texte += NomSousFamille(rubriques->Element(i));
  }
}

}  // namespace vt
