/*
 * Gives the table units their common operations over a table handle: reads, key searches, walks,
 * reference conversions, changes in a transaction and SQL rows. The reads and searches take a null
 * handle for a closed table and answer false or 0. Several of them work through the handle's
 * current record and the shared XiStatut, which must be read right after the kernel call that sets
 * it. Changes go through one wrapper that commits or rolls back. The ports and the SQL description
 * provider are installed from outside and shared by all callers.
 */
#include "data/commun/TableEntite.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <map>

#include "data/commun/CorpsTable.h"
#include "data/commun/PortsTables.h"
#include "database/transactions/NetBaseTrans.h"
#include "database/xi/Xi.h"
#include "foundation/text/Format.h"

namespace vt {

const TClasseNetXi& LecteurSelonVersion(const TypeVersion& version, std::initializer_list<TypeLecteurAncien> lecteurs,
                                        const TClasseNetXi& courante) {
  // The first threshold above the version wins, so the list must go from the oldest to the newest.
  // With 5.0.0 then 7.0.0, a 4.2 base takes the first reader and a 6.1 base the second; in the
  // other order both would take the 7.0.0 one.
  for (const TypeLecteurAncien& l : lecteurs)
    if (EstAnterieureA(version, {l.avant[0], l.avant[1], l.avant[2]})) return l.classe();
  return courante;
}

bool LireEnregistrement(const void* xi, uint32_t numero, void* tampon, uint32_t taille) {
  if (xi != nullptr && numero != 0) {
    // Every read of a course or a resource comes here: a record of plain bytes
    // is copied once, never past the buffer, and what the buffer holds past
    // it is cleared, the same bytes as clearing the whole buffer first.
    const TOldXi& objet = ObjetXi(xi);
    // The byte copy serves only tables without a copy routine, and not a record whose read address
    // is the caller's own buffer, where source and destination would be the same.
    if (objet.RoutineCopie() == nullptr && (!objet.Valide(numero) || objet.AdresseLecture(numero) != tampon))
      return XiLireOctets(xi, numero, tampon, taille);
  }
  std::memset(tampon, 0, taille);
  if (!xi || numero == 0 || !XiExiste(xi, numero)) return false;
  return XiLireDans(xi, numero, tampon);
}

bool LireEnregistrementRang(const void* xi, int32_t index, uint32_t rang, void* tampon, uint32_t taille,
                            uint32_t& numero) {
  // Cleared before the tests, so that a failed read leaves zeros and not the caller's previous
  // record. Ranks start at 1, and `numero` stays 0 when nothing was read.
  std::memset(tampon, 0, taille);
  numero = 0;
  if (!xi || rang == 0) return false;
  numero = XiLireRang(xi, index, rang, tampon);
  return numero != 0;
}

bool ChercherExact(void* xi, int32_t index) {
  if (!xi) return false;
  // The search takes its key from the handle's current record and moves the cursor even when it
  // finds no exact match; status 1 is the exact match.
  XiChercher(xi, index);
  return XiStatut == 1;
}

bool ChercherOuRevenir(void* xi, int32_t index) {
  if (!xi) return false;
  // Noted before the search moves the cursor. Reading it again after a failure also replaces the
  // key the caller had written into the current record.
  const uint32_t courant = XiArticleCourant(xi);
  if (ChercherExact(xi, index)) return true;
  XiLire(xi, courant);
  return false;
}

uint32_t PremierNonInferieur(const void* xi, int32_t index, const void* cle, void* tampon) {
  if (!xi) return 0;
  TOldXi& objet = ObjetXi(xi);
  TIndexXi* indexXi = objet.Index(index);
  if (!indexXi) return 0;
  const uint32_t rang = indexXi->RangCle(cle, 0);
  // A rank beyond the count names no record: in a table of 5, rank 6 gives 0.
  if (rang == 0 || rang > objet.Nombre()) return 0;
  return XiLireRang(xi, index, rang, tampon);
}

uint32_t SuivantDansIndex(const void* xi, int32_t index, uint32_t numero, void* tampon) {
  if (!xi || numero == 0) return 0;
  return XiLireRang(xi, index, XiRangArticle(xi, numero, index) + 1, tampon);
}

uint32_t ReferenceVersNumero(TNetXi* table, uint32_t ident, IPtr<IResultat>& erreur, TNetXi* demandeur) {
  // The message needs the name of the asking table, so `demandeur` must not be null when `table`
  // may be.
  if (!table) {
    erreur = NouvelleErreur(Format(NetXi_RS_ConversionIdent_SD.Texte(), {demandeur->Nom(), ident}));
    return 0;
  }
  return table->ConvertirIdentEnNumero(ident, true, 0, false, erreur, demandeur);
}
uint32_t ReferenceVersIdent(TNetXi* table, uint32_t numero, IPtr<IResultat>& erreur, TNetXi* demandeur) {
  // Unlike the other direction, a null table gives 0 here and leaves `erreur` as it was.
  return table ? table->ConvertirNumeroEnIdent(numero, true, 0, false, erreur, demandeur) : 0;
}

// Calls the routine with each record made current, until it returns true; the result tells whether
// it stopped the walk. `depuisSecond` leaves out the first record of the index.
bool ParcourirTable(void* xi, int32_t index, const TypeRoutineParcours& routine, void* pointeur, bool depuisSecond) {
  if (!xi) return false;
  TPositionXi position(xi);
  bool arret = false;
  XiPremier(xi, index);
  if (depuisSecond && XiStatut > 0) XiSuivant(xi, index);
  while (!arret && XiStatut > 0) {
    // The next record is noted before the routine runs, because the routine may delete the current
    // one or change its key. Over records 12, 7, 30 the walk reads 12, steps to 7 to note it, goes
    // back to 12 and calls the routine, then reads 7 by number.
    const uint32_t courant = XiArticleCourant(xi);
    XiSuivant(xi, index);
    const uint32_t suivant = XiStatut > 0 ? XiArticleCourant(xi) : 0;
    XiLire(xi, courant);
    arret = routine(pointeur);
    // The record just handled was the last of the index.
    if (suivant == 0) break;
    XiLire(xi, suivant);
  }
  return arret;
}

uint32_t NombreEnregistrements(const void* xi) { return xi ? XiNombre(xi) : 0; }

namespace {
// Runs a change in a transaction without journal of the table's base:
// committed when it succeeded, rolled back otherwise.
template <class F>
bool Interne(TNetXi* table, F&& changement) {
  if (!table || !table->Xi()) return false;
  // A base that gives no transaction still gets the change, with nothing to commit or roll back.
  auto* base = BaseTransactionnelle(table->Base());
  TNetTransaction* transaction = base ? base->DebuterTransaction(true) : nullptr;
  bool fait = false;
  try {
    fait = changement();
  } catch (const std::exception&) {
    // An exception counts as a refusal, so it leads to the rollback below and does not reach the
    // caller.
    fait = false;
  }
  if (!transaction) return fait;
  try {
    if (fait) transaction->Valider();
    else transaction->Annuler();
  } catch (const std::exception&) {
    // A commit without journal writes nothing; nothing is left to report.
  }
  return fait;
}
}  // namespace

uint32_t CreerArticleInterne(TNetXi* table, void* xi) {
  uint32_t numero = 0;
  // The table's methods return an error object, null on success, hence the negation. The new
  // number is returned only once the change has succeeded.
  if (!Interne(table, [&] { return !table->CreerArticle(xi, numero); })) return 0;
  return numero;
}

bool ModifierArticleInterne(TNetXi* table, uint32_t numero, const void* xi) {
  return Interne(table, [&] { return !table->ModifierArticle(numero, xi); });
}

bool SupprimerArticleInterne(TNetXi* table, uint32_t numero) {
  return Interne(table, [&] { return !table->SupprimerArticle(numero); });
}

std::string Rogner(std::string_view texte) {
  // Bytes up to the space are trimmed, tabs and line ends included. The cast to unsigned keeps
  // accented letters, which would be negative where char is signed. A text of blanks only gives an
  // empty string.
  size_t debut = 0, fin = texte.size();
  while (debut < fin && uint8_t(texte[debut]) <= ' ') ++debut;
  while (fin > debut && uint8_t(texte[fin - 1]) <= ' ') --fin;
  return std::string(texte.substr(debut, fin - debut));
}

// ---- SQL --------------------------------------------------------------------------

VT_PORT_INSTALLE(TFournisseurDescriptionsSQL, Fournisseur, InstallerDescriptionsSQL)

TStructureTable* DescriptionSQLConstruite(std::string_view nomDonnee) {
  // Null until a provider is installed, so callers must test the result.
  return Fournisseur() ? Fournisseur()(nomDonnee) : nullptr;
}

void DefinirClePrimaire(TStructureTable& table, std::string nom, std::vector<TStructureChamp*> champs) {
  table.DefinirContraintePK(new TStructureContraintePK(std::move(nom), std::move(champs)));
}

void AjouterIndexUnique(TStructureTable& table, std::string nom, std::vector<TStructureChamp*> champs) {
  table.AjouterIndex(new TStructureIndex(std::move(nom), true, std::move(champs)));
}

void AjouterCleEtrangere(TStructureTable& table, std::string nom, TStructureChampReference* champ,
                         std::string_view nomDonneeReferencee) {
  TStructureTable* cible = DescriptionSQLConstruite(nomDonneeReferencee);
  TStructureChamp* ident = cible ? cible->ChampParNom("IDENT") : nullptr;
  // Without a description of the referenced table, or without its IDENT column, the table simply
  // gets no foreign key.
  if (!ident) return;
  table.AjouterContrainteFK(new TStructureContrainteFK(std::move(nom), champ, cible, ident));
}

bool EnregistrementDeLigneSQL(TNetXi& table, int32_t ligne, std::vector<uint8_t>& stocke) {
  if (!table.Xi() || ligne <= 0) return false;
  // The row is a rank starting at 1, not a record number, so it is translated first.
  const uint32_t numero = XiArticleDeRang(table.Xi(), uint32_t(ligne), 1);
  if (numero == 0) return false;
  // Sized for the table's stored record and zeroed before the conversion fills it. On a false
  // return the content must not be used.
  stocke.assign(table.TailleEnregistrement(), 0);
  uint32_t ident = 0;
  return !table.EnregistrementDepuisNumero(numero, ident, stocke.data());
}

TStructureChamp* ColonneSQL(TDictionnaireStructureChamp& ligne, const std::string& nom) {
  return ligne.ChampParNom(nom);
}
void ValeurCardinal(TDictionnaireStructureChamp& ligne, const std::string& nom, uint32_t valeur) {
  // A column absent from the row is skipped without error, here and in the setters that follow.
  if (TStructureChamp* c = ColonneSQL(ligne, nom)) c->DefinirCardinal(valeur);
}
void ValeurEntier(TDictionnaireStructureChamp& ligne, const std::string& nom, int32_t valeur) {
  if (TStructureChamp* c = ColonneSQL(ligne, nom)) c->DefinirEntier(valeur);
}
void ValeurBooleen(TDictionnaireStructureChamp& ligne, const std::string& nom, bool valeur) {
  if (TStructureChamp* c = ColonneSQL(ligne, nom)) c->DefinirBooleen(valeur);
}
void ValeurDomaine(TDictionnaireStructureChamp& ligne, const std::string& nom, uint64_t semaines) {
  if (TStructureChamp* c = ColonneSQL(ligne, nom)) c->DefinirDomaine(semaines);
}
void ValeurReel(TDictionnaireStructureChamp& ligne, const std::string& nom, double valeur) {
  if (TStructureChamp* c = ColonneSQL(ligne, nom)) c->DefinirReel(valeur);
}
void ValeurTexte(TDictionnaireStructureChamp& ligne, const std::string& nom, const std::string& texte) {
  if (TStructureChamp* c = ColonneSQL(ligne, nom)) c->DefinirChaine(texte);
}

// ---- Ports ------------------------------------------------------------------------

VT_PORT_INSTALLE(TypePortsTables, PortsInstallesTables, InstallerPortsTables)

void EnregistrerReferencant(const std::string& referencant, TTestReferencant test) {
  // Being static, the map outlives this call and the lambda reaches it without a capture. The
  // transparent comparison lets find take the string_view directly.
  static std::map<std::string, TTestReferencant, std::less<>> tests;
  tests[referencant] = std::move(test);
  PortsInstallesTables().ArticleReference = [](std::string_view reference, uint32_t numero, std::string_view qui) {
    const auto t = tests.find(qui);
    // An unknown name or an empty test answers false; calling an empty std::function would throw.
    return t != tests.end() && t->second && t->second(reference, numero);
  };
}
const TypePortsTables& PortsTables() { return PortsInstallesTables(); }

bool ArticleReferenceAilleurs(std::string_view reference, uint32_t numero, std::string_view referencant) {
  // The entry may be empty, so it is tested before the call, and the default answer is false.
  return PortsInstallesTables().ArticleReference &&
         PortsInstallesTables().ArticleReference(reference, numero, referencant);
}

}  // namespace vt
