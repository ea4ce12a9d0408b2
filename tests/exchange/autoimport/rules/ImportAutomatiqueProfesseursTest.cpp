// The automatic teacher import over a base of teachers kept in memory: the
// lines against stored teachers as one table, the family, subjects, civility
// and town steps, the values an update keeps, refusals and raised calls; the
// driver's two passes over one small file; the trigger against save and close.

#include "exchange/autoimport/rules/ImportAutomatiqueProfesseurs.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "base/temps/Grille.h"
#include "base/temps/Jours.h"
#include "database/bases/NetBaseApplication.h"
#include "domain/parametres/ParametresStatutProfesseur.h"
#include "exchange/import/rules/RapportImport.h"
#include "exchange/importchecks/ControlesImport.h"
#include "foundation/calendar/Dates.h"
#include "foundation/text/Format.h"
#include "tests/base/users/UtilisateursEssai.h"
#include "tests/data/curriculum/BaseCurriculum.h"

namespace vt {
namespace {

// The teachers, civilities, places, subjects and families of a base, with
// every call noted; a call named in `refus` answers "refused", one named in
// `leve` raises.
class BaseEnMemoire : public TBaseImportProfesseurs {
 public:
  struct Matiere {
    std::string code, libelle, identifiant;
  };
  std::map<uint32_t, TProfesseurImport> profs;
  std::map<uint32_t, std::string> civilites, lieux;
  std::map<uint32_t, Matiere> matieres;
  std::set<std::pair<uint32_t, uint32_t>> enseigne;
  std::map<uint32_t, std::pair<std::string, bool>> familles;  // name, applies to teachers
  std::map<uint32_t, std::pair<uint32_t, std::string>> sousFamilles;
  std::set<std::pair<uint32_t, uint32_t>> membres;  // sub-family, teacher
  std::set<std::string> refus, leve;
  std::vector<std::string> appels;
  uint32_t suivant = 100;

  bool Appel(const std::string& nom) {
    appels.push_back(nom);
    if (leve.count(nom)) throw std::runtime_error(nom);
    return !refus.count(nom);
  }

  uint32_t ProfesseurParIdentifiant(const std::string& identifiant) override {
    for (const auto& [n, p] : profs)
      if (MemeNom(p.Identifiant, identifiant)) return n;
    return 0;
  }
  uint32_t ProfesseurParNomPrenomCode(const std::string& nom, const std::string& prenom,
                                      const std::string& code) override {
    for (const auto& [n, p] : profs)
      if (MemeNom(p.Nom, nom) && MemeNom(p.Prenom, prenom) && MemeNom(p.Code, code)) return n;
    return 0;
  }
  int32_t CompterHomonymes(const std::string& nom) override {
    int32_t k = 0;
    for (const auto& [n, p] : profs) k += MemeNom(p.Nom, nom);
    return k;
  }
  bool LireProfesseur(uint32_t n, TProfesseurImport& p) override {
    if (!profs.count(n)) return false;
    p = profs[n];
    return true;
  }
  uint32_t CreerProfesseur(const std::string& code, const std::string& nom, const std::string& prenom) override {
    if (!Appel("CreerProfesseur")) return 0;
    TProfesseurImport p;
    p.Code = code, p.Nom = nom, p.Prenom = prenom;
    // What a new teacher gets from its status, which the import clears.
    p.Apport = 999;
    profs[++suivant] = p;
    return suivant;
  }
  bool ModifierProfesseur(uint32_t n, const TProfesseurImport& p) override {
    if (!Appel("ModifierProfesseur")) return false;
    profs[n] = p;
    return true;
  }
  uint32_t CiviliteDeNom(const std::string& nom, bool) override {
    for (const auto& [n, c] : civilites)
      if (c == nom) return n;
    return 0;
  }
  uint32_t CreerCivilite(const std::string& nom) override {
    if (!Appel("CreerCivilite")) return 0;
    civilites[++suivant] = nom;
    return suivant;
  }
  std::string NomCivilite(uint32_t n) override { return civilites[n]; }
  uint32_t LieuDeLibelle(const std::string& libelle, bool) override {
    for (const auto& [n, l] : lieux)
      if (l == libelle) return n;
    return 0;
  }
  uint32_t CreerLieu(const std::string& libelle, uint32_t) override {
    if (!Appel("CreerLieu")) return 0;
    lieux[++suivant] = libelle;
    return suivant;
  }
  std::string LibelleLieu(uint32_t n) override { return lieux[n]; }
  bool EnseigneMatiere(uint32_t p, uint32_t m) override { return enseigne.count({p, m}) > 0; }
  bool AjouterMatiere(uint32_t p, uint32_t m) override {
    if (!Appel("AjouterMatiere")) return false;
    enseigne.insert({p, m});
    return true;
  }
  bool ModifierIdentifiantMatiere(uint32_t m, const std::string& identifiant) override {
    if (!Appel("ModifierIdentifiantMatiere")) return false;
    matieres[m].identifiant = identifiant;
    return true;
  }
  uint32_t MatiereParIdentifiant(const std::string& identifiant) override {
    for (const auto& [n, m] : matieres)
      if (!identifiant.empty() && MemeNom(m.identifiant, identifiant)) return n;
    return 0;
  }
  uint32_t MatiereParCodeEtLibelle(const std::string& code, const std::string& libelle) override {
    for (const auto& [n, m] : matieres)
      if (MemeNom(m.code, code) && MemeNom(m.libelle, libelle)) return n;
    return 0;
  }
  bool LireMatiere(uint32_t n, TMatiereImport& m) override {
    m.Code = matieres[n].code, m.Libelle = matieres[n].libelle, m.Identifiant = matieres[n].identifiant;
    return true;
  }
  uint32_t CreerMatiere(const std::string& code, const std::string& libelle) override {
    if (!Appel("CreerMatiere")) return 0;
    matieres[++suivant] = {code, libelle, ""};
    return suivant;
  }
  uint32_t FamilleDeNom(const std::string& nom) override {
    for (const auto& [n, f] : familles)
      if (f.first == nom) return n;
    return 0;
  }
  bool FamilleDuGenre(uint32_t f, TypeGenreFamilles) override { return familles[f].second; }
  bool AjouterGenreFamille(uint32_t f, TypeGenreFamilles) override {
    if (!Appel("AjouterGenre")) return false;
    familles[f].second = true;
    return true;
  }
  uint32_t CreerFamille(const std::string& nom, TypeGenreFamilles) override {
    if (!Appel("CreerFamille")) return 0;
    familles[++suivant] = {nom, true};
    return suivant;
  }
  uint32_t SousFamilleDeNom(uint32_t f, const std::string& nom) override {
    for (const auto& [n, s] : sousFamilles)
      if (s.first == f && s.second == nom) return n;
    return 0;
  }
  uint32_t CreerSousFamille(uint32_t f, const std::string& nom) override {
    if (!Appel("CreerSousFamille")) return 0;
    sousFamilles[++suivant] = {f, nom};
    return suivant;
  }
  bool LierSousFamille(uint32_t s, uint32_t e, TypeGenreFamilles) override {
    if (!Appel("LierSousFamille")) return false;
    return membres.insert({s, e}).second;
  }

  uint32_t Prof(const std::string& identifiant, const std::string& code, const std::string& nom,
                const std::string& prenom) {
    TProfesseurImport p;
    p.Identifiant = identifiant, p.Code = code, p.Nom = nom, p.Prenom = prenom;
    profs[++suivant] = p;
    return suivant;
  }
};

TLigneImport Ligne(const std::string& identifiant, const std::string& code, const std::string& nom,
                   const std::string& prenom) {
  TLigneImport l;
  l.Identifiant = identifiant, l.Code = code, l.Nom = nom, l.Prenom = prenom;
  return l;
}

// The lines one after the other in one import run; each line's fate.
std::vector<TSortLigneProfesseur> Importer(BaseEnMemoire& base, const std::vector<TLigneImport>& lignes,
                                          bool apercu = false) {
  auto e = TExecutionImport::Ouvrir(apercu, &base);
  EXPECT_TRUE(e);
  std::vector<TSortLigneProfesseur> sorts;
  if (!e) return sorts;
  e->DebutImport();
  for (const TLigneImport& l : lignes) {
    e->Run().DebutDeLigne();
    e->DebutDeLigne();
    e->Ligne() = l;
    sorts.push_back(FinDeLigneProfesseur(*e, base));
  }
  return sorts;
}

using S = TSortLigneProfesseur;

class ImportAutomatiqueLignes : public ::testing::Test {};

TEST_F(ImportAutomatiqueLignes, ProfesseursTrouvesCreesOuIgnores) {
  struct Cas {
    const char* nom;
    TLigneImport ligne;
    S sort;
    // The stored teacher (Durand) afterwards: first name and code.
    const char* prenom;
    const char* code;
    size_t profs;
  };
  const Cas cas[] = {
      // Names only, case ignored.
      {"nom, prénom et code", Ligne("", "DUR", "durand", "jean"), S::Modifiee, "jean", "DUR", 2},
      {"nom nouveau", Ligne("", "NEU", "Neuf", "Anne"), S::Creee, "Jean", "DUR", 3},
      {"homonyme au code différent", Ligne("", "DU2", "Durand", "Jean"), S::Creee, "Jean", "DUR", 3},
      {"homonyme au prénom différent", Ligne("", "DUR", "Durand", "Paul"), S::Creee, "Jean", "DUR", 3},
      // Identifier only.
      {"identifiant seul", Ligne("ID1", "", "", ""), S::Modifiee, "Jean", "DUR", 2},
      {"identifiant et prénom", Ligne("ID1", "", "", "Jeannot"), S::Modifiee, "Jeannot", "DUR", 2},
      {"identifiant, prénom et code", Ligne("ID1", "D9", "", "Jeannot"), S::Ignoree, "Jean", "DUR", 2},
      {"identifiant inconnu sans nom", Ligne("ID9", "", "", ""), S::Ignoree, "Jean", "DUR", 2},
      // Identifier and name.
      {"une différence", Ligne("ID1", "DUR", "Durand", "Jacques"), S::Modifiee, "Jacques", "DUR", 2},
      {"deux différences", Ligne("ID1", "XX", "Durand", "Jacques"), S::Ignoree, "Jean", "DUR", 2},
      {"code vide face à un code", Ligne("ID1", "", "Durand", "Jacques"), S::Ignoree, "Jean", "DUR", 2},
      {"identifiant inconnu, nom connu", Ligne("ID9", "DUR", "Durand", "Jean"), S::Ignoree, "Jean", "DUR", 2},
      // The identifier differing in case finds the teacher, whose own
      // identifier then refuses the update.
      {"identifiant en minuscules", Ligne("id1", "", "", "Jeannot"), S::Ignoree, "Jean", "DUR", 2},
      // Neither name nor identifier.
      {"ni nom ni identifiant", Ligne("", "DUR", "", "Jean"), S::Rejetee, "Jean", "DUR", 2},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    BaseEnMemoire base;
    const uint32_t durand = base.Prof("ID1", "DUR", "Durand", "Jean");
    base.Prof("ID2", "MAR", "Martin", "Luc");
    EXPECT_EQ(Importer(base, {c.ligne}), std::vector<S>{c.sort});
    EXPECT_EQ(base.profs[durand].Prenom, c.prenom);
    EXPECT_EQ(base.profs[durand].Code, c.code);
    EXPECT_EQ(base.profs.size(), c.profs);
  }
  // A teacher found with an identifier of its own, met under no identifier:
  // the line gives it one.
  BaseEnMemoire base;
  const uint32_t sans = base.Prof("", "BER", "Bernard", "Eve");
  EXPECT_EQ(Importer(base, {Ligne("ID7", "BER", "Bernard", "Eve")}), std::vector<S>{S::Modifiee});
  EXPECT_EQ(base.profs[sans].Identifiant, "ID7");
}

TEST_F(ImportAutomatiqueLignes, ValeursEcritesALaCreationEtGardeesALaMiseAJour) {
  BaseEnMemoire base;
  const uint32_t durand = base.Prof("ID1", "DUR", "Durand", "Jean");
  base.profs[durand].Apport = 1800;
  base.profs[durand].MaxHeuresJour = 8;
  base.profs[durand].EMail = "jean@ecole.fr";
  TLigneImport maj = Ligne("ID1", "", "", "");
  maj.Ville = "Lyon";
  maj.Civilite = "M.";
  TLigneImport neuf = Ligne("", "NEU", "Neuf", "Anne");
  neuf.Civilite = "Mme";
  neuf.Ville = "Lyon";
  neuf.TelPortable = "0600000000";
  EXPECT_EQ(Importer(base, {maj, neuf}), (std::vector<S>{S::Modifiee, S::Creee}));
  // An update keeps what the line does not give.
  EXPECT_EQ(base.profs[durand].Apport, 1800);
  EXPECT_EQ(base.profs[durand].MaxHeuresJour, 8);
  EXPECT_EQ(base.profs[durand].EMail, "jean@ecole.fr");
  // A creation starts with no contribution nor maxima of its own.
  const TProfesseurImport& anne = base.profs.rbegin()->second;
  EXPECT_EQ(anne.Nom, "Neuf");
  EXPECT_EQ(anne.Apport, 0);
  EXPECT_EQ(anne.TelPortable, "0600000000");
  // One town for both lines, two civilities.
  EXPECT_EQ(base.lieux.size(), 1u);
  EXPECT_EQ(anne.Lieu, base.profs[durand].Lieu);
  EXPECT_EQ(base.NomCivilite(anne.Civilite), "Mme");
  EXPECT_EQ(base.NomCivilite(base.profs[durand].Civilite), "M.");
  // The preview changes nothing.
  const auto avant = base.appels.size();
  TLigneImport autre = Ligne("", "AUT", "Autre", "Paul");
  autre.Civilite = "Dr";
  EXPECT_EQ(Importer(base, {autre, maj}, true), (std::vector<S>{S::Ignoree, S::Ignoree}));
  EXPECT_EQ(base.appels.size(), avant);
  EXPECT_EQ(base.profs.size(), 2u);
}

TEST_F(ImportAutomatiqueLignes, FamillesEtMatieres) {
  struct Cas {
    const char* expression;
    const char* famille;
    const char* sousFamille;
  };
  for (const Cas& c : {Cas{"<Langues> Anglais", "Langues", "Anglais"},
                       Cas{"Vacataires", EcrImportFamilleNonDesigne.Cle(), "Vacataires"},
                       Cas{"<Sans fin Anglais", EcrImportFamilleNonDesigne.Cle(), "<Sans fin Anglais"}}) {
    SCOPED_TRACE(c.expression);
    BaseEnMemoire base;
    // An existing family of another kind is given the teachers'.
    base.familles[1] = {"Langues", false};
    TLigneImport l = Ligne("", "D", "Durand", "Jean");
    l.Famille = c.expression;
    Importer(base, {l});
    const uint32_t f = base.FamilleDeNom(std::string(c.famille) == EcrImportFamilleNonDesigne.Cle()
                                             ? EcrImportFamilleNonDesigne.Texte()
                                             : c.famille);
    ASSERT_NE(f, 0u);
    EXPECT_TRUE(base.familles[f].second);
    const uint32_t s = base.SousFamilleDeNom(f, c.sousFamille);
    ASSERT_NE(s, 0u);
    EXPECT_EQ(base.membres.count({s, base.profs.rbegin()->first}), 1u);
  }

  // Two names with two codes: two subjects made, the identifier given to
  // the one created; codes alone add nothing.
  BaseEnMemoire base;
  base.matieres[1] = {"MATH", "Maths", "M-1"};
  TLigneImport l = Ligne("", "D", "Durand", "Jean");
  l.NomsMatieres = "Anglais; Espagnol";
  l.CodesMatieres = "ANG,ESP";
  l.IdentifiantsMatieres = "A-1";
  TLigneImport codes = Ligne("", "P", "Petit", "Léa");
  codes.CodesMatieres = "MATH";
  TLigneImport parIdentifiant = Ligne("", "Q", "Quentin", "Max");
  parIdentifiant.IdentifiantsMatieres = "m-1";
  Importer(base, {l, codes, parIdentifiant});
  ASSERT_EQ(base.matieres.size(), 3u);
  const uint32_t anglais = base.MatiereParCodeEtLibelle("ANG", "Anglais");
  ASSERT_NE(anglais, 0u);
  EXPECT_EQ(base.matieres[anglais].identifiant, "A-1");
  EXPECT_NE(base.MatiereParCodeEtLibelle("ESP", "Espagnol"), 0u);
  EXPECT_EQ(base.enseigne.size(), 3u);  // Durand twice, Quentin maths
  EXPECT_EQ(base.enseigne.count({base.profs.rbegin()->first, 1u}), 1u);
}

TEST_F(ImportAutomatiqueLignes, RefusEtAppelsQuiLevent) {
  struct Cas {
    const char* appel;
    bool leve;
    S sort;
    size_t profs;
  };
  for (const Cas& c : {Cas{"CreerProfesseur", false, S::Echec, 0}, Cas{"CreerProfesseur", true, S::Echec, 0},
                       Cas{"CreerCivilite", true, S::Creee, 1}, Cas{"CreerLieu", false, S::Creee, 1},
                       Cas{"CreerFamille", true, S::Creee, 1}, Cas{"CreerMatiere", true, S::Creee, 1},
                       Cas{"ModifierProfesseur", true, S::Creee, 1}}) {
    SCOPED_TRACE(std::string(c.appel) + (c.leve ? " lève" : " refuse"));
    BaseEnMemoire base;
    (c.leve ? base.leve : base.refus).insert(c.appel);
    TLigneImport l = Ligne("", "D", "Durand", "Jean");
    l.Civilite = "Dr";
    l.Ville = "Lyon";
    l.Famille = "<Langues> Anglais";
    l.NomsMatieres = "Anglais";
    EXPECT_EQ(Importer(base, {l, Ligne("", "E", "Eric", "Noé")}), (std::vector<S>{c.sort, c.sort}));
    EXPECT_EQ(base.profs.size(), c.profs * 2);
    // What depended on the refused call is left out, nothing else.
    if (c.profs) {
      const TProfesseurImport& p = base.profs.begin()->second;
      const std::string appel = c.appel;
      if (appel == "CreerCivilite") {
        EXPECT_EQ(p.Civilite, 0u);
      } else if (appel == "CreerLieu") {
        EXPECT_EQ(p.Lieu, 0u);
      } else if (appel == "CreerFamille") {
        EXPECT_TRUE(base.membres.empty());
      } else if (appel == "CreerMatiere") {
        EXPECT_TRUE(base.enseigne.empty());
      }
    }
  }
}

// A found teacher whose record the service will not write: not counted as
// changed, the line kept with its reason for the run's report and taking
// no subject; a new teacher so refused stays created and takes its subject.
TEST_F(ImportAutomatiqueLignes, EnseignantQueLeServiceNEnregistrePas) {
  BaseEnMemoire base;
  const uint32_t durand = base.Prof("ID1", "DUR", "Durand", "Jean");
  base.refus.insert("ModifierProfesseur");
  TLigneImport maj = Ligne("ID1", "", "", "Jeannot");
  maj.NomsMatieres = "Anglais";
  TLigneImport neuf = Ligne("", "NEU", "Neuf", "Anne");
  neuf.NomsMatieres = "Anglais";
  auto e = TExecutionImport::Ouvrir(false, &base);
  ASSERT_TRUE(e);
  e->DebutImport();
  std::vector<S> sorts;
  for (const TLigneImport& l : {maj, neuf}) {
    e->Run().DebutDeLigne();
    e->DebutDeLigne();
    e->Ligne() = l;
    sorts.push_back(FinDeLigneProfesseur(*e, base));
  }
  EXPECT_EQ(sorts, (std::vector<S>{S::Echec, S::Creee}));
  EXPECT_EQ(e->Compteurs.ProfesseursModifies, 0);
  EXPECT_EQ(e->Compteurs.ProfesseursCrees, 1);
  EXPECT_EQ(e->Compteurs.LignesIgnorees, 2);
  ASSERT_EQ(e->Compteurs.Refus.Raisons().size(), 1u);
  EXPECT_EQ(e->Compteurs.Refus.Raisons()[0].Texte, ImportAuto_RS_ProfesseurNonEnregistre.Texte());
  EXPECT_EQ(base.profs[durand].Prenom, "Jean");
  EXPECT_EQ(base.enseigne.size(), 1u);
  EXPECT_EQ(base.enseigne.count({durand, base.MatiereParCodeEtLibelle("", "Anglais")}), 0u);
}

// ---- The driver over a file, and the trigger ----

class ImportAutomatiqueFichier : public essai::BaseCurriculum {
 protected:
  void SetUp() override {
    BaseCurriculum::SetUp();
    essai::ConnecterSuperviseurEssai();
    // 5 days of 20 places, 2 an hour: 100 places a week.
    InitialiserGrille();
    TTempsVT::InstallerContexte(&jours_, EncoderDate(2024, 9, 2), EncoderDate(2025, 8, 31), 0);
    CalculerGrille();
    dossier_ = std::filesystem::temp_directory_path() / ("vt_autoimport_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dossier_);
    fichier_ = (dossier_ / "profs.txt").string();
    PortsImportAutomatique() = {};
    PortsImportAutomatique().Administrateur = [this] { return administrateur_; };
    ListeDonneesImportAuto().OptionsParDefaut();
    ListeDonneesImportAuto().AvecEntete = false;
  }
  void TearDown() override {
    PortsImportAutomatique() = {};
    std::filesystem::remove_all(dossier_);
    TTempsVT::InstallerContexte(nullptr, 0, 0, 0);
    TerminerUtilisateurs();
    BaseCurriculum::TearDown();
  }
  void Ecrire(const std::string& texte) { std::ofstream(fichier_, std::ios::binary) << texte; }
  TParametresImportAutoASCII Parametres(bool actif, TypeFrequenceImportExport frequence) {
    TParametresImportAutoASCII p;
    p.Repertoire = fichier_;
    p.Actif = actif;
    p.Frequence = frequence;
    return p;
  }
  // The columns of the default layout: civility, code, name, maiden name,
  // first name, family, contribution, ... password at 22.
  static std::string LigneFichier(const std::string& nom, const std::string& apport, const std::string& mdp) {
    std::vector<std::string> champs(23);
    champs[1] = "C" + nom.substr(0, 2);
    champs[2] = nom;
    champs[4] = "Jean";
    champs[6] = apport;
    champs[21] = mdp;
    champs[22] = "en trop";
    std::string ligne;
    for (size_t i = 0; i < champs.size(); ++i) ligne += (i ? "\t" : "") + champs[i];
    return ligne + "\n";
  }

  TJoursOuvres jours_{62};
  std::filesystem::path dossier_;
  std::string fichier_;
  bool administrateur_ = true;
};

// A whole file previewed reads under the wait screen, which follows the
// share of the file read up to its end and closes; the first lines of a
// preview, and an import, show none. Only the import changes the session.
TEST_F(ImportAutomatiqueFichier, ApercusEtImportDuFichierEntier) {
  std::string texte;
  for (int i = 0; i < 200; ++i) texte += LigneFichier("Nom" + std::to_string(i), "", "");
  Ecrire(texte);
  int ouvertes = 0, fermees = 0;
  std::vector<std::pair<int32_t, int32_t>> progres;
  TAttenteEchange& attente = PortsImportAutomatique().Attente;
  attente.Ouvrir = [&](const std::string& t) {
    ++ouvertes;
    EXPECT_EQ(t, TraduireCle("EcrImportLectureEnCours"));
  };
  attente.Progresser = [&](int32_t fait, int32_t total) { progres.emplace_back(fait, total); };
  attente.Fermer = [&] { ++fermees; };
  int modifications = 0;
  InstallerSignalementModificationBase([&] { ++modifications; });
  BaseEnMemoire base;
  TImportAutomatiqueProfesseurs import(ListeDonneesImportAuto(), &base);
  import.ChargerParametres(Parametres(true, FE_Fermeture));
  import.InitialiserImport();
  ASSERT_TRUE(import.Importer(true, LignesApercuImportAuto));
  EXPECT_EQ(ouvertes, 0);
  ASSERT_TRUE(import.Importer(true, 0));
  EXPECT_EQ(import.LignesApercu, 200);
  EXPECT_EQ(ouvertes, 1);
  EXPECT_EQ(fermees, 1);
  ASSERT_FALSE(progres.empty());
  EXPECT_EQ(progres.back(), std::make_pair(100, 100));
  // One step per hundredth at most, never backwards.
  EXPECT_LE(progres.size(), 101u);
  EXPECT_TRUE(std::is_sorted(progres.begin(), progres.end()));
  EXPECT_EQ(modifications, 0);
  ASSERT_TRUE(import.Importer(false, 0));
  EXPECT_EQ(ouvertes, 1);
  EXPECT_EQ(base.profs.size(), 200u);
  EXPECT_EQ(modifications, 1);
  InstallerSignalementModificationBase(nullptr);
}

TEST_F(ImportAutomatiqueFichier, ChampsDansLesDeuxPasses) {
  Ecrire(LigneFichier("Durand", "2601", std::string(40, 's')) + LigneFichier("Martin", "1h15", "abc"));
  for (bool annuel : {true, false}) {
    SCOPED_TRACE(annuel ? "annuel" : "hebdomadaire");
    // Without the teachers' status settings contributions count by year.
    if (!annuel) {
      TParametresStatutProfesseur* statut = Nouveau<TParametresStatutProfesseur>(base_.get());
      base_->DictionnaireParametres()->Ajouter(statut);
      statut->ApportEnAnnuel = false;
    }
    BaseEnMemoire base;
    TImportAutomatiqueProfesseurs import(ListeDonneesImportAuto(), &base);
    import.ChargerParametres(Parametres(true, FE_Fermeture));
    import.InitialiserImport();
    ASSERT_TRUE(import.Importer(true, LignesApercuImportAuto));
    EXPECT_EQ(import.LignesApercu, 2);
    // The 23rd field, which no column takes, widens the preview as ignored.
    EXPECT_EQ(import.ColonnesApercu, 23);
    const TCellulesImport& cellules = import.Apercu()->Run().Cellules;
    const auto apport = cellules.Chercher(1, 7);
    ASSERT_TRUE(apport);
    EXPECT_EQ(apport->Message, SupImportErreurChampCorrige.Texte() + "\r\n" +
                                   (annuel ? SupImportErreurSeuilAnnuelDepasse : SupImportErreurSeuilHebdoDepasse)
                                       .Texte());
    // 1h15 is kept, though not a whole number of half-hour places.
    EXPECT_EQ(cellules.Chercher(2, 7)->Message,
              SupImportErreurChampCorrige.Texte() + "\r\n" + SupImportErreurValeurNonMultiplePasHoraire.Texte());
    // A password cut at what a record keeps is said.
    EXPECT_EQ(cellules.Chercher(1, 22)->Message,
              SupImportErreurChampCorrige.Texte() + "\r\n" + SupImportErreurChampTropLong.Texte());
    EXPECT_EQ(cellules.Chercher(1, 23)->Genre, 1);
    EXPECT_TRUE(base.profs.empty());

    ASSERT_TRUE(import.Importer(false, 0));
    ASSERT_EQ(base.profs.size(), 2u);
    const TProfesseurImport& durand = base.profs.begin()->second;
    const TProfesseurImport& martin = base.profs.rbegin()->second;
    // 50 hours a week of 30-minute places, 52 weeks when yearly.
    EXPECT_EQ(durand.Apport, annuel ? 260000 : 5000);
    EXPECT_EQ(martin.Apport, 125);
    EXPECT_EQ(durand.MotDePasse, std::string(30, 's'));
    EXPECT_EQ(martin.MotDePasse, "abc");
  }
}

TEST_F(ImportAutomatiqueFichier, MotDePasseSelonLaSession) {
  Ecrire(LigneFichier("Durand", "", "secret"));
  administrateur_ = false;
  essai::ConnecterEnConsultation("CON");
  BaseEnMemoire base;
  TImportAutomatiqueProfesseurs import(ListeDonneesImportAuto(), &base);
  import.ChargerParametres(Parametres(true, FE_Fermeture));
  import.InitialiserImport();
  // Not offered: its column is not placed and the field reads as ignored.
  const TChampImportExport* mdp = import.Professeurs()->ChercherChampParIdentifiant(ColonneMotDePasseAuto);
  EXPECT_FALSE(mdp->EstPositionne(GIE_Import, 0));
  ASSERT_TRUE(import.Importer(true, 0));
  EXPECT_EQ(import.Apercu()->Run().Cellules.Chercher(1, 22)->Genre, 1);
  // Placed by hand, it is still checked but not taken.
  import.Professeurs()->ChercherChampParIdentifiant(ColonneMotDePasseAuto)->ModifierPosition(GIE_Import, 0, 22);
  ASSERT_TRUE(import.Importer(false, 0));
  ASSERT_EQ(base.profs.size(), 1u);
  EXPECT_EQ(base.profs.begin()->second.MotDePasse, "");
  DefinirLoginCourant("SPR");
}

TEST_F(ImportAutomatiqueFichier, DeclencheurEtFormat) {
  Ecrire(LigneFichier("Durand", "", ""));
  struct Cas {
    bool actif;
    TypeFrequenceImportExport reglage, moment;
    bool importe;
  };
  for (const Cas& c : {Cas{true, FE_Fermeture, FE_Fermeture, true}, Cas{true, FE_Fermeture, FE_Enregistrement, false},
                       Cas{true, FE_Enregistrement, FE_Enregistrement, true},
                       Cas{true, FE_Enregistrement, FE_Fermeture, false}, Cas{false, FE_Fermeture, FE_Fermeture, false},
                       Cas{true, FE_HeureFixe, FE_HeureFixe, false}}) {
    SCOPED_TRACE(std::to_string(c.reglage) + " " + std::to_string(c.moment) + (c.actif ? "" : " inactif"));
    BaseEnMemoire base;
    EXPECT_EQ(LancerImportAutomatique(Parametres(c.actif, c.reglage), c.moment, &base), c.importe);
    EXPECT_EQ(base.profs.size(), c.importe ? 1u : 0u);
  }
  // A missing file: nothing, silently.
  std::vector<std::string> signales;
  EchangesAutomatiquesInstalles().SignalerEchec = [&](const std::string& t) { signales.push_back(t); };
  BaseEnMemoire base;
  TParametresImportAutoASCII absent = Parametres(true, FE_Fermeture);
  absent.Repertoire = (dossier_ / "absent.txt").string();
  EXPECT_FALSE(LancerImportAutomatique(absent, FE_Fermeture, &base));
  EXPECT_TRUE(base.appels.empty());
  EXPECT_TRUE(signales.empty());
  // A file there but that cannot be read (the kernel refuses the first
  // byte of this one, whoever asks): the planner is told, with the file.
  TParametresImportAutoASCII illisible = Parametres(true, FE_Fermeture);
  illisible.Repertoire = "/proc/self/mem";
  EXPECT_FALSE(LancerImportAutomatique(illisible, FE_Fermeture, &base));
  EXPECT_EQ(signales, std::vector<std::string>{ImportAuto_RS_Echange.Texte() + " : " +
                                               Format(ImportAuto_RS_FichierIllisible_S.Texte(), {"/proc/self/mem"})});
  // A file that imports nothing or refuses lines is no success either: the
  // planner is told why, the lines refused by their numbers.
  struct Refus {
    std::string contenu, debut;
  };
  for (const Refus& r : {Refus{"", Format(ImportAuto_RS_FichierVide_S.Texte(), {fichier_})},
                         Refus{std::string("\x01\x02\0\x03binaire\0", 12),
                               Format(ImportAuto_RS_FichierPasTexte_S.Texte(), {fichier_})},
                         Refus{LigneFichier("Durand", "", "") + "M.\t\t\t\n", Format(ImportAuto_RS_LignesRefusees_D.Texte(), {1})}}) {
    SCOPED_TRACE(r.debut);
    signales.clear();
    Ecrire(r.contenu);
    BaseEnMemoire vide;
    EXPECT_FALSE(LancerImportAutomatique(Parametres(true, FE_Fermeture), FE_Fermeture, &vide));
    ASSERT_EQ(signales.size(), 1u);
    EXPECT_EQ(signales[0].rfind(ImportAuto_RS_Echange.Texte() + " : " + r.debut, 0), 0u) << signales[0];
  }
  // Lines shorter than the format: the name or the identifier is all a
  // teacher line must give, the other fields keeping their defaults when the
  // line stops before them. A short line without either is refused and told
  // by its number; one with the name is taken.
  signales.clear();
  Ecrire("M.\tDUR\nM.\tBER\tBernard\n");
  BaseEnMemoire courtes;
  EXPECT_FALSE(LancerImportAutomatique(Parametres(true, FE_Fermeture), FE_Fermeture, &courtes));
  ASSERT_EQ(signales.size(), 1u);
  EXPECT_EQ(signales[0].rfind(ImportAuto_RS_Echange.Texte() + " : " + Format(ImportAuto_RS_LignesRefusees_D.Texte(), {1}), 0),
            0u)
      << signales[0];
  EXPECT_NE(signales[0].find(" - " + EcrImportLigneNumero.Texte() + " 1 : " + EcrImportNomRessourceIdentVide.Texte()),
            std::string::npos)
      << signales[0];
  ASSERT_EQ(courtes.profs.size(), 1u);
  EXPECT_EQ(courtes.profs.begin()->second.Nom, "Bernard");
  EXPECT_EQ(courtes.profs.begin()->second.Code, "BER");
  EXPECT_EQ(courtes.profs.begin()->second.EMail, "");
  EchangesAutomatiquesInstalles().SignalerEchec = {};

  // A saved format becomes the registry's and the next run's: the name in
  // column 1 reads a file laid out that way.
  std::string registre;
  PortsImportAutomatique().LireFormat = [&] { return registre; };
  PortsImportAutomatique().EcrireFormat = [&](const std::string& c) { registre = c; };
  {
    TImportAutomatiqueProfesseurs import(ListeDonneesImportAuto(), &base);
    import.ChargerParametres(Parametres(true, FE_Fermeture));
    import.InitialiserImport();
    TDonneeImportExport* profs = import.Professeurs();
    profs->ReinitialiserPositions(false);
    profs->ChercherChampParIdentifiant(3)->ModifierPosition(GIE_Import, 0, 1);
    ASSERT_TRUE(import.SauverFormat((dossier_ / "nom.FIM").string()));
    profs->ReinitialiserPositions(true);
  }
  EXPECT_EQ(registre, (dossier_ / "nom.FIM").string());
  Ecrire("Seul\n");
  EXPECT_TRUE(LancerImportAutomatique(Parametres(true, FE_Fermeture), FE_Fermeture, &base));
  ASSERT_EQ(base.profs.size(), 1u);
  EXPECT_EQ(base.profs.begin()->second.Nom, "Seul");
  ListeDonneesImportAuto().ChercherDonnee(DIE_ProfesseursAuto)->ReinitialiserPositions(true);
}

// The course export's columns and options stay its own: the import's
// window loading its format (none here: every column in its default place)
// and its run leave them, so that the course export's window, opened next,
// still has columns to validate and its run the format it was given.
TEST_F(ImportAutomatiqueFichier, ColonnesEtOptionsDeLExportDesCoursLaissees) {
  TListeDonneesImportExportVT& exportation = ListeDonneesImportExportAuto();
  TDonneeImportExport* cours = exportation.ChercherDonnee(DIE_CoursAuto);
  ASSERT_NE(cours, nullptr);
  cours->ReinitialiserPositions(true);
  const int32_t colonnes = cours->PositionMax(GIE_Export, 0);
  ASSERT_GT(colonnes, 0);
  exportation.TypeFormat = 0;
  exportation.Separateur = ';';
  exportation.AvecEntete = false;
  Ecrire(LigneFichier("Durand", "", ""));
  BaseEnMemoire base;
  {
    TImportAutomatiqueProfesseurs import;
    import.ChargerParametres(Parametres(true, FE_Fermeture));
    import.InitialiserImport();
  }
  EXPECT_TRUE(LancerImportAutomatique(Parametres(true, FE_Fermeture), FE_Fermeture, &base));
  EXPECT_EQ(base.profs.size(), 1u);
  EXPECT_EQ(cours->PositionMax(GIE_Export, 0), colonnes);
  EXPECT_EQ(exportation.TypeFormat, 0);
  EXPECT_EQ(exportation.Separateur, ';');
  EXPECT_FALSE(exportation.AvecEntete);
  exportation.OptionsParDefaut();
}

}  // namespace
}  // namespace vt
