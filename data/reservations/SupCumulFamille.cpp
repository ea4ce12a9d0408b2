/*
 * Adds up weekly and monthly hours in an in-memory store, one record for each kind, resource,
 * family and sub-family, and reads them back by family name. CreerCumulsFamille must come before
 * InitialiserFamillesCumulees, because creating the store empties the set of families that the
 * second one fills. RemettreAZeroCumulsRessourceCourante then clears the current resource's totals
 * and AjouterCumulsCoursRessourceCourante adds course hours to them; both take the resource from
 * the current record of XiRessource, so the caller positions it first. The reading functions find
 * the record through the names and return a fresh array that holds just the weeks or months asked
 * for.
 */
#include "data/reservations/SupCumulFamille.h"

#include <cmath>
#include <cstring>

#include "data/commun/RoutinesTable.h"
#include "data/commun/TableEntite.h"
#include "data/commun/TablesLiens.h"
#include "data/familles/SupFamille.h"
#include "data/familles/SupRelationFamille.h"
#include "data/familles/SupSousFamille.h"
#include "data/matieres/SupMatiere.h"
#include "data/ressources/TableRessources.h"
#include "data/statuts/SupStatut.h"
#include "database/bases/NetBase.h"
#include "database/bases/NetBaseApplication.h"
#include "database/xi/Xi.h"
#include "foundation/text/ComparaisonsCles.h"

namespace vt {

void* XiCumulFamille = nullptr;

namespace {

// Held inside a function so that the set is built at its first use, whatever order the program's
// other globals are built in.
std::set<uint32_t>& Familles() {
  static std::set<uint32_t> familles;
  return familles;
}

// The store's own record, whose field addresses tell DeclarerIndexChamps where the keys lie; it
// can be used only once XiCreer has run.
TypeCumulFamille& CumulCourant() { return *static_cast<TypeCumulFamille*>(XiCumulFamille); }

// Gives 0 when there is no resource table, so hours added then go under resource 0.
uint32_t RessourceCouranteCumul() { return XiRessource ? XiArticleCourant(XiRessource) : 0; }

// The key is a whole record, with its four arrays, hence the heap rather than the stack. The four
// fields set here are those of index 1, which is unique, so at most one record matches; 0 means
// none.
uint32_t Chercher(uint8_t genre, uint32_t ressource, uint32_t famille, uint32_t sousFamille) {
  if (!XiCumulFamille) return 0;
  auto cle = std::make_unique<TypeCumulFamille>();
  cle->Genre = genre;
  cle->Ressource = ressource;
  cle->Famille = famille;
  cle->SousFamille = sousFamille;
  return XiTrouverEgal(XiCumulFamille, 1, cle.get());
}

// Adds the four arrays into the record of that key, or makes it with them.
void Cumuler(uint8_t genre, uint32_t ressource, uint32_t famille, uint32_t sousFamille,
             const TFixedArrayOfValeurHebdomadaire& s1, const TFixedArrayOfValeurHebdomadaire& s2,
             const TFixedArrayOfValeurMensuelle& m1, const TFixedArrayOfValeurMensuelle& m2) {
  if (!XiCumulFamille) CreerCumulsFamille();
  // The domain covers weeks 1 to 52; an hour held in the arrays outside these weeks is not added
  // to an existing record.
  const TypeDomaineHebdomadaire toutes = TypeDomaineHebdomadaire::Plage(1, 52);
  auto c = std::make_unique<TypeCumulFamille>();
  // An existing record is copied out, added to and written back under the same number. Its four
  // key fields are left alone, so its place in both indexes does not change.
  if (const uint32_t n = Chercher(genre, ressource, famille, sousFamille)) {
    XiLireDans(XiCumulFamille, n, c.get());
    c->Semaines1.AjouterTableauDomaine(s1, toutes);
    c->Semaines2.AjouterTableauDomaine(s2, toutes);
    c->Mois1.AjouterMois(m1, 0x3FFE);
    c->Mois2.AjouterMois(m2, 0x3FFE);
    XiModifierArticle(XiCumulFamille, n, c.get());
    return;
  }
  // First hours for this key: the arrays are assigned whole, with no week or month filter.
  c->Genre = genre;
  c->Ressource = ressource;
  c->Famille = famille;
  c->SousFamille = sousFamille;
  c->Semaines1.Assigner(s1);
  c->Semaines2.Assigner(s2);
  c->Mois1.Assigner(m1);
  c->Mois2.Assigner(m2);
  XiAjouterDepuis(XiCumulFamille, c.get());
}

// Rounded to the nearest integer, ties to even.
int32_t Pondere(int32_t valeur, double coefficient) { return int32_t(std::nearbyint(double(valeur) * coefficient)); }

// The lookup is limited to families of subjects; a name known only for another kind of family
// gives 0.
uint32_t NumeroFamille(const std::string& nom) { return NumeroFamilleParNomEtGenre(TypeChaineCourte30::De(nom), GF_Matieres); }

// The record of that key copied out; false when there is none.
bool LireCumul(uint8_t genre, uint32_t ressource, uint32_t famille, uint32_t sousFamille, TypeCumulFamille& c) {
  const uint32_t n = Chercher(genre, ressource, famille, sousFamille);
  return n != 0 && XiLireDans(XiCumulFamille, n, &c);
}

// The sub-family is looked up inside its family, so the family number comes first. An unknown
// sub-family has to fail here: going on with 0 would read the record of the family as a whole.
bool CumulSousFamille(const std::string& famille, const std::string& sousFamille, TypeCumulFamille& c) {
  const uint32_t f = NumeroFamille(famille);
  if (f == 0) return false;
  const uint32_t s = NumeroSousFamilleDeNom(TypeChaineCourte30::De(sousFamille), f);
  return s != 0 && LireCumul(GenreCumulCours, RessourceCouranteCumul(), f, s, c);
}

// Reads the record with sub-family 0, which AjouterCumulPondere fills; it is not a sum over the
// sub-families. Kind 0 is looked up under resource 0 instead of the current one.
bool CumulFamille(uint8_t genre, const std::string& famille, TypeCumulFamille& c) {
  const uint32_t f = NumeroFamille(famille);
  return f != 0 && LireCumul(genre, genre != 0 ? RessourceCouranteCumul() : 0, f, 0, c);
}

// lire fills the record it is given and returns the address of one of its arrays, or null when
// nothing is found. The record must outlive that pointer, so it is owned here until the weeks of
// domaine are copied. The result is never null: without a record it is an array to which nothing
// was added.
template <class F>
std::unique_ptr<TFixedArrayOfValeurHebdomadaire> SemainesCumul(const TypeDomaineHebdomadaire& domaine, F&& lire) {
  auto resultat = std::make_unique<TFixedArrayOfValeurHebdomadaire>();
  auto c = std::make_unique<TypeCumulFamille>();
  if (const TFixedArrayOfValeurHebdomadaire* t = lire(*c)) resultat->AjouterTableauDomaine(*t, domaine);
  return resultat;
}
// The monthly twin of SemainesCumul, where mois is a mask of the months to copy.
template <class F>
std::unique_ptr<TFixedArrayOfValeurMensuelle> Mois(uint16_t mois, F&& lire) {
  auto resultat = std::make_unique<TFixedArrayOfValeurMensuelle>();
  auto c = std::make_unique<TypeCumulFamille>();
  if (const TFixedArrayOfValeurMensuelle* t = lire(*c)) resultat->AjouterMois(*t, mois);
  return resultat;
}

}  // namespace

void CreerCumulsFamille() {
  DetruireCumulsFamille();
  XiCreer(XiCumulFamille, 0, sizeof(TypeCumulFamille), 2);
  // Unique on kind, resource, family and sub-family: Cumuler relies on it to find the one record
  // it adds to. The index must be declared after XiCreer, since it takes addresses inside the
  // store's record.
  DeclarerIndexChamps(XiCumulFamille, 1, true,
                      {{&CumulCourant().Genre, 1, ComparerOctets},
                       TypeChampIndex{&CumulCourant().Ressource, 4, ComparerCardinal},
                       TypeChampIndex{&CumulCourant().Famille, 4, ComparerCardinal},
                       TypeChampIndex{&CumulCourant().SousFamille, 4, ComparerCardinal}});
  // Not unique, since several resources can have hours in the same family and sub-family.
  DeclarerIndexChamps(XiCumulFamille, 2, false,
                      {TypeChampIndex{&CumulCourant().Famille, 4, ComparerCardinal},
                       TypeChampIndex{&CumulCourant().SousFamille, 4, ComparerCardinal}});
  Familles().clear();
}

// The selection goes with the records: until InitialiserFamillesCumulees runs again,
// AjouterCumulsCoursRessourceCourante has no family to go through and adds nothing.
void DetruireCumulsFamille() {
  if (XiCumulFamille) XiDetruire(XiCumulFamille);
  Familles().clear();
}

// Outside the mode, or when the base has no such family, the set stays empty and no course is
// cumulated. The set keeps the family's number, so it has to be filled again if another base is
// opened.
void InitialiserFamillesCumulees() {
  Familles().clear();
  if (!ModeCFAActif()) return;
  if (const uint32_t f = NumeroFamilleParNomEtGenre(TypeChaineCourte30::De(NomFamilleCFA), GF_Matieres))
    Familles().insert(f);
}

const std::set<uint32_t>& FamillesCumulees() { return Familles(); }

void RemettreAZeroCumulsRessourceCourante() {
  if (!XiCumulFamille) return;
  const uint32_t ressource = RessourceCouranteCumul();
  auto c = std::make_unique<TypeCumulFamille>();
  // Records are emptied, not removed, and their keys stay the same, so the ranks of index 1 hold
  // still during the walk.
  for (uint32_t rang = 1; rang <= XiNombre(XiCumulFamille); ++rang) {
    const uint32_t n = XiLireRang(XiCumulFamille, 1, rang, c.get());
    if (c->Genre != GenreCumulCours || c->Ressource != ressource) continue;
    c->Semaines1.Vider();
    c->Semaines2.Vider();
    c->Mois1.Vider();
    c->Mois2.Vider();
    XiModifierArticle(XiCumulFamille, n, c.get());
  }
}

void AjouterCumulsCoursRessourceCourante(uint32_t matiere, const TFixedArrayOfValeurHebdomadaire& s1,
                                         const TFixedArrayOfValeurHebdomadaire& s2,
                                         const TFixedArrayOfValeurMensuelle& m1,
                                         const TFixedArrayOfValeurMensuelle& m2, int32_t, int32_t, int32_t,
                                         int32_t) {
  const uint32_t ressource = RessourceCouranteCumul();
  TNetXi* tableFamilles = TableDeBase(BaseCourante(), "FAMILLE");
  // A subject with no link to a selected family adds nothing for that family.
  for (uint32_t f : Familles()) {
    TypeFamilleXi famille;
    if (!LireEnregistrement(XiFamille, f, &famille, sizeof famille)) continue;
    const TypeGenresFamilles genres = famille.Genres;
    if (!genres.Contient(GF_Matieres)) continue;
    TPossede<TArrayOfNumero> liens(TArrayOfNumero::Create(false, false));
    if (RelationsDeLElementDansLaFamille(f, matiere, GF_Matieres, liens.get()) == 0) continue;
    TypeRelationFamilleXi lien;
    // When the subject has several links in the family, the first one alone decides the
    // sub-family, so its hours are counted once.
    if (!LireEnregistrement(XiRelationFamille, liens->Element(0), &lien, sizeof lien) || lien.Famille != f) continue;
    const uint32_t sousFamille = lien.SousFamille;
    Cumuler(GenreCumulCours, ressource, f, sousFamille, s1, s2, m1, m2);
    TypeChaineCourte30 nom;
    // The weighting that follows applies to a family that is a default article and to its
    // sub-family named exactly "T1"; NomSousFamille must run before nom is compared.
    if (!tableFamilles || !tableFamilles->NumeroEstArticleParDefaut(f) || !NomSousFamille(sousFamille, nom) ||
        nom.Octets() != "T1")
      continue;
    // The T1 hours count again, weighted by the larger of the subject's
    // coefficient and the teacher's status rapport.
    TypeMatiereXi m;
    // The coefficient is held in ten-thousandths: 15000 gives 1.5. An unreadable subject counts as
    // 0, which leaves the teacher's rapport to decide.
    const double coefficient = LireEnregistrement(XiMatiere, matiere, &m, sizeof m) ? m.Coefficient / 10000.0 : 0.0;
    double rapport = 0;
    TypeRessourceXi r;
    if (LireEnregistrement(XiRessource, ressource, &r, sizeof r) && r.genre == TypeGenreRessource::Professeur &&
        XiStatutProfesseur) {
      TPositionXi statut(XiStatutProfesseur);
      if (XiLire(XiStatutProfesseur, r.prof.statut)) rapport = RapportStatutCourant();
    }
    // The second pair of arrays is what gets weighted here. With a coefficient of 1.5 and a
    // rapport of 1.2 the hours are multiplied by 1.5.
    AjouterCumulPondere(GenreCumulCours, ressource, f, s2, m2, std::max(coefficient, rapport));
  }
}

void AjouterCumulPondere(uint8_t genre, uint32_t ressource, uint32_t famille, const TFixedArrayOfValeurHebdomadaire& s,
                         const TFixedArrayOfValeurMensuelle& m, double coefficient) {
  TFixedArrayOfValeurHebdomadaire sp;
  TFixedArrayOfValeurMensuelle mp;
  // Each week is rounded on its own, so the weighted weeks may not add up to the weighted total:
  // at 0.5, weeks of 3 and 5 give 1.5 and 2.5, both rounded to 2, where their sum 8 gives 4.
  for (int32_t semaine = 1; semaine <= TFixedArrayOfValeurHebdomadaire::NombreSemaines; ++semaine)
    sp.Ecrire(semaine, Pondere(s.Lire(semaine), coefficient));
  for (int32_t mois = 1; mois <= TFixedArrayOfValeurMensuelle::NombreMois; ++mois)
    mp.Ecrire(mois, Pondere(m.Lire(mois), coefficient));
  // The first arrays grow with each call, while the unweighted hours go into the second arrays
  // only when the record is created; for an existing record empty arrays are passed there, which
  // adds nothing.
  if (Chercher(genre, ressource, famille, 0) != 0) {
    TFixedArrayOfValeurHebdomadaire vide;
    TFixedArrayOfValeurMensuelle videMois;
    Cumuler(genre, ressource, famille, 0, sp, vide, mp, videMois);
  } else {
    Cumuler(genre, ressource, famille, 0, sp, s, mp, m);
  }
}

std::unique_ptr<TFixedArrayOfValeurHebdomadaire> Semaines1CumulFamille(uint8_t genre, const TypeDomaineHebdomadaire& domaine,
                                                                       const std::string& famille) {
  return SemainesCumul(domaine,
                       [&](TypeCumulFamille& c) { return CumulFamille(genre, famille, c) ? &c.Semaines1 : nullptr; });
}
std::unique_ptr<TFixedArrayOfValeurMensuelle> Mois1CumulFamille(uint8_t genre, uint16_t mois, const std::string& famille) {
  return Mois(mois, [&](TypeCumulFamille& c) { return CumulFamille(genre, famille, c) ? &c.Mois1 : nullptr; });
}
std::unique_ptr<TFixedArrayOfValeurHebdomadaire> Semaines1CumulSousFamille(const TypeDomaineHebdomadaire& domaine,
                                                                           const std::string& famille,
                                                                           const std::string& sousFamille) {
  return SemainesCumul(
      domaine, [&](TypeCumulFamille& c) { return CumulSousFamille(famille, sousFamille, c) ? &c.Semaines1 : nullptr; });
}
std::unique_ptr<TFixedArrayOfValeurHebdomadaire> Semaines2CumulSousFamille(const TypeDomaineHebdomadaire& domaine,
                                                                           const std::string& famille,
                                                                           const std::string& sousFamille) {
  return SemainesCumul(
      domaine, [&](TypeCumulFamille& c) { return CumulSousFamille(famille, sousFamille, c) ? &c.Semaines2 : nullptr; });
}
std::unique_ptr<TFixedArrayOfValeurMensuelle> Mois1CumulSousFamille(uint16_t mois, const std::string& famille,
                                                                    const std::string& sousFamille) {
  return Mois(mois, [&](TypeCumulFamille& c) { return CumulSousFamille(famille, sousFamille, c) ? &c.Mois1 : nullptr; });
}
std::unique_ptr<TFixedArrayOfValeurMensuelle> Mois2CumulSousFamille(uint16_t mois, const std::string& famille,
                                                                    const std::string& sousFamille) {
  return Mois(mois, [&](TypeCumulFamille& c) { return CumulSousFamille(famille, sousFamille, c) ? &c.Mois2 : nullptr; });
}

}  // namespace vt
