#include "exchange/autoimport/rules/ImportAutomatiqueProfesseurs.h"

#include <algorithm>
#include <exception>
#include <filesystem>

#include "data/civilites/SupCivilite.h"
#include "data/commun/TableEntite.h"
#include "data/familles/SupFamille.h"
#include "data/familles/SupSousFamille.h"
#include "data/lieux/SupLieu.h"
#include "data/matieres/SupMatiere.h"
#include "data/personnalisation/SupRelationRessourceMatiere.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/MarquesRessources.h"
#include "data/ressources/TableRessources.h"
#include "database/bases/NetBaseApplication.h"
#include "database/xi/Xi.h"
#include "exchange/files/EchangesAutomatiques.h"
#include "exchange/importchecks/ControlesImport.h"
#include "exchange/import/rules/ImportMatieres.h"
#include "exchange/import/rules/ImportPersonnes.h"
#include "exchange/import/rules/RapportImport.h"
#include "foundation/services/CrochetsEcrans.h"
#include "foundation/text/Fichiers.h"
#include "foundation/text/Format.h"
#include "foundation/text/LoginCrypte.h"
#include "services/traitements/TraitementsVT_Civilite.h"
#include "services/traitements/TraitementsVT_Curriculum.h"
#include "services/traitements/TraitementsVT_Lieu.h"
#include "services/traitements/TraitementsVT_Ressource.h"

namespace vt {

namespace {

using G = TypeGenreRessource;

// A call to the base whose exception counts as its refusal: the import goes
// on with the next step or line.
template <typename F, typename R>
auto Essayer(F&& f, R refus) -> decltype(f()) {
  try {
    return f();
  } catch (...) {
    return refus;
  }
}

std::string Coupe(const std::string& texte, size_t n) { return std::string(PremiersCaracteres(texte, n)); }


}  // namespace

// ---- The program's base ----

uint32_t TBaseImportProfesseurs::ProfesseurParIdentifiant(const std::string& identifiant) {
  return ChercherRessourceParIdentifiant(G::Professeur, identifiant) ? XiArticleCourant(XiRessource) : 0;
}

uint32_t TBaseImportProfesseurs::ProfesseurParNomPrenomCode(const std::string& nom, const std::string& prenom,
                                                            const std::string& code) {
  return ChercherRessource(G::Professeur, code, nom, prenom) ? XiArticleCourant(XiRessource) : 0;
}

int32_t TBaseImportProfesseurs::CompterHomonymes(const std::string& nom) {
  // The index by kind and name compares without case: the homonyms follow
  // one another from the first.
  TypeRessourceXi cle{};
  cle.genre = G::Professeur;
  cle.nom.Definir(nom);
  const std::string majuscules = EnMajuscules(cle.nom.Texte());
  int32_t n = 0;
  ParcourirDepuisCle(
      XiRessource, IR_GenreNom, cle,
      [&](const TypeRessourceXi& r) { return r.genre == G::Professeur && EnMajuscules(r.nom.Texte()) == majuscules; },
      [&](uint32_t, const TypeRessourceXi&) { ++n; });
  return n;
}

bool TBaseImportProfesseurs::LireProfesseur(uint32_t professeur, TProfesseurImport& p) {
  TypeRessourceXi r{};
  if (!professeur || !XiLireDans(XiRessource, professeur, &r)) return false;
  PourTextesProfesseur([&](auto champ, std::string& texte) { texte = (r.*champ).Texte(); }, p);
  p.Civilite = uint32_t(r.prof.civilite);
  p.Lieu = uint32_t(r.lieu);
  p.Apport = int32_t(r.prof.quotiteService);
  p.MaxHeuresJour = int32_t(uint32_t(r.maxHeuresJour));
  p.MaxHeuresSemaine = int32_t(uint32_t(r.maxHeuresHebdo));
  p.DateNaissance = double(r.infoNaissanceDate);
  return true;
}

uint32_t TBaseImportProfesseurs::CreerProfesseur(const std::string& code, const std::string& nom,
                                                 const std::string& prenom) {
  const uint32_t n = vt::CreerProfesseur(code, nom, prenom);
  if (n) CocherRessource(n, true);
  return n;
}

bool TBaseImportProfesseurs::ModifierProfesseur(uint32_t professeur, const TProfesseurImport& p) {
  TypeRessourceXi r{};
  if (!XiLireDans(XiRessource, professeur, &r)) return false;
  PourTextesProfesseur([&](auto champ, const std::string& texte) { (r.*champ).Definir(texte); }, p);
  r.prof.civilite = p.Civilite;
  r.lieu = p.Lieu;
  r.prof.quotiteService = p.Apport;
  r.maxHeuresJour = uint32_t(p.MaxHeuresJour);
  r.maxHeuresHebdo = uint32_t(p.MaxHeuresSemaine);
  r.infoNaissanceDate = p.DateNaissance;
  return ModifierRessource(professeur, &r);
}

bool TBaseImportProfesseurs::EnseigneMatiere(uint32_t professeur, uint32_t matiere) {
  TypeRelationRessourceMatiereXi relation{};
  return LireRelationRessourceMatiere(G::Professeur, professeur, matiere, relation) != 0;
}

bool TBaseImportProfesseurs::AjouterMatiere(uint32_t professeur, uint32_t matiere) {
  return AjouterMatiereARessource(professeur, matiere, G::Professeur);
}

bool TBaseImportProfesseurs::ModifierIdentifiantMatiere(uint32_t matiere, const std::string& identifiant) {
  return XiLire(XiMatiere, matiere) && ModifierIdentifiantMatiereCourante(identifiant);
}

TBaseImportProfesseurs& BaseImportProfesseursParDefaut() {
  static TBaseImportProfesseurs base;
  return base;
}

// ---- Find or create ----

bool AppliquerFamilleProfesseur(TExecutionImport& e, const std::string& expression, uint32_t professeur) {
  // One expression, the whole column: "<Family> Sub-family" or a sub-family
  // alone, which the family "not designated" takes.
  const std::string_view rogne = RognerBlancs(expression);
  std::string famille, sousFamille;
  const size_t ferme = rogne.find('>');
  if (!rogne.empty() && rogne.front() == '<' && ferme != std::string_view::npos) {
    famille = std::string(RognerBlancs(rogne.substr(1, ferme - 1)));
    sousFamille = std::string(PremiersCaracteres(RognerBlancs(rogne.substr(ferme + 1)), 255));
  } else {
    sousFamille = expression;
  }
  if (famille.empty()) famille = EcrImportFamilleNonDesigne.Texte();
  TPositionXi familles(XiFamille), sousFamilles(XiSousFamille);
  return Essayer(
      [&] {
        const uint32_t f = e.ChercherOuCreerFamille(Coupe(famille, 30), GF_Professeurs);
        if (!f) return false;
        const uint32_t s = e.ChercherOuCreerSousFamille(f, sousFamille, GF_Professeurs);
        return s && e.Base().LierSousFamille(s, professeur, GF_Professeurs);
      },
      false);
}

bool AjouterMatieresImportees(TExecutionImport& e, TBaseImportProfesseurs& base, uint32_t professeur) {
  const TLigneImport& l = e.Ligne();
  // The code list alone keeps no subject going: a code names a subject only
  // beside its name or identifier.
  std::vector<std::string> noms = DecouperListe(l.NomsMatieres), codes = DecouperListe(l.CodesMatieres),
                           identifiants = DecouperListe(l.IdentifiantsMatieres);
  bool ajoute = false;
  const size_t n = std::max(noms.size(), identifiants.size());
  for (size_t k = 0; k < n; ++k) {
    const std::string nom = k < noms.size() ? Coupe(noms[k], 30) : std::string();
    const std::string code = k < codes.size() ? Coupe(codes[k], 16) : std::string();
    const std::string identifiant = k < identifiants.size() ? Coupe(identifiants[k], 80) : std::string();
    if (nom.empty() && identifiant.empty()) continue;
    const int32_t creees = e.Compteurs.MatieresCreees;
    uint32_t matiere = 0;
    if (!Essayer([&] { return ResoudreMatiere(e, nom, identifiant, code, matiere); }, false) || !matiere) continue;
    // A subject created for the line carries the line's identifier.
    if (e.Compteurs.MatieresCreees > creees && !identifiant.empty())
      Essayer([&] { return base.ModifierIdentifiantMatiere(matiere, identifiant); }, false);
    if (Essayer([&] { return base.EnseigneMatiere(professeur, matiere); }, false)) continue;
    if (Essayer([&] { return base.AjouterMatiere(professeur, matiere); }, false)) ajoute = true;
  }
  return ajoute;
}

// ---- A line ----

namespace {

// The line's values at the widths the record keeps.
TProfesseurImport ValeursDeLigne(const TLigneImport& l) {
  TProfesseurImport p;
  PourTextesProfesseur(
      [](auto champ, std::string& valeur, const std::string& ligne) { valeur = Coupe(ligne, Capacite(champ)); }, p, l);
  p.Apport = l.Apport;
  p.MaxHeuresJour = l.MaxHeuresJour;
  p.MaxHeuresSemaine = l.MaxHeuresSemaine;
  p.DateNaissance = l.DateNaissance;
  return p;
}

void Ecrire(std::string& champ, const std::string& valeur) {
  if (!valeur.empty()) champ = valeur;
}

// The family and the subjects of a teacher the line reached.
bool FamilleEtMatieres(TExecutionImport& e, TBaseImportProfesseurs& base, uint32_t professeur) {
  bool modifie = false;
  if (!e.Ligne().Famille.empty() && AppliquerFamilleProfesseur(e, e.Ligne().Famille, professeur)) modifie = true;
  if (AjouterMatieresImportees(e, base, professeur)) modifie = true;
  return modifie;
}

// What a found and a new teacher both take of the line: its civility,
// birth date and town (each found or made), then the record written. The
// service's refusal is the line's, kept with its reason for the run's
// report: the teacher's values were not written.
bool EcrireProfesseur(TExecutionImport& e, TBaseImportProfesseurs& base, uint32_t professeur,
                      const TProfesseurImport& v, TProfesseurImport& copie) {
  const TLigneImport& l = e.Ligne();
  if (!l.Civilite.empty()) copie.Civilite = ChercherOuCreerCivilite(base, l.Civilite, true, nullptr);
  if (v.DateNaissance != 0) copie.DateNaissance = v.DateNaissance;
  if (!l.Ville.empty())
    if (const uint32_t ville = ChercherOuCreerLieu(base, l.Ville, true, 0, nullptr)) copie.Lieu = ville;
  if (Essayer([&] { return base.ModifierProfesseur(professeur, copie); }, false)) return true;
  e.IgnorerLigne(ImportAuto_RS_ProfesseurNonEnregistre);
  return false;
}

TSortLigneProfesseur MettreAJour(TExecutionImport& e, TBaseImportProfesseurs& base, uint32_t professeur) {
  TProfesseurImport stocke;
  if (!Essayer([&] { return base.LireProfesseur(professeur, stocke); }, false)) return TSortLigneProfesseur::Echec;
  const TLigneImport& l = e.Ligne();
  const TProfesseurImport v = ValeursDeLigne(l);
  // A teacher known under another identifier is not this line's.
  if (!v.Identifiant.empty() && !stocke.Identifiant.empty() && stocke.Identifiant != v.Identifiant) {
    e.IgnorerLigne();
    return TSortLigneProfesseur::Ignoree;
  }
  TProfesseurImport copie = stocke;
  PourTextesProfesseur([](auto, std::string& garde, const std::string& valeur) { Ecrire(garde, valeur); }, copie, v);
  if (v.Apport) copie.Apport = v.Apport;
  if (v.MaxHeuresJour) copie.MaxHeuresJour = v.MaxHeuresJour;
  if (v.MaxHeuresSemaine) copie.MaxHeuresSemaine = v.MaxHeuresSemaine;
  // Written for every line that reaches its teacher, changed or not; a
  // teacher the service would not write is not counted as changed, and the
  // line goes no further.
  if (!EcrireProfesseur(e, base, professeur, v, copie)) return TSortLigneProfesseur::Echec;
  FamilleEtMatieres(e, base, professeur);
  ++e.Compteurs.ProfesseursModifies;
  return TSortLigneProfesseur::Modifiee;
}

TSortLigneProfesseur Creer(TExecutionImport& e, TBaseImportProfesseurs& base) {
  const TLigneImport& l = e.Ligne();
  const TProfesseurImport v = ValeursDeLigne(l);
  const uint32_t professeur = Essayer([&] { return base.CreerProfesseur(v.Code, v.Nom, v.Prenom); }, 0u);
  if (!professeur) return TSortLigneProfesseur::Echec;
  TProfesseurImport copie;
  Essayer([&] { return base.LireProfesseur(professeur, copie); }, false);
  // What the line does not give starts empty: a new teacher has no
  // contribution nor maxima of its own.
  copie.Identifiant = v.Identifiant;
  copie.EMail = v.EMail;
  copie.Apport = v.Apport;
  copie.MaxHeuresJour = v.MaxHeuresJour;
  copie.MaxHeuresSemaine = v.MaxHeuresSemaine;
  Ecrire(copie.NomJeuneFille, v.NomJeuneFille);
  Ecrire(copie.Adresse1, v.Adresse1);
  Ecrire(copie.Adresse2, v.Adresse2);
  Ecrire(copie.CodePostal, v.CodePostal);
  Ecrire(copie.TelFixe, v.TelFixe);
  Ecrire(copie.TelPortable, v.TelPortable);
  Ecrire(copie.MotDePasse, v.MotDePasse);
  // The teacher exists with its code and names even when the rest of the
  // line was refused: it still takes its family and subjects.
  EcrireProfesseur(e, base, professeur, v, copie);
  FamilleEtMatieres(e, base, professeur);
  ++e.Compteurs.ProfesseursCrees;
  return TSortLigneProfesseur::Creee;
}

// Name, first name and code all found: that teacher; the name alone, or the
// name with one of the other two: a homonym.
TSortLigneProfesseur ParNom(TExecutionImport& e, TBaseImportProfesseurs& base) {
  const TProfesseurImport v = ValeursDeLigne(e.Ligne());
  if (Essayer([&] { return base.CompterHomonymes(v.Nom); }, 0) == 0) return Creer(e, base);
  if (const uint32_t p = Essayer([&] { return base.ProfesseurParNomPrenomCode(v.Nom, v.Prenom, v.Code); }, 0u))
    return MettreAJour(e, base, p);
  ++e.Compteurs.HomonymesCrees;
  return Creer(e, base);
}

}  // namespace

TSortLigneProfesseur FinDeLigneProfesseur(TExecutionImport& e, TBaseImportProfesseurs& base) {
  const TLigneImport& l = e.Ligne();
  if (l.Nom.empty() && l.Identifiant.empty()) {
    e.RefuserLigne(EcrImportNomRessourceIdentVide);
    return TSortLigneProfesseur::Rejetee;
  }
  if (e.Apercu()) return TSortLigneProfesseur::Ignoree;
  const TProfesseurImport v = ValeursDeLigne(l);
  if (v.Identifiant.empty()) return ParNom(e, base);
  const uint32_t p = Essayer([&] { return base.ProfesseurParIdentifiant(v.Identifiant); }, 0u);
  if (!p) {
    if (v.Nom.empty()) {
      e.IgnorerLigne();
      return TSortLigneProfesseur::Ignoree;
    }
    return ParNom(e, base);
  }
  TProfesseurImport stocke;
  if (!Essayer([&] { return base.LireProfesseur(p, stocke); }, false)) return TSortLigneProfesseur::Echec;
  // Compared as written: a change of case is a difference. With a name, an
  // empty value differs from a stored one; without, only what the line gives.
  int32_t differences = 0;
  auto compter = [&](const std::string& ligne, const std::string& base_) {
    if ((v.Nom.empty() ? !ligne.empty() : true) && ligne != base_) ++differences;
  };
  compter(v.Code, stocke.Code);
  compter(v.Prenom, stocke.Prenom);
  if (!v.Nom.empty()) compter(v.Nom, stocke.Nom);
  if (differences >= 2) {
    e.IgnorerLigne();
    return TSortLigneProfesseur::Ignoree;
  }
  return MettreAJour(e, base, p);
}

// ---- The driver ----

TPortsImportAutomatique& PortsImportAutomatique() {
  static TPortsImportAutomatique ports;
  return ports;
}

TImportAutomatiqueProfesseurs::TImportAutomatiqueProfesseurs(TListeDonneesImportExportVT& catalogue,
                                                             TBaseImportProfesseurs* base)
    : Catalogue(catalogue), base_(base ? base : &BaseImportProfesseursParDefaut()) {}

TImportAutomatiqueProfesseurs::~TImportAutomatiqueProfesseurs() {
  apercu_.reset();
  if (TDonneeImportExport* d = Professeurs()) d->FichierImport = nullptr;
}

void TImportAutomatiqueProfesseurs::ChargerParametres(const TParametresImportAutoASCII& parametres) {
  Parametres = parametres;
}

void TImportAutomatiqueProfesseurs::InitialiserImport() {
  TDonneeImportExport* donnee = Professeurs();
  if (!donnee) return;
  // The automatic kind checks its fields as the manual teachers' do: the
  // same routines, reporting into the run that is open.
  if (TDonneeImportExport* manuel = ListeDonneesImportExport().ChercherDonnee(DIE_Professeurs))
    for (int32_t i = 0; i < donnee->NombreChampsListe(); ++i) {
      TChampImportExport& champ = donnee->ChampListe(i);
      if (!champ.FonctionImport)
        if (const TChampImportExport* m = manuel->ChercherChampParIdentifiant(champ.Identifiant))
          champ.FonctionImport = m->FonctionImport;
    }
  const auto& ports = PortsImportAutomatique();
  std::string format = ports.LireFormat ? ports.LireFormat() : std::string();
  if (format.empty()) {
    // Beside the file imported, rather than wherever the program was started.
    const std::filesystem::path dossier = std::filesystem::path(Parametres.Repertoire).parent_path();
    format = (dossier / NomFormatImportAutoParDefaut).string();
  }
  FichierFormat = format;
  if (!Catalogue.ChargerFormat(GIE_Import, FichierFormat)) donnee->ReinitialiserPositions(true);
  // A teacher's password is for administrators to import.
  const bool administrateur = ports.Administrateur && ports.Administrateur();
  if (TChampImportExport* mdp = donnee->ChercherChampParIdentifiant(ColonneMotDePasseAuto)) {
    mdp->ModifierDisponible(GIE_Import, administrateur);
    if (!administrateur) mdp->ModifierPosition(GIE_Import, 0, 0);
  }
  FormatModifie = false;
}

bool TImportAutomatiqueProfesseurs::ChargerFormat(const std::string& chemin) {
  // A file that is no format leaves the columns the planner has.
  if (!TListeDonneesImportExport::EstFormat(chemin) || !Catalogue.ChargerFormat(GIE_Import, chemin)) return false;
  RetenirFormat(chemin);
  return true;
}

bool TImportAutomatiqueProfesseurs::SauverFormat(const std::string& chemin) {
  if (!Catalogue.SauverFormat(GIE_Import, chemin)) return false;
  RetenirFormat(chemin);
  return true;
}

void TImportAutomatiqueProfesseurs::RetenirFormat(const std::string& chemin) {
  FichierFormat = chemin;
  FormatModifie = false;
  if (PortsImportAutomatique().EcrireFormat) PortsImportAutomatique().EcrireFormat(chemin);
}

bool TImportAutomatiqueProfesseurs::Importer(bool apercu, int32_t lignes) {
  TDonneeImportExport* donnee = Professeurs();
  if (!donnee) return false;
  // The former preview's cells go before its run closes.
  apercu_.reset();
  auto execution = TExecutionImport::Ouvrir(apercu, base_);
  if (!execution) return false;
  TKvdFichierImport lecteur;
  lecteur.Source = Source;
  lecteur.ModifierNomFichier(Parametres.Repertoire);
  lecteur.ModifierSeparateur(Catalogue.Separateur ? std::string(1, Catalogue.Separateur) : std::string());
  lecteur.ModifierAvecEntete(Catalogue.AvecEntete);
  lecteur.IgnorerErreurNombreDeColonnes = true;
  int32_t colonnes = donnee->PositionMax(GIE_Import, 0);
  donnee->FichierImport = &lecteur;
  donnee->PreparerColonnes(GIE_Import, colonnes, RoutineColonneIgnoree(), 7);
  lecteur.SurColonneNonDefinie = [](TKvdFichierImportExport& l, int32_t numero, bool&, std::string&) {
    l.AjouterColonne(std::to_string(numero), TCF_Texte, 7, 0, RoutineColonneIgnoree());
  };
  execution->Lier(lecteur);
  TExecutionImport* e = execution.get();
  TBaseImportProfesseurs* base = base_;
  // A whole file previewed reads under the wait screen, which follows the
  // share of the file read; an import, attended or not, shows none.
  const TAttenteEchange& attente = PortsImportAutomatique().Attente;
  const bool patienter = apercu && lignes == 0 && attente.Ouvrir;
  int32_t montre = -1;
  lecteur.SurFinDeLigne = [&, e, base](TKvdFichierImportExport&, const std::string&) {
    FinDeLigneProfesseur(*e, *base);
    if (!patienter || !attente.Progresser || lecteur.OctetsSource == 0) return;
    const int32_t part = int32_t(std::min<uint64_t>(100, lecteur.OctetsLus * 100 / lecteur.OctetsSource));
    if (part != montre) attente.Progresser(montre = part, 100);
  };
  if (patienter) attente.Ouvrir(TraduireCle("EcrImportLectureEnCours"));
  Echec.clear();
  // A run that raised still leaves the base as the lines before made it;
  // why it stopped is kept for the one who runs it.
  try {
    lecteur.Importer(apercu ? lignes : 0);
  } catch (const std::exception& e) {
    Echec = e.what();
  } catch (...) {
    Echec = EchangesAuto_RS_ErreurInattendue.Texte();
  }
  if (Echec.empty() && lecteur.Statut == SF_EchecFichier)
    Echec = Format(ImportAuto_RS_FichierIllisible_S.Texte(), {Parametres.Repertoire});
  // An empty or binary file imports nothing: unattended, that is a failure
  // the planner must hear of, not a run of no line.
  if (Echec.empty() && lecteur.Statut == SF_SourceVide)
    Echec = Format(ImportAuto_RS_FichierVide_S.Texte(), {Parametres.Repertoire});
  if (Echec.empty() && lecteur.Statut == SF_Illisible)
    Echec = Format(ImportAuto_RS_FichierPasTexte_S.Texte(), {Parametres.Repertoire});
  // The reader stops at a line past its limit: the lines before it are
  // imported, the rest of the file is not, and a run that took only part of
  // the file is no success.
  if (Echec.empty() && lecteur.Statut == SF_NombreDeChamps)
    Echec = Format(ImportAuto_RS_LectureArretee_SD.Texte(), {Parametres.Repertoire, lecteur.NbLignesLues});
  if (patienter && attente.Fermer) attente.Fermer();
  donnee->FichierImport = nullptr;
  StatutLecture = lecteur.Statut;
  if (apercu) {
    ColonnesApercu = std::max(colonnes, e->Run().NombreColonnesApercu);
    // The reader goes one line past its limit: that line tells that more
    // may follow, and is not shown.
    const int32_t lues = int32_t(e->Run().NumeroLigne);
    LignesApercu = lignes > 0 ? std::min(lues, lignes) : lues;
    SuiteApercu = lignes > 0 && lues >= lignes;
    apercu_ = std::move(execution);
  } else {
    Compteurs = e->Compteurs;
    ProfesseursCrees = Compteurs.ProfesseursCrees;
    ProfesseursModifies = Compteurs.ProfesseursModifies;
    LignesIgnorees = Compteurs.LignesIgnorees;
    // Lines refused (no name nor identifier...) are told with their numbers
    // and reasons; the others stay imported, and the message says so.
    if (Echec.empty() && LignesIgnorees > 0)
      Echec = Format(ImportAuto_RS_LignesRefusees_D.Texte(), {LignesIgnorees}) + "\n" +
              TexteLignesRefusees(Compteurs.Refus);
    // The teachers written are the session's change: a base closed after
    // the run is saved with them (or the planner asked) rather than closed
    // as it was opened.
    SignalerModificationBase();
    // The lists show the teachers the run made.
    ActualiserAffichageCourant();
  }
  return lecteur.Statut != SF_SourceAbsente && lecteur.Statut != SF_EchecFichier;
}

bool LancerImportAutomatique(const TParametresImportAutoASCII& parametres, TypeFrequenceImportExport declencheur,
                             TBaseImportProfesseurs* base) {
  if (!parametres.Actif || parametres.Frequence != declencheur ||
      (declencheur != FE_Fermeture && declencheur != FE_Enregistrement) || !TFile::Existe(parametres.Repertoire))
    return false;
  std::string echec;
  bool lu = false;
  try {
    TImportAutomatiqueProfesseurs import(ListeDonneesImportAuto(), base);
    import.ChargerParametres(parametres);
    import.InitialiserImport();
    lu = import.Importer(false, 0);
    echec = import.Echec;
  } catch (const std::exception& e) {
    echec = e.what();
  } catch (...) {
  }
  if (lu && echec.empty()) return true;
  SignalerEchecEchangeAutomatique(ImportAuto_RS_Echange.Texte(), echec);
  return false;
}

void InstallerImportAutomatiqueProfesseurs() {
  // A lambda: the run's base argument keeps its default.
  EchangesAutomatiquesInstalles().ImportProfesseurs = EchangeSurTachesDeLaBase(
      &TParametresParametresTaches::ImportASCII,
      [](const TParametresImportAutoASCII& p, TypeFrequenceImportExport f) { LancerImportAutomatique(p, f); });
}

}  // namespace vt
