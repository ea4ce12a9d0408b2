// The rules of a print run that need no device: options and their keys,
// documents, blocks, copies per sheet, units and the failure routine.
#include <gtest/gtest.h>

#include <algorithm>

#include "foundation/services/BoiteDeDialogue.h"
#include "printing/rules/Blocs.h"
#include "printing/rules/Documents.h"
#include "printing/rules/ExceptionsImpression.h"
#include "printing/rules/Options.h"

namespace vt {
namespace {

// A run's converter for the length of a test: 600 dpi device, 96 dpi screen.
struct ConvertisseurDeTest {
  // The converter is installed for the whole process, so two of these objects must not overlap:
  // the first one destroyed would remove the converter the other still needs.
  explicit ConvertisseurDeTest(int32_t dpi = 600, int32_t ecran = 96) {
    FixerConvertisseurUnitesCourant(std::make_unique<TConvertisseurUnitesImp>(dpi, dpi, ecran, ecran));
  }
  // Clearing it in the destructor also covers a test that leaves early on a failed ASSERT, so the
  // next test does not inherit this resolution.
  ~ConvertisseurDeTest() { FixerConvertisseurUnitesCourant(nullptr); }
};

// Lengths pass through the inch: 12 points are 12 / 72 inch, hence 100 pixels at 600 dpi, and 210
// mm at 96 dpi give 793.7, rounded to 794.
TEST(UnitesImpression, ConversionsArrondiesAuPairLePlusProche) {
  ConvertisseurDeTest c(600, 96);
  const auto& u = ConvertisseurRequis();
  EXPECT_EQ(u.CentimetresVersPixelsX(2.54L), 600);
  EXPECT_EQ(u.PointsVersPixels(12), 100);
  EXPECT_EQ(u.MillimetresVersPixelsEcranX(210), 794);  // A4 width on a 96 dpi screen
  EXPECT_EQ(u.PixelsVersPixelsEcranX(600), 96);
  EXPECT_NEAR(double(u.PixelsVersDixiemesMmX(600)), 254.0, 1e-9);
  // Halves go to the even neighbour.
  EXPECT_EQ(ArrondiImp(2.5L), 2);
  EXPECT_EQ(ArrondiImp(3.5L), 4);
  EXPECT_EQ(ArrondiImp(-2.5L), -2);
  // MulDiv in 64 bits: no overflow on large products, halves away from zero.
  EXPECT_EQ(MulDivImp(2000000000, 3, 4), 1500000000);
  EXPECT_EQ(MulDivImp(5, 1, 2), 3);
  EXPECT_EQ(MulDivImp(-5, 1, 2), -3);
  EXPECT_THROW(MulDivImp(1, 1, 0), EExceptionImpression);
}

// Each bad state is reported at its source: a font size in pixels needs a converter, a resolution
// of 0 is refused when the converter is built, and a value too large for the integer result throws
// instead of wrapping.
TEST(UnitesImpression, SansConvertisseurOuAvecUneResolutionNulleUneErreurDImpression) {
  FixerConvertisseurUnitesCourant(nullptr);
  TPoliceImpression police{8, 3, "Arial"};
  EXPECT_THROW(police.TailleSouhaiteePixels(), EExceptionImpression);
  EXPECT_THROW(TConvertisseurUnitesImp(0, 600, 96, 96), EExceptionImpression);
  EXPECT_THROW(ArrondiImp(1e30L), EExceptionImpression);
}

// A missing key leaves the field at its constructed value. The defaults depend on the owner: the
// same image options start at format 1 in a mail and at format 3 in an image target.
TEST(OptionsImpression, UnEnsembleVideGardeLesValeursParDefaut) {
  TProprietes vide;
  TOptionsRapport rapport;
  rapport.Charger(vide);
  EXPECT_EQ(rapport.Orientation, 1);
  EXPECT_TRUE(rapport.AvecPied);
  EXPECT_EQ(rapport.PolicePied, (TPoliceImpression{8, 5, "Arial"}));
  EXPECT_EQ(double(rapport.Marges.Haut()), 1.0);
  TOptionsImprimable imprimable;
  imprimable.Charger(vide);
  EXPECT_EQ(imprimable.Titre, "Titre non précisé");
  EXPECT_EQ(imprimable.Police, (TPoliceImpression{8, 3, "Arial"}));
  EXPECT_EQ(imprimable.RenduTitre.Police, (TPoliceImpression{12, 5, ""}));
  TOptionsCibleEmail mail;
  mail.Charger(vide);
  EXPECT_TRUE(mail.DocumentImprimable);
  EXPECT_EQ(mail.RenduImage.Format, 1);
  TOptionsCibleImage image;
  EXPECT_EQ(image.RenduImage.Format, 3);
}

TEST(OptionsImpression, CleesEcritesPuisRelues) {
  TProprietes p;
  TOptionsRapport r;
  r.Orientation = 0;
  r.AvecPied = false;
  // The empty middle line must survive the trip: the lines are joined with CR LF into one string,
  // and reading splits it again without dropping blanks.
  r.Pied = {"Ligne 1", "", "Ligne 3"};
  r.NomBase = true;
  r.Date = false;
  r.Marges.Gauche() = 2.25L;
  r.PolicePied = {10, 4, "Courier"};
  r.Sauver(p);
  EXPECT_EQ(p.LireString("Page.Pied", ""), "Ligne 1\r\n\r\nLigne 3");
  EXPECT_EQ(p.LireInteger("PolicePied.TailleSouhaitee", 0), 10);
  // Reading goes into a fresh object whose Orientation and AvecPied start at other values, so a
  // key that was not written or not read would show.
  TOptionsRapport relu;
  relu.Charger(p);
  EXPECT_EQ(relu.Orientation, 0);
  EXPECT_FALSE(relu.AvecPied);
  EXPECT_EQ(relu.Pied, r.Pied);
  EXPECT_TRUE(relu.NomBase);
  EXPECT_FALSE(relu.Date);
  EXPECT_EQ(double(relu.Marges.Gauche()), 2.25);
  EXPECT_EQ(relu.PolicePied, r.PolicePied);

  TProprietes q;
  TOptionsImprimable i;
  i.GestionRenvois = 2;
  i.EstRenvoisParBloc = true;
  // Each of the three fonts has its own size, minimum and name, so a key prefix shared by mistake
  // between them would make one overwrite another and fail the comparison.
  i.Police = {9, 2, "Verdana"};
  i.RenduTitre.Police = {14, 6, "Times"};
  i.PoliceCommentaire = {7, 1, "Tahoma"};
  i.Sauver(q);
  TOptionsImprimable j;
  j.Charger(q);
  EXPECT_EQ(j.GestionRenvois, 2);
  EXPECT_TRUE(j.EstRenvoisParBloc);
  EXPECT_EQ(j.Police, i.Police);
  EXPECT_EQ(j.RenduTitre.Police, i.RenduTitre.Police);
  EXPECT_EQ(j.PoliceCommentaire, i.PoliceCommentaire);

  TProprietes s;
  TOptionsCibleImprimante imp;
  imp.UnDocumentParRessource = imp.CopiesTriees = imp.NoirEtBlanc = true;
  imp.FormatPapier = 9;
  imp.Copies = 3;  // not saved: it comes from the device
  imp.Sauver(s);
  TOptionsCibleImprimante imp2;
  imp2.Charger(s);
  EXPECT_TRUE(imp2.UnDocumentParRessource && imp2.CopiesTriees && imp2.NoirEtBlanc);
  EXPECT_EQ(imp2.FormatPapier, 9);
  EXPECT_EQ(imp2.Copies, 1);
  EXPECT_FALSE(s.Existe("Copies"));
}

// A key that is present with the wrong kind is an error, unlike a missing key, which keeps the
// default. Nothing is converted: the integer 1 is not accepted as a boolean.
TEST(OptionsImpression, CleDUnAutreGenreRefusee) {
  TProprietes p;
  p.AjouterValeur("Orientation", ValeurPropDepuisString("paysage"));
  TOptionsRapport r;
  EXPECT_THROW(r.Charger(p), EExceptionProprieteTypeMismatch);
  TProprietes q;
  q.AjouterValeur("Page.AvecPied", ValeurPropDepuisInteger(1));
  EXPECT_THROW(r.Charger(q), EExceptionProprieteTypeMismatch);
}

// Sizes out of range are brought to the nearest bound instead of being refused: a width of 2000
// becomes 1600 and a height of 100 becomes 300.
TEST(OptionsImpression, TaillesPersonnaliseesBorneesEtAnciennesSauvegardes) {
  TProprietes p;
  p.AjouterValeur("TailleDocumentPersonnaliseX", ValeurPropDepuisInteger(2000));
  p.AjouterValeur("TailleDocumentPersonnaliseY", ValeurPropDepuisInteger(100));
  TOptionsCiblePDF pdf;
  pdf.Charger(p);
  EXPECT_EQ(pdf.RenduImage.LargeurPerso, 1600);
  EXPECT_EQ(pdf.RenduImage.HauteurPerso, 300);

  // An older save kept the image keys in a sub-set "ImageHTML".
  TProprietes ancien;
  ancien.AjouterValeur("ImageHTML.FormatDocument", ValeurPropDepuisInteger(2));
  ancien.AjouterValeur("ImageHTML.TailleDocumentPersonnaliseX", ValeurPropDepuisInteger(800));
  // The plain key is present too, with another value, to show that the sub-set wins: the format
  // read is 2, not 0.
  ancien.AjouterValeur("FormatDocument", ValeurPropDepuisInteger(0));
  TOptionsCibleImage image;
  image.Charger(ancien);
  EXPECT_EQ(image.RenduImage.Format, 2);
  EXPECT_EQ(image.RenduImage.LargeurPerso, 800);

  // A mail must carry the printout one way or the other.
  TProprietes m;
  m.AjouterValeur("DocumentImprimable", ValeurPropDepuisBoolean(false));
  m.AjouterValeur("ApercuDansEditeur", ValeurPropDepuisBoolean(false));
  TOptionsCibleEmail mail;
  // With both ways switched off in the save, loading turns DocumentImprimable back on, so the
  // object can differ from the keys it was read from.
  mail.Charger(m);
  EXPECT_TRUE(mail.DocumentImprimable);
}

TEST(OptionsImpression, MesuresEnPixelsEtEntete) {
  ConvertisseurDeTest c(600, 96);
  TMarges pixels;
  pixels.Unite = impPixel;
  // Pixel margins round a half upwards, so 2.5 gives 3 where ArrondiImp would give 2, and -0.5
  // gives 0.
  pixels.Valeurs = {2.5L, 2.4L, -0.5L, 7};
  EXPECT_EQ(pixels.EnPixels(0), 3);  // a half goes up
  EXPECT_EQ(pixels.EnPixels(1), 2);
  EXPECT_EQ(pixels.EnPixels(2), 0);
  TMarges pouces;
  pouces.Unite = impInch;
  pouces.Valeurs = {0.5L, 1, 0, 0};
  EXPECT_EQ(pouces.EnPixels(0), 300);
  EXPECT_EQ(double(pouces.ValeurEnMillimetres(1)), 25.4);

  TOptionsImprimable i;  // 8 points at 600 dpi: 67 pixels; cell margins 0.05 cm: 12 pixels each
  // The height is the font plus a margin above and below, each rounded before the sum: 66.67 gives
  // 67 and 11.8 gives 12, so the total is 91.
  EXPECT_EQ(i.HauteurLigne(), 67 + 12 + 12);
  // The division is an integer one: 27 / 4 gives 6, so its order after the multiplication matters.
  EXPECT_EQ(i.RetraitInterieur(), (3 * 9) / 4);  // 0.04 cm: 9 pixels

  struct Cas {
    bool date, numPage, nomBase;
    std::string texteBase;
    bool nomEtab;
    std::string texteEtab;
    bool attendu;
  };
  // A date or a page number is enough for a header. A name counts when its switch is on and its
  // text is more than blanks: the first row has both switches on but nothing to print, and the
  // third ignores "Base" because its switch is off.
  for (const Cas& k : std::vector<Cas>{{false, false, true, "", true, "  ", false},
                                       {false, false, true, "Base", false, "", true},
                                       {false, false, false, "Base", true, "Lycée", true},
                                       {true, false, false, "", false, "", true},
                                       {false, true, false, "", false, "", true}}) {
    TOptionsRapport r;
    r.Date = k.date;
    r.NumPage = k.numPage;
    r.NomBase = k.nomBase;
    r.TexteNomBase = k.texteBase;
    r.NomEtablissement = k.nomEtab;
    r.TexteNomEtablissement = k.texteEtab;
    EXPECT_EQ(r.AvecEntete(), k.attendu) << k.texteBase << "/" << k.texteEtab;
  }

  TRenduImage rendu;
  int32_t l, h;
  rendu.TailleEcran(l, h);
  EXPECT_EQ(l, 794);
  EXPECT_EQ(h, 1123);
  rendu.TailleDixiemesMm(l, h);
  EXPECT_EQ(l, 2100);
  // Before this call l still holds 2100 from the previous one, so the zero sum also shows that a
  // format without a size writes both results instead of leaving old values.
  rendu.Format = 7;
  rendu.TailleEcran(l, h);
  EXPECT_EQ(l + h, 0);
}

TEST(OptionsImpression, AssignerDesOptionsDImprimanteAjouteLesPapiers) {
  TOptionsCibleImprimante a, b;
  a.Papiers = {{"A4", 9}};
  b.Papiers = {{"A4", 9}, {"A3", 8}};
  b.Copies = 2;
  b.LimiteAlerte = 50;
  a.Assigner(b);
  // The papers of the source are added behind those already there, without looking for duplicates:
  // 1 + 2 = 3, with A4 listed twice. Simple fields such as Copies are replaced.
  EXPECT_EQ(a.Papiers.size(), 3u);
  EXPECT_EQ(a.Copies, 2);
  EXPECT_EQ(a.LimiteAlerte, 50);
  // The offsets are device pixels and the margins centimetres: 118 / 600 x 2.54 = 0.4995.
  a.LireMargesPeripherique(118, 236, 600, 600);
  EXPECT_NEAR(double(a.MargesPeripherique.Gauche()), 0.49953, 1e-4);
  EXPECT_NEAR(double(a.MargesPeripherique.Bas()), 0.99907, 1e-4);
}

// Pages are grouped by name even when they do not follow each other, so page 3 joins page 1 under
// "Dupont". The last document is the last one created, here "Martin" with one page, not the one
// that received the latest page.
TEST(DocumentsImpression, PagesEtDocuments) {
  TListeDocuments liste;
  EXPECT_EQ(liste.PremierePage(), 0);
  EXPECT_TRUE(liste.AjouterPage("Dupont", 1, false));
  EXPECT_TRUE(liste.AjouterPage("Martin", 2, true));
  EXPECT_TRUE(liste.AjouterPage("Dupont", 3, false));
  EXPECT_FALSE(liste.AjouterPage("Martin", 3, false));  // a page finished twice
  EXPECT_EQ(liste.NombrePagesDernierDocument(), 1);
  // Blank and empty names share a single document with a fallback name, which is why five pages
  // give three documents.
  EXPECT_TRUE(liste.AjouterPage("   ", 4, false));
  EXPECT_TRUE(liste.AjouterPage("", 5, false));
  ASSERT_EQ(liste.NombreDocuments(), 3);
  EXPECT_EQ(liste.DocumentParIndice(0)->Nom, "Dupont");
  EXPECT_EQ(liste.DocumentParIndice(0)->Pages().size(), 2u);
  EXPECT_EQ(liste.DocumentParIndice(2)->Nom, "Document sans nom");
  EXPECT_EQ(liste.DocumentParIndice(3), nullptr);
  EXPECT_EQ(liste.NombrePages(), 5);
  EXPECT_EQ(liste.Tous().Pages().size(), 5u);
  EXPECT_EQ(liste.PremierePage(), 1);
  EXPECT_EQ(liste.DernierePage(), 5);

  // The limits are held within the recorded pages, and the first never passes the last: asking for
  // 9 gives 5, then asking for a last page of 0 gives 1 and pulls the first page down from 5 to 1.
  liste.FixerPremierePage(9);
  EXPECT_EQ(liste.PremierePage(), 5);
  liste.FixerDernierePage(0);
  EXPECT_EQ(liste.DernierePage(), 1);
  EXPECT_EQ(liste.PremierePage(), 1);
  liste.Vider();
  EXPECT_EQ(liste.NombreDocuments(), 0);
  EXPECT_EQ(liste.PremierePage() + liste.DernierePage(), 0);
}

// Characters unfit for a file name and control characters are dropped, not replaced, while spaces
// and accents stay. Two different document names can therefore end up with the same file name.
TEST(DocumentsImpression, NomPourFichier) {
  for (auto [nom, attendu] : std::vector<std::pair<std::string, std::string>>{
           {"3A: maths/physique", "3A mathsphysique"},
           {"Élève Zoé", "Élève Zoé"},  // letters kept: names are UTF-8 on disk
           {"Lefèvre\tHélène\r\n", "LefèvreHélène"},
           {"Impression des étiquettes", "Impression des étiquettes"},
           {"a\"*,<>?\\|~b", "ab"}}) {
    EXPECT_EQ(TDocument(nom).NomPourFichier(), attendu) << nom;
  }
}

// The pair is columns then lines, and landscape swaps it: 10 copies are 2 x 5 upright and 5 x 2
// turned. Counts without a layout, such as 0 and 65, fall back to one copy on the sheet.
TEST(BlocsImpression, CopiesParFeuille) {
  struct Cas {
    int32_t n;
    std::pair<int32_t, int32_t> portrait;
  };
  for (const Cas& k : std::vector<Cas>{{0, {1, 1}},  {1, {1, 1}},  {2, {1, 2}},  {5, {2, 3}},  {8, {2, 4}},
                                       {10, {2, 5}}, {15, {3, 5}}, {18, {3, 6}}, {25, {5, 5}}, {36, {6, 6}},
                                       {49, {7, 7}}, {64, {8, 8}}, {65, {1, 1}}}) {
    EXPECT_EQ(TRepartiteurBloc::Repartir(k.n, false), k.portrait) << k.n;
    EXPECT_EQ(TRepartiteurBloc::Repartir(k.n, true), std::make_pair(k.portrait.second, k.portrait.first)) << k.n;
  }
  // Every proposed count fills its grid exactly.
  for (int32_t n : TRepartiteurBloc::NombresProposes()) {
    auto [c, l] = TRepartiteurBloc::Repartir(n, false);
    EXPECT_EQ(c * l, n) << n;
  }
}

struct ColonnesFixes : TColonnesImprimable {
  int32_t Nombre() const override { return 3; }
  // Positions are relative to the block's left edge: column 1 of a block starting at 10 begins at
  // 110.
  int32_t Position(int32_t c) const override { return c * 100; }
  int32_t Largeur(int32_t) const override { return 100; }
};

struct SurfaceEnregistree : ISurfaceImpression {
  std::vector<std::pair<TRectImp, int32_t>> traits;
  void DessinerBordures(const TRectImp& r, int32_t cotes) override { traits.push_back({r, cotes}); }
};

TEST(BlocsImpression, LignesCellulesEtZoneReservee) {
  SurfaceEnregistree surface;
  TBlocImpression bloc;
  bloc.Initialiser(&surface, {10, 20, 410, 520});
  // Until a line height is set, one line is as high as the whole block.
  EXPECT_EQ(bloc.HauteurLigne(), 500);
  // Without columns a line covers the block's full width.
  EXPECT_EQ(bloc.RectLignes(0, 1), (TRectImp{10, 20, 410, 520}));
  ColonnesFixes colonnes;
  bloc.FixerColonnes(&colonnes);
  // The reserved zone is taken off the bottom before lines are counted: (500 - 100) / 40 = 10.
  bloc.HauteurReservee = 100;
  bloc.FixerHauteurLigne(40);
  EXPECT_EQ(bloc.NombreLignesRestantes(), 10);
  bloc.AvancerLignes(3, true);
  EXPECT_EQ(bloc.BasUtilise(), 20 + 120);
  // Lines are counted from the block's top: line 1 lies above the used height.
  EXPECT_EQ(bloc.RectCellule(1, 1), (TRectImp{110, 60, 210, 100}));
  EXPECT_EQ(bloc.RectPlage(3, 0, 1, 4), (TRectImp{10, 140, 210, 220}));
  EXPECT_EQ(bloc.AvancerFraction(0.5), 20);
  bloc.RepartirHauteurLignes(2);
  // The height already used is 3 lines of 40 plus the half line of 20, so two lines share the 260
  // pixels left above the reserved zone.
  EXPECT_EQ(bloc.HauteurLigne(), (500 - 100 - 140) / 2);
  bloc.PasserZoneReservee();
  EXPECT_EQ(bloc.RectLignes(0, 1), (TRectImp{10, 420, 410, 520}));

  bloc.Encadrer({10, 20, 410, 520}, kBordCadre);
  // This rectangle lies outside the block, so it would throw if the sides were not looked at
  // first.
  bloc.Encadrer({0, 0, 5, 5}, 0);  // no side: nothing checked or drawn
  ASSERT_EQ(surface.traits.size(), 1u);
  try {
    // One pixel past the right edge is enough to be refused. The error is caught by hand because
    // its message, meant for the user, is checked too.
    bloc.Encadrer({10, 20, 411, 520}, kBordHaut);
    FAIL();
  } catch (const EExceptionImpressionAnnoncee& e) {
    EXPECT_NE(e.Message().find("pas suffisamment grande"), std::string::npos);
  }
  // With a line height of 0, or no line to share between, the results would need a division by
  // zero; both calls throw instead.
  bloc.FixerHauteurLigne(0);
  EXPECT_THROW(bloc.NombreLignesRestantes(), EExceptionImpression);
  EXPECT_THROW(bloc.RepartirHauteurLignes(0), EExceptionImpression);
}

// Chercher returns its index through the second argument and sets it to -1 when the page has no
// rectangle. When a page was reserved twice the first rectangle counts, and an unreserved page
// gives an empty one.
TEST(BlocsImpression, ReservationDesNumerosDePage) {
  TReservationRectsNumeroPage r;
  int32_t i;
  EXPECT_FALSE(r.Chercher(1, i));
  EXPECT_EQ(i, -1);
  r.Ajouter(2, {1, 2, 3, 4});
  r.Ajouter(2, {5, 6, 7, 8});
  EXPECT_TRUE(r.Chercher(2, i));
  EXPECT_EQ(i, 0);
  EXPECT_EQ(r.RectPage(2), (TRectImp{1, 2, 3, 4}));
  EXPECT_EQ(r.RectPage(3), TRectImp{});
  EXPECT_EQ(TReservationRectsNumeroPage::Libelle(), "Page");
  r.Vider();
  EXPECT_EQ(r.Nombre(), 0);
}

TEST(EchecsImpression, ChaqueEchecMontreOuTaitSonMessage) {
  struct Boite {
    std::string titre, texte;
  };
  std::vector<Boite> boites;
  // The replacement records each box and answers OK at once, so no window waits for a user. The
  // routine it replaces is kept and put back at the end, because the hook is shared by the whole
  // process.
  auto ancienne = InstallerBoiteDeDialogue([&](const std::string& texte, const std::string& titre, bool, int32_t,
                                               int32_t, int32_t, TObject*, uint32_t, uint8_t) {
    boites.push_back({titre, texte});
    return BD_ReponseOK;
  });
  struct Cas {
    std::function<void()> lever;
    bool traite;
    std::vector<std::string> attendu;  // title, text of the box shown; empty when none
  };
  const std::string espace = ImpressionUtilEspaceRestreint.Texte();
  // Traiter returns true when the failure needs nothing more from the caller, even if no box
  // appeared, as for a user's interruption or an error already announced. A plain printing
  // exception or a foreign one gives false and stays silent, leaving it to the caller.
  std::vector<Cas> cas = {
      {[] { throw InterruptionUtilisateur(); }, true, {}},
      {[] { throw EExceptionImpressionAucuneDonnee(); }, true, {"", "Aucune donnée à imprimer"}},
      {[] { throw EExceptionImpressionImpossibleEspace(""); }, true, {"Impression impossible", espace}},
      {[] { throw EExceptionImpressionImpossibleEspace("Grille"); }, true,
       {"Impression impossible", espace + "\r\nGrille"}},
      {[] { throw EExceptionImpressionErreur("déjà dit"); }, true, {}},
      {[] { throw EExceptionImpressionAnnoncee("Pour vous"); }, true, {"", "Pour vous"}},
      {[] { throw EExceptionImpression("Bloc verrouillé demandé pour impression"); }, false, {}},
      {[] { throw Exception("autre"); }, false, {}},
  };
  for (size_t n = 0; n < cas.size(); ++n) {
    // Emptied before each failure so that the number of boxes belongs to this case alone.
    boites.clear();
    try {
      cas[n].lever();
    } catch (const std::exception& e) {
      // The exception is caught by reference to its base, which keeps its real type for Traiter to
      // tell the cases apart.
      EXPECT_EQ(TExceptionImpression::Traiter(e), cas[n].traite) << n;
    }
    if (cas[n].attendu.empty()) {
      EXPECT_TRUE(boites.empty()) << n;
    } else {
      ASSERT_EQ(boites.size(), 1u) << n;
      EXPECT_EQ(boites[0].titre, cas[n].attendu[0]) << n;
      EXPECT_EQ(boites[0].texte, cas[n].attendu[1]) << n;
    }
  }
  InstallerBoiteDeDialogue(ancienne);
}

}  // namespace
}  // namespace vt

#include "printing/rules/ChaineCourte73.h"
#include "printing/rules/OptionsGrille.h"

namespace vt {
namespace {

TEST(ChaineCourte73, LongueurBorneeEtComparaison) {
  TypeChaineCourte73 v;
  ChaineVersChaineCourte73(std::string(80, 'x'), v);
  EXPECT_EQ(ChaineCourte73VersChaine(v), std::string(73, 'x'));
  // The value still holds 73 letters, so this shows that a shorter text clears the rest of the 74
  // bytes (a length and 73 characters) instead of leaving old ones behind.
  ChaineVersChaineCourte73("", v);
  const auto* octets = reinterpret_cast<const uint8_t*>(&v);
  EXPECT_TRUE(std::all_of(octets, octets + 74, [](uint8_t o) { return o == 0; }));
  TypeChaineCourte73 a, b;
  ChaineVersChaineCourte73("Salle B12", a);
  ChaineVersChaineCourte73("salle B12", b);
  EXPECT_TRUE(ChaineCourte73Differente(a, b));  // case counts
  // A value converted from the 30-character type equals one built from a plain string, so the two
  // routes can be mixed in comparisons.
  ChaineCourte73DepuisChaineCourte(TypeChaineCourte30::De("Salle B12"), b);
  EXPECT_TRUE(ChaineCourte73Egale(a, b));
  EXPECT_EQ(ConcatenerChaineCourte73("Long : ", a), "Long : Salle B12");
}

TEST(OptionsGrilleImpression, JoursEtClesRelues) {
  TOptionsImprimableGrille o;
  o.RenduGrille.JoursUtiles = {1, 3, 5};
  o.PositionsHoraire = 3;
  o.RenduGrille.Disponibilites = 0x05;
  o.NbGrillesMaxParPage = 4;
  o.PiedGrilles = "Sous les grilles";
  o.LargeurMaxTranche = 2.5L;
  o.Police.Nom = "Verdana";
  TProprietes p;
  o.Sauver(p);
  // Each day has its own numbered key, and the numbering stops at the last day. The fallback 9 is
  // not one of the saved days, so a missing key could not pass for a value.
  EXPECT_EQ(p.LireCardinal("RenduGrille.JoursUtiles.Jour0", 9), 1u);
  EXPECT_EQ(p.LireCardinal("RenduGrille.JoursUtiles.Jour2", 9), 5u);
  EXPECT_FALSE(p.Existe("RenduGrille.JoursUtiles.Jour3"));
  TOptionsImprimableGrille relu;
  relu.Charger(p);
  EXPECT_EQ(relu.RenduGrille.JoursUtiles, (std::vector<uint32_t>{1, 3, 5}));
  EXPECT_EQ(relu.PositionsHoraire, 3);
  EXPECT_EQ(relu.RenduGrille.Disponibilites, 0x05);
  EXPECT_EQ(relu.NbGrillesMaxParPage, 4);
  EXPECT_EQ(relu.PiedGrilles, "Sous les grilles");
  EXPECT_EQ(double(relu.LargeurMaxTranche), 2.5);
  EXPECT_EQ(relu.Police.Nom, "Verdana");  // the printable's own keys too

  TProprietes vide;
  TOptionsImprimableGrille defauts;
  defauts.RenduGrille.JoursUtiles = {2};
  // The day list does not keep its earlier content when the keys are missing: {2} is replaced by
  // seven days.
  defauts.Charger(vide);
  EXPECT_EQ(defauts.RenduGrille.JoursUtiles.size(), 7u);

  TProprietes faux;
  faux.AjouterValeur("PositionsTranche", ValeurPropDepuisInteger(1));
  EXPECT_THROW(defauts.Charger(faux), EExceptionProprieteTypeMismatch);
}

// Widths are in millimetres and rounded to pixels with a floor of 1, otherwise a thin line would
// round to 0 and vanish at low resolution. 2.54 mm at 96 dpi is 9.6 pixels, hence 10.
TEST(OptionsGrilleImpression, EpaisseursJamaisNulles) {
  ConvertisseurDeTest c(96, 96);
  TRenduGrille r;
  EXPECT_EQ(r.EpaisseurHoraires(), 1);  // 0.1 mm on 96 dpi: 0.38 pixel
  r.LargeurCadreCours = 2.54L;
  EXPECT_EQ(r.EpaisseurCours(), 10);
}

}  // namespace
}  // namespace vt
