/*
 * Decides which records a subject line or a cursus line means, then creates, updates or joins them
 * through the run's base. A subject is sought by identifier, then by code and label, and is
 * created when neither finds it; on an update only the values given by the line replace the stored
 * ones. A cursus line is first sorted by the columns it fills, and its case then chains the
 * finding or creating of module, cursus, subject and typology with the calls that join them.
 * Results go into the run's counters, and a preview stops after the refusals.
 */
#include "exchange/import/rules/ImportMatieres.h"

#include "data/cursus/SupCursus.h"
#include "data/matieres/SupMatiere.h"
#include "data/modules/SupModule.h"
#include "data/typologies/SupTypologieCours.h"
#include "database/xi/Xi.h"

namespace vt {

namespace {

// The cursors of the tables a cursus line moves through, put back after
// each operation: the screens' lists stand on them.
struct TPositionsCursus {
  // The pointers are kept from construction, so a null table is skipped on both sides and each
  // push gets its pop. An instance must not be copied: the copy would pop without having pushed.
  void* tables[4] = {XiMatiere, XiModule, XiCursus, XiTypologieCours};
  TPositionsCursus() {
    for (void* xi : tables)
      if (xi) XiEmpiler(xi);
  }
  ~TPositionsCursus() {
    for (void* xi : tables)
      if (xi) XiDepiler(xi);
  }
};

// The line's given values (a text when not empty, a number when not 0)
// over the subject's.
bool Appliquer(const TLigneImport& l, TMatiereImport& m) {
  // The copy lets a line that repeats the stored values answer false, which spares the write and
  // the count. The comparison is exact: "Maths" over "MATHS" is a change.
  const TMatiereImport avant = m;
  if (!l.MatiereCode.empty()) m.Code = l.MatiereCode;
  if (!l.MatiereLibelle.empty()) m.Libelle = l.MatiereLibelle;
  if (!l.MatiereLibelleLong.empty()) m.LibelleLong = l.MatiereLibelleLong;
  if (!l.MatiereIdentifiant.empty()) m.Identifiant = l.MatiereIdentifiant;
  if (l.MaxHeuresJour != 0) m.MaxHeuresJour = l.MaxHeuresJour;
  if (l.MaxHeuresSemaine != 0) m.MaxHeuresSemaine = l.MaxHeuresSemaine;
  return m.Code != avant.Code || m.Libelle != avant.Libelle || m.LibelleLong != avant.LibelleLong ||
         m.Identifiant != avant.Identifiant || m.MaxHeuresJour != avant.MaxHeuresJour ||
         m.MaxHeuresSemaine != avant.MaxHeuresSemaine;
}

void MettreAJourMatiere(TExecutionImport& e, uint32_t n) {
  const TLigneImport& l = e.Ligne();
  TBaseImport& base = e.Base();
  TMatiereImport m;
  if (!base.LireMatiere(n, m)) return;
  // Matters for a subject reached by code and label: if it already carries a different identifier,
  // it is not the one the line means. A subject without an identifier takes the line's.
  if (!l.MatiereIdentifiant.empty() && !m.Identifiant.empty() && !MemeNom(l.MatiereIdentifiant, m.Identifiant)) {
    e.IgnorerLigne();
    return;
  }
  bool modifiee = false;
  // The coefficient is not among the fields Appliquer compares, so it has its own test and its own
  // write. Up to three writes still count as one modified subject.
  const int32_t coefficient = m.Coefficient;
  if (Appliquer(l, m) && base.ModifierChampsImportation(n, m)) modifiee = true;
  if (l.Coefficient != 0 && l.Coefficient != coefficient && base.CentreApprentissageActif() &&
      base.ModifierCoefficient(n, l.Coefficient))
    modifiee = true;
  if (e.AppliquerFamilles(l.Famille, n, GF_Matieres)) modifiee = true;
  if (modifiee) ++e.Compteurs.MatieresModifiees;
}

void CreerMatiere(TExecutionImport& e) {
  const TLigneImport& l = e.Ligne();
  TBaseImport& base = e.Base();
  // The creation takes only code and label; the other values follow in a second write, whose
  // structure holds code and label too and must therefore repeat them.
  const uint32_t n = base.CreerMatiere(l.MatiereCode, l.MatiereLibelle);
  if (!n) return;
  ++e.Compteurs.MatieresCreees;
  TMatiereImport m;
  m.Code = l.MatiereCode;
  m.Libelle = l.MatiereLibelle;
  m.LibelleLong = l.MatiereLibelleLong;
  m.Identifiant = l.MatiereIdentifiant;
  m.MaxHeuresJour = l.MaxHeuresJour;
  m.MaxHeuresSemaine = l.MaxHeuresSemaine;
  base.ModifierChampsImportation(n, m);
  // Unlike an update, a creation writes the coefficient even when it is 0.
  if (base.CentreApprentissageActif()) base.ModifierCoefficient(n, l.Coefficient);
  e.AppliquerFamilles(l.Famille, n, GF_Matieres);
}

}  // namespace

void FinDeLigneMatiere(TExecutionImport& e) {
  const TLigneImport& l = e.Ligne();
  if (l.MatiereLibelle.empty() && l.MatiereIdentifiant.empty()) {
    e.RefuserLigne(EcrImportErreurLigneIgnoreeMatiereOuIdentVide);
    return;
  }
  if (e.Apercu()) return;
  TBaseImport& base = e.Base();
  if (!l.MatiereIdentifiant.empty()) {
    const uint32_t n = base.MatiereParIdentifiant(l.MatiereIdentifiant);
    if (l.MatiereLibelle.empty()) {
      // Nothing can be created without a label.
      if (n) MettreAJourMatiere(e, n);
      else e.IgnorerLigne();
      return;
    }
    if (n) {
      TMatiereImport m;
      base.LireMatiere(n, m);
      // The identifier outweighs one difference but not two. Against a stored "Maths" with code
      // "MA", the line "Algèbre", "MA" renames the subject, while "Physique", "PH" is ignored. A
      // line without a code can always rename it.
      if (!MemeNom(l.MatiereLibelle, m.Libelle) && !l.MatiereCode.empty() && !MemeNom(l.MatiereCode, m.Code))
        e.IgnorerLigne();
      else
        MettreAJourMatiere(e, n);
      return;
    }
  }
  // Reached without an identifier, or with one that no subject carries. The label alone is no
  // match: when no subject has both code and label, a new one is made beside its namesake.
  if (base.ExisteMatiereDeLibelle(l.MatiereLibelle)) {
    if (const uint32_t n = base.MatiereParCodeEtLibelle(l.MatiereCode, l.MatiereLibelle)) {
      MettreAJourMatiere(e, n);
      return;
    }
  }
  CreerMatiere(e);
}

bool ResoudreMatiere(TExecutionImport& e, const std::string& libelle, const std::string& identifiant,
                     const std::string& code, uint32_t& matiere) {
  TBaseImport& base = e.Base();
  matiere = 0;
  if (!identifiant.empty()) {
    const uint32_t n = base.MatiereParIdentifiant(identifiant);
    if (libelle.empty()) {
      matiere = n;
      return n != 0;
    }
    if (n) {
      TMatiereImport m;
      base.LireMatiere(n, m);
      // Stricter than a subject line: one difference is enough here, since the line only uses the
      // subject and would not bring it up to date.
      if (!MemeNom(libelle, m.Libelle) || (!code.empty() && !MemeNom(code, m.Code))) {
        e.IgnorerLigne();
        return false;
      }
      matiere = n;
      return true;
    }
  }
  if (libelle.empty()) return false;
  matiere = base.MatiereParCodeEtLibelle(code, libelle);
  if (!matiere) {
    matiere = base.CreerMatiere(code, libelle);
    if (matiere) ++e.Compteurs.MatieresCreees;
  }
  return matiere != 0;
}

// Subject and type count only together. Module "M1" with subject "Maths" and no type gives
// ModuleSeul: the module is still handled and the subject left aside. Only a line with neither
// module nor cursus is refused.
TCasCursus CasLigneCursus(const TLigneImport& l) {
  const bool M = !l.ModuleNom.empty(), K = !l.CursusNom.empty(),
             S = !l.MatiereLibelle.empty() || !l.MatiereIdentifiant.empty(), T = !l.ModuleType.empty();
  if (M && K) return S && T ? TCasCursus::ModuleCursusEtMatiere : TCasCursus::ModuleDansCursus;
  if (K) return S && T ? TCasCursus::MatiereDansCursus : TCasCursus::CursusSeul;
  if (M) return S && T ? TCasCursus::MatiereDansModule : TCasCursus::ModuleSeul;
  return TCasCursus::Refusee;
}

namespace {

uint32_t Module(TExecutionImport& e) {
  TPositionsCursus garde;
  return e.ChercherOuCreerModule(e.Ligne().ModuleNom, e.Ligne().ModuleCode);
}

uint32_t Cursus(TExecutionImport& e) {
  TPositionsCursus garde;
  return e.ChercherOuCreerCursus(e.Ligne().CursusNom, e.Ligne().CursusCode);
}

// The module comes first, so that a cursus is not created for a module that could not be found or
// made.
void ModuleDansCursus(TExecutionImport& e) {
  const uint32_t module = Module(e);
  if (!module) return;
  const uint32_t cursus = Cursus(e);
  if (!cursus) return;
  TPositionsCursus garde;
  if (e.Base().AjouterModuleAuCursus(cursus, module)) e.Compteurs.CursusMisAJour.insert(cursus);
}

// The subject, the element (already found or created by `element`) and the
// typology, in that order; the first failure stops.
template <class F>
void MatiereDans(TExecutionImport& e, TypeGenreApport genre, F&& element) {
  const TLigneImport& l = e.Ligne();
  uint32_t matiere = 0;
  {
    // This guard closes before `element` runs, so the next step starts from the cursors as they
    // stood before the subject was sought.
    TPositionsCursus garde;
    if (!ResoudreMatiere(e, l.MatiereLibelle, l.MatiereIdentifiant, l.MatiereCode, matiere)) return;
  }
  const uint32_t n = element(e);
  if (!n) return;
  TPositionsCursus garde;
  const uint32_t typologie = e.ChercherOuCreerTypologie(l.ModuleType);
  if (!typologie) return;
  // `genre` tells the base what `n` is and also picks the set of updated elements below, so
  // callers must pass a genre and an `element` that agree.
  if (!e.Base().AjouterApport(l.ModuleDuree, matiere, n, genre, typologie)) return;
  (genre == GA_ApportModule ? e.Compteurs.ModulesMisAJour : e.Compteurs.CursusMisAJour).insert(n);
}

}  // namespace

void FinDeLigneCursus(TExecutionImport& e) {
  const TCasCursus cas = CasLigneCursus(e.Ligne());
  if (cas == TCasCursus::Refusee) {
    e.RefuserLigne(EcrImportErreurLigneIgnoreeImportCursus);
    return;
  }
  if (e.Apercu()) return;
  switch (cas) {
    // The subject goes into the module, not the cursus. The second call looks the module up again
    // and runs whether or not the first one joined module and cursus.
    case TCasCursus::ModuleCursusEtMatiere:
      ModuleDansCursus(e);
      MatiereDans(e, GA_ApportModule, Module);
      break;
    case TCasCursus::ModuleDansCursus: ModuleDansCursus(e); break;
    case TCasCursus::MatiereDansCursus: MatiereDans(e, GA_ApportCursus, Cursus); break;
    case TCasCursus::MatiereDansModule: MatiereDans(e, GA_ApportModule, Module); break;
    case TCasCursus::CursusSeul: Cursus(e); break;
    case TCasCursus::ModuleSeul: Module(e); break;
    case TCasCursus::Refusee: break;
  }
}

}  // namespace vt
