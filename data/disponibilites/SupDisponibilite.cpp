/*
 * Reads, writes, indexes and walks the availability records of resources and courses, two tables
 * sharing one base class. When a record is read, its owner's ident, or its file position in older
 * files, becomes a record number of the owner table, so the owner must be findable there by then;
 * writing turns the number back into an ident. Changes are announced to the installed port with
 * the owner concerned. Walks go through ParcourirDisponibilitesProprietaire:
 * ParcourirDisponibilites lists the matching numbers, then loads each one for the routine, and the
 * variants for the current resource or course wrap it to keep the owner table's cursor in place.
 */
#include "data/disponibilites/SupDisponibilite.h"

#include "base/temps/Grille.h"
#include "base/product/RegistresProduit.h"
#include "data/commun/CopieChamps.h"
#include "data/commun/CorpsTable.h"
#include "data/commun/DeclarationDansBase.h"
#include "data/commun/LectureAncienne.h"
#include "data/commun/LigneSQL.h"
#include "data/commun/RoutinesTable.h"
#include "data/commun/TablesLiens.h"
#include "data/commun/UsageArticle.h"
#include "database/bases/NetBase.h"
#include "database/bases/NetBaseApplication.h"
#include "foundation/text/ComparaisonsCles.h"
#include "foundation/text/Format.h"

namespace vt {

void* XiDisponibiliteRessource = nullptr;
void* XiDisponibiliteCours = nullptr;

VT_PORT_INSTALLE(TypePortDisponibilites, PortInstalleDisponibilites, InstallerPortDisponibilites)

namespace {
// Applied in each test of overlapping weeks, so that a bit outside the weeks cannot count as a
// match.
constexpr uint64_t MasqueDisponibilites = TypeDomaineHebdomadaire::MasqueSemaines;
}  // namespace

// ---- Table -------------------------------------------------------------------------------------

TNetXi* TNetDisponibilite::TableProprietaire() const { return TableDeBase(Base(), NomTableProprietaire()); }

void TNetDisponibilite::DeclarerIndex() {
  auto& d = *static_cast<TypeDisponibiliteXi*>(Xi());
  // Within one owner, wishes (0) come before availabilities (1). Walks that start at a genre, and
  // stop when it changes, depend on this.
  DeclarerIndexChamps(Xi(), IndexDisponibiliteProprietaire, false,
                      {ChampCardinal(d.Article), {&d.Genre, 1, ComparerOctets}});
}

void TNetDisponibilite::ConvertirGrille(TypeDisponibiliteXi& d) const {
  // Only a base under construction has its places converted; otherwise they stay as read.
  if (!Base() || !Base()->EstDansEtat(EB_ConstructionNouvelle)) return;
  // Article must already be set when this runs, as it is in both readers, or the 0 would be
  // overwritten by the owner found later.
  if (!ConvertirPlacesAncienneGrille(d.PlaceDebut, d.PlaceFin)) d.Article = 0;
}

namespace {

// The fields the stored and the in-memory records share, copied either way:
// one list, so a field added to both records is carried in both directions.
VT_CHAMPS_COMMUNS(CopierChampsDisponibilite, Genre, PlaceDebut, PlaceFin, Domaine)

}  // namespace

IPtr<IResultat> TNetDisponibilite::EnregistrementVersXi(const void* stocke, void* xi, uint8_t) {
  TypeDisponibiliteStocke s;
  // Copied into a local packed record, so the fields can be read whatever the alignment of the
  // buffer; PlaceDebut, for one, sits at byte 9.
  std::memcpy(&s, stocke, sizeof s);
  auto& d = *static_cast<TypeDisponibiliteXi*>(xi);
  IPtr<IResultat> erreur;
  d.Ident = s.Ident;
  TNetXi* proprietaire = TableProprietaire();
  d.Article = ReferenceVersNumero(proprietaire, s.IdentArticle, erreur, this);
  // On an unresolved owner the method leaves at once, with the genre, places and weeks of xi not
  // yet filled.
  if (erreur) return erreur;
  // The places must be copied before ConvertirGrille, which changes them in place; the other way
  // round, the stored values would overwrite the converted ones.
  CopierChampsDisponibilite(s, d);
  ConvertirGrille(d);
  return nullptr;
}

IPtr<IResultat> TNetDisponibilite::LireAncien(const void* stocke, void* xi) {
  TypeDisponibiliteStockeAvant7_0_0 s;
  std::memcpy(&s, stocke, sizeof s);
  auto& d = *static_cast<TypeDisponibiliteXi*>(xi);
  IPtr<IResultat> erreur;
  // The older record has no ident of its own, so each one read receives a new one.
  d.Ident = NouvelIdent();
  d.Article = NumeroDePosition(TableProprietaire(), s.Position, this);
  // Record number 0 means that no owner was found at that position, and the read fails with an
  // error naming it.
  if (d.Article == 0) return ErreurPositionInconnue(*this, s.Position);
  d.Genre = s.Genre;
  d.PlaceDebut = s.PlaceDebut;
  d.PlaceFin = s.PlaceFin;
  // The old week set is a 7-byte type, not the 64-bit one, so it needs this conversion and the
  // shared field copy is not used here.
  d.Domaine = SemainesDeDomaine(s.Domaine);
  ConvertirGrille(d);
  return nullptr;
}

IPtr<IResultat> TNetDisponibilite::XiVersEnregistrement(const void* xi, void* stocke, uint32_t, bool) {
  const auto& d = *static_cast<const TypeDisponibiliteXi*>(xi);
  TypeDisponibiliteStocke s{};
  IPtr<IResultat> erreur;
  s.Ident = d.Ident;
  TNetXi* proprietaire = TableProprietaire();
  s.IdentArticle = ReferenceVersIdent(proprietaire, d.Article, erreur, this);
  CopierChampsDisponibilite(d, s);
  std::memcpy(stocke, &s, sizeof s);
  // The record has been written to stocke even if the owner could not be turned into an ident; the
  // caller learns of it from this result.
  return erreur;
}

bool TNetDisponibilite::StructureSQL(TStructureTable& t) {
  const std::string suffixe = std::string("DISPONIBILITE") + SuffixeSQL();
  OuvrirTableSQL(t, "VLT_" + suffixe);
  auto* article = AjouterColonne<TStructureChampReference>(t, true, "IDENTARTICLE");
  AjouterColonne<TStructureChampChaine>(t, false, "GENRE", 50);
  AjouterColonne<TStructureChampCardinal>(t, false, "PLACEDEBUT");
  AjouterColonne<TStructureChampCardinal>(t, false, "PLACEFIN");
  AjouterColonne<TStructureChampDomaine>(t, false, "DOMAINEDISPONIBILITE");
  // The key name repeats the owner: "FK_DISPONIBILITECOURSCOURS" for courses, and
  // "FK_DISPONIBILITERESSOURCERESS", with the shortened ending, for resources.
  AjouterCleEtrangere(t, std::string("FK_") + suffixe + (SuffixeSQL() == std::string("COURS") ? "COURS" : "RESS"), article,
                      NomTableProprietaire());
  return true;
}

// The column names must match those declared in StructureSQL. The genre is sent as a name, not a
// number, to suit its text column.
VT_LIGNE_SQL(TNetDisponibilite, TypeDisponibiliteStocke, s) {
  ValeurCardinal(ligne, "IDENTARTICLE", s.IdentArticle);
  ValeurTexte(ligne, "GENRE", NomGenreDisponibilite(s.Genre));
  ValeurCardinal(ligne, "PLACEDEBUT", s.PlaceDebut);
  ValeurCardinal(ligne, "PLACEFIN", s.PlaceFin);
  ValeurDomaine(ligne, "DOMAINEDISPONIBILITE", s.Domaine);
}

VT_DEFINIR_TABLE_LECTEURS(TNetDisponibiliteRessource, {{6, 0, 99}, &ClasseLecteur<TNetDisponibiliteRessourceAvant7_0_0>})

void TNetDisponibiliteRessource::AvantModification(uint8_t genre, uint32_t numero, const void* xi) {
  // A deletion is announced before it happens, while the record can still be read to find its
  // resource.
  if (genre == MA_Suppression && PortInstalleDisponibilites().AjouterRessourceAMettreAJour) {
    TypeDisponibiliteXi d;
    if (XiLireDans(Xi(), numero, &d)) PortInstalleDisponibilites().AjouterRessourceAMettreAJour(d.Article);
  }
  TNetDisponibilite::AvantModification(genre, numero, xi);
}

void TNetDisponibiliteRessource::ApresModification(uint8_t genre, uint32_t numero) {
  TNetDisponibilite::ApresModification(genre, numero);
  // Deletions were handled in AvantModification. Creations and changes are announced here, once
  // the table holds the new content.
  if (genre == MA_Suppression || !PortInstalleDisponibilites().AjouterRessourceAMettreAJour) return;
  TypeDisponibiliteXi d;
  if (XiLireDans(Xi(), numero, &d)) PortInstalleDisponibilites().AjouterRessourceAMettreAJour(d.Article);
}

VT_DEFINIR_TABLE_LECTEURS(TNetDisponibiliteCours, {{6, 0, 99}, &ClasseLecteur<TNetDisponibiliteCoursAvant7_0_0>})

VT_VIDER_AVEC_VERIFICATEURS(TNetDisponibiliteCours, TNetDisponibilite, TVerificateurCoursDeDisponibiliteCours)

void TNetDisponibiliteCours::ApresModification(uint8_t genre, uint32_t numero) {
  TNetDisponibilite::ApresModification(genre, numero);
  // After a deletion the record can no longer be read for its course, so no refresh is asked for.
  if (genre == MA_Suppression || !PortInstalleDisponibilites().RafraichirCours) return;
  TypeDisponibiliteXi d;
  if (XiLireDans(Xi(), numero, &d)) PortInstalleDisponibilites().RafraichirCours(d.Article);
}

VT_VERIFIER_LIEN(TVerificateurCoursDeDisponibiliteCours, TNetDisponibiliteCours, &TypeDisponibiliteXi::Article, "COURS",
                 SupDisponibiliteCours_RS_NumeroCoursIncorrect)

TNetDisponibiliteRessource* DeclarerTableDisponibilitesRessource(TNetBase* base, const TypeVersion& version) {
  return EnregistrerTableDe<TNetDisponibiliteRessource>(base, version, XiDisponibiliteRessource, ".IRS",
                                                        "DISPONIBILITERESSOURCE");
}

TNetDisponibiliteCours* DeclarerTableDisponibilitesCours(TNetBase* base, const TypeVersion& version) {
  return EnregistrerTableDe<TNetDisponibiliteCours>(base, version, XiDisponibiliteCours, ".ICR", "DISPONIBILITECOURS");
}

// ---- Walkers -----------------------------------------------------------------------------------

namespace {
void* XiDe(const char* nom) {
  TNetXi* table = TableDeBase(BaseCourante(), nom);
  return table ? table->Xi() : nullptr;
}
}  // namespace

bool ParcourirDisponibilites(void* xi, uint32_t proprietaire, uint8_t genre, bool toutesSemaines, uint64_t domaine,
                             const TRoutineDisponibilite& routine) {
  if (!xi) return false;
  const uint32_t courant = XiArticleCourant(xi);
  // The records are listed first, so that the routine may move the cursor.
  TCardinalDynArray numeros;
  ParcourirDisponibilitesProprietaire(xi, proprietaire, genre, [&](const TypeDisponibiliteXi& d, uint32_t n) {
    // The index groups an owner's records by genre, so the first record of another genre ends the
    // walk.
    if (d.Genre != genre) return false;
    // Bit n is week n: a record for weeks 3 to 5 holds 56, which meets week 5 (32) but not week 6
    // (64). With toutesSemaines even a record without weeks is listed.
    if (toutesSemaines || (d.Domaine & domaine & MasqueDisponibilites) != 0) numeros.push_back(n);
    return true;
  });
  bool reponse = false;
  for (uint32_t n : numeros) {
    // A listed record may be gone by now, for instance deleted by an earlier call of the routine;
    // it is skipped.
    if (!XiLire(xi, n)) continue;
    reponse = routine();
    if (reponse) break;
  }
  // Without a current record at the start there is nothing to go back to, and the cursor stays
  // where the walk left it.
  if (courant) XiLire(xi, courant);
  return reponse;
}

namespace {
// The walk of the owner under the cursor of the table `nom`, its record
// number turned into the owner's by `proprietaire`; the table's cursor is
// put back after each routine (which may move it) and at the end.
bool ParcourirDuCourant(const char* nom, void* disponibilites, uint32_t (*proprietaire)(uint32_t),
                        const TRoutineDisponibilite& routine, uint8_t genre, bool toutesSemaines, uint64_t domaine) {
  void* xi = XiDe(nom);
  if (!xi) return false;
  const uint32_t courant = XiArticleCourant(xi);
  const auto remettre = [&] {
    if (courant) XiLire(xi, courant);
  };
  // The owner is worked out once, before the walk, so a routine that moves the owner table's
  // cursor does not change whose records are walked.
  const bool reponse =
      ParcourirDisponibilites(disponibilites, proprietaire(courant), genre, toutesSemaines, domaine, [&] {
        const bool r = routine();
        // Put back before the next record, so that each call of the routine finds the same owner
        // current.
        remettre();
        return r;
      });
  remettre();
  return reponse;
}
}  // namespace

bool ParcourirDisponibilitesDeLaRessource(const TRoutineDisponibilite& routine, uint8_t genre, bool toutesSemaines,
                                          uint64_t domaine) {
  return ParcourirDuCourant(
      "RESSOURCE", XiDisponibiliteRessource, [](uint32_t ressource) { return ressource; }, routine, genre,
      toutesSemaines, domaine);
}

// A course's availabilities are kept on its parent course.
bool ParcourirDisponibilitesDuCours(const TRoutineDisponibilite& routine, uint8_t genre, bool toutesSemaines,
                                    uint64_t domaine) {
  return ParcourirDuCourant(
      "COURS", XiDisponibiliteCours,
      [](uint32_t cours) {
        // Without a port the course counts as its own father. With one that answers 7 for course
        // 12, the records walked are those of course 7.
        return PortInstalleDisponibilites().NumeroCoursPere ? PortInstalleDisponibilites().NumeroCoursPere(cours)
                                                            : cours;
      },
      routine, genre, toutesSemaines, domaine);
}

TCardinalDynArray DisponibilitesSurDomaine(void* xi, uint32_t proprietaire, uint64_t domaine) {
  TCardinalDynArray numeros;
  if (!xi) return numeros;
  // Starting at GRVoeu and always answering true takes in both genres, wishes first. The record is
  // read through a separate cursor, so the table's current one does not move.
  ParcourirDisponibilitesProprietaire(xi, proprietaire, GRVoeu, [&](const TypeDisponibiliteXi& d, uint32_t n) {
    if ((d.Domaine & domaine & MasqueDisponibilites) != 0) numeros.push_back(n);
    return true;
  });
  return numeros;
}

TCardinalDynArray DisponibilitesDeLaRessourceSurDomaine(uint32_t ressource, uint64_t domaine) {
  return DisponibilitesSurDomaine(XiDisponibiliteRessource, ressource, domaine);
}

TCardinalDynArray DisponibilitesDuCoursSurDomaine(uint32_t cours, uint64_t domaine) {
  return DisponibilitesSurDomaine(XiDisponibiliteCours, cours, domaine);
}

VT_DEFINIR_ROUTINES_POSITION(DisponibiliteRessource, XiDisponibiliteRessource)
VT_DEFINIR_ROUTINES_POSITION(DisponibiliteCours, XiDisponibiliteCours)

void CalculerDisponibiliteALaPlace(uint32_t place) {
  // Stays 0 when no availability of the current resource covers the place.
  DomaineDisponibiliteALaPlace = 0;
  // The full week mask with toutesSemaines false passes over records that have no week at all.
  ParcourirDisponibilitesDeLaRessource(
      [&] {
        const TypeDisponibiliteXi& d = DisponibiliteRessourceCourante();
        // Both ends belong to the range: 10 to 14 accepts places 10 and 14 and refuses 15.
        if (d.PlaceDebut > place || place > d.PlaceFin) return false;
        DomaineDisponibiliteALaPlace = d.Domaine;
        // True ends the walk, so the first matching record alone gives the weeks; those of later
        // records are not added.
        return true;
      },
      GRDisponibilite, false, MasqueDisponibilites);
  // The place is recorded even when no availability was found, so it goes with a domain of 0 in
  // that case.
  PlaceDisponibiliteALaPlace = place;
}

}  // namespace vt

namespace vt {

void EnregistrerTablesDisponibilites() {
  // The address of the handle is passed, not its present value, and the name is the one used by
  // DeclarerTableDisponibilitesRessource; the course table follows the same pattern.
  EnregistrerClasseTable("DISPONIBILITERESSOURCE", TNetDisponibiliteRessource::ReferenceClasse(),
                         &XiDisponibiliteRessource);
  EnregistrerClasseTable("DISPONIBILITECOURS", TNetDisponibiliteCours::ReferenceClasse(), &XiDisponibiliteCours);
}

const TypePortDisponibilites& PortDisponibilites() { return PortInstalleDisponibilites(); }

}  // namespace vt
