/*
 * Keeps the table of subject contributions: its indexes, its conversions between stored and
 * in-memory records, its verifiers and its lookups. In memory a contribution refers to its
 * subject, element and typology by record number; the current stored form uses idents and the two
 * older forms use positions, so each read or write resolves them through the tables concerned. The
 * kind of a contribution decides which table its element belongs to. The walks first gather record
 * numbers, then make each contribution current before calling the routine, which therefore reads
 * the current record and answers true to stop.
 */
#include "data/apports/SupApportMatiere.h"

#include <algorithm>

#include "data/commun/CorpsTable.h"
#include "data/commun/DeclarationDansBase.h"
#include "data/commun/LectureAncienne.h"
#include "data/commun/LigneSQL.h"
#include "data/commun/RoutinesTable.h"
#include "data/commun/TablesLiens.h"
#include "data/modules/SupModule.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/Curseurs.h"
#include "data/ressources/TableRessources.h"
#include "data/typologies/SupTypologieCours.h"
#include "database/bases/NetBase.h"
#include "database/bases/NetBaseApplication.h"
#include "foundation/services/ChainageErreurs.h"
#include "foundation/text/ComparaisonsCles.h"
#include "foundation/text/Format.h"
#include "services/traitements/TraitementsVT_Curriculum.h"

namespace vt {

// Null until a table is declared, which is why several routines below test it before searching.
void* XiApportMatiere = nullptr;

namespace {
// An unknown kind has no table; the conversions then leave the element at 0.
const char* TableElement(uint8_t genre) {
  switch (genre) {
    case GA_ApportCursus: return "CURSUS";
    case GA_ApportModule: return "MODULE";
    case GA_ApportClasse: return "RESSOURCE";
    default: return nullptr;
  }
}

// The refusal of a class contribution read from a current base.
IPtr<IResultat> ErreurApportDeClasse() {
  IPtr<IResultat> erreur;
  ChainerSous(NouvelleErreur(SupApportMatiere_RS_PlusDApportDeClasse.Texte()).get(), erreur,
              SupApportMatiere_RS_Export.Texte());
  return erreur;
}

uint32_t PositionEnNumero(TNetXi* referencante, const char* nom, uint32_t position, bool tolerant) {
  // A table that is missing or of another class fails the cast and gives 0, the same answer as an
  // unresolved position.
  auto* table = dynamic_cast<TNetXiVT*>(TableDeBase(referencante->Base(), nom));
  return table ? table->ResoudrePosition(position, !tolerant, 0, tolerant, referencante) : 0;
}

bool Parcourir(const TCardinalDynArray& apports, const std::function<bool()>& routine) {
  // The routine may delete or move records, so each number is checked and read again just before
  // its call. True means that the routine stopped the walk, false that it reached the end.
  for (uint32_t n : apports)
    if (XiExiste(XiApportMatiere, n) && XiLire(XiApportMatiere, n) && routine()) return true;
  return false;
}
}  // namespace

// ---- The table ------------------------------------------------------------------------------

VT_DEFINIR_TABLE_LECTEURS(TNetApportMatiere, {{4, 0, 99}, &ClasseLecteur<TNetApportMatiereAvant4_0_99>},
                                             {{6, 0, 99}, &ClasseLecteur<TNetApportMatiereAvant7_0_0>})

void TNetApportMatiere::DeclarerIndex() {
  // The fields are declared by their address in the current record. Their order matters: kind,
  // then element, then subject, then typology lets a search give only the leading fields, as the
  // listing by element does.
  TypeApportMatiereXi& a = ApportMatiereCourant();
  DeclarerIndexChamps(Xi(), IndexApportGenreElementMatiereType, true,
                      {{&a.GenreApport, 1, ComparerByte}, ChampCardinal(a.Element), ChampCardinal(a.Matiere),
                       ChampCardinal(a.Type)});
  DeclarerIndexChamps(Xi(), IndexApportMatiere, false, {ChampCardinal(a.Matiere)});
}

VT_VIDER_AVEC_VERIFICATEURS(TNetApportMatiere, TNetXiVT,
                            TVerificateurMatiereApportMatiere, TVerificateurTypeApportMatiere,
                            TVerificateurGenreApportMatiere, TVerificateurNumeroElementApportMatiere)

constexpr TypeReferenceLien<TypeApportMatiereStocke, TypeApportMatiereXi> ReferencesApport[] = {
    {&TypeApportMatiereStocke::IdentMatiere, &TypeApportMatiereXi::Matiere, "MATIERE"},
    // A typology gone or none becomes none, without an error.
    {&TypeApportMatiereStocke::IdentType, &TypeApportMatiereXi::Type, "TYPOLOGIECOURS", TypeAbsenceReference::Toleree}};

IPtr<IResultat> TNetApportMatiere::EnregistrementVersXi(const void* stocke, void* xi, uint8_t) {
  return ReferencesVersXi(this, stocke, xi, ReferencesApport, [this](const auto& s, auto& a, auto& erreur) {
    a.Apport = s.Apport;
    a.GenreApport = s.GenreApport;
    a.Element = 0;
    // A class contribution is refused here with an error and keeps element 0; the older position
    // reader still lets it through for the upgrade to convert.
    if (s.GenreApport == GA_ApportClasse) {
      ChainerSous(ErreurApportDeClasse().get(), erreur, SupApportMatiere_RS_Export.Texte());
    } else if (const char* nom = TableElement(s.GenreApport)) {
      // The ident is looked up in the table chosen by the kind, so the same ident means another
      // element under another kind.
      if (TNetXi* elements = TableDeBase(Base(), nom))
        a.Element = elements->ConvertirIdentEnNumero(s.IdentElement, true, 0, false, erreur, this);
    }
  });
}

IPtr<IResultat> TNetApportMatiere::XiVersEnregistrement(const void* xi, void* stocke, uint32_t, bool) {
  return ReferencesVersStocke(this, xi, stocke, ReferencesApport, [this](const auto& a, auto& s, auto& erreur) {
    s.Apport = a.Apport;
    s.GenreApport = a.GenreApport;
    s.IdentElement = 0;
    // The counterpart of the reading: the kind picks the table that turns the number back into an
    // ident, and an unknown kind is stored with ident 0.
    if (const char* nom = TableElement(a.GenreApport))
      if (TNetXi* elements = TableDeBase(Base(), nom))
        s.IdentElement = elements->ConvertirNumeroEnIdent(a.Element, true, 0, false, erreur, this);
  });
}

bool TNetApportMatiere::StructureSQL(TStructureTable& s) {
  OuvrirTableSQL(s, "VLT_APPORTMATIERE");
  AjouterColonne<TStructureChampInteger>(s, false, "APPORT");
  auto* matiere = AjouterColonne<TStructureChampReference>(s, true, "IDENTMATIERE");
  auto* genre = AjouterColonne<TStructureChampChaine>(s, false, "GENREAPPORT", 50);
  // No foreign key is declared on this column, since it refers to a different table depending on
  // GENREAPPORT.
  auto* element = AjouterColonne<TStructureChampReference>(s, true, "IDENTELEMENT");
  auto* type = AjouterColonne<TStructureChampReference>(s, true, "IDENTTYPE");
  AjouterCleEtrangere(s, "FK_APPORTMATIEREMATIERE", matiere, "MATIERE");
  AjouterCleEtrangere(s, "FK_APPORTMATIERETYPE", type, "TYPOLOGIECOURS");
  return FermerTableSQL(s, "IX_VLT_APPORTMATIERE", {genre, element, matiere, type});
}

VT_LIGNE_SQL(TNetApportMatiere, TypeApportMatiereStocke, a) {
  ValeurEntier(ligne, "APPORT", a.Apport);
  ValeurCardinal(ligne, "IDENTMATIERE", a.IdentMatiere);
  // The kind goes out as text, not as its number; an unknown kind gives an empty text.
  ValeurTexte(ligne, "GENREAPPORT", TexteGenreApport(a.GenreApport));
  ValeurCardinal(ligne, "IDENTELEMENT", a.IdentElement);
  ValeurCardinal(ligne, "IDENTTYPE", a.IdentType);
}

// Shared by the two older forms, which refer to other records by position. Errors are chained
// without leaving early, so one reading reports a missing subject and a missing element together.
// The form without typology is the older one, and its word at offset 16 is not read.
IPtr<IResultat> TNetApportMatiere::DepuisPositions(const void* stocke, void* xi, bool avecType) {
  const auto* o = static_cast<const uint8_t*>(stocke);
  // The position forms bring no ident of their own into this conversion, so the record receives a
  // new one.
  auto& a = ArticleNeuf<TypeApportMatiereXi>(xi, NouvelIdent());
  IPtr<IResultat> erreur;
  a.Apport = int32_t(MotDepuisOctets(o, 0));
  a.GenreApport = o[8];
  a.Matiere = PositionEnNumero(this, "MATIERE", MotDepuisOctets(o, 4), false);
  if (a.Matiere == 0)
    ChainerSous(ErreurPositionInconnue(*this, MotDepuisOctets(o, 4)).get(), erreur, SupApportMatiere_RS_Export.Texte());
  a.Element = 0;
  const uint32_t positionElement = MotDepuisOctets(o, 12);
  // Only the form with a typology refuses class contributions. In the older one they are resolved
  // to a resource number, which the upgrade of bases before 5.0.1 needs to find the class and its
  // name.
  if (a.GenreApport == GA_ApportClasse && avecType) {
    ChainerSous(ErreurApportDeClasse().get(), erreur, SupApportMatiere_RS_Export.Texte());
  } else if (const char* nom = TableElement(a.GenreApport)) {
    a.Element = PositionEnNumero(this, nom, positionElement, false);
    if (a.Element == 0)
      ChainerSous(ErreurPositionInconnue(*this, positionElement).get(), erreur, SupApportMatiere_RS_Export.Texte());
  }
  if (avecType) {
    // Resolved tolerantly and not checked afterwards: a typology that cannot be found leaves 0 and
    // adds no error, unlike the subject and the element.
    a.Type = PositionEnNumero(this, "TYPOLOGIECOURS", MotDepuisOctets(o, 16), true);
  } else {
    // Before typologies, every contribution was a lecture.
    TNetXi* types = TableDeBase(Base(), "TYPOLOGIECOURS");
    // The search by name may move the typology table, so its position is held for the length of
    // this block.
    TPositionXi position(types ? types->Xi() : nullptr);
    a.Type = types ? NumeroTypologieCoursParNom(SupAffTypologieCoursParDefaut.Texte()) : 0;
  }
  return erreur;
}

IPtr<IResultat> TNetApportMatiereAvant4_0_99::EnregistrementVersXi(const void* stocke, void* xi, uint8_t) {
  return DepuisPositions(stocke, xi, false);
}
IPtr<IResultat> TNetApportMatiereAvant7_0_0::EnregistrementVersXi(const void* stocke, void* xi, uint8_t) {
  return DepuisPositions(stocke, xi, true);
}

// ---- Verifiers: each correction deletes the contribution through its service ------------------

namespace {
// This is a view of the table's current record, not a copy: it follows the table when another
// record is read.
const TypeApportMatiereXi& ApportVerifie(const TVerificationArticle& v) {
  return *static_cast<const TypeApportMatiereXi*>(v.Table->Xi());
}
bool ReferenceApportExiste(const TVerificationArticle& v, const char* table, uint32_t numero) {
  TNetXi* t = TableDeBase(v.Base(), table);
  // Number 0 means no reference and is refused before the table is asked.
  return t && numero != 0 && t->ArticleExiste(numero);
}
// Deletes the record the table stands on, so it must be called while the faulty contribution is
// still current. A result is returned in both cases, its text telling whether the deletion worked,
// and the stop is requested even when it did not.
IPtr<IResultat> SupprimerApportVerifie(const TVerificationArticle& v, TOptionsVerificationArticle* options) {
  const bool fait = SupprimerApportMatiere(XiArticleCourant(v.Table->Xi()));
  options->Arret = true;
  return v.CreerErreur(fait ? VerificationArticle_RS_SuppressionEffectuee.Texte()
                            : VerificationArticle_RS_SuppressionImpossible.Texte());
}
}  // namespace

IPtr<IResultat> TVerificateurMatiereApportMatiere::VerifierArticle(TOptionsVerificationArticle*) {
  const uint32_t matiere = ApportVerifie(*this).Matiere;
  return ReferenceApportExiste(*this, "MATIERE", matiere)
             ? nullptr
             : CreerErreur(SupApportMatiere_RS_Matiere.Texte() + std::to_string(matiere));
}
IPtr<IResultat> TVerificateurMatiereApportMatiere::Corriger(TOptionsVerificationArticle* o) {
  return SupprimerApportVerifie(*this, o);
}

IPtr<IResultat> TVerificateurTypeApportMatiere::VerifierArticle(TOptionsVerificationArticle*) {
  const uint32_t type = ApportVerifie(*this).Type;
  // A typology of 0 fails this test as well, although the readers accept a missing typology.
  if (!ReferenceApportExiste(*this, "TYPOLOGIECOURS", type))
    return CreerErreur(SupApportMatiere_RS_Type.Texte() + std::to_string(type));
  // An existing typology is not enough: its structure tells whether a contribution is for the
  // class, a TD or an option, and the walk by resource below depends on it.
  if (StructureDeTypologie(type) == TypeStructureTypologie::ST_Aucune)
    return CreerErreur(SupApportMatiere_RS_StructureType.Texte());
  return nullptr;
}
IPtr<IResultat> TVerificateurTypeApportMatiere::Corriger(TOptionsVerificationArticle* o) {
  return SupprimerApportVerifie(*this, o);
}

IPtr<IResultat> TVerificateurGenreApportMatiere::VerifierArticle(TOptionsVerificationArticle*) {
  const uint8_t genre = ApportVerifie(*this).GenreApport;
  // Class contributions count as faulty here: after the upgrade only the cursus and module kinds
  // remain valid.
  return genre == GA_ApportCursus || genre == GA_ApportModule ? nullptr
                                                              : CreerErreur(SupApportMatiere_RS_Genre.Texte());
}
IPtr<IResultat> TVerificateurGenreApportMatiere::Corriger(TOptionsVerificationArticle* o) {
  return SupprimerApportVerifie(*this, o);
}

IPtr<IResultat> TVerificateurNumeroElementApportMatiere::VerifierArticle(TOptionsVerificationArticle*) {
  const TypeApportMatiereXi& a = ApportVerifie(*this);
  // The element is looked up in the table of its own kind. Another kind passes this test without
  // an error, since the kind verifier is the one that reports it.
  if (a.GenreApport == GA_ApportCursus && !ReferenceApportExiste(*this, "CURSUS", a.Element))
    return CreerErreur(SupApportMatiere_RS_Cursus.Texte() + std::to_string(a.Element));
  if (a.GenreApport == GA_ApportModule && !ReferenceApportExiste(*this, "MODULE", a.Element))
    return CreerErreur(SupApportMatiere_RS_Module.Texte() + std::to_string(a.Element));
  return nullptr;
}
IPtr<IResultat> TVerificateurNumeroElementApportMatiere::Corriger(TOptionsVerificationArticle* o) {
  return SupprimerApportVerifie(*this, o);
}

TNetApportMatiere* DeclarerTableApportsMatiere(TNetBase* base, const TypeVersion& version) {
  return EnregistrerTableDe<TNetApportMatiere>(base, version, XiApportMatiere, ".PAM", "APPORTMATIERE");
}

// ---- Routines ---------------------------------------------------------------------------------

void InitialiserApportMatiere(TypeApportMatiereXi& apport) { apport = TypeApportMatiereXi{}; }
VT_DEFINIR_ROUTINES_POSITION(ApportMatiere, XiApportMatiere)

uint32_t ApportExact(TypeGenreApport genre, uint32_t element, uint32_t matiere, uint32_t type) {
  // All four key fields must match, so a typology of 0 finds only a contribution stored with 0,
  // not one of any typology.
  if (!XiApportMatiere) return 0;
  TypeApportMatiereXi cle{};
  cle.GenreApport = genre;
  cle.Element = element;
  cle.Matiere = matiere;
  cle.Type = type;
  return XiTrouverEgal(XiApportMatiere, IndexApportGenreElementMatiereType, &cle);
}

uint32_t ApportDeLaMatierePourLElement(uint32_t matiere, uint32_t element, TypeGenreApport genre) {
  // The typology stays at 0 in the key, which starts the search ahead of all the typologies of
  // this subject and element.
  TypeApportMatiereXi cle{};
  cle.GenreApport = genre;
  cle.Element = element;
  cle.Matiere = matiere;
  uint32_t trouve = 0;
  ParcourirIndex(XiApportMatiere, IndexApportGenreElementMatiereType, &cle,
                 [&](const TypeApportMatiereXi& a, uint32_t n) {
                   // The test leaves the typology out, so a contribution of any typology answers;
                   // the result stays 0 when none matches.
                   if (a.GenreApport == genre && a.Element == element && a.Matiere == matiere) trouve = n;
                   return false;
                 });
  return trouve;
}

uint32_t ApportsDeLaMatiere(uint32_t matiere, TCardinalDynArray& apports) {
  return NumerosDeValeur(XiApportMatiere, IndexApportMatiere, &TypeApportMatiereXi::Matiere, matiere, apports);
}

uint32_t ApportsDeLElement(uint32_t element, TypeGenreApport genre, TCardinalDynArray& apports) {
  apports.clear();
  // Subject and typology stay at 0, the lowest values, so the search starts before the first
  // contribution of the element; the condition then keeps the list to that kind and element.
  TypeApportMatiereXi cle{};
  cle.GenreApport = genre;
  cle.Element = element;
  return NumerosDepuisCle(XiApportMatiere, IndexApportGenreElementMatiereType, cle,
                          [&](const TypeApportMatiereXi& a) { return a.GenreApport == genre && a.Element == element; },
                          apports);
}

uint32_t ApportsDuType(uint32_t type, TCardinalDynArray& apports) {
  apports.clear();
  if (!XiApportMatiere) return 0;
  // Neither index begins with the typology, so the whole table is read by number and the cost
  // grows with its size. Numbers that cannot be read are passed over, and the list comes out in
  // ascending order.
  const uint32_t nombre = XiNombre(XiApportMatiere);
  TypeApportMatiereXi a;
  for (uint32_t n = 1; n <= nombre; ++n)
    if (XiLireDans(XiApportMatiere, n, &a) && a.Type == type) apports.push_back(n);
  return uint32_t(apports.size());
}

uint32_t TypeApport(uint32_t apport) {
  TypeApportMatiereXi a;
  // The answer 0 covers both a contribution without typology and a record that cannot be read; a
  // caller that must tell them apart has to check the record itself.
  return LireEnregistrement(XiApportMatiere, apport, &a, sizeof a) ? a.Type : 0;
}

bool ParcourirApportsDeLElement(uint32_t element, TypeGenreApport genre, const std::function<bool()>& routine) {
  if (!XiApportMatiere) return false;
  // The list and the routine both move the contribution table; the guard gives the caller its
  // position back at the end, even when the routine stops the walk.
  TPositionXi position(XiApportMatiere);
  TCardinalDynArray apports;
  ApportsDeLElement(element, genre, apports);
  return Parcourir(apports, routine);
}

int32_t NombreApportsDeLElement(uint32_t element, TypeGenreApport genre) {
  TCardinalDynArray apports;
  return int32_t(ApportsDeLElement(element, genre, apports));
}

bool ParcourirApportsDeLaMatiereCourante(const std::function<bool()>& routine) {
  TNetXi* matieres = TableDeBase(BaseCourante(), "MATIERE");
  if (!XiApportMatiere || !matieres || !matieres->Xi()) return false;
  // Both positions are held, since the routine is free to move the subject table as well as the
  // contributions.
  TPositionXi position(XiApportMatiere), positionMatiere(matieres->Xi());
  TCardinalDynArray apports;
  ApportsDeLaMatiere(XiArticleCourant(matieres->Xi()), apports);
  // The routine receives the contributions by ascending record number instead of index order: 7,
  // 3, 5 are visited as 3, 5, 7.
  std::sort(apports.begin(), apports.end());
  return Parcourir(apports, routine);
}

bool ParcourirApportsDuCursusEtDeSesModules(uint32_t cursus, const std::function<bool()>& routine) {
  // The cursus's own contributions come first; if the routine stops there, the modules are not
  // listed at all, and a stop within one module skips those after it.
  if (ParcourirApportsDeLElement(cursus, GA_ApportCursus, routine)) return true;
  TCardinalDynArray modules;
  ListerModulesDuCursus(cursus, modules);
  for (uint32_t module : modules)
    if (ParcourirApportsDeLElement(module, GA_ApportModule, routine)) return true;
  return false;
}

// Walks the contributions that concern one class, TD or option. Candidates come from the
// resource's cursus and its modules, are filtered by typology structure, and reach the routine
// only once the filtering is over. Any other kind of resource, or one that cannot be read, answers
// false without a call.
bool ParcourirApportsDeLaRessource(uint32_t ressource, const std::function<bool()>& routine) {
  TypeRessourceXi r;
  if (!XiApportMatiere || !TRessource::Lire(ressource, r)) return false;
  const TypeGenreRessource genre = TypeGenreRessource(r.genre);
  if (genre != TypeGenreRessource::Classe && genre != TypeGenreRessource::TD && genre != TypeGenreRessource::Option)
    return false;
  TCardinalDynArray apports;
  ParcourirApportsDuCursusEtDeSesModules(r.groupe.cursus, [&] {
    apports.push_back(XiArticleCourant(XiApportMatiere));
    // Answering false keeps the inner walk going, so that every candidate is collected.
    return false;
  });
  std::sort(apports.begin(), apports.end());
  // The checks below read the customisation table, so its position is held along with that of the
  // contributions until the routine has seen the last record.
  TPositionXi position(XiApportMatiere), positionPersonnalisations(XiRelationApportPeriode);
  TCardinalDynArray gardes;
  for (uint32_t n : apports) {
    const uint32_t type = TypeApport(n);
    // A contribution without typology counts as one of the whole class.
    const TypeStructureTypologie structure = type ? StructureDeTypologie(type) : TypeStructureTypologie::ST_Classe;
    bool garde = false;
    if (genre == TypeGenreRessource::Classe) {
      // For a class the structure alone decides; no customisation is consulted.
      garde = structure == TypeStructureTypologie::ST_Classe;
    } else {
      const TypeStructureTypologie attendue =
          genre == TypeGenreRessource::TD ? TypeStructureTypologie::ST_Td : TypeStructureTypologie::ST_Option;
      TypeRelationApportPeriodeXi p;
      // A TD or an option needs both the matching structure and a ticked customisation of its own.
      // For a TD, a whole-class contribution is dropped, a TD one with EstCoche at 1 is kept, and
      // a TD one with EstCoche at 0 or without a customisation is dropped.
      garde = structure == attendue &&
              LireEnregistrement(XiRelationApportPeriode, NumeroPersonnalisation(ressource, n), &p, sizeof p) &&
              p.EstCoche != 0;
    }
    if (garde) gardes.push_back(n);
  }
  return Parcourir(gardes, routine);
}

bool ParcourirApportsDeLaRessourcePourLaMatiere(uint32_t ressource, uint32_t matiere,
                                                const std::function<bool()>& routine) {
  // The walk has just made the contribution current, so its subject can be tested directly.
  // Another subject answers false, which moves on to the next one without calling the routine.
  return ParcourirApportsDeLaRessource(ressource,
                                       [&] { return ApportMatiereCourant().Matiere == matiere && routine(); });
}

std::string TexteGenreApport(uint8_t genre) {
  // These words are what the SQL export writes in GENREAPPORT, so changing one changes the
  // exported data.
  switch (genre) {
    case GA_ApportCursus: return "ApportCursus";
    case GA_ApportClasse: return "ApportClasse";
    case GA_ApportModule: return "ApportModule";
    default: return {};
  }
}

}  // namespace vt
