// "Cours → Nouveau cours..." driven with the mouse and the keys on the
// program: the number of mobile sessions typed is the number the planner
// sees and gets, a number the window cannot take is refused with its
// reason, and the window opens filled from the teacher the planner chose.

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <algorithm>
#include <map>
#include <set>

#include "base/parametres/ParametresConfiguration.h"
#include "data/matieres/SupMatiere.h"
#include "data/personnalisation/SupRelationRessourceMatiere.h"
#include "database/xi/Xi.h"
#include "domain/fiche/FicheCours.h"
#include "domain/suivicfa/SuiviHebdomadaireCFA.h"
#include "screens/courses/creation/ChoixRessources.h"
#include "screens/courses/creation/FicheCreation.h"
#include "screens/courses/creation/ReglesCreation.h"
#include "screens/selection/FicheSelection.h"
#include "tests/app/TextesPeints.h"
#include "ui/lists/multi/MultiListes.h"
#include "tests/AttenteQt.h"
#include "tests/app/ListeProfesseursEssai.h"
#include "tests/ui/toolkit/legacy/Reponses.h"
#include "ui/toolkit/weeks/EditeurSemaines.h"

namespace vt::essai {
namespace {

class NouveauCoursALaSouris : public ListeProfesseurs {
 protected:
  static void CliquerDans(QWidget* fiche, QWidget* w, QPoint p = {}) {
    QTest::mouseClick(fiche->windowHandle(), Qt::LeftButton, {}, w->mapTo(fiche, p.isNull() ? w->rect().center() : p));
    QApplication::processEvents();
  }
  // The window opened from the menu, `pendant` run in it, then Annuler.
  void DansLaFenetre(const std::function<void(TFicheCreation*)>& pendant) {
    TRepondeur repondeur({[&](QWidget* w) {
      auto* fiche = qobject_cast<TFicheCreation*>(w);
      ASSERT_NE(fiche, nullptr) << w->metaObject()->className();
      pendant(fiche);
      if (TFicheCreation::Instance()) CliquerDans(fiche, fiche->BoutonAnnuler());
    }});
    Choisir(ecran_, "Cours", "Nouveau cours...");
    VT_ATTENDRE_VRAI(repondeur.Fini() && !TFicheCreation::Instance(), 30000);
  }
  // The window opened from the menu, the adding row of a category clicked,
  // `choix` run in the picker that opens, then the picker and the window
  // each left by their Annuler.
  void DansLeChoix(uint8_t categorie, const std::function<void(TFicheSelection*)>& choix) {
    auto annuler = [](QWidget* w) {
      ASSERT_NE(w, nullptr);
      auto* fiche = qobject_cast<TFicheCreation*>(w);
      ASSERT_NE(fiche, nullptr) << w->metaObject()->className();
      CliquerDans(fiche, fiche->BoutonAnnuler());
    };
    TRepondeur repondeur({[categorie](QWidget* w) {
                            auto* fiche = qobject_cast<TFicheCreation*>(w);
                            ASSERT_NE(fiche, nullptr) << w->metaObject()->className();
                            // Clicked once this answer has returned: the picker's loop runs under it.
                            TKvdStringList* l = fiche->Liste(categorie)->Liste();
                            const QPoint ligne = l->viewport()->mapTo(fiche, l->RectangleCellule(0, 0).center());
                            QTimer::singleShot(0, fiche, [fiche, ligne] {
                              QTest::mouseClick(fiche->windowHandle(), Qt::LeftButton, {}, ligne);
                            });
                          },
                          [&choix](QWidget* w) {
                            auto* picker = qobject_cast<TFicheSelection*>(w);
                            ASSERT_NE(picker, nullptr) << w->metaObject()->className();
                            choix(picker);
                            CliquerDans(picker, picker->BoutonAnnuler());
                          },
                          annuler});
    Choisir(ecran_, "Cours", "Nouveau cours...");
    VT_ATTENDRE_VRAI(repondeur.Fini() && !TFicheCreation::Instance(), 30000);
  }
  // The first subject of a teacher's subject list, 0 when he has none.
  static uint32_t PremiereMatiere(uint32_t professeur) {
    uint32_t matiere = 0;
    ParcourirMatieresDeLaRessource(TypeGenreRessource::Professeur, professeur, [&] {
      matiere = XiArticleCourant(XiMatiere);
      return true;
    });
    return matiere;
  }
};

// With "Séances mobiles": a click in the number of sessions then digits
// typed give that number, whatever it was and wherever the click fell; a
// number above the potential weeks, or none at all, is refused with words
// and the number stays as it was. With "Séances cumulables" the bound is
// 999, and a number above it is refused with it.
TEST_F(NouveauCoursALaSouris, NombreDeSeancesTapeOuRefuseAvecSaRaison) {
  Programme programme(QSize(1024, 768));
  ASSERT_NE(Ouvrir(programme), nullptr);
  const uint32_t avant = XiNombre(XiCours);
  struct Cas {
    const char* tape;
    bool refuse;
  };
  std::vector<std::string> vus;
  std::vector<uint32_t> seances;
  uint32_t potentielles = 0;
  DansLaFenetre([&](TFicheCreation* fiche) {
    CliquerDans(fiche, fiche->MobilesFixe(), QPoint(6, fiche->MobilesFixe()->height() / 2));
    Attendre();
    TQLSkinCustomDomaine* champ = fiche->Editeur(RangCours);
    ASSERT_NE(champ, nullptr);
    ASSERT_TRUE(champ->ChampValeur()->isVisible());
    potentielles = FicheCreation().NombreSemaines;
    ASSERT_GE(potentielles, 3u);
    const std::string trop = std::to_string(potentielles + 1);
    for (const Cas& c : {Cas{"2", false}, Cas{"3", false}, Cas{trop.c_str(), true}, Cas{"0", true}}) {
      messages.clear();
      // Near the field's right end, where the cursor would land after the digits.
      QLineEdit* l = champ->ChampValeur();
      CliquerDans(fiche, l, QPoint(l->width() - 3, l->height() / 2));
      for (const char* t = c.tape; *t; ++t) QTest::keyClick(fiche->windowHandle(), *t);
      QTest::keyClick(fiche->windowHandle(), Qt::Key_Return);
      Attendre();
      seances.push_back(FicheCreation().NombreSemaines);
      vus.push_back(messages.empty() ? std::string() : messages.front());
    }
    // Cumulable sessions go past the potential weeks, up to 999, unalerted.
    CliquerDans(fiche, fiche->PlaceVariable(), QPoint(6, fiche->PlaceVariable()->height() / 2));
    CliquerDans(fiche, fiche->Cumulables(), QPoint(6, fiche->Cumulables()->height() / 2));
    Attendre();
    champ = fiche->Editeur(RangCours);
    ASSERT_NE(champ, nullptr);
    ASSERT_EQ(fiche->Proprietes().Mobilite, 2);
    for (const char* tape : {"60", "1000"}) {
      messages.clear();
      CliquerDans(fiche, champ->ChampValeur());
      for (const char* t = tape; *t; ++t) QTest::keyClick(fiche->windowHandle(), *t);
      QTest::keyClick(fiche->windowHandle(), Qt::Key_Return);
      Attendre();
      seances.push_back(FicheCreation().NombreSemaines);
      vus.push_back(messages.empty() ? std::string() : messages.front());
    }
  });
  ASSERT_EQ(seances.size(), 6u);
  EXPECT_EQ(seances[0], 2u) << "the digit went in beside the former number";
  EXPECT_EQ(seances[1], 3u);
  EXPECT_TRUE(vus[0].empty() && vus[1].empty()) << vus[0] << vus[1];
  EXPECT_EQ(seances[2], 3u) << "a number above the potential weeks was taken";
  EXPECT_NE(vus[2].find(ecrcreat::EcrCreatAlerte1.Texte()), std::string::npos) << "refused without words: " << vus[2];
  EXPECT_EQ(seances[3], 3u);
  EXPECT_FALSE(vus[3].empty()) << "no session refused without words";
  EXPECT_EQ(seances[4], 60u);
  EXPECT_TRUE(vus[4].empty()) << vus[4];
  EXPECT_EQ(seances[5], 60u);
  EXPECT_NE(vus[5].find("999"), std::string::npos) << "refused without its bound: " << vus[5];
  EXPECT_EQ(XiNombre(XiCours), avant) << "Annuler created a course";
  ecran_->close();
}

// One teacher selected in the list: the new course starts with him, as
// its current row, and with the subject he teaches, not the first subject
// of the base. Two teachers: both, and no subject chosen for the planner.
TEST_F(NouveauCoursALaSouris, PreRempliDuProfesseurEtDeSaMatiere) {
  Programme programme(QSize(1024, 768));
  ASSERT_NE(Ouvrir(programme), nullptr);
  const TCardinalDynArray profs = Professeurs();
  ASSERT_FALSE(profs.empty());
  const uint32_t professeur = profs.front();
  // The last subject of the base, the one he teaches.
  uint32_t enseignee = 0;
  for (uint32_t rang = 1; rang <= XiNombre(XiMatiere); ++rang) {
    const uint32_t n = XiArticleDeRang(XiMatiere, rang, 0);
    if (XiLire(XiMatiere, n) && !MatiereCourante().Libelle.Texte().empty()) enseignee = n;
  }
  ASSERT_NE(enseignee, 0u);
  ASSERT_TRUE(AjouterMatiereAuxRessources({professeur}, enseignee, TypeGenreRessource::Professeur));
  ASSERT_EQ(PremiereMatiere(professeur), enseignee);
  CliquerProfesseur(professeur);
  Attendre();
  uint32_t matiere = 0, courante = 0;
  DansLaFenetre([&](TFicheCreation* fiche) {
    matiere = FicheCreation().Matiere();
    courante = fiche->RubriqueCourante() ? fiche->RubriqueCourante()->Element : 0;
  });
  EXPECT_EQ(courante, professeur);
  EXPECT_EQ(matiere, enseignee);

  ASSERT_GE(profs.size(), 2u);
  CliquerProfesseur(profs[1], Qt::ControlModifier);
  Attendre();
  std::set<uint32_t> dansLaFiche;
  DansLaFenetre([&](TFicheCreation*) {
    matiere = FicheCreation().Matiere();
    for (TRubrique* r : FicheCreation().ListeRubriquesDeCategorie(GenreVersCategorie(uint8_t(TypeGenreRessource::Professeur))))
      if (r->Element) dansLaFiche.insert(r->Element);
  });
  EXPECT_EQ(dansLaFiche, (std::set<uint32_t>{professeur, profs[1]}));
  EXPECT_EQ(matiere, 0u);
  ecran_->close();
}

// The subject picker of "+ Matières" groups the subjects by initial: a name
// that begins with an accented letter is under its plain letter, with the
// names that begin with it, not under "Autres".
TEST_F(NouveauCoursALaSouris, UneInitialeAccentueeEstRangeeSousSaLettre) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  ASSERT_TRUE(CreerMatiere("ECO", "\xC3\x89" "conomie"));
  const uint32_t economie = XiArticleCourant(XiMatiere);
  ASSERT_TRUE(CreerMatiere("ESP", "Espagnol"));
  const uint32_t espagnol = XiArticleCourant(XiMatiere);
  std::map<uint32_t, int64_t> groupes;
  std::vector<int64_t> rubriques;
  DansLeChoix(CategorieMatiere, [&](TFicheSelection* choix) {
    for (int32_t r = 0; r < choix->Lignes().Nombre(); ++r)
      if (const TLigneSelection* x = choix->Lignes().Ligne(r)) {
        if (x->EstRubrique) rubriques.push_back(x->Cle / EtendueRubrique);
        else groupes[x->Numero] = x->Cle / EtendueRubrique;
      }
    GarderCapture(choix->grab(), "matieres-par-initiale.png");
  });
  const int64_t e = RubriqueLettreMatiere("E");
  EXPECT_EQ(groupes[economie], e);
  EXPECT_EQ(groupes[espagnol], e);
  EXPECT_NE(std::find(rubriques.begin(), rubriques.end(), e), rubriques.end());
  EXPECT_EQ(std::find(rubriques.begin(), rubriques.end(), 0), rubriques.end()) << "a heading \"Autres\"";
  ecran_->close();
}

// The TD picker of "+ TD": a diploma unfolded shows its partition by name
// over its TD. The partition's row was drawn as a resource of the
// partition's number: no name, and another's hours.
TEST_F(NouveauCoursALaSouris, LaPartitionDuChoixDesTDPorteSonNom) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  TCardinalDynArray tds;
  const uint32_t diplome = PremierDiplomeAvecTD(tds);
  ASSERT_NE(diplome, 0u);
  QStringList peints;
  bool partition = false;
  DansLeChoix(GenreVersCategorie(uint8_t(TypeGenreRessource::TD)), [&](TFicheSelection* choix) {
    const int32_t rang = choix->Lignes().RangDeNumero(diplome);
    ASSERT_GE(rang, 0) << "the diploma is listed";
    TKvdStringList* l = choix->ListeSelection()->Liste();
    CliquerDans(choix, l->viewport(), l->RectangleCellule(0, l->FixedRows() + rang).center());
    for (int32_t r = 0; r < choix->Lignes().NombreLignesVisibles(); ++r)
      if (const TLigneSelection* x = choix->Lignes().Ligne(r); x && x->EstPartition) partition = true;
    l->viewport()->repaint();
    for (const TTextePeint& t : TEnregistreurTextes::De(l->viewport())) peints << t.Texte.trimmed();
    GarderCapture(choix->grab(), "td-partition.png");
  });
  ASSERT_TRUE(partition) << "the diploma unfolded shows its partition";
  EXPECT_TRUE(peints.contains("Groupes")) << peints.join(" | ").toStdString();
  ecran_->close();
}

// In an apprenticeship centre's base the teachers' picker of a new course
// gives each teacher's yearly T1 under "T1 annuel", with no year or period
// to choose, each figure whole in its column. It showed the occupation,
// "30h00/2600h0" cut short, under a choice button.
TEST_F(NouveauCoursALaSouris, LeChoixDesEnseignantsDUnCentreDonneLeurT1Annuel) {
  Programme programme(QSize(1024, 768));
  ASSERT_NE(Ouvrir(programme), nullptr);
  TParametresConfiguration* configuration = ParametresConfigurationDe(BaseCourante());
  ASSERT_NE(configuration, nullptr);
  configuration->ModifierActivationCFA(true);
  ASSERT_TRUE(SuiviCFAActif());
  // Each teacher's yearly T1 as the centre's follow-up gives it.
  std::map<uint32_t, QString> attendus;
  for (uint32_t professeur : Professeurs()) {
    ASSERT_TRUE(XiLire(XiRessource, professeur));
    ASSERT_TRUE(CalculerSuiviHebdomadaireCFA(true));
    attendus[professeur] = QString::fromStdString(TexteMinutesCFA(SuiviCFA().totalAnnuelT1));
  }
  ASSERT_FALSE(attendus.empty());
  QString titre;
  bool bouton = true;
  std::vector<std::string> fautes;
  size_t vus = 0;
  DansLeChoix(GenreVersCategorie(uint8_t(TypeGenreRessource::Professeur)), [&](TFicheSelection* choix) {
    TQLSkinListe* s = choix->ListeSelection();
    TKvdStringList* l = s->Liste();
    const int32_t x = s->PositionAffichageColonne(s->IndiceColonne("2")) - 1;
    ASSERT_GE(x, 0) << "the hours column";
    l->viewport()->repaint();
    const auto peints = TEnregistreurTextes::De(l->viewport());
    auto dans = [&](const QRect& cellule) {
      std::vector<TTextePeint> t;
      for (const TTextePeint& p : peints)
        if (cellule.contains(p.Position.toPoint() + QPoint(0, -2))) t.push_back(p);
      return t;
    };
    const QRect entete = l->RectangleCellule(x, 0);
    for (const TTextePeint& p : dans(entete)) titre += p.Texte;
    for (int32_t r = 0; r < choix->Lignes().NombreLignesVisibles(); ++r) {
      const TLigneSelection* ligne = choix->Lignes().Ligne(r);
      if (!ligne || ligne->EstRubrique || !attendus.count(ligne->Numero)) continue;
      const QRect cellule = l->RectangleCellule(x, l->FixedRows() + r);
      if (cellule.isEmpty()) continue;
      const auto textes = dans(cellule);
      ++vus;
      if (textes.empty() || textes.front().Texte != attendus[ligne->Numero])
        fautes.push_back("row " + std::to_string(r) + ": " + (textes.empty() ? "" : textes.front().Texte.toStdString()));
      for (const TTextePeint& t : textes)
        if (t.Position.x() + t.Largeur > cellule.right() + 1) fautes.push_back("cut: " + t.Texte.toStdString());
    }
    auto* b = choix->findChild<QWidget*>("BtnChoixOccupation");
    bouton = b && b->isVisible();
    GarderCapture(choix->grab(), "choix-enseignants-cfa.png");
  });
  EXPECT_EQ(titre.trimmed().toStdString(), ecrcreat::EcrLibreT1Annuel.Texte());
  EXPECT_FALSE(bouton) << "a year or period button";
  EXPECT_GT(vus, 0u) << "no teacher row shown";
  EXPECT_TRUE(fautes.empty()) << fautes.front();
  ecran_->close();
}

}  // namespace
}  // namespace vt::essai
