// The commands journalled after a base's file: replayed on reading as a
// live command runs, cut or damaged transactions. Reading the file itself is
// in BaseFichierTest.cpp.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "BaseDisque.h"
#include "FichierBaseEssai.h"

namespace vt::essai {
namespace {

using ::testing::HasSubstr;


TEST_F(BaseSurDisque, LesCommandesAjouteesSontRejoueesALaLecture) {
  {
    auto base = BaseRemplie("Essai.vlt");
    base->Enregistrer(nullptr);
    base->DefinirModeClientServeur(true);  // a base that journals its changes
    TNetTransaction* t = base->DebuterTransaction();
    TypeEssaiXi mardi = base->Cours()->Lire(2);
    std::strcpy(mardi.s.nom, "jeudi");
    base->Cours()->ModifierArticle(2, &mardi);
    base->Salles()->SupprimerArticle(1);
    base->Parametres()->DefinirTitre("Emploi");
    t->Valider();
  }
  const std::string octets = LireOctets(Chemin("Essai.vlt"));
  ASSERT_EQ(octets.compare(0, FichierAttendu().size(), FichierAttendu()), 0);
  EXPECT_EQ(octets.substr(FichierAttendu().size(), 7), Chaine("CMD"));

  auto base = NouvelleBase();
  EXPECT_FALSE(base->Lire(Chemin("Essai.vlt"), {}, nullptr));
  EXPECT_THAT(Articles(base->Cours()), ::testing::ElementsAre("1:10:lundi", "2:20:jeudi"));
  EXPECT_TRUE(Articles(base->Salles()).empty());
  EXPECT_EQ(base->Parametres()->Titre, "Emploi");
  EXPECT_FALSE(base->EstModifie());
  EXPECT_EQ(LireOctets(Chemin("Essai.vlt")), octets);  // replaying journals nothing

  // A save writes the whole base again, without its commands.
  base->MarquerModifie();
  base->Enregistrer(nullptr);
  EXPECT_EQ(LireOctets(Chemin("Essai.vlt")).find(Chaine("CMD")), std::string::npos);
}

// A change of an article that records the steps a live command runs.
class TCommandeMarquee : public TCommandeModificationArticle {
  VT_CLASSE(TCommandeMarquee, TCommandeModificationArticle)
 public:
  using TCommandeModificationArticle::TCommandeModificationArticle;
  static IPtr<IMetaInfo> MetaInfoAlias() {
    return TSingletonMetaInfo::DeclarerMetaInfo(GuidDe("{6B0D8E51-3C47-4F0E-9A55-2E1D7C4B9A10}"), "MQ");
  }
  void AvantTraiter() override { Etapes() += "avant,"; }
  IPtr<IResultat> Traiter() override {
    Etapes() += "traiter,";
    return TCommandeModificationArticle::Traiter();
  }
  void ApresTraiter() override { Etapes() += "apres"; }
  static std::string& Etapes() {
    static std::string etapes;
    return etapes;
  }
};

TEST_F(BaseSurDisque, UneCommandeRejoueeSuitLeCheminDUneCommandeVivante) {
  TCommandeMarquee::ReferenceClasse().CompleterMetaInfo();
  {
    auto base = BaseRemplie("Essai.vlt");
    base->Enregistrer(nullptr);
    TypeEssaiXi mardi = base->Cours()->Lire(2);
    std::strcpy(mardi.s.nom, "jeudi");
    base->Cours()->ModifierArticle(2, &mardi);  // not journalled: a single-user base
    TPossede<TCommandeMarquee> commande(Nouveau<TCommandeMarquee>(base->Cours(), 2, MA_Modification));
    base->FichierJournal->EcrireCommandes({commande.get()});
  }
  // Read by a base that is not the current one: the command changes the base
  // whose file holds it.
  auto courante = BaseRemplie("Autre.vlt");
  TPossede<TBaseDisque> base(Nouveau<TBaseDisque>());
  TCommandeMarquee::Etapes().clear();
  EXPECT_FALSE(base->Lire(Chemin("Essai.vlt"), {}, nullptr));
  EXPECT_EQ(TCommandeMarquee::Etapes(), "avant,traiter,apres");
  EXPECT_THAT(Articles(base->Cours()), ::testing::ElementsAre("1:10:lundi", "2:20:jeudi"));
  EXPECT_THAT(Articles(courante->Cours()), ::testing::ElementsAre("1:10:lundi", "2:20:mardi"));
}

struct Cas2 {
  const char* quoi;
  std::string octets;
};

// A journalled file holding two committed transactions, and its size after
// the first.
struct DeuxTransactions {
  std::string octets;
  size_t apresPremiere;
};

DeuxTransactions JournaliserDeuxTransactions(TBaseDisque* base, const std::string& chemin) {
  base->Enregistrer(nullptr);
  base->DefinirModeClientServeur(true);
  TNetTransaction* t = base->DebuterTransaction();
  TypeEssaiXi mardi = base->Cours()->Lire(2);
  std::strcpy(mardi.s.nom, "jeudi");
  base->Cours()->ModifierArticle(2, &mardi);
  base->Salles()->SupprimerArticle(1);
  t->Valider();
  const size_t apresPremiere = LireOctets(chemin).size();
  t = base->DebuterTransaction();
  TypeEssaiXi lundi = base->Cours()->Lire(1);
  std::strcpy(lundi.s.nom, "samedi");
  base->Cours()->ModifierArticle(1, &lundi);
  base->Salles()->Creer(9, "C3");
  base->Parametres()->DefinirTitre("Emploi");
  t->Valider();
  return {LireOctets(chemin), apresPremiere};
}

// Cut at every length of its last transaction, a journalled file opens with
// every whole transaction, says the last one was dropped, and takes the next
// commit after the whole ones.
TEST_F(BaseSurDisque, UneTransactionCoupeeEstIgnoreeEtSignalee) {
  const DeuxTransactions fichier = JournaliserDeuxTransactions(BaseRemplie("Essai.vlt").get(), Chemin("Essai.vlt"));
  ASSERT_LT(fichier.apresPremiere, fichier.octets.size());
  for (size_t longueur = fichier.apresPremiere; longueur <= fichier.octets.size(); ++longueur) {
    SCOPED_TRACE(longueur);
    EcrireOctets(Chemin("Coupe.vlt"), fichier.octets.substr(0, longueur));
    auto base = NouvelleBase();
    IPtr<IResultat> rapport = base->Lire(Chemin("Coupe.vlt"), {}, nullptr);
    if (longueur == fichier.octets.size()) {
      EXPECT_FALSE(rapport);
      EXPECT_THAT(Articles(base->Cours()), ::testing::ElementsAre("1:10:samedi", "2:20:jeudi"));
      EXPECT_THAT(Articles(base->Salles()), ::testing::ElementsAre("2:9:C3"));
      EXPECT_EQ(base->Parametres()->Titre, "Emploi");
      continue;
    }
    if (longueur == fichier.apresPremiere) EXPECT_FALSE(rapport);
    else EXPECT_THAT(Messages(rapport.get()), HasSubstr("est incomplète"));
    EXPECT_THAT(Articles(base->Cours()), ::testing::ElementsAre("1:10:lundi", "2:20:jeudi"));
    EXPECT_TRUE(Articles(base->Salles()).empty());
    EXPECT_EQ(base->Parametres()->Titre, "Planning");
  }

  // The next commit replaces the fragment: the file reads whole again.
  {
    EcrireOctets(Chemin("Coupe.vlt"), fichier.octets.substr(0, fichier.octets.size() - 3));
    auto base = NouvelleBase();
    base->Lire(Chemin("Coupe.vlt"), {}, nullptr);
    base->DefinirModeClientServeur(true);
    base->Salles()->Creer(5, "A1");
  }
  auto base = NouvelleBase();
  EXPECT_FALSE(base->Lire(Chemin("Coupe.vlt"), {}, nullptr));
  EXPECT_THAT(Articles(base->Salles()), ::testing::ElementsAre("2:5:A1"));
}

// Damage before the last transaction is no crash's doing: the file is refused.
TEST_F(BaseSurDisque, UneTransactionEndommageeAvantLaDerniereEstUneErreur) {
  const DeuxTransactions fichier = JournaliserDeuxTransactions(BaseRemplie("Essai.vlt").get(), Chemin("Essai.vlt"));
  const size_t jeudi = fichier.octets.rfind("jeudi", fichier.apresPremiere);
  ASSERT_NE(jeudi, std::string::npos);
  ASSERT_GT(jeudi, FichierAttendu().size());
  std::string endommage = fichier.octets;
  endommage[jeudi] = 'J';
  // A size of the first transaction that runs past the end of the file.
  std::string longueur = fichier.octets;
  longueur.replace(FichierAttendu().size() + 26, 4, Mot(0x7FFFFFFF));
  // Also a last transaction followed by bytes that start no block.
  const Cas2 cas[] = {{"somme", endommage},
                      {"taille", longueur},
                      {"suite illisible", fichier.octets + std::string(12, 'x')}};
  for (const Cas2& c : cas) {
    SCOPED_TRACE(c.quoi);
    EcrireOctets(Chemin("Essai.vlt"), c.octets);
    auto base = NouvelleBase();
    try {
      base->Lire(Chemin("Essai.vlt"), {}, nullptr);
      ADD_FAILURE() << "lu";
    } catch (EExceptionNet& e) {
      EXPECT_THAT(Messages(e.GetResultat().get()), HasSubstr("LireCommande " + Chemin("Essai.vlt") + " : Erreur chargement"));
    }
  }
}

}  // namespace
}  // namespace vt::essai
