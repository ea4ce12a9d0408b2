/*
 * Exercises small services one by one: volume states, a serialisable stream, an article in its
 * stored form, deferred release of forms, the protocol store and the archive defaults. The
 * serialisation tests write through a TBinaryFormatter, rewind its stream and read back from that
 * same formatter. The release test counts destructions in a static field, which it resets on entry
 * because the field outlives the test.
 */
#include "database/services/ServicesNoyau.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "BaseEssai.h"
#include "database/bases/DisqueVolume.h"
#include "database/stores/FluxSerialisable.h"
#include "foundation/serialisation/Formats.h"

namespace vt {
namespace {

TEST(DisqueVolume, EtatsEtMessages) {
  std::string modele = (std::filesystem::temp_directory_path() / "vt-volume-XXXXXX").string();
  // mkdtemp replaces the XXXXXX in place, so it needs the writable buffer of modele and not a
  // literal.
  const std::string vide = ::mkdtemp(modele.data());
  std::string message;
  EXPECT_EQ(TDisqueInfos::EtatVolume(vide, &message, true), EV_Vide);
  EXPECT_TRUE(TDisqueInfos::VolumeDisponible(vide, nullptr, true));
  // Reduced to its root, the same path is available.
  EXPECT_EQ(TDisqueInfos::LecteurDuChemin(vide), "/");
  EXPECT_EQ(TDisqueInfos::EtatVolume(vide, nullptr, false), EV_Disponible);

  const std::string absent = vide + "/absent";
  EXPECT_FALSE(TDisqueInfos::VolumeDisponible(absent, &message, true));
  EXPECT_EQ(TDisqueInfos::EtatVolume(absent, &message, true), EV_CheminIntrouvable);
  // The message quotes the path with a final slash, although absent was passed without one.
  EXPECT_TRUE(message.ends_with(" (" + absent + "/)")) << message;
  std::filesystem::remove_all(vide);
}

TEST(FluxSerialisable, VoyageEntier) {
  TFluxSerialisable flux;
  // The explicit length carries the zero byte in the middle; taken as a C string the text would
  // stop after "abc".
  flux.Write("abc\0def", 7);
  TBinaryFormatter f;
  f.EcrireObjet(static_cast<IContenuSerialisable*>(&flux), nullptr);
  f.Flux()->SetPosition(0);
  TPossede<TObject> lu(f.LireObjet(nullptr));
  auto* copie = dynamic_cast<TFluxSerialisable*>(lu.get());
  ASSERT_NE(copie, nullptr);
  EXPECT_EQ(copie->Octets(), std::string("abc\0def", 7));
}

TEST(ObjetNetArticle, VoyageSousSaFormeStockee) {
  essai::BaseEssai b;
  uint32_t n = b.table->Creer(12, "midi");
  essai::TypeEssaiXi article = b.table->Lire(n);
  TObjetNetArticle objet(false, false, nullptr);
  objet.NomTable = "ESSAI";
  objet.Article = &article;
  TBinaryFormatter f;
  objet.Ecrire(&f, nullptr);
  const std::string octets = static_cast<TMemoryStream*>(f.Flux())->Octets();
  // Only the tail is compared: the table name, then the record with 1, 12 and "midi". What the
  // formatter puts before them is left open.
  EXPECT_TRUE(octets.ends_with(essai::Chaine("ESSAI") + essai::Stocke(1, 12, "midi")));

  f.Flux()->SetPosition(0);
  TObjetNetArticle lu(false, false, nullptr);
  lu.Lire(&f, nullptr);
  EXPECT_EQ(std::memcmp(lu.Article, &article, sizeof article), 0);

  // The table is looked up by name when writing, so an unknown name throws instead of producing a
  // block.
  objet.NomTable = "INCONNUE";
  EXPECT_THROW(objet.Ecrire(&f, nullptr), EExceptionNet);
}

class TFicheEssai : public TObject {
  VT_CLASSE(TFicheEssai, TObject)
 public:
  ~TFicheEssai() override { ++Detruites; }
  static inline int Detruites = 0;
};

TEST(FichesDifferees, LiberationRetardee) {
  TFicheEssai::Detruites = 0;
  TObject* selection = nullptr;
  TObject* fiche = nullptr;
  CreerFicheDifferee(&TFicheEssai::ReferenceClasse(), selection);
  CreerFicheDifferee(&TFicheEssai::ReferenceClasse(), fiche);
  ASSERT_NE(selection, nullptr);
  // Releasing only queues the form: it can still be taken back, and the destructor runs in
  // LibererFichesEnAttente, which also leaves the variable null.
  EXPECT_TRUE(LibererFicheDifferee(selection));
  EXPECT_FALSE(LibererFicheDifferee(selection));  // no longer among the created forms
  EXPECT_TRUE(AnnulerLiberationFiche(selection));  // taken back: stays
  EXPECT_FALSE(AnnulerLiberationFiche(selection));

  EXPECT_TRUE(LibererFicheDifferee(fiche));
  LibererFichesEnAttente();
  EXPECT_EQ(fiche, nullptr);
  EXPECT_EQ(TFicheEssai::Detruites, 1);
  // The form taken back from the queue still has to be freed here. This comes after the check of
  // the counter, which therefore sees the destruction of fiche alone.
  FreeAndNil(selection);
}

TEST(Protocole, ArticlesParDate) {
  void* xi = XiProtocole();
  ASSERT_NE(xi, nullptr);
  uint8_t article[TailleArticleProtocole] = {};
  for (double date : {3.0, 1.0, 2.0}) {
    std::memcpy(article, &date, 8);
    XiAjouterDepuis(xi, article);
  }
  // The article found is placed at the start of xi, so its first eight bytes are the date. Dates
  // went in as 3, 1, 2 and index 1 gives 1 first.
  ASSERT_TRUE(XiPremier(xi, 1));
  double premiere;
  std::memcpy(&premiere, xi, 8);
  EXPECT_EQ(premiere, 1.0);
  InitialiserProtocole();  // anew: empty
  EXPECT_EQ(XiNombre(XiProtocole()), 0u);
}

TEST(ParametresArchives, ValeursParDefaut) {
  TypeTriArchive tris[4];
  InitialiserTrisArchives(tris);
  EXPECT_EQ(tris[1].Colonne1.Texte(), "ColArcCourrierClasse");
  EXPECT_EQ(tris[3].Colonne2.Texte(), "ColArcSMSClasse");
  TypePeriodeArchive periodes[4];
  InitialiserPeriodesArchives(periodes);
  EXPECT_GT(periodes[0].Debut, 45000.0);  // after 2023
  EXPECT_EQ(periodes[3].Fin, periodes[3].Debut);
}

}  // namespace
}  // namespace vt
