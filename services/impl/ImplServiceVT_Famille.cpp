/*
 * Creates, edits and deletes families, and keeps the records that place elements in their
 * sub-families. Changes to a family's own record go through ModifierFamille, while a membership is
 * a separate RELATIONFAMILLE record holding element, kind, family and sub-family. Before a
 * membership is added or removed through a sub-family, FamilleCouvrant finds the family and checks
 * that it accepts the element's kind. The array methods pass their work per item to
 * ExecuterSurTableau with the caller's option. Supprimer opens a transaction because it touches
 * three tables, memberships first and the family last.
 */
#include "services/impl/ImplServiceVT_Famille.h"

#include <algorithm>
#include <vector>

#include "base/product/RegistresProduit.h"
#include "data/familles/SupFamille.h"
#include "data/familles/SupRelationFamille.h"
#include "data/familles/SupSousFamille.h"
#include "database/transactions/ResultatsBase.h"
#include "database/transactions/ResultatsBaseVT.h"
#include "services/contrats/ServiceVT_SousFamille.h"
#include "services/impl/ArgumentsParTable.h"
#include "services/impl/CadreServices.h"
#include "services/impl/EditionArticles.h"
#include "services/impl/FabriqueService.h"
#include "services/impl/ImplServiceVT_SousFamille.h"

namespace vt {

namespace {

TNetXi* Familles() { return TableService("FAMILLE"); }
TNetXi* RelationsFamille() { return TableService("RELATIONFAMILLE"); }

// Reads the stored record at each call. A caller that keeps the answer holds a snapshot, as
// ModifierGenres does.
TypeGenresFamilles GenresLus(TNetXi* table, uint32_t famille) {
  TypeFamilleXi f;
  TServicesBaseTransactionnel::LireArticleVerifie(table, famille, 0, &f);
  return f.Genres;
}

// Reads, changes and writes one family.
template <class F>
IPtr<IResultat> ModifierFamille(uint32_t famille, F&& changement) {
  TNetXi* table = Familles();
  TypeFamilleXi f;
  TServicesBaseTransactionnel::LireArticleVerifie(table, famille, 0, &f);
  // The change works on a local copy and the whole record is then written back, so fields it does
  // not touch keep the values just read.
  changement(f);
  TServicesBaseTransactionnel::ModifierArticle(table, famille, &f);
  return nullptr;
}

}  // namespace

// Ties argument names to the table they number. ANumeroCree needs the method name as well, since
// it is a family in Creer and a membership in AjouterSousFamilleAElement.
VT_RECENSER_PAR_TABLES(TServiceFamille, IServiceFamille,
    {"FAMILLE", {"ANumeroCree"}, "Creer"},
    {"RELATIONFAMILLE", {"ANumeroCree"}, "AjouterSousFamilleAElement"},
    {"FAMILLE", {"ANumeroFamille", "ATableauFamilles"}},
    {"SOUSFAMILLE", {"ANumeroSousFamille", "ATableauSousFamillesCocheVerte", "ATableauSousFamillesCocheGrise"}},
    {"RELATIONFAMILLE", {"ATableauRelationsFamilles"}})

IPtr<IResultat> TServiceFamille::Creer(TypeGenresFamilles AGenres, const std::string& ANom, uint32_t& ANumeroCree) {
  return CreerArticleRempli<TypeFamilleXi>(Familles(), ANumeroCree, [&](TypeFamilleXi& f) {
    f.Genres = AGenres;
    f.Nom.Definir(ANom);
  });
}

IPtr<IResultat> TServiceFamille::ModifierNom(uint32_t ANumeroFamille, const std::string& ANom) {
  return ModifierFamille(ANumeroFamille, [&](TypeFamilleXi& f) { f.Nom.Definir(ANom); });
}

IPtr<IResultat> TServiceFamille::AjouterGenre(uint32_t ANumeroFamille, TypeGenreFamilles AGenre) {
  return ModifierFamille(ANumeroFamille, [&](TypeFamilleXi& f) {
    TypeGenresFamilles genres = f.Genres;
    f.Genres = genres.Inclure(AGenre);
  });
}

// The tests on the default family and on existing memberships are made in ModifierGenres before it
// calls this, not here.
IPtr<IResultat> TServiceFamille::EnleverGenre(uint32_t ANumeroFamille, TypeGenreFamilles AGenre) {
  return ModifierFamille(ANumeroFamille, [&](TypeFamilleXi& f) {
    TypeGenresFamilles genres = f.Genres;
    f.Genres = genres.Exclure(AGenre);
  });
}

// Compares each kind with the set read at the start. A kind named in both sets is toggled: if the
// family lacks it, it is added and the removal is not reached; if the family has it, the first
// test fails and the removal is tried.
IPtr<IResultat> TServiceFamille::ModifierGenres(uint32_t ANumeroFamille, TypeGenresFamilles AGenresAjoutes,
                                                TypeGenresFamilles AGenresSoustraits,
                                                TypeOptionOperationTableau AOption) {
  TNetXi* table = Familles();
  // Read once before the loop. Each kind is visited a single time, so a change made for one does
  // not make this copy wrong for the next.
  const TypeGenresFamilles actuels = GenresLus(table, ANumeroFamille);
  std::vector<uint32_t> genres;
  // Both bounds are included. The kinds travel as plain numbers and are cast back in the lambda.
  for (uint32_t g = GF_Matieres; g <= GF_Modules; ++g) genres.push_back(g);
  return ExecuterSurTableau<TResultatBaseSuppressionTableauPartielle>(
      this, table, genres, AOption, [&](uint32_t valeur) -> IPtr<IResultat> {
        const auto g = TypeGenreFamilles(valeur);
        if (AGenresAjoutes.Contient(g) && !actuels.Contient(g)) return AjouterGenre(ANumeroFamille, g);
        // A kind that is not to be removed, or that the family does not hold, needs no work.
        if (!AGenresSoustraits.Contient(g) || !actuels.Contient(g)) return nullptr;
        if (g == GF_Matieres && table->NumeroEstArticleParDefaut(ANumeroFamille))
          RefuserSurTable<TResultatBaseModifArticleParDefautFamilles>(table);
        auto relations = NouveauTableauNumeros();
        // One membership is enough to refuse. Without this test, records would remain whose kind
        // the family no longer covers, and EnleverSousFamilleAElement would then refuse to remove
        // them.
        if (RelationsDeLaFamilleDuGenre(ANumeroFamille, g, relations.get()) > 0)
          Refuser<TResultatBaseModificationElementImpossible>();
        return EnleverGenre(ANumeroFamille, g);
      });
}

IPtr<IResultat> TServiceFamille::Supprimer(uint32_t ANumeroFamille) {
  TTransactionService transaction(this);
  TNetXi* table = Familles();
  VerifierArticle(table, ANumeroFamille, 0);
  TNetXi* relations = RelationsFamille();
  auto liste = NouveauTableauNumeros();
  // The numbers are collected before the loop deletes the records, so the walk does not depend on
  // a table that is changing.
  RelationsDeLaFamille(ANumeroFamille, liste.get());
  for (uint32_t relation : *liste) SupprimerArticle(relations, relation);
  // The same array now receives the sub-family numbers, as the membership numbers are no longer
  // needed. A family without sub-families does not ask for their service.
  if (SousFamillesDeLaFamille(ANumeroFamille, liste.get()) > 0) {
    IPtr<IServiceSousFamille> sousFamilles = ServiceSousFamilleDeListe(Proxies());
    // Raised at the first failure, which rolls the whole deletion back.
    sousFamilles->SupprimerTableau(liste.get(), OOT_AnnulerSiErreur);
  }
  SupprimerArticle(table, ANumeroFamille);
  return nullptr;
}

VT_SUPPRIMER_TABLEAU(TServiceFamille, TArrayOfNumero*, Familles())

uint32_t TServiceFamille::FamilleCouvrant(uint32_t sousFamille, const TNumeroEtGenreFamille* element) {
  TypeSousFamilleXi s;
  LireArticleVerifie(TableService("SOUSFAMILLE"), sousFamille, 0, &s);
  const uint32_t famille = s.Famille;
  const TypeGenresFamilles genres = GenresLus(Familles(), famille);
  // A null element is refused here too, and a refusal does not return, which is why callers read
  // the element afterwards without testing it.
  if (!element || !genres.Contient(element->Genre)) Refuser<TResultatBaseContexteIncorrect>();
  return famille;
}

IPtr<IResultat> TServiceFamille::AjouterSousFamilleAElement(uint32_t ANumeroSousFamille,
                                                            TNumeroEtGenreFamille* ANumeroEtGenreElement,
                                                            uint32_t& ANumeroCree) {
  // Cleared before the checks, so a refusal by them leaves 0 with the caller.
  ANumeroCree = 0;
  const uint32_t famille = FamilleCouvrant(ANumeroSousFamille, ANumeroEtGenreElement);
  TypeRelationFamilleXi r{};
  r.Element = ANumeroEtGenreElement->Numero;
  r.Genre = ANumeroEtGenreElement->Genre;
  // Taken from the sub-family's own record rather than from the caller, so the two numbers stored
  // here agree.
  r.Famille = famille;
  r.SousFamille = ANumeroSousFamille;
  CreerArticle(RelationsFamille(), &r, ANumeroCree);
  return nullptr;
}

IPtr<IResultat> TServiceFamille::EnleverSousFamilleAElement(uint32_t ANumeroSousFamille,
                                                            TNumeroEtGenreFamille* ANumeroEtGenreElement) {
  // Called for its checks alone; the family number is not needed.
  FamilleCouvrant(ANumeroSousFamille, ANumeroEtGenreElement);
  TNetXi* relations = RelationsFamille();
  const uint32_t relation = RelationDeLElementDansLaSousFamille(ANumeroSousFamille, ANumeroEtGenreElement->Numero,
                                                                ANumeroEtGenreElement->Genre);
  // 0 means that the element has no membership in this sub-family.
  if (relation == 0) RefuserSurTable<TResultatBaseArticleInexistant>(relations);
  SupprimerArticle(relations, relation);
  return nullptr;
}

// Takes each element in turn, removals before additions. For an element in sub-families 4, 5 and
// 6, with 5 grey and 7 green, the records for 4 and 6 are deleted, 5 is kept and 7 is created,
// which leaves 5 and 7.
IPtr<IResultat> TServiceFamille::AffecterSousFamillesElements(TTableauNumerosEtGenreFamille* ANumerosEtGenreElements,
                                                              TArrayOfNumero* ATableauSousFamillesCocheVerte,
                                                              TArrayOfNumero* ATableauSousFamillesCocheGrise,
                                                              TypeOptionOperationTableau AOption) {
  const TypeGenreFamilles genre = ANumerosEtGenreElements ? ANumerosEtGenreElements->Genre : GF_Matieres;
  TArrayOfNumero* elements = ANumerosEtGenreElements ? ANumerosEtGenreElements->Numeros : nullptr;
  TNetXi* relations = RelationsFamille();
  auto familles = NouveauTableauNumeros();
  // The families depend on the kind alone, so one search serves all the elements.
  FamillesDuGenre(genre, familles.get());
  // A null grey list counts as empty: no membership is spared.
  auto grise = [&](uint32_t sousFamille) {
    return ATableauSousFamillesCocheGrise &&
           std::find(ATableauSousFamillesCocheGrise->begin(), ATableauSousFamillesCocheGrise->end(), sousFamille) !=
               ATableauSousFamillesCocheGrise->end();
  };
  return ExecuterSurTableau<TResultatBaseModificationTableauPartielle>(
      this, TableService("SOUSFAMILLE"), elements, AOption, [&](uint32_t element) {
        auto liste = NouveauTableauNumeros();
        for (uint32_t famille : *familles) {
          RelationsDeLElementDansLaFamille(famille, element, genre, liste.get());
          for (uint32_t relation : *liste) {
            TypeRelationFamilleXi r;
            // The list holds membership numbers, so the record must be read to learn its
            // sub-family.
            LireArticleVerifie(relations, relation, 0, &r);
            const uint32_t sousFamille = r.SousFamille;
            if (!grise(sousFamille)) SupprimerArticle(relations, relation);
          }
        }
        // Coming after the removals, this gives a new record to a green sub-family that the
        // element was already in, unless it is also grey, instead of a second one beside the old.
        if (ATableauSousFamillesCocheVerte) {
          TNumeroEtGenreFamille cible(element, genre);
          for (uint32_t sousFamille : *ATableauSousFamillesCocheVerte) {
            uint32_t cree = 0;
            AjouterSousFamilleAElement(sousFamille, &cible, cree);
          }
        }
      });
}

void TServiceFamille::EnleverElementDeLaFamille(uint32_t famille, const TNumeroEtGenreFamille& element) {
  // Tested before anything is deleted, so a kind the family does not cover leaves its memberships
  // untouched.
  if (!GenresLus(Familles(), famille).Contient(element.Genre)) Refuser<TResultatBaseContexteIncorrect>();
  TNetXi* relations = RelationsFamille();
  auto liste = NouveauTableauNumeros();
  RelationsDeLElementDansLaFamille(famille, element.Numero, element.Genre, liste.get());
  for (uint32_t relation : *liste) {
    VerifierArticle(relations, relation, 0);
    SupprimerArticle(relations, relation);
  }
}

// The items of the array operation are the families of the kind, not elements. The option
// therefore applies family by family, and the memberships within one family are handled as a
// single item.
IPtr<IResultat> TServiceFamille::EnleverSousFamillesAElementDuGenre(TNumeroEtGenreFamille* ANumeroEtGenreElement,
                                                                    TypeOptionOperationTableau AOption) {
  if (!ANumeroEtGenreElement) Refuser<TResultatBaseContexteIncorrect>();
  const TNumeroEtGenreFamille element = *ANumeroEtGenreElement;
  auto familles = NouveauTableauNumeros();
  FamillesDuGenre(element.Genre, familles.get());
  return ExecuterSurTableau<TResultatBaseSuppressionTableauPartielle>(
      this, RelationsFamille(), familles.get(), AOption,
      [&](uint32_t famille) { EnleverElementDeLaFamille(famille, element); });
}

IPtr<IResultat> TServiceFamille::SupprimerTableauRelationsFamille(TArrayOfNumero* ATableauRelationsFamilles,
                                                                  TypeOptionOperationTableau AOption) {
  TNetXi* relations = RelationsFamille();
  return ExecuterSurTableau<TResultatBaseSuppressionTableauPartielle>(
      this, relations, ATableauRelationsFamilles, AOption, [&](uint32_t relation) {
        VerifierArticle(relations, relation, 0);
        SupprimerArticle(relations, relation);
      });
}

// Both services are registered together; Supprimer reaches the sub-family one through the proxies
// when a family has sub-families.
void EnregistrerServicesFamilles() {
  EnregistrerFabrique<TServiceFamille>("TServiceFamille");
  EnregistrerFabrique<TServiceSousFamille>("TServiceSousFamille");
}

}  // namespace vt
