/*
 * Creates, renames, deploys and deletes programme records, and ties a programme to a teaching
 * service. That tie lives in two places: the Matiere field of the programme, and one link record
 * per listed resource or teacher. AssocierUnService writes both and refuses a programme whose
 * Matiere is already set, so EnleverLeServiceAssocie, which undoes both, has to run before a new
 * subject can be given. SupprimerTableau reuses that removal for each programme, then has the
 * content service delete the contents before the programme itself goes.
 */
#include "services/impl/ImplServiceVT_Programme.h"

#include "base/product/RegistresProduit.h"
#include "data/programmes/SupProgramme.h"
#include "data/programmes/SupProgrammeContenu.h"
#include "services/contrats/ServiceVT_ProgrammeContenu.h"
#include "database/transactions/ResultatsBase.h"
#include "database/transactions/ResultatsBaseVT.h"
#include "services/impl/ArgumentsParTable.h"
#include "services/impl/CadreServices.h"
#include "services/impl/EditionArticles.h"
#include "services/impl/FabriqueService.h"

namespace vt {

namespace {

TNetXi* Programmes() { return TableService("PRO"); }
TNetXi* LiensProgramme() { return TableService("RELATIONPROGRAMMERESSOURCE"); }

// A null array gives an empty list, so AssocierUnService creates no link for it. Order and
// duplicates are kept as received.
TCardinalDynArray Numeros(TArrayOfNumero* tableau) {
  TCardinalDynArray v;
  if (tableau)
    for (uint32_t n : *tableau) v.push_back(n);
  return v;
}

}  // namespace

// Argument names are those of the declared parameters, grouped by the table their numbers belong
// to. Teachers come under RESSOURCE because AssocierUnService checks them against that table too.
VT_RECENSER_PAR_TABLES(TServiceProgramme, IServiceProgramme,
    {"PRO", {"ANumeroCree", "ANumeroProgramme", "ATableauProgrammes"}},
    {"RESSOURCE", {"ANumeroRessource", "ATableauRessource", "ATableauProf"}},
    {"MATIERE", {"ANumeroMatiere"}})

IPtr<IResultat> TServiceProgramme::Creer(uint32_t ANumeroRessource, const std::string& ANom, uint32_t& ANumeroCree) {
  // Cleared before the resource check, so that a refused creation leaves the caller with 0 and not
  // an old number.
  ANumeroCree = 0;
  VerifierArticle(TableService("RESSOURCE"), ANumeroRessource, 0);
  TypeProgrammeXi p;
  InitialiserProgramme(p);
  p.Ressource = ANumeroRessource;
  p.Nom.Definir(ANom);
  // No subject yet: this is the state AssocierUnService requires of a programme.
  p.Matiere = 0;
  p.EstDeploye = 1;
  CreerArticle(Programmes(), &p, ANumeroCree);
  return nullptr;
}

IPtr<IResultat> TServiceProgramme::ModifierNom(uint32_t ANumeroProgramme, const std::string& ANomProgramme) {
  return ModifierArticleLu<TypeProgrammeXi>(Programmes(), ANumeroProgramme, 0,
                                            [&](TypeProgrammeXi& p) { p.Nom.Definir(ANomProgramme); });
}

IPtr<IResultat> TServiceProgramme::ModifierDeploiement(uint32_t ANumeroProgramme, const bool& AEstDeploye) {
  return ModifierArticleLu<TypeProgrammeXi>(Programmes(), ANumeroProgramme, 0,
                                            [&](TypeProgrammeXi& p) { p.EstDeploye = AEstDeploye ? 1 : 0; });
}

IPtr<IResultat> TServiceProgramme::AssocierUnService(uint32_t ANumeroProgramme, TArrayOfNumero* ATableauRessource,
                                                     TArrayOfNumero* ATableauProf, uint32_t ANumeroMatiere) {
  TNetXi* programmes = Programmes();
  TypeProgrammeXi p;
  LireArticleVerifie(programmes, ANumeroProgramme, 0, &p);
  // The subject alone tells whether a programme is taken; the link records are not consulted. The
  // test comes before any write.
  if (p.Matiere != 0) RefuserSurTable<TResultatBaseElementAffecteAAutreElement>(programmes);
  VerifierArticle(TableService("MATIERE"), ANumeroMatiere, OptionZeroAccepte);
  p.Matiere = ANumeroMatiere;
  ModifierArticle(programmes, ANumeroProgramme, &p);
  TNetXi* ressources = TableService("RESSOURCE");
  // Both lists produce the same kind of link, which does not record whether the number came as a
  // resource or as a teacher. Lists {4, 7} and {9} give three links.
  for (const TCardinalDynArray& liste : {Numeros(ATableauRessource), Numeros(ATableauProf)})
    for (uint32_t r : liste) {
      VerifierArticle(ressources, r, 0);
      TypeRelationProgrammeRessourceXi lien;
      InitialiserRelationProgrammeRessource(lien);
      lien.Programme = ANumeroProgramme;
      lien.Ressource = r;
      uint32_t cree = 0;
      CreerArticle(LiensProgramme(), &lien, cree);
    }
  return nullptr;
}

IPtr<IResultat> TServiceProgramme::EnleverLeServiceAssocie(uint32_t ANumeroProgramme) {
  TTransactionService transaction(this);
  ModifierArticleLu<TypeProgrammeXi>(Programmes(), ANumeroProgramme, 0, [](TypeProgrammeXi& p) { p.Matiere = 0; });
  // The link numbers are gathered first and deleted afterwards, so the deletions do not disturb
  // the search. With no links the loop does nothing.
  TCardinalDynArray liens;
  RelationsDuProgramme(ANumeroProgramme, liens);
  for (uint32_t l : liens) SupprimerArticle(LiensProgramme(), l);
  return nullptr;
}

IPtr<IResultat> TServiceProgramme::SupprimerTableau(TArrayOfNumero* ATableauProgrammes,
                                                    TypeOptionOperationTableau AOption) {
  TNetXi* programmes = Programmes();
  return ExecuterSurTableau<TResultatBaseSuppressionTableauPartielle>(
      this, programmes, ATableauProgrammes, AOption, [&](uint32_t n) -> IPtr<IResultat> {
        // Each programme stands on its own: a refusal rolls back only it.
        TTransactionService transaction(this);
        VerifierArticle(programmes, n, 0);
        EnleverLeServiceAssocie(n);
        TCardinalDynArray contenus;
        if (ContenusDuProgramme(n, contenus) > 0) {
          TPossede<TArrayOfNumero> tableau = NouveauTableauNumeros();
          for (uint32_t c : contenus) tableau->Ajouter(c);
          // The content service's result goes through LeverSiRefus so that its refusal also stops
          // the deletion of this programme.
          LeverSiRefus(ServiceProgrammeContenuDeListe(Proxies())->SupprimerTableau(tableau.get(), OOT_AnnulerSiErreur));
        }
        // The programme goes last, since its links and contents refer to it by number.
        SupprimerArticle(programmes, n);
        return nullptr;
      });
}

VT_ENREGISTRER_SERVICE(ServiceProgramme)

}  // namespace vt
