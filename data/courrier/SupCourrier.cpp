/*
 * Keeps letter templates and sent letters in two tables and moves each record between its stored
 * form, where references are idents, and its memory form, where they are record numbers. Loading
 * and saving both go through ReferenceVersNumero and ReferenceVersIdent, so a link becomes 0 when
 * its table is not found. The verifiers then check those links in the memory records, and the
 * index declarations fix the key orders that the listing routines at the end rely on.
 * EnregistrerTablesCourrier ties each table class to its global handle, which those routines read.
 */
#include "data/courrier/SupCourrier.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "base/product/RegistresProduit.h"
#include "data/commun/CorpsTable.h"
#include "data/commun/LigneSQL.h"
#include "data/commun/RoutinesTable.h"
#include "data/commun/TablesLiens.h"
#include "database/bases/NetBase.h"
#include "foundation/text/ComparaisonsCles.h"

namespace vt {

// Nil at start; EnregistrerTablesCourrier hands their addresses to the table registration. Code
// that uses them directly has to test for nil, as the period listing below does.
void* XiLettreType = nullptr;
void* XiCourrierEnvoye = nullptr;

// A nil name or a table missing from the base gives 0 and leaves erreur as it was, so a caller
// cannot tell an absent table from an empty reference by the result alone.
uint32_t ReferenceVersNumero(TNetXi* table, const char* nomCible, uint32_t ident, IPtr<IResultat>& erreur) {
  TNetXi* cible = nomCible ? TableDeBase(table->Base(), nomCible) : nullptr;
  return cible ? cible->ConvertirIdentEnNumero(ident, false, 0, false, erreur, table) : 0;
}

// The way back, used when saving. The same rule holds: without the target table the stored
// reference is written as 0.
uint32_t ReferenceVersIdent(TNetXi* table, const char* nomCible, uint32_t numero, IPtr<IResultat>& erreur) {
  TNetXi* cible = nomCible ? TableDeBase(table->Base(), nomCible) : nullptr;
  return cible ? cible->ConvertirNumeroEnIdent(numero, false, 0, false, erreur, table) : 0;
}

// The nil for another kind is a value callers count on: the two conversions turn it into 0, and
// ExigerDestinataireVivant takes it as nothing to check.
const char* TableDestinataire(int32_t genre) {
  if (genre == DestinataireEnseignant) return "RESSOURCE";
  if (genre == DestinataireEleve) return "ELEVE";
  return nullptr;
}

IPtr<IResultat> ExigerDestinataireVivant(const TVerificationArticle& verificateur, int32_t genre,
                                         uint32_t destinataire, const TChaineRessource& texte) {
  const char* table = TableDestinataire(genre);
  // Another kind names no table: nothing to check.
  if (!table) return nullptr;
  return ExigerArticleVivant(verificateur, table, destinataire, texte);
}

// ---- Templates ---------------------------------------------------------------------

void TNetLettreType::DeclarerIndex() {
  auto* l = static_cast<TypeLettreTypeXi*>(Xi());
  // Same three fields, in the same order, as the SQL index named in StructureSQL; change both
  // together. Each size given must be the field's width in the packed record.
  DeclarerIndexChamps(Xi(), IndexLettreTypeLibelle, true,
                      {ChampTexte(l->Libelle), {&l->Destinataire, 4, ComparerInteger},
                       {&l->EstModifiable, 1, ComparerByte}});
  DeclarerIndexChamps(Xi(), IndexLettreTypeDestinataire, false,
                      {{&l->Destinataire, 4, ComparerInteger}, {&l->Categorie, 4, ComparerInteger},
                       ChampTexte(l->Libelle), {&l->EstModifiable, 1, ComparerByte}});
}

IPtr<IResultat> TNetLettreType::EnregistrementVersXi(const void* stocke, void* xi, uint8_t) {
  return StockeVersXi<TypeLettreTypeStocke, TypeLettreTypeXi>(
      stocke, xi, [this](const auto& s, auto& l, IPtr<IResultat>& erreur) {
        // The file link is the one field whose meaning differs between the two forms: an ident
        // when stored, a record number in memory.
        l.FichierExterne = ReferenceVersNumero(this, "FICHIEREXTERNE", s.IdentFichierExterne, erreur);
      });
}

IPtr<IResultat> TNetLettreType::XiVersEnregistrement(const void* xi, void* stocke, uint32_t, bool) {
  return XiVersStocke<TypeLettreTypeXi, TypeLettreTypeStocke>(
      xi, stocke, [this](const auto& l, auto& s, IPtr<IResultat>& erreur) {
        s.IdentFichierExterne = ReferenceVersIdent(this, "FICHIEREXTERNE", l.FichierExterne, erreur);
      });
}

VT_VIDER_AVEC_VERIFICATEURS(TNetLettreType, TNetXiVT, TVerificateurFichierExterneDeLettreType)

bool TNetLettreType::StructureSQL(TStructureTable& s) {
  // The column names are repeated as plain strings in the SQL row below, so renaming one here
  // means renaming it there. Only the columns needed by the foreign key or the index are kept in
  // variables.
  OuvrirTableSQL(s, "VLT_LETTRETYPE");
  auto* libelle = AjouterColonne<TStructureChampChaine>(s, true, "LIBELLE", 40);
  AjouterColonne<TStructureChampInteger>(s, false, "CATEGORIE");
  auto* destinataire = AjouterColonne<TStructureChampInteger>(s, true, "DESTINATAIRE");
  auto* fichier = AjouterColonne<TStructureChampReference>(s, true, "IDENTFICHIEREXTERNE");
  AjouterColonne<TStructureChampDate>(s, false, "DATECREATION");
  auto* modifiable = AjouterColonne<TStructureChampBoolean>(s, false, "ESTMODIFIABLE");
  AjouterColonne<TStructureChampBoolean>(s, false, "ESTDEFAUT");
  AjouterCleEtrangere(s, "FK_LETTRETYPEFICHIEREXTERNE", fichier, "FICHIEREXTERNE");
  return FermerTableSQL(s, "IX_VLT_LETTRETYPE", {libelle, destinataire, modifiable});
}

VT_LIGNE_SQL(TNetLettreType, TypeLettreTypeStocke, l) {
  ValeurTexte(ligne, "LIBELLE", l.Libelle);
  ValeurEntier(ligne, "CATEGORIE", l.Categorie);
  ValeurEntier(ligne, "DESTINATAIRE", l.Destinataire);
  ValeurCardinal(ligne, "IDENTFICHIEREXTERNE", l.IdentFichierExterne);
  ValeurReel(ligne, "DATECREATION", l.DateCreation);
  ValeurBooleen(ligne, "ESTMODIFIABLE", l.EstModifiable != 0);
  ValeurBooleen(ligne, "ESTDEFAUT", l.EstDefaut != 0);
}

VT_VERIFIER_LIEN(TVerificateurFichierExterneDeLettreType, TNetLettreType, &TypeLettreTypeXi::FichierExterne,
                 "FICHIEREXTERNE", SupLettreType_RS_FichierExterne)

// ---- Sent letters ------------------------------------------------------------------

void TNetCourrierEnvoye::DeclarerIndex() {
  auto* c = static_cast<TypeCourrierEnvoyeXi*>(Xi());
  DeclarerIndexChamps(Xi(), IndexCourrierLettreType, false, {ChampCardinal(c->LettreType)});
  DeclarerIndexChamps(Xi(), IndexCourrierGenreDate, false,
                      {{&c->GenreDestinataire, 4, ComparerInteger}, {&c->DateCE, 8, ComparerTableauxDouble}});
  // The kind comes first because a recipient number means nothing without it.
  // ListerParDestinataire needs this order to find one recipient's letters side by side.
  DeclarerIndexChamps(Xi(), IndexCourrierDestinataire, false,
                      {{&c->GenreDestinataire, 4, ComparerInteger}, ChampCardinal(c->Destinataire)});
}

IPtr<IResultat> TNetCourrierEnvoye::EnregistrementVersXi(const void* stocke, void* xi, uint8_t) {
  return StockeVersXi<TypeCourrierEnvoyeStocke, TypeCourrierEnvoyeXi>(
      stocke, xi, [this](const auto& s, auto& c, IPtr<IResultat>& erreur) {
        // The kind picks the table to search: kind 1 with ident 57 looks for student 57, while
        // kind 0 looks for resource 57. A kind such as 5 names no table and loads as recipient 0.
        c.Destinataire = ReferenceVersNumero(this, TableDestinataire(s.GenreDestinataire), s.IdentRessource, erreur);
        c.FichierExterne = ReferenceVersNumero(this, "FICHIEREXTERNE", s.IdentFichierExterne, erreur);
        c.LettreType = ReferenceVersNumero(this, "LETTRETYPE", s.IdentLettreType, erreur);
      });
}

IPtr<IResultat> TNetCourrierEnvoye::XiVersEnregistrement(const void* xi, void* stocke, uint32_t, bool) {
  return XiVersStocke<TypeCourrierEnvoyeXi, TypeCourrierEnvoyeStocke>(
      xi, stocke, [this](const auto& c, auto& s, IPtr<IResultat>& erreur) {
        s.IdentRessource = ReferenceVersIdent(this, TableDestinataire(c.GenreDestinataire), c.Destinataire, erreur);
        s.IdentFichierExterne = ReferenceVersIdent(this, "FICHIEREXTERNE", c.FichierExterne, erreur);
        s.IdentLettreType = ReferenceVersIdent(this, "LETTRETYPE", c.LettreType, erreur);
      });
}

VT_VIDER_AVEC_VERIFICATEURS(TNetCourrierEnvoye, TNetXiVT, TVerificateurLettreTypeDeCourrierEnvoye,
                            TVerificateurFichierExterneDeCourrierEnvoye, TVerificateurDestinataireDeCourrierEnvoye)

bool TNetCourrierEnvoye::StructureSQL(TStructureTable& s) {
  OuvrirTableSQL(s, "VLT_COURRIERENVOYE");
  AjouterColonne<TStructureChampInteger>(s, false, "GENREDESTINATAIRE");
  // No foreign key is declared on this column, since it points to resources or students depending
  // on the row's kind and a foreign key has a single target table.
  AjouterColonne<TStructureChampReference>(s, false, "IDENTRESSOURCE");
  AjouterColonne<TStructureChampDate>(s, false, "DATECE");
  AjouterColonne<TStructureChampChaine>(s, false, "COMMENTAIRE", 50);
  auto* fichier = AjouterColonne<TStructureChampReference>(s, true, "IDENTFICHIEREXTERNE");
  auto* lettreType = AjouterColonne<TStructureChampReference>(s, true, "IDENTLETTRETYPE");
  AjouterCleEtrangere(s, "FK_COURRIERENVOYEFICHIEREXT", fichier, "FICHIEREXTERNE");
  AjouterCleEtrangere(s, "FK_COURRIERENVOYELETTRETYPE", lettreType, "LETTRETYPE");
  return true;
}

VT_LIGNE_SQL(TNetCourrierEnvoye, TypeCourrierEnvoyeStocke, c) {
  ValeurEntier(ligne, "GENREDESTINATAIRE", c.GenreDestinataire);
  ValeurCardinal(ligne, "IDENTRESSOURCE", c.IdentRessource);
  ValeurReel(ligne, "DATECE", c.DateCE);
  ValeurTexte(ligne, "COMMENTAIRE", c.Commentaire);
  ValeurCardinal(ligne, "IDENTFICHIEREXTERNE", c.IdentFichierExterne);
  ValeurCardinal(ligne, "IDENTLETTRETYPE", c.IdentLettreType);
}

namespace {
// The cast of the raw record is valid only if the verifier hangs on the sent letter table, so the
// table's type is tested first. Gives nil for another table or none.
const TypeCourrierEnvoyeXi* CourrierVerifie(const TVerificationArticle& v) {
  return dynamic_cast<TNetCourrierEnvoye*>(v.Table) ? static_cast<const TypeCourrierEnvoyeXi*>(v.Table->Xi()) : nullptr;
}
}  // namespace

VT_VERIFIER_LIEN_FACULTATIF(TVerificateurLettreTypeDeCourrierEnvoye, TNetCourrierEnvoye,
                            &TypeCourrierEnvoyeXi::LettreType, "LETTRETYPE", SupCourrierEnvoye_RS_LettreType)

void TVerificateurLettreTypeDeCourrierEnvoye::CorrigerArticle(void* xi) {
  // Clears the link in the record passed in and touches nothing else; 0 is the value for no
  // template.
  static_cast<TypeCourrierEnvoyeXi*>(xi)->LettreType = 0;
}

VT_VERIFIER_LIEN(TVerificateurFichierExterneDeCourrierEnvoye, TNetCourrierEnvoye,
                 &TypeCourrierEnvoyeXi::FichierExterne, "FICHIEREXTERNE", SupCourrierEnvoye_RS_FichierExterne)

IPtr<IResultat> TVerificateurDestinataireDeCourrierEnvoye::VerifierArticle(TOptionsVerificationArticle*) {
  const TypeCourrierEnvoyeXi* c = CourrierVerifie(*this);
  // A letter sent to no one has no recipient to answer for.
  if (!c || ChampDe(*c, &TypeCourrierEnvoyeXi::Destinataire) == 0) return nullptr;
  // Kind 0 with number 12 must be a live resource; kind 5 with number 12 passes, as that kind
  // names no table.
  return ExigerDestinataireVivant(*this, *c, SupCourrierEnvoye_RS_Ressource);
}

void EnregistrerTablesCourrier() {
  // The conversions, verifiers and foreign keys look the tables up by these same names.
  EnregistrerClasseTable("LETTRETYPE", TNetLettreType::ReferenceClasse(), &XiLettreType);
  EnregistrerClasseTable("COURRIERENVOYE", TNetCourrierEnvoye::ReferenceClasse(), &XiCourrierEnvoye);
}

// ---- Routines ----------------------------------------------------------------------

void InitialiserLettreType(TypeLettreTypeXi& lettre) {
  // Starting from an empty record leaves no link and no default mark; a new template is modifiable
  // unless the caller changes it.
  lettre = TypeLettreTypeXi{};
  lettre.EstModifiable = 1;
}

// All zero means the teacher kind with no recipient, so the caller must set the kind along with
// the number.
void InitialiserCourrierEnvoye(TypeCourrierEnvoyeXi& courrier) { courrier = TypeCourrierEnvoyeXi{}; }

bool LireLettreType(uint32_t numero, TypeLettreTypeXi& lettre) {
  // The record is passed as bare memory with its size, so the handle and the structure must belong
  // to the same table.
  return LireEnregistrement(XiLettreType, numero, &lettre, sizeof lettre);
}

bool LireCourrierEnvoye(uint32_t numero, TypeCourrierEnvoyeXi& courrier) {
  return LireEnregistrement(XiCourrierEnvoye, numero, &courrier, sizeof courrier);
}

TCardinalDynArray CourriersDeLaLettreType(uint32_t lettreType) {
  return ListerParReference(XiCourrierEnvoye, IndexCourrierLettreType, &TypeCourrierEnvoyeXi::LettreType, lettreType);
}

TCardinalDynArray CourriersDuDestinataire(int32_t genre, uint32_t destinataire) {
  // Recipient 0 gives an empty list, so letters sent to no one cannot be listed this way.
  return ListerParDestinataire<TypeCourrierEnvoyeXi>(XiCourrierEnvoye, IndexCourrierDestinataire, genre, destinataire);
}

TCardinalDynArray CourriersDuGenreDansLaPeriode(int32_t genre, TDateTime debut, TDateTime fin) {
  TCardinalDynArray numeros;
  if (!XiCourrierEnvoye) return numeros;
  // Dates count days, with the time as the fraction. From 45000.75 to 45002.25 gives 45000 and
  // 45003: a letter at 45002.9 is kept, one at 45003.0 is not.
  const TDateTime premier = std::floor(debut), apres = std::floor(fin) + 1;
  TypeCourrierEnvoyeXi cle{}, r{};
  // The record is packed, so its fields are copied by bytes rather than used through possibly
  // misaligned references.
  std::memcpy(&cle.GenreDestinataire, &genre, 4);
  std::memcpy(&cle.DateCE, &premier, 8);
  TypeCurseurXi curseur;
  XiCurseurChercher(curseur, XiCourrierEnvoye, IndexCourrierGenreDate, &cle);
  while (XiCurseurSuivantLire(curseur, &r)) {
    int32_t g;
    TDateTime date;
    std::memcpy(&g, &r.GenreDestinataire, 4);
    std::memcpy(&date, &r.DateCE, 8);
    // Stopping here is right only because the index sorts by kind, then date: past the first
    // record of another kind or a later day, no match can follow.
    if (g != genre || date >= apres) break;
    if (date >= premier) numeros.push_back(curseur.article);
  }
  // The walk gives date order. If letter 12 is dated a day before letter 7, it is found first, and
  // the sort returns 7, 12.
  std::sort(numeros.begin(), numeros.end());
  return numeros;
}

}  // namespace vt
