// The in-place editors of the resource lists of the program, driven by
// double clicks and keys on a small base: each change goes to the record of
// the row edited, and a value refused is told with what is allowed.

#include "tests/app/ListeProfesseursEssai.h"
#include "tests/ui/toolkit/legacy/Reponses.h"

#include <QClipboard>
#include <QPointer>
#include <QTimer>
#include <QToolTip>

#include <algorithm>
#include <fstream>
#include <map>
#include <string>

#include "foundation/text/ChangementDeLangue.h"
#include "foundation/text/Textes.h"
#include "screens/planning/zoom/AffichageGrilleZoom.h"
#include "data/matieres/SupMatiere.h"
#include "screens/resources/lists/ListeSalle.h"
#include "screens/resources/rules/CellulesRessources.h"
#include "screens/resources/sheets/GroupeDeSalles.h"
#include "screens/selection/SelectionCoches.h"
#include "ui/lists/labels/LibellesRessources.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "services/traitements/TraitementsVT_Ressource.h"
#include "tests/Captures.h"

namespace vt {
namespace {

using essai::CelluleDe;
using essai::ListeProfesseurs;
using essai::Programme;

TypeRessourceXi Lire(uint32_t n) {
  TypeRessourceXi r{};
  TRessource::Lire(n, r);
  return r;
}

TCardinalDynArray Enseignants() {
  TCardinalDynArray profs;
  RessourcesDuGenreHorsDefaut(TypeGenreRessource::Professeur, profs);
  return profs;
}

bool Enseigne(uint32_t prof, uint32_t matiere) {
  const std::vector<uint32_t> m = MatieresDeLaRessource(prof);
  return std::find(m.begin(), m.end(), matiere) != m.end();
}

class EditeursListes : public ListeProfesseurs {
 protected:
  static void DoubleCliquer(TFicheListeRessource* liste, const QRect& cellule) {
    QTest::mouseDClick(liste->Liste()->Liste()->viewport(), Qt::LeftButton, {}, cellule.center());
  }
  // A resource's cell in a column, the list scrolled to it as its
  // horizontal bar does when the column lies past the list's right edge.
  static QRect CelluleMontree(TFicheListeRessource* liste, const char* colonne, uint32_t ressource) {
    QRect cellule = CelluleDe(liste, colonne, ressource);
    TQLSkinListe* l = liste->Liste();
    if (!cellule.isEmpty() || l->IndiceColonne(colonne) < 0) return cellule;
    l->Liste()->SetColonneGauche(l->PositionAffichageColonne(l->IndiceColonne(colonne)) - 1);
    Attendre(100);
    cellule = CelluleDe(liste, colonne, ressource);
    EXPECT_FALSE(cellule.isEmpty()) << colonne << " at " << l->PositionAffichageColonne(l->IndiceColonne(colonne))
                                    << ", left column " << l->Liste()->ColonneGauche() << ", list width "
                                    << l->Liste()->viewport()->width();
    return cellule;
  }
  // A cell double-clicked, each text typed in the entries it opens (the
  // entry left open after them escaped), the refusals' boxes answered.
  void Saisir(TFicheListeRessource* liste, const char* colonne, uint32_t ressource, QStringList textes) {
    const QRect cellule = CelluleMontree(liste, colonne, ressource);
    ASSERT_FALSE(cellule.isEmpty()) << colonne;
    essai::TEntreesEnLigne entrees;
    entrees.Repondre(std::move(textes));
    DoubleCliquer(liste, cellule);
    Attendre(500);
  }
  // The cell of the creation line in a column.
  static QRect CelluleCreation(TFicheListeRessource* liste, const char* colonne) {
    TQLSkinListe* l = liste->Liste();
    const int32_t x = l->PositionAffichageColonne(l->IndiceColonne(colonne)) - 1;
    return l->Liste()->RectangleCellule(x, l->Liste()->FixedRows() - 1);
  }
  // The room list of the rooms tab.
  TFicheListeSalle* OuvrirSalles() {
    if (!ecran_->AfficherParNom("PRINCIPAL.SALLES.LISTE")) return nullptr;
    Attendre();
    return dynamic_cast<TFicheListeSalle*>(AffichageListeCourant());
  }
};

// A teacher's code another teacher has, in any case, is refused in words and
// the cell keeps its code; a code of her own goes through.
TEST_F(EditeursListes, CodeDUnAutreEnseignantRefuse) {
  Programme programme;
  TFicheListeProfesseur* liste = Ouvrir(programme);
  ASSERT_NE(liste, nullptr);
  TCardinalDynArray profs;
  RessourcesDuGenreHorsDefaut(TypeGenreRessource::Professeur, profs);
  ASSERT_GE(profs.size(), 2u);
  ASSERT_TRUE(ModifierCodeRessource(profs[0], "MAR"));
  const std::string avant = Lire(profs[1]).code.Texte();
  Saisir(liste, "ColProfCode", profs[1], {"mar"});
  EXPECT_EQ(Lire(profs[1]).code.Texte(), avant);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "Ce code est déjà dans la liste.");
  Saisir(liste, "ColProfCode", profs[1], {"MAR2"});
  EXPECT_EQ(Lire(profs[1]).code.Texte(), "MAR2");
  EXPECT_EQ(messages.size(), 1u);
  ecran_->close();
}

// A name holding a letter the base cannot keep (outside Windows-1252):
// pasted or typed, the letter is refused and named beside the entry, where
// it would have become "?" in the record and every export; the name typed
// without it goes in.
TEST_F(EditeursListes, LettreQueLaBaseNePeutGarderRefusee) {
  Programme programme;
  TFicheListeProfesseur* liste = Ouvrir(programme);
  ASSERT_NE(liste, nullptr);
  const uint32_t prof = Enseignants().at(0);
  const std::string avant = Lire(prof).nom.Texte();
  QStringList bulles, textes;
  QTimer pilote;
  pilote.setInterval(20);
  QPointer<TChampsSaisieSimple> repondue;
  QObject::connect(&pilote, &QTimer::timeout, [&] {
    TChampsSaisieSimple* e = TChampsSaisieSimple::Ouvert();
    if (!e || e == repondue || !e->isVisible()) return;
    // An entry the walk opens after Return is left as it is.
    if (repondue || !bulles.isEmpty()) return QTest::keyClick(e, Qt::Key_Escape);
    repondue = e;
    auto bulle = [&] {
      bulles << (QToolTip::isVisible() ? QToolTip::text() : QString());
      textes << e->text();
      QToolTip::hideText();
    };
    QApplication::clipboard()->setText(QString::fromUtf8("Łucja"));
    e->selectAll();
    QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
    bulle();
    // Letters past ASCII as a keyboard gives them: a key event with the text.
    auto taper = [e](const char* texte) {
      for (QChar c : QString::fromUtf8(texte)) {
        QKeyEvent touche(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(e, &touche);
      }
    };
    e->selectAll();
    taper("łódź");
    bulle();
    e->selectAll();
    taper("Lódz");
    QTest::keyClick(e, Qt::Key_Return);
  });
  pilote.start();
  const QRect cellule = CelluleMontree(liste, "ColProfNom", prof);
  ASSERT_FALSE(cellule.isEmpty());
  DoubleCliquer(liste, cellule);
  VT_ATTENDRE_VRAI(bulles.size() == 2 && !TChampsSaisieSimple::Ouvert(), 5000);
  Attendre(300);
  const QString refus = QString::fromUtf8("Le caractère « %1 » (U+%2) n'est pas pris");
  ASSERT_EQ(bulles.size(), 2);
  EXPECT_TRUE(bulles[0].startsWith(refus.arg(QString::fromUtf8("Ł"), "0141"))) << bulles[0].toStdString();
  EXPECT_TRUE(bulles[1].startsWith(refus.arg(QString::fromUtf8("ź"), "017A"))) << bulles[1].toStdString();
  // The paste is refused whole; of the letters typed, those it holds stay.
  EXPECT_EQ(textes[0].toStdString(), avant);
  EXPECT_EQ(textes[1].toStdString(), "ód");
  EXPECT_EQ(Lire(prof).nom.Texte(), "Lódz");
  EXPECT_TRUE(messages.empty()) << messages.front();
  ecran_->close();
}

// After a refusal the entry opens again once, on the cell's old value; the
// good value typed then goes in and Return walks on as it does without a
// refusal. The refusal's "same cell again" stuck to the walk: the entry
// opened again over the same cell after every key until Escape.
TEST_F(EditeursListes, ApresUnRefusLEntreeRepartDeLAncienneValeur) {
  Programme programme;
  TFicheListeProfesseur* liste = Ouvrir(programme);
  ASSERT_NE(liste, nullptr);
  TCardinalDynArray profs;
  RessourcesDuGenreHorsDefaut(TypeGenreRessource::Professeur, profs);
  ASSERT_GE(profs.size(), 2u);
  ASSERT_TRUE(ModifierCodeRessource(profs[0], "MAR"));
  ASSERT_TRUE(ModifierCodeRessource(profs[1], "DUR"));
  liste->Actualiser(true);
  Attendre();
  // Each entry as it opens: where and from what text; then the next text
  // and Return, Escape once the texts are used up.
  struct Entree {
    QRect ou;
    QString texte;
  };
  std::vector<Entree> entrees;
  QStringList textes = {"mar", "MAR2"};
  QPointer<TChampsSaisieSimple> vue;
  QTimer guet;
  guet.setInterval(20);
  QObject::connect(&guet, &QTimer::timeout, [&] {
    TChampsSaisieSimple* e = TChampsSaisieSimple::Ouvert();
    if (!e || e == vue || !e->isVisible()) return;
    vue = e;
    entrees.push_back({e->geometry(), e->text()});
    if (textes.isEmpty() || entrees.size() > 4) return QTest::keyClick(e, Qt::Key_Escape);
    e->selectAll();
    QTest::keyClicks(e, textes.takeFirst());
    QTest::keyClick(e, Qt::Key_Return);
  });
  guet.start();
  const QRect cellule = CelluleMontree(liste, "ColProfCode", profs[1]);
  ASSERT_FALSE(cellule.isEmpty());
  DoubleCliquer(liste, cellule);
  VT_ATTENDRE_VRAI(entrees.size() >= 2 && !TChampsSaisieSimple::Ouvert(), 5000);
  Attendre(300);
  guet.stop();
  ASSERT_EQ(messages, std::vector<std::string>{"Ce code est déjà dans la liste."});
  ASSERT_GE(entrees.size(), 2u);
  EXPECT_EQ(entrees[0].texte, "DUR");
  EXPECT_EQ(entrees[1].ou, entrees[0].ou) << "the refused cell opened again";
  EXPECT_EQ(entrees[1].texte, "DUR") << "opened again on its old value";
  EXPECT_EQ(Lire(profs[1]).code.Texte(), "MAR2");
  // Return after the good value walks on: to the next teacher's cell, or,
  // on the last row, nowhere.
  if (entrees.size() > 2) {
    EXPECT_NE(entrees[2].ou, entrees[0].ou) << "the same cell opened again after Return";
  }
  EXPECT_LE(entrees.size(), 3u);
  ecran_->close();
}

// A teacher's row is selected, then a teacher is made on the creation line;
// a double click on the subjects cell of the selected teacher, who teaches
// one subject, opens the picker with her own subject ticked and no other;
// the subject ticked there goes to her and not to the teacher just made.
TEST_F(EditeursListes, MatieresDeLaLigneDoubleCliquee) {
  Programme programme;
  TFicheListeProfesseur* liste = Ouvrir(programme);
  ASSERT_NE(liste, nullptr);
  const TCardinalDynArray avant = Enseignants();
  ASSERT_GE(avant.size(), 2u);
  // The base's teachers teach nothing yet: the one edited teaches the
  // first subject with a code, the default one left aside.
  uint32_t sienne = 0;
  for (uint32_t rang = 1; !sienne && rang <= XiNombre(XiMatiere); ++rang) {
    const uint32_t m = XiArticleDeRang(XiMatiere, rang, IndexMatiereAffichage);
    TypeMatiereXi lue{};
    if (m != NumeroMatiereParDefaut() && TMatiere::Lire(m, lue) && !lue.Code.Texte().empty()) sienne = m;
  }
  ASSERT_NE(sienne, 0u);
  const uint32_t elle = avant[1];
  ASSERT_TRUE(AjouterMatiereAuxRessources({elle}, sienne, TypeGenreRessource::Professeur));
  liste->Actualiser(true);
  Attendre();

  Taper(liste, {"ZOLA", "Emile"});
  QTest::mouseClick(liste->Liste()->Liste()->viewport(), Qt::LeftButton, {},
                    CelluleCreation(liste, "ColProfNom").center());
  Attendre(400);
  uint32_t nouveau = 0;
  for (uint32_t p : Enseignants())
    if (std::find(avant.begin(), avant.end(), p) == avant.end()) nouveau = p;
  ASSERT_NE(nouveau, 0u) << "a teacher made on the creation line";
  // Her row and the new teacher's selected, by a click and a Ctrl-click on
  // their names, the new teacher's record current: the double click below,
  // on a selected row, keeps both.
  for (const auto& [prof, touches] : {std::pair{elle, Qt::KeyboardModifiers{}},
                                      std::pair{nouveau, Qt::KeyboardModifiers{Qt::ControlModifier}}}) {
    const QRect nom = CelluleMontree(liste, "ColProfNom", prof);
    ASSERT_FALSE(nom.isEmpty());
    QTest::mouseClick(liste->Liste()->Liste()->viewport(), Qt::LeftButton, touches, nom.center());
    Attendre();
  }

  std::map<uint32_t, uint8_t> etats;
  uint32_t cochee = 0;
  TRepondeur repondeur({[&](QWidget* w) {
    auto* f = qobject_cast<TFicheSelectionMatieres*>(w);
    ASSERT_NE(f, nullptr) << w->metaObject()->className();
    TKvdStringList* l = f->ListeSelection()->Liste();
    const auto& lignes = f->Affichees();
    for (size_t i = 0; i < lignes.size(); ++i) {
      if (lignes[i].EstRubrique()) continue;
      etats[lignes[i].Matiere] = f->EtatCoche(lignes[i].Matiere);
      if (!cochee && lignes[i].Matiere != sienne && lignes[i].Matiere != NumeroMatiereParDefaut()) {
        cochee = lignes[i].Matiere;
        const QRect rangee = l->RectangleCellule(0, int32_t(i) + l->FixedRows());
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, rangee.center());
      }
    }
    vt::essai::GarderCapture(f->grab(), "i2_matieres_de_la_ligne.png");
    QApplication::setActiveWindow(f);
    QTest::mouseClick(f->BoutonValider(), Qt::LeftButton);
  }});
  const QRect cellule = CelluleMontree(liste, "ColProfMatiere", elle);
  ASSERT_FALSE(cellule.isEmpty());
  DoubleCliquer(liste, cellule);
  ASSERT_TRUE(QTest::qWaitFor([&] { return repondeur.Fini() && !QApplication::activeModalWidget(); }, 5000));
  Attendre();
  EXPECT_EQ(etats[sienne], 2) << "her own subject ticked";
  for (const auto& [m, etat] : etats)
    if (m != sienne) {
      EXPECT_EQ(etat, 0) << m;
    }
  ASSERT_NE(cochee, 0u);
  EXPECT_TRUE(Enseigne(elle, cochee));
  EXPECT_TRUE(Enseigne(elle, sienne));
  EXPECT_FALSE(Enseigne(nouveau, cochee)) << "the new teacher got the subject";
  EXPECT_TRUE(messages.empty()) << messages.front();
  ecran_->close();
}

// A code another room has, in any case, typed on the creation line of the
// rooms (name, then code) is refused in words and the code entry opens
// again; the code typed then makes the room. The teachers' creation line
// takes no code (name, then first name).
TEST_F(EditeursListes, CodeDUneAutreSalleRefuseALaCreation) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  const uint32_t salle = CreerSalle("B12", "Salle B12", 30);
  ASSERT_NE(salle, 0u);
  TFicheListeSalle* salles = OuvrirSalles();
  ASSERT_NE(salles, nullptr);
  salles->Actualiser(true);
  Attendre();
  TCardinalDynArray avant;
  RessourcesDuGenreHorsDefaut(TypeGenreRessource::Salle, avant);
  essai::TEntreesEnLigne entrees;
  entrees.Repondre({"Salle neuve", " b12 ", "C3"});
  QTest::mouseClick(salles->Liste()->Liste()->viewport(), Qt::LeftButton, {},
                    CelluleCreation(salles, "ColSalleNom").center());
  Attendre(800);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "Ce code est déjà dans la liste.");
  TCardinalDynArray apres;
  RessourcesDuGenreHorsDefaut(TypeGenreRessource::Salle, apres);
  uint32_t nouvelle = 0;
  for (uint32_t n : apres)
    if (std::find(avant.begin(), avant.end(), n) == avant.end()) nouvelle = n;
  ASSERT_NE(nouvelle, 0u) << "a room made on the creation line";
  EXPECT_EQ(Lire(nouvelle).code.Texte(), "C3");
  EXPECT_EQ(Lire(nouvelle).nom.Texte(), "Salle neuve");
  EXPECT_EQ(Lire(salle).code.Texte(), "B12");
  Capturer("i6_salle_creee.png");
  ecran_->close();
}

// A room's capacity: Return after one walks down to the next room's, each
// value taken by the room of its row; a text that is not a number and a
// number past the column's maximum are each refused in words that give
// what the cell takes, the capacity kept and the entry open again.
TEST_F(EditeursListes, CapaciteDeSalleRefuseeEnLeDisant) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  const uint32_t salle = CreerSalle("B12", "Salle B12", 30);
  ASSERT_NE(salle, 0u);
  // Made last, the other room is the rooms' current record.
  const uint32_t autre = CreerSalle("A01", "Amphi", 120);
  ASSERT_NE(autre, 0u);
  // Both shown in the list, as the rooms made on its creation line are.
  for (uint32_t n : {salle, autre}) ASSERT_TRUE(MarquerLienAffiche(n, n, true));
  TFicheListeSalle* salles = OuvrirSalles();
  ASSERT_NE(salles, nullptr);
  salles->Actualiser(true);
  Attendre();
  // Return after a capacity walks down to the next room's: each value goes
  // to the room of the row its entry stands on, whatever record the entry
  // before left current.
  const bool salleEnHaut = RangDeLaRelation(essai::LienDe(salle), TypeGenreRessource::Salle) <
                           RangDeLaRelation(essai::LienDe(autre), TypeGenreRessource::Salle);
  const uint32_t haut = salleEnHaut ? salle : autre, bas = salleEnHaut ? autre : salle;
  messages.clear();
  Saisir(salles, "ColSalleEff", haut, {"45", "60"});
  EXPECT_TRUE(messages.empty()) << messages.front();
  EXPECT_EQ(uint32_t{Lire(haut).effectifSaisi}, 45u);
  EXPECT_EQ(uint32_t{Lire(bas).effectifSaisi}, 60u) << "the value typed on the row below went to its room";
  for (uint32_t n : {salle, autre}) ASSERT_TRUE(ModifierEffectifSaisiRessource(n, n == salle ? 30 : 120));
  salles->Actualiser(true);
  struct Cas {
    const char* texte;
    std::string message;
  };
  const Cas cas[] = {
      {"trente", TextePasUnNombre("trente", 0, 99999)},
      {"100000", FormaterAvecNombre(CellulesRes_MaxJours.Texte(), 99999)},
  };
  for (const Cas& c : cas) {
    messages.clear();
    Saisir(salles, "ColSalleEff", salle, {c.texte, "45"});
    ASSERT_EQ(messages.size(), 1u) << c.texte;
    EXPECT_EQ(messages[0], c.message);
    EXPECT_EQ(uint32_t{Lire(salle).effectifSaisi}, 45u) << "the entry opened again took 45";
    EXPECT_EQ(uint32_t{Lire(autre).effectifSaisi}, 120u) << "the room of the row edited, not the last made";
    ASSERT_TRUE(ModifierEffectifSaisiRessource(salle, 30));
    salles->Actualiser(true);
  }
  Capturer("i7_capacite_salle.png");
  ecran_->close();
}

// The rooms' timetable beside their list asks for a room when none is
// selected, though the teachers' list was shown first (the message is
// there, shown or not).
TEST_F(EditeursListes, EmploiDuTempsDesSallesDemandeUneSalle) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  ASSERT_NE(OuvrirSalles(), nullptr);
  ASSERT_TRUE(CliquerAffichage("GRILLEEDT", "SALLES"));
  auto* zoom = ecran_->findChild<TFicheAffichageGrilleZoom*>();
  ASSERT_NE(zoom, nullptr);
  Capturer("i150_salles_emploi_du_temps.png");
  EXPECT_EQ(zoom->LabelMessageAucuneSelection()->text().toStdString(), EcrAffGrilleZoomAucuneSelectionSalle.Texte());
  ecran_->close();
}

// With the language module the program loads, the students' tab reads
// "Étudiants", as the program's other texts of students do.
TEST_F(EditeursListes, OngletDesEtudiantsAccentue) {
  ASSERT_TRUE(TImplChangementDeLangue::ChargerModule(std::string(VT_DOSSIER_SOURCES) + "/app/langues/Francais.lng", ""));
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  EXPECT_EQ(TraduireCle("EcrOngletDonneeEleves"), "Étudiants");
  if (const TOnglet* onglet = ecran_->GroupePrincipal().Onglets().Rechercher("ETUDIANTS")) {
    EXPECT_EQ(onglet->Libelle, "Étudiants");
  }
  ecran_->close();
  // The next tests of this process read the declared texts again: a module
  // without their keys gives them back.
  const std::string vide = Chemin("Defauts.lng");
  std::ofstream(vide) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<chaines>\n"
                         "<chaine cle=\"EditeursListes_Aucune\">-</chaine>\n</chaines>\n";
  EXPECT_TRUE(TImplChangementDeLangue::ChargerModule(vide, ""));
}

}  // namespace
}  // namespace vt
