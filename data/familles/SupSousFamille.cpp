/*
 * Keeps the table of sub-families and answers questions about it: conversion between file and
 * memory records, search, ranks, walks and usage. In files a sub-family refers to its family by
 * Ident, in memory by record number, so reading and writing both go through the family table. The
 * free functions work on the table behind XiSousFamille, and lists and ranks follow its index,
 * sorted by family and then by name. Functions on the current record depend on where the table was
 * last positioned.
 */
#include "data/familles/SupSousFamille.h"

#include <algorithm>

#include "data/commun/CorpsTable.h"
#include "data/commun/LectureAncienne.h"
#include "data/commun/LigneSQL.h"
#include "data/commun/PortsTables.h"
#include "data/commun/RoutinesTable.h"
#include "data/commun/TablesLiens.h"
#include "data/commun/UsageArticle.h"
#include "data/familles/SupRelationFamille.h"
#include "data/ressources/AccesRessources.h"
#include "database/bases/NetBase.h"
#include "database/bases/NetBaseApplication.h"
#include "foundation/text/ComparaisonsCles.h"
#include "foundation/text/Format.h"

namespace vt {

void* XiSousFamille = nullptr;

namespace {
// Serves both to create the years and to recognise them as default records, so a name changed here
// changes both.
constexpr const char* NomsCFA[] = {"T1", "T2", "T3", "A1", "A2"};

TNetXi* TableSousFamilles() { return TableDeBase(BaseCourante(), "SOUSFAMILLE"); }

// The sub-families of a family in name order (index 3 from the family).
TCardinalDynArray ListeSousFamillesDe(uint32_t famille) {
  // The name left empty starts the range at the family's first name; the predicate ends it at the
  // first record of another family.
  TypeSousFamilleXi cle{};
  cle.Famille = famille;
  return PlageDeCle(XiSousFamille, IndexSousFamilleNom, cle,
                    [&](const TypeSousFamilleXi& s) { return s.Famille == famille; });
}
}  // namespace

VT_DEFINIR_TABLE_LECTEURS(TNetSousFamille, {{6, 0, 99}, &ClasseLecteur<TNetSousFamilleAvant7_0_0>})

TNetXi* TNetSousFamille::TableFamilles() const { return TableDeBase(Base(), "FAMILLE"); }

VT_VIDER_AVEC_VERIFICATEURS(TNetSousFamille, TNetXiVT, TVerificateurFamilleDeSousFamille)

void TNetSousFamille::DeclarerIndex() {
  // The key is unique: "Maths" and "MATHS" cannot both be in one family, but two families may each
  // have a "Maths".
  TypeSousFamilleXi& s = *static_cast<TypeSousFamilleXi*>(Xi());
  DeclarerIndexChamps(Xi(), IndexSousFamilleNom, true,
                      {ChampCardinal(s.Famille),
                       {&s.Nom, sizeof(TypeChaineCourte30), ComparerChainesCourtesSansCasse}});
}

// The Ident is looked up in the family table; the record is filled in either way, and a failed
// lookup comes back through the returned error.
IPtr<IResultat> TNetSousFamille::EnregistrementVersXi(const void* stocke, void* xi, uint8_t) {
  const auto& st = *static_cast<const TypeSousFamilleStocke*>(stocke);
  auto& s = *static_cast<TypeSousFamilleXi*>(xi);
  IPtr<IResultat> erreur;
  TNetXi* familles = TableFamilles();
  s.Ident = st.Ident;
  s.Famille = familles ? familles->ConvertirIdentEnNumero(st.IdentFamille, true, 0, false, erreur, this) : 0;
  s.Nom = st.Nom;
  return erreur;
}

IPtr<IResultat> TNetSousFamille::XiVersEnregistrement(const void* xi, void* stocke, uint32_t, bool) {
  const auto& s = *static_cast<const TypeSousFamilleXi*>(xi);
  auto& st = *static_cast<TypeSousFamilleStocke*>(stocke);
  IPtr<IResultat> erreur;
  TNetXi* familles = TableFamilles();
  st.Ident = s.Ident;
  st.IdentFamille = ReferenceVersIdent(familles, s.Famille, erreur, this);
  st.Nom = s.Nom;
  return erreur;
}

// Adds the fixed years to the "CFA" family in apprenticeship-centre mode. That family is looked up
// by name and kind, so it must already be loaded; when it is not found, nothing is created.
void TNetSousFamille::ApresLecture() {
  if (!XiSousFamille || !ModeCFAActif()) return;
  const uint32_t cfa = NumeroFamilleParNomEtGenre(TypeChaineCourte30::De(NomFamilleCFA), GF_Matieres);
  if (cfa == 0) return;
  for (const char* nom : NomsCFA) {
    TypeSousFamilleXi s;
    InitialiserSousFamille(s);
    s.Famille = cfa;
    s.Nom = TypeChaineCourte30::De(nom);
    // The name index refuses a year the family already holds.
    CreerArticleInterne(this, &s);
  }
  // Leaves the table on record 0, the number that means no sub-family, and not on one of the years
  // just handled.
  XiLire(XiSousFamille, 0);
}

// Both conditions count: the family must itself be a default record, and the name must match with
// its case, so "T1" is a default and "t1" is not.
bool TNetSousFamille::EstArticleParDefaut(const void* xi) {
  const auto& s = *static_cast<const TypeSousFamilleXi*>(xi);
  TNetXi* familles = TableFamilles();
  if (!familles || !familles->NumeroEstArticleParDefaut(s.Famille)) return false;
  const std::string nom = s.Nom.Texte();
  return std::any_of(std::begin(NomsCFA), std::end(NomsCFA), [&](const char* n) { return nom == n; });
}

bool TNetSousFamille::StructureSQL(TStructureTable& t) {
  OuvrirTableSQL(t, "VLT_SOUSFAMILLE");
  auto* nom = AjouterColonne<TStructureChampChaine>(t, true, "NOM", 30);
  auto* famille = AjouterColonne<TStructureChampReference>(t, true, "IDENTFAMILLE");
  AjouterCleEtrangere(t, "FK_SOUSFAMILLEFAMILLE", famille, "FAMILLE");
  return FermerTableSQL(t, "IX_VLT_SOUSFAMILLE", {nom, famille});
}

// The column names must stay those declared in StructureSQL. The row is built from the stored
// form, so the family goes out as its Ident.
VT_LIGNE_SQL(TNetSousFamille, TypeSousFamilleStocke, s) {
  ValeurTexte(ligne, "NOM", s.Nom);
  ValeurCardinal(ligne, "IDENTFAMILLE", s.IdentFamille);
}

// The old layout holds no Ident, so each record gets a new one. The name starts at byte 4, after
// the family's position, and takes the other 16 of the 20 bytes. A position that leads to no
// family gives an error.
IPtr<IResultat> TNetSousFamilleAvant7_0_0::EnregistrementVersXi(const void* stocke, void* xi, uint8_t) {
  const auto& a = *static_cast<const TypeSousFamilleAncienne*>(stocke);
  auto& s = ArticleNeuf<TypeSousFamilleXi>(xi, NouvelIdent());
  ChaineDepuisOctets(s.Nom, stocke, 4, sizeof(TypeChaineCourte15));
  s.Famille = NumeroDePosition(TableFamilles(), a.PositionFamille, this);
  if (s.Famille != 0) return nullptr;
  return ErreurPositionInconnue(*this, a.PositionFamille);
}

VT_VERIFIER_LIEN(TVerificateurFamilleDeSousFamille, TNetXiVT, &TypeSousFamilleXi::Famille, "FAMILLE",
                 SupSousFamille_RS_Famille)

bool TSousFamille::Lire(uint32_t numero, TypeSousFamilleXi& tampon) {
  return LireEnregistrement(XiSousFamille, numero, &tampon, sizeof tampon);
}

void InitialiserSousFamille(TypeSousFamilleXi& sousFamille) { sousFamille = TypeSousFamilleXi{}; }

VT_DEFINIR_ROUTINES_POSITION(SousFamille, XiSousFamille)

uint32_t FamilleDeLaSousFamille(uint32_t sousFamille) {
  TypeSousFamilleXi s;
  return TSousFamille::Lire(sousFamille, s) ? s.Famille : 0;
}

bool NomSousFamille(uint32_t sousFamille, TypeChaineCourte30& nom) {
  TypeSousFamilleXi s;
  const bool trouve = TSousFamille::Lire(sousFamille, s);
  // The name is emptied on failure, so that the caller does not go on with an earlier value.
  nom = trouve ? s.Nom : TypeChaineCourte30{};
  return trouve;
}

// Replaces what the caller's array held. A null array gives 0 whatever the family contains.
uint32_t SousFamillesDeLaFamille(uint32_t famille, TArrayOfNumero* sousFamilles) {
  if (!sousFamilles) return 0;
  sousFamilles->Vider();
  for (uint32_t n : ListeSousFamillesDe(famille)) sousFamilles->Ajouter(n);
  return uint32_t(sousFamilles->GetNombreElements());
}

// The search key is written into the current record's buffer, so what the buffer held is lost even
// when nothing is found.
bool AllerASousFamilleDeNom(const TypeChaineCourte30& nom, uint32_t famille) {
  if (!XiSousFamille) return false;
  SousFamilleCourante().Famille = famille;
  SousFamilleCourante().Nom = nom;
  return ChercherExact(XiSousFamille, IndexSousFamilleNom);
}

uint32_t NumeroSousFamilleDeNom(const TypeChaineCourte30& nom, uint32_t famille) {
  if (!XiSousFamille) return 0;
  TypeSousFamilleXi cle{}, s{};
  cle.Famille = famille;
  cle.Nom = nom;
  const uint32_t numero = PremierNonInferieur(XiSousFamille, IndexSousFamilleNom, &cle, &s);
  // The index ignores case, so the record found may be "a1" for "A1", or belong to a later family;
  // both are refused here. One candidate is enough, since the index allows a single spelling per
  // family.
  return numero != 0 && s.Famille == famille && Egal(s.Nom, nom) ? numero : 0;
}

bool AllerAuRangSousFamille(uint32_t rang, uint32_t famille) {
  const TCardinalDynArray liste = ListeSousFamillesDe(famille);
  if (liste.empty()) return false;
  // Ranks start at 1 and are clamped: with three sub-families, 0 gives the first and 9 the third.
  const uint32_t numero = liste[std::min<size_t>(std::max<uint32_t>(rang, 1), liste.size()) - 1];
  return XiLire(XiSousFamille, numero) && SousFamilleCourante().Famille == famille;
}

uint32_t NumeroSousFamilleAuRang(uint32_t rang, uint32_t famille) {
  const TCardinalDynArray liste = ListeSousFamillesDe(famille);
  if (liste.empty()) return 0;
  return liste[std::min<size_t>(std::max<uint32_t>(rang, 1), liste.size()) - 1];
}

// Gives a rank from 1 in name order, or 0 when the sub-family cannot be found.
uint32_t RangSousFamille(uint32_t sousFamille) {
  const TCardinalDynArray liste = ListeSousFamillesDe(FamilleDeLaSousFamille(sousFamille));
  const auto it = std::find(liste.begin(), liste.end(), sousFamille);
  return it == liste.end() ? 0 : uint32_t(it - liste.begin()) + 1;
}

// The routine works on the current record and returns true to stop the walk; the result tells
// whether it did. With sauver, the position is restored after an early stop too.
bool ParcourirSousFamillesDeLaFamille(uint32_t famille, const TypeRoutineParcours& routine, void* donnees,
                                      bool sauver) {
  if (!XiSousFamille) return false;
  if (sauver) XiEmpiler(XiSousFamille);
  // The list is taken first, so that the routine may delete what it is given.
  bool arret = false;
  for (uint32_t numero : ListeSousFamillesDe(famille)) {
    // Skips a record that an earlier call of the routine has deleted.
    if (!XiLire(XiSousFamille, numero)) continue;
    if ((arret = routine(donnees))) break;
  }
  if (sauver) XiDepiler(XiSousFamille);
  return arret;
}

bool ParcourirSousFamillesDeLaFamilleCourante(const TypeRoutineParcours& routine, void* donnees, bool sauver) {
  if (!XiFamille) return false;
  return ParcourirSousFamillesDeLaFamille(XiArticleCourant(XiFamille), routine, donnees, sauver);
}

uint32_t NombreSousFamillesDeLaFamilleCourante() {
  return XiFamille ? uint32_t(ListeSousFamillesDe(XiArticleCourant(XiFamille)).size()) : 0;
}

uint32_t NombreSousFamillesDeLaFamille(uint32_t famille) {
  // An unknown family gives 0 without looking for sub-families that still carry its number.
  if (!XiFamille || !XiExiste(XiFamille, famille)) return 0;
  return uint32_t(ListeSousFamillesDe(famille).size());
}

// Each family of the kind becomes the current one in turn, and returning false keeps the walk
// going. Families with 3 and 5 sub-families give 8 here and 5 in the maximum below.
uint32_t NombreSousFamillesDuGenre(TypeGenreFamilles genre) {
  uint32_t total = 0;
  ParcourirFamillesDuGenre(genre, [&](void*) { total += NombreSousFamillesDeLaFamilleCourante(); return false; },
                           nullptr, true);
  return total;
}

uint32_t NombreMaxSousFamillesDuGenre(TypeGenreFamilles genre) {
  uint32_t maximum = 0;
  ParcourirFamillesDuGenre(
      genre, [&](void*) { maximum = std::max(maximum, NombreSousFamillesDeLaFamilleCourante()); return false; },
      nullptr, true);
  return maximum;
}

bool SousFamilleCouranteUtilisee() {
  if (!XiSousFamille) return false;
  // A default year counts as used even when no element is linked to it.
  if (ArticleCourantParDefaut(TableSousFamilles(), XiSousFamille)) return true;
  TPossede<TArrayOfNumero> relations(TArrayOfNumero::Create(false, false));
  if (RelationsDeLaSousFamille(XiArticleCourant(XiSousFamille), relations.get()) != 0) return true;
  return ArticleCourantReference(XiSousFamille, "SOUSFAMILLE", {"DEMRESERVATIONFAMILLE"});
}

bool SousFamilleUtilisee(uint32_t sousFamille) {
  if (!XiSousFamille) return false;
  // Saved before the read below moves the table, and restored on every return.
  TPositionXi position(XiSousFamille);
  if (!XiLire(XiSousFamille, sousFamille)) return false;
  return SousFamilleCouranteUtilisee();
}

// An empty b asks for nothing and matches even an empty a, so it must be tested first. With a =
// {1, 2} and b = {2, 3}, the result is false if toutes is set and true otherwise.
bool SousFamillesCorrespondent(const TCardinalDynArray& a, const TCardinalDynArray& b, bool toutes) {
  if (b.empty()) return true;
  if (a.empty()) return false;
  const auto dansA = [&](uint32_t n) { return std::find(a.begin(), a.end(), n) != a.end(); };
  return toutes ? std::all_of(b.begin(), b.end(), dansA) : std::any_of(b.begin(), b.end(), dansA);
}

bool SousFamillesRessourceCorrespondent(uint32_t ressource, const TCardinalDynArray& sousFamilles, bool toutes) {
  TCardinalDynArray siennes;
  SousFamillesDeLElement(ressource, GenreFamilleDuGenreRessource(GenreRessource(ressource)), siennes);
  return SousFamillesCorrespondent(siennes, sousFamilles, toutes);
}

}  // namespace vt
