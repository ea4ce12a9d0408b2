/*
 * Tests the site and travel tables, the conversion of stored delays and the site parameters.
 * Articles are handled in memory by number, while stored records refer to sites by ident, so
 * several tests convert in both directions and compare bytes. A file version given to the fixture
 * selects the older layouts of records and parameters. The calls that return an error flag answer
 * true on failure, hence the EXPECT_FALSE around those that succeed.
 */
#include "domain/sites/Sites.h"

#include <gtest/gtest.h>

#include "database/bases/NetBaseApplication.h"
#include "database/bases/NetFichier.h"
#include "database/xi/Xi.h"
#include "domain/cours/Cours.h"
#include "foundation/serialisation/FormateurBinaire.h"
#include "tests/database/BaseEssai.h"

namespace vt {
namespace {

using essai::TSessionEssai;

// A base in memory with the site and travel tables of a file version and
// the site parameters.
struct BaseSites {
  // The same version goes to both tables and to the file, so that the record layouts and the
  // parameter stream agree on it.
  explicit BaseSites(const TypeVersion& version = TypeVersion::De("", 7, 0, 0, 0)) {
    base = Nouveau<TNetBaseMonoFichier>(0, &TSessionEssai::ReferenceClasse());
    fichier = Nouveau<TNetFichierParametres>(base, "sites.vlt");
    fichier->DefinirFlux(new TMemoryStream());
    base->DefinirFichierBase(fichier);
    base->EnregistrerDonnee(Nouveau<TNetParametresBaseVT>(base));
    sites = CreerTableSites(base, version);
    trajets = CreerTableTrajetsSites(base, version);
    base->InitialiserDonnees();
    base->DefinirVersionFichier(version, false);
    sites->Vider();
    trajets->Vider();
    parametres = Nouveau<TParametresSite>(base);
    base->DictionnaireParametres()->Ajouter(parametres);
    DefinirNetBaseApplication(0, base);
  }
  ~BaseSites() {
    // Whichever fixture is destroyed, slot 0 ends up empty. With two fixtures in one test, the
    // later one takes the slot over, and the earlier one is then reached through its own pointers.
    DefinirNetBaseApplication(0, nullptr);
    Detruire(base);
  }
  uint32_t CreerSite(const std::string& nom, int32_t couleur = 0) {
    TypeSiteXi x{};
    x.nom.Definir(nom);
    x.couleur = couleur;
    uint32_t numero = 0;
    // A refused creation, such as a duplicate name, comes back as 0.
    return sites->CreerArticle(&x, numero) ? 0 : numero;
  }

  TNetBaseMonoFichier* base;
  TNetFichierParametres* fichier;
  TNetSite* sites;
  TNetTrajetSite* trajets;
  TParametresSite* parametres;
};

TEST(Sites, LeSiteParDefautEstCreeEtReliéAuxAutres) {
  BaseSites b;
  const uint32_t nord = b.CreerSite("Nord", 5);
  const uint32_t sud = b.CreerSite("Sud", 6);
  // The default site does not exist until this call adds it: two sites become three.
  b.sites->ApresLecture();
  const uint32_t defaut = NumeroSiteParDefaut();
  ASSERT_NE(defaut, 0u);
  EXPECT_EQ(LireCouleurSite(defaut), int32_t(0xFF00000F));
  EXPECT_TRUE(b.sites->NumeroEstArticleParDefaut(defaut));
  EXPECT_EQ(NombreSitesTable(), 3u);
  b.sites->ApresLecture();  // once is enough
  EXPECT_EQ(NombreSitesTable(), 3u);

  b.trajets->ApresLecture();
  // One travel in each direction between the default site and each of the two others: 2 x 2 = 4.
  // The ordinary sites are not linked to each other.
  EXPECT_EQ(NombreTrajetsSites(), 4u);
  for (uint32_t autre : {nord, sud}) {
    EXPECT_NE(TrajetEntre(defaut, autre), 0u);
    EXPECT_NE(TrajetEntre(autre, defaut), 0u);
    EXPECT_EQ(DureeTrajet(TrajetEntre(autre, defaut)), 0);
  }
  EXPECT_EQ(TrajetEntre(nord, sud), 0u);
  std::vector<uint32_t> trajets;
  // The travel that leaves the site comes before the one that arrives, which the two checks below
  // depend on.
  EXPECT_EQ(ListerTrajetsDuSite(nord, trajets), 2u);
  EXPECT_EQ(SiteATrajet(trajets[0]), nord);
  EXPECT_EQ(SiteBTrajet(trajets[1]), nord);
  b.trajets->ApresLecture();  // existing pairs are kept
  EXPECT_EQ(NombreTrajetsSites(), 4u);

  // Renamed, the default site is an ordinary one.
  TypeSiteXi x{};
  // The whole article is read first, so that changing the name leaves its other fields as they
  // were.
  XiLireDans(b.sites->Xi(), defaut, &x);
  x.nom.Definir("Centre");
  ASSERT_FALSE(b.sites->ModifierArticle(defaut, &x));
  EXPECT_FALSE(b.sites->NumeroEstArticleParDefaut(defaut));
  // The status follows the article's content: once the name has changed, no site is the default
  // one and the lookup answers 0.
  EXPECT_EQ(NumeroSiteParDefaut(), 0u);
}

TEST(Sites, LesNomsSontUniquesSansCasseMaisCherchesExactement) {
  BaseSites b;
  const uint32_t nord = b.CreerSite("Nord");
  EXPECT_EQ(b.CreerSite("NORD"), 0u);
  EXPECT_EQ(NumeroSiteDeNom("Nord"), nord);
  // This lookup compares case, whereas ChercherSite below does not. A name not found here can
  // therefore still be refused at creation.
  EXPECT_EQ(NumeroSiteDeNom("nord"), 0u);
  EXPECT_TRUE(ChercherSite(TypeChaineCourte<30>::De("nORd")));
  EXPECT_EQ(LireNomSite(99), "");
  EXPECT_EQ(LireCouleurSite(99), CouleurSiteParDefaut);
}

TEST(Sites, EnregistrementsStockesEtAnciens) {
  // Current: 39 bytes; before 6.0.99: 40 bytes with a name of up to 31 characters.
  BaseSites courant;
  // Layout: ident in bytes 0 to 3, name length in byte 4, 30 characters from byte 5, colour in
  // bytes 35 to 38. Numbers are stored low byte first.
  uint8_t s[39] = {};
  s[0] = 7;
  s[4] = 3;
  std::memcpy(&s[5], "Est", 3);
  s[35] = 0x11;
  TypeSiteXi x{};
  EXPECT_FALSE(courant.sites->EnregistrementVersXi(s, &x, 0));
  EXPECT_EQ(x.ident, 7u);
  EXPECT_EQ(x.nom.Texte(), "Est");
  EXPECT_EQ(x.couleur, 0x11);
  uint8_t ecrit[39];
  courant.sites->XiVersEnregistrement(&x, ecrit, 1, true);
  // Comparing all 39 bytes also requires the unused end of the name to be written as zeros.
  EXPECT_EQ(std::memcmp(ecrit, s, 39), 0);

  BaseSites ancien(TypeVersion::De("", 6, 0, 0, 0));
  ASSERT_EQ(ancien.sites->TailleEnregistrement(), 40u);
  uint8_t a[40] = {};
  a[0] = 8;
  // A full old name of 31 characters: 30 times x, then y. The current type holds 30, so the y is
  // dropped on reading. The longer name also moves the colour to byte 36.
  a[4] = 31;
  std::memset(&a[5], 'x', 30);
  a[35] = 'y';
  a[36] = 0x22;
  EXPECT_FALSE(ancien.sites->EnregistrementVersXi(a, &x, 0));
  EXPECT_EQ(x.nom.Texte(), std::string(30, 'x'));
  EXPECT_EQ(x.couleur, 0x22);
}

TEST(Sites, TrajetsStockesParIdent) {
  BaseSites b;
  const uint32_t a = b.CreerSite("A"), c = b.CreerSite("C");
  const uint32_t identA = b.sites->IdentDeNumero(a), identC = b.sites->IdentDeNumero(c);
  // The idents are given in the order C, A, so that an exchange of the two ends would show.
  // Reading turns them into site numbers, and writing turns them back into idents.
  TypeTrajetSiteStocke s{5, identC, identA, -3};
  TypeTrajetSiteXi x{};
  EXPECT_FALSE(b.trajets->EnregistrementVersXi(&s, &x, 0));
  EXPECT_EQ(x.siteA, c);
  EXPECT_EQ(x.siteB, a);
  TypeTrajetSiteStocke relu{};
  EXPECT_FALSE(b.trajets->XiVersEnregistrement(&x, &relu, 1, true));
  EXPECT_EQ(std::memcmp(&relu, &s, sizeof s), 0);
  // A site that is not there is reported.
  s.identSiteB = 77;
  EXPECT_TRUE(b.trajets->EnregistrementVersXi(&s, &x, 0));
}

TEST(Sites, UnTrajetSansSiteEstSupprimeParLaVerification) {
  BaseSites b;
  const uint32_t a = b.CreerSite("A"), c = b.CreerSite("C");
  TypeTrajetSiteXi x{};
  x.siteA = a;
  x.siteB = c;
  uint32_t numero = 0;
  ASSERT_FALSE(b.trajets->CreerArticle(&x, numero));
  // Removing the site directly from the Xi leaves the travel in place with an end that no longer
  // exists, the state the verification has to detect.
  XiSupprimerArticle(b.sites->Xi(), c);
  TVerificateurSiteBDeTrajetSite v;
  TVerificateurSiteADeTrajetSite va;
  // Both verifiers need the travel table before the run, because each checks one end of the same
  // article.
  v.Table = va.Table = b.trajets;
  // With correction enabled, the faulty travel is deleted as well as reported, so the table is
  // empty at the end.
  TOptionsVerification options(OV_Globale, false, {OV_AvecCorrection});
  IPtr<IResultat> erreur;
  TVerificationArticles::VerifierArticles(&options, {&va, &v}, erreur, {numero}, b.trajets);
  ASSERT_TRUE(erreur);
  EXPECT_NE(erreur->Message().find("NumeroSiteB incorrect"), std::string::npos);
  EXPECT_EQ(erreur->Message().find("NumeroSiteA incorrect"), std::string::npos);
  EXPECT_EQ(NombreTrajetsSites(), 0u);
}

TEST(Sites, DelaisDeTrajet) {
  using G = TypeGenreDelaiTrajet;
  // Zero is no delay, positive values are minutes and negative ones days. The three values just
  // above the 32-bit minimum are reserved for the calendar delays, so -2147483644 is the longest
  // count of days that can be encoded. The minimum itself still decodes, as 2147483648 days.
  const std::pair<int32_t, TypeDelaiTrajet> cas[] = {
      {0, {G::Aucun, 0}},          {45, {G::Minutes, 45}},
      {-1, {G::Jours, 1}},         {-2, {G::Jours, 2}},
      {-3, {G::Jours, 3}},         {-2147483647, {G::SemaineSuivante, 0}},
      {-2147483646, {G::QuinzaineSuivante, 0}}, {-2147483645, {G::MoisSuivant, 0}},
      {-2147483644, {G::Jours, 2147483644}},   {int32_t(0x80000000), {G::Jours, 0x80000000u}},
  };
  for (auto [duree, delai] : cas) {
    EXPECT_EQ(DelaiDeDureeTrajet(duree), delai) << duree;
    // The minimum does not survive a round trip: its count of days is too long to encode and is
    // held at -2147483644.
    if (duree != int32_t(0x80000000)) {
      EXPECT_EQ(DureeTrajetDeDelai(delai), duree) << duree;
    }
  }
  // A count of days past the encoding never becomes a calendar delay.
  EXPECT_EQ(DureeTrajetDeDelai({G::Jours, 0x80000000u}), -2147483644);
}

TEST(Sites, ListeDesCouplesDeNoms) {
  BaseSites b;
  const uint32_t z = b.CreerSite("zeta"), a = b.CreerSite("Alpha");
  TypeTrajetSiteXi x{};
  x.siteA = z;
  x.siteB = a;
  uint32_t trajet = 0;
  b.trajets->CreerArticle(&x, trajet);
  TListeCouplesNoms liste;
  // A pair of identical sites is ignored, which leaves two entries out of three.
  liste.AjouterCoupleNoms(z, z);
  liste.AjouterCoupleNoms(z, a);
  liste.AjouterCoupleNoms(a, z);
  ASSERT_EQ(liste.NombreCouplesNoms(), 2u);
  std::string nomA, nomB;
  uint32_t t = 0;
  // Ranks start at 1 and follow the names, so Alpha/zeta comes first although it was added last.
  // Its travel number is 0 because only the direction zeta to Alpha has a travel.
  ASSERT_TRUE(liste.Couple(1, nomA, nomB, t));
  EXPECT_EQ(nomA + "/" + nomB, "Alpha/zeta");
  EXPECT_EQ(t, 0u);
  ASSERT_TRUE(liste.Couple(2, nomA, nomB, t));
  EXPECT_EQ(t, trajet);
}

// ---- Site parameters ---------------------------------------------------------------------

TEST(ParametresSite, PausesParDefautSelonLaGrille) {
  // The defaults are place 1, half the day and the last place: 20 places give 1, 10 and 19.
  for (auto [places, p1, p2, p3] : {std::tuple{20u, 1u, 10u, 19u}, {6u, 1u, 3u, 5u}, {8u, 1u, 4u, 7u}}) {
    // The constructor reads the grid through this hook, so the hook must be set before the object
    // is built.
    CrochetsCours().GrilleCourante = [p = places](TNetBase*) { return TypeGrilleCours{p, 2, {0, 1, 2, 3, 4}}; };
    TParametresSite parametres(nullptr);
    EXPECT_EQ(parametres.PausePosition[0], p1) << places;
    EXPECT_EQ(parametres.PausePosition[1], p2) << places;
    EXPECT_EQ(parametres.PausePosition[2], p3) << places;
    EXPECT_EQ(parametres.MaxChangementsProf, 3u);
  }
  // The hook is shared by the whole program; without this reset, later tests would run on the last
  // grid of the loop.
  CrochetsCours().GrilleCourante = nullptr;
}

TEST(ParametresSite, FluxActuelEtAncien) {
  BaseSites b;
  b.parametres->ModifierActivation(TypeGenreActivation::SurPauses);
  b.parametres->ModifierPauseActive2(true);
  b.parametres->ModifierPausePosition3(17);
  b.parametres->ModifierMaxChangementsEleves(5);
  TBinaryFormatter f;
  b.parametres->EcrireNom(&f);
  // "SIT", activation on 4 bytes, then 1-byte Booleans and 4-byte values.
  EXPECT_EQ(f.Flux()->Size(), 4 + 3 + 4 + 3 * (1 + 4) + 8);
  f.Flux()->SetPosition(0);
  TParametresSite relu(b.base);
  relu.LireNom(&f);
  EXPECT_EQ(relu.Activation, TypeGenreActivation::SurPauses);
  EXPECT_TRUE(relu.PauseActive[1]);
  EXPECT_EQ(relu.PausePosition[2], 17u);
  EXPECT_EQ(relu.MaxChangementsEleves, 5u);

  BaseSites ancien(TypeVersion::De("", 6, 0, 0, 0));
  TBinaryFormatter g;
  // The old stream has no name and holds nine 4-byte values: the activation, a flag and a position
  // for each of three pauses, then the two limits. Only the low byte of a flag counts, so 0x0100
  // reads as false and 0x0001 as true.
  for (uint32_t creneau : {0x0101u, 0x0100u, 2u, 0x0001u, 8u, 0u, 15u, 4u, 6u}) g.EcrireCardinal(creneau);
  g.Flux()->SetPosition(0);
  ancien.parametres->LireNom(&g);
  EXPECT_EQ(ancien.parametres->Activation, TypeGenreActivation::ToutMoment);
  EXPECT_FALSE(ancien.parametres->PauseActive[0]);
  EXPECT_TRUE(ancien.parametres->PauseActive[1]);
  EXPECT_EQ(ancien.parametres->PausePosition[1], 8u);
  EXPECT_EQ(ancien.parametres->MaxChangementsProf, 4u);
  EXPECT_EQ(ancien.parametres->MaxChangementsEleves, 6u);
}

TEST(ParametresSite, ChaqueChangementEstJournaliseEtRejoue) {
  BaseSites b;
  TNetTransaction* t = b.base->DebuterTransaction();
  // Setting the value already held records no command.
  b.parametres->ModifierPausePosition1(1);  // unchanged
  EXPECT_EQ(t->NombreCommandes(), 0);
  b.parametres->ModifierPausePosition2(12);
  b.parametres->ModifierMaxChangementsProf(1);
  EXPECT_EQ(t->NombreCommandes(), 2);
  // Cancelling the transaction puts back the defaults, 10 and 3.
  t->Annuler();
  EXPECT_EQ(b.parametres->PausePosition[1], 10u);
  EXPECT_EQ(b.parametres->MaxChangementsProf, 3u);

  TDictionnaireParametres valeurs;
  TParametresBase::AjouterParametre(valeurs, TParametresBase::ParametreCardinal(4, "PAU"));
  TParametresBase::AjouterParametre(valeurs, TParametresBase::ParametreCardinal(9, "POS"));
  b.parametres->AppliquerModification(2, valeurs);  // no pause 4
  TDictionnaireParametres autres;
  // GRES chooses whose limit changes: with 1 it is that of the students, and the teachers keep 3.
  TParametresBase::AjouterParametre(autres, TParametresBase::ParametreCardinal(1, "GRES"));
  TParametresBase::AjouterParametre(autres, TParametresBase::ParametreCardinal(9, "MAX"));
  b.parametres->AppliquerModification(3, autres);
  EXPECT_EQ(b.parametres->MaxChangementsEleves, 9u);
  EXPECT_EQ(b.parametres->MaxChangementsProf, 3u);
  // The sum of 30 shows that the request for pause 4 changed none of the three positions.
  EXPECT_EQ(b.parametres->PausePosition[0] + b.parametres->PausePosition[1] + b.parametres->PausePosition[2],
            1u + 10u + 19u);
}

}  // namespace
}  // namespace vt
