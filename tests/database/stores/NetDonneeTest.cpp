/*
 * Checks how a data object gathers the errors of a failed read, filters merge requests and enters
 * selection mode. DonneeAbonnee joins a table that fails on demand to a subscriber that records
 * event numbers, so a test can compare the counters of the one with the event order seen by the
 * other. The subscription is in place before the action and is withdrawn while both objects still
 * exist.
 */
#include "database/stores/NetDonnee.h"

#include <gtest/gtest.h>

#include <vector>

#include "foundation/serialisation/FormateurBinaire.h"
#include "foundation/serialisation/Formats.h"
#include "foundation/services/ExceptionsNet.h"

namespace vt {
namespace {

// A data object whose header and body fail as asked, and a subscriber that
// notes the events it receives.
class TDonneeEssai : public TCustomNetTable {
  VT_CLASSE(TDonneeEssai, TCustomNetTable)
 public:
  TDonneeEssai() : TCustomNetTable(nullptr, "", "ESSAI") {}
  uint32_t TailleEnregistrement() const override { return 8; }
  uint32_t NombreArticles() override { return 0; }
  // The header reports its failure as a returned result, whereas the body below throws; a read has
  // to cope with both ways.
  IPtr<IResultat> LireEntete(IFormatter*) override { return EnteteFautive ? NouvelleErreur("entête") : nullptr; }
  IPtr<IResultat> LireDonnees(IFormatter*) override { throw EReadError("corps"); }
  IPtr<IResultat> EnregistrementVersXi(const void*, void*, uint8_t) override { return nullptr; }
  IPtr<IResultat> XiVersEnregistrement(const void*, void*, uint32_t, bool) override { return nullptr; }
  bool IdentDePosition(uint32_t, uint32_t&) override { return false; }
  bool IdentDeNumero(uint32_t, uint32_t&) const override { return false; }
  bool NumeroDIdent(uint32_t, uint32_t&) const override { return false; }
  uint32_t IdentDeNumeroVerifie(uint32_t, uint32_t) override { return 0; }
  uint32_t NumeroDIdentVerifie(uint32_t, uint32_t) override { return 0; }
  int32_t CreerStockage() override { return 0; }
  void DetruireStockage() override {}
  void DebutSelection() override { ++Selections; }
  void ApresLecture() override { ++Lectures; }
  // Counts the request, then runs the inherited handling, so overriding does not change the
  // outcome.
  IPtr<IResultat> FusionModification(TRequeteFusion& requete) override {
    ++Fusions;
    return TCustomNetTable::FusionModification(requete);
  }

  bool EnteteFautive = true;
  int Selections = 0, Lectures = 0, Fusions = 0;
};

class TAbonneEssai : public TObjetAbonne {
  VT_CLASSE(TAbonneEssai, TObjetAbonne)
 public:
  bool Recevoir(TObject*, TypeEventId evenement, TObject*) override {
    Recus.push_back(evenement);
    return true;
  }
  std::vector<TypeEventId> Recus;
};

struct DonneeAbonnee {
  // Subscribing with the single value -1 is enough for the read events and the merge event to
  // arrive.
  DonneeAbonnee() { donnee->Abonner(abonne.get(), {-1}); }
  // A destructor body runs before the members are destroyed. As abonne goes first, being declared
  // last, donnee would otherwise briefly outlive a subscriber it still had registered.
  ~DonneeAbonnee() { donnee->Desabonner(abonne.get()); }
  TPossede<TDonneeEssai> donnee{Nouveau<TDonneeEssai>()};
  TPossede<TAbonneEssai> abonne{Nouveau<TAbonneEssai>()};
};

TEST(NetDonnee, UneLectureFautiveLeveUneExceptionPorteuseDeToutesLesErreurs) {
  DonneeAbonnee d;
  TPossede<TBinaryFormatter> f(Nouveau<TBinaryFormatter>());
  try {
    d.donnee->Lire(f.get(), ClasseFormat<TFSComplet>());
    ADD_FAILURE();
  } catch (const EExceptionDeserializationNetDonnee& e) {
    // GetResultat is not callable on a const exception, hence the cast.
    IPtr<IResultat> r = const_cast<EExceptionDeserializationNetDonnee&>(e).GetResultat();
    EXPECT_EQ(r->Message(), "Erreur de désérialisation NetDonnee ESSAI");
    // Two sub-results mean that the body was attempted although the header had failed, and that
    // the thrown EReadError became a result beside the returned one.
    ASSERT_EQ(r->NombreResultats(), 2);
    EXPECT_EQ(r->Resultats()[0]->Message(), "entête");
    EXPECT_EQ(r->Resultats()[1]->Message(), "corps");
  }
  // Both ends ran all the same.
  EXPECT_EQ(d.abonne->Recus, (std::vector<TypeEventId>{EvenementNetDonneeAvantLecture, EvenementNetDonneeApresLecture}));
  EXPECT_EQ(d.donnee->Lectures, 1);
}

TEST(NetDonnee, LesDemandesDeFusionNonAccepteesNeFontRien) {
  DonneeAbonnee d;
  for (uint8_t genre : {0, 2, 8}) {
    TRequeteFusion requete;
    requete.Genre = genre;
    EXPECT_FALSE(d.donnee->TraiterFusion(requete));
  }
  EXPECT_TRUE(d.abonne->Recus.empty());
  TRequeteFusion acceptee;
  acceptee.Genre = 3;
  d.donnee->TraiterFusion(acceptee);
  // A count of 1 also covers the loop above: had genre 0, 2 or 8 reached FusionModification, it
  // would be higher.
  EXPECT_EQ(d.donnee->Fusions, 1);
  EXPECT_EQ(d.abonne->Recus, (std::vector<TypeEventId>{EvenementNetTableFusionModification}));
}

TEST(NetDonnee, LeModeSelectionNeCommenceQuUneFois) {
  TPossede<TDonneeEssai> donnee(Nouveau<TDonneeEssai>());
  // Declared after donnee, so this reference is released before the object behind it is destroyed.
  IPtr<ISelectionEcriture> selection;
  ASSERT_TRUE(Supports(donnee->Identite(), selection));
  selection->SetSelection(true);
  selection->SetSelection(true);
  EXPECT_EQ(donnee->Selections, 1);
  EXPECT_TRUE(selection->GetSelection());
}

}  // namespace
}  // namespace vt
