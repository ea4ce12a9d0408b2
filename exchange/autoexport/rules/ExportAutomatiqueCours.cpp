#include "exchange/autoexport/rules/ExportAutomatiqueCours.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <map>

#include "base/parametres/ParametresConfiguration.h"
#include "base/parametres/ParametresUtilisateur.h"
#include "base/temps/Jours.h"
#include "data/cours/EnregistrementCours.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/Curseurs.h"
#include "data/ressources/Partitions.h"
#include "data/ressources/RelationRessources.h"
#include "data/ressources/TableRessources.h"
#include "database/bases/NetBase.h"
#include "database/bases/NetBaseApplication.h"
#include "domain/acces/AccesCours.h"
#include "domain/sites/SingletonSites.h"
#include "domain/textes/TextesCours.h"
#include "exchange/export/rules/ColonnesExport.h"
#include "exchange/files/EchangesAutomatiques.h"
#include "foundation/calendar/DomaineDates.h"
#include "foundation/text/Fichiers.h"

namespace vt {

namespace {

using G = TypeGenreRessource;

// The Cap Valley layout's columns, in their order.
constexpr int32_t ColonnesCapValley[] = {CEA_CodeMatiere, CEA_DateDebut, CEA_HeureDebut,       CEA_HeureFin,
                                         CEA_Professeur,  CEA_Salle,     CEA_CapValleyDiplome, CEA_CapValleyOption};

std::string DossierDe(std::string_view chemin) {
  const size_t barre = chemin.find_last_of('/');
  return barre == std::string_view::npos ? std::string() : std::string(chemin.substr(0, barre + 1));
}

std::string AvecBarre(std::string dossier) {
  if (!dossier.empty() && dossier.back() != '/') dossier += '/';
  return dossier;
}

bool FichierExiste(const std::string& chemin) {
  FILE* f = std::fopen(chemin.c_str(), "rb");
  if (!f) return false;
  std::fclose(f);
  return true;
}

std::string Joindre(const std::vector<std::string>& textes) {
  std::string r;
  for (const std::string& t : textes) {
    if (!r.empty()) r += ", ";
    r += t;
  }
  return r;
}

TypeRessourceXi Ressource(uint32_t n) {
  TypeRessourceXi r{};
  TRessource::Lire(n, r);
  return r;
}

TypeCoursXi CoursDe(const TParcoursExport& p) {
  TypeCoursXi c{};
  TCours::Lire(p.NumeroCourant(), c);
  return c;
}

// The course made the course table's current record, for the course texts
// that read it; the walk keeps the table's cursor around the run.
bool AllerAuCours(const TParcoursExport& p) { return XiCours && XiLire(XiCours, p.NumeroCourant()); }

bool Fixe(const TParcoursExport& p) { return p.Options.TypeFormat == 1; }

std::string Justifie(const TParcoursExport& p, const std::string& texte, int32_t largeur) {
  return JustifierExport(texte, largeur, p.Options.TypeFormat);
}

// The line's resources of those genres: with deployed courses the one of
// the line only.
std::vector<uint32_t> RessourcesLigne(const TParcoursExport& p, const std::vector<G>& genres) {
  if (p.Options.CoursDeployes) {
    const uint32_t r = RessourceDeLigneCours(p.NumeroCourant(), genres, p.Etat.DomaineLigne, p.Etat.IndiceSousLigne);
    return r ? std::vector<uint32_t>{r} : std::vector<uint32_t>{};
  }
  return RessourcesCours(p.NumeroCourant(), genres, p.Etat.DomaineLigne);
}

// A resource's value: 0 its name, 1 its code, 2 both, 3 its identifier.
std::string Valeur(const TypeRessourceXi& r, int32_t forme) {
  switch (forme) {
    case 0: return r.nom.Texte();
    case 1: return r.code.Texte();
    case 2: return r.code.Texte() + " " + r.nom.Texte();
    default: return r.identifiant.Texte();
  }
}

// A group or class as itself; a TD group or option, with full names, after
// its class and its partition when that has a name.
std::string FormeDiplome(const TParcoursExport& p, uint32_t n, int32_t forme) {
  const TypeRessourceXi r = Ressource(n);
  if (forme == 0 && r.nom.Texte().empty()) return {};
  const std::string propre = Valeur(r, forme);
  if (!p.Options.NomsComplets || forme == 3 || (r.genre != G::TD && r.genre != G::Option)) return propre;
  TypePartitionXi partition{};
  if (!TPartition::LireParIdent(r.identPartition, partition)) return propre;
  const std::string classe = Valeur(Ressource(partition.classe), forme);
  const std::string nomPartition = partition.nom.Texte();
  return "<" + classe + ">" + (nomPartition.empty() ? std::string() : "<" + nomPartition + ">") + propre;
}

// The course's groups over the line's weeks, or when it has none its
// classes, TD groups and options.
std::string Diplomes(const TParcoursExport& p, int32_t forme) {
  const bool groupes = !RessourcesCours(p.NumeroCourant(), {G::Groupe}, p.Etat.DomaineLigne).empty();
  std::vector<std::string> textes;
  for (uint32_t n : RessourcesLigne(p, groupes ? std::vector<G>{G::Groupe} : std::vector<G>{G::Classe, G::TD, G::Option}))
    textes.push_back(FormeDiplome(p, n, forme));
  const std::string t = Joindre(textes);
  return t.empty() ? " " : t;
}

std::string CapValley(const TParcoursExport& p, bool option) {
  std::vector<std::string> textes;
  for (uint32_t n : RessourcesLigne(p, {G::Classe, G::TD, G::Option})) {
    const TypeRessourceXi r = Ressource(n);
    if (r.genre == G::Classe) {
      if (!option) textes.push_back(r.code.Texte());
    } else {
      textes.push_back(option ? r.code.Texte() : Ressource(RessourcePrincipale(n)).code.Texte());
    }
  }
  return Joindre(textes);
}

// The date of the course's day in the first (last) week of the line.
std::string DateLigne(const TParcoursExport& p, bool fin) {
  const uint64_t semaines = p.Etat.DomaineLigne;
  if (!semaines) return {};
  const TypeCoursXi c = CoursDe(p);
  const int32_t semaine = fin ? 63 - std::countl_zero(semaines) : std::countr_zero(semaines);
  const TJoursOuvres& jours = TTempsVT::JoursOuvres();
  const int32_t jourOuvre =
      EstPlace(c.etat) ? jours.JourDeLaPlace(c.place) : (fin ? jours.DernierJour() : jours.PremierJour());
  const TDateTime date = TJourVT::DateJourSemaine(jourOuvre, semaine, TTempsVT::PremiereDate());
  // The short date format of the program's language: day/month/year.
  int32_t annee = 0, mois = 0, jour = 0;
  DecoderDate(date, annee, mois, jour);
  char texte[16];
  std::snprintf(texte, sizeof texte, "%02d/%02d/%04d", jour, mois, annee);
  return texte;
}

std::string NombreOuTiret(uint32_t n) { return n ? std::to_string(n) : "-"; }

std::string Site(const TParcoursExport& p) {
  if (!AllerAuCours(p)) return {};
  const TypeDomaineHebdomadaire travail = ParametresUtilisateur().SemainesSelectionnees();
  uint32_t site = 0;
  bool desSalles = false;
  if (!Sites().SiteDuCours(2, site, desSalles, travail)) return EcrCoursAffSiteAucunAvecIncoherence.Texte();
  if (desSalles) return "<<" + TTextesCours::TexteSallesNoms(travail.Semaines()) + ">>";
  return Sites().NomSite(site);
}

// The automatic export's own values, where they differ from the export
// screen's: the line's weeks, the groups or else the parts, the Cap Valley
// codes, and the columns that screen does not write.
using TValeur = std::function<std::string(TParcoursExport&, int32_t)>;
const std::map<int32_t, std::pair<TValeur, bool>>& ValeursPropres() {
  static const std::map<int32_t, std::pair<TValeur, bool>> valeurs = [] {
    std::map<int32_t, std::pair<TValeur, bool>> v;
    v[4] = {[](TParcoursExport& p, int32_t) { return AllerAuCours(p) ? TTextesCours::TexteTypologie() : ""; }, false};
    v[CEA_DateDebut] = {[](TParcoursExport& p, int32_t) { return DateLigne(p, false); }, false};
    v[8] = {[](TParcoursExport& p, int32_t) { return DateLigne(p, true); }, false};
    v[9] = {[](TParcoursExport& p, int32_t) {
              const std::string n = std::to_string(std::popcount(p.Etat.DomaineLigne));
              return Fixe(p) ? Justifie(p, n, 6) : n;
            }, false};
    static const std::pair<int32_t, int32_t> diplomes[] = {{14, 0}, {18, 1}, {19, 2}, {34, 3}};
    for (auto [numero, forme] : diplomes)
      v[numero] = {[forme](TParcoursExport& p, int32_t) { return Diplomes(p, forme); }, true};
    v[16] = {[](TParcoursExport& p, int32_t) {
               return Justifie(p, AllerAuCours(p) ? TTextesCours::TextePonderation() : "", 9);
             }, false};
    v[CEA_PonderationT2] = {[](TParcoursExport& p, int32_t) {
                              return Justifie(p, AllerAuCours(p) ? TTextesCours::TextePonderationT2() : "", 9);
                            }, false};
    v[17] = {[](TParcoursExport& p, int32_t) { return AllerAuCours(p) ? TTextesCours::TexteProprietaire() : ""; },
             false};
    v[30] = {[](TParcoursExport& p, int32_t) { return NombreOuTiret(CoursDe(p).effectif); }, false};
    v[31] = {[](TParcoursExport& p, int32_t) { return AllerAuCours(p) ? NombreOuTiret(EffectifCalcule()) : ""; },
             false};
    v[CEA_CapValleyDiplome] = {[](TParcoursExport& p, int32_t) { return CapValley(p, false); }, true};
    v[CEA_CapValleyOption] = {[](TParcoursExport& p, int32_t) { return CapValley(p, true); }, true};
    v[CEA_Site] = {[](TParcoursExport& p, int32_t) { return Site(p); }, false};
    return v;
  }();
  return valeurs;
}

// The key of a column that spans a course over resource lines, by number.
const char* CleLignes(int32_t numero) {
  switch (numero) {
    case CEA_Professeur: return ColonnesEnseignantsCours[0];
    case 28: return ColonnesEnseignantsCours[1];
    case CEA_Salle: return ColonneSallesCours;
    case 14: return ColonnesDiplomesCours[0];
    case 18: return ColonnesDiplomesCours[1];
    case 19: return ColonnesDiplomesCours[2];
    case CEA_CapValleyDiplome: return ColonnesCapValleyCours[0];
    case CEA_CapValleyOption: return ColonnesCapValleyCours[1];
    default: return nullptr;
  }
}

// The courses of the table in its index 5, fathers left out (their sons
// are the lines).
std::vector<TEntreeListeExport> CoursExportables() {
  std::vector<TEntreeListeExport> entrees;
  const TypeCoursXi* sansCle = nullptr;
  ParcourirIndex(XiCours, 5, sansCle, [&](const TypeCoursXi& c, uint32_t n) {
    if (Parente(c) != TypeParenteCours::CoursPere) entrees.push_back({n});
    return true;
  });
  return entrees;
}

}  // namespace

TPortsExportAutomatique& PortsExportAutomatique() {
  static TPortsExportAutomatique ports;
  return ports;
}

std::string FiltrerNomFichierExport(std::string_view nom) {
  static constexpr std::string_view interdits = "\"*,./:<>?\\|~";
  std::string r;
  // Multi-byte characters have no US-ASCII form and go, as the reserved ones do.
  for (unsigned char ch : nom)
    if (ch >= 32 && ch < 127 && interdits.find(char(ch)) == std::string_view::npos) r += char(ch);
  if (RognerBlancs(r).empty()) return NomFichierExportAutoParDefaut;
  return r;
}

std::string FichierSortieExportAuto(const TParametresExportAutoASCII& parametres, bool dBase) {
  return AvecBarre(parametres.Repertoire) + FiltrerNomFichierExport(parametres.NomFichier) + (dBase ? ".DBF" : ".TXT");
}

TExportAutomatiqueCours::TExportAutomatiqueCours(TListeDonneesImportExportVT& catalogue) : Catalogue(catalogue) {}

void TExportAutomatiqueCours::ChargerParametres(const TParametresExportAutoASCII& parametres) {
  Parametres = parametres;
  Parametres.NomFichier = FiltrerNomFichierExport(parametres.NomFichier);
}

void TExportAutomatiqueCours::InitialiserExport() {
  if (!TDirectory::Existe(Parametres.Repertoire)) {
    TNetBase* base = BaseCourante();
    if (base) Parametres.Repertoire = DossierDe(base->NomFichier());
  }
  const auto& ports = PortsExportAutomatique();
  std::string format = ports.LireFormat ? ports.LireFormat() : std::string();
  if (RognerBlancs(format).empty()) format = AvecBarre(Parametres.Repertoire) + NomFormatExportAutoParDefaut;
  FichierFormat = format;
  if (FichierExiste(format)) Catalogue.ChargerFormat(GIE_Export, format);
  if (Catalogue.ExportCapValley) AppliquerCapValley();
  AppliquerDisponibilites();
  FormatModifie = false;
}

void TExportAutomatiqueCours::AppliquerDisponibilites() {
  TDonneeImportExport* cours = Cours();
  if (!cours) return;
  TNetBase* base = BaseCourante();
  const TParametresConfiguration* configuration = base ? ParametresConfigurationDe(base) : nullptr;
  auto offrir = [&](int32_t numero, bool offert) {
    if (TChampImportExport* c = cours->ChercherChampParIdentifiant(numero)) c->ModifierDisponible(GIE_Export, offert);
  };
  offrir(CEA_Etudiants, configuration && configuration->GestionParEleves());
  // The second weighting goes with the apprenticeship-centre follow-up.
  offrir(CEA_PonderationT2, configuration && configuration->ActivationCFA());
  offrir(CEA_CapValleyDiplome, Catalogue.ExportCapValley);
  offrir(CEA_CapValleyOption, Catalogue.ExportCapValley);
  offrir(CEA_Site, base && Sites().GestionSitesActive());
  cours->NormaliserPositions(GIE_Export, 0);
}

void TExportAutomatiqueCours::AppliquerCapValley() {
  Catalogue.ExportCapValley = true;
  Catalogue.TypeFormat = 2;
  Catalogue.Separateur = '\t';
  Catalogue.AvecEntete = false;
  Catalogue.CoursDeployes = true;
  Catalogue.CoursParSeance = true;
  Catalogue.DureesEnDecimal = false;
  Catalogue.NomsComplets = false;
  Catalogue.DiplomeSeulement = false;
  Catalogue.FormatNomsProfs = 1;
  Parametres.Extension = ".TXT";
  TDonneeImportExport* cours = Cours();
  if (!cours) return;
  for (int32_t i = 0; i < cours->NombreChampsListe(); ++i) cours->ChampListe(i).ModifierPosition(GIE_Export, 0, 0);
  int32_t position = 0;
  for (int32_t numero : ColonnesCapValley)
    if (TChampImportExport* c = cours->ChercherChampParIdentifiant(numero)) {
      c->ModifierDisponible(GIE_Export, true);
      c->ModifierPosition(GIE_Export, 0, ++position);
    }
}

bool TExportAutomatiqueCours::ChargerFormat(const std::string& chemin) {
  if (!Catalogue.ChargerFormat(GIE_Export, chemin)) return false;
  FichierFormat = chemin;
  if (Catalogue.ExportCapValley) AppliquerCapValley();
  AppliquerDisponibilites();
  if (PortsExportAutomatique().EcrireFormat) PortsExportAutomatique().EcrireFormat(chemin);
  FormatModifie = false;
  return true;
}

bool TExportAutomatiqueCours::SauverFormat(const std::string& chemin) {
  if (!Catalogue.SauverFormat(GIE_Export, chemin)) return false;
  FichierFormat = chemin;
  if (PortsExportAutomatique().EcrireFormat) PortsExportAutomatique().EcrireFormat(chemin);
  FormatModifie = false;
  return true;
}

std::string TExportAutomatiqueCours::Separateur() const {
  if (Catalogue.TypeFormat != 2) return {};
  if (Catalogue.ExportCapValley) return "\t";
  return Catalogue.Separateur ? std::string(1, Catalogue.Separateur) : std::string();
}

bool TExportAutomatiqueCours::Exporter(TApercuExport* apercu, int32_t limite) {
  TDonneeImportExport* cours = Cours();
  if (!cours) return false;
  const auto& ports = PortsExportAutomatique();
  const bool attente = apercu && limite == 0 && ports.OuvrirAttente;
  if (attente) ports.OuvrirAttente(TraduireCle("SupConstTraitement_en_cours_...7"));

  TKvdFichierExport fichier;
  fichier.Destination = apercu ? 1 : 0;
  fichier.ModifierNomFichier(FichierSortie());
  fichier.FormatSortie = !apercu && Catalogue.TypeFormat == 0 ? 1 : 0;
  fichier.ModifierSeparateur(Separateur());
  fichier.ModifierAvecEntete(Catalogue.AvecEntete || (apercu && Catalogue.TypeFormat == 0));

  cours->FichierExport = &fichier;
  cours->PreparerColonnes(GIE_Export, -1, {}, 0);
  cours->FichierExport = nullptr;

  TParcoursExport parcours(TypeDonneeExport::Cours, Catalogue,
                           TEcranExport{.SemainesSelectionnees = ParametresUtilisateur().SemainesSelectionnees().Semaines()});
  // The routines of the columns, in their export order: the export's own
  // values where it has them, the catalogue's otherwise.
  const auto& propres = ValeursPropres();
  for (int32_t position = 1; position <= fichier.NombreColonnes(); ++position) {
    TChampImportExport* champ = cours->ChercherChampParPosition(GIE_Export, 0, position);
    TColonneFichier* colonne = fichier.Colonne(position);
    if (!champ || !colonne) continue;
    if (const char* cle = CleLignes(champ->Identifiant)) parcours.ColonnesExportees.insert(cle);
    if (champ->Identifiant == CEA_Duree || champ->Identifiant == CEA_DureeAnnuelle)
      colonne->Type = Catalogue.DureesEnDecimal ? TCF_Reel : TCF_Texte;
    if (auto it = propres.find(champ->Identifiant); it != propres.end())
      colonne->Fonction = FonctionExport(parcours, TColonneExport{it->second.first, it->second.second});
    // A dBase date field holds eight digits, year first.
    if (fichier.FormatSortie == 1 && colonne->Type == TCF_Date) {
      colonne->Largeur = 8;
      colonne->Fonction = [routine = colonne->Fonction](TKvdFichierImportExport& f, int32_t n, int32_t& type,
                                                        int32_t largeur, int32_t donnee, bool& continuer,
                                                        std::string& texte, bool& ecrire) {
        if (routine) routine(f, n, type, largeur, donnee, continuer, texte, ecrire);
        texte = texte.size() == 10 ? texte.substr(6, 4) + texte.substr(3, 2) + texte.substr(0, 2) : std::string();
      };
    }
  }
  parcours.Entrees = CoursExportables();
  parcours.Apercu = apercu;
  parcours.Lier(fichier);
  // The lines the walk gave: the preview keeps a line when the next one is
  // asked, so the last line of a limited preview is kept here.
  size_t produites = 0;
  auto premier = fichier.SurAccederAuPremier;
  fichier.SurAccederAuPremier = [&, premier](TKvdFichierImportExport& f) {
    const bool ligne = premier(f);
    produites += ligne;
    return ligne;
  };
  auto avancer = fichier.SurAvancer;
  fichier.SurAvancer = [&, avancer](TKvdFichierImportExport& f) {
    const bool ligne = avancer(f);
    produites += ligne;
    if (attente && ports.ProgresserAttente) ports.ProgresserAttente(parcours.Progression, parcours.ProgressionMax);
    return ligne;
  };
  {
    const TExportCatalogue enCours(parcours);
    fichier.Exporter(0, limite);
  }
  if (apercu) {
    const size_t entete = fichier.AvecEntete() ? 1 : 0;
    if (apercu->Lignes().size() < produites + entete) apercu->Ajouter(fichier.LigneCourante);
  }
  if (attente && ports.FermerAttente) ports.FermerAttente();
  if (fichier.Statut == SF_EchecFichier) {
    if (ports.Signaler) ports.Signaler(EcrExportFichierDejaOuvert.Texte());
    return false;
  }
  return true;
}

bool LancerExportAutomatique(const TParametresExportAutoASCII& parametres, TypeFrequenceImportExport declencheur) {
  if (!parametres.Actif || parametres.Frequence != declencheur ||
      (declencheur != FE_Fermeture && declencheur != FE_Enregistrement) || !TDirectory::Existe(parametres.Repertoire))
    return false;
  TExportAutomatiqueCours exportCours;
  exportCours.ChargerParametres(parametres);
  exportCours.InitialiserExport();
  return exportCours.Exporter(nullptr, 0);
}

void InstallerExportAutomatiqueCours() {
  EchangesAutomatiquesInstalles().ExportCours = [](int32_t moment) {
    const TParametresParametresTaches* taches = ParametresTachesDe(BaseCourante());
    if (!taches) return;
    LancerExportAutomatique(taches->ExportASCII(), moment == MomentEchangeFermeture ? FE_Fermeture : FE_Enregistrement);
  };
}

}  // namespace vt
