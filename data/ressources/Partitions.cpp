/*
 * Keeps two tables, the partitions that divide a class and the links that join two parts, from the
 * conversion of their records up to the lookups, walks and colouring built on them. Stored records
 * name a resource by IDENT while records in memory hold its record number, so reading and writing
 * go through the RESSOURCE table. The routines share the buffers XiPartition and XiLiensPartie,
 * each serving both as current record and as search key. Some routines save the cursor with
 * TPositionSauvee, others leave it moved because the move is their result, so check which kind you
 * call. The parts themselves are resources, found through the resource index on kind and partition
 * IDENT.
 */
#include "data/ressources/Partitions.h"

#include <cstring>
#include <set>

#include "base/product/RegistresProduit.h"
#include "data/commun/CorpsTable.h"
#include "data/commun/LectureAncienne.h"
#include "data/commun/LigneSQL.h"
#include "data/commun/RoutinesTable.h"
#include "data/commun/TablesLiens.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/GenresRessources.h"
#include "data/ressources/Curseurs.h"
#include "data/ressources/LiensRessources.h"
#include "data/ressources/TableRessources.h"
#include "database/bases/NetBaseApplication.h"
#include "foundation/text/ComparaisonsCles.h"

namespace vt {

// Both pointers stay null until something writes through the addresses that
// EnregistrerTablesPartitions hands over. That is why the lookups below test them and answer
// false, 0 or an empty result.
TypePartitionXi* XiPartition = nullptr;
TypeLiensPartieXi* XiLiensPartie = nullptr;

namespace {

using G = TypeGenreRessource;

using genres_ressources::EstClasseOuPartie;

// The resource's record number of a file position.
uint32_t RessourceDePosition(TNetXi* table, uint32_t position, IPtr<IResultat>& erreur) {
  // The conversion errors the table already carries are set aside, so that what ErreursConversion
  // holds after the call comes from this resolution alone. Those new errors are chained into
  // erreur under the table's name, then the earlier ones are put back. Without the RESSOURCE table
  // the answer is 0 and erreur stays as it was.
  auto* ressources = dynamic_cast<TNetXiVT*>(TableDeBase(table->Base(), "RESSOURCE"));
  if (!ressources) return 0;
  IPtr<IResultat> avant = table->ErreursConversion;
  table->ErreursConversion = nullptr;
  const uint32_t n = ressources->ResoudrePosition(position, true, 0, false, table);
  if (table->ErreursConversion) ChainerSous(table->ErreursConversion.get(), erreur, table->Nom());
  table->ErreursConversion = avant;
  return n;
}

}  // namespace

// ---- Partitions ------------------------------------------------------------------------

VT_DEFINIR_TABLE_LECTEURS(TNetPartition, {{4, 0, 8}, &ClasseLecteur<TNetPartitionAvant4_0_8>},
                                         {{6, 0, 99}, &ClasseLecteur<TNetPartitionAvant7_0_0>})

VT_VIDER_AVEC_VERIFICATEURS(TNetPartition, TNetXiVT, TVerificateurClasseDePartition)

void TNetPartition::DeclarerIndex() {
  // Class comes before name, so the partitions of one class follow one another and
  // ChercherPartition can search on the pair. The number 3 must stay equal to IP_ClasseNom.
  auto* r = static_cast<TypePartitionXi*>(Xi());
  DeclarerIndexChamps(r, 3, true, {ChampCardinal(r->classe), ChampTexte(r->nom)});
}

// Ties the stored IDENT of the class to its record number in memory. The conversions use this one
// entry in both directions.
constexpr TypeReferenceLien<TypePartitionStockee, TypePartitionXi> ReferencesPartition[] = {
    {&TypePartitionStockee::identClasse, &TypePartitionXi::classe, "RESSOURCE"}};

VT_DEFINIR_CONVERSIONS(TNetPartition, ReferencesVersXi, ReferencesVersStocke, ReferencesPartition, nom, couleurParties)

namespace {
// An older partition: the name (a short string of N characters) at 0, then
// the IDENT, the class's file position and the colour.
template <unsigned N>
IPtr<IResultat> LirePartitionAncienne(TNetPartition* table, const uint8_t* o, TypePartitionXi& r) {
  // The offsets follow from the size of the name, a length byte plus N characters. With N = 15 the
  // name fills bytes 0 to 15, the IDENT is at 16, the position at 20 and the colour at 24, which
  // makes the 28 bytes declared for that reader; N = 31 gives 44. The fields are copied with
  // memcpy because the source is a raw byte buffer.
  IPtr<IResultat> erreur;
  TypeChaineCourte<N> nom;
  std::memcpy(&nom, o, sizeof nom);
  // The field in memory holds 30 characters, so a name of 31 from the later of the two old layouts
  // does not fit whole.
  r.nom = DepuisChaineCourte<30>(nom);
  uint32_t position;
  std::memcpy(&r.ident, o + sizeof nom, 4);
  std::memcpy(&position, o + sizeof nom + 4, 4);
  std::memcpy(&r.couleurParties, o + sizeof nom + 8, 4);
  // The old record gives a file position and not an IDENT, hence the detour through
  // RessourceDePosition. Its errors become the result of the whole read.
  r.classe = RessourceDePosition(table, position, erreur);
  return erreur;
}
}  // namespace

IPtr<IResultat> TNetPartitionAvant4_0_8::EnregistrementVersXi(const void* stocke, void* xi, uint8_t) {
  return LirePartitionAncienne<15>(this, static_cast<const uint8_t*>(stocke), *static_cast<TypePartitionXi*>(xi));
}
IPtr<IResultat> TNetPartitionAvant7_0_0::EnregistrementVersXi(const void* stocke, void* xi, uint8_t) {
  return LirePartitionAncienne<31>(this, static_cast<const uint8_t*>(stocke), *static_cast<TypePartitionXi*>(xi));
}

// The index is declared on name then class, the reverse of the order used by index 3 in memory.
// The column names here must agree with those filled in by the SQL row code below.
bool TNetPartition::StructureSQL(TStructureTable& t) {
  OuvrirTableSQL(t, "VLT_PARTITION");
  TStructureChamp* nom = AjouterColonne<TStructureChampChaine>(t, false, "NOM", 30);
  auto* classe = AjouterColonne<TStructureChampReference>(t, true, "IDENTCLASSE");
  AjouterColonne<TStructureChampCouleur>(t, false, "COULEURPARTIES");
  AjouterCleEtrangere(t, "FK_PARTITIONRESSOURCE", classe, "RESSOURCE");
  return FermerTableSQL(t, "IX_VLT_PARTITION", {nom, classe});
}

// The colour goes out as a signed 32-bit integer, while the record holds it unsigned.
VT_LIGNE_SQL(TNetPartition, TypePartitionStockee, s) {
  ValeurTexte(ligne, "NOM", s.nom);
  ValeurCardinal(ligne, "IDENTCLASSE", s.identClasse);
  ValeurEntier(ligne, "COULEURPARTIES", int32_t(s.couleurParties));
}

IPtr<IResultat> TVerificateurClasseDePartition::VerifierArticle(TOptionsVerificationArticle*) {
  // The check looks at the record currently in XiPartition, so the partition to verify must have
  // been loaded there first. A null result means that it is accepted.
  if (XiPartition && !TRessource::Existe(XiPartition->classe)) return CreerErreur(SupPartition_RS_Classe.Texte());
  return nullptr;
}

// ---- Links between parts ----------------------------------------------------------------

VT_DEFINIR_TABLE_LECTEURS(TNetLiensPartie, {{6, 0, 99}, &ClasseLecteur<TNetLiensPartieAvant7_0_0>})

VT_VIDER_AVEC_VERIFICATEURS(TNetLiensPartie, TNetXiVT,
                            TVerificateurRessource1DeLiensPartie, TVerificateurRessource2DeLiensPartie)

void TNetLiensPartie::DeclarerIndex() {
  // The two indexes hold the same pair in opposite orders, so the links of a resource can be
  // reached whether it is the first or the second of the link.
  auto* r = static_cast<TypeLiensPartieXi*>(Xi());
  DeclarerIndexChamps(r, 3, true, {ChampCardinal(r->ressource1), ChampCardinal(r->ressource2)});
  DeclarerIndexChamps(r, 4, false, {ChampCardinal(r->ressource2), ChampCardinal(r->ressource1)});
}

// Both ends are translated between IDENT and record number through the same resource table; the
// mandatory flag needs no translation.
constexpr TypeReferenceLien<TypeLiensPartieStockee, TypeLiensPartieXi> ReferencesLiensPartie[] = {
    {&TypeLiensPartieStockee::identRessource1, &TypeLiensPartieXi::ressource1, "RESSOURCE"},
    {&TypeLiensPartieStockee::identRessource2, &TypeLiensPartieXi::ressource2, "RESSOURCE"}};

VT_DEFINIR_CONVERSIONS(TNetLiensPartie, ReferencesVersXi, ReferencesVersStocke, ReferencesLiensPartie, obligatoire)

IPtr<IResultat> TNetLiensPartieAvant7_0_0::EnregistrementVersXi(const void* stocke, void* xi, uint8_t) {
  // The old record has the two file positions at 0 and 4 and the mandatory flag at byte 8. It
  // brings no IDENT, so the new record is given a fresh one. Errors from both ends gather in the
  // same result.
  const auto* o = static_cast<const uint8_t*>(stocke);
  auto& r = ArticleNeuf<TypeLiensPartieXi>(xi, NouvelIdent());
  IPtr<IResultat> erreur;
  uint32_t p1, p2;
  std::memcpy(&p1, o, 4);
  std::memcpy(&p2, o + 4, 4);
  r.ressource1 = RessourceDePosition(this, p1, erreur);
  r.ressource2 = RessourceDePosition(this, p2, erreur);
  r.obligatoire = o[8];
  return erreur;
}

bool TNetLiensPartie::StructureSQL(TStructureTable& t) {
  // The columns and foreign keys have the same form as those of the composition links, so the
  // structure and the row filling both come from helpers defined in RelationRessources.cpp. A
  // change there reaches both tables.
  return StructureLienRessourcesSQL(t, "VLT_LIENSPARTIE", "FK_LIENSPARTIERESSOURCE1", "FK_LIENSPARTIERESSOURCE2",
                                    "IX_VLT_LIENSPARTIE");
}

void TNetLiensPartie::RemplirLigneSQL(TDictionnaireStructureChamp& ligne, int32_t numeroLigne) {
  RemplirLigneLienRessourcesSQL<TypeLiensPartieStockee>(*this, ligne, numeroLigne);
}

VT_VERIFICATEURS_RESSOURCES_DU_LIEN(TVerificateurRessource1DeLiensPartie, TVerificateurRessource2DeLiensPartie,
                                    XiLiensPartie)

void EnregistrerTablesPartitions() {
  EnregistrerClasseTable("PARTITION", TNetPartition::ReferenceClasse(), reinterpret_cast<void**>(&XiPartition));
  EnregistrerClasseTable("LIENSPARTIE", TNetLiensPartie::ReferenceClasse(), reinterpret_cast<void**>(&XiLiensPartie));
}

// ---- Partition routines ----------------------------------------------------------------------

bool TPartition::Lire(uint32_t partition, TypePartitionXi& r) {
  // The record is cleared even when there is no table, so a caller that ignores the answer reads
  // zeros and not leftovers. The data is copied into r and not into the shared buffer.
  if (!XiPartition) {
    r = TypePartitionXi{};
    return false;
  }
  return XiLireDans(XiPartition, partition, &r);
}

bool TPartition::ChercherParIdent(uint32_t ident, uint32_t& partition, TypePartitionXi& r) {
  // The search uses a local key, which leaves the contents of XiPartition out of it. The number is
  // set to 0 first, so 0 means not found; true also requires that the record could be read.
  partition = 0;
  if (!XiPartition) return false;
  TypePartitionXi cle{};
  cle.ident = ident;
  partition = XiTrouverEgal(XiPartition, IP_Ident, &cle);
  return partition != 0 && XiLireDans(XiPartition, partition, &r);
}

bool TPartition::LireParIdent(uint32_t ident, TypePartitionXi& r) {
  uint32_t n = 0;
  return ChercherParIdent(ident, n, r);
}

void TPartition::PartiesDeLaPartition(uint32_t identPartition, TCardinalDynArray& parties) {
  RessourcesDeLaPartition(identPartition, parties);
}

void InitialiserPartition(TypePartitionXi& r) { r = TypePartitionXi{}; }
void EmpilerPositionPartition() { XiEmpiler(XiPartition); }
void DepilerPositionPartition() { XiDepiler(XiPartition); }

// An unreadable partition gives 0, which PartiesDuGenre takes as a reason to return an empty list.
uint32_t IdentPartition(uint32_t partition) {
  TypePartitionXi r{};
  return TPartition::Lire(partition, r) ? r.ident : 0;
}

uint32_t NumeroPartitionParIdent(uint32_t ident) {
  // The boolean is dropped because n is already 0 when nothing matches.
  // ComposantesDuGenreHorsPartition relies on this to compare record numbers although a part holds
  // an IDENT.
  uint32_t n = 0;
  TypePartitionXi r{};
  TPartition::ChercherParIdent(ident, n, r);
  return n;
}

std::string NomPartitionCourante() { return XiPartition ? XiPartition->nom.Texte() : std::string(); }

std::string NomPartitionParIdent(uint32_t ident) {
  TypePartitionXi r{};
  return TPartition::LireParIdent(ident, r) ? r.nom.Texte() : std::string();
}

bool ChercherPartition(uint32_t classe, const std::string& nom) {
  // The shared buffer is itself the search key, so the current partition is overwritten even when
  // the search fails. It is cleared first to keep old fields out of the key. On success the
  // partition found is the current one; call PartitionParNom to keep the cursor in place.
  if (!XiPartition) return false;
  *XiPartition = TypePartitionXi{};
  XiPartition->classe = classe;
  XiPartition->nom.Definir(nom);
  XiChercher(XiPartition, IP_ClasseNom);
  return XiStatut == 1;
}

// The empty name designates the partition that groups the options of the class.
bool ChercherPartitionSansNom(uint32_t classe) { return ChercherPartition(classe, ""); }

uint32_t PartitionParNom(uint32_t classe, const std::string& nom) {
  if (!XiPartition) return 0;
  // ChercherPartition overwrites the buffer, so the position is saved around it. The number found
  // is read before the saved position is restored, since the return expression is evaluated ahead
  // of the destructor.
  TPositionSauvee position(XiPartition);
  return ChercherPartition(classe, nom) ? XiArticleCourant(XiPartition) : 0;
}

uint32_t PartitionSansNom(uint32_t classe) { return PartitionParNom(classe, ""); }

uint32_t PartitionDeLaClasseParNom(uint32_t classe, const std::string& nom) {
  // Compares names without regard to case, unlike a search by key. It goes through the whole index
  // and does not stop at a match, so if several partitions match, the last in index order is
  // returned.
  const auto cle = TypeChaineCourte30::De(nom);
  uint32_t trouvee = 0;
  ParcourirIndex<TypePartitionXi>(XiPartition, IP_ClasseNom, nullptr, [&](const TypePartitionXi& p, uint32_t n) {
    if (p.classe == classe && ComparerChainesCourtesSansCasse(&p.nom, &cle, sizeof cle) == 0) trouvee = n;
    return true;
  });
  return trouvee;
}

uint32_t PartitionsDeLaClasse(uint32_t classe, TCardinalDynArray& partitions) {
  return NumerosDeValeur(XiPartition, IP_ClasseNom, &TypePartitionXi::classe, classe, partitions);
}

uint32_t PartitionsDeLaClasseDuGenre(uint32_t classe, G genre, TCardinalDynArray& partitions) {
  // The kind decides through the name: G::TD selects the named partitions and G::Option the
  // unnamed one. Another kind gives an empty list and 0.
  TCardinalDynArray toutes;
  partitions.clear();
  if (genre != G::TD && genre != G::Option) return 0;
  PartitionsDeLaClasse(classe, toutes);
  for (uint32_t n : toutes) {
    TypePartitionXi p{};
    TPartition::Lire(n, p);
    // Keeps the partition when "has no name" and "options wanted" agree. A name of length 5 with
    // G::TD gives false == false and is kept; length 0 with G::TD gives true == false and is left
    // out.
    if ((p.nom.longueur == 0) == (genre == G::Option)) partitions.push_back(n);
  }
  return uint32_t(partitions.size());
}

bool ParcourirPartitionsNommeesDeLaClasse(uint32_t classe, const TAppelParcours& appel) {
  // The numbers are gathered before the first call, so a callback that moves the partition cursor
  // does not disturb the loop. Each partition is loaded as current before its call, and true from
  // the callback ends the walk and is passed on.
  TCardinalDynArray partitions;
  PartitionsDeLaClasseDuGenre(classe, G::TD, partitions);
  TPositionSauvee position(XiPartition);
  for (uint32_t n : partitions)
    if (XiLire(XiPartition, n) && appel()) return true;
  return false;
}

bool ParcourirPartiesDeLaPartitionCourante(const TAppelParcours& appel) {
  if (!XiPartition || !XiRessource) return false;
  // The IDENT is copied because the callback may load another partition into XiPartition, while
  // the walk must go on comparing with the starting one.
  const uint32_t ident = XiPartition->ident;
  TPositionSauvee ressources(XiRessource), partitions(XiPartition);
  TypeRessourceXi cle{};
  cle.genre = G::TD;
  cle.identPartition = ident;
  bool stop = false;
  ParcourirIndex(XiRessource, IR_GenrePartitionNomPrenomCode, &cle, [&](const TypeRessourceXi& r, uint32_t n) {
    if (r.genre != G::TD && r.genre != G::Option) return false;
    // Another partition does not end the walk, because the index sorts by kind first and options
    // come after the TD groups. For IDENT 5 the order may be TD 5, TD 6, option 3, option 5: the
    // second and third are skipped and the last is still visited.
    if (r.identPartition != ident) return true;
    if (XiLire(XiRessource, n)) stop = appel();
    return !stop;
  });
  return stop;
}

namespace {
void PartiesDuGenre(uint32_t partition, G genre, TCardinalDynArray& parties) {
  parties.clear();
  // Resources refer to their partition by IDENT, so the record number is translated first. The
  // names in the key stay empty, which starts the search ahead of the parts of this kind and
  // partition.
  const uint32_t ident = IdentPartition(partition);
  if (ident == 0) return;
  TypeRessourceXi cle{};
  cle.genre = genre;
  cle.identPartition = ident;
  NumerosDepuisCle(XiRessource, IR_GenrePartitionNomPrenomCode, cle,
                   [&](const TypeRessourceXi& r) { return r.genre == genre && r.identPartition == ident; }, parties);
}
}  // namespace

void TDDeLaPartition(uint32_t partition, TCardinalDynArray& parties) { PartiesDuGenre(partition, G::TD, parties); }
void OptionsDeLaPartition(uint32_t partition, TCardinalDynArray& parties) {
  PartiesDuGenre(partition, G::Option, parties);
}

uint32_t ChercherRessourceDeLaPartition(uint32_t partition, const std::string& nom, const std::string& code, G genre) {
  // Only a part without a first name matches, on name and code together and without regard to
  // case. Kind and partition lead the index, so the first entry that differs in either ends the
  // walk. The last match wins.
  const uint32_t ident = IdentPartition(partition);
  const auto n30 = TypeChaineCourte30::De(nom);
  const auto c16 = TypeChaineCourte16::De(code);
  uint32_t trouvee = 0;
  TypeRessourceXi cle{};
  cle.genre = genre;
  cle.identPartition = ident;
  ParcourirIndex(XiRessource, IR_GenrePartitionNomPrenomCode, &cle, [&](const TypeRessourceXi& r, uint32_t n) {
    if (r.genre != genre || r.identPartition != ident) return false;
    if (r.prenom.longueur == 0 && ComparerChainesCourtesSansCasse(&r.nom, &n30, sizeof n30) == 0 &&
        ComparerChainesCourtesSansCasse(&r.code, &c16, sizeof c16) == 0)
      trouvee = n;
    return true;
  });
  return trouvee;
}

bool AllerALaPartitionDeLaRessource(uint32_t ressource) {
  // Only TD groups and options lead to a partition; another kind answers false. On true the
  // partition is left current, and no position is saved since the move is the purpose.
  TypeRessourceXi r{};
  if (!TRessource::Lire(ressource, r) || (r.genre != G::TD && r.genre != G::Option) || !XiPartition) return false;
  uint32_t n = 0;
  TypePartitionXi p{};
  return TPartition::ChercherParIdent(r.identPartition, n, p) && XiLire(XiPartition, n);
}

bool PartitionCouranteUtilisee() {
  // The walk makes each part the current resource before the call, which is what
  // RessourceCouranteUtilisee looks at. The first part in use stops it.
  return ParcourirPartiesDeLaPartitionCourante([] { return RessourceCouranteUtilisee(); });
}

bool PartitionUtilisee(uint32_t partition) {
  if (!XiPartition) return false;
  // The test works on the current partition, so the requested one is loaded for its duration and
  // the caller's position comes back afterwards.
  TPositionSauvee position(XiPartition);
  return XiLire(XiPartition, partition) && PartitionCouranteUtilisee();
}

bool AttribuerCouleurPartition(uint32_t partition, uint32_t& couleur) {
  // The colour parameter carries the alternation from one partition to the next. Starting from
  // CouleurPartitionOptions, the first named partition with parts gets 0x808000, the second
  // 0x800080, the third 0x808000 again. A named partition without parts keeps its colour and does
  // not advance the alternation. The unnamed one gets the fixed options colour.
  TypePartitionXi p{};
  if (!TPartition::Lire(partition, p)) return false;
  if (p.nom.longueur == 0) {
    p.couleurParties = CouleurPartitionOptions;
    couleur = 0x808000;
  } else {
    TCardinalDynArray parties;
    RessourcesDeLaPartition(p.ident, parties);
    if (!parties.empty()) {
      couleur = couleur == 0x808000 ? 0x800080 : 0x808000;
      p.couleurParties = couleur;
    }
  }
  auto* table = dynamic_cast<TNetXi*>(TableDeBase(BaseCourante(), "PARTITION"));
  // ModifierArticle answers an error object, so null means success. A missing table also gives
  // false.
  return table && !table->ModifierArticle(partition, &p);
}

bool AttribuerCouleursPartitionsDeLaClasse(uint32_t classe) {
  uint32_t couleur = CouleurPartitionOptions;
  bool ok = true;
  TCardinalDynArray partitions;
  PartitionsDeLaClasseDuGenre(classe, G::TD, partitions);
  // The call stands before "&& ok" so that it runs even after a failure; the other way round, the
  // first failure would leave the remaining partitions uncoloured.
  for (uint32_t n : partitions) ok = AttribuerCouleurPartition(n, couleur) && ok;
  PartitionsDeLaClasseDuGenre(classe, G::Option, partitions);
  for (uint32_t n : partitions) ok = AttribuerCouleurPartition(n, couleur) && ok;
  return ok;
}

bool AttribuerCouleurPartitionCourante(uint32_t& couleur) {
  if (XiPartition && XiArticleCourant(XiPartition)) AttribuerCouleurPartition(XiArticleCourant(XiPartition), couleur);
  return false;
}

void AttribuerCouleursPartitionsDeLaClasseCourante() {
  if (XiRessource) AttribuerCouleursPartitionsDeLaClasse(XiArticleCourant(XiRessource));
}

// ---- Links between parts: routines -------------------------------------------------------------

void InitialiserLiensPartie(TypeLiensPartieXi& r) { r = TypeLiensPartieXi{}; }
void EmpilerPositionLiensPartie() { XiEmpiler(XiLiensPartie); }
void DepilerPositionLiensPartie() { XiDepiler(XiLiensPartie); }

bool ExisteLienPartie(uint32_t a, uint32_t b, bool restreint) {
  // Looks for the link in the direction a to b only, with the shared buffer as key, so the current
  // link is lost. With restreint, both resources must exist and be classes or parts. On true the
  // link found stays in XiLiensPartie.
  if (!XiLiensPartie) return false;
  if (restreint && (!EstClasseOuPartie(TRessource::Genre(a)) || !TRessource::Existe(a) ||
                    !EstClasseOuPartie(TRessource::Genre(b)) || !TRessource::Existe(b)))
    return false;
  *XiLiensPartie = TypeLiensPartieXi{};
  XiLiensPartie->ressource1 = a;
  XiLiensPartie->ressource2 = b;
  XiChercher(XiLiensPartie, ILP_Ressource1);
  return XiStatut == 1;
}

bool LienEntreParties(uint32_t a, uint32_t b, uint8_t& obligatoire) {
  obligatoire = 0;
  if (!XiLiensPartie) return false;
  // Tries both directions. The first that succeeds leaves its link in the buffer, and the flag is
  // read from there before the saved position is restored. On failure obligatoire is 0.
  TPositionSauvee position(XiLiensPartie);
  if (ExisteLienPartie(a, b, true) || ExisteLienPartie(b, a, true)) {
    obligatoire = XiLiensPartie->obligatoire;
    return true;
  }
  return false;
}

bool ExisteLienEntreParties(uint32_t a, uint32_t b) {
  uint8_t obligatoire = 0;
  return LienEntreParties(a, b, obligatoire);
}

int32_t TesterCreationLienPartie(uint32_t a, uint32_t b) {
  TPositionSauvee position(XiRessource);
  // Existence comes first because the tests that follow depend on the kinds and on the reference
  // resources of both.
  if (!TRessource::Existe(a) || !TRessource::Existe(b) || a == b) return 4;
  const G ga = TRessource::Genre(a), gb = TRessource::Genre(b);
  const bool autreB = gb == G::Professeur || gb == G::Groupe || gb == G::Salle;
  if (ga == G::Professeur || ga == G::Groupe || ga == G::Salle) return 1;
  if (autreB) return 1;
  // Refuses a part together with its own class, in either order. Two parts of the same class pass
  // this test and are refused with 2 only if they share a group.
  if ((ga == G::TD || ga == G::Option) && RessourcePrincipale(a) == b) return 2;
  if (ga == G::Classe && RessourcePrincipale(b) == a) return 2;
  TCardinalDynArray groupesA, groupesB;
  GroupesContenantLaRessource(ga, a, groupesA);
  GroupesContenantLaRessource(gb, b, groupesB);
  const std::set<uint32_t> ensembleA(groupesA.begin(), groupesA.end());
  for (uint32_t g : groupesB)
    if (ensembleA.count(g)) return 2;
  // The search for common courses is supplied from outside. While nothing is installed this test
  // is passed over and the answer is 0.
  if (PortRelations().CoursCommun && PortRelations().CoursCommun(a, b)) return 3;
  return 0;
}

bool LienInterneALaClasse(uint32_t lien, uint32_t classe) {
  // Both ends must have this class as reference resource. A link that cannot be read answers
  // false.
  TypeLiensPartieXi l{};
  if (!XiLiensPartie || !XiLireDans(XiLiensPartie, lien, &l)) return false;
  return RessourcePrincipale(l.ressource1) == classe && RessourcePrincipale(l.ressource2) == classe;
}

bool LienEntreClassesDifferentes(uint32_t lien) {
  // False also covers a link that cannot be read, so it does not prove that both ends belong to
  // one class.
  TypeLiensPartieXi l{};
  if (!XiLiensPartie || !XiLireDans(XiLiensPartie, lien, &l)) return false;
  return RessourcePrincipale(l.ressource1) != RessourcePrincipale(l.ressource2);
}

uint32_t TousLesLiensPartie(TCardinalDynArray& liens) {
  liens.clear();
  ParcourirIndex<TypeLiensPartieXi>(XiLiensPartie, 0, nullptr, [&](const TypeLiensPartieXi&, uint32_t n) {
    liens.push_back(n);
    return true;
  });
  return uint32_t(liens.size());
}

uint32_t ChercherLienPartie(uint32_t a, uint32_t b, bool restreint, TypeLiensPartieXi& r) {
  // Does the same test as ExisteLienPartie but returns the record number and copies the link into
  // r, instead of leaving the result in the buffer. When the answer is 0, r is not touched.
  if (!XiLiensPartie) return 0;
  if (restreint && (!EstClasseOuPartie(TRessource::Genre(a)) || !TRessource::Existe(a) ||
                    !EstClasseOuPartie(TRessource::Genre(b)) || !TRessource::Existe(b)))
    return 0;
  const uint32_t n = ArticleDeDeuxValeurs(XiLiensPartie, ILP_Ressource1, &TypeLiensPartieXi::ressource1, a,
                                          &TypeLiensPartieXi::ressource2, b);
  if (n) XiLireDans(XiLiensPartie, n, &r);
  return n;
}

uint32_t LiensPartieDeLaRessource(uint32_t a, bool autresClassesSeules, TCardinalDynArray& liens) {
  liens.clear();
  // Index 3 sorts by first resource, so the walk ends as soon as that changes. Links that name a
  // only as their second resource are not collected.
  const uint32_t principale = RessourcePrincipale(a);
  TypeLiensPartieXi cle{};
  cle.ressource1 = a;
  ParcourirIndex(XiLiensPartie, ILP_Ressource1, &cle, [&](const TypeLiensPartieXi& l, uint32_t n) {
    if (l.ressource1 != a) return false;
    if (!autresClassesSeules || RessourcePrincipale(l.ressource2) != principale) liens.push_back(n);
    return true;
  });
  return uint32_t(liens.size());
}

uint32_t LiensPartieInternesALaClasse(uint32_t classe, TCardinalDynArray& liens) {
  liens.clear();
  ParcourirIndex<TypeLiensPartieXi>(XiLiensPartie, ILP_Ressource1, nullptr, [&](const TypeLiensPartieXi&, uint32_t n) {
    // Each link is read again by its number to find the reference resources of its ends. The cost
    // therefore grows with the whole table and not with the size of the class.
    if (LienInterneALaClasse(n, classe)) liens.push_back(n);
    return true;
  });
  return uint32_t(liens.size());
}

uint32_t LiensPartieEntreClasses(TCardinalDynArray& liens) {
  liens.clear();
  ParcourirIndex<TypeLiensPartieXi>(XiLiensPartie, ILP_Ressource1, nullptr, [&](const TypeLiensPartieXi&, uint32_t n) {
    if (LienEntreClassesDifferentes(n)) liens.push_back(n);
    return true;
  });
  return uint32_t(liens.size());
}

namespace {
bool PartenaireAccepte(uint32_t a, uint32_t s, bool memeClasseSeule, bool autresClassesSeules) {
  // With both flags false every partner passes; with both true none can, since the two conditions
  // exclude each other.
  const bool meme = RessourcePrincipale(s) == RessourcePrincipale(a);
  return (!memeClasseSeule || meme) && (!autresClassesSeules || !meme);
}
}  // namespace

uint32_t PartenairesDeLaPartie(uint32_t a, bool memeClasseSeule, bool autresClassesSeules,
                               TCardinalDynArray& partenaires) {
  partenaires.clear();
  TypeLiensPartieXi cle{};
  cle.ressource1 = a;
  ParcourirIndex(XiLiensPartie, ILP_Ressource1, &cle, [&](const TypeLiensPartieXi& l, uint32_t) {
    if (l.ressource1 != a) return false;
    // The record is packed, so the field is turned into a plain value before it is passed by
    // reference to push_back.
    if (PartenaireAccepte(a, l.ressource2, memeClasseSeule, autresClassesSeules)) partenaires.push_back(uint32_t{l.ressource2});
    return true;
  });
  return uint32_t(partenaires.size());
}

bool ParcourirPartenaires(const TAppelParcours& appel, bool memeClasseSeule, bool autresClassesSeules) {
  if (!XiRessource || !XiLiensPartie) return false;
  // The starting resource is read before the walk, because loading each partner replaces the
  // current resource.
  const uint32_t a = XiArticleCourant(XiRessource);
  TPositionSauvee liens(XiLiensPartie), ressources(XiRessource);
  bool stop = false;
  TypeLiensPartieXi cle{};
  cle.ressource1 = a;
  ParcourirIndex(XiLiensPartie, ILP_Ressource1, &cle, [&](const TypeLiensPartieXi& l, uint32_t) {
    if (l.ressource1 != a) return false;
    const uint32_t s = l.ressource2;
    // A link of the resource to itself, a missing partner or one refused by the filter is passed
    // over without ending the walk. PartenairesDeLaPartie, by contrast, does not test for
    // existence.
    if (s == a || !TRessource::Existe(s) || !PartenaireAccepte(a, s, memeClasseSeule, autresClassesSeules)) return true;
    if (XiLire(XiRessource, s)) stop = appel();
    return !stop;
  });
  return stop;
}

bool ParcourirPartenairesDe(uint32_t ressource, const TAppelParcours& appel, bool memeClasseSeule,
                            bool autresClassesSeules) {
  if (!XiRessource) return false;
  // ParcourirPartenaires starts from the current resource, so the requested one is loaded first
  // and the caller's position is restored at the end.
  TPositionSauvee position(XiRessource);
  return XiLire(XiRessource, ressource) && ParcourirPartenaires(appel, memeClasseSeule, autresClassesSeules);
}

}  // namespace vt
