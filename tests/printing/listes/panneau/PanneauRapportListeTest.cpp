// The list print panel bound to a list report on a small old-list
// printable: outputs by rights and the run button's caption, margins kept
// within the page, the older and newer settings, no data before anything
// is measured, fixed margins put back, the before-print form cancelled, a
// PDF written, and the panel saved as a PNG.
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/text/Textes.h"
#include "printing/CibleImprimante.h"
#include "printing/dialogs/CibleGrille.h"
#include "printing/listes/FicheImpressionListe.h"
#include "printing/listes/ImprimableOldListe.h"
#include "printing/listes/ImprimanteListe.h"
#include "printing/listes/ListeParametrable.h"
#include "printing/listes/RapportListe.h"
#include "printing/rules/ExceptionsImpression.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "tests/Captures.h"

namespace vt {
namespace {

class ListeEssai : public TImprimableOldListe {
 public:
  using TImprimableOldListe::TImprimableOldListe;
  void DeclarerColonnes() override {
    AjouterColonneRoutine(
        [this](TImprimableOldListe& i, int32_t, uint16_t nature, int32_t, const TRectImp& r, QPainter& p) {
          i.EcrireCellule(p, r, true, kCouleurNoire, 0, kCouleurBlanche, 15, Qt::AlignLeft | Qt::AlignVCenter,
                          nature & kNatureTitre ? QStringLiteral("Libellé") : QString("Ligne %1").arg(article));
        },
        600);
  }
  void PositionnerArticle(int32_t numero) override { article = numero; }
  int32_t article = 0;
};

struct Ecran {
  TRapportOldListeVT rapport;
  TQLSkinImprimanteListe panneau;
  ListeEssai* liste = nullptr;
  explicit Ecran(bool impression = true, bool pdf = true) {
    rapport.DroitImpression = impression;
    rapport.DroitPDF = pdf;
    rapport.DroitEnvoiEmail = true;  // no e-mail target is given: no e-mail
    liste = new ListeEssai(rapport);
    rapport.LierImprimanteListe(&panneau);
    liste->OptionsListe().Titre = "Liste des matières";
    panneau.resize(555, 600);
  }
  ~Ecran() {
    panneau.FixerRapport(nullptr);
    rapport.Panneau = nullptr;
  }
};

// A list print screen on the small printable, with or without the rights
// to print and to write a PDF file.
class FicheEssai : public TFicheImpressionListe {
 public:
  explicit FicheEssai(bool sorties = true) : sorties_(sorties) {}
  bool Imprimer(int) override { return false; }

 protected:
  std::unique_ptr<TRapportListeVT> CreerRapport() override {
    auto r = std::make_unique<TRapportOldListeVT>();
    r->DroitImpression = r->DroitPDF = sorties_;
    r->DroitEnvoiEmail = false;
    new ListeEssai(*r);
    return r;
  }

 private:
  bool sorties_;
};

TEST(FicheImpressionListe, SansAucuneSortieRefuseeAvecSaRaison) {
  std::vector<std::string> messages;
  TBoiteDeDialogue avant = InstallerBoiteDeDialogue(
      [&](const std::string& texte, const std::string&, bool, int32_t, int32_t, int32_t, TObject*, uint32_t, uint8_t) {
        messages.push_back(texte);
        return int32_t(1);
      });
  // A user who may neither print, nor write a PDF file, nor mail: the
  // screen never opens, and says why.
  FicheEssai f(false);
  EXPECT_EQ(f.exec(), QDialog::Rejected);
  InstallerBoiteDeDialogue(avant);
  EXPECT_FALSE(f.isVisible());
  EXPECT_EQ(messages, std::vector<std::string>{SupImpAucuneSortieAutorisee.Texte()});
}

// The page set-up tab of the narrowest list print screens (555 pixels
// wide): every header and footer box shows its whole caption inside its
// group, "Nom de l'établissement" the longest of them.
TEST(FicheImpressionListe, CasesDEnTeteEntieresDansLaFicheEtroite) {
  FicheEssai f;
  f.show();
  // Laid out as the window system would show it.
  QCoreApplication::processEvents();
  ASSERT_EQ(f.width(), 555);
  ASSERT_NE(f.Panneau(), nullptr);
  QWidget* page = f.Panneau()->Onglets()->currentWidget();
  const QStringList textes = {Q(VclQrImprimanteDateHeure), Q(VclQrImprimanteNumeroPage), Q(VclQrImprimanteNomBase),
                              Q(VclQrImprimanteNomEtablissement), Q(VclQrImprimanteTitrePage),
                              Q(VclQrImprimantePiedPage)};
  int vues = 0;
  for (QCheckBox* b : page->findChildren<QCheckBox*>()) {
    if (!textes.contains(b->text())) continue;
    ++vues;
    EXPECT_GE(b->width(), b->sizeHint().width()) << b->text().toStdString();
    const QWidget* groupe = b->parentWidget();
    EXPECT_TRUE(groupe->contentsRect().contains(b->geometry())) << b->text().toStdString();
    EXPECT_LE(b->mapTo(&f, QPoint(b->width(), 0)).x(), f.width()) << b->text().toStdString();
  }
  EXPECT_EQ(vues, 6);
  vt::essai::GarderCapture(f.grab(), "fiche-liste-etroite.png");
}

TEST(PanneauListe, SortiesParDroitsEtLibelleDuBouton) {
  {
    Ecran e(true, true);
    EXPECT_FALSE(e.panneau.BoutonCible(impliste::kSortieImprimante)->isHidden());
    EXPECT_FALSE(e.panneau.BoutonCible(impliste::kSortiePDF)->isHidden());
    EXPECT_TRUE(e.panneau.BoutonCible(impliste::kSortieEmail)->isHidden());
    EXPECT_EQ(e.panneau.CibleChoisie(), impliste::kSortieImprimante);
    EXPECT_EQ(e.panneau.BoutonExecuter()->text(), Q(VclQrImprimanteImprimer));
    e.panneau.BoutonCible(impliste::kSortiePDF)->click();
    EXPECT_EQ(e.panneau.CibleChoisie(), impliste::kSortiePDF);
    EXPECT_EQ(e.panneau.BoutonExecuter()->text(), Q(VclQrImprimanteGenererUnPdf));
  }
  {
    // Without the printing right the printer is not offered; a saved printer kind gives the PDF.
    Ecran e(false, true);
    EXPECT_TRUE(e.panneau.BoutonCible(impliste::kSortieImprimante)->isHidden());
    e.panneau.ChoisirCible(impliste::kSortieImprimante);
    EXPECT_EQ(e.panneau.CibleChoisie(), impliste::kSortiePDF);
  }
  {
    // No output at all: neither preview nor run, and the report refuses to run.
    Ecran e(false, false);
    EXPECT_EQ(e.panneau.CibleChoisie(), 0);
    EXPECT_FALSE(e.panneau.BoutonApercu()->isEnabled());
    EXPECT_FALSE(e.panneau.BoutonExecuter()->isEnabled());
    EXPECT_THROW(e.rapport.Imprimer(false, 3), EExceptionImpressionAnnoncee);
  }
}

// The panel keeps its built-in captions, even where the language module
// translates a key, unless the module names the printer set-up; then every
// caption is its key's text.
TEST(PanneauListe, LibellesIntegresOuTraduits) {
  for (const bool configuration : {false, true}) {
    InstallerRechercheTraduction([configuration](std::string_view cle, std::string& texte) {
      if (cle == "VclQrImprimanteImprimer") texte = "Print";
      else if (cle == "VclQrImprimanteTout") texte = "All";
      else if (configuration && cle == "VclQrImprimanteConfiguration") texte = "Printer set-up";
      else return false;
      return true;
    });
    {
      Ecran e(true, true);
      EXPECT_EQ(e.panneau.BoutonExecuter()->text(), configuration ? "Print" : "Imprimer");
      bool tout = false;
      for (QRadioButton* b : e.panneau.findChildren<QRadioButton*>())
        tout = tout || b->text().startsWith(configuration ? "All" : "Tout");
      EXPECT_TRUE(tout) << configuration;
    }
    InstallerRechercheTraduction({});
  }
}

TEST(PanneauListe, EmailEtPDFDansLeCadreDeSortie) {
  TRapportOldListeVT rapport;
  TQLSkinImprimanteListe panneau;
  rapport.DroitImpression = false;
  rapport.DroitPDF = true;
  rapport.DroitEnvoiEmail = true;
  new ListeEssai(rapport);
  panneau.PlacerDansParametresEmail(new QLabel("Destinataires"));
  rapport.LierImprimanteListe(&panneau, std::make_unique<TCibleRapportMailImprimante>(rapport));
  // Mail without the printing right: no printer choice, the run button sends.
  EXPECT_TRUE(panneau.BoutonCible(impliste::kSortieImprimante)->isHidden());
  EXPECT_FALSE(panneau.BoutonCible(impliste::kSortieEmail)->isHidden());
  EXPECT_FALSE(panneau.Onglets()->isTabVisible(3));
  panneau.BoutonCible(impliste::kSortieEmail)->click();
  EXPECT_EQ(panneau.CibleChoisie(), impliste::kSortieEmail);
  EXPECT_EQ(panneau.BoutonExecuter()->text(), Q(VclQrImprimanteMailerSeul));
  EXPECT_TRUE(panneau.Onglets()->isTabVisible(3));
  EXPECT_FALSE(panneau.CadreCible()->PanelEmail()->isHidden());
  // A custom picture wider than high imposes landscape and locks the orientation.
  auto& mail = static_cast<TCibleRapportMailImprimante&>(*rapport.CibleDuGenre(kCibleMail));
  TRenduImage& rendu = mail.OptionsEmail().RenduImage;
  rendu.Format = 3;
  rendu.UnitePerso = 1;
  rendu.LargeurPerso = 1200;
  rendu.HauteurPerso = 400;
  panneau.ChoisirCible(impliste::kSortieEmail);
  EXPECT_TRUE(panneau.Paysage()->isChecked());
  EXPECT_EQ(rapport.Options().Orientation, 1);
  EXPECT_FALSE(panneau.Paysage()->parentWidget()->isEnabled());
  EXPECT_EQ(rendu.LargeurPerso, 1200);
  // PDF: one document per resource written into its options, the mail page hidden.
  panneau.BoutonCible(impliste::kSortiePDF)->click();
  EXPECT_EQ(panneau.CibleChoisie(), impliste::kSortiePDF);
  EXPECT_FALSE(panneau.Onglets()->isTabVisible(3));
  EXPECT_TRUE(panneau.Paysage()->parentWidget()->isEnabled());
  panneau.CadreCible()->UnDocParRessource()->click();
  EXPECT_TRUE(rapport.CibleDuGenre(kCiblePDF)->Options().UnDocumentParRessource);
  panneau.FixerRapport(nullptr);
  rapport.Panneau = nullptr;
}

TEST(EditeurColonnes, LargeurSaisieSurLaLigneDesLargeurs) {
  Ecran e(false, true);
  e.panneau.show();
  TQLSkinListeParametrable* editeur = e.panneau.ListeParametrable();
  TQLSkinListe* liste = editeur->Liste();
  liste->AjouterColonneEtendue("A", 100, "A", nullptr, nullptr, nullptr, nullptr, 333);
  liste->AjouterColonneEtendue("B", 100, "B", nullptr, nullptr, nullptr, nullptr, 500);
  editeur->AppliquerLargeursImprimees();
  std::vector<std::string> messages;
  auto ancienne = InstallerBoiteDeDialogue([&](const std::string& texte, const std::string&, bool, int32_t, int32_t,
                                               int32_t, TObject*, uint32_t, uint8_t) {
    messages.push_back(texte);
    return BD_ReponseOK;
  });
  struct Cas {
    const char* tape;  // nullptr: left without validating
    int32_t dixiemes;
    const TChaineRessource* message;
  };
  // Column A starts at 333 tenths.
  const Cas cas[] = {{nullptr, 330, nullptr},
                     {"0", 330, &VclQrListeParametrableColonneNulle},
                     {"00", 330, &VclQrListeParametrableColonneNulle},
                     {"-3", 330, &VclQrListeParametrableColonneNulle},
                     {"12a", 330, &VclQrListeParametrableColonneEntiere},
                     {" 45", 450, nullptr}};
  for (const Cas& c : cas) {
    messages.clear();
    editeur->SaisieLargeur = [&](QString& texte) {
      if (!c.tape) return false;
      texte = QString::fromUtf8(c.tape);
      return true;
    };
    editeur->EditerLargeurColonne(1, QRect());
    EXPECT_EQ(editeur->LargeurColonneDixiemes(1), c.dixiemes) << (c.tape ? c.tape : "(left)");
    EXPECT_EQ(messages.size(), c.message ? 1u : 0u) << (c.tape ? c.tape : "(left)");
    if (c.message && !messages.empty()) {
      EXPECT_EQ(messages[0], c.message->Texte());
    }
  }
  EXPECT_EQ(editeur->LargeurColonneDixiemes(2), 500);
  InstallerBoiteDeDialogue(ancienne);
  if (const char* png = std::getenv("VT_PNG_EDITEUR")) {
    e.panneau.AfficherContenu(true);
    e.panneau.Onglets()->setCurrentIndex(1);
    e.panneau.grab().save(png);
  }
}

TEST(PanneauListe, DecomptesAuxLibellesEtChoix) {
  Ecran e;
  e.panneau.FixerNombreSelection(0, true);
  e.panneau.FixerNombreExtraction(4, true);
  e.panneau.FixerNombreTout(12, true);
  EXPECT_EQ(e.panneau.BoutonDonnees(0)->text(), Q(VclQrImprimanteSelection) + " (0)");
  EXPECT_FALSE(e.panneau.BoutonDonnees(0)->isEnabled());
  EXPECT_TRUE(e.panneau.EstChoixExtraction());
  EXPECT_EQ(e.panneau.Detail()->text(), Q(VclQrImprimanteDetailExtraction));
  e.panneau.BoutonDonnees(2)->click();
  EXPECT_TRUE(e.panneau.EstChoixTout());
}

// The screen's two switches: the columns tab and the detail line under the
// data choice are hidden until the screen asks for them; the line then shows
// the screen's text of the checked choice.
TEST(PanneauListe, OngletContenuEtLigneDeDetail) {
  Ecran e;
  QTabWidget* onglets = e.panneau.Onglets();
  QWidget* contenu = e.panneau.findChild<QWidget*>("PageContenu");
  ASSERT_NE(contenu, nullptr);
  EXPECT_FALSE(onglets->isTabVisible(onglets->indexOf(contenu)));
  EXPECT_TRUE(e.panneau.LigneDetail()->isHidden());
  e.panneau.AfficherContenu(true);
  EXPECT_TRUE(onglets->isTabVisible(onglets->indexOf(contenu)));
  onglets->setCurrentWidget(contenu);
  // Hidden while current: the first page comes back.
  e.panneau.AfficherContenu(false);
  EXPECT_FALSE(e.panneau.ContenuAffiche());
  EXPECT_EQ(onglets->currentIndex(), 0);

  e.panneau.AfficherDetailRessources(true);
  EXPECT_FALSE(e.panneau.LigneDetail()->isHidden());
  auto* libelle = e.panneau.LigneDetail()->findChildren<QLabel*>().value(0);
  ASSERT_NE(libelle, nullptr);
  EXPECT_EQ(libelle->text(), Q(VclQrImprimanteDetail));
  const QString textes[3] = {"1 diplôme", "2 diplômes - 1 TD", "3 diplômes - 1 TD - 2 options"};
  for (int i = 0; i < 3; ++i) e.panneau.FixerTexteDetail(i, textes[i]);
  e.panneau.FixerNombreSelection(1, true);
  e.panneau.FixerNombreExtraction(2, true);
  e.panneau.FixerNombreTout(3, true);
  for (int i : {2, 0, 1}) {
    QTest::mouseClick(e.panneau.BoutonDonnees(i), Qt::LeftButton);
    EXPECT_EQ(e.panneau.Detail()->text(), textes[i]) << i;
  }
  e.panneau.AfficherDetailRessources(false);
  EXPECT_TRUE(e.panneau.LigneDetail()->isHidden());
}

TEST(PanneauListe, MargesBorneesParLaPageEtZoneDeLEditeur) {
  Ecran e(false, true);
  auto& pdf = static_cast<TCibleRapportPDF&>(*e.rapport.CibleDuGenre(kCiblePDF));
  pdf.OptionsPDF().RenduImage.Format = 2;  // A3
  e.panneau.LireOptions();
  e.panneau.FixerPortrait(false);
  ASSERT_EQ(e.rapport.TaillePageDixiemesMm(), QSize(4200, 2970));
  ASSERT_TRUE(e.panneau.SaisirMarge(3, "1.5"));
  // A3 landscape: the largest margin is 19.8 cm; 19 cm at the top with 1.5 at the bottom is 18.3.
  ASSERT_TRUE(e.panneau.SaisirMarge(1, "19"));
  EXPECT_NEAR(double(e.rapport.Options().Marges.Valeurs[1]), 18.3, 1e-9);
  EXPECT_EQ(e.panneau.Marge(1)->text(), "18,30");
  // A text that does not read changes nothing.
  EXPECT_FALSE(e.panneau.SaisirMarge(1, "abc"));
  EXPECT_EQ(e.panneau.Marge(1)->text(), "18,30");
  // The editor's zone: 420 mm less both side margins.
  ASSERT_TRUE(e.panneau.SaisirMarge(0, "2"));
  EXPECT_NEAR(double(e.panneau.ListeParametrable()->LargeurZoneMm()), 420 - 20 - 10, 1e-6);
  e.panneau.FixerPortrait(true);
  EXPECT_NEAR(double(e.panneau.ListeParametrable()->LargeurZoneMm()), 297 - 20 - 10, 1e-6);
}

TEST(RapportListe, ReglagesAnciensLusPuisEcritsALaNouvelle) {
  Ecran e;
  TProprietes vide;
  EXPECT_FALSE(e.rapport.ChargerOptions(vide));
  EXPECT_TRUE(e.panneau.EstChoixSelection());

  TProprietes ancien;
  TypeValeurProp vrai;
  vrai.genre = tvBoolean;
  vrai.entier = 1;
  ancien.DefinirValeur("OptionsTQLSkinImprimante.Ressource.Extraction", vrai);
  TypeValeurProp trois;
  trois.entier = 3;
  ancien.DefinirValeur("OptionsTQLSkinImprimante.CibleImpression", trois);
  EXPECT_TRUE(e.rapport.ChargerOptions(ancien));
  EXPECT_TRUE(e.panneau.EstChoixExtraction());
  EXPECT_EQ(e.panneau.CibleChoisie(), impliste::kSortiePDF);

  TProprietes nouveau;
  ASSERT_TRUE(e.rapport.SauverOptions(nouveau));
  EXPECT_FALSE(nouveau.Existe("OptionsTQLSkinImprimante"));
  EXPECT_EQ(nouveau.LireInteger("OptionsInterface.ChoixDonnees", -1), 1);
  EXPECT_EQ(nouveau.LireInteger("OptionsInterface.CibleImpression", -1), 3);

  // Read again by another screen: the same choices.
  Ecran autre;
  EXPECT_TRUE(autre.rapport.ChargerOptions(nouveau));
  EXPECT_TRUE(autre.panneau.EstChoixExtraction());
  EXPECT_EQ(autre.panneau.CibleChoisie(), impliste::kSortiePDF);
}

TEST(RapportListe, SansDonneeAvantToutEtFicheAvantImpressionAnnulee) {
  Ecran e;
  EXPECT_THROW(e.rapport.Imprimer(true, 0), EExceptionImpressionAucuneDonnee);
  EXPECT_EQ(e.rapport.NombrePages(), 0);
  QDialog avant;
  QTimer::singleShot(0, &avant, [&] { avant.reject(); });
  e.rapport.FixerFicheAvantImpression(&avant);
  EXPECT_FALSE(e.rapport.Imprimer(false, 3));
}

TEST(RapportListe, MesureRefuseSansPlaceAvantLesLignes) {
  Ecran e(false, true);
  e.rapport.MargesFixes = true;
  e.rapport.MargesListe = TMarges{1, 14.8L, 1, 14.8L};
  EXPECT_THROW(e.rapport.Imprimer(false, 5), EExceptionImpressionAnnoncee);
  // No row was asked for, the run is closed and the report's margins kept.
  EXPECT_EQ(e.liste->article, 0);
  EXPECT_EQ(e.rapport.NombrePages(), 0);
  EXPECT_EQ(e.rapport.Options().Marges, (TMarges{1, 1, 1, 1}));
  e.rapport.MargesFixes = false;
  EXPECT_NO_THROW(e.rapport.Mesurer());
  EXPECT_GT(e.liste->OptionsOld().LignesParPage, 10);
}

TEST(RapportListe, PDFAvecMargesFixesPuisMargesRendues) {
  QTemporaryDir dossier;
  const std::string fichier = (dossier.path() + "/liste.pdf").toStdString();
  auto ancien = TPDFQuarlo::InstallerDialogueEnregistrer(
      [&](std::string& f, const std::string&, const std::string&, const std::string&, bool) {
        f = fichier;
        return true;
      });
  Ecran e(false, true);
  e.rapport.Options().Marges = TMarges{2, 2, 2, 2};
  e.rapport.MargesFixes = true;
  ASSERT_TRUE(e.rapport.Imprimer(false, 120));
  EXPECT_TRUE(QFile::exists(QString::fromStdString(fichier)));
  EXPECT_EQ(e.rapport.Options().Marges, (TMarges{2, 2, 2, 2}));
  TPDFQuarlo::InstallerDialogueEnregistrer(ancien);
  if (const char* png = std::getenv("VT_PNG_PANNEAU")) e.panneau.grab().save(png);
}

}  // namespace
}  // namespace vt
