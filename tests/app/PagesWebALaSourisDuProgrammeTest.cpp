// The supervision of the published timetables driven with the mouse: the
// teachers' timetables published from "Création des pages Web", then
// "Supervision des pages Web" opened from the "Fichier" menu, its rows
// clicked where they are drawn and its buttons clicked. A timetable whose
// grid file cannot be deleted, has gone since the list was read or no
// longer reads, is named to the planner; the others of the same click are
// done, and so when the click converts a site of an older version. In
// "Dossier de publication...", a root page renamed onto a page already
// there is refused with its reason, the planner's page and the root kept;
// a site copied to another folder names the files it could not write
// there. The publication window's captions read whole.
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <QCheckBox>
#include <QScopeGuard>
#include <fstream>
#include <iterator>

#include "printing/dialogs/ChoixDonneesGrille.h"
#include "printing/dialogs/FicheImpressionEmploi.h"
#include "publishing/rules/DossierSite.h"
#include "publishing/rules/NomsSite.h"
#include "publishing/site/CiblePublication.h"
#include "publishing/site/FicheHTML.h"
#include "publishing/site/PagesWeb.h"
#include "publishing/site/RepertoireDestination.h"
#include "foundation/text/Format.h"
#include "services/contrats/ServiceVT_ParametresBase.h"
#include "tests/app/ListeProfesseursEssai.h"
#include "tests/app/TextesPeints.h"
#include "tests/ui/toolkit/legacy/Reponses.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/skin/FlatBoutonImage.h"
#include "ui/toolkit/skin/SkinBouton.h"

namespace vt::essai {
namespace {

namespace fs = std::filesystem;

class PagesWebALaSourisDuProgramme : public ListeProfesseurs {
 protected:
  // Every teacher's timetable published from the menu, the supervision that
  // follows the publication closed.
  void Publier() {
    // The teachers' tab in front: the session opens on the tab last left,
    // and the publication takes the kind of the tab in front.
    ASSERT_TRUE(ecran_->AfficherParNom("PRINCIPAL.PROFESSEURS.LISTE"));
    Attendre();
    ServiceParametresConfiguration()->ModifierFichierRacineHTML(Chemin("site/index.htm"));
    TRepondeur repondeur({[](QWidget* w) {
                            auto* f = qobject_cast<TFicheImpressionEmploi*>(w);
                            ASSERT_NE(f, nullptr);
                            QTest::mouseClick(f->CadreDonnees()->RadioButton(2), Qt::LeftButton);
                            QTest::mouseClick(f->ButtonImprimer(), Qt::LeftButton);
                          },
                          [](QWidget* w) {
                            if (auto* f = qobject_cast<TFicheHTML*>(w)) f->reject();
                          }});
    Choisir(ecran_, "CmdCreationPagesWeb");
    VT_ATTENDRE_VRAI(repondeur.Fini() && !QApplication::activeModalWidget(), 30000);
    messages.clear();
  }
  // The published root page made to say it was written by version 5.0, so
  // that the next regeneration converts the whole site first.
  static void DireLeSiteDUneVersionAncienne(const std::string& index) {
    std::string page;
    {
      std::ifstream lu(index, std::ios::binary);
      page.assign(std::istreambuf_iterator<char>(lu), {});
    }
    const std::string meta = "name=\"versionvt\" content=\"";
    const size_t debut = page.find(meta);
    ASSERT_NE(debut, std::string::npos);
    const size_t valeur = debut + meta.size();
    page.replace(valeur, page.find('"', valeur) - valeur, "5.0");
    std::ofstream(index, std::ios::binary | std::ios::trunc) << page;
  }
  // A click at that point of a widget of the supervision, sent to its
  // window as a planner's mouse.
  static void CliquerDans(TFicheHTML* f, const QWidget* w, QPoint p, Qt::KeyboardModifiers touches = {}) {
    QTest::mouseClick(f->windowHandle(), Qt::LeftButton, touches, w->mapTo(f, p));
    Attendre();
  }
  static void CliquerLigne(TFicheHTML* f, int rang, Qt::KeyboardModifiers touches = {}) {
    TKvdStringList* k = f->Liste()->Liste();
    CliquerDans(f, k->viewport(), k->RectangleCellule(1, k->FixedRows() + rang - 1).center(), touches);
  }
  // The supervision opens on the kind of the last timetable shown, which an
  // earlier session may have left on another kind: the teachers' tab clicked.
  static void ChoisirEnseignants(TFicheHTML* f) {
    QTabBar* onglets = f->Onglets();
    CliquerDans(f, onglets, onglets->tabRect(0).center());
  }
  static void CliquerBouton(TFicheHTML* f, QWidget* bouton) { CliquerDans(f, bouton, bouton->rect().center()); }
  static const TypeFichierWeb& Rangee(TFicheHTML* f, int rang) { return f->Index()[f->Lignes()[size_t(rang - 1)]]; }
  std::string Grille(const TypeFichierWeb& r) const { return Chemin("site/enseignants/" + r.nom + ".xml"); }
  static std::string Libelle(const TypeFichierWeb& r) {
    return ParametresFicheHTMLDeLaBase().source.libelle(r.genre, r.ressource).value_or("");
  }
  // The message that begins with that text, empty when none.
  std::string Message(const std::string& debut) const {
    for (const std::string& m : messages)
      if (m.rfind(debut, 0) == 0) return m;
    return {};
  }
};

// Two rows chosen (the second with Ctrl) and deleted, the first one's grid
// file held by a folder in its place: the second is gone, the first is
// named as left, not the second.
TEST_F(PagesWebALaSourisDuProgramme, UneSuppressionManqueeEstDite) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  ASSERT_NO_FATAL_FAILURE(Publier());
  std::string reste, parti, libelleReste, libelleParti;
  TRepondeur repondeur({[&](QWidget* w) {
    auto* f = qobject_cast<TFicheHTML*>(w);
    ASSERT_NE(f, nullptr);
    ChoisirEnseignants(f);
    ASSERT_GE(f->Lignes().size(), 2u);
    reste = Grille(Rangee(f, 1));
    parti = Grille(Rangee(f, 2));
    libelleReste = Libelle(Rangee(f, 1));
    libelleParti = Libelle(Rangee(f, 2));
    fs::remove(reste);
    fs::create_directories(reste + "/occupe");
    CliquerLigne(f, 1);
    CliquerLigne(f, 2, Qt::ControlModifier);
    ASSERT_TRUE(f->BtnSupprimerSelection()->isEnabled());
    CliquerBouton(f, f->BtnSupprimerSelection());
    VT_ATTENDRE_VRAI(!Message(EcrWebSuppressionsImpossibles.Texte()).empty(), 10000);
    Attendre();
    f->reject();
  }});
  Choisir(ecran_, "CmdSupervisionPagesWeb");
  VT_ATTENDRE_VRAI(repondeur.Fini() && !QApplication::activeModalWidget(), 30000);
  ASSERT_FALSE(libelleReste.empty());
  EXPECT_FALSE(fs::exists(parti));
  EXPECT_TRUE(fs::exists(reste + "/occupe"));
  const std::string dit = Message(EcrWebSuppressionsImpossibles.Texte());
  EXPECT_NE(dit.find(libelleReste), std::string::npos) << dit;
  if (libelleParti != libelleReste) {
    EXPECT_EQ(dit.find(libelleParti), std::string::npos) << dit;
  }
  ecran_->close();
}

// A row whose grid file went after the list was read, regenerated with
// another: the gone one is named, the other regenerated without a word.
TEST_F(PagesWebALaSourisDuProgramme, UneRegenerationDunFichierDisparuEstDite) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  ASSERT_NO_FATAL_FAILURE(Publier());
  std::string disparu, garde, libelleDisparu, libelleGarde;
  TRepondeur repondeur({[&](QWidget* w) {
    auto* f = qobject_cast<TFicheHTML*>(w);
    ASSERT_NE(f, nullptr);
    ChoisirEnseignants(f);
    ASSERT_GE(f->Lignes().size(), 2u);
    disparu = Grille(Rangee(f, 1));
    garde = Grille(Rangee(f, 2));
    libelleDisparu = Libelle(Rangee(f, 1));
    libelleGarde = Libelle(Rangee(f, 2));
    ASSERT_TRUE(fs::remove(disparu));
    CliquerLigne(f, 1);
    CliquerLigne(f, 2, Qt::ControlModifier);
    ASSERT_TRUE(f->BtnGenererSelection()->isEnabled());
    CliquerBouton(f, f->BtnGenererSelection());
    VT_ATTENDRE_VRAI(!Message(EcrWebGrillesDisparues.Texte()).empty(), 20000);
    Attendre();
    f->reject();
  }});
  Choisir(ecran_, "CmdSupervisionPagesWeb");
  VT_ATTENDRE_VRAI(repondeur.Fini() && !QApplication::activeModalWidget(), 30000);
  ASSERT_FALSE(libelleDisparu.empty());
  EXPECT_TRUE(fs::exists(garde));
  const std::string dit = Message(EcrWebGrillesDisparues.Texte());
  EXPECT_NE(dit.find(libelleDisparu), std::string::npos) << dit;
  if (libelleGarde != libelleDisparu) {
    EXPECT_EQ(dit.find(libelleGarde), std::string::npos) << dit;
  }
  ecran_->close();
}

// A row whose grid file no longer reads, regenerated with another: the
// unreadable one is named with its cause, the other printed again (its grid
// file rewritten) and not named.
TEST_F(PagesWebALaSourisDuProgramme, UneRegenerationDunFichierIllisibleEstDite) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  ASSERT_NO_FATAL_FAILURE(Publier());
  std::string illisible, garde, libelleIllisible, libelleGarde;
  const std::string absent = NomFichierWeb(TypeGenreRessource::Professeur, 999999, 'S', 0xF);
  const auto autrefois = fs::file_time_type::clock::now() - std::chrono::hours(24 * 30);
  TRepondeur repondeur({[&](QWidget* w) {
    auto* f = qobject_cast<TFicheHTML*>(w);
    ASSERT_NE(f, nullptr);
    ChoisirEnseignants(f);
    ASSERT_GE(f->Lignes().size(), 2u);
    illisible = Grille(Rangee(f, 1));
    garde = Grille(Rangee(f, 2));
    libelleIllisible = Libelle(Rangee(f, 1));
    libelleGarde = Libelle(Rangee(f, 2));
    std::ofstream(illisible, std::ios::trunc) << "pas une grille";
    fs::last_write_time(garde, autrefois);
    CliquerLigne(f, 1);
    CliquerLigne(f, 2, Qt::ControlModifier);
    ASSERT_TRUE(f->BtnGenererSelection()->isEnabled());
    CliquerBouton(f, f->BtnGenererSelection());
    VT_ATTENDRE_VRAI(!Message(EcrWebGrillesIllisibles.Texte()).empty(), 20000);
    Attendre();
    f->reject();
  }});
  Choisir(ecran_, "CmdSupervisionPagesWeb");
  VT_ATTENDRE_VRAI(repondeur.Fini() && !QApplication::activeModalWidget(), 30000);
  ASSERT_FALSE(libelleIllisible.empty());
  EXPECT_GT(fs::last_write_time(garde), autrefois) << "the other one is printed again";
  const std::string dit = Message(EcrWebGrillesIllisibles.Texte());
  EXPECT_NE(dit.find(libelleIllisible), std::string::npos) << dit;
  if (libelleGarde != libelleIllisible) {
    EXPECT_EQ(dit.find(libelleGarde), std::string::npos) << dit;
  }
  EXPECT_TRUE(Message(EcrWebGrillesDisparues.Texte()).empty()) << "the file is there, it does not read";
  ecran_->close();
}

// A site left by an older version (its root page says 5.0) with a grid file
// that no longer reads and one of a teacher no longer in the base:
// "Régénérer" converts the whole site first, and the timetables it could not
// print again are named with their causes; the other is printed again and
// not named.
TEST_F(PagesWebALaSourisDuProgramme, UneConversionDuSiteNommeLesFichiersNonRegeneres) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  ASSERT_NO_FATAL_FAILURE(Publier());
  const std::string index = Chemin("site/index.htm");
  ASSERT_NO_FATAL_FAILURE(DireLeSiteDUneVersionAncienne(index));
  std::string illisible, garde, libelleIllisible, libelleGarde;
  const std::string absent = NomFichierWeb(TypeGenreRessource::Professeur, 999999, 'S', 0xF);
  const auto autrefois = fs::file_time_type::clock::now() - std::chrono::hours(24 * 30);
  TRepondeur repondeur({[&](QWidget* w) {
    auto* f = qobject_cast<TFicheHTML*>(w);
    ASSERT_NE(f, nullptr);
    ChoisirEnseignants(f);
    ASSERT_GE(f->Lignes().size(), 2u);
    illisible = Grille(Rangee(f, 1));
    garde = Grille(Rangee(f, 2));
    libelleIllisible = Libelle(Rangee(f, 1));
    libelleGarde = Libelle(Rangee(f, 2));
    std::ofstream(illisible, std::ios::trunc) << "pas une grille";
    fs::copy_file(garde, Chemin("site/enseignants/" + absent + ".xml"));
    fs::last_write_time(garde, autrefois);
    CliquerLigne(f, 2);
    ASSERT_TRUE(f->BtnGenererSelection()->isEnabled());
    CliquerBouton(f, f->BtnGenererSelection());
    VT_ATTENDRE_VRAI(!Message(EcrWebRessourcesDisparues.Texte()).empty(), 20000);
    Attendre();
    f->reject();
  }});
  Choisir(ecran_, "CmdSupervisionPagesWeb");
  VT_ATTENDRE_VRAI(repondeur.Fini() && !QApplication::activeModalWidget(), 30000);
  ASSERT_FALSE(libelleIllisible.empty());
  EXPECT_GT(fs::last_write_time(garde), autrefois) << "the other one is printed again";
  const std::string dit = Message(EcrWebGrillesIllisibles.Texte());
  EXPECT_NE(dit.find(libelleIllisible), std::string::npos) << dit;
  if (libelleGarde != libelleIllisible) {
    EXPECT_EQ(dit.find(libelleGarde), std::string::npos) << dit;
  }
  EXPECT_EQ(Message(EcrWebRessourcesDisparues.Texte()), EcrWebRessourcesDisparues.Texte() + "\n" + absent);
  EXPECT_FALSE(VersionObsolete(LireVersionPages(index).value_or(""))) << "the site is converted";
  ecran_->close();
}

// A site left by an older version whose conversion cannot write a
// timetable's image (a folder holds its place, as a full disk would refuse
// it): "Régénérer" tells the print error and still names the timetable it
// could not print again before it.
TEST_F(PagesWebALaSourisDuProgramme, UneConversionArreteeParUneErreurEstDite) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  ASSERT_NO_FATAL_FAILURE(Publier());
  const std::string index = Chemin("site/index.htm");
  ASSERT_NO_FATAL_FAILURE(DireLeSiteDUneVersionAncienne(index));
  // In name order the first grid file no longer reads and the last one's
  // images cannot be written.
  std::vector<fs::path> grilles;
  for (const auto& e : fs::directory_iterator(Chemin("site/enseignants")))
    if (e.path().extension() == ".xml") grilles.push_back(e.path());
  std::sort(grilles.begin(), grilles.end());
  ASSERT_GE(grilles.size(), 2u);
  const std::string prefixe = grilles.back().stem().string().substr(0, 11);
  std::vector<fs::path> images;
  for (const auto& e : fs::directory_iterator(Chemin("site/enseignants")))
    if (e.path().extension() == ".png" && e.path().stem().string().rfind(prefixe, 0) == 0) images.push_back(e.path());
  ASSERT_FALSE(images.empty());
  for (const fs::path& image : images) {
    fs::remove(image);
    fs::create_directories(image / "plein");
  }
  std::string libelleIllisible;
  TRepondeur repondeur({[&](QWidget* w) {
    auto* f = qobject_cast<TFicheHTML*>(w);
    ASSERT_NE(f, nullptr);
    ChoisirEnseignants(f);
    ASSERT_GE(f->Lignes().size(), 2u);
    for (size_t r = 1; r <= f->Lignes().size(); ++r)
      if (Grille(Rangee(f, int(r))) == grilles.front().string()) libelleIllisible = Libelle(Rangee(f, int(r)));
    std::ofstream(grilles.front(), std::ios::trunc) << "pas une grille";
    CliquerLigne(f, 1);
    ASSERT_TRUE(f->BtnGenererSelection()->isEnabled());
    CliquerBouton(f, f->BtnGenererSelection());
    VT_ATTENDRE_VRAI(!Message(EcrWebGrillesIllisibles.Texte()).empty(), 20000);
    Attendre();
    f->reject();
  }});
  Choisir(ecran_, "CmdSupervisionPagesWeb");
  VT_ATTENDRE_VRAI(repondeur.Fini() && !QApplication::activeModalWidget(), 30000);
  ASSERT_FALSE(libelleIllisible.empty());
  const std::string dit = Message(EcrWebGrillesIllisibles.Texte());
  EXPECT_NE(dit.find(libelleIllisible), std::string::npos) << dit;
  // The file's path and the system's cause are the error's own.
  const std::string texte = SupGestImpHtmlEcritureImpossible_SS.Texte();
  const std::string debutErreur = texte.substr(0, texte.find("%s"));
  bool erreurDite = false;
  for (const std::string& m : messages)
    erreurDite |= m.rfind(debutErreur, 0) == 0 && m.find(prefixe) != std::string::npos;
  EXPECT_TRUE(erreurDite) << "the print error is told";
  ecran_->close();
}

// The root page renamed in its folder to the name of a page the planner
// keeps there: refused and said, nothing renamed, the configuration kept.
TEST_F(PagesWebALaSourisDuProgramme, UnRenommageSurUnePageExistanteEstRefuse) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  const std::string index = Chemin("site/index.htm"), accueil = Chemin("site/accueil.htm");
  fs::create_directories(Chemin("site"));
  std::ofstream(index) << "racine";
  std::ofstream(accueil) << "page du planificateur";
  ServiceParametresConfiguration()->ModifierFichierRacineHTML(index);
  const TFicheRepertoireDestination::TDialogues avant = TFicheRepertoireDestination::Dialogues();
  // The save dialog answers with the planner's page.
  TFicheRepertoireDestination::Dialogues().ChoisirFichier = [&](const std::string&, std::string& choisi) {
    choisi = accueil;
    return true;
  };
  QString montree;
  TRepondeur repondeur({[&](QWidget* w) {
    auto* f = qobject_cast<TFicheRepertoireDestination*>(w);
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->BtnModifier()->isEnabled());
    QTest::mouseClick(f->windowHandle(), Qt::LeftButton, {},
                      f->BtnModifier()->mapTo(f, f->BtnModifier()->rect().center()));
    Attendre();
    montree = f->LabelRacine()->text();
    f->reject();
  }});
  Choisir(ecran_, "CmdDossierPublication");
  VT_ATTENDRE_VRAI(repondeur.Fini() && !QApplication::activeModalWidget(), 20000);
  TFicheRepertoireDestination::Dialogues() = avant;
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], Format(EcrRepDestRenommageImpossible_SS.Texte(), {index, accueil}));
  EXPECT_EQ(montree, "index.htm");
  EXPECT_EQ(CheminIndexSite(), index);
  EXPECT_TRUE(fs::exists(index));
  std::ifstream lu(accueil);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(lu), {}), "page du planificateur");
  ecran_->close();
}

// The published site moved to another folder where its teachers' page
// cannot be written (a folder holds its name): the copy asked for goes on
// with the other files and that page is named; the new folder is the
// root's, as chosen.
TEST_F(PagesWebALaSourisDuProgramme, UneCopieIncompleteDuSiteEstDite) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  ASSERT_NO_FATAL_FAILURE(Publier());
  ASSERT_TRUE(fs::exists(Chemin("site/enseignants.htm")));
  const std::string nouvelle = Chemin("ailleurs/index.htm"), occupee = Chemin("ailleurs/enseignants.htm");
  fs::create_directories(occupee + "/dedans");
  const TFicheRepertoireDestination::TDialogues avant = TFicheRepertoireDestination::Dialogues();
  TFicheRepertoireDestination::Dialogues().ChoisirFichier = [&](const std::string&, std::string& choisi) {
    choisi = nouvelle;
    return true;
  };
  TRepondeur repondeur({[&](QWidget* w) {
    auto* f = qobject_cast<TFicheRepertoireDestination*>(w);
    ASSERT_NE(f, nullptr);
    QTest::mouseClick(f->windowHandle(), Qt::LeftButton, {},
                      f->BtnModifier()->mapTo(f, f->BtnModifier()->rect().center()));
    VT_ATTENDRE_VRAI(!Message(EcrRepDestCopieIncomplete.Texte()).empty(), 10000);
    f->reject();
  }});
  Choisir(ecran_, "CmdDossierPublication");
  VT_ATTENDRE_VRAI(repondeur.Fini() && !QApplication::activeModalWidget(), 20000);
  TFicheRepertoireDestination::Dialogues() = avant;
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages[0], EcrParametrePreferenceDossierHTMLVoulezVousCopier.Texte()) << "asked first";
  const std::string dit = Message(EcrRepDestCopieIncomplete.Texte());
  EXPECT_NE(dit.find(occupee), std::string::npos) << dit;
  EXPECT_EQ(dit.find("_bandeau.js"), std::string::npos) << dit;
  EXPECT_TRUE(fs::is_regular_file(Chemin("ailleurs/_bandeau.js")));
  EXPECT_TRUE(fs::is_regular_file(nouvelle));
  EXPECT_EQ(CheminIndexSite(), nouvelle);
  ecran_->close();
}

// The publication window's box "Uniquement celles dont l'emploi du temps a
// été modifié depuis la dernière génération" reads whole: its caption takes
// lines inside its column. Before, it was cut at "... a été modifié d".
TEST_F(PagesWebALaSourisDuProgramme, LaCaseDesEmploisModifiesSeLitEntiere) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  ASSERT_TRUE(ecran_->AfficherParNom("PRINCIPAL.PROFESSEURS.LISTE"));
  Attendre();
  bool vue = false;
  TRepondeur repondeur({[&](QWidget* w) {
    auto* f = qobject_cast<TFicheImpressionEmploi*>(w);
    ASSERT_NE(f, nullptr);
    vue = true;
    const auto fermer = qScopeGuard([f] { f->reject(); });
    QCheckBox* boite = f->CheckBoxImpressionKVDModifie();
    ASSERT_TRUE(boite->isVisible());
    QString lu;
    for (const TTextePeint& t : TEnregistreurTextes::De(boite)) {
      lu += (lu.isEmpty() ? "" : " ") + t.Texte;
      EXPECT_GE(t.Position.x(), 0.0) << t.Texte.toStdString();
      EXPECT_LE(t.Position.x() + t.Largeur, boite->width() + 0.5) << t.Texte.toStdString();
      EXPECT_LE(t.Position.y(), boite->height()) << t.Texte.toStdString();
    }
    EXPECT_EQ(lu, QString::fromStdString(EcrImpressionEmploiSeulementModifies.Texte()));
    const QWidget* groupe = boite->parentWidget();
    EXPECT_LE(boite->geometry().right(), groupe->contentsRect().right());
  }});
  Choisir(ecran_, "CmdCreationPagesWeb");
  VT_ATTENDRE_VRAI(repondeur.Fini() && !QApplication::activeModalWidget(), 30000);
  EXPECT_TRUE(vue);
  ecran_->close();
}

}  // namespace
}  // namespace vt::essai
