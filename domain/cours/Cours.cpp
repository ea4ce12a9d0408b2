/*
 * Holds the course table of a timetable base: how course records are read, checked, stamped, saved
 * and exported to SQL. Reading turns a stored record, current or older, into the in-memory one,
 * resolving references to other tables, then TerminerLecture checks its place and moves it to the
 * current grid if the file used another. Saving runs the reverse path. Later changes pass through
 * stamping and then through hooks that refresh filters and grids. The default-article caches, the
 * user cache and the conversion flags live on the table, so other tables must be loaded before the
 * first course is read.
 */
#include "domain/cours/Cours.h"

#include <algorithm>
#include <cstring>
#include <type_traits>
#include <utility>

#include "data/commun/CopieChamps.h"
#include "database/bases/NetBase.h"
#include "database/services/ServicesNoyau.h"
#include "data/commun/TableEntite.h"
#include "base/temps/Grille.h"
#include "data/civilites/SupPonderation.h"
#include "data/typologies/SupTypologieCours.h"
#include "database/xi/Xi.h"
#include "domain/cours/OperationUtilisateur.h"
#include "foundation/object/InstanceStatique.h"
#include "foundation/services/ExceptionsNet.h"
#include "foundation/text/ComparaisonsCles.h"
#include "foundation/text/Format.h"

namespace vt {

// ---- Texts of the enumerations ---------------------------------------------------------

namespace {

// N is deduced from the array, so the bound follows the list when a name is added. A value outside
// the list yields an empty string instead of reading past the array.
template <size_t N>
std::string NomDansListe(const char* const (&noms)[N], uint8_t valeur) {
  return valeur < N ? std::string(noms[valeur]) : std::string();
}

// These lists are indexed directly by the stored byte, so the order of the names is part of the
// data format: inserting one in the middle would relabel the values after it.
constexpr const char* NomsParente[] = {"CoursPere", "CoursFils", "CoursSimple"};
constexpr const char* NomsEtat[] = {"EnEchec", "Impose", "Pose", "APoser", "NonPlacable"};
constexpr const char* NomsFractionnement[] = {"NonFractionnable", "SansSuperposition", "Superposable"};
constexpr const char* NomsRaisonEchec[] = {"Indetermine",    "AucuneSolution", "TropDIndisponibilites",
                                           "PasAssezPlacesDisponibles", "DebordementMHH", "DebordementMHJ",
                                           "DebordementMMH", "DebordementMMJ", "TropDeCoursMemeMatiere"};
constexpr const char* NomsStatusExport[] = {"SVD_ExporterNotation", "SVD_ExporterKVD", "SVD_NonExporte",
                                            "SVD_ExporterSeulementNotation"};
constexpr const char* NomsCompactabilite[] = {"NonIdentique", "NonCompactable", "NonEvaluable"};
constexpr const char* NomsProtection[] = {"AccesLibre", "AccesProtege"};

}  // namespace

std::string TexteParenteCours(uint8_t valeur) { return NomDansListe(NomsParente, valeur); }
// The top bit is dropped before the lookup, so 0x82 and 0x02 both give "Pose". TexteRaisonEchec
// masks its byte the same way, while the other texts use the whole byte.
std::string TexteEtatCours(uint8_t valeur) { return NomDansListe(NomsEtat, valeur & 0x7F); }
std::string TexteFractionnement(uint8_t valeur) { return NomDansListe(NomsFractionnement, valeur); }
std::string TexteRaisonEchec(uint8_t valeur) { return NomDansListe(NomsRaisonEchec, valeur & 0x7F); }
std::string TexteStatusExportationVerdane(uint8_t valeur) { return NomDansListe(NomsStatusExport, valeur); }
std::string TexteCompactabilite(uint8_t valeur) { return NomDansListe(NomsCompactabilite, valeur); }
std::string TexteProtectionAccesCours(uint8_t valeur) { return NomDansListe(NomsProtection, valeur); }

// The byte is a set with one bit per name rather than an index: 5 (bits 0 and 2) gives
// "NonIdentique, NonEvaluable", and 0 gives an empty text. Bits above the third are ignored.
std::string TexteEnsembleCompactabilite(uint8_t ensemble) {
  std::string texte;
  for (uint8_t bit = 0; bit < 3; ++bit) {
    if (!(ensemble & (1u << bit))) continue;
    if (!texte.empty()) texte += ", ";
    texte += NomsCompactabilite[bit];
  }
  return texte;
}

// ---- Grid ------------------------------------------------------------------------------

bool TypeGrilleCours::Valide() const {
  // The conversion divides by both place counts and uses each weekday to find a rank, so zero
  // counts, an empty week, a weekday above 6 or a repeated weekday make the grid unusable.
  if (placesParJour == 0 || placesParHeure == 0 || joursOuvres.empty() || joursOuvres.size() > 7) return false;
  for (size_t i = 0; i < joursOuvres.size(); ++i) {
    if (joursOuvres[i] > 6) return false;
    for (size_t j = 0; j < i; ++j)
      if (joursOuvres[j] == joursOuvres[i]) return false;
  }
  // The place meaning "not placed" must fit the 32-bit PLACE field.
  return uint64_t(placesParJour) * joursOuvres.size() < UINT32_MAX;
}

// Gives the position of a weekday within the working week, not the weekday itself: with working
// days {0, 1, 3, 4}, day 3 has rank 2. A day that is not worked gives -1, which callers must test
// before multiplying.
int32_t TypeGrilleCours::RangJourOuvre(uint8_t jour) const noexcept {
  for (size_t i = 0; i < joursOuvres.size(); ++i)
    if (joursOuvres[i] == jour) return int32_t(i);
  return -1;
}

namespace {
TypeGrilleCours GrilleDe(uint32_t placesParJour, uint32_t placesParHeure, const TJoursOuvres& jours) {
  TypeGrilleCours grille;
  grille.placesParJour = placesParJour;
  grille.placesParHeure = placesParHeure;
  // The days are appended one by one below, so any day a default-built grid already holds has to
  // go first.
  grille.joursOuvres.clear();
  // Weekdays 1 (Monday) to 7 of the time grid, from Monday 0 here.
  for (int32_t i = 0; i < jours.Nombre(); ++i) grille.joursOuvres.push_back(uint8_t(jours.JourDIndice(i) - 1));
  return grille;
}

// A hook can supply a grid for a given base; without it the grid of the running program applies.
// The result may be invalid, so callers check Valide before relying on it.
TypeGrilleCours GrilleDeLaBase(TNetBase* base) {
  const auto& crochet = CrochetsCours().GrilleCourante;
  return crochet ? crochet(base) : GrilleCoursCourante();
}
}  // namespace

TypeGrilleCours GrilleCoursCourante() { return GrilleDe(PlacesParJour(), PlacesParHeure(), TTempsVT::JoursOuvres()); }

TypeGrilleCours GrilleCoursAncienne() {
  return GrilleDe(PlacesParJourAncienneGrille(), PlacesParHeureAncienneGrille(), JoursOuvresAncienneGrille());
}

// Moves a course from the grid of its file to the current one. The new place is returned in the
// infos, while the course itself leaves with the "not placed" value n. Both grids must be valid,
// since their place counts are used as divisors and as the upper bound of the clamp.
TypePositionCoursConvertie ConvertirCoursSelonGrille(TypeCoursXi& cours, const TypeGrilleCours& fichier,
                                                 const TypeGrilleCours& courante) {
  const uint64_t nFichier = fichier.NombrePlaces();
  const uint64_t n = courante.NombrePlaces();
  const uint8_t etatLu = cours.etat;

  // Scaled by places per hour in 64 bits, so the product cannot overflow: 3 places at 2 per hour
  // become 6 at 4 per hour. Rounding down can reach 0 (1 place at 4 per hour going to 2 per hour),
  // hence the lower bound of 1; the upper bound is a full day.
  uint64_t duree = uint64_t(cours.duree) * courante.placesParHeure / fichier.placesParHeure;
  duree = std::clamp<uint64_t>(duree, 1, courante.placesParJour);
  cours.duree = uint32_t(duree);

  uint64_t place = cours.place;
  // The number of places in the week serves as the "not placed" value and differs between grids.
  // It has to be translated from nFichier to n, or it would later read as a real place or as one
  // past the week.
  if (!EstPlace(cours.etat)) {
    if (place == nFichier) place = n;
  } else if (place == nFichier) {
    // Left as it was for a son or a simple course, but never past the
    // current week: the verification of the base repairs its state.
    if (cours.parente == uint8_t(TypeParenteCours::CoursPere) || place > n) place = n;
  } else {
    bool converti = false;
    // With 20 places a day at 2 per hour on days 0 to 4, place 65 is day index 3, slot 5. Going to
    // 40 a day at 4 per hour on days {0, 1, 3, 4}, day 3 has rank 2 and the slot becomes 10, so
    // the new place is 10 + 2 * 40 = 90.
    const uint64_t indiceJour = place / fichier.placesParJour;
    if (indiceJour < fichier.joursOuvres.size()) {
      const int32_t rang = courante.RangJourOuvre(fichier.joursOuvres[indiceJour]);
      if (rang >= 0) {
        const uint64_t creneau = (place % fichier.placesParJour) * courante.placesParHeure / fichier.placesParHeure;
        // The course must end on the day it starts. With 40 places a day, slot 36 and a duration
        // of 8 would end at 43, so that position is refused.
        if (creneau + duree - 1 < courante.placesParJour) {
          place = creneau + uint64_t(rang) * courante.placesParJour;
          converti = true;
        }
      }
    }
    // Reached when the weekday is not worked in the current grid, or when the course no longer
    // fits in its day. It then loses its place and its state becomes a failure.
    if (!converti) {
      place = n;
      cours.etat = uint8_t(TypeEtatCours::EnEchec);
    }
  }
  TypePositionCoursConvertie infos;
  // The place here is already expressed on the current grid, whereas the state is the one read,
  // before a failed conversion could change it. Whoever puts the course back therefore sees both.
  infos.place = uint32_t(place);
  infos.etat = etatLu;
  infos.domaine = cours.domaineCours.semaines;
  cours.place = uint32_t(n);
  return infos;
}

// ---- Hooks and stamping -------------------------------------------------------------------

VT_INSTANCE_STATIQUE(CrochetsCours, TypeCrochetsCours)

namespace {
// A counter rather than a flag, so suspensions can nest: after two calls with false and one with
// true, stamping is still suspended. Extra calls with true stop at zero and cannot cancel a later
// suspension.
int32_t marquageSuspendu = 0;
}  // namespace

void AutoriserMarquageModification(bool autoriser) {
  if (!autoriser)
    ++marquageSuspendu;
  else if (marquageSuspendu > 0)
    --marquageSuspendu;
}

bool MarquageModificationSuspendu() { return marquageSuspendu > 0; }

// ---- The table ----------------------------------------------------------------------------

TNetCours::TNetCours(TNetBase* base, std::string nomFichier, std::string nom, void** adresseXi)
    : TNetXiVT(base, std::move(nomFichier), std::move(nom), adresseXi) {}

const TClasseNetXi& TNetCours::Table(const TypeVersion& version) {
  // Selects the class whose reading method matches the record layout of the file's version. The
  // older classes differ from TNetCours in how they decode a record.
  return LecteurSelonVersion(version,
                             {{{4, 0, 99}, ClasseLecteur<TNetCoursAvant4_0_99>},
                              {{6, 0, 99}, ClasseLecteur<TNetCoursAvant7_0_0>}},
                             ReferenceClasse());
}

void TNetCours::DeclarerIndex() {
  auto& c = Courant();
  void* xi = Xi();
  // Each key field is described by its address in the current record, its length and a comparison,
  // so the length must match the field's type and the comparison must suit it.
  const auto champ = [&](int32_t index, uint32_t rang, const void* adresse, uint32_t longueur,
                         TFonctionComparaisonCle comparer) {
    XiDeclarerChampIndex(xi, index, rang, adresse, longueur, comparer);
  };
  // The third argument is the number of key fields, and it must equal the number of fields
  // declared for that index just below, here five.
  XiDeclarerIndex(xi, 3, 5, false);
  champ(3, 1, &c.filtre, 1, ComparerByteDecroissant);
  champ(3, 2, &c.periode, 1, ComparerByteDecroissant);
  champ(3, 3, &c.extraction, 1, ComparerByteDecroissant);
  champ(3, 4, &c.etat, 1, ComparerByte);
  champ(3, 5, &c.parente, 1, ComparerByte);
  XiDeclarerIndex(xi, 4, 1, false);
  champ(4, 1, &c.matiere, 4, ComparerCardinal);
  XiDeclarerIndex(xi, 5, 9, false);
  champ(5, 1, &c.filtre, 1, ComparerByteDecroissant);
  champ(5, 2, &c.periode, 1, ComparerByteDecroissant);
  champ(5, 3, &c.extraction, 1, ComparerByteDecroissant);
  // The five sort keys are split around parente: with equal first three keys, courses are ordered
  // by kinship before the last two keys are looked at.
  champ(5, 4, &c.clesTri[0], 4, ComparerInteger);
  champ(5, 5, &c.clesTri[1], 4, ComparerInteger);
  champ(5, 6, &c.clesTri[2], 4, ComparerInteger);
  champ(5, 7, &c.parente, 1, ComparerByte);
  champ(5, 8, &c.clesTri[3], 4, ComparerInteger);
  champ(5, 9, &c.clesTri[4], 4, ComparerInteger);
  XiDeclarerIndex(xi, 6, 3, false);
  champ(6, 1, &c.filtre, 1, ComparerByteDecroissant);
  champ(6, 2, &c.extraction, 1, ComparerByteDecroissant);
  champ(6, 3, &c.place, 4, ComparerCardinal);
  XiDeclarerIndex(xi, 7, 1, false);
  // Users are compared with their own function because the stored form of one name can differ in
  // its bytes from one record to the next, so a plain byte comparison would separate courses of
  // the same user.
  champ(7, 1, &c.modificateur, sizeof c.modificateur, ComparerReferencesUtilisateurs);
  XiDeclarerIndex(xi, 8, 1, false);
  champ(8, 1, &c.parente, 1, ComparerByte);
  XiDeclarerIndex(xi, 9, 2, false);
  champ(9, 1, &c.proprietaire, sizeof c.proprietaire, ComparerReferencesUtilisateurs);
  champ(9, 2, &c.protection, 1, ComparerByte);
  XiDeclarerIndex(xi, 10, 1, false);
  champ(10, 1, &c.memo, 4, ComparerCardinal);
}

void TNetCours::Vider() {
  TNetXiVT::Vider();
  // The verifiers are attached again after the base class has emptied the table. Each one has its
  // own filter object, which makes it skip local courses.
  AjouterVerification(Nouveau<TVerificateurTypologieCours>(Nouveau<TCoursAIgnorerCoursLocal>()));
  AjouterVerification(Nouveau<TVerificateurMemoCours>(Nouveau<TCoursAIgnorerCoursLocal>()));
  AjouterVerification(Nouveau<TVerificateurEtatCours>(Nouveau<TCoursAIgnorerCoursLocal>()));
  AjouterVerification(Nouveau<TVerificateurRespecterPausesCours>(Nouveau<TCoursAIgnorerCoursLocal>()));
  // -1 means "not looked up yet", distinct from 0, which is a valid cached answer meaning "none
  // found". The cached numbers belong to articles of other tables, so they must not outlive the
  // content they were taken from.
  ponderationDefaut_ = typologieDefaut_ = -1;
  utilisateursLus_.clear();
  filtreADifferer_ = false;
  filtreDiffere_ = 0;
}

uint32_t TNetCours::NombrePlaces() const {
  // During a conversion the count comes from the grid captured when it began, so every course is
  // measured against the same week. Otherwise the base's grid is asked for anew, with the
  // default-built grid standing in when it is invalid.
  if (conversion_) return grilleCourante_.NombrePlaces();
  const TypeGrilleCours grille = GrilleDeLaBase(Base());
  return grille.Valide() ? grille.NombrePlaces() : TypeGrilleCours{}.NombrePlaces();
}

TNetXi* TNetCours::TableReferencee(const char* nom) const { return Base() ? Base()->TableParNom(nom) : nullptr; }

namespace {
// The first article the table calls its default one, 0 when none.
uint32_t ArticleParDefaut(TNetXi* table) {
  if (!table || !table->Xi()) return 0;
  TypeCurseurXi curseur;
  XiCurseurPremier(curseur, table->Xi(), 1);
  // Stops at the first match in the order of index 1, so with several candidates that order
  // decides.
  while (XiCurseurSuivant(curseur))
    if (table->NumeroEstArticleParDefaut(curseur.article)) return curseur.article;
  return 0;
}
}  // namespace

uint32_t PonderationParDefautDe(TNetBase* base) {
  // The table registered under this name may be of another class than TNetPonderation. Only that
  // class has the record layout the key below relies on; any other table is scanned article by
  // article.
  TNetXi* table = base ? base->TableParNom(NomTablePonderations) : nullptr;
  if (!table || !table->Xi()) return 0;
  if (dynamic_cast<TNetPonderation*>(table)) {
    // The weighting of the default value, through its unique index.
    TypePonderationXi cle{};
    cle.Valeur = ValeurPonderationParDefaut;
    return XiTrouverEgal(table->Xi(), IndexPonderationValeur, &cle);
  }
  return ArticleParDefaut(table);
}

uint32_t TypologieParDefautDe(TNetBase* base) {
  // The typology named "Aucun", looked up in that base's table.
  auto* table = base ? dynamic_cast<TNetTypologieCours*>(base->TableParNom(NomTableTypologies)) : nullptr;
  if (!table || !table->Xi()) return 0;
  TypeTypologieCoursXi cle{};
  cle.Nom.Definir("Aucun");
  const uint32_t numero = XiTrouverEgal(table->Xi(), IndexTypologieNom, &cle);
  TypeTypologieCoursXi t;
  // The index decides with its own comparison what counts as equal, so the article found is read
  // back and its name compared byte for byte. A near match gives 0, as does an article that cannot
  // be read.
  return numero && XiLireDans(table->Xi(), numero, &t) && t.Nom.Octets() == "Aucun" ? numero : 0;
}


uint32_t TNetCours::PonderationParDefaut() {
  // Looked up once, then reused for each course read. A result of 0 is kept as well, so the
  // weightings must be loaded before the first course; a table filled later is noticed only after
  // Vider.
  if (ponderationDefaut_ < 0) ponderationDefaut_ = PonderationParDefautDe(Base());
  return uint32_t(ponderationDefaut_);
}

uint32_t TNetCours::TypologieParDefaut() {
  if (typologieDefaut_ < 0) typologieDefaut_ = TypologieParDefautDe(Base());
  return uint32_t(typologieDefaut_);
}

uint32_t TNetCours::ReferenceDepuisIdent(const char* nomTable, uint32_t ident, bool zeroManquant, uint32_t defaut,
                                         bool utiliserDefaut, IPtr<IResultat>& erreur) {
  TNetXi* table = TableReferencee(nomTable);
  // A table this program does not hold yet keeps its block as read: the
  // reference keeps its IDENT, written back unchanged, so that saving loses
  // nothing. A missing one takes the default.
  if (!table || !table->Xi()) return ident == 0 && zeroManquant ? defaut : ident;
  // With the table present the IDENT becomes an article number, and problems are added to erreur.
  // The fields of the in-memory course therefore hold numbers or raw IDENTs depending on whether
  // the table exists, and XiVersEnregistrement applies the same test on the way back.
  return table->ConvertirIdentEnNumero(ident, zeroManquant, defaut, utiliserDefaut, erreur, this);
}

uint32_t TNetCours::ReferenceDepuisPosition(const char* nomTable, uint32_t position, bool zeroManquant,
                                            uint32_t defaut, bool tolerant) {
  auto* table = dynamic_cast<TNetXiVT*>(TableReferencee(nomTable));
  // Unlike an IDENT, a position is not kept when the table is absent. Position 7 gives the
  // default, and so does 0 when zero counts as missing; otherwise 0 stays 0.
  if (!table || !table->Xi()) return position == 0 && !zeroManquant ? 0 : defaut;
  return table->ResoudrePosition(position, zeroManquant, defaut, tolerant, this);
}

void TNetCours::AffecterUtilisateur(TypeReferenceUtilisateur& reference, const TypeLoginCrypte& nom, bool* vide) {
  // Stored names are scrambled afresh each time, so equal users differ in
  // their bytes: while a file is read, each name is unscrambled once and its
  // user looked up once per name, not once per course.
  const bool lecture = Base() && Base()->EstDansEtat(EB_LectureFichiers);
  // Outside a file read the cache is bypassed, because users can change between two edits and a
  // remembered number could be stale.
  if (!lecture) {
    reference.AffecterNomProtege(nom);
    if (vide) *vide = reference.EnChaine().empty();
    return;
  }
  std::string clair = LoginCrypteVersChaine(nom);
  if (vide) *vide = clair.empty();
  // The key is the readable name, as the scrambled bytes would hardly ever match. The cached value
  // is only the user's number; the protected name is taken from each record.
  auto it = utilisateursLus_.find(clair);
  if (it == utilisateursLus_.end()) {
    TypeReferenceUtilisateur r;
    r.AffecterNomProtege(nom);
    it = utilisateursLus_.emplace(std::move(clair), r.numero).first;
  }
  // The bytes read are kept as they are instead of being scrambled again, so the reference carries
  // the protected name exactly as the record held it.
  reference.nomProtege = nom;
  reference.numero = it->second;
}

void TNetCours::ApresLecture() {
  // The user cache is valid for a single read. Ending the conversion here also makes NombrePlaces
  // ask for the base's grid again, while the converted positions stay available until FinEtatBase.
  utilisateursLus_.clear();
  TerminerConversionGrille();
}

void TNetCours::AffecterProprietaire(TypeCoursXi& cours, const TypeLoginCrypte& nom, IPtr<IResultat>& erreur) {
  bool vide = false;
  AffecterUtilisateur(cours.proprietaire, nom, &vide);
  // A course must have an owner: an empty name is reported and replaced by the supervisor, so the
  // course is still loaded. The modifier has no such rule and may be empty.
  if (vide) {
    ChainerSous(NouvelleErreur(SupCours_RS_ProprietaireVide.Texte()).get(), erreur,
                SupCours_RS_DeserialiserCours.Texte());
    cours.proprietaire.DepuisChaine(LoginSuperviseur);
  }
}

namespace {

// The fields the stored and the in-memory course share, copied either way:
// one list, so a field added to both records is carried in both directions.
VT_CHAMPS_COMMUNS(CopierChampsCommuns, ident, parente, etat, domaineCours, domainePotentiel, coursMobile,
                  compactabilite, fractionnement, place, duree, nombreSemaines, couleur, protection, effectif,
                  dateModif, derniereModif, statusExportationVerdane, respecterPauses)

}  // namespace

IPtr<IResultat> TNetCours::EnregistrementVersXi(const void* stocke, void* xi, uint8_t genre) {
  // The record is copied into a local structure rather than cast in place, because a raw buffer
  // carries no promise about alignment.
  TypeCoursStocke s;
  std::memcpy(&s, stocke, sizeof s);
  auto& c = *static_cast<TypeCoursXi*>(xi);
  IPtr<IResultat> erreur;
  // A base read into another grid: its courses are stored on the grid of its
  // file, known once its parameters are read, before its tables.
  if (!conversion_ && Base() && Base()->EstDansEtat(EB_ConstructionNouvelle))
    DefinirConversionGrille(GrilleCoursAncienne());
  // Brings over the plain fields, including the IDENT that TerminerLecture needs for its messages
  // and as the key of the converted positions. References and users are not in the list, since
  // each needs its own conversion.
  CopierChampsCommuns(s, c);

  // A missing subject falls back on article 1, the same one InitialiserCours gives a new course.
  // Subject and weightings treat 0 as missing, whereas for the references below 0 can simply mean
  // "none".
  c.matiere = ReferenceDepuisIdent(NomTableMatieres, s.identMatiere, true, 1, true, erreur);
  const uint32_t ponderation = PonderationParDefaut();
  c.ponderation = ReferenceDepuisIdent(NomTablePonderations, s.identPonderation, true, ponderation, true, erreur);
  c.ponderationT2 =
      ReferenceDepuisIdent(NomTablePonderations, s.identPonderationT2, true, ponderation, true, erreur);
  c.typologie = ReferenceDepuisIdent(NomTableTypologies, s.identTypologie, false, TypologieParDefaut(), true, erreur);
  c.regroupement = ReferenceDepuisIdent(NomTableRegroupements, s.identRegroupement, false, 0, true, erreur);
  // Zero means the course has no memo, so it is set aside before the lookup and cannot raise an
  // error.
  c.memo = s.identMemo == 0 ? 0 : ReferenceDepuisIdent(NomTableMemos, s.identMemo, false, 0, false, erreur);
  c.site = ReferenceDepuisIdent(NomTableSites, s.identSite, false, 0, false, erreur);

  AffecterProprietaire(c, s.proprietaire, erreur);
  AffecterUtilisateur(c.modificateur, s.modificateur, nullptr);
  // Comes last because the visibility hook receives the whole course and must find its references
  // and users already filled in.
  return TerminerLecture(c, genre, std::move(erreur));
}

IPtr<IResultat> TNetCours::TerminerLecture(TypeCoursXi& c, uint8_t genre, IPtr<IResultat> erreur) {
  // A replayed change keeps the extraction the course already had.
  if (!rejeu_) c.extraction = 0;
  // Without a hook a course counts as visible.
  const auto& visible = CrochetsCours().CoursVisibleSurDomaine;
  c.periode = !visible || visible(c) ? 1 : 0;
  c.coursLocal = 0;
  c.coursSource = 0;

  // A place past the week of the grid it was written in cannot be computed
  // on: the course is read not placed, and the verification of the base
  // repairs its state.
  const uint32_t n = conversionValide_ ? grilleFichier_.NombrePlaces() : NombrePlaces();
  // The value n itself is valid and means "not placed". With n = 200, place 201 is rejected, and
  // so is a placed course at 198 lasting 4, since it would end at 202. The sum is made in 64 bits
  // so a huge duration cannot wrap round and pass.
  const bool horsSemaine = c.place > n || (EstPlace(c.etat) && c.place < n && uint64_t(c.place) + c.duree > n);
  if (horsSemaine) {
    ChainerSous(NouvelleErreur(Format(SupCours_RS_PlaceHorsSemaine_DDD.Texte(), {c.ident, c.place, n})).get(), erreur,
                SupCours_RS_DeserialiserCours.Texte());
    c.place = n;
  }

  // Must follow the check above, which measures the place in the grid of the file; after the
  // conversion the place belongs to the current grid. If either grid is invalid nothing is
  // converted, although the conversion still counts as active.
  if (conversion_) {
    if (conversionValide_) {
      // Keyed by IDENT, since that is what LirePositionAvantConversion is asked with. A second
      // course with the same IDENT replaces the first entry.
      positions_[c.ident] = ConvertirCoursSelonGrille(c, grilleFichier_, grilleCourante_);
    }
  }
  return erreur;
}

IPtr<IResultat> TNetCours::XiVersEnregistrement(const void* xi, void* stocke, uint32_t, bool) {
  const auto& c = *static_cast<const TypeCoursXi*>(xi);
  // Zero-filled so that a field not assigned below is written as 0 rather than as leftover memory.
  TypeCoursStocke s{};
  // A local course exists only in memory. Trying to save one is stopped by an exception rather
  // than a returned result, so no record is produced for it.
  if (c.coursLocal)
    throw EExceptionSerialisationArticle(NouvelleErreur(SupCours_RS_CoursLocal.Texte()));
  IPtr<IResultat> erreur;
  // The reverse of ReferenceDepuisIdent. If a table was absent when the file was read, IDENT 42
  // was left in the field, and it goes back out as 42 without being taken for an article number.
  const auto ident = [&](const char* nomTable, uint32_t numero, bool zeroManquant) -> uint32_t {
    TNetXi* table = TableReferencee(nomTable);
    // Without the table, the field still holds the IDENT read.
    if (!table || !table->Xi()) return numero;
    return table->ConvertirNumeroEnIdent(numero, zeroManquant, 0, false, erreur, this);
  };
  s.identMatiere = ident(NomTableMatieres, c.matiere, true);
  s.identPonderation = ident(NomTablePonderations, c.ponderation, true);
  s.identPonderationT2 = ident(NomTablePonderations, c.ponderationT2, true);
  s.identTypologie = ident(NomTableTypologies, c.typologie, false);
  s.identRegroupement = ident(NomTableRegroupements, c.regroupement, false);
  s.identSite = ident(NomTableSites, c.site, false);
  s.identMemo = c.memo == 0 ? 0 : ident(NomTableMemos, c.memo, false);
  CopierChampsCommuns(c, s);
  s.proprietaire = c.proprietaire.NomProtege();
  s.modificateur = c.modificateur.NomProtege();
  std::memcpy(stocke, &s, sizeof s);
  return erreur;
}

// ---- Readers of older files ----------------------------------------------------------------

namespace {
// Older records hold a plain weekly domain; only the weeks of the wider type are set, the rest
// keeping its default value.
TypeDomaineCours Elargi(const TypeDomaineHebdomadaire& d) {
  TypeDomaineCours domaine;
  domaine.semaines = CopierDomaine(d);
  return domaine;
}

// Serves both older layouts, which share these field names. The IDENT, the references, the users
// and the kind of last change are left to LireCoursAncien, because they need translating rather
// than copying.
template <class Ancien>
void CopierChampsAnciens(const Ancien& s, TypeCoursXi& c) {
  c.parente = s.parente;
  // State 5 of those versions is a placed course.
  c.etat = s.etat == 5 ? uint8_t(TypeEtatCours::Pose) : s.etat;
  c.domaineCours = Elargi(s.domaineCours);
  c.domainePotentiel = Elargi(s.domainePotentiel);
  c.coursMobile = s.coursMobile;
  c.compactabilite = s.compactabilite;
  c.fractionnement = s.fractionnement;
  c.place = s.place;
  c.duree = s.duree;
  c.nombreSemaines = s.nombreSemaines;
  c.couleur = s.couleur;
  c.protection = s.protection;
  c.effectif = s.effectif;
  c.dateModif = s.dateModif;
}
}  // namespace

// The references of an older course record. Before 4.0.99 a typology that
// cannot be found falls back on the default one, the memo is sought without
// a report and the course has no site; from 4.0.99 on the typology is
// reported, the memo too, and the site is read.
template <class Stocke>
IPtr<IResultat> TNetCours::LireCoursAncien(const void* stocke, void* xi, uint8_t genre) {
  // Decided at compile time, so the branch that reads identSite is dropped for the oldest layout
  // and that structure does not need the field.
  constexpr bool avant4_0_99 = std::is_same_v<Stocke, TypeCoursStockeAvant4_0_99>;
  Stocke s;
  std::memcpy(&s, stocke, sizeof s);
  auto& c = *static_cast<TypeCoursXi*>(xi);
  IPtr<IResultat> erreur;
  // The course gets a fresh IDENT instead of one taken from the record. It must be set before
  // TerminerLecture, which uses it in error messages and as the key of the converted positions.
  c.ident = NouvelIdent();
  CopierChampsAnciens(s, c);
  const uint32_t ponderation = PonderationParDefaut();
  c.matiere = ReferenceDepuisPosition(NomTableMatieres, s.positionMatiere, true, 1, true);
  c.ponderation = ReferenceDepuisPosition(NomTablePonderations, s.positionPonderation, true, ponderation, true);
  c.ponderationT2 = ReferenceDepuisPosition(NomTablePonderations, s.positionPonderationT2, true, ponderation, true);
  // This position is signed: zero and negative values mean no typology and take the default
  // directly. The test must precede the cast, which would turn -1 into a very large position.
  c.typologie = s.positionTypologie <= 0
                    ? TypologieParDefaut()
                    : ReferenceDepuisPosition(NomTableTypologies, uint32_t(s.positionTypologie), true,
                                              avant4_0_99 ? TypologieParDefaut() : 0, avant4_0_99);
  c.regroupement = ReferenceDepuisPosition(NomTableRegroupements, s.positionRegroupement, false, 0, true);
  c.memo = s.identMemo == 0 ? 0 : ReferenceDepuisIdent(NomTableMemos, s.identMemo, false, 0, !avant4_0_99, erreur);
  if constexpr (avant4_0_99) {
    c.site = 0;
  } else {
    c.site = ReferenceDepuisIdent(NomTableSites, s.identSite, false, 0, false, erreur);
  }
  // The owner is plain text in these versions. It is put into the protected form first so that the
  // same method handles it, empty names and user cache included.
  AffecterProprietaire(c, LoginCrypteDeChaine(s.proprietaire.Texte()), erreur);
  c.modificateur.DepuisChaine(s.modificateur.Texte());
  // Older files number the kinds of change differently, so the code is translated and not copied
  // with the other fields.
  c.derniereModif = TOperationUtilisateur::GenreDepuisCodeAncien(s.derniereModif);
  return TerminerLecture(c, genre, std::move(erreur));
}

IPtr<IResultat> TNetCoursAvant4_0_99::EnregistrementVersXi(const void* stocke, void* xi, uint8_t genre) {
  return LireCoursAncien<TypeCoursStockeAvant4_0_99>(stocke, xi, genre);
}

IPtr<IResultat> TNetCoursAvant7_0_0::EnregistrementVersXi(const void* stocke, void* xi, uint8_t genre) {
  return LireCoursAncien<TypeCoursStockeAvant7_0_0>(stocke, xi, genre);
}

// ---- Changes ---------------------------------------------------------------------------

bool TNetCours::PrendreOperation(uint8_t genre) noexcept {
  // The outermost operation wins. If one is already running, a nested call gets false and passes
  // that back to RendreOperation, which then leaves the outer one in place. As 0 stands for "no
  // operation", a kind of 0 would not reserve anything.
  if (OperationCourante != 0) return false;
  OperationCourante = genre;
  return true;
}

void TNetCours::RendreOperation(uint8_t, bool pris) noexcept {
  if (pris) OperationCourante = 0;
}

namespace {
// The change hooks stay silent while the base reads its files.
bool BaseOccupee(TNetBase* base) { return base && base->EstDansEtat(EB_LectureFichiers); }

void Estampiller(TypeCoursXi& c, uint8_t operation) {
  c.modificateur.AffecterNomProtege(LireLoginCourant());
  c.dateModif = MaintenantLocal();
  c.derniereModif = operation;
}
}  // namespace

IPtr<IResultat> TNetCours::CreerArticle(void* xi, uint32_t& numero) {
  // Courses read from a file keep the user and date they were saved with, so nothing is stamped
  // during a read. The stamp goes into the caller's own record, which therefore shows it after the
  // call.
  if (!MarquageModificationSuspendu() && !BaseOccupee(Base()))
    Estampiller(*static_cast<TypeCoursXi*>(xi), OperationCourante);
  return TNetXiVT::CreerArticle(xi, numero);
}

IPtr<IResultat> TNetCours::ModifierArticle(uint32_t numero, const void* xi) {
  if (MarquageModificationSuspendu() || BaseOccupee(Base())) return TNetXiVT::ModifierArticle(numero, xi);
  // The record received is constant, so the stamp is put on a copy and the caller's version keeps
  // its former user and date.
  TypeCoursXi copie;
  std::memcpy(&copie, xi, sizeof copie);
  Estampiller(copie, OperationCourante);
  return TNetXiVT::ModifierArticle(numero, &copie);
}

namespace {
// Whether two records of a course differ only in what a placement writes:
// state, weeks, place, period flag, sort keys, work bytes, failure reasons
// and stamp. The visible mark reads none of them: it follows the course's
// kin, subject and own flag, its relations and the user's settings.
bool DiffereParLaPlaceSeulement(const TypeCoursXi& avant, const TypeCoursXi& apres) {
  // Works by elimination: the placement fields of the new record are set back to their old values,
  // and whatever still differs is another kind of change. A field added to TypeCoursXi counts as
  // such a change until it is listed here, which merely costs a filter update.
  TypeCoursXi c = apres;
  c.etat = avant.etat;
  c.domaineCours = avant.domaineCours;
  c.periode = avant.periode;
  c.place = avant.place;
  c.secondePlace = avant.secondePlace;
  std::memcpy(c.clesTri, avant.clesTri, sizeof c.clesTri);
  std::memcpy(c.travail, avant.travail, sizeof c.travail);
  c.drapeauxTravail = avant.drapeauxTravail;
  std::memcpy(c.anomalies, avant.anomalies, sizeof c.anomalies);
  c.modificateur = avant.modificateur;
  c.dateModif = avant.dateModif;
  c.derniereModif = avant.derniereModif;
  return std::memcmp(&c, &avant, sizeof c) == 0;
}
}  // namespace

IPtr<IResultat> TNetCours::ModifierPlacement(uint32_t numero, const TypeCoursXi& xi) {
  TypeCoursXi avant;
  // When the shortcut cannot be justified, because there is no stored record to compare with or
  // another field changed, the ordinary path runs and the filter is worked out as usual.
  if (numero == 0 || !Xi() || !XiLireDans(Xi(), numero, &avant) || !DiffereParLaPlaceSeulement(avant, xi))
    return ModifierArticle(numero, &xi);
  // Tells ApresModification, reached during the call below, that this course may keep its visible
  // mark. It is cleared on both exits, so a change that fails before that point cannot spare a
  // later one.
  filtreGarde_ = numero;
  try {
    IPtr<IResultat> resultat = ModifierArticle(numero, &xi);
    filtreGarde_ = 0;
    return resultat;
  } catch (...) {
    filtreGarde_ = 0;
    throw;
  }
}

void TNetCours::AvantModification(uint8_t genre, uint32_t numero, const void* xi) {
  // For a change or a deletion the resources are refreshed while the former course is still in the
  // table. A course being created has nothing to refresh yet, so ApresModification does it once
  // the article exists.
  if (genre != MA_Creation && !BaseOccupee(Base())) {
    if (const auto& rafraichir = CrochetsCours().RafraichirRessourcesDuCours) rafraichir(*this, numero);
  }
  TNetXiVT::AvantModification(genre, numero, xi);
}

void TNetCours::ApresModification(uint8_t genre, uint32_t numero) {
  // Both requests are consumed before the early return below, otherwise they could survive and
  // affect an unrelated change. The && matters: only a creation takes filtreADifferer_, and other
  // kinds of change leave it waiting.
  const bool differer = genre == MA_Creation && std::exchange(filtreADifferer_, false);
  // Taken by the first change heard, whichever course it is: a change of
  // another course in between makes the kept one worked out as before.
  const bool garder = std::exchange(filtreGarde_, 0) == numero && genre == MA_Modification && numero != 0;
  // No after-change notification of its own: the screens follow the hooks.
  if (BaseOccupee(Base()) || !Xi()) return;
  // The hooks work on this same table, so they are enclosed between XiEmpiler and XiDepiler; a new
  // way out between the two would have to call XiDepiler as well.
  XiEmpiler(Xi());
  const auto& crochets = CrochetsCours();
  if (genre == MA_Creation && crochets.RafraichirRessourcesDuCours) crochets.RafraichirRessourcesDuCours(*this, numero);
  // A deleted course has nothing left to mark. The existence test also covers a hook that removed
  // the article just above.
  if (genre != MA_Suppression && XiExiste(Xi(), numero)) {
    if (differer) filtreDiffere_ = numero;
    ActualiserFiltreEtGrilles(numero, !differer && !garder);
  }
  XiDepiler(Xi());
}

void TNetCours::ActualiserFiltreEtGrilles(uint32_t numero, bool filtre) {
  const auto& crochets = CrochetsCours();
  // The filter comes first, so the visible mark is up to date when the grids are refreshed.
  if (filtre && crochets.ActualiserFiltre) crochets.ActualiserFiltre(*this, numero);
  if (crochets.RafraichirGrilles) crochets.RafraichirGrilles();
}

void TNetCours::TerminerFiltreDiffere(bool faire) {
  // Completes a creation whose filter update was put off. The pending number is cleared whatever
  // happens; with faire false the update is dropped, otherwise it runs if the course still exists.
  filtreADifferer_ = false;
  const uint32_t numero = std::exchange(filtreDiffere_, 0);
  if (!faire || numero == 0 || BaseOccupee(Base()) || !Xi()) return;
  XiEmpiler(Xi());
  if (XiExiste(Xi(), numero)) ActualiserFiltreEtGrilles(numero, true);
  XiDepiler(Xi());
}

void TNetCours::ApresModificationExterne(uint8_t genre, uint32_t numero) {
  TNetXiVT::ApresModificationExterne(genre, numero);
  // The base class is informed in every case. The hook is skipped for a deletion, during a file
  // read, or when the article is gone, since it would have no course to look at.
  if (genre == MA_Suppression || BaseOccupee(Base()) || !XiExiste(Xi(), numero)) return;
  if (const auto& modifie = CrochetsCours().CoursModifieHorsEcrans) modifie(*this, numero);
}

IPtr<IResultat> TNetCours::AppliquerCommande(const void* octets, uint8_t genre, uint32_t ident) {
  // Read by TerminerLecture, which then leaves the extraction mark alone. It must be lowered even
  // when the base class throws, or later reads would stop resetting that mark.
  rejeu_ = true;
  try {
    auto resultat = TNetXiVT::AppliquerCommande(octets, genre, ident);
    rejeu_ = false;
    return resultat;
  } catch (...) {
    rejeu_ = false;
    throw;
  }
}

void TNetCours::RafraichirCours(uint32_t numero) { MarquerCoursModifie(this, numero); }

void TNetCours::DebutEtatBase(uint8_t etat) {
  if (etat == 5) positions_.clear();
}

void TNetCours::FinEtatBase(uint8_t etat) {
  // Swapping with an empty map gives the memory back, whereas clear() may keep the bucket array.
  // The positions must be used before this state ends.
  if (etat == 5) std::unordered_map<uint32_t, TypePositionCoursConvertie>().swap(positions_);
}

void TNetCours::DefinirConversionGrille(const TypeGrilleCours& fichier) {
  grilleCourante_ = GrilleDeLaBase(Base());
  grilleFichier_ = fichier;
  // Three outcomes: equal grids need no conversion, different and valid grids are converted, and
  // different grids of which one is invalid raise the error below and leave places unconverted. As
  // conversion_ stays set in that last case, the caller's test does not bring the error back for
  // each course.
  conversion_ = !(grilleFichier_ == grilleCourante_);
  conversionValide_ = conversion_ && grilleFichier_.Valide() && grilleCourante_.Valide();
  if (conversion_ && !conversionValide_)
    ChainerErreurConversion(NouvelleErreur(SupCours_RS_GrilleIncorrecte.Texte()).get());
}

void TNetCours::TerminerConversionGrille() { conversion_ = conversionValide_ = false; }

bool TNetCours::LirePositionAvantConversion(uint32_t ident, TypePositionCoursConvertie& infos) const {
  // Despite the name, the place found is already on the current grid; it is the state that dates
  // from before the conversion. When the IDENT is unknown, infos is left untouched.
  auto it = positions_.find(ident);
  if (it == positions_.end()) return false;
  infos = it->second;
  return true;
}

bool LirePositionCoursAvantConversion(TNetCours* table, uint32_t ident, TypePositionCoursConvertie& infos) {
  return table && table->LirePositionAvantConversion(ident, infos);
}

// ---- SQL --------------------------------------------------------------------------------

bool TNetCours::StructureSQL(TStructureTable& t) {
  // Column names are the only link with RemplirLigneSQL, which passes over a name it does not
  // find. Renaming a column here without doing so there would leave it unfilled and raise no
  // error.
  t.Nom = "VLT_COURS";
  auto* ident = t.AjouterChamp(Nouveau<TStructureChampCardinal>("IDENT"));
  ident->NonNul = true;
  t.AjouterChamp(Nouveau<TStructureChampChaine>("PARENTECOURS", 50));
  t.AjouterChamp(Nouveau<TStructureChampChaine>("ETAT", 50));
  t.AjouterChamp(Nouveau<TStructureChampDomaine>("DOMAINECOURS"));
  t.AjouterChamp(Nouveau<TStructureChampDomaine>("DOMAINEPOTENTIEL"));
  t.AjouterChamp(Nouveau<TStructureChampBoolean>("COURSMOBILE"));
  t.AjouterChamp(Nouveau<TStructureChampChaine>("COMPACTABILITE", 255));
  t.AjouterChamp(Nouveau<TStructureChampChaine>("FRACTIONNEMENT", 50));
  t.AjouterChamp(Nouveau<TStructureChampCardinal>("PLACE"));
  t.AjouterChamp(Nouveau<TStructureChampCardinal>("DUREE"));
  t.AjouterChamp(Nouveau<TStructureChampCardinal>("NOMBRESEMAINES"));
  // Returns the column so that it can be used for the foreign keys, which are declared once all
  // the columns exist. The flag marks references a row must have, such as the subject, as opposed
  // to optional ones like memo and site.
  const auto reference = [&](const char* nom, bool nonNul) {
    auto* champ = static_cast<TStructureChampReference*>(t.AjouterChamp(Nouveau<TStructureChampReference>(nom)));
    champ->NonNul = nonNul;
    return champ;
  };
  auto* matiere = reference("IDENTMATIERE", true);
  auto* ponderation = reference("IDENTPONDERATION", true);
  auto* ponderationT2 = reference("IDENTPONDERATIONT2", true);
  auto* typologie = reference("IDENTTYPOLOGIE", true);
  auto* regroupement = reference("IDENTREGROUPEMENT", false);
  t.AjouterChamp(Nouveau<TStructureChampChaine>("RAISONECHEC", 50));
  t.AjouterChamp(Nouveau<TStructureChampCouleur>("COULEUR"));
  t.AjouterChamp(Nouveau<TStructureChampChaine>("PROTECTION", 50));
  auto* memo = reference("IDENTMEMO", false);
  t.AjouterChamp(Nouveau<TStructureChampCardinal>("EFFECTIFCOURS"));
  t.AjouterChamp(Nouveau<TStructureChampDate>("DATEMODIF"));
  t.AjouterChamp(Nouveau<TStructureChampCardinal>("DERNIEREMODIF"));
  auto* site = reference("IDENTSITE", false);
  t.AjouterChamp(Nouveau<TStructureChampChaine>("STATUSEXPORTATIONVERDANE", 50));
  t.AjouterChamp(Nouveau<TStructureChampBoolean>("RESPECTERPAUSES"));
  DefinirClePrimaire(t, "PK_VLT_COURS", {ident});
  AjouterCleEtrangere(t, "FK_COURSMATIERE", matiere, NomTableMatieres);
  AjouterCleEtrangere(t, "FK_COURSPONDERATION", ponderation, NomTablePonderations);
  AjouterCleEtrangere(t, "FK_COURSPONDERATIONT2", ponderationT2, NomTablePonderations);
  AjouterCleEtrangere(t, "FK_COURSTYPOLOGIE", typologie, NomTableTypologies);
  AjouterCleEtrangere(t, "FK_COURSREGROUPEMENT", regroupement, NomTableRegroupements);
  AjouterCleEtrangere(t, "FK_COURSMEMO", memo, NomTableMemos);
  AjouterCleEtrangere(t, "FK_COURSSITE", site, NomTableSites);
  return true;
}

void TNetCours::RemplirLigneSQL(TDictionnaireStructureChamp& ligne, int32_t numeroLigne) {
  // Rows follow the order of index 1. A rank with no article leaves the row as it was given.
  const uint32_t numero = XiArticleDeRang(Xi(), uint32_t(numeroLigne), 1);
  if (numero == 0) return;
  TypeCoursStocke s{};
  uint32_t ident = 0;
  // The row is the stored record, as the base file holds it; a reference
  // that does not convert is exported as none.
  EnregistrementDepuisNumero(numero, ident, &s);
  const auto champ = [&](const char* nom) { return ligne.ChampParNom(nom); };
  // An absent column is skipped, so the same code can fill a structure that holds only some of the
  // columns.
  const auto definir = [&](const char* nom, auto&& action) {
    if (auto* c = champ(nom)) action(*c);
  };
  definir("IDENT", [&](TStructureChamp& c) { c.DefinirCardinal(s.ident); });
  definir("PARENTECOURS", [&](TStructureChamp& c) { c.DefinirChaine(TexteParenteCours(s.parente)); });
  definir("ETAT", [&](TStructureChamp& c) { c.DefinirChaine(TexteEtatCours(s.etat)); });
  definir("DOMAINECOURS", [&](TStructureChamp& c) { c.DefinirDomaine(s.domaineCours.semaines.Semaines()); });
  definir("DOMAINEPOTENTIEL", [&](TStructureChamp& c) { c.DefinirDomaine(s.domainePotentiel.semaines.Semaines()); });
  definir("COURSMOBILE", [&](TStructureChamp& c) { c.DefinirBooleen(s.coursMobile != 0); });
  definir("COMPACTABILITE", [&](TStructureChamp& c) { c.DefinirChaine(TexteEnsembleCompactabilite(s.compactabilite)); });
  definir("FRACTIONNEMENT", [&](TStructureChamp& c) { c.DefinirChaine(TexteFractionnement(s.fractionnement)); });
  definir("PLACE", [&](TStructureChamp& c) { c.DefinirCardinal(s.place); });
  definir("DUREE", [&](TStructureChamp& c) { c.DefinirCardinal(s.duree); });
  definir("NOMBRESEMAINES", [&](TStructureChamp& c) { c.DefinirCardinal(s.nombreSemaines); });
  definir("IDENTMATIERE", [&](TStructureChamp& c) { c.DefinirCardinal(s.identMatiere); });
  definir("IDENTPONDERATION", [&](TStructureChamp& c) { c.DefinirCardinal(s.identPonderation); });
  definir("IDENTPONDERATIONT2", [&](TStructureChamp& c) { c.DefinirCardinal(s.identPonderationT2); });
  definir("IDENTTYPOLOGIE", [&](TStructureChamp& c) { c.DefinirCardinal(s.identTypologie); });
  definir("IDENTREGROUPEMENT", [&](TStructureChamp& c) { c.DefinirCardinal(s.identRegroupement); });
  definir("RAISONECHEC", [&](TStructureChamp& c) { c.DefinirChaine(TexteRaisonEchec(s.raisonEchec)); });
  definir("COULEUR", [&](TStructureChamp& c) { c.DefinirEntier(s.couleur); });
  definir("PROTECTION", [&](TStructureChamp& c) { c.DefinirChaine(TexteProtectionAccesCours(s.protection)); });
  definir("IDENTMEMO", [&](TStructureChamp& c) { c.DefinirCardinal(s.identMemo); });
  definir("EFFECTIFCOURS", [&](TStructureChamp& c) { c.DefinirCardinal(s.effectif); });
  definir("DATEMODIF", [&](TStructureChamp& c) { c.DefinirReel(s.dateModif); });
  definir("DERNIEREMODIF", [&](TStructureChamp& c) { c.DefinirCardinal(s.derniereModif); });
  definir("IDENTSITE", [&](TStructureChamp& c) { c.DefinirCardinal(s.identSite); });
  definir("STATUSEXPORTATIONVERDANE",
          [&](TStructureChamp& c) { c.DefinirChaine(TexteStatusExportationVerdane(s.statusExportationVerdane)); });
  definir("RESPECTERPAUSES", [&](TStructureChamp& c) { c.DefinirBooleen(s.respecterPauses != 0); });
}

// ---- Verifiers ---------------------------------------------------------------------------

namespace {
// The cast is unchecked: these verifiers may be attached only to a table whose current record is a
// TypeCoursXi. The reference is to the table's own record, so it changes when the current article
// does.
TypeCoursXi& CoursCourant(TVerificationArticle& v) { return *static_cast<TypeCoursXi*>(v.Table->Xi()); }
TNetCours* TableDe(TVerificationArticle& v) { return dynamic_cast<TNetCours*>(v.Table); }
}  // namespace

bool TCoursAIgnorerCoursLocal::AIgnorer(uint32_t, const void* xi) {
  return xi && static_cast<const TypeCoursXi*>(xi)->coursLocal != 0;
}

IPtr<IResultat> TVerificateurTypologieCours::VerifierArticle(TOptionsVerificationArticle*) {
  const auto& c = CoursCourant(*this);
  TNetXi* typologies = Base() ? Base()->TableParNom(NomTableTypologies) : nullptr;
  // Typology 0 is wrong in every case, since a course must have one. Without a typology table any
  // other number is accepted, because the field then holds an IDENT that cannot be checked.
  if (c.typologie != 0 && (!typologies || typologies->ArticleExiste(c.typologie))) return nullptr;
  return CreerErreur(SupCours_RS_TypologieInaccessible.Texte() + std::to_string(c.typologie));
}

IPtr<IResultat> TVerificateurTypologieCours::Corriger(TOptionsVerificationArticle* options) {
  TNetCours* table = TableDe(*this);
  const auto& modifier = CrochetsCours().ModifierTypologieParService;
  const uint32_t numero = XiArticleCourant(Table->Xi());
  // The repair goes through a service hook instead of TesterModification. Without the hook, or if
  // it refuses, the course is unchanged and the correction is not counted; both outcomes return a
  // message.
  if (table && modifier && modifier(numero, TypologieParDefautDe(Base()))) {
    if (options) ++options->Corrections;
    return NouvelleErreur(VerificationArticle_RS_ModificationEffectuee.Texte());
  }
  return NouvelleErreur(VerificationArticle_RS_ModificationImpossible.Texte());
}

IPtr<IResultat> TVerificateurMemoCours::VerifierArticle(TOptionsVerificationArticle*) {
  const auto& c = CoursCourant(*this);
  const auto& existe = CrochetsCours().MemoExiste;
  // Zero means no memo and is correct. Without the hook there is no means of checking, so nothing
  // is reported.
  if (c.memo == 0 || !existe || existe(c.memo)) return nullptr;
  return CreerErreur(SupCours_RS_MemoInaccessible.Texte() + std::to_string(c.memo));
}

IPtr<IResultat> TVerificateurMemoCours::Corriger(TOptionsVerificationArticle* options) {
  // The repair is prepared on a copy and handed to TesterModification, so the current record is
  // not altered directly. Setting the memo to 0 detaches it from the course.
  TypeCoursXi copie = CoursCourant(*this);
  copie.memo = 0;
  if (options) ++options->Corrections;
  return TesterModification(&copie);
}

IPtr<IResultat> TVerificateurEtatCours::VerifierArticle(TOptionsVerificationArticle*) {
  const auto& c = CoursCourant(*this);
  if (c.etat <= uint8_t(TypeEtatCours::NonPlacable)) return nullptr;
  return CreerErreur(SupCours_RS_EtatIncorrect.Texte() + std::to_string(XiArticleCourant(Table->Xi())));
}

IPtr<IResultat> TVerificateurEtatCours::Corriger(TOptionsVerificationArticle* options) {
  TypeCoursXi copie = CoursCourant(*this);
  TNetCours* table = TableDe(*this);
  const uint32_t n = table ? table->NombrePlaces() : TypeGrilleCours{}.NombrePlaces();
  // The state is deduced from the place: in a week of 200 places, 200 gives APoser and 57 gives
  // Pose. The count must be the one used when reading, otherwise the "not placed" value would pass
  // for a real place.
  copie.etat = uint8_t(copie.place == n ? TypeEtatCours::APoser : TypeEtatCours::Pose);
  if (options) ++options->Corrections;
  return TesterModification(&copie);
}

bool TVerificateurRespecterPausesCours::ValeurDuPere(uint8_t& valeur) const {
  const auto& c = *static_cast<const TypeCoursXi*>(Table->Xi());
  // False means there is no father to compare with: the course is not a son, or the link or the
  // father cannot be read. VerifierArticle and Corriger both treat that as nothing to do.
  if (c.parente != uint8_t(TypeParenteCours::CoursFils) || !Base()) return false;
  // The father through the parent-course links: its table keeps, for each
  // son, the link (IDENT, father, son) after the kernel's position.
  TNetXi* liens = Base()->TableParNom("RELATIONPARENTECOURS");
  if (!liens || !liens->Xi()) return false;
  const uint32_t fils = XiArticleCourant(Table->Xi());
  // The 16 bytes are the kernel's position, then IDENT, father and son, 4 bytes each. The son
  // therefore goes at offset 12 of the key and the father is read at offset 8 of the link found.
  uint8_t cle[16] = {};
  std::memcpy(cle + 12, &fils, 4);
  const uint32_t lien = XiTrouverEgal(liens->Xi(), 4, cle);
  if (lien == 0) return false;
  uint8_t enregistrement[16];
  if (!XiLireDans(liens->Xi(), lien, enregistrement)) return false;
  uint32_t pere = 0;
  std::memcpy(&pere, enregistrement + 8, 4);
  // The father is read into a local record, so the son stays the table's current course for the
  // verifier.
  TypeCoursXi coursPere;
  if (!XiLireDans(Table->Xi(), pere, &coursPere)) return false;
  valeur = coursPere.respecterPauses;
  return true;
}

IPtr<IResultat> TVerificateurRespecterPausesCours::VerifierArticle(TOptionsVerificationArticle*) {
  uint8_t pere = 0;
  // The father's value is the reference: a difference is always settled by changing the son.
  if (!ValeurDuPere(pere) || pere == CoursCourant(*this).respecterPauses) return nullptr;
  return CreerErreur(SupCours_RS_RespecterPausesDifferent.Texte());
}

IPtr<IResultat> TVerificateurRespecterPausesCours::Corriger(TOptionsVerificationArticle* options) {
  uint8_t pere = 0;
  // The father is looked up again rather than remembered from the check; if he can no longer be
  // found, nothing is changed or counted.
  if (!ValeurDuPere(pere)) return nullptr;
  TypeCoursXi copie = CoursCourant(*this);
  copie.respecterPauses = pere;
  if (options) ++options->Corrections;
  return TesterModification(&copie);
}

// ---- Routines -----------------------------------------------------------------------------

TNetXiVT* DeclarerTableCours(TNetBase* base, const TypeVersion& version) {
  // The static_cast below relies on each class returned here deriving from TNetCours. The base
  // must not be null, unlike in TableCours.
  const TClasseNetXi& classe = TNetCours::Table(version);
  auto* table = static_cast<TNetCours*>(base->EnregistrerTable(&classe, &XiCours, ".CRS", "COURS"));
  // Starts with no operation in progress, as PrendreOperation would refuse every request if
  // another value were left there.
  if (table) table->OperationCourante = 0;
  return table;
}

TNetCours* TableCours(TNetBase* base) { return base ? dynamic_cast<TNetCours*>(base->TableParNom("COURS")) : nullptr; }

void InitialiserCours(TNetCours& table, TypeCoursXi& c) {
  // Starts from a blank record, so nothing of a former course remains. The IDENT is not assigned
  // here.
  c = TypeCoursXi{};
  c.parente = uint8_t(TypeParenteCours::CoursSimple);
  c.etat = uint8_t(TypeEtatCours::APoser);
  // Goes with the state APoser: the number of places in the week is the "not placed" value, and
  // the state verifier deduces the same pair from each other.
  c.place = table.NombrePlaces();
  c.extraction = 1;
  c.filtre = 1;
  c.fractionnement = uint8_t(TypeFractionnement::NonFractionnable);
  c.matiere = 1;
  // Looked up in the base on each call rather than taken from the table's cache, so a default
  // created or changed after loading is found.
  c.ponderation = c.ponderationT2 = PonderationParDefautDe(table.Base());
  c.typologie = TypologieParDefautDe(table.Base());
  c.protection = uint8_t(TypeProtectionAcces::AccesLibre);
  const auto& site = CrochetsCours().SiteParDefautCours;
  c.site = site ? site() : 0;
}

void MarquerCoursModifie(TNetCours* table, uint32_t numero) {
  // Rewrites the course as it stands so that ModifierArticle renews its stamp and runs the change
  // hooks. Outside an operation there would be no kind of change to record, so nothing is done.
  if (!table || table->OperationCourante == 0 || !table->Xi()) return;
  TypeCoursXi c;
  if (!XiLireDans(table->Xi(), numero, &c)) return;
  try {
    table->ModifierArticle(numero, &c);
  } catch (...) {
    // A course that cannot be rewritten keeps its former stamp.
  }
}

void ReinitialiserEtatCours() {
  // Puts the module's shared state back to its start: stamping is allowed again however many
  // suspensions were open, and the current record, if allocated, is zeroed. The hooks are left in
  // place.
  marquageSuspendu = 0;
  if (XiCours) std::memset(XiCours, 0, sizeof(TypeCoursXi));
}

}  // namespace vt
