// The parts of the selected diplomas over the students' services' base:
// rows gathered by name without case across two and three diplomas, the
// common parts, the deletion questions for none, some and all used with
// what is left in the base after, and the creation filters' question.

#include "screens/selection/affichages/rules/PartiesDiplome.h"

#include <gtest/gtest.h>

#include <set>

#include "data/ressources/AccesRessources.h"
#include "data/ressources/Partitions.h"
#include "data/ressources/TableRessources.h"
#include "services/traitements/TraitementsVT_Ressource.h"
#include "tests/screens/resources/eleves/BaseEleves.h"

namespace vt::essai {
namespace {

class PartiesDiplome : public BaseEleves {
 protected:
  void SetUp() override {
    BaseEleves::SetUp();
    a = NouvelleClasse("BTS A");
    b = NouvelleClasse("BTS B");
    c = NouvelleClasse("BTS C");
    anglaisA = NouveauTD(a, "Anglais", "Langues");
    espagnolA = NouveauTD(a, "Espagnol", "Langues");
    NouveauTD(a, "Foot", "Sport");
    anglaisB = NouveauTD(b, "anglais", "LANGUES");
    allemandB = NouveauTD(b, "Allemand", "LANGUES");
    latinA = NouvelleOption(a, "Latin");
    latinB = NouvelleOption(b, "LATIN");
    grecC = NouvelleOption(c, "Grec");
    languesA = PartitionDeLaClasseParNom(a, "Langues");
    languesB = PartitionDeLaClasseParNom(b, "Langues");
    ancien_ = PortAccesRessources();
    TypePortAccesRessources port = ancien_;
    port.RessourceAvecCours = [this](uint32_t r) { return utilises.count(r) != 0; };
    InstallerPortAccesRessources(port);
  }
  void TearDown() override {
    InstallerPortAccesRessources(ancien_);
    BaseEleves::TearDown();
  }
  static std::vector<std::string> Noms(const std::vector<TLignePartie>& lignes) {
    std::vector<std::string> r;
    for (const TLignePartie& l : lignes) r.push_back(Nom(l.Ressource));
    return r;
  }
  static std::string Nom(uint32_t n) {
    TypeRessourceXi r{};
    return TRessource::Lire(n, r) ? r.nom.Texte() : std::string();
  }
  static bool Existe(uint32_t n) {
    TypeRessourceXi r{};
    return TRessource::Lire(n, r);
  }
  static bool PartitionExiste(uint32_t n) {
    TypePartitionXi p{};
    return TPartition::Lire(n, p);
  }

  uint32_t a = 0, b = 0, c = 0, anglaisA = 0, espagnolA = 0, anglaisB = 0, allemandB = 0, latinA = 0, latinB = 0,
           grecC = 0, languesA = 0, languesB = 0;
  std::set<uint32_t> utilises;

 private:
  TypePortAccesRessources ancien_;
};

TEST_F(PartiesDiplome, LignesRassembleesParNomSansCasse) {
  RemplirListePartitionsParties({b, a, c});
  std::vector<std::string> partitions;
  for (const TLignePartition& l : ListesParties().Partitions) partitions.push_back(l.Nom);
  // The first met stands for the name: B's spelling, B coming first.
  EXPECT_EQ(partitions, (std::vector<std::string>{"LANGUES", "Sport"}));

  EXPECT_TRUE(PartitionCommuneAuxDiplomes("langues", {a, b}));
  EXPECT_FALSE(PartitionCommuneAuxDiplomes("langues", {a, b, c}));
  EXPECT_FALSE(PartitionCommuneAuxDiplomes("Langues", {a}));  // one diploma: never common
  EXPECT_EQ(PartitionsDeNom("langues", {a, b, c}), (std::vector<uint32_t>{languesA, languesB}));
  EXPECT_EQ(DiplomesAvecPartition("SPORT", {a, b, c}), std::vector<uint32_t>{a});

  RemplirListeTDParties({languesA, languesB});
  EXPECT_EQ(Noms(ListesParties().TD), (std::vector<std::string>{"Allemand", "Anglais", "Espagnol"}));
  EXPECT_TRUE(TDCommunAuxPartitions("ANGLAIS", "anglais", {languesA, languesB}));
  EXPECT_FALSE(TDCommunAuxPartitions("Espagnol", "Espagnol", {languesA, languesB}));
  EXPECT_FALSE(TDCommunAuxPartitions("Anglais", "Anglais", {languesA}));
  EXPECT_EQ(TDDeMemeNom("anglais", "ANGLAIS", {languesA, languesB}), (std::vector<uint32_t>{anglaisA, anglaisB}));

  RemplirListeOptionsParties({a, b, c});
  EXPECT_EQ(Noms(ListesParties().Options), (std::vector<std::string>{"Grec", "Latin"}));
  EXPECT_TRUE(OptionCommuneAuxDiplomes("latin", "LATIN", {a, b}));
  EXPECT_FALSE(OptionCommuneAuxDiplomes("latin", "LATIN", {a, b, c}));
  EXPECT_EQ(OptionsDeMemeNom("Latin", "Latin", {a, b, c}), (std::vector<uint32_t>{latinA, latinB}));
  EXPECT_EQ(NomPartition(PartitionSansNom(a)), SupConstPartitions1.Texte());
}

TEST_F(PartiesDiplome, EffectifsEtServicesDifferents) {
  EXPECT_FALSE(EffectifsSaisisDifferents({anglaisA, anglaisB}));
  ASSERT_TRUE(ModifierEffectifSaisiRessource(anglaisB, 12));
  EXPECT_TRUE(EffectifsSaisisDifferents({anglaisA, anglaisB}));
  EXPECT_FALSE(EffectifsSaisisDifferents({anglaisB}));
  EXPECT_FALSE(HorsEnseignementDifferents({anglaisA, anglaisB}));
  ASSERT_TRUE(ModifierHorsEnseignementTableauTDs({anglaisA}, true));
  EXPECT_TRUE(HorsEnseignementDifferents({anglaisA, anglaisB}));
}

// The sets of TD and options: none, some and all used; what stays in the
// base after a yes, and the question's beginning and end.
TEST_F(PartiesDiplome, SuppressionDesPartiesSelonLeursCours) {
  struct Cas {
    const char* nom;
    std::vector<uint32_t> utilises;
    int32_t reponse;
    bool confirme;
    const TChaineRessource* debut;  // null: no "some are used" text
    const TChaineRessource* fin;    // null: refused before the question
  };
  const std::vector<Cas> cas = {
      {"aucun utilisé, oui", {}, BD_ReponseOui, true, nullptr, &SupAffPartiesVoulezVousSupprimerLesTdsSelec},
      {"aucun utilisé, non", {}, 7, false, nullptr, &SupAffPartiesVoulezVousSupprimerLesTdsSelec},
      {"deux utilisés", {anglaisA, espagnolA}, BD_ReponseOui, true, &SupAffPartiesCertainsTDsOccupes,
       &SupAffPartiesVoulezVousSupprimerLeTdSelec},
      {"tous utilisés", {anglaisA, espagnolA, allemandB}, BD_ReponseOui, false, nullptr, nullptr},
  };
  for (const Cas& x : cas) {
    SCOPED_TRACE(x.nom);
    utilises = {x.utilises.begin(), x.utilises.end()};
    boites.clear();
    reponse = x.reponse;
    const TQuestionSuppression q = QuestionSuppression(TGenreParties::TD, {anglaisA, espagnolA, allemandB});
    if (!x.fin) {
      EXPECT_TRUE(q.Gardes.empty());
      EXPECT_FALSE(SupprimerTDSelectionnes({anglaisA, espagnolA, allemandB}));
      ASSERT_EQ(boites.size(), 1u);
      EXPECT_EQ(boites[0].texte, SupAffPartiesSuppressionImpossible2.Texte());
      EXPECT_TRUE(Existe(anglaisA) && Existe(espagnolA) && Existe(allemandB));
      continue;
    }
    const std::string attendu = (x.debut ? x.debut->Texte() : std::string()) + Parties_VoulezVousSupprimer.Texte() +
                                " " + x.fin->Texte();
    EXPECT_EQ(q.Texte, attendu);
    // The deletion is tried on copies, so that each case starts from the same TD.
    if (!x.confirme) {
      EXPECT_FALSE(SupprimerTDSelectionnes({anglaisA, espagnolA, allemandB}));
      EXPECT_TRUE(Existe(anglaisA) && Existe(espagnolA) && Existe(allemandB));
    }
  }
  // Two of three used: only the third reaches the service.
  utilises = {anglaisA, espagnolA};
  reponse = BD_ReponseOui;
  EXPECT_TRUE(SupprimerTDSelectionnes({anglaisA, espagnolA, allemandB}));
  EXPECT_TRUE(Existe(anglaisA));
  EXPECT_TRUE(Existe(espagnolA));
  EXPECT_FALSE(Existe(allemandB));
  // The options: the one not used goes.
  utilises = {latinA};
  boites.clear();
  EXPECT_TRUE(SupprimerOptionsSelectionnees({latinA, latinB}));
  ASSERT_EQ(boites.size(), 1u);
  EXPECT_EQ(boites[0].texte, SupAffPartiesCertainesOptionsOccupees.Texte() + Parties_VoulezVousSupprimer.Texte() +
                                 " " + SupAffPartiesVoulezVousSupprimerOptionSelec.Texte());
  EXPECT_TRUE(Existe(latinA));
  EXPECT_FALSE(Existe(latinB));
}

// A partition holding a used TD stays, with that TD: the partition service
// would delete its TD with it.
TEST_F(PartiesDiplome, PartitionUtiliseeGardeeAvecSesTD) {
  utilises = {anglaisA};
  reponse = BD_ReponseOui;
  EXPECT_TRUE(SupprimerPartitionsSelectionnees({languesA, languesB}));
  ASSERT_EQ(boites.size(), 1u);
  EXPECT_EQ(boites[0].texte, SupAffPartiesCertainesPartitionsOccupees.Texte() + Parties_VoulezVousSupprimer.Texte() +
                                 " " + SupAffPartiesVoulezVousSupprimerLaPartitionSelec.Texte());
  EXPECT_TRUE(PartitionExiste(languesA));
  EXPECT_TRUE(Existe(anglaisA) && Existe(espagnolA));
  EXPECT_EQ(PartitionDeLaClasseParNom(b, "Langues"), 0u);
  EXPECT_FALSE(Existe(anglaisB));

  // All used: refused before any question.
  boites.clear();
  EXPECT_FALSE(SupprimerPartitionsSelectionnees({languesA}));
  ASSERT_EQ(boites.size(), 1u);
  EXPECT_EQ(boites[0].texte, SupAffPartiesSuppressionImpossible.Texte());
  EXPECT_FALSE(SupprimerPartitionsSelectionnees({}));
}

TEST_F(PartiesDiplome, FiltresDeCreation) {
  std::vector<uint32_t> gardes;
  // None holds it: all kept without a question.
  EXPECT_TRUE(DiplomesSansPartition("Niveaux", {a, b, c}, gardes));
  EXPECT_EQ(gardes, (std::vector<uint32_t>{a, b, c}));
  EXPECT_TRUE(boites.empty());
  // All hold it: refused.
  EXPECT_FALSE(DiplomesSansPartition("langues", {a, b}, gardes));
  // One of three: asked with the count 1; no keeps none, yes the two others.
  reponse = 7;
  EXPECT_TRUE(DiplomesSansPartition("SPORT", {a, b, c}, gardes));
  EXPECT_TRUE(gardes.empty());
  ASSERT_EQ(boites.size(), 1u);
  EXPECT_EQ(boites[0].texte,
            "La partition SPORT existe déjà dans 1 des diplômes sélectionnés. Voulez-vous la créer dans les autres ?");
  reponse = BD_ReponseOui;
  EXPECT_TRUE(DiplomesSansPartition("SPORT", {a, b, c}, gardes));
  EXPECT_EQ(gardes, (std::vector<uint32_t>{b, c}));

  EXPECT_FALSE(PartitionsSansTD("ANGLAIS", "anglais", {languesA, languesB}, gardes));
  EXPECT_TRUE(PartitionsSansTD("Espagnol", "Espagnol", {languesA, languesB}, gardes));
  EXPECT_EQ(gardes, std::vector<uint32_t>{languesB});
  const std::vector<uint32_t> options = {PartitionSansNom(a), PartitionSansNom(c)};
  EXPECT_TRUE(PartitionsSansOption("Latin", "Latin", options, gardes));
  EXPECT_EQ(gardes, std::vector<uint32_t>{PartitionSansNom(c)});
}

}  // namespace
}  // namespace vt::essai
