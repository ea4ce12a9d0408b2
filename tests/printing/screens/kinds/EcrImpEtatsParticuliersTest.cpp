// The special states print over a small base: the course sheet's courses
// that make a notice, the absent teachers listed over the period and their
// weeks under the base's months, the settings kept per kind, and PDFs of a
// table with its comment and of the notices (pdfinfo, qpdf, the text, a page
// rendered by pdftoppm).
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "base/temps/Jours.h"
#include "domain/fiche/FicheCours.h"
#include "foundation/calendar/Calendrier.h"
#include "foundation/calendar/Dates.h"
#include "foundation/serialisation/Proprietes.h"
#include "printing/listes/ImprimanteListe.h"
#include "printing/listes/RapportListe.h"
#include "printing/screens/kinds/EcrImpEtatsParticuliers.h"
#include "tests/printing/product/EmploisEssai.h"
#include "tests/printing/screens/kinds/PDFEssai.h"
#include "ui/lists/labels/FormatsAffichage.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/weeks/EditeurSemaines.h"
#include "tests/Captures.h"

namespace vt::essai {
namespace {

namespace ep = etatspart;

class EtatsParticuliers : public BaseImpressions {
 protected:
  void SetUp() override {
    BaseImpressions::SetUp();
    InitialiserFormatsAffichage(ParametresUtilisateur().EtatListes());
    dupont = Creer(G::Professeur, "DUPONT", "", "Jean");
    martin = Creer(G::Professeur, "MARTIN", "", "Léa");
    classe = Creer(G::Classe, "BTS1");
    salle = Creer(G::Salle, "B12");
    // Monday 8h: weeks 2-4 and 7-8, DUPONT and MARTIN with the class in B12.
    placeEnDeuxPlages = CoursDe(TypeEtatCours::Pose, 2, Sem(2, 4) | Sem(7, 8), {dupont, martin, classe, salle});
    // Still to place: no notice.
    aPoser = CoursDe(TypeEtatCours::APoser, 0, Sem(1, 5), {dupont});
    // Placed, but after the period.
    horsPeriode = CoursDe(TypeEtatCours::Pose, 22, Sem(20, 22), {martin, classe});
    for (uint32_t n : {placeEnDeuxPlages, aPoser, horsPeriode}) AjouterIndiceEnFin(FicheCours().Cours, n);
  }
  void TearDown() override {
    ReinitialiserIndices(FicheCours().Cours);
    BaseImpressions::TearDown();
  }
  uint32_t CoursDe(TypeEtatCours etat, uint32_t place, uint64_t semaines, std::vector<uint32_t> ressources) {
    const uint32_t n = Cours(semaines, semaines, etat, false, place);
    TypeCoursXi c;
    EXPECT_TRUE(TCours::Lire(n, c));
    c.matiere = maths;
    EXPECT_FALSE(Cours()->ModifierArticle(n, &c));
    for (uint32_t r : ressources) Relation(n, r, semaines);
    return n;
  }
  // The screen on the properties, its period weeks 1 to 10.
  void Ouvrir(TFicheImpEtatsParticuliers& f) {
    f.ProprietesDefinition = &proprietes;
    f.Preparer();
    f.FixerPeriode(TypeDomaineHebdomadaire::DepuisEntier64(Sem(1, 10)));
  }
  // Printed to a PDF; its text.
  QString EnPDF(TFicheImpEtatsParticuliers& f, const QString& fichier) {
    ExecuterFicheEnPDF(f, fichier);
    EXPECT_TRUE(QFile::exists(fichier));
    EXPECT_TRUE(PDFValide(fichier));
    return TexteDuPDFImprime(fichier);
  }

  TProprietes proprietes;
  uint32_t dupont = 0, martin = 0, classe = 0, salle = 0;
  uint32_t placeEnDeuxPlages = 0, aPoser = 0, horsPeriode = 0;
};

TEST_F(EtatsParticuliers, CoursQualifiesEtProfsAbsents) {
  TFicheImpEtatsParticuliers f;
  Ouvrir(f);
  EXPECT_EQ(f.CoursChoisis(), (std::vector<uint32_t>{placeEnDeuxPlages, aPoser, horsPeriode}));
  EXPECT_EQ(f.CoursQualifies(), (std::vector<uint32_t>{placeEnDeuxPlages}));

  // Both teachers teach within weeks 1 to 10, listed by name.
  auto listes = ep::ProfsListes(f.Profs());
  ASSERT_EQ(listes.size(), 2u);
  EXPECT_EQ(f.Profs()[listes[0]].texte, "DUPONT Jean");
  ASSERT_NE(f.CaseProf(1), nullptr);
  EXPECT_EQ(f.CaseProf(1)->text(), "MARTIN Léa");
  EXPECT_EQ(f.SemainesProf(0)->Domaine().Semaines(), Sem(1, 10));
  // The screen as the planner sees it, on its options page.
  f.show();
  f.Panneau()->Onglets()->setCurrentWidget(f.Panneau()->PageOptions());
  EXPECT_TRUE(vt::essai::GarderCapture(f.grab(), "etats-particuliers-fiche.png"));
  // Under the weeks' title, the base's months over the teachers' week
  // cells: each month starts in the cell of the week of its 1st.
  TBandeMoisAbsences* bande = f.BandeMois();
  ASSERT_NE(bande, nullptr);
  EXPECT_TRUE(bande->isVisibleTo(&f));
  const TQLSkinCustomPanelDomaine* rangee = f.SemainesProf(0)->Rangee();
  const int decalage = rangee->mapTo(&f, QPoint()).x() - bande->mapTo(&f, QPoint()).x();
  const auto mois = bande->MoisAffiches();
  int32_t annee, numero, jour, derniereAnnee, dernierMois;
  DecoderDate(TTempsVT::DerniereDate(), derniereAnnee, dernierMois, jour);
  DecoderDate(TTempsVT::PremiereDate(), annee, numero, jour);
  // The base's September to its July.
  ASSERT_EQ(int(mois.size()), (derniereAnnee - annee) * 12 + dernierMois - numero + 1);
  EXPECT_EQ(mois.front().nom, Q(TMethodesCalendrier::NomDuMois(numero, false, true)));
  for (size_t i = 1; i < mois.size(); ++i) {
    if (++numero == 13) {
      numero = 1;
      ++annee;
    }
    EXPECT_EQ(mois[i].nom, Q(TMethodesCalendrier::NomDuMois(numero, false, true))) << i;
    const int32_t semaine =
        (JourEntier(EncoderDate(annee, numero, 1)) - JourEntier(TTempsVT::PremiereDate())) / 7 + 1;
    const QRect cellule = rangee->RectCellule(semaine).translated(decalage, 0);
    EXPECT_GE(mois[i].rect.left(), cellule.left()) << i;
    EXPECT_LE(mois[i].rect.left(), cellule.right() + 2) << i;
  }
  EXPECT_LE(mois.back().rect.right(), bande->width());

  // Weeks 5 and 6 hold none of MARTIN's courses: he leaves the list, and
  // DUPONT keeps his course to place there (the list is the sheet's).
  f.FixerPeriode(TypeDomaineHebdomadaire::DepuisEntier64(Sem(5, 6)));
  listes = ep::ProfsListes(f.Profs());
  ASSERT_EQ(listes.size(), 1u);
  EXPECT_EQ(f.Profs()[listes[0]].texte, "DUPONT Jean");
  EXPECT_EQ(f.Profs()[listes[0]].semainesAbsence, Sem(5, 6));
  EXPECT_EQ(f.CaseProf(1), nullptr);
  // Nothing placed in those weeks: no row.
  f.ChangerSorte(ep::SeancesRattrapage);
  EXPECT_TRUE(f.Lignes(40).empty());
}

TEST_F(EtatsParticuliers, AbsencesParProfSurSesSemaines) {
  TFicheImpEtatsParticuliers f;
  Ouvrir(f);
  ASSERT_EQ(f.Sorte(), ep::AbsencesEnseignant);
  // DUPONT absent in weeks 3 and 4 only; MARTIN unchecked in the list.
  for (ep::ProfAbsent& p : f.Profs())
    if (p.texte == "DUPONT Jean") p.semainesAbsence = Sem(3, 4);
  f.CaseProf(1)->click();
  EXPECT_FALSE(f.SemainesProf(1)->isVisibleTo(&f));
  auto lignes = f.Lignes(40);
  // One course met by his absence, one run of weeks: its one line (the
  // class, the room), a blank, the page filled.
  ASSERT_EQ(lignes.size(), 40u);
  EXPECT_EQ(lignes[0].textes[ep::TxProf], "DUPONT Jean");
  EXPECT_EQ(lignes[0].textes[ep::TxMatiere], "MATHEMATIQUES");
  EXPECT_EQ(lignes[0].textes[ep::TxDiplome], "BTS1");
  EXPECT_EQ(lignes[0].textes[ep::TxSalle], "B12");
  EXPECT_NE(lignes[0].textes[ep::TxPeriode].find("au"), std::string::npos);
  EXPECT_TRUE(lignes.back().finDePage);

  // Both teachers absent all the period: the shared course twice, DUPONT's
  // course to place never.
  f.CaseProf(1)->click();
  for (ep::ProfAbsent& p : f.Profs()) p.semainesAbsence = Sem(1, 10);
  f.Reglages().unCoursParPage = true;
  lignes = f.Lignes(30);
  ASSERT_EQ(lignes.size(), 60u);
  EXPECT_EQ(lignes[0].valeur, "DUPONT Jean");
  EXPECT_EQ(lignes[30].valeur, "MARTIN Léa");
  // Two runs of weeks: two date lines, the weekday first.
  EXPECT_EQ(lignes[2].libelle, "Sera absent :");
  EXPECT_EQ(lignes[3].libelle, "");
  EXPECT_EQ(lignes[2].valeur.rfind("lundi, ", 0), 0u) << lignes[2].valeur;
  EXPECT_FALSE(lignes[3].valeur.empty());

  // None chosen: nothing.
  for (ep::ProfAbsent& p : f.Profs()) p.choisi = false;
  EXPECT_TRUE(f.Lignes(30).empty());
}

TEST_F(EtatsParticuliers, ReglagesGardesParSorte) {
  {
    TFicheImpEtatsParticuliers f;
    Ouvrir(f);
    f.CaseUnCoursParPage()->click();
    f.BoutonSorte(ep::ReservationSalles)->click();
    EXPECT_EQ(f.Sorte(), ep::ReservationSalles);
    // Each kind its own settings.
    EXPECT_FALSE(f.CaseUnCoursParPage()->isChecked());
    EXPECT_FALSE(f.GroupeAbsences()->isVisibleTo(&f));
    f.CaseCommentaire()->click();
    f.MemoCommentaire()->setPlainText("Salle B12\nfermée");
    f.done(QDialog::Rejected);
  }
  EXPECT_EQ(proprietes.LireInteger("EtatAImprimer", -1), ep::ReservationSalles);
  EXPECT_TRUE(proprietes.LireBoolean("Absences.AvecUnCoursParPage", false));
  EXPECT_TRUE(proprietes.LireBoolean("ReservationSalles.InfosOpt.AvecCommentaire", false));
  EXPECT_EQ(proprietes.LireString("ReservationSalles.InfosOpt.Commentaire", ""), "Salle B12\r\nfermée");
  EXPECT_TRUE(proprietes.Existe("Autres"));

  TFicheImpEtatsParticuliers g;
  g.ProprietesDefinition = &proprietes;
  g.Preparer();
  EXPECT_EQ(g.Sorte(), ep::ReservationSalles);
  EXPECT_TRUE(g.BoutonSorte(ep::ReservationSalles)->isChecked());
  EXPECT_TRUE(g.CaseCommentaire()->isChecked());
  EXPECT_EQ(g.MemoCommentaire()->toPlainText(), "Salle B12\nfermée");
  g.BoutonSorte(ep::AbsencesEnseignant)->click();
  EXPECT_TRUE(g.CaseUnCoursParPage()->isChecked());
}

// A page of the PDF as a picture, rendered in a folder of this run's own,
// kept to be looked at when grabs are.
void RendrePage(const QString& fichier, const QString& nom) {
  QTemporaryDir ici;
  ASSERT_TRUE(ici.isValid());
  const QString png = ici.filePath(nom + ".png");
  QProcess rendu;
  rendu.start("pdftoppm", {"-png", "-r", "60", "-f", "1", "-l", "1", "-singlefile", fichier, ici.filePath(nom)});
  EXPECT_TRUE(rendu.waitForFinished(20000));
  EXPECT_TRUE(QFile::exists(png));
  if (const QString garde = vt::essai::CheminCapture(nom + ".png"); !garde.isEmpty()) {
    QFile::remove(garde);
    QFile::copy(png, garde);
  }
}

TEST_F(EtatsParticuliers, TableauEtNoticesEnPDF) {
  QTemporaryDir dossier;
  {
    TFicheImpEtatsParticuliers f;
    Ouvrir(f);
    f.ChangerSorte(ep::ChangementHoraire);
    f.Reglages().commentaire = true;
    f.Reglages().texteCommentaire = "Nouvel horaire à partir du 14 septembre\r\nVoir le secrétariat";
    f.Reglages().memo = false;
    f.Reglages().type = true;
    const QString fichier = dossier.path() + "/tableau.pdf";
    const QString texte = EnPDF(f, fichier);
    EXPECT_EQ(PagesDuPDF(fichier), 1);
    EXPECT_TRUE(texte.contains("MATHEMATIQ"));
    EXPECT_TRUE(texte.contains("Voir le secrétariat"));
    EXPECT_TRUE(texte.contains("DUPONT"));
    EXPECT_TRUE(texte.contains("Nouvel horaire"));
    RendrePage(fichier, "etats-particuliers-tableau");
  }
  {
    // One course a page: the course over its two runs, then a second course.
    const uint32_t second = CoursDe(TypeEtatCours::Pose, 44, Sem(9, 10), {martin, salle});
    AjouterIndiceEnFin(FicheCours().Cours, second);
    TFicheImpEtatsParticuliers f;
    Ouvrir(f);
    f.ChangerSorte(ep::SeancesRattrapage);
    f.Reglages().unCoursParPage = true;
    const QString fichier = dossier.path() + "/notices.pdf";
    const QString texte = EnPDF(f, fichier);
    EXPECT_EQ(PagesDuPDF(fichier), 2);
    EXPECT_TRUE(texte.contains("Séance de rattrapage"));
    EXPECT_TRUE(texte.contains("Horaire :"));
    RendrePage(fichier, "etats-particuliers-notice");
  }
}

}  // namespace
}  // namespace vt::essai
