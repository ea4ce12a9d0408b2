/*
 * Defines how SMS templates and sent SMS are indexed, converted, exported to SQL, verified and
 * looked up. On disk an SMS refers to its template and recipient by identifier; in memory it holds
 * record numbers, and the two conversion methods translate between them. The verifiers then work
 * on the in-memory record, and the lookup routines use the same record numbers through the shared
 * table handles. The table classes must be registered before those handles can serve.
 */
#include "data/sms/SupSMS.h"

#include "base/product/RegistresProduit.h"
#include "data/commun/CorpsTable.h"
#include "data/commun/LigneSQL.h"
#include "data/commun/RoutinesTable.h"
#include "data/commun/TablesLiens.h"
#include "foundation/text/ComparaisonsCles.h"

namespace vt {

void* XiSMSType = nullptr;
void* XiSMS = nullptr;

// ---- Templates ---------------------------------------------------------------------

void TNetSMSType::DeclarerIndex() {
  // Keys are given as addresses inside the record that Xi() returns, so they follow the packed
  // layout when a field moves. The length 4 has to stay equal to the size of the int32_t fields.
  auto* m = static_cast<TypeSMSTypeXi*>(Xi());
  DeclarerIndexChamps(Xi(), IndexSMSTypeLibelle, true,
                      {{&m->GenreDestinataire, 4, ComparerInteger}, {&m->Categorie, 4, ComparerInteger},
                       ChampTexte(m->Libelle)});
}

bool TNetSMSType::StructureSQL(TStructureTable& s) {
  OuvrirTableSQL(s, "VLT_SMSTYPE");
  auto* genre = AjouterColonne<TStructureChampInteger>(s, true, "GENREDESTINATAIRE");
  auto* categorie = AjouterColonne<TStructureChampInteger>(s, true, "CATEGORIE");
  auto* libelle = AjouterColonne<TStructureChampChaine>(s, true, "LIBELLE", 20);
  AjouterColonne<TStructureChampChaine>(s, false, "TEXTE", 160);
  AjouterColonne<TStructureChampBoolean>(s, false, "ESTDEFAUT");
  // The SQL index takes the same three fields as the table's own index, but in the order kind,
  // label, category instead of kind, category, label.
  return FermerTableSQL(s, "IX_VLT_SMSTYPE", {genre, libelle, categorie});
}

VT_LIGNE_SQL(TNetSMSType, TypeSMSTypeStocke, m) {
  ValeurEntier(ligne, "GENREDESTINATAIRE", m.GenreDestinataire);
  ValeurEntier(ligne, "CATEGORIE", m.Categorie);
  ValeurTexte(ligne, "LIBELLE", m.Libelle);
  ValeurTexte(ligne, "TEXTE", m.Texte);
  // The stored flag is a byte; any non-zero value is exported as true.
  ValeurBooleen(ligne, "ESTDEFAUT", m.EstDefaut != 0);
}

// ---- SMS ---------------------------------------------------------------------------

VT_VIDER_AVEC_VERIFICATEURS(TNetSMS, TNetXiVT, TVerificateurSMSTypeDeSMS, TVerificateurDestinataireDeSMS)

bool TNetSMS::StructureSQL(TStructureTable& s) {
  // The text widths 15, 20, 100 and 160 repeat the capacities of the record's short strings.
  // Widening a string in the record means widening its column here too.
  OuvrirTableSQL(s, "VLT_SMS");
  auto* vdsmid = AjouterColonne<TStructureChampChaine>(s, true, "VDSMID", 15);
  AjouterColonne<TStructureChampDate>(s, false, "DATEENVOI");
  AjouterColonne<TStructureChampInteger>(s, false, "GENREDESTINATAIRE");
  AjouterColonne<TStructureChampReference>(s, true, "IDENTDESTINATAIRE");
  // This column is kept in a variable because the foreign key below is attached to it. The
  // recipient gets no such key: its table depends on the kind held in each row.
  auto* modele = AjouterColonne<TStructureChampReference>(s, true, "IDENTSMSTYPE");
  AjouterColonne<TStructureChampChaine>(s, false, "TELEPHONE", 20);
  AjouterColonne<TStructureChampInteger>(s, false, "CODESTATUT");
  AjouterColonne<TStructureChampChaine>(s, false, "ERREUR", 100);
  AjouterColonne<TStructureChampDouble>(s, false, "COUT");
  AjouterColonne<TStructureChampChaine>(s, false, "TEXTE", 160);
  AjouterCleEtrangere(s, "FK_SMSSMSType", modele, "SMSTYPE");
  return FermerTableSQL(s, "IX_VLT_SMS", {vdsmid});
}

// The row is built from the stored record, so the two references go out as identifiers, not as
// in-memory record numbers. Names must match the columns declared above.
VT_LIGNE_SQL(TNetSMS, TypeSMSStocke, m) {
  ValeurTexte(ligne, "VDSMID", m.VDSMID);
  ValeurReel(ligne, "DATEENVOI", m.DateEnvoi);
  ValeurEntier(ligne, "GENREDESTINATAIRE", m.GenreDestinataire);
  ValeurCardinal(ligne, "IDENTDESTINATAIRE", m.IdentDestinataire);
  ValeurCardinal(ligne, "IDENTSMSTYPE", m.IdentSMSType);
  ValeurTexte(ligne, "TELEPHONE", m.Telephone);
  ValeurEntier(ligne, "CODESTATUT", m.CodeStatut);
  ValeurTexte(ligne, "ERREUR", m.Erreur);
  ValeurReel(ligne, "COUT", m.Cout);
  ValeurTexte(ligne, "TEXTE", m.Texte);
}

namespace {
// Gives null when the table being verified is not the SMS table, which the caller takes as nothing
// to check.
const TypeSMSXi* SMSVerifie(const TVerificationArticle& v) {
  return dynamic_cast<TNetSMS*>(v.Table) ? static_cast<const TypeSMSXi*>(v.Table->Xi()) : nullptr;
}
}  // namespace

// Correcting a lost template sets SMSType to 0. The recipient check below passes over such a
// record, so an SMS corrected here first is not reported there for a missing recipient.
VT_VERIFIER_LIEN_FACULTATIF(TVerificateurSMSTypeDeSMS, TNetSMS, &TypeSMSXi::SMSType, "SMSTYPE", SupSMS_RS_SMSType)

void TVerificateurSMSTypeDeSMS::CorrigerArticle(void* xi) { static_cast<TypeSMSXi*>(xi)->SMSType = 0; }

IPtr<IResultat> TVerificateurDestinataireDeSMS::VerifierArticle(TOptionsVerificationArticle*) {
  const TypeSMSXi* s = SMSVerifie(*this);
  // Only an SMS made from a template answers for its recipient.
  if (!s || ChampDe(*s, &TypeSMSXi::SMSType) == 0) return nullptr;
  return ExigerDestinataireVivant(*this, *s, SupSMS_RS_Destinataire);
}

void TNetSMS::DeclarerIndex() {
  auto* s = static_cast<TypeSMSXi*>(Xi());
  DeclarerIndexChamps(Xi(), IndexSMSVDSMID, true, {ChampTexte(s->VDSMID)});
  // The kind is part of the key because a record number alone is ambiguous: resource 7 and student
  // 7 are different recipients.
  DeclarerIndexChamps(Xi(), IndexSMSDestinataire, false,
                      {{&s->GenreDestinataire, 4, ComparerInteger}, ChampCardinal(s->Destinataire)});
  DeclarerIndexChamps(Xi(), IndexSMSSMSType, false, {ChampCardinal(s->SMSType)});
}

IPtr<IResultat> TNetSMS::EnregistrementVersXi(const void* stocke, void* xi, uint8_t) {
  return StockeVersXi<TypeSMSStocke, TypeSMSXi>(stocke, xi, [this](const auto& s, auto& m, IPtr<IResultat>& erreur) {
    // The kind selects the table in which the identifier is looked up, so the same identifier
    // resolves differently for a resource and a student.
    m.Destinataire = ReferenceVersNumero(this, TableDestinataire(s.GenreDestinataire), s.IdentDestinataire, erreur);
    m.SMSType = ReferenceVersNumero(this, "SMSTYPE", s.IdentSMSType, erreur);
  });
}

IPtr<IResultat> TNetSMS::XiVersEnregistrement(const void* xi, void* stocke, uint32_t, bool) {
  return XiVersStocke<TypeSMSXi, TypeSMSStocke>(xi, stocke, [this](const auto& m, auto& s, IPtr<IResultat>& erreur) {
    // The kind is read from the source record m, so this line does not depend on what has already
    // been copied into s.
    s.IdentDestinataire = ReferenceVersIdent(this, TableDestinataire(m.GenreDestinataire), m.Destinataire, erreur);
    s.IdentSMSType = ReferenceVersIdent(this, "SMSTYPE", m.SMSType, erreur);
  });
}

void EnregistrerTablesSMS() {
  EnregistrerClasseTable("SMSTYPE", TNetSMSType::ReferenceClasse(), &XiSMSType);
  EnregistrerClasseTable("SMS", TNetSMS::ReferenceClasse(), &XiSMS);
}

// ---- Routines ----------------------------------------------------------------------

void InitialiserSMSType(TypeSMSTypeXi& modele) { modele = TypeSMSTypeXi{}; }

void InitialiserSMS(TypeSMSXi& sms) {
  sms = TypeSMSXi{};
  sms.CodeStatut = -1;
}

bool LireSMSType(uint32_t numero, TypeSMSTypeXi& modele) {
  return LireEnregistrement(XiSMSType, numero, &modele, sizeof modele);
}

bool LireSMS(uint32_t numero, TypeSMSXi& sms) { return LireEnregistrement(XiSMS, numero, &sms, sizeof sms); }

TCardinalDynArray SMSDuModele(uint32_t modele) {
  // The index and the member pointer must designate the same field, SMSType.
  return ListerParReference(XiSMS, IndexSMSSMSType, &TypeSMSXi::SMSType, modele);
}

TCardinalDynArray SMSDuDestinataire(int32_t genre, uint32_t destinataire) {
  return ListerParDestinataire<TypeSMSXi>(XiSMS, IndexSMSDestinataire, genre, destinataire);
}

}  // namespace vt
