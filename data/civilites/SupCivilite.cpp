/*
 * Keeps the table of civilities, short titles of at most five characters, and makes sure the
 * default ones exist after a read. The default names are built from translated texts; the same
 * list serves to create missing records and to recognise defaults. Lookups rely on the name index,
 * which ignores case.
 */
#include "data/civilites/SupCivilite.h"

#include "data/commun/CorpsTable.h"
#include "data/commun/LectureAncienne.h"
#include "data/commun/PortsTables.h"
#include "data/commun/RoutinesTable.h"
#include "data/commun/UsageArticle.h"
#include "database/bases/NetBase.h"
#include "database/bases/NetBaseApplication.h"
#include "foundation/text/ComparaisonsCles.h"

namespace vt {

void* XiCivilite = nullptr;

namespace {
TNetXi* TableCivilites() { return TableDeBase(BaseCourante(), "CIVILITE"); }
// The names of the default civilities as stored: empty, then the three
// translated titles cut to five characters.
std::vector<TypeChaineCourte5> NomsCivilitesParDefaut() {
  // The vector starts with one zeroed entry, which is the empty civility.
  std::vector<TypeChaineCourte5> noms(1);
  for (const TChaineRessource* cle : {&SupCiviliteDefautM, &SupCiviliteDefautMlle, &SupCiviliteDefautMme})
    noms.push_back(TypeChaineCourte5::De(cle->Texte()));
  return noms;
}
}  // namespace

VT_DEFINIR_TABLE_LECTEURS(TNetCivilite, {{6, 0, 99}, &ClasseLecteur<TNetCiviliteAvant7_0_0>})

void TNetCivilite::DeclarerIndex() {
  DeclarerIndexChamps(Xi(), IndexCiviliteNom, true,
                      {{&CiviliteCourante().Nom, sizeof(TypeChaineCourte5), ComparerChainesCourtesSansCasse}});
}

void TNetCivilite::ApresLecture() { CreerCivilitesParDefaut(); }

// The list is rebuilt from the translated texts at each call, so a record is a default only while
// its name equals one of them as now worded.
bool TNetCivilite::EstArticleParDefaut(const void* xi) {
  const TypeChaineCourte5& nom = static_cast<const TypeCiviliteXi*>(xi)->Nom;
  for (const TypeChaineCourte5& defaut : NomsCivilitesParDefaut())
    if (Egal(nom, defaut)) return true;
  return false;
}

VT_DEFINIR_SQL_UN_TEXTE(TNetCivilite, TypeCiviliteStocke, "VLT_CIVILITE", "NOM", Nom, 5, false, "IX_VLT_CIVILITE")

IPtr<IResultat> TNetCiviliteAvant7_0_0::EnregistrementVersXi(const void* stocke, void* xi, uint8_t) {
  // The older record has no IDENT and its name starts at offset 0, so the name is copied and a new
  // number is given.
  auto& c = ArticleNeuf<TypeCiviliteXi>(xi, NouvelIdent());
  ChaineDepuisOctets(c.Nom, stocke, 0, sizeof(TypeChaineCourte5));
  return nullptr;
}

void InitialiserCivilite(TypeCiviliteXi& civilite) { civilite = TypeCiviliteXi{}; }

VT_DEFINIR_ROUTINES_POSITION(Civilite, XiCivilite)

uint32_t NumeroCiviliteVide() {
  // An empty name sorts before the others, so looking at rank 1 is enough: if that name is not
  // empty, the table has no empty civility.
  TypeCiviliteXi premiere;
  uint32_t numero = 0;
  if (!LireEnregistrementRang(XiCivilite, IndexCiviliteNom, 1, &premiere, sizeof premiere, numero)) return 0;
  return ComparerChainesSansCasse(premiere.Nom.Texte(), "") == 0 ? numero : 0;
}

bool CiviliteExiste(const std::string& nom) {
  TypeCiviliteXi cle{}, trouve{};
  cle.Nom.Definir(nom);
  if (!PremierNonInferieur(XiCivilite, IndexCiviliteNom, &cle, &trouve)) return false;
  // The comparison uses nom as passed, while a stored name holds five characters at most. Callers
  // must therefore pass a name already cut, as the creation of the defaults does.
  return ComparerChainesSansCasse(trouve.Nom.Texte(), nom) == 0;
}

bool CiviliteCouranteUtilisee() {
  // A default civility counts as used even when no resource or student refers to it.
  return ArticleCourantParDefaut(TableCivilites(), XiCivilite) ||
         ArticleCourantReference(XiCivilite, "CIVILITE", {"RESSOURCE", "ELEVE"});
}

bool CiviliteUtilisee(uint32_t numero) { return ArticleUtilise(XiCivilite, numero, CiviliteCouranteUtilisee); }

void NomCiviliteCourante(std::string& texte) { texte = XiCivilite ? CiviliteCourante().Nom.Texte() : std::string(); }

void NomCivilite(uint32_t numero, std::string& texte) {
  TypeCiviliteXi c;
  texte = LireEnregistrement(XiCivilite, numero, &c, sizeof c) ? c.Nom.Texte() : std::string();
}

void CreerCivilitesParDefaut() {
  if (!XiCivilite) return;
  for (const TypeChaineCourte5& nom : NomsCivilitesParDefaut()) {
    // The test runs against the table as it grows, so two titles that become the same five
    // characters create one record. It also makes repeated calls harmless.
    if (CiviliteExiste(nom.Texte())) continue;
    // The record the civility service writes: the name cut to five.
    TypeCiviliteXi c;
    InitialiserCivilite(c);
    c.Nom = nom;
    CreerArticleInterne(TableCivilites(), &c);
  }
  // Ends on number 0, so the table is not left on the last civility created.
  XiLire(XiCivilite, 0);
}

}  // namespace vt
