#include "exchange/verdane/ExportVerdane.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "data/ressources/AccesRessources.h"
#include "data/ressources/CompositionGroupes.h"
#include "domain/cours/StatusExportVerdane.h"
#include "exchange/dbase/rules/PortsVerdane.h"
#include "exchange/files/EchangesAutomatiques.h"
#include "exchange/verdane/DetailExportVerdane.h"
#include "services/contrats/ServiceVT_Groupe.h"
#include "tests/exchange/verdane/BaseVerdaneEssai.h"

namespace vt {
namespace {

using D = TypeDomaineHebdomadaire;

class ExportVerdane : public essai::BaseVerdane {};
using essai::EmpreinteBase;
using essai::Semaines;

TEST(TempsVerdane, MinutesDesPlacesEtDurees) {
  EXPECT_EQ(MinuteDebutJournee("08h30"), 510u);
  EXPECT_EQ(MinuteDebutJournee(" 8h00"), 480u);
  EXPECT_EQ(MinuteDebutJournee("14"), 840u);
  TTempsVerdane t;
  t.minutesParPlace = 30;
  t.placesParJour = 20;
  t.nombrePlaces = 100;
  t.minuteDebut = 480;
  t.jours = TJoursOuvres(JoursLundiASamedi);
  EXPECT_EQ(t.MinutesDeDuree(3), 90u);
  EXPECT_EQ(t.MinutesDeDuree(0xFFFFFFFFu), 0u);
  EXPECT_EQ(t.MinutesDePlace(0), 480u);
  // The fourth place of Tuesday: one day of 1,440 minutes, 3 places of 30.
  EXPECT_EQ(t.MinutesDePlace(23), 1440u + 90u + 480u);
  EXPECT_EQ(t.MinutesDePlace(100), 0xFFFFFFFFu);
  EXPECT_STREQ(TexteGenreVerdane(4), "PartieDivision");
  EXPECT_STREQ(TexteGenreVerdane(0x80 | 5), "Salle");
  EXPECT_STREQ(TexteGenreVerdane(9), "???");
}

// Every table as Verdane reads it: names, types and widths, in order, read
// by dbfread and by shapelib's dbfdump.
TEST_F(ExportVerdane, LesDixSeptTablesSelonVerdane) {
  const auto avant = EmpreinteBase();
  TListeGroupesVerdane groupes;
  std::string erreur;
  ASSERT_TRUE(ExporterVersVerdane(dossier_.chemin, GroupesVerdaneSupprimer, groupes, TTempsVT::PremiereDate(), erreur))
      << erreur;
  EXPECT_EQ(EmpreinteBase(), avant) << "the base is left as it was";
  std::string semaines;
  for (int s = 1; s <= 52; ++s) semaines += " D_" + std::to_string(s) + ":N1";
  const std::map<std::string, std::string> attendu = {
      {"KVD_MATIERE", "IDENT:N6 CODE:C16 LIBELLE:C30 LIBLONG:C65 MH:N10 MHHEBDO:N10 COULEUR:N10"},
      {"KVD_CIVILITE", "IDENT:N6 NOM:C5"},
      {"KVD_PROFESSEUR", "IDENT:N6 CIVILITE:N6 NOM:C30 PRENOM:C30 QUOTITE:N6 MH:N10 STATUT:C12 INFOSPROF:C10 NBOCCUR:N5"},
      {"KVD_GROUPE", "IDENT:N6 NOM:C30 EFFECTIF:N4"},
      {"KVD_CLASSE", "IDENT:N6 NOM:C30 EFFECTIF:N3 NIVEAUCP:N2 PPRINCIP1:N6 PPRINCIP2:N6 MH:N10"},
      {"KVD_PARTITION", "IDENT:N6 NOM:C30 CLASSE:N6"},
      {"KVD_PARTIE", "IDENT:N6 NOM:C30 EFFECTIF:N3 PARTITION:N6"},
      {"KVD_SALLE", "IDENT:N6 NOM:C30 CAPACITE:N3 NBOCCUR:N5"},
      {"KVD_RELATIONRESSOURCE", "IDENT:N6 RESSOURCE1:N6 GENRE1:C15 RESSOURCE2:N6 GENRE2:C15 PARTITION:N6"},
      {"KVD_COURS", "IDENT:N6 STATUT:C20 ETAT:C10 PLACEMN:N10 DUREEMN:N10 PLACE:N10 DUREE:N10 PERIODE:C15 "
                    "MATIERE:N6 DISCIPLINE:N6 MODEREPART:C15 PARENTE:C15 COURSPERE:N6 PONDERAT:N6 TRAITAF:N1" +
                        semaines},
      {"KVD_RELATIONCOURS", "IDENT:N6 RESSOURCE:N6 GENRE:C15 COURS:N6 NOMGROUPE:C16 MATIERE:N6 ALTERNANCE:N6 "
                            "PONDERAT:N6 OBLIGAT:N1"},
      {"KVD_JOURFERIE", "IDENT:N6 DEBUT:D8 FIN:D8"},
      {"KVD_CONSTANTE", "PREMDATE:D8 DERDATE:D8 LUNDI:N1 MARDI:N1 MERCREDI:N1 JEUDI:N1 VENDREDI:N1 SAMEDI:N1 "
                        "DIMANCHE:N1 DEBPENSION:N2 FINPENSION:N2 PLACEPARJ:N6 PLACEPARH:N6 DEBMNPENSI:N5 FINMNPENSI:N5 "
                        "VERPROD:C255 VERVERS:N4 VERSOUS:N4 VERREAL:N4 VERSSRE:N4 IMPDATE:D8"},
      {"KVD_LIBELLEHEURE", "STRHEURDEB:C6 HEUREDEB:D8 ECRANDEB:N1 IMPRDEB:N1 STRHEURFIN:C6 HEUREFIN:D8 ECRANFIN:N1 "
                           "IMPRFIN:N1 NOMSEQ:C6 ECRANSEQ:N1 IMPRSEQ:N1 AFFICHSEQ:N1"},
      {"KVD_LIEU", "NDEP:N6 PAYS:C30 LIBELLE:C30"},
      {"KVD_PAYS", "CODE:C3 NOM:C30 NAT:C30"},
      // No group left in the base before the export's own: one IG field
      // for the group it made.
      {"KVD_ELEVE", "IDENT:N6 NOM:C25 PRENOM:C25 NNA:C16 DATEN:D8 LIEUN:C30 NAT:C30 SEXE:N1 RED:N1 MAIL:C60 "
                    "ICLASSE:N6 IG1:N6"}};
  const std::string sortie = Python(
      "for n in sorted(os.listdir(d)):\n"
      "  if not n.endswith('.DBF'): continue\n"
      "  t = dbfread.DBF(d + n, encoding='cp850', load=True)\n"
      "  print(n[:-4] + '=' + ' '.join('%s:%s%d' % (f.name, f.type, f.length) for f in t.fields) + '|' + "
      "str(len(t.records)))\n");
  std::map<std::string, std::string> lu;
  std::map<std::string, int> nombres;
  std::istringstream lignes(sortie);
  for (std::string ligne; std::getline(lignes, ligne);) {
    const size_t egal = ligne.find('='), barre = ligne.rfind('|');
    ASSERT_NE(egal, std::string::npos) << sortie;
    lu[ligne.substr(0, egal)] = ligne.substr(egal + 1, barre - egal - 1);
    nombres[ligne.substr(0, egal)] = std::stoi(ligne.substr(barre + 1));
  }
  EXPECT_EQ(lu, attendu);
  // shapelib reads the same fields and as many records.
  for (const auto& [table, champs] : attendu) {
    const std::string fichier = dossier_ / (table + ".DBF");
    const essai::TTableDbfdump shapelib = essai::LireAvecDbfdump(fichier);
    EXPECT_EQ(shapelib.champs, champs) << table;
    EXPECT_EQ(int(shapelib.enregistrements.size()), nombres[table]) << table;
    essai::GarderExport(fichier);
  }
  // Three cuts of the common course, thirty of the yearly one, the course
  // not placed; one line a place of the day; the one constant record.
  EXPECT_EQ(nombres["KVD_COURS"], 3 + 30 + 1);
  EXPECT_EQ(nombres["KVD_LIBELLEHEURE"], int(PlacesParJour()));
  EXPECT_EQ(nombres["KVD_CONSTANTE"], 1);
  EXPECT_EQ(nombres["KVD_ELEVE"], 0);
  EXPECT_EQ(nombres["KVD_GROUPE"], 1);
}

// The groups read once for a run answer as the search over every group:
// the first group of a set, whatever the order and repeats asked, nothing
// for an empty set, and a group made after the first search once noted.
TEST_F(ExportVerdane, GroupesParCompositionCommeLaRecherche) {
  uint32_t premier = 0, second = 0, seul = 0;
  Exiger(ServiceGroupe()->Creer("", "G1", 0, premier));
  Exiger(ServiceGroupe()->Creer("", "G2", 0, second));
  Exiger(ServiceGroupe()->Creer("", "G3", 0, seul));
  for (uint32_t g : {premier, second}) {
    Exiger(ServiceGroupe()->AjouterComposante(classeA, g));
    Exiger(ServiceGroupe()->AjouterComposante(classeB, g));
  }
  Exiger(ServiceGroupe()->AjouterComposante(classeA, seul));
  TGroupesParComposition groupes;
  for (const TCardinalDynArray& e : std::vector<TCardinalDynArray>{
           {classeB, classeA, classeA}, {classeA}, {classeB}, {}, {classeA, classeB, prof}}) {
    EXPECT_EQ(groupes.Chercher(e), ChercherGroupeDeComposition(e)) << e.size();
  }
  EXPECT_EQ(groupes.Chercher({classeA, classeB}), premier);
  uint32_t nouveau = 0;
  Exiger(ServiceGroupe()->Creer("", "G4", 0, nouveau));
  Exiger(ServiceGroupe()->AjouterComposante(classeB, nouveau));
  EXPECT_EQ(groupes.Chercher({classeB}), 0u) << "read at the first search";
  groupes.Noter(nouveau);
  EXPECT_EQ(groupes.Chercher({classeB}), nouveau);
  EXPECT_EQ(ChercherGroupeDeComposition({classeB}), nouveau);
}

// The cuts of the courses, the minutes, the course not placed and the
// group made for the classes A and B; after the run the group goes or is
// made again as chosen, and nothing else of the reshaping stays.
TEST_F(ExportVerdane, PiecesMinutesEtGroupesFaits) {
  const auto avant = EmpreinteBase();
  TListeGroupesVerdane groupes;
  std::string erreur;
  ASSERT_TRUE(ExporterVersVerdane(dossier_.chemin, GroupesVerdaneConserver, groupes, TTempsVT::PremiereDate(), erreur));
  ASSERT_EQ(groupes.size(), 1u);
  EXPECT_EQ(groupes[0].Nom, "_GR_00001");
  EXPECT_EQ(groupes[0].Composition, (TCardinalDynArray{std::min(classeA, classeB), std::max(classeA, classeB)}));
  // The group kept is made again with its members; the courses are whole.
  const uint32_t groupe = ChercherGroupeDeComposition({classeA, classeB});
  EXPECT_NE(groupe, 0u);
  auto apres = EmpreinteBase();
  EXPECT_EQ(apres, avant);

  const std::string sortie = Python(
      "c = dbfread.DBF(d + 'KVD_COURS.DBF')\n"
      "for r in c:\n"
      "  s = [k for k in range(1, 53) if r['D_%d' % k]]\n"
      "  print(r['ETAT'], r['PLACEMN'], r['DUREEMN'], r['TRAITAF'], s if len(s) < 4 else len(s))\n"
      "g = {r['IDENT']: r['NOM'] for r in dbfread.DBF(d + 'KVD_GROUPE.DBF')}\n"
      "print(sorted(g.values()))\n"
      "rc = dbfread.DBF(d + 'KVD_RELATIONCOURS.DBF')\n"
      "print(sum(1 for r in rc if r['GENRE'] == 'Groupe' and g.get(r['RESSOURCE']) == '_GR_00001'))\n");
  // The day starts at the first label: the Tuesday's fourth place.
  const uint32_t mardi = 1440 + 3 * (60 / PlacesParHeure()) + TTempsVerdane::DeLaBase().minuteDebut;
  const uint32_t lundi = 2 * (60 / PlacesParHeure()) + TTempsVerdane::DeLaBase().minuteDebut;
  const std::string duree = std::to_string(2 * (60 / PlacesParHeure()));
  int coupes = 0, semainesSeules = 0, annuelles = 0, nonPlaces = 0;
  std::istringstream lignes(sortie);
  std::string ligne;
  std::vector<std::string> toutes;
  while (std::getline(lignes, ligne)) toutes.push_back(ligne);
  ASSERT_GE(toutes.size(), 3u) << sortie;
  for (size_t i = 0; i + 2 < toutes.size(); ++i) {
    const std::string& l = toutes[i];
    if (l == "Pose " + std::to_string(mardi) + " " + duree + " 1 [3]" ||
        l == "Pose " + std::to_string(mardi) + " " + duree + " 1 [4]" ||
        l == "Pose " + std::to_string(mardi) + " " + duree + " 1 [9]")
      ++coupes;
    else if (l.starts_with("Pose " + std::to_string(lundi) + " " + duree + " 1 ["))
      ++annuelles, semainesSeules += l.find(',') == std::string::npos;
    else if (l == "APoser 4294967295 " + duree + " 0 10")
      ++nonPlaces;
    else
      ADD_FAILURE() << l;
  }
  EXPECT_EQ(coupes, 3);
  EXPECT_EQ(annuelles, 30);
  EXPECT_EQ(semainesSeules, 30);
  EXPECT_EQ(nonPlaces, 1);
  EXPECT_EQ(toutes[toutes.size() - 2], "['_GR_00001']");
  EXPECT_EQ(toutes.back(), "3") << "the group is linked to each cut of the common course";

  // A second run finds the group kept and makes none.
  groupes.clear();
  ASSERT_TRUE(ExporterVersVerdane(dossier_.chemin, GroupesVerdaneSupprimer, groupes, TTempsVT::PremiereDate(), erreur));
  EXPECT_TRUE(groupes.empty());
  EXPECT_EQ(EmpreinteBase(), apres);
}

// The group handling "ask": the planner's choice, and the date outside the
// year written as its first date.
TEST_F(ExportVerdane, ConfirmationDesGroupesEtDateHorsAnnee) {
  struct Cas {
    bool confirme, supprimer, groupeReste;
  } cas[] = {{true, true, false}, {true, false, true}, {false, true, true}};
  for (const Cas& c : cas) {
    SetUp();
    int questions = 0;
    PortsExportVerdane().ConfirmerGroupes = [&](bool& supprimer) {
      ++questions;
      supprimer = c.supprimer;
      return c.confirme;
    };
    TListeGroupesVerdane groupes;
    std::string erreur;
    ASSERT_TRUE(ExporterVersVerdane(dossier_.chemin, GroupesVerdaneDemander, groupes, TTempsVT::DerniereDate() + 30,
                                    erreur));
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(ChercherGroupeDeComposition({classeA, classeB}) != 0, c.groupeReste) << c.confirme << c.supprimer;
  }
  PortsExportVerdane().ConfirmerGroupes = {};
  const std::string premiere = Python("r = list(dbfread.DBF(d + 'KVD_CONSTANTE.DBF'))[0]\nprint(r['IMPDATE'] == r['PREMDATE'])\n");
  EXPECT_EQ(premiere, "True\n");
}

// A table that cannot be written stops the run there: the tables before it
// stay written, none after it is, and the base is left as it was.
TEST_F(ExportVerdane, UneTableEnEchec) {
  const auto avant = EmpreinteBase();
  // A folder under the second table's name: its file cannot replace it.
  std::filesystem::create_directory(dossier_ / "KVD_CIVILITE.DBF");
  std::string message;
  PortsExportVerdane().SignalerErreur = [&](const std::string& e) { message = e; };
  TListeGroupesVerdane groupes;
  std::string erreur;
  EXPECT_FALSE(ExporterVersVerdane(dossier_.chemin, GroupesVerdaneSupprimer, groupes, TTempsVT::PremiereDate(), erreur));
  PortsExportVerdane().SignalerErreur = {};
  EXPECT_FALSE(erreur.empty());
  EXPECT_EQ(message, erreur);
  EXPECT_TRUE(std::filesystem::is_regular_file(dossier_ / "KVD_MATIERE.DBF"));
  for (int i = 2; i < 17; ++i)
    EXPECT_FALSE(std::filesystem::is_regular_file(dossier_ / TablesVerdane[i])) << TablesVerdane[i];
  EXPECT_EQ(EmpreinteBase(), avant);
  EXPECT_EQ(ChercherGroupeDeComposition({classeA, classeB}), 0u);
}

// The automatic export runs only as its settings ask; the groups it keeps
// are made again after the rollback. Nobody waits on it: a run whose table
// cannot be written is told to the planner with the table's reason, the
// others say nothing.
TEST_F(ExportVerdane, ExportAutomatiqueSelonSesReglages) {
  std::vector<std::string> signales;
  const auto signalerAvant = EchangesAutomatiquesInstalles().SignalerEchec;
  EchangesAutomatiquesInstalles().SignalerEchec = [&](const std::string& texte) { signales.push_back(texte); };
  struct Remettre {
    std::function<void(const std::string&)> avant;
    ~Remettre() { EchangesAutomatiquesInstalles().SignalerEchec = avant; }
  } remettre{signalerAvant};
  const auto avant = EmpreinteBase();
  TParametresExportAutoVerdane p;
  p.Repertoire = dossier_.chemin;
  p.Actif = true;
  p.Frequence = FE_Enregistrement;
  p.GestionGroupe = GGEP_Suppression;
  struct Cas {
    const char* nom;
    std::function<void(TParametresExportAutoVerdane&)> changer;
    TypeFrequenceImportExport evenement;
  } refus[] = {{"inactive", [](auto& q) { q.Actif = false; }, FE_Enregistrement},
               {"other event", [](auto&) {}, FE_Fermeture},
               {"fixed hour", [](auto& q) { q.Frequence = FE_HeureFixe; }, FE_HeureFixe},
               {"unknown handling", [](auto& q) { q.GestionGroupe = TypeGestionGroupeExportVersVerdane(7); },
                FE_Enregistrement},
               {"missing folder", [&](auto& q) { q.Repertoire = dossier_ / "absent"; }, FE_Enregistrement}};
  for (auto& c : refus) {
    TParametresExportAutoVerdane q = p;
    c.changer(q);
    EXPECT_FALSE(ExporterAutomatiquementVersVerdane(q, c.evenement)) << c.nom;
    EXPECT_FALSE(std::filesystem::exists(dossier_ / "KVD_COURS.DBF")) << c.nom;
  }
  EXPECT_TRUE(ExporterAutomatiquementVersVerdane(p, FE_Enregistrement));
  EXPECT_TRUE(std::filesystem::exists(dossier_ / "KVD_COURS.DBF"));
  EXPECT_EQ(ChercherGroupeDeComposition({classeA, classeB}), 0u);
  EXPECT_EQ(EmpreinteBase(), avant);
  p.GestionGroupe = GGEP_ConservationDansListeGroupe;
  p.Frequence = FE_Fermeture;
  EXPECT_TRUE(ExporterAutomatiquementVersVerdane(p, FE_Fermeture));
  EXPECT_NE(ChercherGroupeDeComposition({classeA, classeB}), 0u);
  EXPECT_EQ(EmpreinteBase(), avant);
  EXPECT_TRUE(signales.empty()) << signales.front();

  // A folder under the second table's name: the run fails, and says so.
  const auto avantEchec = EmpreinteBase();
  std::filesystem::remove(dossier_ / "KVD_CIVILITE.DBF");
  std::filesystem::create_directories(std::filesystem::path(dossier_ / "KVD_CIVILITE.DBF") / "occupe");
  EXPECT_FALSE(ExporterAutomatiquementVersVerdane(p, FE_Fermeture));
  ASSERT_EQ(signales.size(), 1u);
  EXPECT_EQ(signales[0].rfind(ExportVerdane_RS_Echange.Texte() + " : ", 0), 0u) << signales[0];
  EXPECT_NE(signales[0].find("KVD_CIVILITE.DBF"), std::string::npos) << signales[0];
  EXPECT_EQ(EmpreinteBase(), avantEchec);
}

// The detail of a course: one row per cut as the export cuts it, in date
// order, with the reasons of the cuts that do not go out; the base is left
// as it was.
TEST_F(ExportVerdane, DetailDesPiecesDUnCours) {
  // A father of two sons not placed, on weeks 1 to 3, exported for the
  // services only; the son of two weeks then placed on Monday.
  uint32_t pere = 0, dans = 0, hors = 0, dest = 0;
  Exiger(ServiceCours()->Creer(matiere, 2, {prof, classeA}, {D::Plage(1, 3), D::Plage(1, 3)}, false, D::Plage(1, 3),
                               D::Plage(1, 3), 3, false, false, pere));
  Exiger(ServiceCours()->ModifierStatusExportVerdaneTableau({pere}, TypeStatusExportationVerdane::SVD_ExporterNotation,
                                                            OOT_AnnulerSiErreur));
  Exiger(ServiceCours()->Fractionner(pere, D::Plage(1, 2), 2, dans, hors));
  TypeCoursXi c{};
  TCours::Lire(dans, c);
  const uint32_t deuxSemaines = NombreSemainesDomaine(c.domaineCours.semaines) == 2 ? dans : hors;
  Exiger(ServiceCours()->ModifierPlaceSurDomaine(deuxSemaines, dest, 4, TypeEtatCours::Pose, D::Plage(1, 2), true, true,
                                                 true, {}, D::Plage(1, 2)));
  uint32_t quatre = Cours({prof, classeA}, D::Plage(5, 8), 1);
  uint32_t refuse = Cours({prof, classeA}, D::Plage(5, 8), 6);
  Exiger(ServiceCours()->ModifierStatusExportVerdaneTableau({refuse}, TypeStatusExportationVerdane::SVD_NonExporte,
                                                            OOT_AnnulerSiErreur));
  const auto avant = EmpreinteBase();
  struct Ligne {
    int semaine;
    bool place, seulementService;
    bool operator==(const Ligne&) const = default;
  };
  struct Cas {
    const char* nom;
    uint32_t cours;
    bool montre, information;
    std::vector<Ligne> lignes;
  } cas[] = {
      {"not exported", refuse, false, false, {}},
      {"four weeks", quatre, true, false, {{5, true, false}, {6, true, false}, {7, true, false}, {8, true, false}}},
      {"common course", commun, true, false, {{3, true, false}, {4, true, false}, {9, true, false}}},
      {"father of two sons", pere, true, true, {{1, true, false}, {2, true, false}, {3, false, true}}},
  };
  for (const Cas& k : cas) {
    TAffichageDetailExportVerdane lignes;
    bool information = false;
    EXPECT_EQ(RemplirDetailExportVerdane(lignes, k.cours, information), k.montre) << k.nom;
    EXPECT_EQ(information, k.information) << k.nom;
    std::vector<Ligne> lues;
    for (size_t i = 0; i < lignes.Nombre(); ++i) {
      const auto& l = lignes.Ligne(i);
      lues.push_back({l.premiereSemaine, l.quand.find(" à ") != std::string::npos, l.seulementService});
      EXPECT_FALSE(l.nonExporte) << k.nom;
      EXPECT_EQ(l.professeurs, "DUPONT") << k.nom;
      EXPECT_EQ(l.matiere, "MATHEMATIQUES") << k.nom;
      if (i) {
        EXPECT_LE(lignes.Ligne(i - 1).date, l.date) << k.nom;
      }
    }
    EXPECT_EQ(lues, k.lignes) << k.nom;
    if (k.cours == commun) {
      EXPECT_EQ(lignes.Ligne(0).classes, "CLASSE A, CLASSE B");
    }
    if (k.information) {
      EXPECT_EQ(lignes.Ligne(2).raisons, EcrListeCoursCoursSeulementService.Texte() + " " +
                                             EcrListeCoursCoursNonPlacePasKVD.Texte());
    }
    EXPECT_EQ(EmpreinteBase(), avant) << k.nom;
  }
}

TEST(DetailExportVerdane, RaisonsEtLignesNumerotees) {
  const std::string non = EcrAffCoursDetailExportVERDANENonExporteVERDANE.Texte() + " ";
  struct Cas {
    uint16_t diagnostic;
    std::string raisons;
  } cas[] = {{uint16_t(DEV_Place | DEV_SansRemarque), ""},
             {DEV_NonPlace, non + EcrListeCoursCoursNonPlacePasKVD.Texte()},
             {uint16_t(DEV_Place | DEV_SansEleves | DEV_SansProfesseur),
              non + EcrListeCoursIlNeContientAucunEleve.Texte() + ", " + EcrListeCoursIlNeContientAucunProfesseur.Texte()},
             {DEV_NonPlaceNotation,
              EcrListeCoursCoursSeulementService.Texte() + " " + EcrListeCoursCoursNonPlacePasKVD.Texte()}};
  for (const auto& c : cas) EXPECT_EQ(RaisonsExportVerdane(c.diagnostic), c.raisons) << c.diagnostic;
  // Numbers from 1, a freed number taken again; read by date, then week.
  TAffichageDetailExportVerdane t;
  TypeAffichageDetailExportVerdane l;
  l.date = 10, l.premiereSemaine = 2;
  EXPECT_EQ(t.Ajouter(l), 1u);
  l.date = 5;
  EXPECT_EQ(t.Ajouter(l), 2u);
  l.date = 10, l.premiereSemaine = 1;
  EXPECT_EQ(t.Ajouter(l), 3u);
  t.Supprimer(2);
  l.date = 1;
  EXPECT_EQ(t.Ajouter(l), 2u);
  ASSERT_EQ(t.Nombre(), 3u);
  EXPECT_EQ(t.Numero(0), 2u);
  EXPECT_EQ(t.Numero(1), 3u);
  EXPECT_EQ(t.Numero(2), 1u);
}

}  // namespace
}  // namespace vt
