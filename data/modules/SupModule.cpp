/*
 * Manages three linked tables: modules, the links between a cursus and its modules, and the
 * personalisations that tie a resource and an apport to an optional calendar and period. On
 * reading, references become record numbers of the other tables, which must therefore be loaded
 * first; the verifiers later check them and correct through services. The listing routines share
 * Ajouter, which walks an index, and the cursus link walks share Parcourir, which makes each
 * listed record current before calling the routine. A routine that returns true stops the walk.
 * Every table has one current record, so code that moves it holds a TPositionXi.
 */
#include "data/modules/SupModule.h"

#include <algorithm>

#include "data/apports/SupApportMatiere.h"
#include "data/commun/CopieChamps.h"
#include "data/commun/CorpsLiens.h"
#include "data/commun/CorpsTable.h"
#include "data/commun/DeclarationDansBase.h"
#include "data/commun/LectureAncienne.h"
#include "data/commun/LigneSQL.h"
#include "data/commun/RoutinesTable.h"
#include "data/commun/TablesLiens.h"
#include "data/ressources/AccesRessources.h"
#include "data/typologies/SupTypologieCours.h"
#include "database/bases/NetBase.h"
#include "database/bases/NetBaseApplication.h"
#include "foundation/text/ComparaisonsCles.h"
#include "foundation/text/Format.h"
#include "services/traitements/TraitementsVT_Curriculum.h"

namespace vt {

// Each handle is registered by its Declarer function below and is null until then; the routines
// test it or go through a helper that does.
void* XiModule = nullptr;
void* XiRelationCursusModule = nullptr;
void* XiRelationApportPeriode = nullptr;

namespace {

// The records of index k whose first key field equals the value, appended.
template <class X>
uint32_t Ajouter(void* xi, int32_t index, uint32_t X::*champ, uint32_t valeur, TCardinalDynArray& numeros) {
  // The other key fields stay 0, the lowest value, so the cursor starts at the head of the block
  // and the loop stops at the first record with another value. In (4, 1), (4, 3), (5, 1), the
  // value 4 yields two records. This holds only if champ is the first key of the index. The list
  // is not cleared here.
  if (!xi) return 0;
  uint32_t nombre = 0;
  X cle{}, r{};
  cle.*champ = valeur;
  TypeCurseurXi curseur;
  XiCurseurChercher(curseur, xi, index, &cle);
  while (XiCurseurSuivantLire(curseur, &r) && r.*champ == valeur) {
    numeros.push_back(curseur.article);
    ++nombre;
  }
  return nombre;
}

// The target table is sought in the base of the referring table, not in the current base, so a
// base can be converted without being the current one.
uint32_t PositionEnNumero(TNetXi* referencante, const char* nom, uint32_t position) {
  return NumeroDePosition(TableDeBase(referencante->Base(), nom), position, referencante);
}

// Each record of the list made current in turn; a record gone meanwhile is skipped.
bool Parcourir(void* xi, const TCardinalDynArray& numeros, const std::function<bool()>& routine) {
  // The numbers were collected beforehand, so the routine may modify the table without upsetting
  // an open cursor. The result is true when the routine stopped the walk, false when the list ran
  // out.
  for (uint32_t n : numeros)
    if (XiExiste(xi, n) && XiLire(xi, n) && routine()) return true;
  return false;
}
}  // namespace

// ---- Modules ------------------------------------------------------------------------------

VT_DEFINIR_TABLE_LECTEURS(TNetModule, {{6, 0, 99}, &ClasseLecteur<TNetModuleAvant7_0_0>})

void TNetModule::DeclarerIndex() {
  TypeModuleXi& m = ModuleCourant();
  // Label and code form a unique pair, declared in both orders to serve either sort.
  DeclarerIndexChamps(Xi(), IndexModuleLibelleCode, true, {ChampTexte(m.Libelle), ChampTexte(m.Code)});
  DeclarerIndexChamps(Xi(), IndexModuleCodeLibelle, true, {ChampTexte(m.Code), ChampTexte(m.Libelle)});
  // The descending flag puts the selected modules ahead of the others, by label within each group;
  // ChercherModuleParLibelle depends on it.
  DeclarerIndexChamps(Xi(), IndexModuleSelection, false,
                      {{&m.Selection, 1, ComparerByteDecroissant}, ChampTexte(m.Libelle)});
}

namespace {
// The fields the stored and the in-memory module share, copied either way.
VT_CHAMPS_COMMUNS(CopierChampsModule, Ident, Libelle, Code)
}  // namespace

// The selection lives in memory only, so a module read from a file starts unselected.
IPtr<IResultat> TNetModule::EnregistrementVersXi(const void* stocke, void* xi, uint8_t) {
  auto& m = *static_cast<TypeModuleXi*>(xi);
  CopierChampsModule(*static_cast<const TypeModuleStocke*>(stocke), m);
  m.Selection = 0;
  return nullptr;
}

IPtr<IResultat> TNetModule::XiVersEnregistrement(const void* xi, void* stocke, uint32_t, bool) {
  auto& s = *static_cast<TypeModuleStocke*>(stocke);
  CopierChampsModule(*static_cast<const TypeModuleXi*>(xi), s);
  // Set explicitly because the copied list does not cover this field, which would otherwise keep
  // whatever the buffer held.
  s.Inutilise = 0;
  return nullptr;
}

VT_DEFINIR_SQL_LIBELLE_CODE(TNetModule, TypeModuleStocke, "VLT_MODULE", "IX_VLT_MODULE", Libelle, Code)

IPtr<IResultat> TNetModuleAvant7_0_0::EnregistrementVersXi(const void* stocke, void* xi, uint8_t) {
  // The old record has no identifier, so a new one is drawn. It is two packed strings, length byte
  // included: 31 bytes of label from 0, then 21 bytes of code from 31.
  auto& m = ArticleNeuf<TypeModuleXi>(xi, NouvelIdent());
  ChaineDepuisOctets(m.Libelle, stocke, 0, 31);
  ChaineDepuisOctets(m.Code, stocke, 31, 21);
  m.Selection = 0;
  return nullptr;
}

// ---- Cursus links -------------------------------------------------------------------------

VT_DEFINIR_TABLE_LECTEURS(TNetRelationCursusModule, {{6, 0, 99}, &ClasseLecteur<TNetRelationCursusModuleAvant7_0_0>})

void TNetRelationCursusModule::DeclarerIndex() {
  TypeRelationCursusModuleXi& r = RelationCursusModuleCourante();
  // The two orders serve the two directions of the link: the modules of a cursus here, the cursus
  // of a module below. Each is unique, so a module is linked once at most to a given cursus.
  DeclarerIndexChamps(Xi(), IndexRelationCursusModule, true, {ChampCardinal(r.Cursus), ChampCardinal(r.Module)});
  DeclarerIndexChamps(Xi(), IndexRelationModuleCursus, true, {ChampCardinal(r.Module), ChampCardinal(r.Cursus)});
}

VT_VIDER_AVEC_VERIFICATEURS(TNetRelationCursusModule, TNetXiVT,
                            TVerificateurCursusRelationCursusModule, TVerificateurModuleRelationCursusModule)

VT_LIEN_DEUX_REFERENCES(RelationCursusModule, ReferencesVersXi, ReferencesVersStocke,
                        "VLT_RELATIONCURSUSMODULE", "PK_VLT_RELATIONCURSUSMODULE", "IX_VLT_RELATIONCURSUSMODULE",
                        (IdentCursus, Cursus, "CURSUS", "IDENTCURSUS", "FK_RELATIONCURSUSMODULECURSUS"),
                        (IdentModule, Module, "MODULE", "IDENTMODULE", "FK_RELATIONCURSUSMODULEMODULE"))

IPtr<IResultat> TNetRelationCursusModuleAvant7_0_0::EnregistrementVersXi(const void* stocke, void* xi, uint8_t) {
  // The old record is two 32-bit file positions, the cursus at 0 and the module at 4. One that
  // cannot be translated gives 0, and the first such position is reported.
  auto& r = ArticleNeuf<TypeRelationCursusModuleXi>(xi, NouvelIdent());
  r.Cursus = PositionEnNumero(this, "CURSUS", MotDepuisOctets(stocke, 0));
  r.Module = PositionEnNumero(this, "MODULE", MotDepuisOctets(stocke, 4));
  return ErreurPremierePositionInconnue(*this,
                                        {{r.Cursus, MotDepuisOctets(stocke, 0)}, {r.Module, MotDepuisOctets(stocke, 4)}});
}

// ---- Personalisations ---------------------------------------------------------------------

VT_DEFINIR_TABLE_LECTEURS(TNetRelationApportPeriode, {{6, 0, 99}, &ClasseLecteur<TNetRelationApportPeriodeAvant7_0_0>})

void TNetRelationApportPeriode::DeclarerIndex() {
  TypeRelationApportPeriodeXi& r = RelationApportPeriodeCourante();
  // Unique, so a resource has at most one personalisation for a given apport;
  // ChercherPersonnalisation and NumeroPersonnalisation rely on it. An apport or a calendar may
  // occur in many records, so the next two indexes are not unique.
  DeclarerIndexChamps(Xi(), IndexPersonnalisationRessourceApport, true,
                      {ChampCardinal(r.Ressource), ChampCardinal(r.Apport)});
  DeclarerIndexChamps(Xi(), IndexPersonnalisationApport, false, {ChampCardinal(r.Apport)});
  DeclarerIndexChamps(Xi(), IndexPersonnalisationCalendrier, false, {ChampCardinal(r.Calendrier)});
}

VT_VIDER_AVEC_VERIFICATEURS(TNetRelationApportPeriode, TNetXiVT,
                            TVerificateurRessourceRelationApportPeriode,
                            TVerificateurApportMatiereRelationApportPeriode,
                            TVerificateurCalendrierRelationApportPeriode, TVerificateurCocheRelationApportPeriode)

namespace {
using TypeReferenceApportPeriode = TypeReferenceLien<TypeRelationApportPeriodeStocke, TypeRelationApportPeriodeXi>;
// One list drives both reading and writing, so a reference added here is converted in both
// directions.
constexpr TypeReferenceApportPeriode ReferencesApportPeriode[] = {
    {&TypeRelationApportPeriodeStocke::IdentRessource, &TypeRelationApportPeriodeXi::Ressource, "RESSOURCE"},
    {&TypeRelationApportPeriodeStocke::IdentApportMatiere, &TypeRelationApportPeriodeXi::Apport, "APPORTMATIERE"},
    // A calendar gone or none becomes none, without an error.
    {&TypeRelationApportPeriodeStocke::IdentCalendrier, &TypeRelationApportPeriodeXi::Calendrier, "CALENDRIER",
     TypeAbsenceReference::Toleree}};
}  // namespace

IPtr<IResultat> TNetRelationApportPeriode::EnregistrementVersXi(const void* stocke, void* xi, uint8_t) {
  // The period belongs to the calendar and means nothing without it. The test is on the converted
  // reference: a calendar that no longer exists has already become 0, and its period goes with it.
  return ReferencesVersXi(this, stocke, xi, ReferencesApportPeriode, [](const auto& s, auto& r) {
    r.Periode = r.Calendrier ? s.IdentPeriode : 0;
    r.EstCoche = s.EstCoche;
  });
}

IPtr<IResultat> TNetRelationApportPeriode::XiVersEnregistrement(const void* xi, void* stocke, uint32_t, bool) {
  // Tests the stored calendar, not the one in memory: a calendar lost during the conversion must
  // not leave its period behind in the file.
  return ReferencesVersStocke(this, xi, stocke, ReferencesApportPeriode, [](const auto& r, auto& s) {
    s.IdentPeriode = s.IdentCalendrier ? r.Periode : 0;
    s.EstCoche = r.EstCoche;
  });
}

// The columns carry the names used by the SQL line below. The index takes resource then apport,
// the same pair as the unique index in memory.
bool TNetRelationApportPeriode::StructureSQL(TStructureTable& s) {
  OuvrirTableSQL(s, "VLT_RELATIONAPPORTPERIODE");
  auto* ressource = AjouterColonne<TStructureChampReference>(s, true, "IDENTRESSOURCE");
  auto* apport = AjouterColonne<TStructureChampReference>(s, true, "IDENTAPPORTMATIERE");
  auto* calendrier = AjouterColonne<TStructureChampReference>(s, false, "IDENTCALENDRIER");
  AjouterColonne<TStructureChampCardinal>(s, false, "IDENTPERIODE");
  AjouterColonne<TStructureChampBoolean>(s, false, "ESTCOCHE");
  AjouterCleEtrangere(s, "FK_RELATIONAPPORTPERIODERESS", ressource, "RESSOURCE");
  AjouterCleEtrangere(s, "FK_RELATIONAPPORTPERIODEMAT", apport, "APPORTMATIERE");
  AjouterCleEtrangere(s, "FK_RELATIONAPPORTPERIODECALEN", calendrier, "CALENDRIER");
  return FermerTableSQL(s, "IX_VLT_RELATIONAPPORTPERIODE", {ressource, apport});
}

VT_LIGNE_SQL(TNetRelationApportPeriode, TypeRelationApportPeriodeStocke, r) {
  ValeurCardinal(ligne, "IDENTRESSOURCE", r.IdentRessource);
  ValeurCardinal(ligne, "IDENTAPPORTMATIERE", r.IdentApportMatiere);
  ValeurCardinal(ligne, "IDENTCALENDRIER", r.IdentCalendrier);
  ValeurCardinal(ligne, "IDENTPERIODE", r.IdentPeriode);
  ValeurBooleen(ligne, "ESTCOCHE", r.EstCoche != 0);
}

IPtr<IResultat> TNetRelationApportPeriodeAvant7_0_0::EnregistrementVersXi(const void* stocke, void* xi, uint8_t) {
  // The old record is four 32-bit words (resource, apport, calendar, period), then the tick at
  // byte 16.
  const auto* o = static_cast<const uint8_t*>(stocke);
  auto& r = *static_cast<TypeRelationApportPeriodeXi*>(xi);
  r.Ident = NouvelIdent();
  r.Ressource = PositionEnNumero(this, "RESSOURCE", MotDepuisOctets(o, 0));
  r.Apport = PositionEnNumero(this, "APPORTMATIERE", MotDepuisOctets(o, 4));
  const uint32_t calendrier = MotDepuisOctets(o, 8);
  // Position 0 means no calendar and is not looked up; otherwise it would pass for an unknown
  // position.
  r.Calendrier = calendrier ? PositionEnNumero(this, "CALENDRIER", calendrier) : 0;
  r.Periode = r.Calendrier ? MotDepuisOctets(o, 12) : 0;
  r.EstCoche = o[16];
  // Stricter than the present layout: a calendar that was named but cannot be found is an error
  // here, while an absent one is accepted.
  if (r.Ressource && r.Apport && (calendrier == 0 || r.Calendrier)) return nullptr;
  return ErreurPositionInconnue(*this, MotDepuisOctets(o, r.Ressource ? 4 : 0));
}

// ---- Verifiers ----------------------------------------------------------------------------

namespace {
// This helper and the next return a reference into the table's current record, so what it shows
// changes as soon as another record is read.
const TypeRelationCursusModuleXi& LienVerifie(const TVerificationArticle& v) {
  return *static_cast<const TypeRelationCursusModuleXi*>(v.Table->Xi());
}
const TypeRelationApportPeriodeXi& PersonnalisationVerifiee(const TVerificationArticle& v) {
  return *static_cast<const TypeRelationApportPeriodeXi*>(v.Table->Xi());
}
// A table missing from the verified base counts as a missing record, so the reference is reported.
bool ReferenceModuleExiste(const TVerificationArticle& v, const char* table, uint32_t numero) {
  TNetXi* t = TableDeBase(v.Base(), table);
  return t && t->ArticleExiste(numero);
}
// Nothing when record `numero` of `table` exists; else the verifier's
// error: the text, then the number.
IPtr<IResultat> ReferenceVerifiee(const TVerificationArticle& v, const char* table, uint32_t numero,
                                  const TChaineRessource& texte) {
  if (ReferenceModuleExiste(v, table, numero)) return nullptr;
  return v.CreerErreur(texte.Texte() + std::to_string(numero));
}
// The correction is the service's: the verification of the article ends.
IPtr<IResultat> CorrigerPar(bool fait, const TVerificationArticle& v, TOptionsVerificationArticle* options,
                            bool reverifier) {
  // The article is verified again only after a successful repair that keeps the record. A failed
  // repair, or a deletion, ends the verification, which also keeps a failure from being retried. A
  // message is returned in both cases, so a non-null result does not mean failure.
  if (reverifier && fait)
    options->Continuer = true;
  else
    options->Arret = true;
  return v.CreerErreur(fait ? VerificationArticle_RS_ModificationEffectuee.Texte()
                            : VerificationArticle_RS_ModificationImpossible.Texte());
}
}  // namespace

IPtr<IResultat> TVerificateurCursusRelationCursusModule::VerifierArticle(TOptionsVerificationArticle*) {
  return ReferenceVerifiee(*this, "CURSUS", LienVerifie(*this).Cursus, SupRelationCursusModule_RS_Cursus);
}

IPtr<IResultat> TVerificateurModuleRelationCursusModule::VerifierArticle(TOptionsVerificationArticle*) {
  return ReferenceVerifiee(*this, "MODULE", LienVerifie(*this).Module, SupRelationCursusModule_RS_Module);
}

IPtr<IResultat> TVerificateurRessourceRelationApportPeriode::VerifierArticle(TOptionsVerificationArticle*) {
  // Two conditions are checked and their errors chained, so one pass can report both: the resource
  // must exist, and it must be a Classe, a TD or an Option.
  const uint32_t ressource = PersonnalisationVerifiee(*this).Ressource;
  IPtr<IResultat> erreur;
  const bool existe = ReferenceModuleExiste(*this, "RESSOURCE", ressource);
  if (!existe)
    ChainerSous(NouvelleErreur(SupRelationApportPeriode_RS_Ressource.Texte() + std::to_string(ressource)).get(), erreur,
                ClassName());
  // The kind is not asked for a missing resource; Professeur stands in, which the next test
  // refuses, so a missing resource also brings the error on the kind.
  const TypeGenreRessource genre = existe ? TRessource::Genre(ressource) : TypeGenreRessource::Professeur;
  if (genre != TypeGenreRessource::Classe && genre != TypeGenreRessource::TD && genre != TypeGenreRessource::Option)
    ChainerSous(NouvelleErreur(SupRelationApportPeriode_RS_GenreRessource.Texte()).get(), erreur, ClassName());
  return erreur;
}
IPtr<IResultat> TVerificateurRessourceRelationApportPeriode::Corriger(TOptionsVerificationArticle* options) {
  // The personalisation cannot stand without a valid resource and is removed; with no record left,
  // no second verification is asked.
  return CorrigerPar(SupprimerPersonnalisationCursusCourante(), *this, options, false);
}

IPtr<IResultat> TVerificateurApportMatiereRelationApportPeriode::VerifierArticle(TOptionsVerificationArticle*) {
  return ReferenceVerifiee(*this, "APPORTMATIERE", PersonnalisationVerifiee(*this).Apport,
                           SupRelationApportPeriode_RS_Apport);
}
IPtr<IResultat> TVerificateurApportMatiereRelationApportPeriode::Corriger(TOptionsVerificationArticle* options) {
  // Same outcome as for the resource: the record goes and the verification ends.
  return CorrigerPar(SupprimerPersonnalisationCursusCourante(), *this, options, false);
}

IPtr<IResultat> TVerificateurCalendrierRelationApportPeriode::VerifierArticle(TOptionsVerificationArticle*) {
  const uint32_t calendrier = PersonnalisationVerifiee(*this).Calendrier;
  // The calendar is optional, and 0 means none.
  if (calendrier == 0) return nullptr;
  return ReferenceVerifiee(*this, "CALENDRIER", calendrier, SupRelationApportPeriode_RS_Calendrier);
}
IPtr<IResultat> TVerificateurCalendrierRelationApportPeriode::Corriger(TOptionsVerificationArticle* options) {
  // Only the calendar is cleared. The record stays, so it is verified again with its new content.
  return CorrigerPar(MettreA0CalendrierPersonnalisationCursusCourante(), *this, options, true);
}

IPtr<IResultat> TVerificateurCocheRelationApportPeriode::VerifierArticle(TOptionsVerificationArticle*) {
  const TypeRelationApportPeriodeXi& p = PersonnalisationVerifiee(*this);
  // Without the tick there is nothing to check. With it, the resource must be a TD or an Option
  // and the typology of the apport must have the matching structure: a TD with an apport of
  // structure ST_Option is refused.
  if (!p.EstCoche) return nullptr;
  const TypeGenreRessource genre = TRessource::Genre(p.Ressource);
  if (genre != TypeGenreRessource::TD && genre != TypeGenreRessource::Option)
    return CreerErreur(SupRelationApportPeriode_RS_Genre.Texte());
  const TypeStructureTypologie attendue =
      genre == TypeGenreRessource::TD ? TypeStructureTypologie::ST_Td : TypeStructureTypologie::ST_Option;
  if (StructureDeTypologie(TypeApport(p.Apport)) == attendue) return nullptr;
  return CreerErreur(SupRelationApportPeriode_RS_Structure.Texte());
}
IPtr<IResultat> TVerificateurCocheRelationApportPeriode::Corriger(TOptionsVerificationArticle* options) {
  // A copy, not a reference: the pair must stay the same while the service works on the table.
  const TypeRelationApportPeriodeXi p = PersonnalisationVerifiee(*this);
  return CorrigerPar(CreerOuModifierCochePersonnalisationCursus(p.Ressource, p.Apport, false), *this, options, true);
}

// The name is the one other tables use with TableDeBase to resolve their references ("MODULE" in
// the cursus links), so the two must stay identical. This holds for the two tables below as well.
TNetModule* DeclarerTableModules(TNetBase* base, const TypeVersion& version) {
  return EnregistrerTableDe<TNetModule>(base, version, XiModule, ".MDL", "MODULE");
}
TNetRelationCursusModule* DeclarerTableRelationsCursusModule(TNetBase* base, const TypeVersion& version) {
  return EnregistrerTableDe<TNetRelationCursusModule>(base, version, XiRelationCursusModule, ".RCM",
                                                      "RELATIONCURSUSMODULE");
}
TNetRelationApportPeriode* DeclarerTableRelationsApportPeriode(TNetBase* base, const TypeVersion& version) {
  return EnregistrerTableDe<TNetRelationApportPeriode>(base, version, XiRelationApportPeriode, ".RAP",
                                                       "RELATIONAPPORTPERIODE");
}

// ---- Routines: modules ------------------------------------------------------------------------

void InitialiserModule(TypeModuleXi& module) {
  // A new module starts selected, unlike one read from a file.
  module = TypeModuleXi{};
  module.Selection = 1;
}
VT_DEFINIR_ROUTINES_POSITION(Module, XiModule)

bool ModuleDansUnCursus(uint32_t module) {
  // Answers by listing the links; the list is discarded.
  TCardinalDynArray liens;
  return ListerRelationsDuModule(module, liens) > 0;
}

// An approximate search: it stops on the first entry not below the label in the selection order.
// With "Algèbre" and "Chimie" selected, "B" lands on "Chimie". Past the end it takes the last
// entry. The result is true on every path, even without a table, so it does not say whether the
// label exists.
bool ChercherModuleParLibelle(const std::string& libelle) {
  if (!XiModule) return true;
  TypeModuleXi cle{}, trouve{};
  cle.Selection = 1;
  cle.Libelle.Definir(libelle);
  ModuleCourant().Selection = 1;
  ModuleCourant().Libelle = cle.Libelle;
  const uint32_t numero = PremierNonInferieur(XiModule, IndexModuleSelection, &cle, &trouve);
  if (numero != 0)
    XiLire(XiModule, numero);
  else
    XiDernier(XiModule, IndexModuleSelection);
  return true;
}

// The exact counterpart of ChercherModuleParLibelle: false when no module has this very label and
// code. It overwrites both fields of the current record to form the key.
bool ChercherModuleParLibelleEtCode(const std::string& code, const std::string& libelle) {
  if (!XiModule) return false;
  ModuleCourant().Libelle.Definir(libelle);
  ModuleCourant().Code.Definir(code);
  return ChercherExact(XiModule, IndexModuleLibelleCode);
}

// Appends to the caller's list without clearing it. The result is the number of links of this
// cursus, not the size of the list.
uint32_t ListerModulesDuCursus(uint32_t cursus, TCardinalDynArray& modules) {
  TCardinalDynArray liens;
  Ajouter(XiRelationCursusModule, IndexRelationCursusModule, &TypeRelationCursusModuleXi::Cursus, cursus, liens);
  TypeRelationCursusModuleXi r;
  for (uint32_t n : liens)
    if (XiLireDans(XiRelationCursusModule, n, &r)) modules.push_back(r.Module);
  return uint32_t(liens.size());
}

bool ParcourirModules(const std::function<bool()>& routine) {
  return ParcourirTable(XiModule, IndexModuleLibelleCode, [&](void*) { return routine(); }, nullptr);
}

// Adds up the apports attached to the current module: 4 and 6 give 10. The inner routine returns
// false so that the walk goes through them all.
int32_t VolumeModuleCourant() {
  if (!XiModule) return 0;
  int32_t volume = 0;
  ParcourirApportsDeLElement(XiArticleCourant(XiModule), GA_ApportModule, [&] {
    volume += ApportMatiereCourant().Apport;
    return false;
  });
  return volume;
}

namespace {
// A local static is built on first use, so the text function can be installed during start-up
// whatever the order in which files are initialised.
std::function<std::string(uint32_t, int32_t)>& TexteAffichage() {
  static std::function<std::string(uint32_t, int32_t)> texte;
  return texte;
}
}  // namespace

// Replaces the function installed before; an empty one brings back the plain label.
void InstallerTexteAffichageModule(std::function<std::string(uint32_t module, int32_t variante)> texte) {
  TexteAffichage() = std::move(texte);
}

std::string TexteAffichageModule(uint32_t module, int32_t variante) {
  return TexteAffichage() ? TexteAffichage()(module, variante) : LibelleModule(module);
}

// A module that cannot be read gives an empty text, as does CodeModule.
std::string LibelleModule(uint32_t module) {
  TypeModuleXi m;
  return LireEnregistrement(XiModule, module, &m, sizeof m) ? m.Libelle.Texte() : std::string();
}
std::string CodeModule(uint32_t module) {
  TypeModuleXi m;
  return LireEnregistrement(XiModule, module, &m, sizeof m) ? m.Code.Texte() : std::string();
}

// ---- Routines: cursus links ---------------------------------------------------------------

void InitialiserRelationCursusModule(TypeRelationCursusModuleXi& relation) { relation = TypeRelationCursusModuleXi{}; }

// The index starts with the module, so the module is passed before the cursus, the reverse of this
// routine's own parameters. A numero of 0 means no link.
bool NumeroRelationCursusModule(uint32_t cursus, uint32_t module, uint32_t& numero) {
  numero = ArticleDeDeuxValeurs(XiRelationCursusModule, IndexRelationModuleCursus, &TypeRelationCursusModuleXi::Module,
                                module, &TypeRelationCursusModuleXi::Cursus, cursus);
  return numero != 0;
}

uint32_t ListerRelationsDuModule(uint32_t module, TCardinalDynArray& relations) {
  relations.clear();
  return Ajouter(XiRelationCursusModule, IndexRelationModuleCursus, &TypeRelationCursusModuleXi::Module, module,
                 relations);
}

// Unlike ListerRelationsDuModule, this appends without clearing: pass an empty list to get this
// cursus alone.
uint32_t ListerRelationsDuCursus(uint32_t cursus, TCardinalDynArray& relations) {
  return Ajouter(XiRelationCursusModule, IndexRelationCursusModule, &TypeRelationCursusModuleXi::Cursus, cursus,
                 relations);
}

// The routine finds the link current, not the module; it reads the module number from
// RelationCursusModuleCourante().
bool ParcourirModulesDuCursus(uint32_t cursus, const std::function<bool()>& routine) {
  if (!XiRelationCursusModule) return false;
  TPositionXi position(XiRelationCursusModule);
  TCardinalDynArray liens;
  ListerRelationsDuCursus(cursus, liens);
  return Parcourir(XiRelationCursusModule, liens, routine);
}

bool ParcourirModulesDuCursusCourant(const std::function<bool()>& routine) {
  // No handle exists here for the cursus table, so it is looked up in the current base. Without it
  // there is no current cursus and the walk does not start.
  void* cursus = TableDeBase(BaseCourante(), "CURSUS") ? TableDeBase(BaseCourante(), "CURSUS")->Xi() : nullptr;
  if (!cursus) return false;
  TPositionXi position(cursus);
  return ParcourirModulesDuCursus(XiArticleCourant(cursus), routine);
}

bool ParcourirCursusDuModuleCourant(const std::function<bool()>& routine) {
  if (!XiModule || !XiRelationCursusModule) return false;
  // Both positions are held, as the routine may move the current module as well as the current
  // link.
  TPositionXi module(XiModule), position(XiRelationCursusModule);
  TCardinalDynArray liens;
  ListerRelationsDuModule(XiArticleCourant(XiModule), liens);
  return Parcourir(XiRelationCursusModule, liens, routine);
}

int32_t NombreModulesDuCursusCourant() {
  int32_t nombre = 0;
  // Returning false keeps the walk going, so every link is counted; without a cursus table the
  // count stays 0.
  ParcourirModulesDuCursusCourant([&] {
    ++nombre;
    return false;
  });
  return nombre;
}

// ---- Routines: personalisations ---------------------------------------------------------------

void InitialiserRelationApportPeriode(TypeRelationApportPeriodeXi& relation) {
  relation = TypeRelationApportPeriodeXi{};
}

// Overwrites the resource and apport of the current record to form the key; NumeroPersonnalisation
// gives a number instead, 0 when the pair has none.
bool ChercherPersonnalisation(uint32_t ressource, uint32_t apport) {
  if (!XiRelationApportPeriode) return false;
  RelationApportPeriodeCourante().Ressource = ressource;
  RelationApportPeriodeCourante().Apport = apport;
  return ChercherExact(XiRelationApportPeriode, IndexPersonnalisationRessourceApport);
}

uint32_t NumeroPersonnalisation(uint32_t ressource, uint32_t apport) {
  return ArticleDeDeuxValeurs(XiRelationApportPeriode, IndexPersonnalisationRessourceApport,
                              &TypeRelationApportPeriodeXi::Ressource, ressource, &TypeRelationApportPeriodeXi::Apport,
                              apport);
}

uint32_t ListerPersonnalisationsDeLApport(uint32_t apport, TCardinalDynArray& relations) {
  relations.clear();
  return Ajouter(XiRelationApportPeriode, IndexPersonnalisationApport, &TypeRelationApportPeriodeXi::Apport, apport,
                 relations);
}
// A calendar of 0 lists the personalisations that have none, since 0 is indexed like any other
// value.
uint32_t ListerPersonnalisationsDuCalendrier(uint32_t calendrier, TCardinalDynArray& relations) {
  relations.clear();
  return Ajouter(XiRelationApportPeriode, IndexPersonnalisationCalendrier, &TypeRelationApportPeriodeXi::Calendrier,
                 calendrier, relations);
}
// Needs no index of its own: the resource is the first key of the unique pair, so its records are
// adjacent and come out in order of apport.
uint32_t ListerPersonnalisationsDeLaRessource(uint32_t ressource, TCardinalDynArray& relations) {
  relations.clear();
  return Ajouter(XiRelationApportPeriode, IndexPersonnalisationRessourceApport, &TypeRelationApportPeriodeXi::Ressource,
                 ressource, relations);
}

}  // namespace vt
