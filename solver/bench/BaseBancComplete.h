#pragma once
// The benchmark course with every constraint kind having something to say:
// the lunch break, spacing and pauses on; a subject with daily and weekly
// maxima and an incompatible subject among the class's courses; hour, day,
// half-day and yearly maxima on the teacher and the class; two sites with a
// travel in minutes one way and in days the other, changes at pauses only
// and a limit of changes; a public holiday; a tutorial group of the class's partition beside
// another group's course; and the run's place-value weights.

#include "solver/bench/BaseBanc.h"
#include "solver/constraints/JourFerie.h"
#include "solver/engine/ValeurPlaceCours.h"
#include "tests/solver/constraints/BaseContraintes.h"

namespace vt::banc {

class BaseBancComplete : public BaseBanc {
 protected:
  void EnregistrerAutresTables() override {
    BaseBanc::EnregistrerAutresTables();
    essai::SitesEssai::EnregistrerTables();
  }
  void SetUp() override {
    BaseBanc::SetUp();
    sites_.Installer(base_.get(), uint32_t(PlacesBanc));
    // A public holiday on the Wednesday of week 10.
    InstallerPortJoursFeries([](std::vector<TypePlageFeriee>& p) { p = {{1000 + 9 * 7 + 2, 1000 + 9 * 7 + 2}}; });
  }
  void TearDown() override {
    InstallerPortJoursFeries({});
    sites_.Desinstaller();
    TValeurPlaceCours::PoidsParDefaut();
    BaseBanc::TearDown();
    essai::SitesEssai::OublierTables();
  }

  uint32_t PeuplerToutes() {
    using G = TypeGenreRessource;
    const uint32_t cours = Peupler();
    uint32_t prof = 0, classe = 0;
    TCardinalDynArray relations;
    TRelationCours::RelationsDuCours(cours, relations);
    for (uint32_t n : relations) {
      TypeRelationCoursXi r{};
      TRelationCours::Lire(n, r);
      if (r.genre == G::Professeur) prof = r.ressource;
      if (r.genre == G::Classe) classe = r.ressource;
    }
    TParametresDemiPension& dp = essai::DemiPensionEssai(base_.get());
    dp.Activation = true;
    dp.Debut = 5;
    dp.Fin = 8;
    dp.Duree = 1;
    dp.GenresRessources = TypeListeGenreRessource{G::Professeur, G::Classe, G::TD};
    dp.EspacementMinimumProfesseur = dp.EspacementMinimumClasse = 1;
    dp.ModifierPauseActive(1, true);
    dp.ModifierPausePlace(1, 4);

    const uint32_t matiere = essai::MatiereEssai(base_.get(), "BM", 8, 40);
    const uint32_t autre = essai::MatiereEssai(base_.get(), "BA", 0, 0);
    essai::IncompatiblesEssai(base_.get(), matiere, autre);
    auto maxima = [&](uint32_t n, uint32_t jour, uint32_t hebdo, int32_t an, int32_t jours, int32_t demi) {
      TypeRessourceXi r{};
      TRessource::Lire(n, r);
      r.maxHeuresJour = jour;
      r.maxHeuresHebdo = hebdo;
      r.joursParAnMaximum = an;
      r.joursParSemaineMaximum = jours;
      r.demiJoursParSemaineMaximum = demi;
      EXPECT_FALSE(Ressources()->ModifierArticle(n, &r));
    };
    maxima(prof, 8, 60, 400, 6, 12);
    maxima(classe, 10, 60, 0, 6, 12);

    const uint32_t a = essai::SitesEssai::Site(base_.get(), "A"), b = essai::SitesEssai::Site(base_.get(), "B");
    essai::SitesEssai::Trajet(base_.get(), a, b, 30);
    essai::SitesEssai::Trajet(base_.get(), b, a, -2);
    sites_.parametres->Activation = TypeGenreActivation::SurPauses;
    sites_.parametres->PauseActive[0] = true;
    sites_.parametres->PausePosition[0] = 6;
    sites_.parametres->MaxChangementsProf = sites_.parametres->MaxChangementsEleves = 2;

    const uint32_t partition = Partition(classe, "BP");
    const uint32_t td1 = Creer(G::TD, "BT1", "", "", partition), td2 = Creer(G::TD, "BT2", "", "", partition);
    Lier(classe, td1);
    Lier(classe, td2);
    Relation(cours, td1, essai::Sem(1, 52));
    const uint32_t groupe = Cours(essai::Sem(1, 52), essai::Sem(1, 52), TypeEtatCours::Pose, false, 2 * PlacesBanc + 6);
    Relation(groupe, td2, essai::Sem(1, 52));

    Modifier(cours, [&](TypeCoursXi& x) {
      x.matiere = matiere;
      x.site = a;
      x.respecterPauses = 1;
    });
    // The placed courses of the teacher and the class take subjects and sites.
    TCardinalDynArray autres;
    for (uint32_t r : {prof, classe}) {
      TRelationCours::CoursDeLaRessourceSaufPeres(r, autres);
      int i = 0;
      for (uint32_t c : autres)
        if (c != cours)
          Modifier(c, [&](TypeCoursXi& x) {
            x.matiere = i % 2 ? matiere : autre;
            x.site = i++ % 3 ? a : b;
          });
    }
    return cours;
  }
  std::unique_ptr<TEvaluation> EvaluationBancComplete(uint32_t cours, const TypeClassesContraintes* classes = nullptr) {
    auto master = std::make_unique<TContexteMasterVT>(JoursBanc, DomainePlein, PlacesBanc);
    master->FixerParametres(ParametresEvaluationParDefaut());
    auto evaluateur = classes ? std::make_unique<TEvaluateurCours>(*classes) : std::make_unique<TEvaluateurCours>();
    return evaluateur->Evaluer(cours, std::move(master), 0);
  }

  essai::SitesEssai sites_;
};

}  // namespace vt::banc
