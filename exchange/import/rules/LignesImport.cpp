/*
 * Looks up and creates the records that import lines refer to, keeps the state of one import run,
 * and splits the notations used inside a column. TExecutionImport decides whether to reuse, extend
 * or create, and counts what it creates; it reaches the data through the TBaseImport handed to
 * Ouvrir, or through a shared default one. Lookups and creations both answer with a record number,
 * 0 meaning none. One run at most is open at a time, and once it is linked to a reader, the start
 * of an import resets its counters and the start of each line clears the line's error.
 */
#include "exchange/import/rules/LignesImport.h"

#include <algorithm>

#include "data/civilites/SupCivilite.h"
#include "data/commun/TableEntite.h"
#include "data/lieux/SupLieu.h"
#include "data/cursus/SupCursus.h"
#include "data/ressources/AccesRessources.h"
#include "data/familles/SupFamille.h"
#include "data/familles/SupRelationFamille.h"
#include "data/familles/SupSousFamille.h"
#include "data/matieres/SupMatiere.h"
#include "data/modules/SupModule.h"
#include "data/typologies/SupTypologieCours.h"
#include "database/xi/Xi.h"
#include "exchange/files/FichierImportExport.h"
#include "foundation/text/LoginCrypte.h"
#include "services/traitements/TraitementsVT_Civilite.h"
#include "services/traitements/TraitementsVT_Curriculum.h"
#include "services/traitements/TraitementsVT_Lieu.h"
#include "services/traitements/TraitementsVT_Famille.h"
#include "services/traitements/TraitementsVT_SousFamille.h"
#include "services/traitements/TraitementsVT_TypologieCours.h"

namespace vt {

namespace {

// Not owned: the constructor sets it and the destructor clears it. Ouvrir refuses a second run
// while it is set.
TExecutionImport* courante = nullptr;

// The record a creation left current, 0 when it was refused.
uint32_t Cree(bool reussi, void* xi) { return reussi && xi ? XiArticleCourant(xi) : 0; }

std::string Rogne(std::string_view texte) { return std::string(RognerBlancs(texte)); }

// The cursor of a table kept around a find-or-create: the screens' lists
// stand on their current records.
struct TPositionGardee {
  void* xi;
  explicit TPositionGardee(void* x) : xi(x) {
    // A null table is neither pushed nor popped, so the two calls stay paired.
    if (xi) XiEmpiler(xi);
  }
  ~TPositionGardee() {
    if (xi) XiDepiler(xi);
  }
};

}  // namespace

// Both sides are put in capitals first, so case plays no part in the comparison.
bool MemeNom(std::string_view a, std::string_view b) { return EnMajuscules(a) == EnMajuscules(b); }

// An empty code means that no code was given, not that the code must be empty: the search then
// goes by name and first name alone.
bool ChercherRessourceNommee(TypeGenreRessource genre, const std::string& code, const std::string& nom,
                             const std::string& prenom) {
  return code.empty() ? ChercherRessourceParNomPrenom(genre, nom, prenom) : ChercherRessource(genre, code, nom, prenom);
}

// ---- The program's base ----

namespace {

// The article a creation through the services left current, 0 when refused.
uint32_t ArticleCree(bool reussi, void* xi) { return reussi && xi ? XiArticleCourant(xi) : 0; }

// An exception is turned into 0, the same answer as a refusal, so one failing record does not stop
// the import. A lookup that throws therefore counts as not found and leads on to the creation.
template <typename F>
uint32_t NumeroOuRefus(F&& f) {
  try {
    return f();
  } catch (...) {
    return 0;
  }
}

}  // namespace

// The search stops at the first name not below the key, which need not be the name asked for: with
// only "Mme" stored, "M." would land on "Mme". Hence the second comparison, on the exact text or
// with case ignored. It uses the key's text rather than `nom`, so that both sides have the form of
// the stored field.
uint32_t TBaseImport::CiviliteDeNom(const std::string& nom, bool exacte) {
  TypeCiviliteXi cle{}, trouve{};
  cle.Nom.Definir(nom);
  const uint32_t n = PremierNonInferieur(XiCivilite, IndexCiviliteNom, &cle, &trouve);
  if (!n) return 0;
  return (exacte ? trouve.Nom.Texte() == cle.Nom.Texte() : EgalSansCasse(trouve.Nom, cle.Nom)) ? n : 0;
}

uint32_t TBaseImport::CreerCivilite(const std::string& nom) { return ArticleCree(vt::CreerCivilite(nom), XiCivilite); }

std::string TBaseImport::NomCivilite(uint32_t civilite) {
  std::string nom;
  // Number 0 gives an empty name without a read.
  if (civilite) vt::NomCivilite(civilite, nom);
  return nom;
}

// Same method as CiviliteDeNom: the record reached by the index is accepted only once its label
// has been compared with the key.
uint32_t TBaseImport::LieuDeLibelle(const std::string& libelle, bool exacte) {
  TypeLieuXi cle{}, trouve{};
  cle.Libelle.Definir(libelle);
  const uint32_t n = PremierNonInferieur(XiLieu, IndexLieuLibelle, &cle, &trouve);
  if (!n) return 0;
  return (exacte ? trouve.Libelle.Texte() == cle.Libelle.Texte() : EgalSansCasse(trouve.Libelle, cle.Libelle)) ? n
                                                                                                             : 0;
}

uint32_t TBaseImport::CreerLieu(const std::string& libelle, uint32_t pays) {
  return ArticleCree(vt::CreerLieu(libelle, pays), XiLieu);
}

std::string TBaseImport::LibelleLieu(uint32_t lieu) {
  if (!lieu) return {};
  TypeChaineCourte30 libelle;
  vt::LibelleLieu(lieu, libelle);
  return libelle.Texte();
}

// An empty name gives 0 and creates nothing. The counter is optional and moves only for a creation
// that succeeded, not for a record found.
uint32_t ChercherOuCreerCivilite(TBaseImport& base, const std::string& nom, bool exacte, int32_t* creees) {
  if (nom.empty()) return 0;
  TPositionXi garde(XiCivilite);
  // Cut before the search as well as before the creation: "Monsieur" is looked for and created as
  // "Monsi", so the next line that says "Monsieur" finds it instead of creating it again.
  const std::string n(PremiersCaracteres(nom, 5));
  if (const uint32_t c = NumeroOuRefus([&] { return base.CiviliteDeNom(n, exacte); })) return c;
  const uint32_t cree = NumeroOuRefus([&] { return base.CreerCivilite(n); });
  if (cree && creees) ++*creees;
  return cree;
}

// Works as ChercherOuCreerCivilite does, with labels cut to 30 characters. `pays` serves the
// creation only: a place found by its label is returned whatever its country.
uint32_t ChercherOuCreerLieu(TBaseImport& base, const std::string& libelle, bool exacte, uint32_t pays,
                             int32_t* crees) {
  if (libelle.empty()) return 0;
  TPositionXi garde(XiLieu);
  const std::string l(PremiersCaracteres(libelle, 30));
  if (const uint32_t v = NumeroOuRefus([&] { return base.LieuDeLibelle(l, exacte); })) return v;
  const uint32_t cree = NumeroOuRefus([&] { return base.CreerLieu(l, pays); });
  if (cree && crees) ++*crees;
  return cree;
}

uint32_t TBaseImport::MatiereParIdentifiant(const std::string& identifiant) {
  // Without this test an empty key could match a subject that has no identifier.
  if (identifiant.empty()) return 0;
  TypeMatiereXi cle{}, trouve{};
  cle.Identifiant.Definir(identifiant);
  const uint32_t n = PremierNonInferieur(XiMatiere, IndexMatiereIdentifiant, &cle, &trouve);
  return n && EgalSansCasse(trouve.Identifiant, cle.Identifiant) ? n : 0;
}

// The key's code is left unset, so the search lands on the first subject not below that label, and
// comparing the label alone is enough whatever the subject's code.
bool TBaseImport::ExisteMatiereDeLibelle(const std::string& libelle) {
  TypeMatiereXi cle{}, trouve{};
  cle.Libelle.Definir(libelle);
  const uint32_t n = PremierNonInferieur(XiMatiere, IndexMatiereLibelleCode, &cle, &trouve);
  return n && EgalSansCasse(trouve.Libelle, cle.Libelle);
}

uint32_t TBaseImport::MatiereParCodeEtLibelle(const std::string& code, const std::string& libelle) {
  TypeMatiereXi cle{}, trouve{};
  cle.Libelle.Definir(libelle);
  cle.Code.Definir(code);
  const uint32_t n = PremierNonInferieur(XiMatiere, IndexMatiereLibelleCode, &cle, &trouve);
  // Both parts must agree, case ignored; a subject with the right label but another code gives 0.
  return n && EgalSansCasse(trouve.Libelle, cle.Libelle) && EgalSansCasse(trouve.Code, cle.Code) ? n : 0;
}

bool TBaseImport::LireMatiere(uint32_t matiere, TMatiereImport& m) {
  TypeMatiereXi x{};
  // When the read fails, `m` is left as the caller passed it.
  if (!TMatiere::Lire(matiere, x)) return false;
  m.Code = x.Code.Texte();
  m.Libelle = x.Libelle.Texte();
  m.LibelleLong = x.NomComplet.Texte();
  m.Identifiant = x.Identifiant.Texte();
  // The stored values are unsigned and the import's are signed. ModifierChampsImportation casts
  // them back, so a value that went through here unchanged is written back with the same bits.
  m.MaxHeuresJour = int32_t(uint32_t(x.MaxHeuresJour));
  m.MaxHeuresSemaine = int32_t(uint32_t(x.MaxHeuresHebdo));
  m.Coefficient = int32_t(uint32_t(x.Coefficient));
  return true;
}

uint32_t TBaseImport::CreerMatiere(const std::string& code, const std::string& libelle) {
  const uint32_t n = Cree(vt::CreerMatiere(code, libelle), XiMatiere);
  // Shown in the subjects' current extraction without a new extraction.
  if (n && XiLire(XiMatiere, n)) {
    // The flag is set in the current record, which the XiLire above must have loaded, and
    // XiModifier then writes it. If that read fails, the subject is still returned, only without
    // the mark.
    MatiereCourante().Extrait = 1;
    XiModifier(XiMatiere);
  }
  return n;
}

// The coefficient of `m` is not written here; it goes through ModifierCoefficient.
bool TBaseImport::ModifierChampsImportation(uint32_t matiere, const TMatiereImport& m) {
  return ModifierChampsImportationMatiere(matiere, m.Code, m.Libelle, m.LibelleLong, uint32_t(m.MaxHeuresJour),
                                          uint32_t(m.MaxHeuresSemaine), m.Identifiant);
}

bool TBaseImport::ModifierCoefficient(uint32_t matiere, int32_t coefficient) {
  return ModifierCoeffMatiere(matiere, uint32_t(coefficient));
}

bool TBaseImport::CentreApprentissageActif() { return ModeCFAActif(); }

uint32_t TBaseImport::FamilleDeNom(const std::string& nom) {
  TypeChaineCourte30 n;
  n.Definir(nom);
  return NumeroFamilleDeNom(n);
}

bool TBaseImport::FamilleDuGenre(uint32_t famille, TypeGenreFamilles genre) {
  return GenresDeLaFamille(famille).Contient(genre);
}

bool TBaseImport::AjouterGenreFamille(uint32_t famille, TypeGenreFamilles genre) {
  return ModifierGenresFamille(famille, TypeGenresFamilles{genre}, TypeGenresFamilles{}).Succes;
}

uint32_t TBaseImport::CreerFamille(const std::string& nom, TypeGenreFamilles genre) {
  return Cree(vt::CreerFamille(TypeGenresFamilles{genre}, nom), XiFamille);
}

uint32_t TBaseImport::SousFamilleDeNom(uint32_t famille, const std::string& nom) {
  TypeChaineCourte30 n;
  n.Definir(nom);
  return NumeroSousFamilleDeNom(n, famille);
}

uint32_t TBaseImport::CreerSousFamille(uint32_t famille, const std::string& nom) {
  return Cree(vt::CreerSousFamille(nom, famille), XiSousFamille);
}

bool TBaseImport::LierSousFamille(uint32_t sousFamille, uint32_t element, TypeGenreFamilles genre) {
  // An existing link also answers false, so true means that a new link was made, not merely that
  // the element belongs to the sub-family.
  if (RelationDeLElementDansLaSousFamille(sousFamille, element, genre)) return false;
  return AjouterSousFamilleAElement(sousFamille, element, genre);
}

uint32_t TBaseImport::ModuleDeNomEtCode(const std::string& nom, const std::string& code) {
  TPositionGardee garde(XiModule);
  // The number is read before `garde` is destroyed, while the cursor is still on the module found;
  // afterwards the table is back on its earlier record.
  return ChercherModuleParLibelleEtCode(code, nom) ? XiArticleCourant(XiModule) : 0;
}

uint32_t TBaseImport::CreerModule(const std::string& nom, const std::string& code) {
  return Cree(CreerModuleAvecCode(code, nom), XiModule);
}

uint32_t TBaseImport::CursusDeNomEtCode(const std::string& nom, const std::string& code) {
  TypeChaineCourte20 c;
  TypeChaineCourte50 l;
  c.Definir(code);
  l.Definir(nom);
  TPositionGardee garde(XiCursus);
  return ChercherCursusDeLibelleEtCode(c, l) ? XiArticleCourant(XiCursus) : 0;
}

uint32_t TBaseImport::CreerCursus(const std::string& nom, const std::string& code) {
  return Cree(vt::CreerCursus(code, nom), XiCursus);
}

// The number is returned even when the typology has no structure, with `utilisable` false. The
// caller can thus tell a typology that exists but cannot be used from one that is missing.
uint32_t TBaseImport::TypologieDeNom(const std::string& nom, bool& utilisable) {
  const uint32_t n = NumeroTypologieCoursParNom(nom);
  utilisable = n && StructureDeTypologie(n) != TypeStructureTypologie::ST_Aucune;
  return n;
}

uint32_t TBaseImport::CreerTypologie(const std::string& nom) {
  // Given a structure at once, so that later lines naming this typology find it usable.
  return Cree(CreerTypologieCours(nom, TypeStructureTypologie::ST_Classe), XiTypologieCours);
}

bool TBaseImport::AjouterModuleAuCursus(uint32_t cursus, uint32_t module) {
  return vt::AjouterModuleAuCursus(cursus, module);
}

bool TBaseImport::AjouterApport(int32_t duree, uint32_t matiere, uint32_t element, TypeGenreApport genre,
                                uint32_t typologie) {
  return AjouterApportALaMatierePourLElementDuGenre(duree, matiere, element, genre, false, typologie);
}

TBaseImport& BaseImportParDefaut() {
  // Built on the first call and shared by the runs that are given no base of their own.
  static TBaseImport base;
  return base;
}

// ---- The run ----

std::unique_ptr<TExecutionImport> TExecutionImport::Ouvrir(bool modeLecture, TBaseImport* base) {
  // Null when a run is already open or when TImportEnCours refuses to open; the caller must test
  // the result.
  if (courante) return nullptr;
  auto run = TImportEnCours::Ouvrir(modeLecture);
  if (!run) return nullptr;
  return std::unique_ptr<TExecutionImport>(new TExecutionImport(std::move(run), base));
}

TExecutionImport* TExecutionImport::Courante() noexcept { return courante; }

// `base` is only pointed to, so it must outlive the run; null selects the default one.
TExecutionImport::TExecutionImport(std::unique_ptr<TImportEnCours> run, TBaseImport* base)
    : run_(std::move(run)), base_(base ? base : &BaseImportParDefaut()) {
  courante = this;
}

TExecutionImport::~TExecutionImport() {
  if (courante == this) courante = nullptr;
}

void TExecutionImport::Lier(TKvdFichierImport& lecteur) {
  run_->Lier(lecteur);
  // The handlers capture `this`: the execution must still exist whenever the reader fires them.
  AjouterApres(lecteur.SurDebutDeLigne, [this](TKvdFichierImportExport&, const std::string&) { DebutDeLigne(); });
  AjouterApres(lecteur.SurDebutImport, [this](TKvdFichierImportExport&, const std::string&) { DebutImport(); });
}

// Lets the same execution serve several imports in turn: counters and line error start afresh, and
// the run restarts in the mode it already had.
void TExecutionImport::DebutImport() {
  Compteurs = TCompteursImport{};
  ErreurLigne = false;
  TexteErreurLigne.clear();
  run_->Recommencer(run_->ModeLecture);
}

// Clears the previous line's error only; the counters go on adding up from line to line.
void TExecutionImport::DebutDeLigne() {
  ErreurLigne = false;
  TexteErreurLigne.clear();
}

// Records the refusal for the code that handles the rest of the line, for the report and, in the
// preview, on the line itself. The line's pending corrections are forgotten, since the line is not
// imported.
void TExecutionImport::RefuserLigne(const TChaineRessource& raison) {
  ErreurLigne = true;
  TexteErreurLigne = raison.Texte();
  ++Compteurs.LignesIgnorees;
  Compteurs.Refus.Ajouter(run_->LigneFichier, TexteErreurLigne);
  if (run_->ModeLecture) run_->MarquerLigneIgnoree(run_->NumeroLigne, TexteErreurLigne);
  run_->OublierCorrectionsDeLaLigne();
}

// Counts and reports like RefuserLigne, but sets no line error and leaves the preview's line
// unmarked.
void TExecutionImport::IgnorerLigne(const TChaineRessource& raison) {
  ++Compteurs.LignesIgnorees;
  Compteurs.Refus.Ajouter(run_->LigneFichier, raison.Texte());
  run_->OublierCorrectionsDeLaLigne();
}

void TLignesRefusees::Ajouter(uint32_t ligne, const std::string& raison) {
  // Most runs refuse for one reason or two: the last one is tried first.
  if (derniere_ >= raisons_.size() || raisons_[derniere_].Texte != raison) {
    derniere_ = 0;
    while (derniere_ < raisons_.size() && raisons_[derniere_].Texte != raison) ++derniere_;
    // A new reason goes to the end, which is exactly where `derniere_` now points.
    if (derniere_ == raisons_.size()) raisons_.push_back({raison, {}, 0, 0});
  }
  TRaison& r = raisons_[derniere_];
  auto& plages = r.Plages;
  // A line refused twice (a second reason for the same line) counts once.
  if (!plages.empty() && plages.back().second == ligne) return;
  // Counted before the range is chosen, so the total stays right even when the list of ranges is
  // full. A line that follows the last range still extends it then; others only add to NonGardees.
  ++r.Lignes;
  if (!plages.empty() && plages.back().second + 1 == ligne)
    plages.back().second = ligne;
  else if (plages.size() < PlagesGardees)
    plages.emplace_back(ligne, ligne);
  else
    ++r.NonGardees;
}

// ---- Find or create ----

uint32_t TExecutionImport::ChercherOuCreerFamille(const std::string& nom, TypeGenreFamilles genre) {
  // A family that exists under another genre is given this one too, instead of being created
  // twice. If that is refused the answer is 0, and no second family of the same name is made.
  if (const uint32_t f = base_->FamilleDeNom(nom)) {
    if (base_->FamilleDuGenre(f, genre) || base_->AjouterGenreFamille(f, genre)) return f;
    return 0;
  }
  const uint32_t f = base_->CreerFamille(nom, genre);
  if (f) ++Compteurs.FamillesCreees;
  return f;
}

uint32_t TExecutionImport::ChercherOuCreerSousFamille(uint32_t famille, const std::string& nom,
                                                      TypeGenreFamilles genre) {
  // The family must already have the genre, which ChercherOuCreerFamille ensures before it returns
  // a number.
  if (nom.empty() || !famille || !base_->FamilleDuGenre(famille, genre)) return 0;
  if (const uint32_t s = base_->SousFamilleDeNom(famille, nom)) return s;
  const uint32_t s = base_->CreerSousFamille(famille, nom);
  if (s) ++Compteurs.SousFamillesCreees;
  return s;
}

// True as soon as one new link is made. An entry that fails is skipped and the following ones are
// still handled.
bool TExecutionImport::AppliquerFamilles(const std::string& colonne, uint32_t element, TypeGenreFamilles genre) {
  if (colonne.empty() || !element) return false;
  // Guards taken once for the whole column: the searches and creations below may move both
  // cursors, which return to their places at the end.
  TPositionGardee familles(XiFamille), sousFamilles(XiSousFamille);
  bool lie = false;
  for (const TElementFamille& e : DecouperFamilles(colonne)) {
    // An entry without brackets goes under the default family, whose name comes from the
    // resources. If that name is empty, the entry is dropped.
    const std::string nom = e.FamilleNommee ? e.Famille : EcrImportFamilleNonDesigne.Texte();
    if (nom.empty()) continue;
    const uint32_t famille = ChercherOuCreerFamille(nom, genre);
    if (!famille) continue;
    // An entry such as "<Sport>" gives 0 here: the family is found or created, but nothing is
    // linked.
    const uint32_t sousFamille = ChercherOuCreerSousFamille(famille, e.SousFamille, genre);
    if (sousFamille && base_->LierSousFamille(sousFamille, element, genre)) lie = true;
  }
  return lie;
}

uint32_t TExecutionImport::ChercherOuCreerModule(const std::string& nom, const std::string& code) {
  if (const uint32_t m = base_->ModuleDeNomEtCode(nom, code)) return m;
  const uint32_t m = base_->CreerModule(nom, code);
  if (m) ++Compteurs.ModulesCrees;
  return m;
}

uint32_t TExecutionImport::ChercherOuCreerCursus(const std::string& nom, const std::string& code) {
  if (const uint32_t c = base_->CursusDeNomEtCode(nom, code)) return c;
  const uint32_t c = base_->CreerCursus(nom, code);
  if (c) ++Compteurs.CursusCrees;
  return c;
}

uint32_t TExecutionImport::ChercherOuCreerTypologie(const std::string& texte) {
  // A file written in the user's language names the built-in typologies by
  // their translated names; the base keeps them under their own.
  std::string nom = texte;
  if (MemeNom(texte, SupAffTypologieCoursParDefaut.Texte())) nom = "Cours";
  else if (MemeNom(texte, SupTypologieCoursTD.Texte())) nom = "TD";
  else if (MemeNom(texte, SupTypologieCoursTP.Texte())) nom = "TP";
  else if (MemeNom(texte, SupTypologieCoursOption.Texte())) nom = "Option";
  bool utilisable = false;
  // A typology found without a structure gives 0 and is not created again under the same name.
  if (const uint32_t t = base_->TypologieDeNom(nom, utilisable)) return utilisable ? t : 0;
  const uint32_t t = base_->CreerTypologie(nom);
  if (t) ++Compteurs.TypologiesCreees;
  return t;
}

// ---- Notations ----

std::vector<TElementFamille> DecouperFamilles(std::string_view colonne) {
  std::vector<TElementFamille> elements;
  size_t debut = 0;
  // `<=` admits a last, empty piece after a final comma; it is dropped below, as is an empty
  // column.
  while (debut <= colonne.size()) {
    size_t fin = colonne.find(',', debut);
    if (fin == std::string_view::npos) fin = colonne.size();
    const std::string_view brut = colonne.substr(debut, fin - debut);
    const std::string_view rogne = RognerBlancs(brut);
    TElementFamille e;
    // "<Sport> Foot, Judo" gives the family "Sport" with "Foot", then " Judo" without a family and
    // with its space. A "<" that is never closed does not name a family: the piece is kept whole
    // as a sub-family.
    const size_t ferme = rogne.find('>');
    if (!rogne.empty() && rogne.front() == '<' && ferme != std::string_view::npos) {
      e.FamilleNommee = true;
      e.Famille = Rogne(rogne.substr(1, ferme - 1));
      e.SousFamille = std::string(PremiersCaracteres(RognerBlancs(rogne.substr(ferme + 1)), 255));
    } else {
      // Kept whole: a sub-family's name may begin with a space.
      e.SousFamille = std::string(brut);
    }
    // A named family is kept even without a sub-family, so that it can still be created.
    if (e.FamilleNommee || !e.SousFamille.empty()) elements.push_back(std::move(e));
    debut = fin + 1;
  }
  return elements;
}

// Takes at most two leading brackets; the rest goes to C. "<BTS1> <Groupes> G1" gives A "BTS1", B
// "Groupes", C "G1" and 2 brackets, while "<BTS1> Anglais" leaves B empty, with 1 bracket. The
// count tells an empty "<>" from an absent bracket.
TCrochets DecouperCrochets(std::string_view texte) {
  TCrochets c;
  std::string_view reste = RognerBlancs(texte);
  for (std::string* partie : {&c.A, &c.B}) {
    const size_t ferme = reste.find('>');
    // An unclosed "<" ends the loop and stays in C, as does a third bracket.
    if (reste.empty() || reste.front() != '<' || ferme == std::string_view::npos) break;
    *partie = Rogne(reste.substr(1, ferme - 1));
    reste = RognerBlancs(reste.substr(ferme + 1));
    ++c.crochets;
  }
  c.C = std::string(reste);
  return c;
}

// Only the opening "[" is required. Every square bracket is removed, so "[G1]" and "[G1" both give
// "G1". `groupe` may come back empty on true, and is left alone on false.
bool EstGroupeEntreCrochets(std::string_view texte, std::string& groupe) {
  const std::string_view t = RognerBlancs(texte);
  if (t.empty() || t.front() != '[') return false;
  std::string g;
  for (char ch : t.substr(1))
    if (ch != '[' && ch != ']') g += ch;
  groupe = Rogne(g);
  return true;
}

// A blank text gives no item, but empty items between separators are kept: "a;;b" gives "a", ""
// and "b". ListesEnParallele needs this to keep positions aligned.
std::vector<std::string> DecouperListe(std::string_view texte) {
  std::vector<std::string> items;
  if (RognerBlancs(texte).empty()) return items;
  size_t debut = 0;
  while (true) {
    const size_t fin = texte.find_first_of(";,+&", debut);
    items.push_back(Rogne(texte.substr(debut, fin == std::string_view::npos ? std::string_view::npos : fin - debut)));
    if (fin == std::string_view::npos) break;
    debut = fin + 1;
  }
  return items;
}

// Matches the three lists by position and is as long as the longest: names "A;B" with the code "1"
// give A with code 1, then B with no code. No error is raised when the lengths differ.
std::vector<TTripletListe> ListesEnParallele(std::string_view noms, std::string_view codes,
                                             std::string_view identifiants) {
  const auto n = DecouperListe(noms), c = DecouperListe(codes), i = DecouperListe(identifiants);
  std::vector<TTripletListe> triplets(std::max({n.size(), c.size(), i.size()}));
  for (size_t k = 0; k < triplets.size(); ++k) {
    if (k < n.size()) triplets[k].Nom = n[k];
    if (k < c.size()) triplets[k].Code = c[k];
    if (k < i.size()) triplets[k].Identifiant = i[k];
  }
  return triplets;
}

}  // namespace vt
