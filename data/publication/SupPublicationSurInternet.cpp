/*
 * Stores the settings for publication on the Internet as a tree of nodes, found by their parent,
 * name and index number. Records of the old layout are converted on reading, and a replaceable
 * routine can act on the table once it is read. For the SQL export, one method declares the
 * columns and another fills a line under the same column names, so both must change together.
 */
#include "data/publication/SupPublicationSurInternet.h"

#include <cstddef>
#include <cstring>

#include "base/product/RegistresProduit.h"
#include "data/commun/CorpsTable.h"
#include "data/commun/LigneSQL.h"
#include "data/commun/RoutinesTable.h"
#include "foundation/text/ComparaisonsCles.h"

namespace vt {

void* XiPublicationSurInternet = nullptr;

VT_DEFINIR_TABLE_LECTEURS(TNetPublicationSurInternet,
                          {{6, 0, 99}, &ClasseLecteur<TNetPublicationSurInternetAvant7_0_0>})

IPtr<IResultat> TNetPublicationSurInternetAvant7_0_0::EnregistrementVersXi(const void* stocke, void* xi, uint8_t) {
  auto& n = static_cast<TypePublicationSurInternetXi*>(xi)->Noeud;
  // The block copy brings the plain fields; the strings are then set again from the stored bytes
  // through ChaineDepuisOctets. The copy must come first, or it would overwrite them. The offsets
  // are those of the current stored structure, so both layouts must keep the three strings in the
  // same places.
  std::memcpy(&n, stocke, sizeof n);
  ChaineDepuisOctets(n.Nom, stocke, offsetof(TypePublicationSurInternetStocke, Nom), sizeof n.Nom);
  ChaineDepuisOctets(n.Valeur, stocke, offsetof(TypePublicationSurInternetStocke, Valeur), sizeof n.Valeur);
  ChaineDepuisOctets(n.ValeurParDefaut, stocke, offsetof(TypePublicationSurInternetStocke, ValeurParDefaut),
                     sizeof n.ValeurParDefaut);
  return nullptr;
}

void TNetPublicationSurInternet::DeclarerIndex() {
  auto& n = static_cast<TypePublicationSurInternetXi*>(Xi())->Noeud;
  // Parent, name and index number together designate a node, and ChercherNoeud fills exactly these
  // three. The two indexes after it use shorter keys: nodes 0 and 1 of the same name under one
  // parent share a key there.
  DeclarerIndexChamps(Xi(), IndexPublicationNoeud, true,
                      {ChampCardinal(n.IdentPere), ChampTexte(n.Nom), ChampCardinal(n.Indice)});
  DeclarerIndexChamps(Xi(), IndexPublicationPere, false, {ChampCardinal(n.IdentPere)});
  DeclarerIndexChamps(Xi(), IndexPublicationPereNom, false, {ChampCardinal(n.IdentPere), ChampTexte(n.Nom)});
}

std::function<void(TNetPublicationSurInternet&)>& ApresLecturePublicationSurInternet() {
  // A static inside the function is built at the first call, so the routine can be set even while
  // other static objects are being initialised. Assigning to the returned reference installs it.
  static std::function<void(TNetPublicationSurInternet&)> apres;
  return apres;
}

void TNetPublicationSurInternet::ApresLecture() {
  // An empty function is skipped, as calling it would throw.
  if (const auto& apres = ApresLecturePublicationSurInternet()) apres(*this);
}

// For the SQL export; the kind of a value is written by its name.
bool TNetPublicationSurInternet::StructureSQL(TStructureTable& s) {
  OuvrirTableSQL(s, "VLT_PUBLICATIONSURINTERNET");
  auto* pere = AjouterColonne<TStructureChampReference>(s, false, "IDENTPERE");
  auto* nom = AjouterColonne<TStructureChampChaine>(s, true, "NOM", 30);
  auto* indice = AjouterColonne<TStructureChampCardinal>(s, true, "INDICE");
  AjouterColonne<TStructureChampChaine>(s, false, "VALEUR", 255);
  AjouterColonne<TStructureChampChaine>(s, false, "VALEURPARDEFAUT", 255);
  AjouterColonne<TStructureChampChaine>(s, false, "TYPEVARIABLE", 50);
  AjouterColonne<TStructureChampBoolean>(s, false, "PUBLIE");
  AjouterColonne<TStructureChampBoolean>(s, false, "MODIFIE");
  // The SQL index begins with the name, whereas the table's own node index begins with the parent.
  return FermerTableSQL(s, "IX_VLT_PUBLICATIONSURINTERNET", {nom, pere, indice});
}

VT_LIGNE_SQL(TNetPublicationSurInternet, TypePublicationSurInternetStocke, n) {
  static const char* const genres[] = {
      "TypeHttpCategorie", "TypeHttpCardinal",  "TypeHttpBoolean",      "TypeHttpString",   "TypeHttpColor",
      "TypeHttpAlignment", "TypeHttpFontStyles", "TypeHttpDateTime",     "TypeHttpDomaine",  "TypeHttpTraduction",
      "TypeHttpNote",      "TypeHttpChampsDeBits", "TypeHttpLongNote",   "TypeHttpDouble",   "TypeHttpArrondi",
      "TypeHttpEnsemble"};
  // The kind is a position in the list above, whose order must follow the values of TypeVariable:
  // 3 gives "TypeHttpString". The 16 names cover 0 to 15; a larger value is written as an empty
  // text.
  const uint8_t genre = uint8_t(n.TypeVariable);
  ValeurCardinal(ligne, "IDENTPERE", uint32_t(n.IdentPere));
  ValeurTexte(ligne, "NOM", n.Nom);
  ValeurCardinal(ligne, "INDICE", uint32_t(n.Indice));
  ValeurTexte(ligne, "VALEUR", n.Valeur);
  ValeurTexte(ligne, "VALEURPARDEFAUT", n.ValeurParDefaut);
  ValeurTexte(ligne, "TYPEVARIABLE", std::string(genre < std::size(genres) ? genres[genre] : ""));
  ValeurBooleen(ligne, "PUBLIE", n.Publie != 0);
  ValeurBooleen(ligne, "MODIFIE", n.Modifie != 0);
}

void EnregistrerTablePublicationSurInternet() {
  EnregistrerClasseTable("PUBLICATIONSURINTERNET", TNetPublicationSurInternet::ReferenceClasse(),
                         &XiPublicationSurInternet);
}

void InitialiserPublicationSurInternet(TypePublicationSurInternetXi& noeud) { noeud = TypePublicationSurInternetXi{}; }

bool LirePublicationSurInternet(uint32_t numero, TypePublicationSurInternetXi& noeud) {
  return LireEnregistrement(XiPublicationSurInternet, numero, &noeud, sizeof noeud);
}

uint32_t ChercherNoeud(uint32_t pere, const std::string& nom, uint32_t indice, void* xi) {
  if (!xi) xi = XiPublicationSurInternet;
  if (!xi) return 0;
  // Taken before the key is written into the table's own record buffer, to put the cursor back on
  // return. The found number is read before that happens, so the caller gets the node while the
  // table stays where it was. A missing node gives 0.
  TPositionXi position(xi);
  auto& cle = static_cast<TypePublicationSurInternetXi*>(xi)->Noeud;
  cle.IdentPere = pere;
  cle.Nom.Definir(nom);
  cle.Indice = indice;
  return ChercherExact(xi, IndexPublicationNoeud) ? XiArticleCourant(xi) : 0;
}

}  // namespace vt
