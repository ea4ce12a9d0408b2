/*
 * Keeps the links that tell which subject a resource shows in place of another, and works out from
 * them the subject a class, a part or a student sees for a course. The table side declares the
 * indexes, converts references between stored identifiers and in-memory numbers, describes the SQL
 * table and checks records. The free functions build a key, look it up or take a range of one
 * index, then answer numbers or run a routine on each link. Searches and traversals share the
 * table's current record, so those that should leave the table where it was hold its position
 * first.
 */
#include "data/personnalisation/SupRelationRessourceMatiere.h"
#include "data/commun/CorpsTable.h"
#include "data/commun/LectureAncienne.h"
#include "data/commun/LigneSQL.h"
#include "data/commun/RoutinesTable.h"
#include "data/commun/TableEntite.h"

#include "base/product/RegistresProduit.h"
#include "data/commun/TablesLiens.h"
#include "data/eleves/SupRelationRessourceEleve.h"
#include "data/matieres/SupMatiere.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/GenresRessources.h"
#include "data/ressources/TableRessources.h"
#include "database/bases/NetBase.h"
#include "database/bases/NetBaseApplication.h"
#include "foundation/text/ComparaisonsCles.h"
#include "foundation/text/Format.h"

namespace vt {

// Null until a table is attached; LireRelationRessourceMatiere and ParcourirLiens test it before
// any access.
void* XiRelationRessourceMatiere = nullptr;

// Reads a course's subject and its resources with their weeks. It is installed from elsewhere, so
// MatiereDuCoursPourRessource tests it and answers 0 without it.
VT_PORT_INSTALLE(TLecteurCoursMatierePerso, LecteurCours, InstallerLecteurCoursMatierePerso)

namespace {
using G = TypeGenreRessource;
using TypeLien = TypeRelationRessourceMatiereXi;

// Callers fill only the leading fields of index k and leave the others at their initial value;
// garder must test those same leading fields, or the range would not match the key.
template <class F>
TCardinalDynArray Plage(int32_t k, const TypeLien& cle, F&& garder) {
  return PlageDeCle(XiRelationRessourceMatiere, k, cle, std::forward<F>(garder));
}

using genres_ressources::EstClasseOuPartie;
}  // namespace

VT_DEFINIR_TABLE_LECTEURS(TNetRelationRessourceMatiere, {{6, 0, 99}, &ClasseLecteur<TNetRelationRessourceMatiereAvant7_0_0>})

TNetXi* TNetRelationRessourceMatiere::TableDe(const char* donnee) const { return TableDeBase(Base(), donnee); }

VT_VIDER_AVEC_VERIFICATEURS(TNetRelationRessourceMatiere, TNetXiVT, TVerificateurRessourceEtMatiere)

void TNetRelationRessourceMatiere::DeclarerIndex() {
  // The indexes are described by the addresses of fields inside the table's own current record,
  // not by copies.
  auto& l = *static_cast<TypeLien*>(Xi());
  void* xi = Xi();
  // The only index declared with true. Its fields, genre, resource and subject, are also those of
  // the SQL index in StructureSQL, so the two must change together.
  DeclarerIndexChamps(xi, IndexPersoRessource, true,
                      {{&l.Genre, 1, ComparerByte}, ChampCardinal(l.Ressource), ChampCardinal(l.Matiere)});
  DeclarerIndexChamps(xi, IndexPersoMatiere, false,
                      {ChampCardinal(l.Matiere), {&l.Genre, 1, ComparerByte}, ChampCardinal(l.Ressource)});
  DeclarerIndexChamps(xi, IndexPersoGenre, false, {{&l.Genre, 1, ComparerByte}, ChampCardinal(l.Matiere)});
  // Same shape as IndexPersoMatiere with the personalised subject in front, which lets
  // ChercherRelationPar fill the key for both in the same way.
  DeclarerIndexChamps(xi, IndexPersoMatierePerso, false,
                      {ChampCardinal(l.MatierePerso), {&l.Genre, 1, ComparerByte}, ChampCardinal(l.Ressource)});
  DeclarerIndexChamps(xi, IndexPersoMatiereSeule, false, {ChampCardinal(l.Matiere)});
}

// Each line pairs a stored identifier with the number held in memory and the table that resolves
// it. Only the personalised subject may be zero, meaning that the link names none.
constexpr TypeReferenceLien<TypeRelationRessourceMatiereStocke, TypeLien> ReferencesLien[] = {
    {&TypeRelationRessourceMatiereStocke::IdentRessource, &TypeLien::Ressource, "RESSOURCE"},
    {&TypeRelationRessourceMatiereStocke::IdentMatiere, &TypeLien::Matiere, "MATIERE"},
    {&TypeRelationRessourceMatiereStocke::IdentMatierePerso, &TypeLien::MatierePerso, "MATIERE", TypeAbsenceReference::ZeroAdmis}};

VT_DEFINIR_CONVERSIONS(TNetRelationRessourceMatiere, ReferencesVersXi, ReferencesVersStocke, ReferencesLien, Genre)

bool TNetRelationRessourceMatiere::StructureSQL(TStructureTable& t) {
  OuvrirTableSQL(t, "VLT_RELATIONRESSOURCEMATIERE", "PK_VLT_RELATIONRESSMATIERE");
  auto* genre = AjouterColonne<TStructureChampChaine>(t, true, "GENRERESSOURCE", 50);
  auto* ressource = AjouterColonne<TStructureChampReference>(t, true, "IDENTRESSOURCE");
  auto* matiere = AjouterColonne<TStructureChampReference>(t, true, "IDENTMATIERE");
  // The one column added with false, in line with the zero that ReferencesLien admits for this
  // reference.
  auto* perso = AjouterColonne<TStructureChampReference>(t, false, "IDENTMATIEREPERSO");
  AjouterCleEtrangere(t, "FK_RELATIONRESSMATIERERESS", ressource, "RESSOURCE");
  AjouterCleEtrangere(t, "FK_RELATIONRESSMATIEREMATIERE", matiere, "MATIERE");
  AjouterCleEtrangere(t, "FK_RELATIONRESSMATIEREMATPERS", perso, "MATIERE");
  return FermerTableSQL(t, "IX_VLT_RELATIONRESSMATIERE", {genre, ressource, matiere});
}

VT_LIGNE_SQL(TNetRelationRessourceMatiere, TypeRelationRessourceMatiereStocke, s) {
  // The genre goes out as text, whereas the record holds it as a value; the column names here must
  // match those of StructureSQL.
  ValeurTexte(ligne, "GENRERESSOURCE", TexteGenreRessource(uint8_t(s.Genre)));
  ValeurCardinal(ligne, "IDENTRESSOURCE", s.IdentRessource);
  ValeurCardinal(ligne, "IDENTMATIERE", s.IdentMatiere);
  ValeurCardinal(ligne, "IDENTMATIEREPERSO", s.IdentMatierePerso);
}

// Old records hold file positions, which are looked up in the RESSOURCE and MATIERE tables, so
// these must already be able to resolve them. They carry no personalised subject, hence the 0, and
// a position that cannot be resolved is reported as an error.
IPtr<IResultat> TNetRelationRessourceMatiereAvant7_0_0::EnregistrementVersXi(const void* stocke, void* xi, uint8_t) {
  const auto& o = *static_cast<const TypeRelationRessourceMatiereAncienne*>(stocke);
  auto& l = ArticleNeuf<TypeLien>(xi, NouvelIdent());
  l.Genre = G(o.Genre);
  l.Ressource = NumeroDePosition(TableDe("RESSOURCE"), o.PositionRessource, this);
  l.Matiere = NumeroDePosition(TableDe("MATIERE"), o.PositionMatiere, this);
  l.MatierePerso = 0;
  return ErreurPremierePositionInconnue(*this,
                                        {{l.Ressource, o.PositionRessource}, {l.Matiere, o.PositionMatiere}});
}

// A missing table counts as a missing record. The subject is tested first, so when both references
// are broken the subject's message is the one given; null means the link is accepted.
IPtr<IResultat> TVerificateurRessourceEtMatiere::VerifierArticle(TOptionsVerificationArticle*) {
  const auto& l = *static_cast<const TypeLien*>(Table->Xi());
  TNetXi* matieres = TableDeBase(Base(), "MATIERE");
  if (!matieres || !matieres->ArticleExiste(l.Matiere)) return CreerErreur(SupRelationRessourceMatiere_RS_Matiere.Texte());
  TNetXi* ressources = TableDeBase(Base(), "RESSOURCE");
  if (!ressources || !ressources->ArticleExiste(l.Ressource))
    return CreerErreur(SupRelationRessourceMatiere_RS_Ressource.Texte());
  return nullptr;
}

// The fallback applies only when no link exists. For subject 12 without a link, repli gives 12 and
// its absence gives 0; a link whose personalised subject is 0 answers 0 in both cases.
uint32_t TRelationRessourceMatiere::MatierePerso(uint32_t ressource, uint32_t matiere, bool repli) {
  TypeLien l;
  if (LireRelationRessourceMatiere(TRessource::Genre(ressource), ressource, matiere, l) != 0) return l.MatierePerso;
  return repli ? matiere : 0;
}

uint32_t TRelationRessourceMatiere::MatiereDuCoursLuPourRessource(uint32_t ressource, uint32_t matiere) {
  return MatiereDuCoursLuPourRessource(ressource, TRessource::Genre(ressource), matiere);
}

// Only classes and parts have their subject replaced; for other genres the course's own subject
// comes back without a search.
uint32_t TRelationRessourceMatiere::MatiereDuCoursLuPourRessource(uint32_t ressource, G genre, uint32_t matiere) {
  return EstClasseOuPartie(genre) ? MatierePerso(ressource, matiere, true) : matiere;
}

// When pourEleve is false, qui is a resource and domaine plays no role. When it is true, qui is a
// student, and only the course's classes and parts he belongs to count. Answers 0 if the course
// cannot be read or none of its resources is retained.
uint32_t TRelationRessourceMatiere::MatiereDuCoursPourRessource(bool pourEleve, uint32_t qui, uint64_t domaine,
                                                                uint32_t cours) {
  TypeCoursPourMatierePerso c;
  if (!LecteurCours() || !LecteurCours()(cours, c)) return 0;
  const uint32_t s = c.matiere;
  if (!pourEleve) return MatiereDuCoursLuPourRessource(qui, s);
  bool trouve = false;
  uint32_t reponse = 0;
  for (const auto& [ressource, semaines] : c.ressources) {
    // A resource counts only if it attends in at least one week of domaine: weeks 0110 against
    // domain 1000 share no bit, so it is skipped.
    if (SemainesVides(semaines & domaine) || !TRessource::Existe(ressource)) continue;
    const G genre = TRessource::Genre(ressource);
    if (!EstClasseOuPartie(genre)) continue;
    const bool membre = (genre == G::Classe && EleveDansLaClasse(qui, ressource)) || EleveDansLaPartie(qui, ressource);
    if (!membre) continue;
    const uint32_t p = MatierePerso(ressource, s, true);
    // The flag is separate from reponse because MatierePerso can itself answer 0, which must not
    // pass for "nothing found yet".
    if (!trouve) {
      trouve = true;
      reponse = p;
    } else if (p != reponse) {
      // The student sees the course through several resources that show it
      // differently: his first resource decides.
      return MatierePerso(PremiereRessourceDeLEleve(qui), s, true);
    }
  }
  return reponse;
}

void EnregistrerTableRelationRessourceMatiere() {
  EnregistrerClasseTable("RELATIONRESSOURCEMATIERE", TNetRelationRessourceMatiere::ReferenceClasse(),
                         &XiRelationRessourceMatiere);
}

void InitialiserRelationRessourceMatiere(TypeLien& relation) { relation = TypeLien{}; }

VT_DEFINIR_ROUTINES_POSITION(RelationRessourceMatiere, XiRelationRessourceMatiere)

uint32_t LireRelationRessourceMatiere(G genre, uint32_t ressource, uint32_t matiere, TypeLien& relation) {
  // Cleared first, so the caller gets a blank record when the answer is 0.
  relation = TypeLien{};
  if (!XiRelationRessourceMatiere) return 0;
  TypeLien cle{};
  cle.Genre = genre;
  cle.Ressource = ressource;
  cle.Matiere = matiere;
  // The key is a local record and the result goes to the caller's, so the current record is not
  // used as a work area here. All three fields are needed for an exact match.
  const uint32_t n = XiTrouverEgal(XiRelationRessourceMatiere, IndexPersoRessource, &cle);
  if (n != 0) XiLireDans(XiRelationRessourceMatiere, n, &relation);
  return n;
}

namespace {
// The current record takes the key (a subject or a personalised subject, by
// the index given) and the table is positioned on it, or stays where it was.
bool ChercherRelationPar(int32_t index, uint32_t TypeLien::*champ, uint32_t valeur, G genre, uint32_t ressource) {
  return ChercherParCle(XiRelationRessourceMatiere, index, [&] {
    TypeLien& l = RelationRessourceMatiereCourante();
    l.*champ = valeur;
    l.Genre = genre;
    l.Ressource = ressource;
  });
}
}  // namespace

bool ChercherRelationRessourceMatiere(uint32_t matiere, G genre, uint32_t ressource) {
  return ChercherRelationPar(IndexPersoMatiere, &TypeLien::Matiere, matiere, genre, ressource);
}

// Several subjects of one resource may share a personalised subject, for example 12 and 13 both
// shown as 40; the table then stands on one of those links.
bool ChercherRelationParMatierePerso(uint32_t matierePerso, G genre, uint32_t ressource) {
  return ChercherRelationPar(IndexPersoMatierePerso, &TypeLien::MatierePerso, matierePerso, genre, ressource);
}

bool ExisteRelationRessourceMatiere(uint32_t matiere, uint32_t ressource) {
  // Declared before the search, which moves the table, so that a mere existence test does not
  // disturb the caller's current link.
  TPositionXi position(XiRelationRessourceMatiere);
  return ChercherRelationRessourceMatiere(matiere, TRessource::Genre(ressource), ressource);
}

bool ExisteRelationParMatierePerso(uint32_t matierePerso, uint32_t ressource) {
  TPositionXi position(XiRelationRessourceMatiere);
  return ChercherRelationParMatierePerso(matierePerso, TRessource::Genre(ressource), ressource);
}

// Replaces the list rather than appending to it. The genre is read from the resource because the
// index begins with it.
uint32_t RelationsDeLaRessource(uint32_t ressource, TCardinalDynArray& relations) {
  TypeLien cle{};
  cle.Genre = TRessource::Genre(ressource);
  cle.Ressource = ressource;
  relations = Plage(IndexPersoRessource, cle,
                    [&](const TypeLien& l) { return l.Genre == cle.Genre && l.Ressource == ressource; });
  return uint32_t(relations.size());
}

void RelationsDeLaMatiere(uint32_t matiere, TCardinalDynArray& relations) {
  TypeLien cle{};
  cle.Matiere = matiere;
  relations = Plage(IndexPersoMatiereSeule, cle, [&](const TypeLien& l) { return l.Matiere == matiere; });
}

// Builds the whole list of links just to count it, so the cost grows with their number.
uint32_t NombreRelationsDuGenre(G genre) {
  TypeLien cle{};
  cle.Genre = genre;
  return uint32_t(Plage(IndexPersoGenre, cle, [&](const TypeLien& l) { return l.Genre == genre; }).size());
}

namespace {
// Each link of the list made current with its subject or resource current in
// its own table.
bool ParcourirLiens(const TCardinalDynArray& liens, void* xiCible, bool matiere, const std::function<bool()>& routine) {
  if (!XiRelationRessourceMatiere || !xiCible) return false;
  TPositionXi position(XiRelationRessourceMatiere);
  TPositionXi positionCible(xiCible);
  // The numbers were collected before the loop, so the routine may move the table without
  // upsetting the traversal; a link that can no longer be read is skipped.
  for (uint32_t n : liens) {
    if (!XiLire(XiRelationRessourceMatiere, n)) continue;
    const TypeLien& l = RelationRessourceMatiereCourante();
    // The routine runs only if the target was read, so it never sees a stale subject or resource.
    // Its true stops the loop and is passed on to the caller.
    if (XiLire(xiCible, matiere ? l.Matiere : l.Ressource) && routine()) return true;
  }
  return false;
}
}  // namespace

bool ParcourirMatieresDeLaRessource(G genre, uint32_t ressource, const std::function<bool()>& routine) {
  TypeLien cle{};
  cle.Genre = genre;
  cle.Ressource = ressource;
  return ParcourirLiens(
      Plage(IndexPersoRessource, cle, [&](const TypeLien& l) { return l.Genre == genre && l.Ressource == ressource; }),
      XiMatiere, true, routine);
}

bool ParcourirRessourcesDeLaMatiere(uint32_t matiere, const std::function<bool()>& routine) {
  TypeLien cle{};
  cle.Matiere = matiere;
  // Uses IndexPersoMatiere rather than the index on the subject alone, so the resources come
  // grouped by genre, then by number.
  return ParcourirLiens(Plage(IndexPersoMatiere, cle, [&](const TypeLien& l) { return l.Matiere == matiere; }),
                        XiRessource, false, routine);
}

bool ParcourirMatieresDeLaRessourceCourante(const std::function<bool()>& routine) {
  if (!XiRessource) return false;
  const uint32_t ressource = XiArticleCourant(XiRessource);
  // Zero means no current resource; it is tested first because the genre is taken from the current
  // record, which would otherwise mean nothing.
  return ressource != 0 && ParcourirMatieresDeLaRessource(XiRessource->genre, ressource, routine);
}

bool ParcourirRessourcesDeLaMatiereCourante(const std::function<bool()>& routine) {
  if (!XiMatiere) return false;
  const uint32_t matiere = XiArticleCourant(XiMatiere);
  return matiere != 0 && ParcourirRessourcesDeLaMatiere(matiere, routine);
}

// Runs once per link, not per subject: if two classes both have a link for subject 12, the routine
// is called twice with 12 current.
bool ParcourirMatieresDuGenre(G genre, const std::function<bool()>& routine) {
  TypeLien cle{};
  cle.Genre = genre;
  return ParcourirLiens(Plage(IndexPersoGenre, cle, [&](const TypeLien& l) { return l.Genre == genre; }), XiMatiere,
                        true, routine);
}

}  // namespace vt
