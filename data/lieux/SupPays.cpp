/*
 * Keeps the table of countries, three texts per record with no link to other tables. The record
 * layout, the indexes, the SQL columns and the reader of old files all follow the same three
 * fields, so a change to one of them has to be carried through each. The free routines give these
 * texts for the current country or for a given number.
 */
#include "data/lieux/SupPays.h"

#include "data/commun/CorpsTable.h"
#include "data/commun/LectureAncienne.h"
#include "data/commun/LigneSQL.h"
#include "data/commun/PortsTables.h"
#include "data/commun/RoutinesTable.h"
#include "data/commun/UsageArticle.h"
#include "foundation/text/ComparaisonsCles.h"

namespace vt {

void* XiPays = nullptr;

VT_DEFINIR_TABLE_LECTEURS(TNetPays, {{6, 0, 99}, &ClasseLecteur<TNetPaysAvant7_0_0>})

void TNetPays::DeclarerIndex() {
  // Two countries may share a code, while the name and the nationality must each be unique.
  DeclarerIndexChaine(Xi(), IndexPaysCode, &PaysCourant().Code, sizeof(TypeChaineCourte3), false);
  DeclarerIndexChaine(Xi(), IndexPaysNom, &PaysCourant().Nom, sizeof(TypeChaineCourte30), true);
  DeclarerIndexChaine(Xi(), IndexPaysNationalite, &PaysCourant().Nationalite, sizeof(TypeChaineCourte30), true);
}

// The SQL side keeps the same rule as the indexes in memory: the name and the nationality each
// have their own index, the code has none.
bool TNetPays::StructureSQL(TStructureTable& s) {
  OuvrirTableSQL(s, "VLT_PAYS");
  AjouterColonne<TStructureChampChaine>(s, true, "CODE", 3);
  auto* nom = AjouterColonne<TStructureChampChaine>(s, true, "NOM", 30);
  auto* nationalite = AjouterColonne<TStructureChampChaine>(s, true, "NATIONALITE", 30);
  AjouterIndexUnique(s, "IX_VLT_PAYS_NOM", {nom});
  return FermerTableSQL(s, "IX_VLT_PAYS_NATIONALITE", {nationalite});
}

VT_LIGNE_SQL(TNetPays, TypePaysStocke, p) {
  ValeurTexte(ligne, "CODE", p.Code);
  ValeurTexte(ligne, "NOM", p.Nom);
  ValeurTexte(ligne, "NATIONALITE", p.Nationalite);
}

// The old record is 66 bytes with no IDENT: the code at 0 on 4 bytes, the name at 4 on 31 and the
// nationality at 35 on 31, each counting its length byte.
IPtr<IResultat> TNetPaysAvant7_0_0::EnregistrementVersXi(const void* stocke, void* xi, uint8_t) {
  auto& p = ArticleNeuf<TypePaysXi>(xi, NouvelIdent());
  ChaineDepuisOctets(p.Code, stocke, 0, 4);
  ChaineDepuisOctets(p.Nom, stocke, 4, 31);
  ChaineDepuisOctets(p.Nationalite, stocke, 35, 31);
  return nullptr;
}

// ---- Routines ---------------------------------------------------------------------

void InitialiserPays(TypePaysXi& pays) { pays = TypePaysXi{}; }
VT_DEFINIR_ROUTINES_POSITION(Pays, XiPays)
// Countries have no default article.
uint32_t NumeroPaysParDefaut() { return 0; }

// The handle is tested first because PaysCourant needs an open table; without one the three
// routines empty the text.
void NomPaysCourant(std::string& texte) { texte = XiPays ? PaysCourant().Nom.Texte() : std::string(); }
void NationalitePaysCourant(std::string& texte) { texte = XiPays ? PaysCourant().Nationalite.Texte() : std::string(); }
void CodePaysCourant(std::string& texte) { texte = XiPays ? PaysCourant().Code.Texte() : std::string(); }

// Reads the given country into a local record; a number that can't be read gives an empty text, as
// in the two routines below.
void NomPays(uint32_t numero, std::string& texte) {
  TypePaysXi p;
  texte = LireArticle(XiPays, numero, p) ? p.Nom.Texte() : std::string();
}
void NationalitePays(uint32_t numero, std::string& texte) {
  TypePaysXi p;
  texte = LireArticle(XiPays, numero, p) ? p.Nationalite.Texte() : std::string();
}
void CodePays(uint32_t numero, std::string& texte) {
  TypePaysXi p;
  texte = LireArticle(XiPays, numero, p) ? p.Code.Texte() : std::string();
}

bool PaysCourantUtilise() { return ArticleCourantReference(XiPays, "PAYS", {"ELEVE"}); }

}  // namespace vt
