/*
 * Brings teachers and students into the base, one person per line. Each end of line looks for the
 * person by identifier, then by name together with code, first name or birth date, and from the
 * number of differences chooses to update, create, create a namesake or ignore. The stored record
 * is first copied out of its table: a teacher's new values are laid over the copy and written in
 * one call, whereas a student's go out through one service call each. Civilities, places,
 * subjects, diplomas and the like are found or created on the way. Guards put the table cursors
 * back, because searches and creations answer through the current record.
 */
#include "exchange/import/rules/ImportPersonnes.h"

#include "data/civilites/SupCivilite.h"
#include "data/commun/TableEntite.h"
#include "data/eleves/SupEleve.h"
#include "data/eleves/SupRelationRessourceEleve.h"
#include "data/lieux/SupLieu.h"
#include "data/matieres/SupMatiere.h"
#include "data/lieux/SupModaliteAdmission.h"
#include "data/lieux/SupPays.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/TableRessources.h"
#include "data/personnalisation/SupRelationRessourceMatiere.h"
#include "database/xi/Xi.h"
#include "exchange/import/rules/ImportRessources.h"
#include "screens/resources/rules/CreationsAffichees.h"
#include "services/contrats/Accesseurs.h"
#include "services/contrats/ServiceVT_Eleve.h"
#include "services/traitements/TraitementsVT_Civilite.h"
#include "services/traitements/TraitementsVT_Eleve.h"
#include "services/traitements/TraitementsVT_Lieu.h"
#include "services/traitements/TraitementsVT_ModaliteAdmission.h"
#include "services/traitements/TraitementsVT_Pays.h"
#include "services/traitements/TraitementsVT_RelationRessourceEleve.h"
#include "services/traitements/TraitementsVT_Ressource.h"

namespace vt {

namespace {

using G = TypeGenreRessource;


// Relies on the creation having left the new record current in its table, so nothing may move that
// cursor between the two. Gives 0 when the creation failed or the table is null.
uint32_t CreeDans(bool reussi, void* xi) { return reussi && xi ? XiArticleCourant(xi) : 0; }

// Places and civilities of the manual import: names compared whatever
// their case, a new place in the default country.
uint32_t ChercherOuCreerLieu(TExecutionImport& e, const std::string& libelle) {
  // The qualified name picks the shared function of vt over this local one, which has the same
  // name.
  return vt::ChercherOuCreerLieu(e.Base(), libelle, false, NumeroPaysParDefaut(), &e.Compteurs.LieuxCrees);
}

uint32_t ChercherOuCreerCivilite(TExecutionImport& e, const std::string& civilite) {
  return vt::ChercherOuCreerCivilite(e.Base(), civilite, false, &e.Compteurs.CivilitesCreees);
}

// A country found by its nationality, else created with the text as its
// name and nationality.
uint32_t ChercherOuCreerPays(TExecutionImport& e, const std::string& nationalite) {
  // An empty text gives 0, which ValeursEleve takes as nothing to set.
  if (nationalite.empty()) return 0;
  TPositionXi garde(XiPays);
  TypePaysXi cle{}, trouve{};
  cle.Nationalite.Definir(nationalite);
  // The index gives the first entry not below the key, which may be another nationality: with only
  // "Belge" and "Suisse" stored, "Française" lands on "Suisse". Hence the comparison of the texts
  // before the number is accepted.
  const uint32_t n = PremierNonInferieur(XiPays, IndexPaysNationalite, &cle, &trouve);
  if (n && EgalSansCasse(trouve.Nationalite, cle.Nationalite)) return n;
  const uint32_t cree = CreeDans(CreerPays(nationalite, nationalite, " "), XiPays);
  if (cree) ++e.Compteurs.PaysCrees;
  return cree;
}

uint32_t ChercherOuCreerModalite(TExecutionImport& e, const std::string& libelle) {
  if (libelle.empty()) return 0;
  TPositionXi garde(XiModaliteAdmission);
  TypeChaineCourte<60> l;
  l.Definir(libelle);
  // The number is read from the current record, so it has to be taken before `garde` puts the
  // cursor back.
  if (ChercherModaliteAdmissionParLibelle(l)) return XiArticleCourant(XiModaliteAdmission);
  const uint32_t n = CreeDans(CreerModaliteAdmission(libelle), XiModaliteAdmission);
  if (n) ++e.Compteurs.ModalitesCreees;
  return n;
}

bool Differe(const std::string& a, const std::string& b) { return !MemeNom(a, b); }

// The first subject of that label, whatever its code.
uint32_t MatiereDeLibelle(const std::string& libelle) {
  // The key leaves the code empty, so on an index ordered by label and then code the search lands
  // on the label's first entry.
  TypeMatiereXi cle{}, trouve{};
  cle.Libelle.Definir(libelle);
  const uint32_t n = PremierNonInferieur(XiMatiere, IndexMatiereLibelleCode, &cle, &trouve);
  return n && EgalSansCasse(trouve.Libelle, cle.Libelle) ? n : 0;
}

}  // namespace

// Each entry of the three parallel lists is settled by itself, and one that fails is skipped
// without stopping the others. The result counts the links added; subjects created are counted
// apart, through `matieresCreees`, which may be null.
int32_t AppliquerMatieresProfesseur(TBaseImport& base, uint32_t professeur, const std::string& noms,
                                    const std::string& codes, const std::string& identifiants,
                                    const TReglesMatieresProfesseur& regles, int32_t* matieresCreees) {
  int32_t ajoutees = 0;
  for (const TTripletListe& t : ListesEnParallele(noms, codes, identifiants)) {
    if (t.Nom.empty() && t.Identifiant.empty()) continue;
    uint32_t matiere = 0;
    bool parIdentifiant = false;
    if (!t.Identifiant.empty()) {
      matiere = base.MatiereParIdentifiant(t.Identifiant);
      if (matiere && !t.Nom.empty()) {
        TMatiereImport m;
        base.LireMatiere(matiere, m);
        // The identifier belongs to a subject with another label, or another code when one is
        // given: the entry is dropped rather than searched again by name.
        if (Differe(t.Nom, m.Libelle) || (!t.Code.empty() && Differe(t.Code, m.Code))) continue;
      }
      parIdentifiant = matiere != 0;
    }
    // Also reached with an identifier that no subject carries; the name is then needed to go on.
    if (!parIdentifiant) {
      if (t.Nom.empty()) continue;
      matiere = base.MatiereParCodeEtLibelle(t.Code, t.Nom);
      // Only when the entry has no code and the rules allow it: any subject of that label will do,
      // which avoids creating a second one.
      if (!matiere && t.Code.empty() && regles.LibelleSansCode) matiere = MatiereDeLibelle(t.Nom);
      if (!matiere && regles.CreerMatieres) {
        matiere = base.CreerMatiere(t.Code, t.Nom);
        if (matiere) {
          if (matieresCreees) ++*matieresCreees;
          TMatiereImport m;
          // The new subject is read back so that the write changes its identifier and leaves its
          // other fields as the creation set them.
          if (regles.IdentifiantSurCreation && !t.Identifiant.empty() && base.LireMatiere(matiere, m)) {
            m.Identifiant = t.Identifiant;
            base.ModifierChampsImportation(matiere, m);
          }
        }
      }
    }
    // A link already there is neither made again nor counted, so a subject named twice in the list
    // is linked once.
    if (!matiere || ExisteRelationRessourceMatiere(matiere, professeur)) continue;
    if (AjouterMatiereARessource(professeur, matiere, G::Professeur)) ++ajoutees;
  }
  return ajoutees;
}

// ---- Teachers ----

namespace {

// Copies the record, so the caller can use it after the cursor has gone back. `r` is left as it
// was when nothing is read; callers pass it zeroed.
bool LireProfesseur(uint32_t n, TypeRessourceXi& r) {
  TPositionXi garde(XiRessource);
  if (!n || !XiLire(XiRessource, n)) return false;
  r = *XiRessource;
  return true;
}

template <unsigned N>
bool Change(const std::string& ligne, TypeChaineCourte<N>& stocke) {
  // The comparison is exact, so a line that corrects only the case of a stored text is written. An
  // empty value leaves the stored text alone.
  if (ligne.empty() || ligne == stocke.Texte()) return false;
  stocke.Definir(ligne);
  return true;
}

// The line's values over the teacher's record; answers whether one differs.
bool ValeursProfesseur(TExecutionImport& e, TypeRessourceXi& r, bool creation) {
  const TLigneImport& l = e.Ligne();
  bool change = false;
  if (!l.Civilite.empty()) {
    std::string actuelle;
    NomCivilite(uint32_t(r.prof.civilite), actuelle);
    // An update does not look up a civility whose name is already the teacher's. The number is
    // compared too, because a different text may still lead to the same record.
    if (creation || Differe(l.Civilite, actuelle))
      if (const uint32_t c = ChercherOuCreerCivilite(e, l.Civilite); c && c != uint32_t(r.prof.civilite)) {
        r.prof.civilite = c;
        change = true;
      }
  }
  // `|=` runs Change for every field; a short-circuit `||` would stop copying values after the
  // first difference.
  PourTextesProfesseur([&](auto champ, const std::string& ligne) { change |= Change(ligne, r.*champ); }, l);
  if (!l.Ville.empty()) {
    TypeChaineCourte30 ville;
    LibelleLieu(uint32_t(r.lieu), ville);
    if (creation || Differe(l.Ville, ville.Texte()))
      if (const uint32_t lieu = ChercherOuCreerLieu(e, l.Ville); lieu && lieu != uint32_t(r.lieu)) {
        r.lieu = lieu;
        change = true;
      }
  }
  // For the date and the three numbers that follow, 0 means that the line gives none, so an import
  // cannot bring a stored value back to 0.
  if (l.DateNaissance != 0 && double(r.infoNaissanceDate) != l.DateNaissance) {
    r.infoNaissanceDate = l.DateNaissance;
    change = true;
  }
  if (l.Apport != 0 && int32_t(r.prof.quotiteService) != l.Apport) {
    r.prof.quotiteService = l.Apport;
    change = true;
  }
  if (l.MaxHeuresJour != 0 && uint32_t(r.maxHeuresJour) != uint32_t(l.MaxHeuresJour)) {
    r.maxHeuresJour = uint32_t(l.MaxHeuresJour);
    change = true;
  }
  if (l.MaxHeuresSemaine != 0 && uint32_t(r.maxHeuresHebdo) != uint32_t(l.MaxHeuresSemaine)) {
    r.maxHeuresHebdo = uint32_t(l.MaxHeuresSemaine);
    change = true;
  }
  return change;
}

// The families and the subjects of the line; answers whether one was added.
bool ListesProfesseur(TExecutionImport& e, uint32_t n) {
  const TLigneImport& l = e.Ligne();
  bool ajout = e.AppliquerFamilles(l.Famille, n, GF_Professeurs);
  // Runs whatever the families answered. Only a link added counts as a change to the teacher; a
  // subject created is counted apart.
  if (AppliquerMatieresProfesseur(e.Base(), n, l.NomsMatieres, l.CodesMatieres, l.IdentifiantsMatieres, {},
                                  &e.Compteurs.MatieresCreees) > 0)
    ajout = true;
  return ajout;
}

void MettreAJourProfesseur(TExecutionImport& e, uint32_t n) {
  TypeRessourceXi r{};
  // Nothing is written unless the record can be read and IdentifiantAccorde accepts the stored
  // identifier.
  if (!LireProfesseur(n, r) || !IdentifiantAccorde(e, r.identifiant.Texte())) return;
  bool modifie = false;
  // The record is written only when a value differs. Families and subjects are added apart from
  // it, and the teacher counts once whichever of the two changed.
  if (ValeursProfesseur(e, r, false)) {
    TPositionXi garde(XiRessource);
    modifie = ModifierRessource(n, &r);
  }
  if (ListesProfesseur(e, n)) modifie = true;
  if (modifie) ++e.Compteurs.ProfesseursModifies;
}

// False when the service refused the teacher.
bool CreerProfesseurImporte(TExecutionImport& e) {
  const TLigneImport& l = e.Ligne();
  uint32_t n = 0;
  {
    TPositionXi garde(XiRessource);
    n = CreerProfesseurAffiche(l.Code, l.Nom, l.Prenom);
  }
  if (!n) return false;
  ++e.Compteurs.ProfesseursCrees;
  // The creation took only code, name and first name. The record is read back so that the second
  // write carries whatever the creation put in it, with the line's other values on top.
  TypeRessourceXi r{};
  if (LireProfesseur(n, r) && ValeursProfesseur(e, r, true)) {
    TPositionXi garde(XiRessource);
    ModifierRessource(n, &r);
  }
  ListesProfesseur(e, n);
  return true;
}

// Takes the creation as a parameter so that teachers and students share it. The namesake count
// comes on top of the created count, which `creer` raises itself.
void CreerHomonyme(TExecutionImport& e, bool (*creer)(TExecutionImport&)) {
  if (creer(e)) ++e.Compteurs.HomonymesCrees;
  else e.IgnorerLigne();
}

}  // namespace

void FinDeLigneProfesseur(TExecutionImport& e) {
  if (!LigneNommeeAImporter(e, EcrImportNomRessourceIdentVide)) return;
  const TLigneImport& l = e.Ligne();
  if (!l.Identifiant.empty()) {
    const uint32_t n = NumeroRessourceParIdentifiant(G::Professeur, l.Identifiant);
    // Stays zeroed when no teacher has the identifier, which leaves the three texts below empty;
    // they are compared only once `n` is known to be set.
    TypeRessourceXi r{};
    if (n) LireProfesseur(n, r);
    const std::string code = r.code.Texte(), prenom = r.prenom.Texte(), nom = r.nom.Texte();
    if (l.Nom.empty()) {
      if (!n) {
        e.IgnorerLigne();
        return;
      }
      // Without a name, only the values given are compared: one difference is a change to make,
      // two mean someone else. Against code "DUP" and first name "Anne", the line "DUP", "Lise"
      // updates the teacher, while "MAR", "Lise" is ignored.
      const int32_t differences = int32_t(!l.Code.empty() && Differe(l.Code, code)) +
                                  int32_t(!l.Prenom.empty() && Differe(l.Prenom, prenom));
      if (differences < 2) MettreAJourProfesseur(e, n);
      else e.IgnorerLigne();
      return;
    }
    if (n) {
      // An empty value of the line differs from a set one.
      const int32_t differences =
          int32_t(Differe(l.Code, code)) + int32_t(Differe(l.Prenom, prenom)) + int32_t(Differe(l.Nom, nom));
      // Against a stored code "DUP", a line that only lacks the code has one difference and
      // updates the teacher; if its first name differs as well, that makes two and the line is
      // ignored.
      if (differences > 1 || (Differe(l.Nom, nom) && !l.Code.empty() && Differe(l.Code, code))) e.IgnorerLigne();
      else MettreAJourProfesseur(e, n);
      return;
    }
  }
  // Reached without an identifier, or with one that no teacher carries. A name new to the base
  // needs no further comparison.
  if (!ExisteRessourceDeNom(G::Professeur, l.Nom)) {
    CreerProfesseurImporte(e);
    return;
  }
  if (const uint32_t n = RessourceExacte(G::Professeur, l.Code, l.Nom, l.Prenom)) {
    MettreAJourProfesseur(e, n);
    return;
  }
  // Once a teacher with this name and code exists, the line ends here: it makes a namesake or
  // nothing, and does not reach the plain creation below.
  if (!l.Code.empty() && CompterRessourcesParNomEtCode(G::Professeur, l.Code, l.Nom) > 0) {
    if (RessourceExacte(G::Professeur, l.Code, l.Nom, {})) CreerHomonyme(e, CreerProfesseurImporte);
    return;
  }
  // The same treatment, with the first name in place of the code. A line without a first name
  // skips it, since an empty one would tell nobody apart.
  if (!l.Prenom.empty() && CompterRessourcesParNomEtPrenom(G::Professeur, l.Nom, l.Prenom) > 0) {
    if (RessourceExacte(G::Professeur, {}, l.Nom, l.Prenom)) CreerHomonyme(e, CreerProfesseurImporte);
    return;
  }
  // Only the name is shared: this is another person, created without being counted as a namesake.
  CreerProfesseurImporte(e);
}

// ---- Students ----

namespace {

bool LireEleve(uint32_t n, TypeEleveXi& x) {
  TPositionXi garde(XiEleve);
  if (!n || !XiLire(XiEleve, n)) return false;
  x = EleveCourant();
  return true;
}

// The search is passed as a function so that it runs under the guard; passed as a result, it would
// have moved the cursor before `garde` saved it. The number is read before the cursor goes back.
template <class F>
uint32_t EleveTrouve(F&& chercher) {
  TPositionXi garde(XiEleve);
  return chercher() ? XiArticleCourant(XiEleve) : 0;
}

bool ExisteEleveDeNom(const std::string& nom) {
  TPositionXi garde(XiEleve);
  TypeEleveXi cle{}, trouve{};
  // The first name stays empty in the key, so the search starts ahead of the students who bear
  // that name.
  cle.Nom.Definir(nom);
  const uint32_t n = PremierNonInferieur(XiEleve, IndexEleveNomPrenom, &cle, &trouve);
  return n && EgalSansCasse(trouve.Nom, cle.Nom);
}

// Lets each single-value change go through the same cursor guard and service access, the method
// being given as a member pointer. The answer is the method's own and tells the caller whether the
// value was set.
template <class M, class... A>
bool ServiceEleve(M methode, A... arguments) {
  TPositionXi garde(XiEleve);
  return AppelerService<IServiceEleve>([&](IServiceEleve& s) { return (s.*methode)(arguments...); });
}

// The national number unless another student has it (counted then).
bool PoserNumeroNational(TExecutionImport& e, uint32_t eleve, const std::string& numero) {
  {
    TPositionXi garde(XiEleve);
    TypeEleveXi cle{}, trouve{};
    cle.NumeroNational.Definir(numero);
    const uint32_t autre = PremierNonInferieur(XiEleve, IndexEleveNumeroNational, &cle, &trouve);
    // The student's own entry is no conflict, hence the test on `autre`. The block ends before the
    // service call, which takes its own guard.
    if (autre && autre != eleve && EgalSansCasse(trouve.NumeroNational, cle.NumeroNational)) {
      ++e.Compteurs.NumerosNationauxIgnores;
      return false;
    }
  }
  return ServiceEleve(&IServiceEleve::ModifierNumeroNational, eleve, numero);
}

// The diplomas, TDs and options the line names, found or created; the
// student is put into each.
bool InsererDansDiplomes(TExecutionImport& e, uint32_t eleve) {
  const TLigneImport& l = e.Ligne();
  bool insere = false;
  // An entry with neither name nor identifier is passed over, and one that fails does not keep the
  // student out of the others.
  for (const TTripletListe& t : ListesEnParallele(l.LibellesDiplomes, l.CodesDiplomes, l.IdentifiantDiplome)) {
    if (t.Nom.empty() && t.Identifiant.empty()) continue;
    const TCrochets nom = DecouperCrochets(t.Nom), code = DecouperCrochets(t.Code);
    TRessourceImportee r;
    if (!t.Identifiant.empty()) {
      r = PartieDiplomeParIdentifiant(t.Identifiant);
      if (r.Numero && !t.Nom.empty()) {
        TypeRessourceXi x{};
        {
          TPositionXi garde(XiRessource);
          if (XiLire(XiRessource, r.Numero)) x = *XiRessource;
        }
        // The identifier and the name point to different resources: the entry is dropped, with no
        // search by name and no creation.
        if (Differe(nom.C, x.nom.Texte()) || (!code.C.empty() && Differe(code.C, x.code.Texte()))) continue;
      }
    }
    // An identifier that finds nothing falls back on the name, if there is one.
    if (!r.Numero && !t.Nom.empty()) r = ChercherOuCreerPartieDiplome(e, nom, code, true);
    // A student already in the resource is not inserted again, so importing the same line twice
    // reports no change here.
    if (!r.Numero || AppartenanceDeLEleveALaRessource(r.Numero, eleve) != 0) continue;
    TPositionXi garde(XiEleve);
    if (InsererEleveDansLaRessource(eleve, r.Numero)) insere = true;
  }
  return insere;
}

// Every value the line gives and the student lacks, each through its own
// service call; answers whether one was set. A creation sets the sex, the
// e-mail and the repeating flag however given.
bool ValeursEleve(TExecutionImport& e, uint32_t n, const TypeEleveXi& x, bool creation) {
  // `x` is the caller's copy, read before the first service call, so each comparison is with the
  // student as it was before the line.
  const TLigneImport& l = e.Ligne();
  bool change = false;
  // An empty value is passed over, and a refused one does not count as a change; in both cases the
  // following values are still tried.
  auto texte = [&](const std::string& ligne, const std::string& stocke, auto methode) {
    if (!ligne.empty() && ligne != stocke && ServiceEleve(methode, n, ligne)) change = true;
  };
  if (!l.NumeroNational.empty() && l.NumeroNational != x.NumeroNational.Texte() &&
      PoserNumeroNational(e, n, l.NumeroNational))
    change = true;
  if (!l.Civilite.empty()) {
    std::string actuelle;
    NomCivilite(uint32_t(x.Civilite), actuelle);
    if (creation || Differe(l.Civilite, actuelle))
      if (const uint32_t c = ChercherOuCreerCivilite(e, l.Civilite); c && c != uint32_t(x.Civilite))
        // A civility refused leaves the student as it was, nothing more.
        if (ServiceEleve(&IServiceEleve::ModifierCivilite, n, c)) change = true;
  }
  // A creation has already given these three to CreerEleve, so only an update has to compare them.
  if (!creation) {
    texte(l.Prenom, x.Prenom.Texte(), &IServiceEleve::ModifierPrenom);
    texte(l.Nom, x.Nom.Texte(), &IServiceEleve::ModifierNom);
    if (l.DateNaissance != 0 && l.DateNaissance != double(x.NaissanceDate) &&
        ServiceEleve(&IServiceEleve::ModifierDate, n, l.DateNaissance))
      change = true;
  }
  texte(l.NomJeuneFille, x.NomJF.Texte(), &IServiceEleve::ModifierNomJF);
  // Any text but "F" reads as not feminine, which is why an update must set an empty value aside
  // before comparing.
  const bool feminin = l.Sexe == "F";
  // A creation makes the call whatever the value, and the final `!creation` keeps that from
  // counting as a change.
  if ((creation || (!l.Sexe.empty() && feminin != (uint8_t(x.NaissanceSexe) != 0))) &&
      ServiceEleve(&IServiceEleve::ModifierSexe, n, feminin) && !creation)
    change = true;
  if (creation) ServiceEleve(&IServiceEleve::ModifierEmail, n, l.EMail);
  else texte(l.EMail, x.Email.Texte(), &IServiceEleve::ModifierEmail);
  // Works like the sex: "O" sets the flag, any other text clears it, and an update leaves it alone
  // when the column is empty.
  const bool redoublant = l.Redoublant == "O";
  if ((creation || (!l.Redoublant.empty() && redoublant != (uint8_t(x.Redoublant) != 0))) &&
      ServiceEleve(&IServiceEleve::ModifierRedoublant, n, redoublant) && !creation)
    change = true;
  // 0 stands both for an empty column and for a country that could not be made, and either way the
  // student's country stays. The places and the admission mode below follow the same rule.
  if (const uint32_t pays = ChercherOuCreerPays(e, l.Nationalite); pays && pays != uint32_t(x.NaissancePays))
    if (ServiceEleve(&IServiceEleve::ModifierPays, n, pays)) change = true;
  if (const uint32_t lieu = ChercherOuCreerLieu(e, l.LieuNaissance); lieu && lieu != uint32_t(x.NaissanceLieu))
    if (ServiceEleve(&IServiceEleve::ModifierLieu, n, lieu)) change = true;
  if (InsererDansDiplomes(e, n)) change = true;
  texte(l.Identifiant, x.Identifiant.Texte(), &IServiceEleve::ModifierIdentifiant);
  texte(l.Adresse1, x.Adresse1.Texte(), &IServiceEleve::ModifierAdresse1);
  texte(l.Adresse2, x.Adresse2.Texte(), &IServiceEleve::ModifierAdresse2);
  texte(l.CodePostal, x.CodePostal.Texte(), &IServiceEleve::ModifierCodePostal);
  texte(l.TelFixe, x.TelephoneFixe.Texte(), &IServiceEleve::ModifierTelephoneFixe);
  texte(l.TelPortable, x.TelephonePortableNumero.Texte(), &IServiceEleve::ModifierTelephonePortable);
  if (const uint32_t ville = ChercherOuCreerLieu(e, l.Ville); ville && ville != uint32_t(x.Lieu))
    if (ServiceEleve(&IServiceEleve::ModifierVille, n, ville)) change = true;
  texte(l.CursusNom, x.Cursus.Texte(), &IServiceEleve::ModifierCursus);
  if (const uint32_t m = ChercherOuCreerModalite(e, l.ModaliteAdmission); m && m != uint32_t(x.ModaliteAdmission))
    if (ServiceEleve(&IServiceEleve::ModifierModaliteAdmission, n, m)) change = true;
  if (e.AppliquerFamilles(l.Famille, n, GF_Eleves)) change = true;
  return change;
}

// The mark is set on the current record, so the student has to be read first; nothing is marked
// when that fails.
void MarquerEleve(uint32_t n) {
  TPositionXi garde(XiEleve);
  if (XiLire(XiEleve, n)) ModifierEleveCourantAffiche(true);
}

void MettreAJourEleve(TExecutionImport& e, uint32_t n) {
  TypeEleveXi x{};
  if (!LireEleve(n, x) || !IdentifiantAccorde(e, x.Identifiant.Texte())) return;
  const bool modifie = ValeursEleve(e, n, x, false);
  // Marked before the test on `modifie`, so a student the line names is marked even when nothing
  // changed.
  MarquerEleve(n);
  if (modifie) ++e.Compteurs.ElevesModifies;
}

bool CreerEleveImporte(TExecutionImport& e) {
  const TLigneImport& l = e.Ligne();
  uint32_t n = 0;
  {
    TPositionXi garde(XiEleve);
    // The number must be taken inside this block, while the new student is still the current
    // record.
    n = CreeDans(CreerEleve(l.Nom, l.Prenom, l.DateNaissance), XiEleve);
  }
  if (!n) return false;
  MarquerEleve(n);
  ++e.Compteurs.ElevesCrees;
  // Read back after the creation so that the values are compared with what is stored. If the read
  // fails, `x` stays blank and each text given counts as different.
  TypeEleveXi x{};
  LireEleve(n, x);
  // The answer is not used: the student already counts as created and is not to count as modified
  // too.
  ValeursEleve(e, n, x, true);
  return true;
}

}  // namespace

void FinDeLigneEleve(TExecutionImport& e) {
  if (!LigneNommeeAImporter(e, EcrImportErreurLigneIgnoreeEleveIdentVide)) return;
  const TLigneImport& l = e.Ligne();
  if (!l.Identifiant.empty()) {
    const uint32_t n = EleveTrouve([&] { return ChercherEleveParIdentifiant(l.Identifiant); });
    TypeEleveXi x{};
    if (n) LireEleve(n, x);
    const double date = x.NaissanceDate;
    const std::string prenom = x.Prenom.Texte(), nom = x.Nom.Texte();
    if (l.Nom.empty()) {
      if (!n) {
        e.IgnorerLigne();
        return;
      }
      // Without a name, only a given date or first name is compared. One difference is taken as a
      // correction; both together mean another student, and the line is ignored.
      const int32_t differences = int32_t(l.DateNaissance != 0 && l.DateNaissance != date) +
                                  int32_t(!l.Prenom.empty() && Differe(l.Prenom, prenom));
      if (differences < 2) MettreAJourEleve(e, n);
      else e.IgnorerLigne();
      return;
    }
    if (n) {
      // Here missing values count as well. A line with the right name but no first name and no
      // date, against a student who has both, makes two differences and is ignored; with either of
      // the two filled in and right, it updates the student.
      const int32_t differences = int32_t(Differe(l.Prenom, prenom)) + int32_t(Differe(l.Nom, nom)) +
                                  int32_t(l.DateNaissance != date);
      if (differences > 1 || (Differe(l.Nom, nom) && l.DateNaissance != 0 && l.DateNaissance != date))
        e.IgnorerLigne();
      else
        MettreAJourEleve(e, n);
      return;
    }
  }
  if (!ExisteEleveDeNom(l.Nom)) {
    CreerEleveImporte(e);
    return;
  }
  // Name, first name and birth date together identify the student, who is then updated.
  if (const uint32_t n =
          EleveTrouve([&] { return ChercherEleveParNomPrenomDateNaissance(l.Nom, l.Prenom, l.DateNaissance); })) {
    MettreAJourEleve(e, n);
    return;
  }
  // The same name with only the date or only the first name in common makes a namesake, not an
  // update. The date is tried only when given, since 0 means that the line has none.
  if ((l.DateNaissance != 0 && EleveTrouve([&] { return ChercherEleveParNomDateNaissance(l.Nom, l.DateNaissance); })) ||
      EleveTrouve([&] { return ChercherEleveParNomPrenom(l.Nom, l.Prenom); })) {
    CreerHomonyme(e, CreerEleveImporte);
    return;
  }
  // Only the name is shared, so the student is created without being counted as a namesake.
  CreerEleveImporte(e);
}

// ---- Report ----

std::vector<int32_t> NombresRapportProfesseurs(const TCompteursImport& c) {
  // Each count is followed by its own two numbers, so the three must be moved or removed together.
  return {c.ProfesseursCrees, 5, 6, c.ProfesseursModifies, 51, 52, c.MatieresCreees, 17, 18,
          c.CivilitesCreees, 7, 8, c.FamillesCreees, 58, 59, c.SousFamillesCreees, 3, 4};
}

std::vector<int32_t> NombresRapportEleves(const TCompteursImport& c) {
  // Laid out in threes like the teachers' list. The diplomas, TDs and options counted here are
  // those made while placing students in InsererDansDiplomes.
  return {c.ElevesCrees,   39, 40, c.ElevesModifies, 49, 50, c.PaysCrees,       43, 44, c.LieuxCrees,   45, 46,
          c.ClassesCreees, 21, 22, c.TDsCrees,       25, 26, c.OptionsCreees,   23, 24, c.ModalitesCreees, 60, 61,
          c.FamillesCreees, 58, 59, c.SousFamillesCreees, 3, 4};
}

}  // namespace vt
